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
//
// bench_wiederholung [CHILDREN] [KIND...]   (default: 1000 children, kinds 300 and 100)
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "common/zufall.h"
#include "lernstand/wiederholung.h"
#include "tasks/aufgaben.h"

namespace {

using zw::lernstand::Antwort;

constexpr int kSchwache = 10;
constexpr int kGesehenBisRichtig = 3;
constexpr int kZiehungenJeSpiel = 20;
constexpr double kAnteilRichtig = 0.9;
constexpr int kHoechstensSpiele = 100000;
constexpr int32_t kFeldgroesse = 32;
constexpr int kSpieleJeTag = 2;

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
  return 0;
}
