// The opening plan and yellow's follow-up of its targets.
#include <gtest/gtest.h>

#include "computer/regeln.h"
#include "hilfen.h"

namespace zw {
namespace {

using test::FeldVoll;
using test::SkriptZufall;

// A cell as row, then column, both counted from 1. TZiel is filled the other way round, column
// first.
struct Z {
  int r, c;
};

TEST(Eroeffnung, GelbZieltZuerstNachUntenDannNachOben) {
  Computerspieler cs;
  TFeld brett = TFeld::leer();
  brett(5, 5) = kGelb;
  SkriptZufall zufall;  // no draw
  uint16_t r = 0, c = 0;
  // Ziel1 is still unset, so this call plans the first target. The second call below finds it set
  // and goes on to Ziel2, which is why both calls must share one Computerspieler.
  Eroeffnung(cs, brett, kGelb, zufall, r, c);
  EXPECT_EQ(test::RC(r, c), test::RC(7, 5));
  // Column before row: the proposed cell (7, 5) is stored as {5, 7}.
  EXPECT_EQ(cs.Ziel1[Farbe::Gelb], (TZiel{5, 7}));
  brett(7, 5) = kGelb;
  Eroeffnung(cs, brett, kGelb, zufall, r, c);
  EXPECT_EQ(test::RC(r, c), test::RC(4, 5));
  EXPECT_EQ(cs.Ziel2[Farbe::Gelb], (TZiel{5, 4}));
}

TEST(Eroeffnung, PinkZieltZuerstNachLinksDannNachRechts) {
  Computerspieler cs;
  TFeld brett = TFeld::leer();
  SkriptZufall zufall;
  uint16_t r = 0, c = 0;
  Eroeffnung(cs, brett, kPink, zufall, r, c);
  EXPECT_EQ(test::RC(r, c), test::RC(6, 4));
  EXPECT_EQ(cs.Ziel1[Farbe::Pink], (TZiel{4, 6}));
  brett(6, 4) = kPink;
  Eroeffnung(cs, brett, kPink, zufall, r, c);
  EXPECT_EQ(test::RC(r, c), test::RC(4, 7));
  EXPECT_EQ(cs.Ziel2[Farbe::Pink], (TZiel{7, 4}));
}

TEST(Eroeffnung, GelbNimmtErsteFreieSpalteMitFreiemWeg) {
  // Pink on (10, 1) lies in the downward blocks of columns 5 and 6 only
  // (row 10 reaches 4 columns to the left); (7, 7) is taken by yellow.
  Computerspieler cs;
  TFeld brett = TFeld::leer();
  brett(10, 1) = kPink;
  brett(10, 2) = kPink;
  brett(7, 7) = kGelb;
  SkriptZufall zufall;
  uint16_t r = 0, c = 0;
  // Three rows below the target row a block spans four columns to the left and two to the right.
  // In row 10 that is 2 to 8 for column 6, which (10, 2) closes, and 3 to 9 for column 7, which is
  // open but has its target cell taken. Column 8 is the first that passes both checks.
  Eroeffnung(cs, brett, kGelb, zufall, r, c);
  EXPECT_EQ(test::RC(r, c), test::RC(7, 8));
  EXPECT_EQ(cs.Ziel1[Farbe::Gelb], (TZiel{8, 7}));
}

TEST(Eroeffnung, GelbOhneZielZiehtZufallsfeldUndVersuchtEsWieder) {
  // Pink on row 8, columns 4 to 9, closes every downward block.
  Computerspieler cs;
  TFeld brett = TFeld::leer();
  for (int c = 4; c <= 9; ++c) brett(8, c) = kPink;
  // The scripted numbers count from 0 and the cells from 1, so 7, 3 means (8, 4) and 1, 1 means
  // (2, 2).
  SkriptZufall zufall{7, 3, 1, 1};  // (8, 4) is taken, then (2, 2)
  uint16_t r = 0, c = 0;
  Eroeffnung(cs, brett, kGelb, zufall, r, c);
  EXPECT_EQ(test::RC(r, c), test::RC(2, 2));
  // The random cell is only a move, not a target. Because Ziel1 stays unset, a later call tries
  // the first target again.
  EXPECT_EQ(cs.Ziel1[Farbe::Gelb], TZiel{});
  EXPECT_EQ(zufall.uebrig(), 0u);
  // The next call plans the same (lower) target again, not the upper one.
  brett(8, 4) = kFrei;
  for (int c = 4; c <= 9; ++c) brett(8, c) = kFrei;
  Eroeffnung(cs, brett, kGelb, zufall, r, c);
  EXPECT_EQ(test::RC(r, c), test::RC(7, 5));
}

TEST(Eroeffnung, PinkMitVersperrtemWegZiehtZeileInSpalteVier) {
  // Yellow on (6, 2) lies in every leftward block of column 4; (2, 4) is taken.
  Computerspieler cs;
  TFeld brett = TFeld::leer();
  brett(6, 2) = kGelb;
  brett(2, 4) = kGelb;
  SkriptZufall zufall{1, 7};  // row 2 is taken, row 8 is free
  uint16_t r = 0, c = 0;
  Eroeffnung(cs, brett, kPink, zufall, r, c);
  EXPECT_EQ(test::RC(r, c), test::RC(8, 4));
  // Unlike yellow's random cell, pink's drawn cell does become the target, since only its row was
  // drawn and the column is still 4.
  EXPECT_EQ(cs.Ziel1[Farbe::Pink], (TZiel{4, 8}));
  EXPECT_EQ(zufall.uebrig(), 0u);
}

TEST(Eroeffnung, PinkMitVollerSpalteBehaeltSpalteOhneZeile) {
  Computerspieler cs;
  TFeld brett = TFeld::leer();
  for (int r = 1; r <= 10; ++r) brett(r, 4) = kGelb;
  SkriptZufall zufall{2, 8};  // the fallback: row then column
  uint16_t r = 0, c = 0;
  Eroeffnung(cs, brett, kPink, zufall, r, c);
  // Row 0 marks a column without a free cell. The target still differs from an unset TZiel{}, so
  // the next call moves on to the second target instead of trying column 4 again. The move itself
  // comes from the two draws: 2, 8 gives (3, 9).
  EXPECT_EQ(cs.Ziel1[Farbe::Pink], (TZiel{4, 0}));
  EXPECT_EQ(test::RC(r, c), test::RC(3, 9));
  EXPECT_EQ(zufall.uebrig(), 0u);

  // The second target: column 7 full as well.
  for (int r2 = 1; r2 <= 10; ++r2) brett(r2, 7) = kGelb;
  SkriptZufall zufall2{0, 0};
  Eroeffnung(cs, brett, kPink, zufall2, r, c);
  EXPECT_EQ(cs.Ziel2[Farbe::Pink], (TZiel{7, 0}));
  EXPECT_EQ(test::RC(r, c), test::RC(1, 1));
}

TEST(Eroeffnung, VollesBrettGibtNull) {
  Computerspieler cs;
  // Chosen cells count as taken too. With no free cell a random search could never end, so the
  // empty script also checks that nothing is drawn.
  const TFeld brett = FeldVoll(kGewaehlt);
  for (int32_t p : {kGelb, kPink}) {
    SkriptZufall zufall;
    // Starting at 9 shows that the zeros are really written and not just left over.
    uint16_t r = 9, c = 9;
    Eroeffnung(cs, brett, p, zufall, r, c);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(c, 0);
  }
}

TEST(WegFrei, BloeckeHaben21ZellenUndZaehlenNurDenGegner) {
  struct Test {
    const char* name;
    bool (*f)(const TFeld&, int32_t, int, int);
    int r, c;
    // These cells pin down the edges of the block, while the count of 21 below pins down its size;
    // neither alone would fix the shape.
    std::vector<Z> drin, draussen;  // cells inside / just outside the block
  };
  // The blocks widen with the distance and are lopsided. "Unten" from (6, 6) starts at column 5 in
  // row 6 but covers columns 2 to 8 in row 9, four to the left and two to the right. "Links" and
  // "Rechts" reach two rows up and four rows down at their far end.
  const Test tests[] = {
      {"Unten",
       WegFreiUnten,
       6,
       6,
       {{9, 2}, {9, 8}, {7, 4}, {6, 5}},
       {{9, 9}, {9, 1}, {7, 9}, {6, 4}, {5, 6}, {10, 5}}},
      {"Oben",
       WegFreiOben,
       5,
       6,
       {{2, 2}, {2, 8}, {4, 4}, {5, 7}},
       {{2, 9}, {2, 1}, {4, 9}, {5, 8}, {6, 6}}},
      {"Links",
       WegFreiLinks,
       4,
       5,
       {{2, 2}, {8, 2}, {2, 4}, {6, 4}, {3, 5}},
       {{1, 2}, {9, 2}, {7, 4}, {6, 5}, {4, 6}}},
      {"Rechts",
       WegFreiRechts,
       4,
       5,
       {{2, 8}, {8, 8}, {2, 6}, {6, 6}, {5, 5}},
       {{1, 8}, {9, 8}, {7, 6}, {2, 5}, {4, 4}}},
  };
  for (const Test& t : tests) {
    SCOPED_TRACE(t.name);
    // Puts a single opponent on each of the 100 cells in turn and counts how often the way is
    // closed, which gives the size of the block without knowing its shape.
    int imBlock = 0;
    for (int r = 1; r <= 10; ++r)
      for (int c = 1; c <= 10; ++c) {
        TFeld brett = TFeld::leer();
        brett(r, c) = kPink;
        if (!t.f(brett, kGelb, t.r, t.c)) ++imBlock;
        brett(r, c) = kGelb;  // own and chosen cells never block
        EXPECT_TRUE(t.f(brett, kGelb, t.r, t.c));
        brett(r, c) = kGewaehlt;
        EXPECT_TRUE(t.f(brett, kGelb, t.r, t.c));
      }
    EXPECT_EQ(imBlock, 21);
    for (Z z : t.drin) {
      TFeld brett = TFeld::leer();
      brett(z.r, z.c) = kGelb;  // pink's view: yellow is the opponent
      EXPECT_FALSE(t.f(brett, kPink, t.r, t.c)) << z.r << "," << z.c;
    }
    for (Z z : t.draussen) {
      TFeld brett = TFeld::leer();
      brett(z.r, z.c) = kPink;
      EXPECT_TRUE(t.f(brett, kGelb, t.r, t.c)) << z.r << "," << z.c;
    }
  }
}

// FreiesFeldSuchen: from a start, along the path of a direction.
struct SuchFall {
  const char* name;
  Z start;
  // The first leg of the walk: 1 down, 2 up, 3 right, 4 left. At the border 1 and 2 go on
  // counterclockwise (down, right, up, left), 3 and 4 clockwise.
  int32_t d;
  std::vector<Z> belegt;  // taken cells; "alle" below takes every cell but these
  // Turns the list around: the board starts full of pink and the cells in belegt are the free
  // ones.
  bool alleAusser;
  bool gefunden;
  // Where r and c must stand afterwards; for a failed search this is the start.
  Z ziel;
};

class FreiesFeldSuchenTest : public ::testing::TestWithParam<SuchFall> {};

TEST_P(FreiesFeldSuchenTest, Weg) {
  const SuchFall& f = GetParam();
  TFeld brett = f.alleAusser ? FeldVoll(kPink) : TFeld::leer();
  for (Z z : f.belegt) brett(z.r, z.c) = f.alleAusser ? kFrei : kPink;
  uint16_t r = static_cast<uint16_t>(f.start.r), c = static_cast<uint16_t>(f.start.c);
  // r and c are both the start and the result.
  EXPECT_EQ(FreiesFeldSuchen(brett, f.d, r, c), f.gefunden);
  EXPECT_EQ(r, f.ziel.r);
  EXPECT_EQ(c, f.ziel.c);
}

// "SpaeterAmRand" walks nearly the whole circuit: down column 3, right along row 10, up column 10,
// then left along row 1 to (1, 2). In "NurInnenFreiGibtAuf" the free cell (2, 3) lies directly
// above the start, but a walk that begins downwards does not come past it.
INSTANTIATE_TEST_SUITE_P(
    Faelle, FreiesFeldSuchenTest,
    ::testing::Values(
        SuchFall{"StartFrei", {4, 4}, 1, {}, false, true, {4, 4}},
        SuchFall{"RunterInDerSpalte", {9, 4}, 1, {{9, 4}}, false, true, {10, 4}},
        SuchFall{"DannRechtsInZeile10", {9, 4}, 1, {{9, 4}, {10, 4}}, false, true, {10, 5}},
        SuchFall{"DannHochInSpalte10", {10, 10}, 1, {{10, 10}}, false, true, {9, 10}},
        SuchFall{"HochDannLinksInZeile1", {2, 5}, 2, {{2, 5}, {1, 5}}, false, true, {1, 4}},
        SuchFall{"Richtung3", {1, 9}, 3, {{1, 9}, {1, 10}}, false, true, {2, 10}},
        SuchFall{"Richtung4", {10, 2}, 4, {{10, 2}, {10, 1}}, false, true, {9, 1}},
        // Column 3 below (3, 3) and the whole border are taken: one circuit
        // finds nothing, and the cell stays.
        SuchFall{"NurInnenFreiGibtAuf", {3, 3}, 1, {{5, 5}, {2, 3}}, true, false, {3, 3}},
        SuchFall{"SpaeterAmRand", {3, 3}, 1, {{1, 2}}, true, true, {1, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

// Yellow's follow-up: target, pink cells, proposal (0/0: none).
struct SicherFall {
  const char* name;
  int ziel;  // 1 or 2
  Z zielFeld;
  std::vector<Z> pink;
  // Yellow cells that occupy the first proposal, so that the search has to walk on from there.
  std::vector<Z> gelb;
  Z vorschlag;
};

class ZielSichernTest : public ::testing::TestWithParam<SicherFall> {};

TEST_P(ZielSichernTest, Vorschlag) {
  const SicherFall& f = GetParam();
  TFeld brett = TFeld::leer();
  for (Z z : f.pink) brett(z.r, z.c) = kPink;
  for (Z z : f.gelb) brett(z.r, z.c) = kGelb;
  Computerspieler cs;
  TZiel& ziel = f.ziel == 1 ? cs.Ziel1[Farbe::Gelb] : cs.Ziel2[Farbe::Gelb];
  // Swaps the row and column of the table into TZiel's order. A {0, 0} entry stands for a target
  // that was not set.
  ziel = {f.zielFeld.c, f.zielFeld.r};
  const TZiel vorher = ziel;
  // 77 lies off the board, so any write to r or c shows up when no proposal is expected.
  uint16_t r = 77, c = 77;
  const bool ok = f.ziel == 1 ? Ziel1Sichern(cs, brett, r, c) : Ziel2Sichern(cs, brett, r, c);
  if (f.vorschlag.r == 0) {
    EXPECT_FALSE(ok);
    EXPECT_EQ(r, 77);
    EXPECT_EQ(c, 77);
    EXPECT_EQ(ziel, vorher);
  } else {
    EXPECT_TRUE(ok);
    EXPECT_EQ(r, f.vorschlag.r);
    EXPECT_EQ(c, f.vorschlag.c);
    // The target moves along with the proposal, so the next follow-up starts from the new cell.
    EXPECT_EQ(ziel, (TZiel{f.vorschlag.c, f.vorschlag.r}));
  }
  // The other target never moves.
  EXPECT_EQ(f.ziel == 1 ? cs.Ziel2[Farbe::Gelb] : cs.Ziel1[Farbe::Gelb], TZiel{});
}

// The order of the checks matters: in "Z1R7ErsteZeileZaehlt" pink on (9, 4) alone would give (8,
// 6), but (8, 4) is looked at first and gives (8, 5), whatever the order in the list. In
// "Z1R7VorschlagBesetzt" the proposal (9, 4) is yellow, so the walk goes down to (10, 4); for the
// second target it goes up, from (2, 6) to (1, 6). A proposal off the board is dropped without a
// walk: from (7, 10), pink on (9, 9) would ask for column 11.
INSTANTIATE_TEST_SUITE_P(
    Faelle, ZielSichernTest,
    ::testing::Values(
        // Target in row 7 (four rows before row 10).
        SicherFall{"Z1R7Frei", 1, {7, 5}, {{6, 5}, {7, 7}}, {}, {0, 0}},
        SicherFall{"Z1R7UntenLinks", 1, {7, 5}, {{8, 4}}, {}, {8, 5}},
        SicherFall{"Z1R7Unten", 1, {7, 5}, {{8, 5}}, {}, {8, 4}},
        SicherFall{"Z1R7ErsteZeileZaehlt", 1, {7, 5}, {{9, 4}, {8, 4}}, {}, {8, 5}},
        SicherFall{"Z1R7ZweiUnten", 1, {7, 5}, {{9, 4}}, {}, {8, 6}},
        SicherFall{"Z1R7DreiUntenZweiLinks", 1, {7, 5}, {{10, 3}}, {}, {8, 6}},
        SicherFall{"Z1R7DreiUntenLinks", 1, {7, 5}, {{10, 4}}, {}, {8, 5}},
        SicherFall{"Z1R7SonstImBlock", 1, {7, 5}, {{10, 1}}, {}, {9, 4}},
        SicherFall{"Z1R7VorschlagBesetzt", 1, {7, 5}, {{10, 1}}, {{9, 4}}, {10, 4}},
        // Target in row 8.
        SicherFall{"Z1R8Frei", 1, {8, 5}, {{8, 4}, {10, 7}}, {}, {0, 0}},
        SicherFall{"Z1R8Rechts", 1, {8, 5}, {{8, 6}}, {}, {9, 4}},
        SicherFall{"Z1R8UntenLinks", 1, {8, 5}, {{9, 4}}, {}, {9, 5}},
        SicherFall{"Z1R8Unten", 1, {8, 5}, {{9, 5}}, {}, {9, 4}},
        SicherFall{"Z1R8UntenRechts", 1, {8, 5}, {{9, 6}}, {}, {9, 4}},
        SicherFall{"Z1R8ZweiUntenZweiLinks", 1, {8, 5}, {{10, 3}}, {}, {10, 4}},
        SicherFall{"Z1R8ZweiUntenLinks", 1, {8, 5}, {{10, 4}}, {}, {9, 6}},
        SicherFall{"Z1R8SonstImBlock", 1, {8, 5}, {{10, 6}}, {}, {10, 4}},
        SicherFall{"Z1AndereZeile", 1, {9, 5}, {{10, 5}, {10, 4}}, {}, {0, 0}},
        SicherFall{"Z1NichtGesetzt", 1, {0, 0}, {{8, 4}}, {}, {0, 0}},
        // Target in row 4 and 3, mirrored toward row 1.
        SicherFall{"Z2R4Frei", 2, {4, 5}, {{5, 5}}, {}, {0, 0}},
        SicherFall{"Z2R4ObenLinks", 2, {4, 5}, {{3, 4}}, {}, {3, 5}},
        SicherFall{"Z2R4Oben", 2, {4, 5}, {{3, 5}}, {}, {3, 4}},
        SicherFall{"Z2R4ZweiOben", 2, {4, 5}, {{2, 4}}, {}, {3, 6}},
        SicherFall{"Z2R4DreiObenZweiLinks", 2, {4, 5}, {{1, 3}}, {}, {3, 6}},
        SicherFall{"Z2R4DreiObenLinks", 2, {4, 5}, {{1, 4}}, {}, {3, 5}},
        SicherFall{"Z2R4SonstNachRechts", 2, {4, 5}, {{1, 1}}, {}, {2, 6}},
        SicherFall{"Z2R4VorschlagBesetztHoch", 2, {4, 5}, {{1, 1}}, {{2, 6}}, {1, 6}},
        SicherFall{"Z2R3Rechts", 2, {3, 5}, {{3, 6}}, {}, {2, 4}},
        SicherFall{"Z2R3ObenRechts", 2, {3, 5}, {{2, 6}}, {}, {2, 4}},
        SicherFall{"Z2R3ZweiObenZweiLinks", 2, {3, 5}, {{1, 3}}, {}, {1, 4}},
        SicherFall{"Z2R3ZweiObenLinks", 2, {3, 5}, {{1, 4}}, {}, {2, 6}},
        SicherFall{"Z2R3SonstImBlock", 2, {3, 5}, {{1, 6}}, {}, {1, 4}},
        // A target carried to the border: cells beyond it count as not pink,
        // and a proposal beyond it proposes nothing.
        SicherFall{"RandR7S10Unten", 1, {7, 10}, {{8, 10}}, {}, {8, 9}},
        SicherFall{"RandR7S10VorschlagDraussen", 1, {7, 10}, {{9, 9}}, {}, {0, 0}},
        SicherFall{"RandR7S1SonstDraussen", 1, {7, 1}, {{10, 3}}, {}, {0, 0}},
        SicherFall{"RandR8S1UntenDraussen", 1, {8, 1}, {{9, 1}}, {}, {0, 0}},
        SicherFall{"RandR8S1SonstDraussen", 1, {8, 1}, {{10, 1}}, {}, {0, 0}},
        SicherFall{"RandR8S10Frei", 1, {8, 10}, {{9, 8}}, {}, {0, 0}},
        SicherFall{"RandR3S10ObenLinks", 2, {3, 10}, {{2, 9}}, {}, {2, 10}},
        SicherFall{"RandR4S1SonstImBlock", 2, {4, 1}, {{1, 2}}, {}, {2, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zw

namespace zw {
namespace {

TEST(ZielSichern, OhneFreiesFeldAufDemWegKeinVorschlag) {
  // Pink on (8, 4) asks for (8, 5), but that cell, the rest of its column and
  // the whole border are taken; only (5, 5) is free, off the walk's path.
  TFeld brett = test::FeldVoll(kGelb);
  brett(8, 4) = kPink;
  brett(5, 5) = kFrei;
  Computerspieler cs;
  cs.Ziel1[Farbe::Gelb] = {5, 7};
  uint16_t r = 77, c = 77;
  EXPECT_FALSE(Ziel1Sichern(cs, brett, r, c));
  EXPECT_EQ(test::RC(r, c), test::RC(77, 77));
  // The target may move only once a free cell is found; otherwise it would point to a cell that
  // yellow was never offered.
  EXPECT_EQ(cs.Ziel1[Farbe::Gelb], (TZiel{5, 7}));
}

}  // namespace
}  // namespace zw
