// staerke_messung [--spiele N] [--seed S]
//
// Measures the computer's strengths over N games per pairing (default 1000),
// the two sides changing colours from game to game so that each starts half
// of them (yellow always moves first):
// - "stark" (the program's computer) against "mittel" and "leicht";
// - a simulated child against each strength: it takes, with probability 1/2,
//   the free cell that a connection search rates best for it, else a random
//   free cell, and answers 85 % of its tasks right.
// Prints one line per pairing: the share of games the first side won.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "computer/selbstspiel.h"

namespace {

using namespace zw;

constexpr int kWeit = 1000;

// How many free cells `a` still needs to join its edges: its own cells cost
// nothing, free ones one, the other cells are closed. kWeit when it cannot.
int FehlendeZellen(const TFeld& feld, int32_t a) {
  int abstand[11][11];
  for (auto& zeile : abstand)
    for (int& d : zeile) d = kWeit;
  std::deque<TZellort> schlange;
  auto kosten = [&](int r, int c) { return feld(r, c) == a ? 0 : feld(r, c) == kFrei ? 1 : kWeit; };
  for (int i = 1; i <= 10; ++i) {
    const int r = a == kGelb ? 1 : i;
    const int c = a == kGelb ? i : 1;
    const int k = kosten(r, c);
    if (k >= kWeit) continue;
    abstand[r][c] = k;
    if (k == 0)
      schlange.push_front({r, c});
    else
      schlange.push_back({r, c});
  }
  while (!schlange.empty()) {
    const TZellort z = schlange.front();
    schlange.pop_front();
    for (const Nachbar& n : kNachbarn) {
      const int r = z.Zeile + n.dr;
      const int c = z.Spalte + n.dc;
      if (!aufBrett(r, c)) continue;
      const int k = kosten(r, c);
      if (k >= kWeit || abstand[z.Zeile][z.Spalte] + k >= abstand[r][c]) continue;
      abstand[r][c] = abstand[z.Zeile][z.Spalte] + k;
      if (k == 0)
        schlange.push_front({r, c});
      else
        schlange.push_back({r, c});
    }
  }
  int best = kWeit;
  for (int i = 1; i <= 10; ++i) best = std::min(best, a == kGelb ? abstand[10][i] : abstand[i][10]);
  return best;
}

class Kind : public TSelbstspieler {
 public:
  void waehlen(TFeld& brett, TSuchfeld&, int32_t farbe, Zufall& zufall, uint16_t& zeile,
               uint16_t& spalte) override {
    const int32_t gegner = farbe == kGelb ? kPink : kGelb;
    std::vector<TZellort> freie;
    std::vector<TZellort> beste;
    int besterWert = 0;
    for (int r = 1; r <= 10; ++r)
      for (int c = 1; c <= 10; ++c) {
        if (brett(r, c) != kFrei) continue;
        freie.push_back({r, c});
        brett(r, c) = static_cast<uint8_t>(farbe);
        const int wert = FehlendeZellen(brett, farbe) - FehlendeZellen(brett, gegner);
        brett(r, c) = kFrei;
        if (beste.empty() || wert < besterWert) {
          beste.clear();
          besterWert = wert;
        }
        if (wert == besterWert) beste.push_back({r, c});
      }
    if (freie.empty()) return;
    const std::vector<TZellort>& aus = zufall.U() < 0.5 ? beste : freie;
    const TZellort z = aus[static_cast<size_t>(zufall.R(static_cast<int32_t>(aus.size())))];
    zeile = static_cast<uint16_t>(z.Zeile);
    spalte = static_cast<uint16_t>(z.Spalte);
  }
  bool richtig(Zufall& zufall) override { return zufall.U() < 0.85; }
};

// Games won by `a` against `b` out of n, a playing yellow in the odd games.
int Siege(TSelbstspieler& a, TSelbstspieler& b, int n, uint64_t seed, double& zuege) {
  int siege = 0;
  zuege = 0;
  for (int k = 1; k <= n; ++k) {
    Mt64Zufall zufall(seed + static_cast<uint64_t>(k));
    const bool aGelb = k % 2 == 1;
    const TSelbstspiel spiel = aGelb ? SpielSpielen(zufall, a, b) : SpielSpielen(zufall, b, a);
    if (spiel.Sieger == 0) {
      std::fprintf(stderr, "Spiel %d endet ohne Sieger\n", k);
      std::exit(1);
    }
    siege += spiel.Sieger == (aGelb ? kGelb : kPink);
    zuege += static_cast<double>(spiel.Zuege.size()) / n;
  }
  return siege;
}

}  // namespace

int main(int argc, char** argv) {
  int spiele = 1000;
  uint64_t seed = 1;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--spiele") == 0)
      spiele = std::atoi(argv[i + 1]);
    else if (std::strcmp(argv[i], "--seed") == 0)
      seed = std::strtoull(argv[i + 1], nullptr, 10);
  }
  if (spiele < 1) {
    std::fprintf(stderr, "Aufruf: staerke_messung [--spiele N] [--seed S]\n");
    return 2;
  }
  TComputerSelbstspieler stark(Staerke::Stark);
  TComputerSelbstspieler stark2(Staerke::Stark);
  TComputerSelbstspieler mittel(Staerke::Mittel);
  TComputerSelbstspieler leicht(Staerke::Leicht);
  Kind kind;
  struct Paarung {
    const char* text;
    TSelbstspieler& a;
    TSelbstspieler& b;
  };
  const Paarung paarungen[] = {
      {"stark gegen leicht ", stark, leicht}, {"stark gegen mittel ", stark, mittel},
      {"stark gegen stark  ", stark, stark2}, {"Kind gegen leicht  ", kind, leicht},
      {"Kind gegen mittel  ", kind, mittel},  {"Kind gegen stark   ", kind, stark},
  };
  std::printf("%d Spiele je Paarung, Farben abwechselnd, Startwert %llu\n", spiele,
              static_cast<unsigned long long>(seed));
  for (const Paarung& p : paarungen) {
    double zuege = 0;
    const int s = Siege(p.a, p.b, spiele, seed, zuege);
    std::printf("%s  gewinnt %5d = %5.1f %%  (im Mittel %.1f Züge)\n", p.text, s,
                100.0 * s / spiele, zuege);
    std::fflush(stdout);
  }
  return 0;
}
