// A task asked again instead of a new one: only for a child's own draw, as
// the peer sees any task; with no source, or a source that gives nothing,
// the game draws exactly the generator's tasks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/partie.h"
#include "spieltisch.h"

namespace zw {
namespace {

int breite(const std::string& t) {
  return static_cast<int>(t.size()) * 6;
}

using Tisch = testhilfe::Spieltisch;

// With no source, or one that gives nothing, the child's tasks are those the
// generator makes from the same seed, draw for draw.
TEST(WiederholteAufgabeTest, OhneWiederholungDieAufgabenDesGenerators) {
  for (const bool mitQuelle : {false, true}) {
    Tisch t(TSpielart::MenschGegenMensch, "Anna", "Ben", false, 4711);
    int gefragt = 0;
    if (mitQuelle)
      t.spiel.wiederholungSetzen([&gefragt](const Wiederholungsfrage&) {
        ++gefragt;
        return std::optional<WiederholteAufgabe>();
      });
    Mt64Zufall zufall(4711);
    TAufgabe erwartet;
    erwartet.Aufgabenart = 300;
    for (int i = 0; i < 40; ++i) {
      NeueAufgabe(erwartet, 0, 32, breite, zufall);
      ASSERT_EQ(t.kind(), erwartet.AufgabeText) << i;
      ASSERT_EQ(t.spiel.aufgabe().Rechenzeichen, erwartet.Rechenzeichen);
    }
    EXPECT_EQ(gefragt, mitQuelle ? 40 : 0);
  }
}

// The source is asked for the child's own draws only, with the child's name,
// the kind, range, cell size and game; its task is asked (and told to the
// peer in "W"); the computer's, the peer's and the test mode's are not.
TEST(WiederholteAufgabeTest, NurDieEigenenZiehungenDesKindes) {
  struct Fall {
    const char* name;
    TSpielart art;
    const char* spieler1;
    const char* spieler2;
    bool testmodus;
    std::vector<char> zuege;  // 'k' child, 'c' computer, 'p' peer
    std::vector<std::string> gefragt;
  };
  const Fall faelle[] = {
      {"Mensch gegen Mensch",
       TSpielart::MenschGegenMensch,
       "Anna",
       "Ben",
       false,
       {'k', 'k'},
       {"Anna", "Ben"}},
      {"Mensch gegen Computer",
       TSpielart::MenschGegenComputer,
       "Anna",
       "PC",
       false,
       {'k', 'c', 'k', 'c'},
       {"Anna", "Anna"}},
      {"Netz, Client",
       TSpielart::NetzClient,
       "Anna",
       "Ben",
       false,
       {'p', 'k', 'p', 'k'},
       {"Ben", "Ben"}},
      {"Testmodus", TSpielart::MenschGegenMensch, "PC", "PC", true, {'c', 'c'}, {}},
  };
  for (const Fall& f : faelle) {
    Tisch t(f.art, f.spieler1, f.spieler2, f.testmodus, 5);
    t.spiel.zahlenbereichSetzen(1);
    std::vector<std::string> gefragt;
    t.spiel.wiederholungSetzen([&](const Wiederholungsfrage& q) {
      gefragt.push_back(q.name);
      EXPECT_EQ(q.art, 300);
      EXPECT_EQ(q.bereich, 1);
      EXPECT_EQ(q.feldgroesse, 32);
      EXPECT_EQ(q.partie, 1u);
      EXPECT_EQ(q.breite("7 x 8="), 36);
      return std::optional<WiederholteAufgabe>(WiederholteAufgabe{"7 x 8=", "56"});
    });
    int peerZeile = 10;
    for (char z : f.zuege) {
      if (z == 'k') {
        EXPECT_EQ(t.kind(), "7 x 8=") << f.name;
        EXPECT_EQ(t.spiel.aufgabe().LoesungText, "56");
        EXPECT_EQ(t.spiel.aufgabe().Rechenzeichen, 'x');
      } else if (z == 'c') {
        EXPECT_NE(t.computer(), "7 x 8=") << f.name;
      } else {
        t.peer(peerZeile--);
      }
    }
    EXPECT_EQ(gefragt, f.gefragt) << f.name;
    if (IstNetzspiel(f.art)) {
      int wahl = 0;
      for (const std::string& n : t.gesendet)
        if (n.find("7 x 8=") != std::string::npos) ++wahl;
      EXPECT_EQ(wahl, 2) << f.name;
    }
  }
}

// Each new game has a number of its own.
TEST(WiederholteAufgabeTest, JedesSpielEineNeueNummer) {
  Tisch t(TSpielart::MenschGegenMensch, "Anna", "Ben", false, 1);
  std::vector<uint64_t> partien;
  t.spiel.wiederholungSetzen([&](const Wiederholungsfrage& q) {
    partien.push_back(q.partie);
    return std::optional<WiederholteAufgabe>();
  });
  t.kind();
  t.kind();
  t.spiel.starten(TSpielart::MenschGegenMensch);
  t.kind();
  EXPECT_EQ(partien, (std::vector<uint64_t>{1, 1, 2}));
}

}  // namespace
}  // namespace zw
