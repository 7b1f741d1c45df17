// The fast move choice against the literal one: same cells, same draws in the
// same order, same texts and the same rating left in the search grid.
#include <gtest/gtest.h>

#include <random>

#include "computer/regeln.h"
#include "computer/selbstspiel.h"
#include "hilfen.h"

namespace zw {
namespace {

using test::MitschriftZufall;
using test::RC;

// Gives values from 0 up to but not including 1. The standard fixes the output of mt19937_64 but
// not that of the distributions, so the same seed may give other boards with another standard
// library.
double Gleich(std::mt19937_64& g) {
  return std::uniform_real_distribution<double>(0, 1)(g);
}
// Both ends are included.
int Wuerfel(std::mt19937_64& g, int von, int bis) {
  return std::uniform_int_distribution<int>(von, bis)(g);
}

// A board with a random share of taken cells, both colours and, on half of
// the boards, some chosen cells (state 2).
TFeld ZufallsBrett(std::mt19937_64& g) {
  // Between 15 and 95 percent of the cells are taken on average, so both open and crowded boards
  // occur.
  const double fuellung = 0.15 + 0.8 * Gleich(g);
  const double gewaehlt = Gleich(g) < 0.5 ? 0.0 : 0.1;
  TFeld f;
  for (int r = 1; r <= 10; ++r)
    for (int c = 1; c <= 10; ++c) {
      if (Gleich(g) >= fuellung) {
        f(r, c) = kFrei;
        continue;
      }
      const double x = Gleich(g);
      // With gewaehlt at 0.1, x below 0.1 is chosen, below 0.55 yellow and otherwise pink. With
      // 0.0 the colours split evenly at 0.5.
      f(r, c) = x < gewaehlt ? kGewaehlt : x < gewaehlt + (1 - gewaehlt) / 2 ? kGelb : kPink;
    }
  return f;
}

// In three of ten cases the target stays at its default. Otherwise the index may run one past the
// list, which stands for a row from 1 to 10: for {7, 8} index 0 gives 7, 1 gives 8 and 2 a random
// row. An empty list always gives a random row.
TZiel ZufallsZiel(std::mt19937_64& g, std::initializer_list<int> zeilen) {
  if (Gleich(g) < 0.3) return {};
  const int i = Wuerfel(g, 0, static_cast<int>(zeilen.size()));
  const int zeile = i < static_cast<int>(zeilen.size()) ? zeilen.begin()[i] : Wuerfel(g, 1, 10);
  return {Wuerfel(g, 1, 10), zeile};
}

// Returns void because ASSERT needs it. A failure ends only this function, so callers that must
// stop have to ask HasFatalFailure.
void ErwarteGleicheBewertung(const TSuchfeld& a, const TSuchfeld& b) {
  for (int r = 1; r <= 10; ++r)
    for (int c = 1; c <= 10; ++c) {
      ASSERT_EQ(a(r, c).Angriff, b(r, c).Angriff) << r << "," << c;
      ASSERT_EQ(a(r, c).Abwehr, b(r, c).Abwehr) << r << "," << c;
    }
}

void ErwarteGleichenZustand(const Computerspieler& a, const Computerspieler& b) {
  for (Farbe f : {Farbe::Gelb, Farbe::Pink}) {
    EXPECT_EQ(a.ZugNummer[f], b.ZugNummer[f]) << farbCode(f);
    EXPECT_EQ(a.Ziel1[f], b.Ziel1[f]) << "Ziel1 " << farbCode(f);
    EXPECT_EQ(a.Ziel2[f], b.Ziel2[f]) << "Ziel2 " << farbCode(f);
  }
  EXPECT_EQ(a.Gegner, b.Gegner);
}

// One move chosen both ways from the same state; returns the fast result and
// leaves the fast path's state in cs and zufall.
std::pair<uint16_t, uint16_t> BeideWaehlen(Computerspieler& cs, const TFeld& brett, int32_t akt,
                                           Mt64Zufall& zufall) {
  // Copied before either choice runs, so both start from the same state and the same next random
  // number. The recorder mitS refers to the caller's zufall, which therefore moves on, while
  // zufallL is dropped at the end.
  Computerspieler csL = cs;
  Mt64Zufall zufallL = zufall;
  TFeld brettS = brett, brettL = brett;
  TSuchfeld suchS, suchL;
  MitschriftZufall mitS(zufall), mitL(zufallL);
  std::vector<std::string> texteS, texteL;
  uint16_t rs = 0, cs_ = 0, rl = 0, cl = 0;
  FeldWaehlen(cs, brettS, suchS, akt, mitS, rs, cs_,
              [&](const std::string& t) { texteS.push_back(t); });
  literal::FeldWaehlen(csL, brettL, suchL, akt, mitL, rl, cl,
                       [&](const std::string& t) { texteL.push_back(t); });
  EXPECT_EQ(RC(rs, cs_), RC(rl, cl));
  EXPECT_EQ(mitS.protokoll, mitL.protokoll);
  EXPECT_EQ(texteS, texteL);
  // Whatever a choice tries out on its board, it must leave the board as it was.
  EXPECT_EQ(brettS, brett);
  EXPECT_EQ(brettL, brett);
  ErwarteGleicheBewertung(suchS, suchL);
  ErwarteGleichenZustand(cs, csL);
  return {rs, cs_};
}

TEST(Vergleich, SuchenAufZufallsbrettern) {
  std::mt19937_64 g(20261214);
  int erfolge[3] = {};
  const int kBretter = 500;
  for (int b = 0; b < kBretter; ++b) {
    const TFeld brett = ZufallsBrett(g);
    TSuchfeld such;
    // The two later rules take the grid as input, so it gets random ratings here, about 15 percent
    // of them -1 and the rest 0 to 12.
    for (int r = 1; r <= 10; ++r)
      for (int c = 1; c <= 10; ++c) such(r, c).Angriff = Gleich(g) < 0.15 ? -1 : Wuerfel(g, 0, 12);
    for (int32_t p : {kGelb, kPink}) {
      SCOPED_TRACE(testing::Message() << "board " << b << " player " << p);
      for (int regel = 0; regel < 3; ++regel) {
        // Fresh copies for each rule, so that nothing the literal version writes reaches the next
        // comparison.
        TFeld brettL = brett;
        TSuchfeld suchL = such;
        uint16_t rs = 0, cs = 0, rl = 0, cl = 0;
        std::vector<std::string> ts, tl;
        auto as = [&](const std::string& t) { ts.push_back(t); };
        auto al = [&](const std::string& t) { tl.push_back(t); };
        bool s = false, l = false;
        switch (regel) {
          case 0:
            s = SiegFeld(brett, rs, cs, p);
            l = literal::SiegFeld(brettL, suchL, rl, cl, p);
            break;
          case 1:
            s = DoZug(brett, such, rs, cs, p, as);
            l = literal::DoZug(brettL, suchL, rl, cl, p, al);
            break;
          default:
            s = DoZugTief(brett, such, rs, cs, p, as);
            l = literal::DoZugTief(brettL, suchL, rl, cl, p, al);
            break;
        }
        ASSERT_EQ(s, l) << "rule " << regel;
        // Compared after a failed search too: both pairs start at 0, so a cell left behind by just
        // one version shows up.
        ASSERT_EQ(RC(rs, cs), RC(rl, cl)) << "rule " << regel;
        ASSERT_EQ(ts, tl) << "rule " << regel;
        ASSERT_EQ(brettL, brett);
        erfolge[regel] += s;
      }
    }
  }
  // The boards must reach every kind of result, or the comparison says little.
  for (int regel = 0; regel < 3; ++regel) {
    // Each rule runs 1000 times, on 500 boards for two players, and must succeed more than 100 and
    // fewer than 900 times.
    EXPECT_GT(erfolge[regel], 2 * kBretter / 10) << "rule " << regel;
    EXPECT_LT(erfolge[regel], 2 * kBretter * 9 / 10) << "rule " << regel;
  }
}

TEST(Vergleich, FeldWaehlenAufZufallsbrettern) {
  std::mt19937_64 g(1412);
  for (int b = 0; b < 500; ++b) {
    SCOPED_TRACE(testing::Message() << "board " << b);
    const TFeld brett = ZufallsBrett(g);
    Computerspieler cs;
    // Move numbers and targets are drawn independently of the stones, so combinations that a real
    // game would hardly reach are compared as well.
    cs.ZugNummer[Farbe::Gelb] = Wuerfel(g, 0, 12);
    cs.ZugNummer[Farbe::Pink] = Wuerfel(g, 0, 12);
    cs.Ziel1[Farbe::Gelb] = ZufallsZiel(g, {7, 8});
    cs.Ziel2[Farbe::Gelb] = ZufallsZiel(g, {4, 3});
    cs.Ziel1[Farbe::Pink] = ZufallsZiel(g, {});
    cs.Ziel2[Farbe::Pink] = ZufallsZiel(g, {});
    Mt64Zufall zufall(g());
    BeideWaehlen(cs, brett, Gleich(g) < 0.5 ? kGelb : kPink, zufall);
    // A fatal failure inside the helper does not end this test by itself.
    if (HasFatalFailure()) return;
  }
}

TEST(Vergleich, GanzeSpiele) {
  for (uint64_t seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    Mt64Zufall zufall(seed);
    Computerspieler cs;
    TFeld brett = TFeld::leer();
    TSuchfeld such;
    int32_t akt = kGelb;
    // Each move fills a free cell, so 100 moves are the most the board can hold.
    for (int zug = 1; zug <= 100; ++zug) {
      // The literal version starts each move from a copy of the fast version's state, so a
      // difference is reported at the move where it arises.
      const auto [r, c] = BeideWaehlen(cs, brett, akt, zufall);
      if (HasFatalFailure()) return;
      ASSERT_TRUE(aufBrett(r, c));
      ASSERT_EQ(brett(r, c), kFrei);
      brett(r, c) = static_cast<uint8_t>(akt);
      if (Gewonnen(brett, such, akt)) break;
      akt = akt == kGelb ? kPink : kGelb;
    }
  }
}

}  // namespace
}  // namespace zw
