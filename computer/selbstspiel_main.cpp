// zahlenwabe-selbstspiel --spiele N [--seed S] [--staerke S] [--staerke-gelb S]
//                        [--staerke-pink S]
//
// Plays N games (1 to 100 000) of the computer against itself. Game k uses its own random
// source seeded with S + k - 1 (S defaults to the clock). Prints one line per
// move ("zug k n farbe zeile spalte mikrosekunden"), one per game
// ("sieg k farbe zuege") and a summary; a wrong answer of a weaker computer adds
// " falsch" to its move's line ("spiele N gelb G pink P median_us M
// max_us X"). Bad arguments: the error and the usage line on stderr, exit code 2.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "common/version.h"
#include "computer/selbstspiel.h"

namespace {

// One line, also after an error message.
constexpr const char* kAufruf =
    "Aufruf: zahlenwabe-selbstspiel --spiele N [--seed S] [--staerke S] [--staerke-gelb S] "
    "[--staerke-pink S]\n";

// The argument reader's messages begin with "Fehler: " and some end with the
// usage in brackets; the tool shows its name instead and the usage on a line
// of its own, as the game and the worksheet program do.
std::string argumentFehler(std::string meldung) {
  const std::string vorn = "Fehler: ";
  if (meldung.starts_with(vorn)) meldung.erase(0, vorn.size());
  if (const size_t klammer = meldung.find(" (Aufruf: "); klammer != std::string::npos)
    meldung.erase(klammer);
  return "zahlenwabe-selbstspiel: " + meldung + "\n" + kAufruf;
}

// "--help" and "--version" anywhere on the command line are answered at once.
bool hilfeOderVersion(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--version") {
      std::printf("zahlenwabe-selbstspiel %s\n", zw::kVersion);
      return true;
    }
    if (a == "--help" || a == "-h") {
      std::printf(
          "%s"
          "Der Computer spielt N Spiele gegen sich selbst, ohne Fenster.\n"
          "\n"
          "  --spiele N  Anzahl der Spiele, 1 bis %lld\n"
          "  --seed S    Startwert des Zufalls für Spiel 1 (Spiel k nimmt S + k - 1);\n"
          "              ohne Angabe die Uhrzeit\n"
          "  --staerke S        Stärke beider Farben: stark (Vorgabe), mittel, leicht\n"
          "  --staerke-gelb S   Stärke von Gelb (beginnt jedes Spiel)\n"
          "  --staerke-pink S   Stärke von Pink\n"
          "  -h, --help  zeigt diese Hilfe\n"
          "  --version   zeigt die Versionsnummer\n"
          "\n"
          "Ausgabe: eine Zeile je Zug (zug k n farbe zeile spalte mikrosekunden),\n"
          "eine je Spiel (sieg k farbe züge) und zuletzt eine Zusammenfassung.\n"
          "Fehler in den Argumenten: Meldung, Aufrufzeile und Rückgabewert 2.\n",
          kAufruf, static_cast<long long>(zw::kMaxSelbstspiele));
      return true;
    }
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace zw;
  if (hilfeOderVersion(argc, argv)) return 0;
  TSelbstspielArgumente a;
  const std::string fehler =
      SelbstspielArgumenteLesen(std::vector<std::string>(argv + 1, argv + argc), a);
  if (!fehler.empty()) {
    std::fputs(argumentFehler(fehler).c_str(), stderr);
    return 2;
  }
  if (!a.SeedGesetzt)
    a.Seed = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());

  TComputerSelbstspieler gelb(a.StaerkeGelb);
  TComputerSelbstspieler pink(a.StaerkePink);
  JeFarbe<int64_t> siege;
  std::vector<double> zeiten;
  for (int64_t k = 1; k <= a.Spiele; ++k) {
    Mt64Zufall zufall(a.Seed + static_cast<uint64_t>(k - 1));
    const TSelbstspiel spiel = SpielSpielen(zufall, gelb, pink);
    for (size_t n = 0; n < spiel.Zuege.size(); ++n) {
      const TSelbstspielZug& z = spiel.Zuege[n];
      std::printf("zug %lld %zu %d %d %d %.1f%s\n", static_cast<long long>(k), n + 1, z.Farbe,
                  z.Zeile, z.Spalte, z.Mikrosekunden, z.Richtig ? "" : " falsch");
      zeiten.push_back(z.Mikrosekunden);
    }
    const std::optional<Farbe> sieger = farbeVon(spiel.Sieger);
    if (!sieger) {
      std::fflush(stdout);
      std::fprintf(stderr, "Fehler: Spiel %lld endet ohne Sieger\n", static_cast<long long>(k));
      return 1;
    }
    ++siege[*sieger];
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
              static_cast<long long>(a.Spiele), static_cast<long long>(siege[Farbe::Gelb]),
              static_cast<long long>(siege[Farbe::Pink]), median, hoechst);
  return 0;
}
