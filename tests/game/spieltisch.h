#pragma once
// One game played by hand through its calls, as the windows and the network
// session would drive it: a child's move on the next free cell, the
// computer's move, the peer's. What the game sends and reports is kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/partie.h"
#include "protocol/peerspieler.h"
#include "tests/game/partiestellung.h"

namespace zw::testhilfe {

struct Spieltisch {
  Mt64Zufall zufall;
  std::string name1;
  std::string name2;
  Partie spiel{zufall, name1, name2};
  netz::PeerSpieler peerSpieler{spiel};
  int64_t uhr = 0;
  std::vector<std::string> gesendet;
  std::vector<BeantworteteAufgabe> gemeldet;

  Spieltisch(TSpielart art, std::string n1, std::string n2, bool testmodus = false,
             uint64_t seed = 17)
      : zufall(seed), name1(std::move(n1)), name2(std::move(n2)) {
    spiel.brettEinrichten(32, 0, 0);
    spiel.textBreiteSetzen([](const std::string& t) { return static_cast<int>(t.size()) * 6; });
    spiel.aufgabenartSetzen(300);
    spiel.testmodusSetzen(testmodus);
    peerSpieler.sendenUeber([this](const std::string& n) { gesendet.push_back(n); });
    spiel.uhrSetzen([this] { return uhr; });
    spiel.beantwortetMeldenAn([this](const BeantworteteAufgabe& b) { gemeldet.push_back(b); });
    spiel.starten(art);
  }
  // A child's move on the next free cell with its typed answer, `ms` after
  // the task appeared; the task it got.
  std::string kind(const std::string& eingabe = "x", int64_t ms = 0) {
    EXPECT_TRUE(spiel.klickAnnehmen());
    int n = 0;
    while (n < 100 && !PartieStellung::zelleWaehlen(spiel, 1 + n / 10, 1 + n % 10)) ++n;
    EXPECT_LT(n, 100) << "kein freies Feld";
    PartieStellung::aufgabeStellen(spiel);
    const std::string text = spiel.aufgabe().AufgabeText;
    uhr += ms;
    PartieStellung::antwortPruefen(spiel, eingabe);
    PartieStellung::antwortAuswerten(spiel);
    PartieStellung::zugBeenden(spiel);
    return text;
  }
  // The computer's move; the task it answered.
  std::string computer() {
    EXPECT_TRUE(spiel.computerBeginnen());
    EXPECT_TRUE(spiel.computerWaehlen({}));
    const std::string text = spiel.aufgabe().AufgabeText;
    PartieStellung::computerZelleZeigen(spiel);
    PartieStellung::computerAntworten(spiel);
    return text;
  }
  // The peer chooses this cell and answers wrongly.
  void peer(int r, int c = 10) {
    const Farbe farbe = andereFarbe(*EigeneFarbe(spiel.spielart()));
    const netz::Zellcode z{static_cast<uint8_t>(r), static_cast<uint8_t>(c),
                           static_cast<uint8_t>(farbCode(farbe))};
    PartieStellung::peerWahl(spiel, z, "3 + 4=");
    PartieStellung::peerErgebnis(spiel, z, false);
  }
  // The names of the answers reported, in order.
  std::vector<std::string> namen() const {
    std::vector<std::string> n;
    for (const auto& b : gemeldet) n.push_back(b.name);
    return n;
  }
};

}  // namespace zw::testhilfe
