// The computer's strengths: "stark" untouched, the weaker ones choose free
// cells and give plausible wrong answers; self-play at each strength.
#include "computer/staerke.h"

#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <set>

#include "common/zahltext.h"
#include "computer/selbstspiel.h"
#include "hilfen.h"

namespace zw {
namespace {

using test::MitschriftZufall;

// A number with a decimal comma in its shortest spelling: "0,25" and "-12" match, while "007",
// "3," and "3,50" do not. The sign is optional even before 0.
const std::regex kZahl("-?(0|[1-9][0-9]*)(,[0-9]*[1-9])?");

// The source has no scripted numbers, so a draw throws at once. The counter check at the end would
// also show a draw whose exception had been swallowed on the way.
TEST(Staerke, StarkZiehtNichtsUndAendertNichts) {
  test::SkriptZufall keiner;  // any draw throws
  uint16_t zeile = 5, spalte = 6;
  ZelleSchwaechen(Staerke::Stark, TFeld::leer(), keiner, zeile, spalte);
  EXPECT_EQ(zeile, 5);
  EXPECT_EQ(spalte, 6);
  EXPECT_EQ(ComputerAntwort(Staerke::Stark, "-3,5", keiner), "-3,5");
  EXPECT_FALSE(FalschAntworten(Staerke::Stark, keiner));
  EXPECT_EQ(keiner.ziehungen, 0);
  EXPECT_EQ(WerteFuer(Staerke::Stark).pauseMs, 0u);
}

// The comparison holds only if the name is known, as an empty result never equals a strength.
// Names are matched by case, so "Stark" is refused although "stark" is valid.
TEST(Staerke, NamenHinUndZurueck) {
  for (Staerke s : {Staerke::Stark, Staerke::Mittel, Staerke::Leicht})
    EXPECT_EQ(StaerkeAusName(StaerkeName(s)), s);
  EXPECT_FALSE(StaerkeAusName("Stark"));
  EXPECT_FALSE(StaerkeAusName(""));
}

// Random boards, also nearly full ones: every cell the weaker computer takes
// instead is free.
TEST(Staerke, AndereZelleIstImmerFrei) {
  // Two separate generators: g fills the boards, zufall feeds the code under test. A change in how
  // many numbers ZelleSchwaechen draws therefore leaves the boards as they are.
  std::mt19937_64 g(7);
  Mt64Zufall zufall(11);
  int anders = 0;
  for (int i = 0; i < 3000; ++i) {
    TFeld f = TFeld::leer();
    // Runs from 0.00 to 0.99 and starts again every 100 boards, so each share of taken cells comes
    // up 30 times.
    const double fuellung = (i % 100) / 100.0;
    for (int r = 1; r <= 10; ++r)
      for (int c = 1; c <= 10; ++c)
        if (std::uniform_real_distribution<double>(0, 1)(g) < fuellung)
          f(r, c) = static_cast<uint8_t>(kGelb + (r + c) % 2);
    // Must come after the filling. ZelleSchwaechen may keep the cell it is given, and the check
    // for a free cell below would then fail on a taken (3, 4).
    f(3, 4) = kFrei;  // the computer's own choice
    uint16_t zeile = 3, spalte = 4;
    // Odd i plays Mittel, even i Leicht. As the share follows i too, Mittel gets the odd
    // percentages up to 99 and Leicht the even ones up to 98.
    ZelleSchwaechen(i % 2 ? Staerke::Mittel : Staerke::Leicht, f, zufall, zeile, spalte);
    ASSERT_TRUE(aufBrett(zeile, spalte));
    ASSERT_EQ(f(zeile, spalte), kFrei) << zeile << "," << spalte;
    anders += zeile != 3 || spalte != 4;
  }
  // More than a tenth of the 3000 choices must move away from (3, 4). Without this the test would
  // also pass if the cell were never changed.
  EXPECT_GT(anders, 300);
}

TEST(Staerke, FalscheAntwortIstEineZahlAberNichtDieRichtige) {
  const char* loesungen[] = {
      "0",    "1",    "7",   "9",    "10",   "11",    "99",
      "100",  "-1",   "-10", "-12",  "3,5",  "0,1",   "0,25",
      "-0,5", "9,99", "1,9", "1000", "4096", "-7,05", "123456789012345678901234567890"};
  Mt64Zufall zufall(3);
  for (const char* loesung : loesungen) {
    std::set<std::string> gesehen;
    for (int i = 0; i < 200; ++i) {
      const std::string falsch = FalscheAntwort(loesung, zufall);
      ASSERT_TRUE(std::regex_match(falsch, kZahl)) << loesung << " -> " << falsch;
      // Both sides are normalized first, so a right answer in another spelling cannot pass as a
      // wrong one.
      ASSERT_NE(NormalizeNumber(falsch), NormalizeNumber(loesung)) << loesung;
      gesehen.insert(falsch);
    }
    // Off by one up and down at least.
    EXPECT_GE(gesehen.size(), 2u) << loesung;
  }
  // Plausible: one unit of the last place away, or the digits swapped.
  struct Fall {
    const char* loesung;
    std::set<std::string> moeglich;
  };
  // The sets list what is allowed, not what must turn up. Swapping "55" gives the right answer
  // again, so a change of the first digit, 45 or 65, is accepted there. "-0,5" swapped is -5,0,
  // which is written "-5".
  const Fall faelle[] = {
      {"47", {"46", "48", "74"}},       {"3,5", {"3,4", "3,6", "5,3"}},
      {"-12", {"-11", "-13", "-21"}},   {"0", {"1", "-1"}},
      {"55", {"54", "56", "45", "65"}}, {"-0,5", {"-0,4", "-0,6", "-5"}},
  };
  for (const Fall& f : faelle)
    for (int i = 0; i < 100; ++i) {
      const std::string falsch = FalscheAntwort(f.loesung, zufall);
      EXPECT_TRUE(f.moeglich.count(falsch)) << f.loesung << " -> " << falsch;
    }
  // Not a number: still a number for the pointer to type.
  EXPECT_EQ(FalscheAntwort("", zufall), "1");
}

TEST(Staerke, WenigerStarkAntwortetManchmalFalsch) {
  Mt64Zufall zufall(5);
  // Indexed by the value of the strength. The checks below read 0 as Stark, 1 as Mittel and 2 as
  // Leicht, so reordering the enumeration or adding a strength to the loop means changing this
  // array and them too.
  int falsch[3] = {};
  for (Staerke s : {Staerke::Stark, Staerke::Mittel, Staerke::Leicht})
    for (int i = 0; i < 2000; ++i)
      falsch[static_cast<int>(s)] += ComputerAntwort(s, "42", zufall) != "42";
  EXPECT_EQ(falsch[0], 0);
  EXPECT_GT(falsch[1], 0);
  // Compares two random counts of 2000 tries each. The fixed seed keeps the result repeatable, but
  // a change in the draws or in the error rates can shift it.
  EXPECT_GT(falsch[2], falsch[1]);
}

// Self-play at "stark" through the players is the same game as the plain
// self-play, draw for draw.
TEST(Staerke, SelbstspielStarkWieBisher) {
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    // Two generators with the same seed, one for each way of playing, so neither game uses up
    // numbers of the other.
    Mt64Zufall a(seed), b(seed);
    MitschriftZufall ma(a), mb(b);
    const TSelbstspiel bisher = SpielSpielen(ma);
    TComputerSelbstspieler gelb(Staerke::Stark), pink(Staerke::Stark);
    const TSelbstspiel jetzt = SpielSpielen(mb, gelb, pink);
    ASSERT_EQ(bisher.Sieger, jetzt.Sieger) << seed;
    ASSERT_EQ(bisher.Zuege.size(), jetzt.Zuege.size()) << seed;
    for (size_t n = 0; n < bisher.Zuege.size(); ++n) {
      EXPECT_EQ(bisher.Zuege[n].Zeile, jetzt.Zuege[n].Zeile);
      EXPECT_EQ(bisher.Zuege[n].Spalte, jetzt.Zuege[n].Spalte);
      EXPECT_TRUE(jetzt.Zuege[n].Richtig);
    }
    // The logs also catch an extra or reordered draw that happens to leave the moves alone. U is
    // logged by its bits, so even the smallest difference counts.
    EXPECT_EQ(ma.protokoll, mb.protokoll) << seed;
  }
}

// The weaker computer: every move a free cell, a wrong answer leaves it free,
// the game ends with a winner whose last move joined its edges.
TEST(Staerke, SelbstspielSchwaecherEndetRegelgerecht) {
  // The same two players serve all 200 games and swap colours with each seed, so each strength
  // plays both yellow and pink.
  TComputerSelbstspieler leicht(Staerke::Leicht), mittel(Staerke::Mittel);
  int falsch = 0;
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    Mt64Zufall zufall(seed);
    const TSelbstspiel spiel =
        seed % 2 ? SpielSpielen(zufall, leicht, mittel) : SpielSpielen(zufall, mittel, leicht);
    ASSERT_TRUE(spiel.Sieger == kGelb || spiel.Sieger == kPink) << seed;
    TFeld brett = TFeld::leer();
    TSuchfeld such;
    for (size_t n = 0; n < spiel.Zuege.size(); ++n) {
      const TSelbstspielZug& z = spiel.Zuege[n];
      // Colours alternate by position in the list, wrong answers included: a wrong answer costs
      // the player the turn.
      ASSERT_EQ(z.Farbe, n % 2 == 0 ? kGelb : kPink);
      ASSERT_EQ(brett(z.Zeile, z.Spalte), kFrei) << seed << " move " << n + 1;
      // The cell stays free on the replay board, so a later move may name it again without failing
      // the check above.
      if (!z.Richtig) {
        ++falsch;
        continue;
      }
      brett(z.Zeile, z.Spalte) = static_cast<uint8_t>(z.Farbe);
      // Must be true for the last move and false for each correct one before it: in a game of 40
      // entries, only when n is 39.
      ASSERT_EQ(Gewonnen(brett, such, z.Farbe), n + 1 == spiel.Zuege.size()) << seed;
    }
  }
  // Makes sure that the branch for wrong answers was reached at all.
  EXPECT_GT(falsch, 0);
}

