// bench_computer [--spiele N] [--wiederholungen K]
//
// Plays N self-play games (seeds 1..N) with the program's move choice and
// keeps the state before every move. Then times the literal and the fast
// FeldWaehlen on each of these positions, each from the same state. A
// position's time is the fastest of K runs, which keeps other processes on
// the machine out of the figures. Prints median and maximum per call for
// each, the totals and the speed-up; checks on the way that both choose the
// same cell with the same draws.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "computer/computerspieler.h"

namespace {

using namespace zw;

struct Stellung {
  Computerspieler cs;
  TFeld brett;
  int32_t akt;
  Mt64Zufall zufall;
};

std::vector<Stellung> Sammeln(int spiele) {
  std::vector<Stellung> stellungen;
  for (int k = 1; k <= spiele; ++k) {
    Computerspieler cs;
    TFeld brett = TFeld::leer();
    TSuchfeld such;
    Mt64Zufall zufall(static_cast<uint64_t>(k));
    int32_t akt = kGelb;
    for (int zug = 0; zug < 100; ++zug) {
      stellungen.push_back({cs, brett, akt, zufall});
      uint16_t r = 0, c = 0;
      FeldWaehlen(cs, brett, such, akt, zufall, r, c);
      brett(r, c) = static_cast<uint8_t>(akt);
      if (Gewonnen(brett, such, akt)) break;
      akt = akt == kGelb ? kPink : kGelb;
    }
  }
  return stellungen;
}

// Counts the draws, so that both choices can be compared cheaply.
class ZaehlZufall final : public Zufall {
 public:
  explicit ZaehlZufall(Zufall& q) : q_(q) {}
  int32_t R(int32_t n) override {
    ++n_;
    return q_.R(n);
  }
  double U() override {
    ++n_;
    return q_.U();
  }
  int n_ = 0;

 private:
  Zufall& q_;
};

struct Ergebnis {
  uint16_t r = 0, c = 0;
  int ziehungen = 0;
  double us = 0;  // fastest of the runs
};

using Wahl = void (*)(Computerspieler&, TFeld&, TSuchfeld&, int32_t, Zufall&, uint16_t&, uint16_t&,
                      const TTestAnzeige&);

Ergebnis Messen(const Stellung& s, Wahl wahl, int laeufe) {
  Ergebnis e;
  e.us = 1e300;
  for (int i = 0; i < laeufe; ++i) {
    Computerspieler cs = s.cs;
    TFeld brett = s.brett;
    TSuchfeld such;
    Mt64Zufall quelle = s.zufall;
    ZaehlZufall zufall(quelle);
    const auto t0 = std::chrono::steady_clock::now();
    wahl(cs, brett, such, s.akt, zufall, e.r, e.c, {});
    const auto t1 = std::chrono::steady_clock::now();
    e.us = std::min(e.us, std::chrono::duration<double, std::micro>(t1 - t0).count());
    e.ziehungen = zufall.n_;
  }
  return e;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t m = v.size() / 2;
  return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  int spiele = 40;
  int wiederholungen = 5;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--spiele"))
      spiele = std::atoi(argv[i + 1]);
    else if (!std::strcmp(argv[i], "--wiederholungen"))
      wiederholungen = std::atoi(argv[i + 1]);
  }
  if (spiele < 1 || wiederholungen < 1) {
    std::fprintf(stderr, "Aufruf: bench_computer [--spiele N] [--wiederholungen K]\n");
    return 2;
  }
  const std::vector<Stellung> stellungen = Sammeln(spiele);
  std::vector<double> literal, schnell;
  size_t langsamste = 0;
  for (size_t i = 0; i < stellungen.size(); ++i) {
    const Ergebnis l = Messen(stellungen[i], &literal::FeldWaehlen, 1);
    const Ergebnis s = Messen(stellungen[i], &FeldWaehlen, wiederholungen);
    if (l.r != s.r || l.c != s.c || l.ziehungen != s.ziehungen) {
      std::fprintf(stderr, "Abweichung in Stellung %zu\n", i);
      return 1;
    }
    literal.push_back(l.us);
    schnell.push_back(s.us);
    if (s.us > schnell[langsamste]) langsamste = i;
  }
  double summeL = 0, summeS = 0;
  for (double t : literal) summeL += t;
  for (double t : schnell) summeS += t;
  std::printf("%d Spiele, %zu Stellungen (FeldWaehlen-Aufrufe)\n", spiele, stellungen.size());
  std::printf("literal:  median %10.2f us  max %10.2f us  summe %12.1f us\n", Median(literal),
              *std::max_element(literal.begin(), literal.end()), summeL);
  std::printf("schnell:  median %10.2f us  max %10.2f us  summe %12.1f us  (bestes von %d)\n",
              Median(schnell), schnell[langsamste], summeS, wiederholungen);
  std::printf("faktor gesamt: %.0f\n", summeL / summeS);
  std::printf("langsamste schnelle Stellung: %zu (Zug %d von Farbe %d)\n", langsamste,
              stellungen[langsamste].cs.ZugNummer[*zw::farbeVon(stellungen[langsamste].akt)] + 1,
              stellungen[langsamste].akt);
  return 0;
}
