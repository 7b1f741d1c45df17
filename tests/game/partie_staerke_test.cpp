// The computer's strength and the winning chain in a game without a window.
#include <gtest/gtest.h>

#include <string>

#include "common/zahltext.h"
#include "game/partie.h"
#include "tests/game/partiestellung.h"

namespace zw {
namespace {

// Computer against computer: the test mode's game, held as the program does.
struct Tisch : PartieAnzeige {
  Mt64Zufall zufall;
  std::string name1 = "PC";
  std::string name2 = "PC";
  Partie spiel{zufall, name1, name2};

  explicit Tisch(uint64_t seed, Staerke staerke) : zufall(seed) {
    spiel.brettEinrichten(32, 0, 0);
    spiel.anzeigeSetzen(this);
    spiel.textBreiteSetzen([](const std::string& t) { return static_cast<int>(t.size()) * 6; });
    spiel.aufgabenartSetzen(120);
    spiel.zahlenbereichSetzen(3);  // signed decimals: the widest answers
    spiel.staerkeSetzen(staerke);
    spiel.starten(TSpielart::MenschGegenComputer);
  }
  void zelleGeaendert(int, int) override {}
  void aufgabeGeoeffnet(int, int) override {}
  uint8_t zustand(int r, int c) const { return spiel.brett().Zellen[r][c].Zustand; }
};

// One turn as the game window runs it. Returns whether the answer was right.
bool ComputerZug(Tisch& t) {
  EXPECT_TRUE(t.spiel.computerBeginnen());
  EXPECT_TRUE(t.spiel.computerWaehlen({}));
  const int r = t.spiel.zugZeile(), c = t.spiel.zugSpalte();
  EXPECT_EQ(t.zustand(r, c), kFrei);
  PartieStellung::computerZelleZeigen(t.spiel);
  const Farbe farbe = t.spiel.aktSpieler();
  const std::string eingabe = t.spiel.computerEingabe();
  const bool richtig = eingabe == t.spiel.aufgabe().LoesungText;
  if (!richtig) {
    EXPECT_NE(NormalizeNumber(eingabe), NormalizeNumber(t.spiel.aufgabe().LoesungText));
  }
  PartieStellung::computerAntworten(t.spiel);
  EXPECT_FALSE(t.spiel.computerZieht());
  EXPECT_FALSE(t.spiel.zustandFehler());
  // A wrong answer frees the cell as after a child's and passes the turn.
  EXPECT_EQ(t.zustand(r, c), richtig ? farbCode(farbe) : kFrei);
  if (!richtig) {
    EXPECT_NE(t.spiel.aktSpieler(), farbe);
  }
  return richtig;
}

TEST(PartieStaerke, GanzeSpieleJeStaerke) {
  for (Staerke s : {Staerke::Stark, Staerke::Mittel, Staerke::Leicht}) {
    int falsch = 0;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
      Tisch t(seed, s);
      int zuege = 0;
      while (!t.spiel.spielEnde() && zuege < 2000) {
        falsch += !ComputerZug(t);
        ++zuege;
      }
      ASSERT_TRUE(t.spiel.spielEnde()) << StaerkeName(s) << " seed " << seed;
      // The chain runs over the winner's cells from edge to edge.
      const auto& kette = t.spiel.siegKette();
      ASSERT_FALSE(kette.empty());
      for (const TZellort& z : kette)
        EXPECT_EQ(t.zustand(z.Zeile, z.Spalte), farbCode(*t.spiel.sieger()));
      const bool gelb = t.spiel.sieger() == Farbe::Gelb;
      EXPECT_EQ(gelb ? kette.front().Zeile : kette.front().Spalte, 1);
      EXPECT_EQ(gelb ? kette.back().Zeile : kette.back().Spalte, 10);
      // The next game clears it.
      t.spiel.starten(TSpielart::MenschGegenComputer);
      EXPECT_TRUE(t.spiel.siegKette().empty());
    }
    if (s == Staerke::Stark)
      EXPECT_EQ(falsch, 0);
    else
      EXPECT_GT(falsch, 0) << StaerkeName(s);
  }
}

// The window closes during a weak computer's turn: the turn stops, its
// cell is left as after a child's abandoned task, and the next game is clean.
TEST(PartieStaerke, AbbruchImZug) {
  Tisch t(4, Staerke::Leicht);
  ASSERT_TRUE(t.spiel.computerBeginnen());
  ASSERT_TRUE(t.spiel.computerWaehlen({}));
  t.spiel.abbrechen();
  EXPECT_FALSE(t.spiel.computerZieht());
  EXPECT_TRUE(t.spiel.computerBeginnen());
  t.spiel.starten(TSpielart::MenschGegenComputer);
  EXPECT_EQ(t.spiel.gewaehlteZellen(), 0);
}

}  // namespace
}  // namespace zw
