/*
 * Turns an exported class list into accepted children and refused rows, each refusal with its line
 * and a reason in German. klassenlisteEinlesen leads the way: it checks size and class, converts
 * to UTF-8, guesses the separator from the header line, splits the text into rows and finds the
 * columns by name. Each row is then checked by itself, and duplicates are sought last, among the
 * rows that passed. A fault of the whole file sets the error and returns before any child is
 * taken; a bad row does not stop the others.
 */
#include "schulserver/klassenimport.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>

#include "common/spielername.h"
#include "common/zeichensatz.h"
#include "lernstand/klassenliste.h"

namespace zw::schulserver {

namespace {

constexpr size_t kHoechstZeichenName = kNameHoechstlaenge;

// The characters of well-formed UTF-8 text.
size_t laenge(std::string_view utf8) {
  // Counts characters, not bytes, so "ä" is one. A malformed byte counts as one too, which keeps
  // the loop moving.
  size_t n = 0;
  uint32_t code = 0;
  while (!utf8.empty()) {
    const size_t l = Utf8ZeichenLesen(utf8, code);
    utf8.remove_prefix(l == 0 ? 1 : l);
    ++n;
  }
  return n;
}

// Changes only A to Z, independent of the locale; the bytes of a multi-byte character are all
// above 0x7F and stay as they are.
std::string kleinAscii(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// One line of fields, with the line it began on.
struct CsvZeile {
  int zeile = 0;
  std::vector<std::string> felder;
};

// The separator of the header line: the one of ";", "," and TAB that stands
// most often outside quotes; ";" where none does.
char trennerDerKopfzeile(std::string_view text) {
  std::map<char, int> zahl;
  bool inAnf = false;
  for (char c : text) {
    // A doubled quote flips the state twice and so leaves it as it was, which is why it needs no
    // case of its own here.
    if (c == '"') inAnf = !inAnf;
    if (!inAnf && (c == '\n' || c == '\r')) break;
    if (!inAnf && (c == ';' || c == ',' || c == '\t')) ++zahl[c];
  }
  char bester = ';';
  // Only a strictly higher count replaces the choice, so a tie goes to the earlier one: "a;b,c" is
  // split at ";".
  for (char c : {';', ',', '\t'})
    if (zahl[c] > zahl[bester]) bester = c;
  return bester;
}

// Quoted fields may hold separators, line breaks and doubled quotes.
std::vector<CsvZeile> csvZeilen(std::string_view text, char trenner) {
  std::vector<CsvZeile> zeilen;
  CsvZeile z{1, {}};
  std::string feld;
  bool inAnf = false;
  bool feldBegonnen = false;
  int zeile = 1;
  // Closes the field and the row. A blank line has neither field nor begun text and yields no row,
  // while "a;" yields two fields, "a" and an empty one. The next row takes its line number from
  // zeile, so zeile must be raised before this is called.
  auto zeileEnde = [&] {
    if (feldBegonnen || !z.felder.empty()) z.felder.push_back(feld);
    if (!z.felder.empty()) zeilen.push_back(std::move(z));
    z = CsvZeile{zeile, {}};
    feld.clear();
    feldBegonnen = false;
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inAnf) {
      // Must be tested before the single quote, or the first of a doubled pair would end the
      // field.
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        feld += '"';
        ++i;
      } else if (c == '"') {
        inAnf = false;
      } else {
        // Only '\n' is counted, so a CRLF inside quotes is one line.
        if (c == '\n') ++zeile;
        feld += c;
      }
      continue;
    }
    if (c == '"') {
      inAnf = true;
      // Marks the field as present even when nothing stands between the quotes.
      feldBegonnen = true;
    } else if (c == trenner) {
      z.felder.push_back(feld);
      feld.clear();
      feldBegonnen = true;
    } else if (c == '\r' || c == '\n') {
      // CRLF is taken as one break; otherwise each line would count twice and the reported line
      // numbers would be wrong.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      ++zeile;
      zeileEnde();
    } else {
      feld += c;
      feldBegonnen = true;
    }
  }
  // Delivers a last row without a line break behind it; after a final line break it adds nothing.
  zeileEnde();
  return zeilen;
}

// True for a row whose fields all clean to nothing, such as ";;", as spreadsheets write for unused
// rows.
bool leer(const CsvZeile& z) {
  return std::all_of(z.felder.begin(), z.felder.end(),
                     [](const std::string& f) { return NameBereinigen(f).empty(); });
}

struct Spalten {
  std::optional<size_t> vorname, name, nachname, klasse;
};

Spalten spaltenDerKopfzeile(const CsvZeile& kopf) {
  Spalten s;
  for (size_t i = 0; i < kopf.felder.size(); ++i) {
    const std::string k = kleinAscii(NameBereinigen(kopf.felder[i]));
    std::optional<size_t>* ziel = k == "vorname"    ? &s.vorname
                                  : k == "name"     ? &s.name
                                  : k == "nachname" ? &s.nachname
                                  : k == "klasse"   ? &s.klasse
                                                    : nullptr;
    // The first column of a name wins: in "Klasse;Vorname;Klasse" the class is read from index 0.
    if (ziel && !*ziel) *ziel = i;
  }
  return s;
}

std::string feldIn(const CsvZeile& z, std::optional<size_t> spalte) {
  // Rows may be shorter than the header; a missing cell reads as empty and is judged like an empty
  // one.
  if (!spalte || *spalte >= z.felder.size()) return {};
  return NameBereinigen(z.felder[*spalte]);
}

}  // namespace

