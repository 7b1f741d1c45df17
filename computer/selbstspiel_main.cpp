// zahlenwabe-selbstspiel --spiele N [--seed S]
//
// Plays N games (1 to 100 000) of the computer against itself. Game k uses its own random
// source seeded with S + k - 1 (S defaults to the clock). Prints one line per
// move ("zug k n farbe zeile spalte mikrosekunden"), one per game
// ("sieg k farbe zuege") and a summary ("spiele N gelb G pink P median_us M
// max_us X"). Bad arguments: a one-line error on stderr and exit code 2.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "computer/selbstspiel.h"

int main(int argc, char** argv) {
  using namespace zw;
  TSelbstspielArgumente a;
  const std::string fehler =
      SelbstspielArgumenteLesen(std::vector<std::string>(argv + 1, argv + argc), a);
  if (!fehler.empty()) {
    std::fprintf(stderr, "%s\n", fehler.c_str());
    return 2;
  }
  if (!a.SeedGesetzt)
    a.Seed = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());

  int64_t siege[5] = {};
  std::vector<double> zeiten;
  for (int64_t k = 1; k <= a.Spiele; ++k) {
    Mt64Zufall zufall(a.Seed + static_cast<uint64_t>(k - 1));
    const TSelbstspiel spiel = SpielSpielen(zufall);
    for (size_t n = 0; n < spiel.Zuege.size(); ++n) {
      const TSelbstspielZug& z = spiel.Zuege[n];
      std::printf("zug %lld %zu %d %d %d %.1f\n", static_cast<long long>(k), n + 1, z.Farbe,
                  z.Zeile, z.Spalte, z.Mikrosekunden);
      zeiten.push_back(z.Mikrosekunden);
    }
    if (spiel.Sieger == 0) {
      std::fflush(stdout);
      std::fprintf(stderr, "Fehler: Spiel %lld endet ohne Sieger\n", static_cast<long long>(k));
      return 1;
    }
    ++siege[spiel.Sieger];
    std::printf("sieg %lld %d %zu\n", static_cast<long long>(k), spiel.Sieger, spiel.Zuege.size());
  }
  double median = 0;
  double hoechst = 0;
  if (!zeiten.empty()) {
    std::sort(zeiten.begin(), zeiten.end());
    const size_t m = zeiten.size() / 2;
    median = zeiten.size() % 2 ? zeiten[m] : (zeiten[m - 1] + zeiten[m]) / 2;
    hoechst = zeiten.back();
  }
  std::printf("spiele %lld gelb %lld pink %lld median_us %.1f max_us %.1f\n",
              static_cast<long long>(a.Spiele), static_cast<long long>(siege[kGelb]),
              static_cast<long long>(siege[kPink]), median, hoechst);
  return 0;
}
