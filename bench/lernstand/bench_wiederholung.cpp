// How many games it takes a simulated child to learn its weak tasks, with
// mistakes coming back (the tick "Fehleraufgaben wiederholen") and without.
//
// The child answers 90 % of the tasks right, but has 10 fixed weak tasks of
// the kind (the first ten different tasks the generator makes for it). A
// weak task is answered wrong until the child has seen it k = 3 times: each
// draw shows it once, and the correction after a wrong answer once more, so
// it is missed twice and answered right from its third draw on. A game is
// 20 of the child's draws. Measured per child, in games:
//   "richtig":  until every weak task has been answered right once,
//   "gelernt":  until the record counts every weak task as learned (right
//               twice, in two different games, since its last miss).
// Printed: median and 90th percentile over the children, tick off and on.
// A game is one of two a day: a mistake learned in the games comes back
// after 1, 3 and 7 days before the record counts it as learned.
//
// Then "Aufgaben passend wählen": children with a level among the kind's
// difficulty steps answer a task of a step at or below it right with
// probability 0.95, above it with 0.95 x 0.6 per step above. Their 10 weak
// tasks are the first ten different tasks of their own level's step, missed
// as above; mistakes come back (tick on). Measured with the choice of tasks
// off (the plain generator) and on: the share of right answers over all
// their tasks until the weak tasks are learned (mean, and the 10th and 90th
// percentile over the children), and the games until then (at most 4,000).
//
// bench_wiederholung [CHILDREN] [KIND...]   (default: 1000 children, kinds 300 and 100)
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "common/zufall.h"
#include "lernstand/stufenstand.h"
#include "lernstand/wiederholung.h"
#include "tasks/aufgaben.h"
#include "tasks/stufen.h"

