/*
 * Turns classes with their children into lines of text and back, and keeps the short list of
 * classes last chosen, which decides their order on display. Class names pass through klassenName
 * both on writing and on reading, so no tab or line break inside one can split a line wrongly.
 * Nothing is held between calls: the caller hands lists in and gets new ones back.
 */
#include "lernstand/klassen.h"

#include <algorithm>

#include "common/datei.h"
#include "common/spielername.h"
#include "lernstand/klassenliste.h"

namespace zw::lernstand {

std::string klassenName(const std::string& roh) {
  std::string name;
  // Bytes from 0x80 up pass, so UTF-8 letters survive. Blanks are trimmed afterwards, since a
  // dropped control character may have stood outside them.
  for (unsigned char c : roh)
    if (c >= 0x20 && c != 0x7F) name += static_cast<char>(c);
  return ohneRand(name);
}

// A class whose list is empty leaves no line and so is gone after reading back.
std::string klassenText(const std::vector<Schulklasse>& klassen) {
  std::string text;
  for (const Schulklasse& k : klassen) {
    const std::string klasse = klassenName(k.name);
    if (klasse.empty()) continue;
    for (const std::string& name : k.namen) {
      const std::string n = NameBereinigen(name);
      if (!n.empty()) text += klasse + '\t' + n + '\n';
    }
  }
  return text;
}

std::vector<Schulklasse> klassenAusText(const std::string& text) {
  std::vector<Schulklasse> klassen;
  // The raw names per class, at the same index as in klassen. The lines "3b\tTom", "3a\tIda",
  // "3b\tBen" give 3b with Tom and Ben, then 3a with Ida.
  std::vector<std::vector<std::string>> zeilen;
  size_t anfang = 0;
  while (anfang < text.size()) {
    size_t ende = text.find('\n', anfang);
    if (ende == std::string::npos) ende = text.size();
    const std::string zeile = text.substr(anfang, ende - anfang);
    anfang = ende + 1;
    const size_t tab = zeile.find('\t');
    if (tab == std::string::npos) continue;
    const std::string klasse = klassenName(zeile.substr(0, tab));
    if (klasse.empty()) continue;
    auto it = std::find_if(klassen.begin(), klassen.end(),
                           [&](const Schulklasse& k) { return k.name == klasse; });
    if (it == klassen.end()) {
      klassen.push_back({klasse, {}});
      zeilen.emplace_back();
      // push_back may have moved the elements, so the iterator is taken anew.
      it = klassen.end() - 1;
    }
    zeilen[static_cast<size_t>(it - klassen.begin())].push_back(zeile.substr(tab + 1));
  }
  for (size_t i = 0; i < klassen.size(); ++i) klassen[i].namen = klassenlisteAusZeilen(zeilen[i]);
  std::erase_if(klassen, [](const Schulklasse& k) { return k.namen.empty(); });
  return klassen;
}

bool klassenSchreiben(const std::string& pfad, const std::vector<Schulklasse>& klassen) {
  return writeOwnerOnlyFile(pfad, klassenText(klassen));
}

std::vector<Schulklasse> klassenLesen(const std::string& pfad) {
  std::string text;
  // The classes of a school: many class lists' size.
  if (readRegularFile(pfad, 4 * kKlassenlisteHoechstens, text) != ReadStatus::Read) return {};
  return klassenAusText(text);
}

// The result points into klassen and holds until that vector changes or goes away.
const Schulklasse* klasseFinden(const std::vector<Schulklasse>& klassen, const std::string& name) {
  const std::string gesucht = klassenName(name);
  for (const Schulklasse& k : klassen)
    if (k.name == gesucht) return &k;
  return nullptr;
}

std::vector<Schulklasse> klassenOrdnen(std::vector<Schulklasse> klassen,
                                       const std::vector<std::string>& zuletzt) {
  const auto rang = [&](const Schulklasse& k) {
    const auto it = std::find(zuletzt.begin(), zuletzt.end(), k.name);
    // Classes not chosen yet share the rank past the end, and the stable sort keeps their order:
    // 4a, 3b, 2c with 2c chosen rank 1, 1, 0 and become 2c, 4a, 3b.
    return it == zuletzt.end() ? zuletzt.size() : static_cast<size_t>(it - zuletzt.begin());
  };
  std::stable_sort(klassen.begin(), klassen.end(),
                   [&](const Schulklasse& a, const Schulklasse& b) { return rang(a) < rang(b); });
  return klassen;
}

std::vector<std::string> zuletztGewaehlt(std::vector<std::string> zuletzt,
                                         const std::string& klasse) {
  const std::string name = klassenName(klasse);
  // Removed before it goes in front, so a class chosen again moves up instead of standing there
  // twice.
  std::erase(zuletzt, name);
  if (!name.empty()) zuletzt.insert(zuletzt.begin(), name);
  if (zuletzt.size() > 50) zuletzt.resize(50);
  return zuletzt;
}

}  // namespace zw::lernstand

namespace zw::lernstand {

std::vector<std::string> zuletztLesen(const std::string& pfad) {
  std::string text;
  std::vector<std::string> zuletzt;
  if (readRegularFile(pfad, 64 * 1024, text) != ReadStatus::Read) return zuletzt;
  size_t anfang = 0;
  while (anfang < text.size() && zuletzt.size() < 50) {
    size_t ende = text.find('\n', anfang);
    if (ende == std::string::npos) ende = text.size();
    const std::string name = klassenName(text.substr(anfang, ende - anfang));
    // The first of two equal lines stays, as it is the later choice.
    if (!name.empty() && std::find(zuletzt.begin(), zuletzt.end(), name) == zuletzt.end())
      zuletzt.push_back(name);
    anfang = ende + 1;
  }
  return zuletzt;
}

bool zuletztSchreiben(const std::string& pfad, const std::vector<std::string>& zuletzt) {
  std::string text;
  for (const std::string& k : zuletzt) text += klassenName(k) + '\n';
  return writeOwnerOnlyFile(pfad, text);
}

}  // namespace zw::lernstand
