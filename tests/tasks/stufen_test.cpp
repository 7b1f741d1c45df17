// Difficulty steps: the difficulty of task texts, the steps each kind's
// generator makes, and tasks of a step drawn from the kind's own generator.
#include <gtest/gtest.h>

#include <string>

#include "common/zufall.h"
#include "tasks/aufgabenarten.h"
#include "tasks/stufen.h"

namespace zw {
namespace {

int breite(const std::string& t) {
  return static_cast<int>(t.size()) * 5;
}

TEST(StufenTest, Schwierigkeit) {
  const std::pair<const char*, int> faelle[] = {
      // Up to 20 without and with carrying or borrowing.
      {"12+5=", 0},
      {"7+5=", 1},
      {"15-3=", 0},
      {"13-5=", 1},
      {"20-20=", 0},
      {"10+10=", 0},
      // Up to 100, up to 1000.
      {"32+5=", 2},
      {"36+7=", 3},
      {"30+20=", 2},
      {"30+40=", 4},
      {"99-98=", 4},
      {"43-7=", 3},
      {"60+7=", 4},
      {"64+7=", 5},
      {"345+212=", 8},
      {"345+278=", 9},
      {"370+450=", 9},
      {"201+299=", 7},
      // Signed: the amounts as the child works them.
      {"-17+(-37)=", 5},
      {"-5+12=", 1},
      {"-17-5=", 3},
      {"5-(-8)=", 1},
      // Decimals: the whole part's size, the carries in every column.
      {"2,75+1,5=", 1},
      {"2,25+1,5=", 0},
      {"25,5+1,25=", 2},
      {"5,2-1,35=", 1},
      {"20,5+0,1=", 2},
      // The 1x1 by the rows: 1, 2, 5, 10; then 3, 4, 11; then 6 to 9.
      {"5 x 8=", 0},
      {"7 x 2=", 0},
      {"10 x 9=", 0},
      {"3 x 7=", 1},
      {"4 x 11=", 1},
      {"7 x 8=", 2},
      {"9 x 6=", 2},
      {"0,7 x 8=", 2},
      {"-3 x 0,4=", 1},
      // Beyond 11: three steps higher.
      {"17 x 5=", 3},
      {"17 x 4=", 4},
      {"87 x 6=", 5},
      // Division by the same rows: divisor and quotient.
      {"24 : 6=", 1},
      {"56 : 8=", 2},
      {"50 : 5=", 0},
      {"2,4 : 6=", 1},
      {"2 : 0,5=", 0},
      {"209 : 11=", 4},
      {"133 : 7=", 5}};
  for (const auto& [text, stufe] : faelle) EXPECT_EQ(Schwierigkeit(text), stufe) << text;
  EXPECT_FALSE(Schwierigkeit("7 x="));
}

TEST(StufenTest, StufenDerArten) {
  for (const Aufgabenart& art : Aufgabenarten())
    for (int32_t bereich = 0; bereich < 4; ++bereich) {
      const auto& stufen = Stufen(art.code, bereich);
      ASSERT_FALSE(stufen.empty());
      for (size_t i = 1; i < stufen.size(); ++i) EXPECT_LT(stufen[i - 1], stufen[i]);
    }
  EXPECT_EQ(Stufen(300, 0), (std::vector<int32_t>{0, 1, 2}));
  EXPECT_EQ(Stufen(400, 0), (std::vector<int32_t>{0, 1, 2}));
  // Sums up to 20 are rare in the additions up to 100, but not the
  // subtractions' numbers.
  EXPECT_EQ(Stufen(100, 0), (std::vector<int32_t>{2, 3, 4, 5}));
  EXPECT_EQ(Stufen(200, 0), (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
  // Up to 1000 most numbers are above 500.
  EXPECT_EQ(Stufen(120, 0), (std::vector<int32_t>{6, 7, 8, 9}));
}

// For every kind, range, cell size and step: the tasks fit their cell, are
// nearly all of the step (the rest nearest to it), and a seed gives the
// same tasks again.
TEST(StufenTest, AufgabenEinerStufe) {
  for (const Aufgabenart& art : Aufgabenarten())
    for (int32_t bereich = 0; bereich < 4; ++bereich) {
      if (!ImZahlenbereich(art, bereich)) continue;
      const auto& stufen = Stufen(art.code, bereich);
      for (int32_t feld : {24, 32})
        for (int32_t stufe = 0; stufe < static_cast<int32_t>(stufen.size()); ++stufe) {
          Mt64Zufall zufall(static_cast<uint64_t>(art.code * 10 + bereich + stufe));
          Mt64Zufall gleich(static_cast<uint64_t>(art.code * 10 + bereich + stufe));
          int treffer = 0;
          constexpr int kAnzahl = 100;
          for (int i = 0; i < kAnzahl; ++i) {
            TAufgabe a, b;
            a.Aufgabenart = b.Aufgabenart = art.code;
            NeueAufgabeInStufe(a, bereich, feld, breite, zufall, stufe);
            NeueAufgabeInStufe(b, bereich, feld, breite, gleich, stufe);
            ASSERT_EQ(a.AufgabeText, b.AufgabeText);
            ASSERT_TRUE(PasstInZelle(a.AufgabeText, feld, breite)) << a.AufgabeText;
            if (StufeVon(art.code, bereich, a.AufgabeText) == stufe) ++treffer;
          }
          EXPECT_GE(treffer, kAnzahl * 9 / 10)
              << art.code << " Bereich " << bereich << " Feld " << feld << " Stufe " << stufe;
        }
    }
}

}  // namespace
}  // namespace zw