namespace {

using zw::lernstand::Antwort;

constexpr int kSchwache = 10;
constexpr int kGesehenBisRichtig = 3;
constexpr int kZiehungenJeSpiel = 20;
constexpr double kAnteilRichtig = 0.9;
constexpr int kHoechstensSpiele = 100000;
constexpr int32_t kFeldgroesse = 32;
constexpr int kSpieleJeTag = 2;
// Children who answer many tasks wrong collect thousands of open mistakes;
// their simulation stops here (counted as this many games).
constexpr int kHoechstensPassendSpiele = 4000;

// Six pixels a character: a task of up to ten characters fits a cell of 32.
int breite(const std::string& text) {
  return static_cast<int>(text.size()) * 6;
}

// Two games a day, from 1 September 2026.
int64_t tag(int spiel) {
  return zw::lernstand::tagVon("2026-09-01") + (spiel - 1) / kSpieleJeTag;
}
std::string zeit(int spiel) {
  const std::chrono::year_month_day ymd{std::chrono::sys_days{std::chrono::days{tag(spiel)}}};
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u 10:00:00", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
  return text;
}

struct Ergebnis {
  int richtig = 0;  // games until every weak task was answered right once
  int gelernt = 0;  // games until the record counts every weak task as learned
};

Ergebnis kind(uint64_t nummer, int32_t art, bool wiederholen) {
  zw::Mt64Zufall zufall(nummer * 7919 + static_cast<uint64_t>(art));
  std::mt19937_64 kopf(nummer * 104729 + 17);
  std::bernoulli_distribution richtigGerechnet(kAnteilRichtig);
  zw::TAufgabe aufgabe;
  aufgabe.Aufgabenart = art;

  // The weak tasks: the first ten different ones of a generator of their own.
  std::map<std::string, int> gesehen;
  {
    zw::Mt64Zufall wahl(nummer * 31337 + static_cast<uint64_t>(art));
    zw::TAufgabe a;
    a.Aufgabenart = art;
    while (static_cast<int>(gesehen.size()) < kSchwache) {
      zw::NeueAufgabe(a, 0, kFeldgroesse, breite, wahl);
      gesehen.emplace(a.AufgabeText, 0);
    }
  }
  std::set<std::string> nieRichtig;
  for (const auto& [text, n] : gesehen) nieRichtig.insert(text);

  zw::lernstand::Fehlerstand stand;
  zw::lernstand::Wiederholung regel;
  Ergebnis e;
  for (int spiel = 1; spiel <= kHoechstensSpiele; ++spiel) {
    for (int zug = 0; zug < kZiehungenJeSpiel; ++zug) {
      std::optional<zw::lernstand::Fehleraufgabe> w;
      if (wiederholen) w = regel.ziehen(stand, art, 0, spiel, tag(spiel), kFeldgroesse, breite);
      if (w) {
        aufgabe.AufgabeText = w->aufgabe;
        aufgabe.LoesungText = w->loesung;
      } else {
        zw::NeueAufgabe(aufgabe, 0, kFeldgroesse, breite, zufall);
      }
      Antwort a;
      a.art = art;
      a.aufgabe = aufgabe.AufgabeText;
      a.loesung = aufgabe.LoesungText;
      a.partie = spiel;
      a.zeit = zeit(spiel);
      const auto schwach = gesehen.find(aufgabe.AufgabeText);
      if (schwach != gesehen.end()) {
        a.richtig = schwach->second >= kGesehenBisRichtig;
        // Seen in the game, and once more in the correction.
        schwach->second += a.richtig ? 1 : 2;
        if (a.richtig) nieRichtig.erase(aufgabe.AufgabeText);
      } else {
        a.richtig = richtigGerechnet(kopf);
      }
      stand.antwort(a);
    }
    if (e.richtig == 0 && nieRichtig.empty()) e.richtig = spiel;
    if (e.richtig != 0) {
      // Learned: no weak task is among the open mistakes (due in any game
      // to come).
      bool alleGelernt = true;
      for (const auto* f : stand.faellig(art, 0, -1, tag(spiel) + 1000))
        if (gesehen.count(f->aufgabe)) alleGelernt = false;
      if (alleGelernt) {
        e.gelernt = spiel;
        return e;
      }
    }
  }
  if (e.richtig == 0) e.richtig = kHoechstensSpiele;
  e.gelernt = kHoechstensSpiele;
  return e;
}

struct Passend {
  double anteilRichtig = 0;
  int gelernt = 0;
};

Passend passendesKind(uint64_t nummer, int32_t art, bool passend) {
  zw::Mt64Zufall zufall(nummer * 7919 + static_cast<uint64_t>(art));
  std::mt19937_64 kopf(nummer * 104729 + 17);
  std::uniform_real_distribution<double> wurf(0, 1);
  const auto& stufen = zw::Stufen(art, 0);
  const int32_t stufenAnzahl = static_cast<int32_t>(stufen.size());
  const int32_t koennen = static_cast<int32_t>(kopf() % static_cast<uint64_t>(stufenAnzahl));

  std::map<std::string, int> gesehen;
  {
    zw::Mt64Zufall wahl(nummer * 31337 + static_cast<uint64_t>(art));
    zw::TAufgabe a;
    a.Aufgabenart = art;
    for (int i = 0; static_cast<int>(gesehen.size()) < kSchwache && i < 100000; ++i) {
      zw::NeueAufgabeInStufe(a, 0, kFeldgroesse, breite, wahl, koennen);
      if (zw::StufeVon(art, 0, a.AufgabeText) == koennen) gesehen.emplace(a.AufgabeText, 0);
    }
  }

  zw::lernstand::Fehlerstand stand;
  zw::lernstand::Stufenstand stufenstand;
  zw::lernstand::Wiederholung regel;
  zw::TAufgabe aufgabe;
  aufgabe.Aufgabenart = art;
  long long richtig = 0, alle = 0;
  for (int spiel = 1; spiel <= kHoechstensPassendSpiele; ++spiel) {
    for (int zug = 0; zug < kZiehungenJeSpiel; ++zug) {
      const auto w = regel.ziehen(stand, art, 0, spiel, tag(spiel), kFeldgroesse, breite);
      if (w) {
        aufgabe.AufgabeText = w->aufgabe;
        aufgabe.LoesungText = w->loesung;
      } else if (passend) {
        zw::NeueAufgabeInStufe(aufgabe, 0, kFeldgroesse, breite, zufall, stufenstand.stufe(art, 0));
      } else {
        zw::NeueAufgabe(aufgabe, 0, kFeldgroesse, breite, zufall);
      }
      Antwort a;
      a.art = art;
      a.aufgabe = aufgabe.AufgabeText;
      a.loesung = aufgabe.LoesungText;
      a.partie = spiel;
      a.zeit = zeit(spiel);
      const auto schwach = gesehen.find(aufgabe.AufgabeText);
      if (schwach != gesehen.end()) {
        a.richtig = schwach->second >= kGesehenBisRichtig;
        schwach->second += a.richtig ? 1 : 2;
      } else {
        const int32_t ueber = std::max(0, zw::StufeVon(art, 0, a.aufgabe) - koennen);
        a.richtig = wurf(kopf) < 0.95 * std::pow(0.6, ueber);
      }
      richtig += a.richtig;
      ++alle;
      stand.antwort(a);
      stufenstand.antwort(a);
    }
    bool alleGelernt = true;
    for (const auto& [text, n] : gesehen)
      if (n < kGesehenBisRichtig) alleGelernt = false;
    if (alleGelernt)
      for (const auto* f : stand.faellig(art, 0, -1, tag(spiel) + 1000))
        if (gesehen.count(f->aufgabe)) alleGelernt = false;
    if (alleGelernt) return {static_cast<double>(richtig) / static_cast<double>(alle), spiel};
  }
  return {static_cast<double>(richtig) / static_cast<double>(alle), kHoechstensPassendSpiele};
}

int quantil(std::vector<int> werte, double q) {
  std::sort(werte.begin(), werte.end());
  const size_t i = static_cast<size_t>(q * static_cast<double>(werte.size() - 1) + 0.5);
  return werte[i];
}

}  // namespace

