// bench_klassenhilfe: the class overview with each child's levels and the
// reasons it may need help, as the teacher's Lernstand window makes it, on a
// school server holding 5,000,000 answers of 600 children in 24 classes over
// 40 weeks (made with generate_series in a throw-away PostgreSQL on
// 127.0.0.1, then vacuumed). A teacher of one class of 28 under row-level
// security: the overview's counts, what the levels and reasons look at (the
// weekly counts and each child's newest answers, Schulauskunft::
// hilfeGrundlage), and the levels and reasons made of it; beside it, for
// comparison, the same from every answer of the last 12 weeks. Median and
// slowest of 15 runs after one warm-up.
//   bench_klassenhilfe [ANZAHL]   (answers on the server, default 5,000,000)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "lernstand/quelle.h"
#include "schulserver/schulauskunft.h"
#include "testserver.h"

namespace {

using Uhr = std::chrono::steady_clock;
using namespace zw::lernstand;

double ms(Uhr::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

}  // namespace

int main(int argc, char** argv) {
  const long anzahl = argc > 1 ? std::atol(argv[1]) : 5000000;
  TestServer server;
  // 24 classes of 25 children, one of them (1a) of 28; the teacher teaches 1a.
  server.sql(
      "INSERT INTO klassen(name) SELECT (1 + i / 6) || chr(97 + i % 6) FROM generate_series(0, 23) "
      "i;"
      " CREATE ROLE zw_lehrkraft_bench LOGIN PASSWORD 'bench-Passwort' IN ROLE zw_lehrkraft;"
      " INSERT INTO lehrkraft_klassen SELECT 'zw_lehrkraft_bench', klasse FROM klassen"
      " WHERE name = '1a'");
  std::printf("writing %ld answers ...\n", anzahl);
  const auto schreiben = Uhr::now();
  // Child c (0..599) in class c / 25 (the first 28 in 1a, the rest shifted);
  // one answer every 40 weeks / (answers / 600), ending on 2026-12-18.
  server.sql(
      "INSERT INTO antworten(id, rechner, klasse, zeit, name, art, bereich, aufgabe, loesung,"
      " antwort, richtig, millisekunden)"
      " SELECT gen_random_uuid(), 'pc',"
      "  (SELECT min(klasse) FROM klassen WHERE klasse > 0) + CASE WHEN c < 28 THEN 0 ELSE 1 + (c "
      "- 28) / 25 END,"
      "  timestamptz '2026-12-18 12:00+01' - (i / 600) * (interval '280 days' / (" +
      std::to_string(anzahl) +
      " / 600)), 'Kind ' || c,"
      "  (ARRAY[100,110,120,200,210,300,310,320,400,410])[1 + (i / 7) % 10], 0, 'x', '13',"
      "  CASE WHEN i % 5 = 0 THEN '12' WHEN i % 11 = 0 THEN '14' ELSE '13' END,"
      "  i % 5 <> 0 AND i % 11 <> 0, 1000 + (i % 13) * 700"
      " FROM generate_series(0, " +
      std::to_string(anzahl - 1) +
      ") i, LATERAL (SELECT (i % 600) AS c) k;"
      " VACUUM ANALYZE");
  std::printf("written in %.0f s\n", ms(Uhr::now() - schreiben) / 1000);

  Zugang zugang;
  zugang.verbindung = server.verbindung();
  zugang.benutzer = "zw_lehrkraft_bench";
  zugang.passwort = "bench-Passwort";
  const std::chrono::year_month_day heute{std::chrono::year{2026}, std::chrono::month{12},
                                          std::chrono::day{18}};
  Schulauskunft auskunft(zugang);
  if (!auskunft.verbunden()) {
    std::fprintf(stderr, "not connected: %s\n", auskunft.hinweis().c_str());
    return 1;
  }
  std::vector<double> gesamt, zaehlung, grundlage, rechnen, alleLesen, alleRechnen;
  size_t kinder = 0, zeilen = 0, gelesen = 0, mitHilfe = 0;
  for (int lauf = 0; lauf < 16; ++lauf) {
    const auto a = Uhr::now();
    std::vector<KindZeile> klasse = auskunft.klasse("");
    const auto b = Uhr::now();
    const HilfeGrundlage g = auskunft.hilfeGrundlage(heute);
    const auto c = Uhr::now();
    std::vector<KindZeile> ergaenzt = klasse;
    hilfeErgaenzen(ergaenzt, g, heute);
    const auto d = Uhr::now();
    std::vector<Antwort> liste = auskunft.klassenAntworten(hilfeBeginn(heute));
    const size_t alle = liste.size();
    const auto e = Uhr::now();
    hilfeErgaenzen(klasse, std::move(liste), heute);
    const auto f = Uhr::now();
    if (lauf == 0) continue;  // warm-up
    zaehlung.push_back(ms(b - a));
    grundlage.push_back(ms(c - b));
    rechnen.push_back(ms(d - c));
    gesamt.push_back(ms(d - a));
    alleLesen.push_back(ms(e - d));
    alleRechnen.push_back(ms(f - e));
    kinder = ergaenzt.size();
    zeilen = alle;
    gelesen = 0;
    for (const auto& [schluessel, je] : g.letzte) gelesen += je.size();
    mitHilfe = static_cast<size_t>(std::count_if(
        ergaenzt.begin(), ergaenzt.end(), [](const KindZeile& z) { return !z.hilfe.empty(); }));
    for (size_t i = 0; i < klasse.size(); ++i)
      if (klasse[i].hilfe != ergaenzt[i].hilfe || klasse[i].niveaus != ergaenzt[i].niveaus) {
        std::fprintf(stderr, "%s: not the same as from every answer\n", klasse[i].name.c_str());
        return 1;
      }
  }
  const auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  const auto hoechstens = [](const std::vector<double>& v) {
    return *std::max_element(v.begin(), v.end());
  };
  std::printf(
      "children %zu, newest answers read %zu (of %zu in the last 12 weeks), needing help %zu\n",
      kinder, gelesen, zeilen, mitHilfe);
  std::printf("%-44s %10s %10s\n", "", "median", "slowest");
  const auto zeile = [&](const char* was, const std::vector<double>& v) {
    std::printf("%-44s %7.1f ms %7.1f ms\n", was, median(v), hoechstens(v));
  };
  zeile("counts (overview)", zaehlung);
  zeile("weekly counts and newest answers", grundlage);
  zeile("levels and reasons", rechnen);
  zeile("class overview in all", gesamt);
  zeile("for comparison: answers of the last 12 weeks", alleLesen);
  zeile("for comparison: levels and reasons from them", alleRechnen);
  return 0;
}