bool gueltigesUtf8(std::string_view s) {
  uint32_t code = 0;
  while (!s.empty()) {
    const size_t l = Utf8ZeichenLesen(s, code);
    if (l == 0) return false;
    s.remove_prefix(l);
  }
  return true;
}

std::string alsUtf8(std::string_view text) {
  // Dropped before the test below, since the mark is itself valid UTF-8 and would stay in front of
  // the first column's name.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  // UTF-8 has to be tried first, because UTF-8 text could also be read as Windows-1252, only
  // wrongly: "ä" (C3 A4) would become "Ã¤".
  if (gueltigesUtf8(text)) return std::string(text);
  return Cp1252ZuUtf8(text);
}

std::string klassenName(std::string_view text) {
  const std::string k = lernstand::ohneRand(text);
  // The size is in bytes, but every permitted character is a single byte, so for a valid name it
  // is the number of characters.
  if (k.empty() || k.size() > 20) return {};
  for (char c : k) {
    const bool erlaubt = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                         (c >= '0' && c <= '9') || c == ' ' || c == '-' || c == '.' || c == '_';
    if (!erlaubt) return {};
  }
  return k;
}

Klassenimport klassenlisteEinlesen(std::string_view datei, std::string_view klasse) {
  Klassenimport ergebnis;
  if (datei.size() > kKlassenimportHoechstBytes) {
    ergebnis.fehler = "Die Datei ist größer als 8 MB und keine Klassenliste.";
    return ergebnis;
  }
  const std::string gegeben = klassenName(klasse);
  // Tells a class that was not given, which is fine if the file has the column, from one that was
  // given but is no class name.
  if (!klasse.empty() && gegeben.empty()) {
    ergebnis.fehler = "„" + NameBereinigen(klasse) +
                      "“ ist kein Klassenname (1 bis 20 Zeichen: Buchstaben, Ziffern, "
                      "Leerzeichen, „-“, „.“, „_“).";
    return ergebnis;
  }
  const std::string text = alsUtf8(datei);
  const std::vector<CsvZeile> zeilen = csvZeilen(text, trennerDerKopfzeile(text));
  auto kopf = std::find_if(zeilen.begin(), zeilen.end(), [](const CsvZeile& z) { return !leer(z); });
  if (kopf == zeilen.end()) {
    ergebnis.fehler = "Die Datei ist leer.";
    return ergebnis;
  }
  const Spalten s = spaltenDerKopfzeile(*kopf);
  // With "Vorname" beside it, "Name" is the surname; alone it is the name.
  const std::optional<size_t> rufname = s.vorname ? s.vorname : s.name;
  if (!rufname) {
    ergebnis.fehler =
        "Die Kopfzeile (Zeile " + std::to_string(kopf->zeile) +
        ") nennt keine Spalte „Vorname“ oder „Name“; die Spalten heißen „Vorname“, "
        "„Name“, „Nachname“ und „Klasse“, in beliebiger Reihenfolge.";
    return ergebnis;
  }
  if (!s.klasse && gegeben.empty()) {
    ergebnis.fehler =
        "Die Datei hat keine Spalte „Klasse“: bitte die Klasse angeben, in die sie "
        "eingelesen wird.";
    return ergebnis;
  }

  std::vector<ImportKind> gelesen;
  for (auto z = kopf + 1; z != zeilen.end(); ++z) {
    if (leer(*z)) continue;
    const std::string name = feldIn(*z, rufname);
    auto ablehnen = [&](std::string grund) {
      ergebnis.abgelehnt.push_back({z->zeile, name, std::move(grund)});
    };
    std::string kl = gegeben;
    if (s.klasse) {
      const std::string roh = feldIn(*z, s.klasse);
      kl = klassenName(roh);
      // klassenName returns empty both for a blank cell and for an invalid name; asking the raw
      // text first gives each its own reason.
      if (roh.empty()) {
        ablehnen("keine Klasse angegeben");
        continue;
      }
      if (kl.empty()) {
        ablehnen("„" + roh + "“ ist kein Klassenname");
        continue;
      }
      // Compared by the same key as the duplicates below, not by spelling.
      if (!gegeben.empty() && lernstand::kindSchluessel(kl) != lernstand::kindSchluessel(gegeben)) {
        ablehnen("gehört zur Klasse " + kl + ", nicht zu " + gegeben);
        continue;
      }
    }
    // The first check that fails gives the row its one reason. The length is measured on the field
    // as split, trimmed at the ends, not on the cleaned name.
    if (name.empty()) {
      ablehnen("kein Vorname angegeben");
    } else if (rufname && *rufname < z->felder.size() &&
               laenge(lernstand::ohneRand(z->felder[*rufname])) > kHoechstZeichenName) {
      ablehnen("der Name ist länger als 40 Zeichen");
    } else if (lernstand::reserviert(name)) {
      ablehnen("„" + name + "“ ist kein Name eines Kindes: „Mensch“, „Human“ und „PC“ sind " +
               "dem Spiel vorbehalten");
    } else {
      gelesen.push_back({name, kl, z->zeile});
    }
  }

  // A name twice in one class would be one child: every such row is refused.
  std::map<std::pair<std::string, std::string>, std::vector<int>> zeilenJeKind;
  // Collects the lines of every key before any child is accepted; in a single pass the first of
  // two equal names would already have been taken.
  for (const ImportKind& k : gelesen)
    zeilenJeKind[{lernstand::kindSchluessel(k.klasse), lernstand::kindSchluessel(k.name)}]
        .push_back(k.zeile);
  for (ImportKind& k : gelesen) {
    const std::vector<int>& z =
        zeilenJeKind[{lernstand::kindSchluessel(k.klasse), lernstand::kindSchluessel(k.name)}];
    if (z.size() == 1) {
      ergebnis.kinder.push_back(std::move(k));
      continue;
    }
    std::string andere;
    for (int n : z)
      if (n != k.zeile) andere += (andere.empty() ? "" : ", ") + std::to_string(n);
    ergebnis.abgelehnt.push_back(
        {k.zeile, k.name,
         "„" + k.name + "“ steht in der Klasse " + k.klasse + " mehrmals (auch Zeile " + andere +
             "): bitte den Namen unterscheiden, etwa mit dem Anfangsbuchstaben des Nachnamens"});
  }
  // Duplicates were added behind the other refusals, so sorting restores the file's order. No two
  // rows begin on the same line, so there are no ties.
  std::sort(ergebnis.abgelehnt.begin(), ergebnis.abgelehnt.end(),
            [](const ImportAblehnung& a, const ImportAblehnung& b) { return a.zeile < b.zeile; });
  return ergebnis;
}

}  // namespace zw::schulserver
