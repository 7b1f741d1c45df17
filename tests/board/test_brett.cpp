/*
 * Checks the geometry of the 10 x 10 board, the hit test for points and the conversion between
 * colours and cell states. The boards come from gebaut, which sets size and origin and has
 * BrettAufbauen compute the corners; the results are compared with fixed pixel values for the
 * sizes 32, 24 and 15. The hit tests go through treffer, which asks every cell, so they also
 * notice when two cells claim the same point. Rows and columns count from 1.
 */
#include <gtest/gtest.h>

#include <array>

#include "board/brett.h"

namespace zw {
namespace {

// Size and origin must be set before BrettAufbauen, which works out the cells from them.
TBrett gebaut(int32_t S, int32_t x0, int32_t y0) {
  TBrett b;
  b.Feldgroesse = S;
  b.UrsprungX = x0;
  b.UrsprungY = y0;
  BrettAufbauen(b);
  return b;
}

using Ecken6 = std::array<TPunkt, 6>;

TEST(Geometrie, Referenzwerte) {
  struct Fall {
    int32_t S, x0, y0;
    int zeile, spalte;
    Ecken6 ecken;
  };
  // The first and last cell fix the whole slanted grid. With S=32 a column is 66 wide, and each
  // row moves 34 right and 49 down, so the first corner of [10][10] lies at 6 + 9*66 + 9*34 = 906
  // and 24 + 9*49 = 465.
  const Fall faelle[] = {
      {32, -64, -10, 1, 1, {{{6, 24}, {38, 8}, {70, 24}, {70, 56}, {38, 72}, {6, 56}}}},
      {32,
       -64,
       -10,
       10,
       10,
       {{{906, 465}, {938, 449}, {970, 465}, {970, 497}, {938, 513}, {906, 497}}}},
      {24, -48, -6, 1, 1, {{{6, 20}, {30, 8}, {54, 20}, {54, 44}, {30, 56}, {6, 44}}}},
      {24,
       -48,
       -6,
       10,
       10,
       {{{690, 353}, {714, 341}, {738, 353}, {738, 377}, {714, 389}, {690, 377}}}},
      {15, -19, 5, 1, 1, {{{17, 22}, {32, 15}, {47, 22}, {47, 37}, {32, 44}, {17, 37}}}},
      {15,
       -19,
       5,
       10,
       10,
       {{{458, 233}, {473, 226}, {488, 233}, {488, 248}, {473, 255}, {458, 248}}}},
  };
  for (const Fall& f : faelle) {
    const TBrett b = gebaut(f.S, f.x0, f.y0);
    EXPECT_EQ(b.Zellen[f.zeile][f.spalte].Ecke, f.ecken) << "S=" << f.S << " [" << f.zeile << "]";
  }
  const TBrett b32 = gebaut(32, -64, -10);
  EXPECT_EQ(b32.Zellen[1][2].Ecke[0], (TPunkt{72, 24}));
  EXPECT_EQ(b32.Zellen[2][1].Ecke[0], (TPunkt{40, 73}));
}

TEST(Geometrie, Mitten) {
  EXPECT_EQ(ZellMitte(gebaut(32, -64, -10).Zellen[1][1]), (TPunkt{38, 40}));
  EXPECT_EQ(ZellMitte(gebaut(24, -48, -6).Zellen[1][1]), (TPunkt{30, 32}));
  // The height runs from 15 to 44, whose middle is 29.5; the expected 29 fixes that the half is
  // dropped.
  EXPECT_EQ(ZellMitte(gebaut(15, -19, 5).Zellen[1][1]), (TPunkt{32, 29}));
}

TEST(Geometrie, Spannweiten) {
  struct Fall {
    int32_t S, x0, y0, xmin, xmax, ymin, ymax;
  };
  const Fall faelle[] = {{32, -64, -10, 6, 970, 8, 513},
                         {24, -48, -6, 6, 738, 8, 389},
                         {15, -19, 5, 17, 488, 15, 255}};
  for (const Fall& f : faelle) {
    const TBrett b = gebaut(f.S, f.x0, f.y0);
    // Starts with the bounds the wrong way round, so the first corner already replaces all four.
    int xmin = 1 << 30, xmax = -xmin, ymin = xmin, ymax = -xmin;
    for (int i = 1; i <= 10; ++i)
      for (int j = 1; j <= 10; ++j)
        for (const TPunkt& p : b.Zellen[i][j].Ecke) {
          xmin = std::min(xmin, p.x), xmax = std::max(xmax, p.x);
          ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
        }
    EXPECT_EQ((std::array{xmin, xmax, ymin, ymax}), (std::array{f.xmin, f.xmax, f.ymin, f.ymax}))
        << "S=" << f.S;
  }
}

TEST(Geometrie, ZeilenabstandBeiS15Wechselt) {
  const TBrett b = gebaut(15, -19, 5);
  // The row distance averages 23.5 pixels and has to alternate between whole numbers. Five steps
  // of 23 and four of 24 make 211, which is the 233 - 22 between rows 1 and 10 in the reference
  // values.
  for (int i = 1; i < 10; ++i)
    EXPECT_EQ(b.Zellen[i + 1][1].Ecke[0].y - b.Zellen[i][1].Ecke[0].y, i % 2 == 1 ? 23 : 24) << i;
}

TEST(Geometrie, ZweimalAufbauenGleichUndFrei) {
  TBrett b = gebaut(32, -64, -10);
  const TBrett vorher = b;
  // Marks a cell as taken, so the second build has to free it again as well as give the same
  // corners.
  b.Zellen[3][4].Zustand = kGelb;
  BrettAufbauen(b);
  for (int i = 1; i <= 10; ++i)
    for (int j = 1; j <= 10; ++j) {
      EXPECT_EQ(b.Zellen[i][j].Ecke, vorher.Zellen[i][j].Ecke);
      EXPECT_EQ(b.Zellen[i][j].Zustand, kFrei);
    }
}

// Which cells of the board a point hits.
int treffer(const TBrett& b, int x, int y, int* zeile = nullptr, int* spalte = nullptr) {
  // Counts all hits instead of stopping at the first. Row and column are those of the last hit and
  // stay untouched when there is none.
  int n = 0;
  for (int i = 1; i <= 10; ++i)
    for (int j = 1; j <= 10; ++j)
      if (PunktInZelle(b.Zellen[i][j], b.Feldgroesse, x, y)) {
        ++n;
        if (zeile) *zeile = i;
        if (spalte) *spalte = j;
      }
  return n;
}

TEST(Trefferkreis, Rand) {
  const TBrett b = gebaut(32, -64, -10);
  int z = 0, s = 0;
  EXPECT_EQ(treffer(b, 38, 69), 0);  // exactly 29 below the centre
  EXPECT_EQ(treffer(b, 38, 68, &z, &s), 1);
  EXPECT_EQ((std::pair{z, s}), (std::pair{1, 1}));
  // The centres lie at x = 38 and 104, so the point is 33 from both, beyond the 29 at which a hit
  // ends.
  EXPECT_EQ(treffer(b, 71, 40), 0);  // gap between [1][1] and [1][2]
  EXPECT_EQ(treffer(b, 7, 25), 0);   // inside the hexagon near a corner, outside the circle
  const TBrett b24 = gebaut(24, -48, -6);
  EXPECT_EQ(treffer(b24, 30, 32 + 21), 0);
  EXPECT_EQ(treffer(b24, 30, 32 + 20), 1);
}

TEST(Trefferkreis, KeinPunktTrifftZweiZellen) {
  for (auto [S, x0, y0] : {std::array{32, -64, -10}, std::array{24, -48, -6}}) {
    const TBrett b = gebaut(S, x0, y0);
    // The area covers the whole board, which reaches to 970 and 513 at S=32. There the closest
    // centres are 32 across and 49 down apart, about 58.5, just more than two radii of 29.
    for (int x = 0; x < 1000; ++x)
      for (int y = 0; y < 530; ++y) ASSERT_LE(treffer(b, x, y), 1) << x << "," << y;
  }
}

// Only the two taken-cell states are colours: a free or chosen cell, or a
// byte from the wire out of range, is none. A colour's code is the state of
// the cells it takes.
TEST(Farben, NurGelbUndPinkSindFarben) {
  for (int32_t code : {0, int32_t(kFrei), int32_t(kGewaehlt), 5, 255})
    EXPECT_EQ(farbeVon(code), std::nullopt) << code;
  for (Farbe f : {Farbe::Gelb, Farbe::Pink}) {
    EXPECT_EQ(farbeVon(farbCode(f)), f);
    EXPECT_NE(andereFarbe(f), f);
    EXPECT_EQ(andereFarbe(andereFarbe(f)), f);
  }
  EXPECT_EQ(farbCode(Farbe::Gelb), 3);
  EXPECT_EQ(farbCode(Farbe::Pink), 4);
  JeFarbe<int> je;
  je[Farbe::Pink] = 7;
  // Only Pink was written, so this shows that the entries start at zero and that the two colours
  // do not share one.
  EXPECT_EQ(je[Farbe::Gelb], 0);
  EXPECT_EQ(je[Farbe::Pink], 7);
}

}  // namespace
}  // namespace zw