int main(int argc, char** argv) {
  const int kinder = argc > 1 ? std::atoi(argv[1]) : 1000;
  std::vector<int32_t> arten;
  for (int i = 2; i < argc; ++i) arten.push_back(std::atoi(argv[i]));
  if (arten.empty()) arten = {300, 100};
  std::printf("%d simulierte Kinder, %d schwache Aufgaben, k = %d, %d Ziehungen je Spiel\n", kinder,
              kSchwache, kGesehenBisRichtig, kZiehungenJeSpiel);
  std::printf("%-6s %-5s %16s %16s %16s %16s %8s\n", "Art", "Haken", "richtig Median",
              "richtig 90%", "gelernt Median", "gelernt 90%", "Sekunden");
  for (const int32_t art : arten) {
    for (const bool wiederholen : {false, true}) {
      const auto anfang = std::chrono::steady_clock::now();
      std::vector<int> richtig;
      std::vector<int> gelernt;
      for (int k = 0; k < kinder; ++k) {
        const Ergebnis e = kind(static_cast<uint64_t>(k) + 1, art, wiederholen);
        richtig.push_back(e.richtig);
        gelernt.push_back(e.gelernt);
      }
      const double sekunden =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
      std::printf("%-6d %-5s %16d %16d %16d %16d %8.1f\n", art, wiederholen ? "an" : "aus",
                  quantil(richtig, 0.5), quantil(richtig, 0.9), quantil(gelernt, 0.5),
                  quantil(gelernt, 0.9), sekunden);
      std::fflush(stdout);
    }
  }
  std::printf("\nAufgaben passend wählen (Fehleraufgaben wiederholen an)\n");
  std::printf("%-6s %-8s %14s %12s %12s %16s %16s %8s\n", "Art", "passend", "Anteil richtig",
              "Kind 10%", "Kind 90%", "gelernt Median", "gelernt 90%", "Sekunden");
  for (const int32_t art : arten) {
    for (const bool passend : {false, true}) {
      const auto anfang = std::chrono::steady_clock::now();
      std::vector<double> anteile;
      std::vector<int> gelernt;
      for (int k = 0; k < kinder; ++k) {
        const Passend e = passendesKind(static_cast<uint64_t>(k) + 1, art, passend);
        anteile.push_back(e.anteilRichtig);
        gelernt.push_back(e.gelernt);
      }
      double summe = 0;
      for (const double a : anteile) summe += a;
      const double sekunden =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
      std::sort(anteile.begin(), anteile.end());
      auto anteilQuantil = [&anteile](double q) {
        return 100.0 *
               anteile[static_cast<size_t>(q * static_cast<double>(anteile.size() - 1) + 0.5)];
      };
      std::printf("%-6d %-8s %13.1f%% %11.1f%% %11.1f%% %16d %16d %8.1f\n", art,
                  passend ? "an" : "aus", 100.0 * summe / static_cast<double>(anteile.size()),
                  anteilQuantil(0.1), anteilQuantil(0.9), quantil(gelernt, 0.5),
                  quantil(gelernt, 0.9), sekunden);
      std::fflush(stdout);
    }
  }
  return 0;
}