// For a case with ok false, gelb and pink are not compared, so such cases leave them as {}.
struct StaerkeArgFall {
  const char* name;
  std::vector<std::string> args;
  bool ok;
  Staerke gelb;
  Staerke pink;
};

class StaerkeArgumente : public ::testing::TestWithParam<StaerkeArgFall> {};

TEST_P(StaerkeArgumente, Lesen) {
  const StaerkeArgFall& f = GetParam();
  TSelbstspielArgumente a;
  // The number of games is required, so it is put in front of each case. What fails is then due to
  // the strength arguments alone.
  std::vector<std::string> args = {"--spiele", "3"};
  args.insert(args.end(), f.args.begin(), f.args.end());
  const std::string fehler = SelbstspielArgumenteLesen(args, a);
  EXPECT_EQ(fehler.empty(), f.ok) << fehler;
  if (f.ok) {
    EXPECT_EQ(a.StaerkeGelb, f.gelb);
    EXPECT_EQ(a.StaerkePink, f.pink);
  } else {
    EXPECT_EQ(fehler.rfind("Fehler: ", 0), 0u) << fehler;
  }
}

// The last argument turns each case's name into part of the test name, so names must be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Faelle, StaerkeArgumente,
    ::testing::Values(
        StaerkeArgFall{"Vorgabe", {}, true, Staerke::Stark, Staerke::Stark},
        StaerkeArgFall{"Beide", {"--staerke", "leicht"}, true, Staerke::Leicht, Staerke::Leicht},
        StaerkeArgFall{"JedeFarbe",
                       {"--staerke-gelb", "mittel", "--staerke-pink", "leicht"},
                       true,
                       Staerke::Mittel,
                       Staerke::Leicht},
        StaerkeArgFall{
            "NurPink", {"--staerke-pink", "mittel"}, true, Staerke::Stark, Staerke::Mittel},
        StaerkeArgFall{"Unbekannt", {"--staerke", "schwach"}, false, {}, {}},
        StaerkeArgFall{"OhneWert", {"--staerke-gelb"}, false, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zw
