// Which answers the game reports to the record of answered tasks, and with
// what: only a child at this screen, never the computer, the peer or the
// test mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/partie.h"
#include "spieltisch.h"

namespace zw {
namespace {

using Tisch = testhilfe::Spieltisch;

// Each game mode played a few moves: whose answers are reported.
TEST(AufzeichnungTest, NurKinderAnDiesemBildschirmWerdenGemeldet) {
  struct Fall {
    const char* name;
    TSpielart art;
    const char* spieler1;
    const char* spieler2;
    bool testmodus;
    std::vector<char> zuege;  // 'k' child, 'c' computer, 'p' peer
    std::vector<std::string> gemeldet;
  };
  const Fall faelle[] = {
      {"Mensch gegen Mensch",
       TSpielart::MenschGegenMensch,
       "Anna",
       "Ben",
       false,
       {'k', 'k', 'k'},
       {"Anna", "Ben", "Anna"}},
      {"Mensch gegen Computer",
       TSpielart::MenschGegenComputer,
       "Anna",
       "PC",
       false,
       {'k', 'c', 'k', 'c'},
       {"Anna", "Anna"}},
      {"Computer gegen Mensch",
       TSpielart::ComputerGegenMensch,
       "PC",
       "Ben",
       false,
       {'c', 'k', 'c', 'k'},
       {"Ben", "Ben"}},
      {"Netz, Server",
       TSpielart::NetzServer,
       "Anna",
       "Ben",
       false,
       {'k', 'p', 'k', 'p'},
       {"Anna", "Anna"}},
      {"Netz, Client",
       TSpielart::NetzClient,
       "Anna",
       "Ben",
       false,
       {'p', 'k', 'p', 'k'},
       {"Ben", "Ben"}},
      {"Testmodus", TSpielart::MenschGegenMensch, "PC", "PC", true, {'c', 'c', 'c'}, {}},
      {"Testmodus mit Namen", TSpielart::MenschGegenMensch, "Anna", "Ben", true, {'k', 'k'}, {}},
  };
  for (const Fall& f : faelle) {
    Tisch t(f.art, f.spieler1, f.spieler2, f.testmodus);
    int peerZeile = 10;
    for (char z : f.zuege) {
      if (z == 'k')
        t.kind("1");
      else if (z == 'c')
        t.computer();
      else
        t.peer(peerZeile--, 10);
    }
    EXPECT_EQ(t.namen(), f.gemeldet) << f.name;
  }
}

// The fields of a reported answer: the answer as typed (decimal comma,
// minus sign, leading zero), right or wrong, the time to answer.
TEST(AufzeichnungTest, FelderEinerGemeldetenAntwort) {
  Tisch t(TSpielart::MenschGegenMensch, "Anna", "Ben");
  t.spiel.zahlenbereichSetzen(3);
  t.spiel.aufgabenartSetzen(100);
  t.kind("-3,5", 4250);
  ASSERT_EQ(t.gemeldet.size(), 1u);
  const BeantworteteAufgabe& b = t.gemeldet[0];
  EXPECT_EQ(b.name, "Anna");
  EXPECT_EQ(b.art, 100);
  EXPECT_EQ(b.bereich, 3);
  EXPECT_FALSE(b.aufgabe.empty());
  EXPECT_FALSE(b.loesung.empty());
  EXPECT_EQ(b.antwort, "-3,5");
  EXPECT_EQ(b.millisekunden, 4250);
  EXPECT_EQ(b.richtig, b.loesung == "-3,5");

  // The right answer typed with a leading zero is right and kept as typed.
  Tisch r(TSpielart::MenschGegenMensch, "Anna", "Ben");
  ASSERT_TRUE(r.spiel.klickAnnehmen());
  ASSERT_TRUE(PartieStellung::zelleWaehlen(r.spiel, 2, 2));
  PartieStellung::aufgabeStellen(r.spiel);
  const std::string eingabe = "0" + r.spiel.aufgabe().LoesungText;
  r.uhr += 800;
  PartieStellung::antwortPruefen(r.spiel, eingabe);
  PartieStellung::antwortAuswerten(r.spiel);
  ASSERT_EQ(r.gemeldet.size(), 1u);
  EXPECT_TRUE(r.gemeldet[0].richtig);
  EXPECT_EQ(r.gemeldet[0].antwort, eingabe);
  EXPECT_EQ(r.gemeldet[0].loesung, r.spiel.aufgabe().LoesungText);
  EXPECT_EQ(r.gemeldet[0].millisekunden, 800);
}

// A tempo network game: the peer chooses and answers while the own task waits
// for its answer. The own answer is reported once, with the own task; the
// peer's move is not.
TEST(AufzeichnungTest, PeerZugWaehrendDerEigenenAufgabe) {
  Tisch t(TSpielart::NetzClient, "Anna", "Ben");
  t.spiel.tempoSetzen(true);
  ASSERT_TRUE(t.spiel.klickAnnehmen());
  ASSERT_TRUE(PartieStellung::zelleWaehlen(t.spiel, 5, 5));
  PartieStellung::aufgabeStellen(t.spiel);
  const std::string aufgabe = t.spiel.aufgabe().AufgabeText;
  const netz::Zellcode z{1, 1, static_cast<uint8_t>(kGelb)};
  PartieStellung::peerWahl(t.spiel, z, "9 + 9=");
  PartieStellung::peerErgebnis(t.spiel, z, true);
  t.uhr += 3000;
  PartieStellung::antwortPruefen(t.spiel, "12");
  PartieStellung::antwortAuswerten(t.spiel);
  PartieStellung::zugBeenden(t.spiel);
  ASSERT_EQ(t.gemeldet.size(), 1u);
  EXPECT_EQ(t.gemeldet[0].name, "Ben");
  EXPECT_EQ(t.gemeldet[0].aufgabe, aufgabe);
  EXPECT_EQ(t.gemeldet[0].antwort, "12");
  EXPECT_EQ(t.gemeldet[0].millisekunden, 3000);
}

}  // namespace
}  // namespace zw
