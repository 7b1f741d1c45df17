// Rating of free cells by their neighbours' pattern, and the pick of the best.
#include <gtest/gtest.h>

#include "computer/regeln.h"
#include "hilfen.h"

namespace zw {
namespace {

using test::KonstantZufall;
using test::SkriptZufall;

// Row and column, both counted from 1 as on the board.
struct Z {
  int r, c;
};

// One rated cell. Angriff comes from the mask of akt's own neighbours, Abwehr from the mask of the
// opponent's, each mask being the sum of the neighbour bits.
struct BewertungsFall {
  const char* name;
  int32_t akt;
  std::vector<Z> gelb, pink;
  Z zelle;
  double u;  // every U
  int32_t angriff, abwehr;
};

class Bewertung : public ::testing::TestWithParam<BewertungsFall> {};

// Other cells of the same board may draw as well, so a constant source is used: the result then
// does not depend on how many draws come before the tested cell. Example: yellow at (4, 5) and (6,
// 5) gives mask 2 + 16 = 18 and an Angriff of 8. A draw of 0.7 adds 1, a draw of 0.5 nothing. A
// pink neighbour adds 2 for contact, which makes 10 or 11.
TEST_P(Bewertung, AngriffUndAbwehrDerZelle) {
  const BewertungsFall& f = GetParam();
  TFeld brett = TFeld::leer();
  for (Z z : f.gelb) brett(z.r, z.c) = kGelb;
  for (Z z : f.pink) brett(z.r, z.c) = kPink;
  TSuchfeld such;
  KonstantZufall zufall(f.u);
  FelderBewerten(brett, such, f.akt, f.akt == kGelb ? kPink : kGelb, zufall);
  // The bonus order shows in GelbMaske9KontaktVorZufall: mask 9 rates 6, contact needs more than
  // 6, then the draw makes it 7. With the draw first, 7 would earn the contact bonus too and end
  // at 9. Edge bonuses depend on the colour: mask 16 rates 3 for yellow, 5 in row 1 and 4 in row
  // 2, but stays 3 in column 1. A ruled-out -1 gets no bonus at all.
  EXPECT_EQ(such(f.zelle.r, f.zelle.c).Angriff, f.angriff);
  EXPECT_EQ(such(f.zelle.r, f.zelle.c).Abwehr, f.abwehr);
}

// Neighbours of (5, 5): (5,4) bit 1, (4,5) bit 2, (4,6) bit 4, (5,6) bit 8,
// (6,5) bit 16, (6,4) bit 32.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Bewertung,
    ::testing::Values(
        BewertungsFall{"GelbMaske18", kGelb, {{4, 5}, {6, 5}}, {}, {5, 5}, 0.5, 8, 0},
        BewertungsFall{"GelbMaske18Zufall", kGelb, {{4, 5}, {6, 5}}, {}, {5, 5}, 0.7, 9, 0},
        BewertungsFall{"GelbMaske18Kontakt", kGelb, {{4, 5}, {6, 5}}, {{5, 4}}, {5, 5}, 0.5, 10, 1},
        BewertungsFall{
            "GelbMaske18KontaktZufall", kGelb, {{4, 5}, {6, 5}}, {{5, 4}}, {5, 5}, 0.7, 11, 1},
        BewertungsFall{"PinkMaske9", kPink, {}, {{5, 4}, {5, 6}}, {5, 5}, 0.5, 8, 0},
        BewertungsFall{"PinkMaske9Zufall", kPink, {}, {{5, 4}, {5, 6}}, {5, 5}, 0.7, 9, 0},
        // 6 is not above 6: the contact bonus does not apply, and the random
        // bonus comes after it.
        BewertungsFall{
            "GelbMaske9KontaktVorZufall", kGelb, {{5, 4}, {5, 6}}, {{4, 5}}, {5, 5}, 0.7, 7, 1},
        BewertungsFall{"GelbRandzeile", kGelb, {{2, 5}}, {}, {1, 5}, 0.5, 5, 0},
        BewertungsFall{"GelbRandzeileZufall", kGelb, {{2, 5}}, {}, {1, 5}, 0.7, 6, 0},
        BewertungsFall{"GelbZweiteZeile", kGelb, {{3, 5}}, {}, {2, 5}, 0.5, 4, 0},
        BewertungsFall{"PinkZweiteSpalte", kPink, {}, {{5, 3}}, {5, 2}, 0.7, 5, 0},
        BewertungsFall{"PinkRandspalte", kPink, {}, {{5, 2}}, {5, 1}, 0.5, 5, 0},
        BewertungsFall{"GelbOhneBonusInRandspalte", kGelb, {{6, 1}}, {}, {5, 1}, 0.7, 3, 0},
        BewertungsFall{"Maske7GesperrtOhneRandbonus",
                       kGelb,
                       {{10, 4}, {9, 5}, {9, 6}},
                       {},
                       {10, 5},
                       0.7,
                       -1,
                       0},
        BewertungsFall{
            "GelbMaske54", kGelb, {{4, 5}, {4, 6}, {6, 5}, {6, 4}}, {}, {5, 5}, 0.5, 8, 0},
        BewertungsFall{
            "PinkMaske54", kPink, {}, {{4, 5}, {4, 6}, {6, 5}, {6, 4}}, {5, 5}, 0.5, 6, 0},
        BewertungsFall{"PinkMaske24", kPink, {}, {{5, 6}, {6, 5}}, {5, 5}, 0.7, 1, 0},
        BewertungsFall{"AbwehrGegenPinkMaske24", kGelb, {}, {{5, 6}, {6, 5}}, {5, 5}, 0.5, 0, 2},
        BewertungsFall{"AbwehrGegenGelbMaske6", kPink, {{4, 5}, {4, 6}}, {}, {5, 5}, 0.5, 0, 0},
        BewertungsFall{"GelbEigenMaske6", kGelb, {{4, 5}, {4, 6}}, {}, {5, 5}, 0.5, 1, 0},
        BewertungsFall{"Umzingelt",
                       kGelb,
                       {},
                       {{5, 4}, {4, 5}, {4, 6}, {5, 6}, {6, 5}, {6, 4}},
                       {5, 5},
                       0.5,
                       0,
                       -10},
        BewertungsFall{"AbwehrEigeneRandzeile", kGelb, {}, {{1, 4}}, {1, 5}, 0.5, 0, 2},
        BewertungsFall{"AbwehrFremdeRandspalte", kGelb, {}, {{5, 2}}, {5, 1}, 0.5, 0, 1},
        BewertungsFall{"AbwehrPinkRandspalte", kPink, {{4, 1}}, {}, {5, 1}, 0.5, 0, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FelderBewerten, LeeresBrettOhneZiehung) {
  const TFeld brett = TFeld::leer();
  TSuchfeld such;
  // Old values in all four members prove that the rating overwrites them even where a cell has no
  // taken neighbour.
  for (int r = 1; r <= 10; ++r)
    for (int c = 1; c <= 10; ++c) such(r, c) = {7, 7, 7, 7};
  SkriptZufall zufall;  // any draw fails
  FelderBewerten(brett, such, kGelb, kPink, zufall);
  for (int r = 1; r <= 10; ++r)
    for (int c = 1; c <= 10; ++c) {
      EXPECT_EQ(such(r, c).Wert, kFrei);
      EXPECT_EQ(such(r, c).Nachbarn, 0);
      EXPECT_EQ(such(r, c).Angriff, 0);
      EXPECT_EQ(such(r, c).Abwehr, 0);
    }
}

TEST(FelderBewerten, ZiehtNurUeberDreiInLeserichtung) {
  // A yellow cell at (5, 5) gives its neighbours 1 or 3: no draw.
  TFeld brett = TFeld::leer();
  // The highest rating here is 3, and a draw needs more than 3.
  brett(5, 5) = kGelb;
  TSuchfeld such;
  SkriptZufall ohne;
  FelderBewerten(brett, such, kGelb, kPink, ohne);
  EXPECT_EQ(ohne.ziehungen, 0);

  // A yellow cell at (3, 5) lifts (2, 5) and (2, 6) to 4 (near-edge bonus):
  // two draws, (2, 5) first.
  brett = TFeld::leer();
  brett(3, 5) = kGelb;
  // The two numbers differ so that the order is visible: both cells rate 3 + 1 = 4, and only the
  // one that receives 0.7 rises to 5. Scanning in another order would swap the results.
  SkriptZufall zwei{0.7, 0.5};
  FelderBewerten(brett, such, kGelb, kPink, zwei);
  EXPECT_EQ(zwei.ziehungen, 2);
  EXPECT_EQ(such(2, 5).Angriff, 5);
  EXPECT_EQ(such(2, 6).Angriff, 4);
  EXPECT_EQ(such(3, 5).Angriff, 0);  // a taken cell is not rated
}

TEST(FelderBewerten, GewaehlteZelleZaehltFuerNiemanden) {
  TFeld brett = TFeld::leer();
  // The same two cells in yellow would form mask 18 and rate at least 8. Chosen cells enter
  // neither mask, so both ratings stay 0.
  brett(4, 5) = kGewaehlt;
  brett(6, 5) = kGewaehlt;
  TSuchfeld such;
  KonstantZufall zufall(0.9);
  FelderBewerten(brett, such, kGelb, kPink, zufall);
  EXPECT_EQ(such(5, 5).Angriff, 0);
  EXPECT_EQ(such(5, 5).Abwehr, 0);
  EXPECT_EQ(such(4, 5).Wert, kGewaehlt);
}

// BestesFeld on a free board with chosen sums.
struct BestFall {
  // The wanted sum of Angriff and Abwehr is given for each listed cell; u decides the scan
  // direction, 0.3 forwards and 0.7 backwards.
  const char* name;
  std::vector<std::pair<Z, int>> summen;
  double u;
  int r, c;  // 0/0: nothing found
};

class BestesFeldTest : public ::testing::TestWithParam<BestFall> {};

TEST_P(BestesFeldTest, Wahl) {
  const BestFall& f = GetParam();
  TFeld brett = TFeld::leer();
  brett(1, 1) = kGelb;  // taken: never picked, whatever its values
  TSuchfeld such;
  // Higher than any sum in the table, so the taken cell would win if it were not skipped.
  such(1, 1).Angriff = 50;
  for (auto [z, s] : f.summen) {
    // Splitting the sum makes both parts count: a sum of 1 has Angriff 0 and is found only through
    // Abwehr.
    such(z.r, z.c).Angriff = s - 1;
    such(z.r, z.c).Abwehr = 1;
  }
  // The script holds a single number: the direction is drawn exactly once, even when no cell
  // qualifies.
  SkriptZufall zufall{f.u};
  uint16_t r = 0, c = 0;
  BestesFeld(brett, such, zufall, r, c);
  EXPECT_EQ(r, f.r);
  EXPECT_EQ(c, f.c);
  EXPECT_EQ(zufall.uebrig(), 0u);
  // BestesFeld fills Wert from the board itself; nothing has set it before in this test.
  EXPECT_EQ(such(1, 1).Wert, kGelb);
  EXPECT_EQ(such(5, 5).Wert, kFrei);
}

// Forwards a sum of 1 is enough and an equal later cell replaces the earlier one, so (7, 2) beats
// (3, 4). Backwards a sum must be above 1 and an equal one does not replace. Both directions
// therefore settle the tie of 5 between (2, 2) and (8, 3) on (8, 3), the later cell in reading
// order.
INSTANTIATE_TEST_SUITE_P(
    Faelle, BestesFeldTest,
    ::testing::Values(
        BestFall{"NichtsVorwaerts", {}, 0.3, 0, 0}, BestFall{"NichtsRueckwaerts", {}, 0.7, 0, 0},
        BestFall{"EinsVorwaerts", {{{3, 4}, 1}}, 0.3, 3, 4},
        BestFall{"EinsRueckwaertsNicht", {{{3, 4}, 1}}, 0.7, 0, 0},
        BestFall{"EinsVorwaertsLetzte", {{{3, 4}, 1}, {{7, 2}, 1}}, 0.3, 7, 2},
        BestFall{"GleichstandVorwaerts", {{{2, 2}, 5}, {{8, 3}, 5}, {{9, 9}, 4}}, 0.3, 8, 3},
        BestFall{"GleichstandRueckwaerts", {{{2, 2}, 5}, {{8, 3}, 5}, {{9, 9}, 4}}, 0.7, 8, 3},
        BestFall{"HoechsteSumme", {{{2, 2}, 3}, {{6, 6}, 9}, {{9, 9}, 4}}, 0.7, 6, 6}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zw
