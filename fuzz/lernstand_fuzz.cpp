// The record's rows as the analysis, the CSV tables and the practice sheet
// read them (the reports draw what auswerten gives), on rows of any content:
// any texts, unknown task kinds and number ranges, any durations.
//
// Invariants: the analysis counts every answer once (per kind, per day, in
// total; right never more than given; shares within 0..1; at most the asked
// number of mistakes, each given at least once); the CSV of the answers and
// of the class overview parse back into one row per answer (per child) and a
// heading, each with its number of fields, the name as given or with the
// formula guard's apostrophe before it; the practice sheet holds only wrong
// answers, at most as many as asked.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "lernstand/auswertung.h"
#include "lernstand/quelle.h"

namespace {

void pruefe(bool bedingung) {
  if (!bedingung) std::abort();
}

// A CSV text as the writers make it (";" between fields, CR LF after rows,
// "..." around fields with separators, quotes or line breaks) into rows.
std::vector<std::vector<std::string>> csvZeilen(const std::string& text) {
  std::vector<std::vector<std::string>> zeilen;
  size_t i = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  std::vector<std::string> zeile;
  std::string feld;
  bool inAnfuehrung = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (inAnfuehrung) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        feld += '"';
        ++i;
      } else if (c == '"') {
        inAnfuehrung = false;
      } else {
        feld += c;
      }
    } else if (c == '"' && feld.empty()) {
      inAnfuehrung = true;
    } else if (c == ';') {
      zeile.push_back(std::move(feld));
      feld.clear();
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      zeile.push_back(std::move(feld));
      feld.clear();
      zeilen.push_back(std::move(zeile));
      zeile.clear();
      ++i;
    } else {
      feld += c;
    }
  }
  pruefe(!inAnfuehrung && feld.empty() && zeile.empty());
  return zeilen;
}

bool alsName(const std::string& feld, const std::string& name) {
  return feld == name || feld == "'" + name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider fdp(data, size);
  std::vector<zw::lernstand::Antwort> antworten;
  const size_t anzahl = fdp.ConsumeIntegralInRange<size_t>(0, 200);
  for (size_t i = 0; i < anzahl && fdp.remaining_bytes() > 0; ++i) {
    zw::lernstand::Antwort a;
    a.zeit = fdp.ConsumeRandomLengthString(24);
    a.name = fdp.ConsumeRandomLengthString(48);
    a.art = fdp.ConsumeBool() ? fdp.ConsumeIntegral<int32_t>()
                              : 100 * fdp.ConsumeIntegralInRange<int32_t>(1, 9);
    a.bereich = fdp.ConsumeBool() ? fdp.ConsumeIntegral<int32_t>()
                                  : fdp.ConsumeIntegralInRange<int32_t>(0, 4);
    a.aufgabe = fdp.ConsumeRandomLengthString(40);
    a.loesung = fdp.ConsumeRandomLengthString(16);
    a.antwort = fdp.ConsumeRandomLengthString(16);
    a.richtig = fdp.ConsumeBool();
    a.millisekunden = fdp.ConsumeIntegral<int64_t>();
    antworten.push_back(std::move(a));
  }
  const size_t hoechstens = fdp.ConsumeIntegralInRange<size_t>(0, 20);

  const zw::lernstand::Auswertung w = zw::lernstand::auswerten(antworten, hoechstens);
  int richtig = 0;
  for (const auto& a : antworten) richtig += a.richtig;
  pruefe(w.anzahl == static_cast<int>(antworten.size()));
  pruefe(w.richtig == richtig);
  int jeArt = 0;
  for (const auto& z : w.arten) {
    pruefe(z.anzahl > 0 && z.richtig >= 0 && z.richtig <= z.anzahl);
    pruefe(z.anteilRichtig >= 0 && z.anteilRichtig <= 1);
    pruefe(!std::isnan(z.medianSekunden));
    jeArt += z.anzahl;
  }
  pruefe(jeArt == w.anzahl);
  int jeTag = 0;
  for (const auto& t : w.tage) {
    pruefe(t.anzahl > 0 && t.richtig >= 0 && t.richtig <= t.anzahl);
    jeTag += t.anzahl;
  }
  pruefe(jeTag == w.anzahl);
  pruefe(w.fehler.size() <= hoechstens);
  for (const auto& f : w.fehler) pruefe(f.anzahl > 0 && !f.antworten.empty());

  const auto csv = csvZeilen(zw::lernstand::csvText(antworten));
  pruefe(csv.size() == antworten.size() + 1);
  for (size_t i = 0; i < csv.size(); ++i) {
    pruefe(csv[i].size() == 9);
    if (i > 0) pruefe(alsName(csv[i][1], antworten[i - 1].name));
  }

  const auto klasse = zw::lernstand::klassenuebersicht(antworten);
  int64_t inKlasse = 0;
  for (const auto& z : klasse) {
    pruefe(z.richtig >= 0 && z.richtig <= z.anzahl);
    pruefe(z.schwaechsteRichtig <= z.schwaechsteAnzahl && z.schwaechsteAnzahl <= z.anzahl);
    inKlasse += z.anzahl;
  }
  pruefe(inKlasse == static_cast<int64_t>(antworten.size()));
  const auto klassenCsv = csvZeilen(zw::lernstand::klassenCsv(klasse));
  pruefe(klassenCsv.size() == klasse.size() + 1);
  for (const auto& zeile : klassenCsv) pruefe(zeile.size() == 6);

  const auto blatt = zw::lernstand::uebungsaufgaben(antworten, hoechstens);
  pruefe(blatt.size() <= hoechstens);
  for (const auto& a : blatt) pruefe(!a.richtig);
  return 0;
}
