/*
 * Small hand-made boards are run through Gewonnen and NachbarBits, and both the answers and the
 * traces left in the TSuchfeld are checked. Gewonnen first copies the board's states into Wert and
 * then searches from the colour's first edge to its second: row 1 to row 10 for yellow, column 1
 * to column 10 for pink. NachbarBits reads only such a TSuchfeld. Because one TSuchfeld serves
 * several searches in a row, the tests also fix which values a search replaces and which it
 * leaves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/suche.h"

namespace zw {
namespace {

// A board from ten lines of ten characters: '.' free, '2' chosen, 'G' yellow, 'P' pink.
TFeld feld(const std::vector<std::string>& zeilen) {
  // The board counts from 1 and the strings from 0, so ten lines of at least ten characters are
  // required. An unknown character becomes a free cell.
  TFeld f = TFeld::leer();
  for (int r = 1; r <= 10; ++r)
    for (int c = 1; c <= 10; ++c) {
      const char ch = zeilen[r - 1][c - 1];
      f(r, c) = ch == 'G' ? kGelb : ch == 'P' ? kPink : ch == '2' ? kGewaehlt : kFrei;
    }
  return f;
}

TEST(Gewonnen, Faelle) {
  std::vector<std::pair<int, int>> spalte, antidiagonale, diagonale, reihe;
  for (int k = 1; k <= 10; ++k) {
    spalte.push_back({k, 4});
    // Each step goes one row down and one column left, which is a neighbour on this board. One
    // down and one right, as in the diagonal below, is not, so that line never connects.
    antidiagonale.push_back({k, 11 - k});
    diagonale.push_back({k, k});
    reihe.push_back({6, k});
  }
  auto belegt = [](uint8_t farbe, const std::vector<std::pair<int, int>>& zellen) {
    TFeld f = TFeld::leer();
    for (auto [r, c] : zellen) f(r, c) = farbe;
    return f;
  };
  struct Fall {
    const char* name;
    TFeld f;
    bool gelb, pink;
  };
  // In "Umweg" the chain must climb from row 4 back to row 2 before it can go down column 6, so a
  // search that only moves downwards would miss it.
  const Fall faelle[] = {
      {"leer", TFeld::leer(), false, false},
      {"gelbe Spalte", belegt(kGelb, spalte), true, false},
      {"gelbe Gegendiagonale", belegt(kGelb, antidiagonale), true, false},
      {"gelbe Diagonale", belegt(kGelb, diagonale), false, false},
      {"pinke Reihe", belegt(kPink, reihe), false, true},
      {"gelbe Reihe", belegt(kGelb, reihe), false, false},
      {"pinke Spalte", belegt(kPink, spalte), false, false},
      {"gewaehlte Spalte", belegt(kGewaehlt, spalte), false, false},
      {"Kette ohne Reihe 1",
       feld({"..........", "...G......", "...G......", "...G......", "...G......", "...G......",
             "...G......", "...G......", "...G......", "...G......"}),
       false, false},
      {"Umweg",
       feld({"G.........", "G.GGGG....", "G.G..G....", "GGG..G....", ".....G....", "..GGGG....",
             "..G.......", "..GGGGGG..", ".......G..", "......G..."}),
       true, false},
      {"Lueckenzelle gewaehlt",
       feld({"...G......", "...G......", "...G......", "...G......", "...2......", "...G......",
             "...G......", "...G......", "...G......", "...G......"}),
       false, false},
  };
  for (const Fall& f : faelle) {
    // Both colours share this field, so the second call has to replace the marks of the first.
    TSuchfeld such;
    EXPECT_EQ(Gewonnen(f.f, such, kGelb), f.gelb) << f.name;
    EXPECT_EQ(Gewonnen(f.f, such, kPink), f.pink) << f.name;
  }
}

TEST(Gewonnen, AndereCodesSindNieGewonnen) {
  TFeld f = TFeld::leer();
  // Filled completely with 2, the board would join all edges if code 2 counted as a colour.
  for (int r = 1; r <= 10; ++r)
    for (int c = 1; c <= 10; ++c) f(r, c) = 2;
  TSuchfeld such;
  for (int32_t code : {0, 1, 2, 5, 13, -7}) EXPECT_FALSE(Gewonnen(f, such, code)) << code;
  // The copy of the states is still made.
  EXPECT_EQ(such(5, 5).Wert, 2);
}

// The start edge is full and the goal edge empty, so the search must go through all 90 cells.
// Marking entered cells is what lets it end among so many loops.
TEST(Gewonnen, NeunVolleReihenOhneZiel) {
  TFeld f = TFeld::leer();
  for (int r = 1; r <= 9; ++r)
    for (int c = 1; c <= 10; ++c) f(r, c) = kGelb;
  TSuchfeld such;
  EXPECT_FALSE(Gewonnen(f, such, kGelb));
  // Every yellow cell was entered and left; row 10 untouched.
  for (int r = 1; r <= 9; ++r)
    for (int c = 1; c <= 10; ++c) EXPECT_EQ(such(r, c).Wert, kGelb - 10);
  for (int c = 1; c <= 10; ++c) EXPECT_EQ(such(10, c).Wert, kFrei);
  // The field still holds the lowered marks; the win is found only because the states are copied
  // again.
  f(10, 7) = kGelb;
  EXPECT_TRUE(Gewonnen(f, such, kGelb));
}

TEST(Gewonnen, LaesstAngriffUndAbwehrStehen) {
  TSuchfeld such;
  for (int r = 1; r <= 10; ++r)
    for (int c = 1; c <= 10; ++c) {
      // Each cell gets its own number, (3, 4) for example 34 and -34, so a swapped or cleared
      // value shows up. Nachbarn starts at 63 so that its reset to 0 is visible.
      such(r, c).Angriff = r * 10 + c;
      such(r, c).Abwehr = -(r * 10 + c);
      such(r, c).Nachbarn = 63;
    }
  const TFeld f = feld({"G.........", "G.........", "GP........", "G.........", "G.........",
                        "G.........", "G.........", "G.........", "G.........", "GPPPPPPPPP"});
  // Yellow must be searched first: the checks below describe the field as the pink search leaves
  // it.
  EXPECT_TRUE(Gewonnen(f, such, kGelb));
  EXPECT_FALSE(Gewonnen(f, such, kPink));
  for (int r = 1; r <= 10; ++r)
    for (int c = 1; c <= 10; ++c) {
      EXPECT_EQ(such(r, c).Angriff, r * 10 + c);
      EXPECT_EQ(such(r, c).Abwehr, -(r * 10 + c));
    }
  // Cells not entered by the last search: their state and no neighbour bits.
  EXPECT_EQ(such(1, 1).Wert, kGelb);
  EXPECT_EQ(such(1, 1).Nachbarn, 0);
  // Pink has no cell in column 1, so its search entered nothing.
  EXPECT_EQ(such(10, 2).Wert, kPink);
}

TEST(NachbarBits, RandUndEcken) {
  TSuchfeld such;
  for (int r = 1; r <= 10; ++r)
    for (int c = 1; c <= 10; ++c) such(r, c).Wert = kGelb;
  // All six bits: 1 + 2 + 4 + 8 + 16 + 32 = 63. At the edges the bits of cells off the board stay
  // 0, so (1, 1) keeps only right (8) and below (16).
  EXPECT_EQ(NachbarBits(such, 5, 5, kGelb), 63);
  EXPECT_EQ(NachbarBits(such, 1, 1, kGelb), 8 | 16);
  EXPECT_EQ(NachbarBits(such, 10, 10, kGelb), 1 | 2);
  EXPECT_EQ(NachbarBits(such, 1, 10, kGelb), 1 | 16 | 32);
  EXPECT_EQ(NachbarBits(such, 10, 1, kGelb), 2 | 4 | 8);
  EXPECT_EQ(NachbarBits(such, 1, 5, kGelb), 1 | 8 | 16 | 32);
  such(4, 5).Wert = kPink;  // upper left of (5, 5)
  such(4, 6).Wert = kPink;  // upper right
  EXPECT_EQ(NachbarBits(such, 5, 5, kGelb), 63 - 2 - 4);
  EXPECT_EQ(NachbarBits(such, 5, 5, kPink), 2 | 4);
  // (4, 4) and (6, 6) are no neighbours of (5, 5).
  TSuchfeld nur;
  nur(4, 4).Wert = kGelb;
  nur(6, 6).Wert = kGelb;
  EXPECT_EQ(NachbarBits(nur, 5, 5, kGelb), 0);
}

TEST(Gewonnen, VollesBrettEinerFarbe) {
  TFeld f = TFeld::leer();
  for (int r = 1; r <= 10; ++r)
    for (int c = 1; c <= 10; ++c) f(r, c) = kPink;
  TSuchfeld such;
  EXPECT_TRUE(Gewonnen(f, such, kPink));
  EXPECT_FALSE(Gewonnen(f, such, kGelb));
}

}  // namespace
}  // namespace zw
