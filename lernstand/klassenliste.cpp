/*
 * Decides when two spellings mean the same child, sorts and searches names, and keeps the class
 * list file. Comparison rests on kindSchluessel, which trims, lowers and joins accents;
 * sortierText then reduces such a key to base letters for sorting and searching. The class
 * Klassenliste holds the names as last read or saved and how the reading went, and its changes are
 * refused unless the file was read or was missing. A change is made on a copy, written to the file
 * and then taken into memory. Renaming, and removal on request, also change the child's answers in
 * the record through Auskunft.
 */
#include "lernstand/klassenliste.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <system_error>
#include <unordered_set>

#include "common/datei.h"
#include "common/spielername.h"
#include "common/zeichensatz.h"
#include "lernstand/lernstand.h"
#include "settings/konfiguration.h"

namespace zw::lernstand {

namespace {

// Lies above U+10FFFF, the last code point, so no real character can be mistaken for it.
constexpr uint32_t kUngueltig = 0xFFFFFFFF;

// The code points of a UTF-8 text; a byte that starts no valid character
// stands for itself, marked so that it is written back unchanged.
struct Zeichen {
  uint32_t code;
  unsigned char byte;  // the raw byte when code is kUngueltig
};

std::vector<Zeichen> zerlegen(std::string_view s) {
  std::vector<Zeichen> z;
  size_t i = 0;
  while (i < s.size()) {
    uint32_t code = 0;
    const size_t n = Utf8ZeichenLesen(s.substr(i), code);
    // Going on by one byte keeps the loop moving and lets the next valid character be found.
    if (n == 0) {
      z.push_back({kUngueltig, static_cast<unsigned char>(s[i])});
      ++i;
    } else {
      z.push_back({code, 0});
      i += n;
    }
  }
  return z;
}

// Writes a code point as UTF-8 in one to four bytes: 0xE4 (ä) becomes 0xC3 0xA4. Callers must
// write a kUngueltig entry's raw byte themselves, as the marker is no code point.
void anhaengen(std::string& out, uint32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Besides blank and tab these are the no-break spaces and the byte-order mark, which may stand
// before the first name of a text file.
bool istRand(uint32_t c) {
  return c == ' ' || c == '\t' || c == 0xA0 || c == 0x202F || c == 0xFEFF;
}

// The lower-case letter of the Latin, Greek and Cyrillic alphabets.
uint32_t klein(uint32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c < 0xC0) return c;
  if (c <= 0xDE) return c == 0xD7 ? c : c + 32;
  // Here capitals are even and their small letters follow, so setting the lowest bit lowers a
  // capital and leaves a small letter alone. U+0130, the dotted capital I, becomes a plain i.
  if (c >= 0x100 && c <= 0x137) return c == 0x130 ? 'i' : (c | 1);
  // In these two ranges the capitals are odd instead: 0x179 becomes 0x17A.
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return c % 2 ? c + 1 : c;
  if (c >= 0x14A && c <= 0x177) return c | 1;
  if (c == 0x178) return 0xFF;
  if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 32;
  if (c >= 0x400 && c <= 0x40F) return c + 80;
  if (c >= 0x410 && c <= 0x42F) return c + 32;
  if (c == 0x1E9E) return 0xDF;
  // U+1E96 to U+1E9F hold no such pairs and must stay as they are.
  if (c >= 0x1E00 && c <= 0x1EFF && !(c >= 0x1E96 && c <= 0x1E9F)) return c | 1;
  return c;
}

// A lower-case letter and a combining accent joined, where the two make a
// letter of their own; 0 otherwise.
uint32_t verbunden(uint32_t basis, uint32_t akzent) {
  struct Paar {
    uint32_t basis, akzent, ergebnis;
  };
  // Bases are lower case, so the caller has to apply klein first. A pair not listed here stays two
  // characters in the key.
  static constexpr Paar kPaare[] = {
      {'a', 0x300, 0xE0},  {'a', 0x301, 0xE1},  {'a', 0x302, 0xE2},  {'a', 0x303, 0xE3},
      {'a', 0x308, 0xE4},  {'a', 0x30A, 0xE5},  {'c', 0x327, 0xE7},  {'c', 0x301, 0x107},
      {'c', 0x30C, 0x10D}, {'d', 0x30C, 0x10F}, {'e', 0x300, 0xE8},  {'e', 0x301, 0xE9},
      {'e', 0x302, 0xEA},  {'e', 0x308, 0xEB},  {'e', 0x30C, 0x11B}, {'i', 0x300, 0xEC},
      {'i', 0x301, 0xED},  {'i', 0x302, 0xEE},  {'i', 0x308, 0xEF},  {'l', 0x301, 0x13A},
      {'n', 0x303, 0xF1},  {'n', 0x301, 0x144}, {'n', 0x30C, 0x148}, {'o', 0x300, 0xF2},
      {'o', 0x301, 0xF3},  {'o', 0x302, 0xF4},  {'o', 0x303, 0xF5},  {'o', 0x308, 0xF6},
      {'r', 0x30C, 0x159}, {'s', 0x301, 0x15B}, {'s', 0x327, 0x15F}, {'s', 0x30C, 0x161},
      {'t', 0x30C, 0x165}, {'u', 0x300, 0xF9},  {'u', 0x301, 0xFA},  {'u', 0x302, 0xFB},
      {'u', 0x308, 0xFC},  {'u', 0x30A, 0x16F}, {'y', 0x301, 0xFD},  {'y', 0x308, 0xFF},
      {'z', 0x301, 0x17A}, {'z', 0x307, 0x17C}, {'z', 0x30C, 0x17E},
  };
  for (const Paar& p : kPaare)
    if (p.basis == basis && p.akzent == akzent) return p.ergebnis;
  return 0;
}

// The letters of the key for sorting: accented letters as their base letter
// ("Ä" beside "A", as in a German phone book), "ß" as "ss".
std::string sortierText(std::string_view schluessel) {
  // Indexed by the code point minus 0xE0: ä is 0xE4, index 4, an "a". The blank holds the place of
  // the division sign 0xF7, which the condition below leaves out; ß and æ are taken earlier
  // because they give two letters.
  static const char kLatein1[] = "aaaaaaaceeeeiiiidnooooo ouuuuyty";  // U+00E0..U+00FF
  std::string out;
  for (const Zeichen& z : zerlegen(schluessel)) {
    const uint32_t c = z.code;
    if (c == kUngueltig) {
      out += static_cast<char>(z.byte);
    } else if (c == 0xDF) {
      out += "ss";
    } else if (c == 0xE6) {
      out += "ae";
    } else if (c >= 0xE0 && c <= 0xFF && c != 0xF7) {
      out += kLatein1[c - 0xE0];
    } else {
      anhaengen(out, c);
    }
  }
  return out;
}

}  // namespace

// Works on characters, not bytes, since a no-break space takes two or three bytes in UTF-8. Blanks
// inside the name stay; a name of blanks alone becomes empty.
std::string ohneRand(std::string_view name) {
  const std::vector<Zeichen> z = zerlegen(name);
  size_t von = 0, bis = z.size();
  while (von < bis && istRand(z[von].code)) ++von;
  while (bis > von && istRand(z[bis - 1].code)) --bis;
  std::string out;
  for (size_t i = von; i < bis; ++i) {
    if (z[i].code == kUngueltig)
      out += static_cast<char>(z[i].byte);
    else
      anhaengen(out, z[i].code);
  }
  return out;
}

// The key is for comparing, not for showing. "TOM" and " tom " both give "tom", and an A followed
// by the combining accent U+0308 gives the same "ä" as the single letter Ä.
std::string kindSchluessel(std::string_view name) {
  const std::vector<Zeichen> z = zerlegen(ohneRand(name));
  std::string out;
  for (size_t i = 0; i < z.size(); ++i) {
    if (z[i].code == kUngueltig) {
      out += static_cast<char>(z[i].byte);
      continue;
    }
    uint32_t c = klein(z[i].code);
    if (i + 1 < z.size()) {
      // Looks at the letter already lowered, as the table knows no capitals. The accent is then
      // skipped, or it would be written a second time.
      if (const uint32_t v = verbunden(c, z[i + 1].code)) {
        c = v;
        ++i;
      }
    }
    anhaengen(out, c);
  }
  return out;
}

bool gleichesKind(std::string_view a, std::string_view b) {
  return kindSchluessel(a) == kindSchluessel(b);
}

// An empty name counts here but not in reserviert, and "pc" the other way round; that is why the
// class list tests for an empty name separately.
bool namenlos(std::string_view name) {
  const std::string k = kindSchluessel(name);
  return k.empty() || k == "mensch" || k == "human";
}

bool reserviert(std::string_view name) {
  const std::string k = kindSchluessel(name);
  return k == "mensch" || k == "human" || k == "pc";
}

std::vector<std::string> klassenlisteAusZeilen(const std::vector<std::string>& zeilen) {
  std::vector<std::string> namen;
  // A set of the keys seen: a list of 100,000 names is read in a moment.
  std::unordered_set<std::string> schluessel;
  for (const std::string& zeile : zeilen) {
    std::string name = NameBereinigen(zeile);
    if (name.empty()) continue;
    // The first spelling of a child wins, and the order of the lines is kept.
    if (!schluessel.insert(kindSchluessel(name)).second) continue;
    namen.push_back(std::move(name));
  }
  return namen;
}

KlassenlisteDatei klassenlisteDateiLesen(const std::string& pfad) {
  const TextFile datei = ReadTextFile(pfad, kKlassenlisteHoechstens);
  KlassenlisteDatei liste;
  // The error is passed on in each state, while names are filled in only after a successful read;
  // an empty list alone does not say why it is empty.
  liste.fehler = datei.error;
  switch (datei.state) {
    case TextFileState::Read:
      liste.stand = Lesestand::Gelesen;
      liste.namen = klassenlisteAusZeilen(datei.lines);
      break;
    case TextFileState::Missing:
      liste.stand = Lesestand::Fehlt;
      break;
    case TextFileState::NotRegular:
      liste.stand = Lesestand::KeineDatei;
      break;
    case TextFileState::TooLarge:
      liste.stand = Lesestand::ZuGross;
      break;
    case TextFileState::Unreadable:
      liste.stand = Lesestand::NichtLesbar;
      break;
  }
  return liste;
}

std::vector<std::string> klassenlisteLesen(const std::string& pfad) {
  return klassenlisteDateiLesen(pfad).namen;
}

bool klassenlisteSchreiben(const std::string& pfad, const std::vector<std::string>& namen) {
  std::string text;
  for (const std::string& name : namen) text += ohneRand(name) + "\n";
  return writeOwnerOnlyFile(pfad, text);
}

// Compares keys, so any spelling of the child is found; returns the index of the first match or
// -1.
int klassenlisteFinden(const std::vector<std::string>& namen, std::string_view name) {
  const std::string k = kindSchluessel(name);
  for (size_t i = 0; i < namen.size(); ++i)
    if (kindSchluessel(namen[i]) == k) return static_cast<int>(i);
  return -1;
}

bool alphabetischVor(std::string_view a, std::string_view b) {
  const std::string ka = kindSchluessel(a), kb = kindSchluessel(b);
  const std::string sa = sortierText(ka), sb = sortierText(kb);
  // Names with the same base letters are told apart by their keys: "Muhl" and "Mühl" both sort as
  // "muhl", and the plain u comes first. Two spellings of one child count as equal.
  return sa != sb ? sa < sb : ka < kb;
}

std::string suchText(std::string_view name) {
  return sortierText(kindSchluessel(name));
}

bool beginntMit(std::string_view name, std::string_view anfang) {
  const std::string n = suchText(name);
  const std::string a = suchText(anfang);
  // An empty beginning fits every name; "ju" fits "Jürgen", as both sides are reduced to base
  // letters.
  return n.compare(0, a.size(), a) == 0;
}

std::vector<std::string> alphabetisch(std::vector<std::string> namen) {
  std::stable_sort(namen.begin(), namen.end(), [](const std::string& a, const std::string& b) {
    return alphabetischVor(a, b);
  });
  return namen;
}

// Shows the recorded children, in the class list's spelling where it has them; children who are
// only in the class list are not added.
std::vector<std::string> anzeigeNamen(const std::vector<std::string>& aufgezeichnet,
                                      const std::vector<std::string>& klassenliste) {
  std::vector<std::string> namen;
  for (const std::string& name : aufgezeichnet) {
    const int i = klassenlisteFinden(klassenliste, name);
    namen.push_back(i >= 0 ? klassenliste[static_cast<size_t>(i)] : name);
  }
  return alphabetisch(std::move(namen));
}

// --- Klassenliste ----------------------------------------------------------

Klassenliste::Klassenliste(std::string pfad, std::string lernstandPfad)
    : pfad_(std::move(pfad)), lernstandPfad_(std::move(lernstandPfad)) {
  lesen();
}

// Replaces names, state and error together, so after a failed read the old names are gone too.
void Klassenliste::lesen() {
  KlassenlisteDatei datei = klassenlisteDateiLesen(pfad_);
  namen_ = std::move(datei.namen);
  lesestand_ = datei.stand;
  lesefehler_ = datei.fehler;
}

// A missing file may be created by the first save. In the other states namen_ is empty although
// something lies at the path, and saving would put a nearly empty list in its place.
bool Klassenliste::aenderbar() const {
  return lesestand_ == Lesestand::Gelesen || lesestand_ == Lesestand::Fehlt;
}

bool Klassenliste::speichern(const std::vector<std::string>& namen) {
  // File first, memory second: when writing fails, namen_ still matches what was last read or
  // saved.
  if (!klassenlisteSchreiben(pfad_, namen)) return false;
  namen_ = namen;
  return true;
}

Klassenliste::Ergebnis Klassenliste::hinzufuegen(const std::string& name) {
  if (!aenderbar()) return Ergebnis::NichtGelesen;
  const std::string neu = NameBereinigen(name);
  if (neu.empty()) return Ergebnis::LeererName;
  if (reserviert(neu)) return Ergebnis::Reserviert;
  if (klassenlisteFinden(namen_, neu) >= 0) return Ergebnis::SchonDa;
  std::vector<std::string> namen = namen_;
  namen.push_back(neu);
  return speichern(namen) ? Ergebnis::Ok : Ergebnis::NichtGespeichert;
}

// The list is saved before the record is changed. If the record then reports an error, the former
// list is written back, so that both go on using the old name.
Klassenliste::Ergebnis Klassenliste::umbenennen(const std::string& alt, const std::string& neu) {
  if (!aenderbar()) return Ergebnis::NichtGelesen;
  const std::string name = NameBereinigen(neu);
  const int i = klassenlisteFinden(namen_, alt);
  if (i < 0) return Ergebnis::NichtDa;
  if (name.empty()) return Ergebnis::LeererName;
  if (reserviert(name)) return Ergebnis::Reserviert;
  // Only the spelling may change (Tom to TOM); another child's name is taken.
  const int anderes = klassenlisteFinden(namen_, name);
  if (anderes >= 0 && anderes != i) return Ergebnis::SchonDa;
  // Kept for the way back, since speichern replaces namen_.
  const std::vector<std::string> vorher = namen_;
  std::vector<std::string> namen = namen_;
  namen[static_cast<size_t>(i)] = name;
  if (!speichern(namen)) return Ergebnis::NichtGespeichert;
  Auskunft auskunft(lernstandPfad_);
  if (auskunft.umbenennen(alt, name) < 0) {
    speichern(vorher);
    return Ergebnis::LernstandFehler;
  }
  return Ergebnis::Ok;
}

Klassenliste::Ergebnis Klassenliste::entfernen(const std::string& name, bool lernstandLoeschen) {
  if (!aenderbar()) return Ergebnis::NichtGelesen;
  const int i = klassenlisteFinden(namen_, name);
  if (i < 0) return Ergebnis::NichtDa;
  if (lernstandLoeschen) {
    Auskunft auskunft(lernstandPfad_);
    // The record goes first, so an error there leaves the child in the list and the removal can be
    // tried again. Without a record file there is nothing to delete, which is no error.
    if (auskunft.zustand() != Zustand::KeineDatei && auskunft.loeschen(name) < 0)
      return Ergebnis::LernstandFehler;
  }
  std::vector<std::string> namen = namen_;
  namen.erase(namen.begin() + i);
  return speichern(namen) ? Ergebnis::Ok : Ergebnis::NichtGespeichert;
}

size_t Klassenliste::antworten(const std::string& name) const {
  Auskunft auskunft(lernstandPfad_);
  // Opens the record anew on each call, so the count follows changes made in between.
  return auskunft.antworten(name).size();
}

}  // namespace zw::lernstand
