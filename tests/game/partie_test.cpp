// The rules of a turn on a 10 x 10 board, without any window: the steps a
// window or the network passes in, and what the game reports and sends.
#include "game/partie.h"
#include "protocol/peerspieler.h"
#include "tests/game/partiestellung.h"
#include "tests/game/spieltisch.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace zw {
namespace {

// A game as the program holds it, with a recorder for what it reports.
struct Tisch : PartieAnzeige {
  Mt64Zufall zufall{20261214};
  std::string name1 = "Anna";
  std::string name2 = "Ben";
  Partie spiel{zufall, name1, name2};
  netz::PeerSpieler peer{spiel};
  std::vector<std::string> gesendet;
  std::vector<std::pair<int, int>> gezeichnet;

  explicit Tisch(TSpielart art = TSpielart::MenschGegenMensch, bool tempo = false) {
    spiel.brettEinrichten(32, 0, 0);
    spiel.anzeigeSetzen(this);
    peer.sendenUeber([this](const std::string& n) { gesendet.push_back(n); });
    // Every digit and sign 6 pixels wide: every task fits a cell of 32.
    spiel.textBreiteSetzen([](const std::string& t) { return static_cast<int>(t.size()) * 6; });
    spiel.aufgabenartSetzen(100);
    spiel.tempoSetzen(tempo);
    spiel.starten(art);
  }
  void zelleGeaendert(int zeile, int spalte) override { gezeichnet.emplace_back(zeile, spalte); }
  void aufgabeGeoeffnet(int, int) override {}

  uint8_t zustand(int r, int c) const { return spiel.brett().Zellen[r][c].Zustand; }
  // The child's move up to the wait for the answer.
  void waehlen(int r, int c) {
    ASSERT_TRUE(spiel.klickAnnehmen());
    ASSERT_TRUE(PartieStellung::zelleWaehlen(spiel, r, c));
    PartieStellung::aufgabeStellen(spiel);
  }
  // The answer given, the move finished (a correction window, if any, closed).
  void antworten(bool richtig) {
    PartieStellung::antwortPruefen(spiel, richtig ? spiel.aufgabe().LoesungText : std::string("x"));
    PartieStellung::antwortAuswerten(spiel);
    PartieStellung::zugBeenden(spiel);
  }
};

netz::Zellcode zelle(int r, int c, uint32_t spieler) {
  return {static_cast<uint8_t>(r), static_cast<uint8_t>(c), static_cast<uint8_t>(spieler)};
}

TEST(PartieTest, KindZugRichtigFalschOderLeer) {
  struct Fall {
    const char* antwort;  // nullptr: the right answer
    uint8_t zustandDanach;
  };
  const Fall faelle[] = {{nullptr, kGelb}, {"999999", kFrei}, {"", kFrei}};
  for (const Fall& f : faelle) {
    Tisch t;
    t.waehlen(3, 4);
    EXPECT_EQ(t.zustand(3, 4), kGewaehlt);
    EXPECT_TRUE(t.spiel.aufgabeOffen());
    EXPECT_FALSE(t.spiel.aufgabe().AufgabeText.empty());
    // No second cell while the task is open.
    EXPECT_FALSE(PartieStellung::zelleWaehlen(t.spiel, 5, 5));
    const std::string eingabe = f.antwort ? f.antwort : t.spiel.aufgabe().LoesungText;
    EXPECT_EQ(PartieStellung::antwortPruefen(t.spiel, eingabe), f.antwort == nullptr);
    PartieStellung::antwortAuswerten(t.spiel);
    PartieStellung::zugBeenden(t.spiel);
    EXPECT_EQ(t.zustand(3, 4), f.zustandDanach) << (f.antwort ? f.antwort : "richtig");
    EXPECT_FALSE(t.spiel.aufgabeOffen());
    EXPECT_TRUE(t.spiel.aufgabe().AufgabeText.empty());
    EXPECT_EQ(t.spiel.aktSpieler(), Farbe::Pink);
    EXPECT_TRUE(t.gesendet.empty());  // nothing goes out in a game on one machine
    EXPECT_FALSE(t.spiel.zustandFehler());
  }
}

TEST(PartieTest, AntwortWirdAlsZahlVerglichen) {
  Tisch t;
  t.waehlen(1, 1);
  PartieStellung::aufgabe(t.spiel).LoesungText = "1 234,5";
  EXPECT_TRUE(PartieStellung::antwortPruefen(t.spiel, "1234,50"));
  EXPECT_TRUE(t.spiel.aufgabe().Richtig);
  EXPECT_FALSE(PartieStellung::antwortPruefen(t.spiel, "1234,6"));
  EXPECT_FALSE(t.spiel.aufgabe().Richtig);
}

TEST(PartieTest, KlickJeSpielartUndZug) {
  struct Fall {
    TSpielart art;
    Farbe amZug;
    bool tempo;
    bool angenommen;
    Farbe zieher;  // the player to move after an accepted click
  };
  using A = TSpielart;
  const Fall faelle[] = {
      {A::MenschGegenComputer, Farbe::Gelb, false, true, Farbe::Gelb},
      {A::MenschGegenComputer, Farbe::Pink, false, false, Farbe::Pink},
      {A::ComputerGegenMensch, Farbe::Gelb, false, false, Farbe::Gelb},
      {A::ComputerGegenMensch, Farbe::Pink, false, true, Farbe::Pink},
      {A::MenschGegenMensch, Farbe::Pink, false, true, Farbe::Pink},
      {A::NetzServer, Farbe::Gelb, false, true, Farbe::Gelb},
      {A::NetzServer, Farbe::Pink, false, false, Farbe::Pink},  // the peer is to move
      {A::NetzServer, Farbe::Pink, true, true, Farbe::Gelb},    // tempo: always the own colour
      {A::NetzClient, Farbe::Gelb, false, false, Farbe::Gelb},
      {A::NetzClient, Farbe::Gelb, true, true, Farbe::Pink},
      {A::NetzClient, Farbe::Pink, false, true, Farbe::Pink},
  };
  for (const Fall& f : faelle) {
    Tisch t(f.art, f.tempo);
    PartieStellung::aktSpieler(t.spiel) = f.amZug;
    EXPECT_EQ(t.spiel.klickAnnehmen(), f.angenommen) << int(f.art) << " " << farbCode(f.amZug);
    EXPECT_EQ(t.spiel.aktSpieler(), f.zieher) << int(f.art) << " " << farbCode(f.amZug);
  }
  // Never after the win, never while the computer moves its pointer.
  Tisch ende;
  PartieStellung::spielEnde(ende.spiel) = true;
  EXPECT_FALSE(ende.spiel.klickAnnehmen());
  Tisch computer;
  PartieStellung::aktSpieler(computer.spiel) = Farbe::Pink;
  ASSERT_TRUE(computer.spiel.computerBeginnen());
  PartieStellung::aktSpieler(computer.spiel) = Farbe::Gelb;
  EXPECT_FALSE(computer.spiel.klickAnnehmen());
}

// Each step of a turn is taken only in its phase; out of it, the game is
// left as it was.
TEST(PartieTest, SchritteNurInIhrerPhase) {
  struct Fall {
    const char* name;
    std::function<void(Partie&)> hin;  // brings the game into the phase
    Phase phase;
  };
  const Fall faelle[] = {
      {"wartet", [](Partie&) {}, Phase::Wartet},
      {"Aufgabe offen",
       [](Partie& s) {
         PartieStellung::zelleWaehlen(s, 2, 2);
         PartieStellung::aufgabeStellen(s);
       },
       Phase::AufgabeOffen},
      {"Korrektur",
       [](Partie& s) {
         PartieStellung::zelleWaehlen(s, 2, 2);
         PartieStellung::aufgabeStellen(s);
         PartieStellung::antwortPruefen(s, "x");
         PartieStellung::antwortAuswerten(s);
       },
       Phase::Korrektur},
      {"Computerzug",
       [](Partie& s) {
         PartieStellung::aktSpieler(s) = Farbe::Pink;
         s.computerBeginnen();
       },
       Phase::ComputerZug},
  };
  for (const Fall& f : faelle) {
    Tisch t;
    f.hin(t.spiel);
    ASSERT_EQ(t.spiel.phase(), f.phase) << f.name;
    const auto brett = [&t] {
      std::string b;
      for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= 10; ++c) b += char('0' + t.zustand(r, c));
      return b;
    };
    const std::string vorher = brett();
    const Farbe amZug = t.spiel.aktSpieler();
    const bool wartet = f.phase == Phase::Wartet;
    const bool offen = f.phase == Phase::AufgabeOffen;
    if (f.phase != Phase::Korrektur) {
      EXPECT_FALSE(PartieStellung::zugBeenden(t.spiel)) << f.name;
    }
    if (!offen) {
      EXPECT_FALSE(PartieStellung::antwortPruefen(t.spiel, "1")) << f.name;
      EXPECT_FALSE(PartieStellung::antwortAuswerten(t.spiel)) << f.name;
    }
    if (!wartet) {
      EXPECT_FALSE(PartieStellung::zelleWaehlen(t.spiel, 9, 9)) << f.name;
      EXPECT_FALSE(t.spiel.computerBeginnen()) << f.name;
    }
    if (f.phase != Phase::ComputerZug) {
      EXPECT_FALSE(t.spiel.computerWaehlen({})) << f.name;
      EXPECT_FALSE(PartieStellung::computerZelleZeigen(t.spiel)) << f.name;
      EXPECT_FALSE(PartieStellung::computerAntworten(t.spiel)) << f.name;
    }
    EXPECT_EQ(t.spiel.phase(), f.phase) << f.name;
    EXPECT_EQ(brett(), vorher) << f.name;
    EXPECT_EQ(t.spiel.aktSpieler(), amZug) << f.name;
  }
}

// The player to move is asked when the turn passes, once nothing is open.
TEST(PartieTest, WeiterFragtDenSpielerAmZug) {
  struct Zaehler : Spieler {
    int gefragt = 0;
    void amZug() override { ++gefragt; }
  };
  Tisch t(TSpielart::MenschGegenComputer);
  t.name2 = "PC";
  t.spiel.starten(TSpielart::MenschGegenComputer);
  Zaehler kind, computer;
  t.spiel.spielerSetzen(TSpielerArt::Kind, &kind);
  t.spiel.spielerSetzen(TSpielerArt::Computer, &computer);
  t.spiel.weiter();
  EXPECT_EQ(kind.gefragt, 1);
  t.waehlen(3, 3);
  t.spiel.weiter();  // the task is open: nobody is asked
  EXPECT_EQ(kind.gefragt + computer.gefragt, 1);
  PartieStellung::antwortPruefen(t.spiel, "x");
  PartieStellung::antwortAuswerten(t.spiel);
  t.spiel.weiter();  // the correction shows
  EXPECT_EQ(computer.gefragt, 0);
  // The move ended: the game asks the computer itself.
  PartieStellung::zugBeenden(t.spiel);
  EXPECT_EQ(computer.gefragt, 1);
  PartieStellung::spielEnde(t.spiel) = true;
  t.spiel.weiter();
  EXPECT_EQ(computer.gefragt, 1);
}

TEST(PartieTest, NetzspielSendetWahlUndErgebnis) {
  struct Fall {
    TSpielart art;
    bool richtig;
    std::string ergebnis;
  };
  const Fall faelle[] = {
      {TSpielart::NetzServer, true, std::string("L\x02\x07\x03", 4)},
      {TSpielart::NetzServer, false, std::string("F\x02\x07\x03", 4)},
      {TSpielart::NetzClient, true, std::string("L\x02\x07\x04", 4)},
      {TSpielart::NetzClient, false, std::string("F\x02\x07\x04", 4)},
  };
  for (const Fall& f : faelle) {
    Tisch t(f.art);
    const Farbe eigene = *EigeneFarbe(f.art);
    PartieStellung::aktSpieler(t.spiel) = eigene;
    t.waehlen(2, 7);
    ASSERT_EQ(t.gesendet.size(), 1u);
    EXPECT_EQ(t.gesendet[0],
              netz::WahlNachricht(zelle(2, 7, farbCode(eigene)), t.spiel.aufgabe().AufgabeText));
    t.antworten(f.richtig);
    ASSERT_EQ(t.gesendet.size(), 2u);
    EXPECT_EQ(t.gesendet[1], f.ergebnis);
    EXPECT_EQ(t.zustand(2, 7), f.richtig ? farbCode(eigene) : kFrei);
    // Turn by turn: the peer is to move now.
    EXPECT_TRUE(t.spiel.peerAmZug());
  }
  // The server starts and ends the client's game; the client sends neither.
  Tisch server(TSpielart::NetzServer, true);
  server.spiel.aufgabenartSetzen(310);
  server.spiel.startMelden();
  server.spiel.schliessen();
  EXPECT_EQ(server.gesendet, (std::vector<std::string>{"T310", "X"}));
  Tisch client(TSpielart::NetzClient);
  client.spiel.startMelden();
  client.spiel.schliessen();
  EXPECT_TRUE(client.gesendet.empty());
}

// The own answer was wrong and the correction window is open; the peer,
// told of the "F", moves meanwhile. Whatever it did, its move stands.
TEST(PartieTest, KorrekturfensterUndPeerZugZugleich) {
  struct Fall {
    const char* name;
    int peerZeile, peerSpalte;
    bool peerAntwortet;
    uint8_t eigeneZelle;  // state of (4, 4) after the window closed
    Farbe amZug;
  };
  const Fall faelle[] = {
      {"andere Zelle, noch offen", 6, 6, false, kFrei, Farbe::Pink},
      {"dieselbe Zelle, noch offen", 4, 4, false, kGewaehlt, Farbe::Pink},
      {"andere Zelle, beantwortet", 6, 6, true, kFrei, Farbe::Gelb},
  };
  for (const Fall& f : faelle) {
    Tisch t(TSpielart::NetzServer);
    t.waehlen(4, 4);
    PartieStellung::antwortPruefen(t.spiel, "nicht");
    PartieStellung::antwortAuswerten(t.spiel);  // "F" goes out, the window opens
    const auto w = zelle(f.peerZeile, f.peerSpalte, kPink);
    ASSERT_FALSE(t.peer.pruefen({'W', w, "1+1=", 0}, netz::Rolle::Server, true)) << f.name;
    PartieStellung::peerWahl(t.spiel, w, "1+1=");
    if (f.peerAntwortet) PartieStellung::peerErgebnis(t.spiel, w, true);
    PartieStellung::zugBeenden(t.spiel);  // the window closed
    EXPECT_EQ(t.zustand(4, 4), f.eigeneZelle) << f.name;
    EXPECT_EQ(t.spiel.aktSpieler(), f.amZug) << f.name;
    EXPECT_FALSE(t.spiel.zustandFehler()) << f.name;
  }
}

TEST(PartieTest, NachrichtDesPeersBeiJedemSchritt) {
  // The peer's "W", "L", "F" checked against the game at each step of the
  // own move: only what the game can take passes.
  Tisch t(TSpielart::NetzServer, true);
  const auto pruefe = [&](char tag, netz::Zellcode z) {
    return !t.peer.pruefen({tag, z, tag == 'W' ? "2+2=" : "", 0}, netz::Rolle::Server, true);
  };
  EXPECT_FALSE(pruefe('L', zelle(1, 1, kPink)));  // no open "W"
  EXPECT_TRUE(pruefe('W', zelle(1, 1, kPink)));
  t.waehlen(2, 2);
  // A tempo game has no arbitration: the peer may choose the same cell.
  EXPECT_TRUE(pruefe('W', zelle(2, 2, kPink)));
  PartieStellung::brett(t.spiel).Zellen[3][3].Zustand = kGelb;
  EXPECT_FALSE(pruefe('W', zelle(3, 3, kPink)));  // owned already
  PartieStellung::peerWahl(t.spiel, zelle(1, 1, kPink), "2+2=");
  EXPECT_FALSE(pruefe('L', zelle(2, 2, kPink)));  // not its open cell
  EXPECT_TRUE(pruefe('F', zelle(1, 1, kPink)));
  EXPECT_EQ(t.spiel.gewaehlteZellen(), 2);
  EXPECT_FALSE(t.spiel.zustandFehler());
  t.antworten(true);
  PartieStellung::peerErgebnis(t.spiel, zelle(1, 1, kPink), false);
  EXPECT_EQ(t.zustand(2, 2), kGelb);
  EXPECT_EQ(t.zustand(1, 1), kFrei);
  EXPECT_EQ(t.spiel.aktSpieler(), Farbe::Gelb);  // tempo: each side keeps its colour
  EXPECT_FALSE(t.spiel.zustandFehler());
  // A start message while the game's window is open is refused.
  EXPECT_TRUE(t.peer.pruefen({'S', {}, "", 100}, netz::Rolle::Client, true));
  EXPECT_FALSE(t.peer.pruefen({'S', {}, "", 100}, netz::Rolle::Client, false));
}

// The peer moves for its own colour only: a message naming this side's
// colour claims no cell for this side.
TEST(PartieTest, DerPeerZiehtNurFuerSeineFarbe) {
  struct Fall {
    TSpielart art;
    uint32_t genannt;  // the colour the messages name
  };
  const Fall faelle[] = {
      {TSpielart::NetzServer, kPink},
      {TSpielart::NetzServer, kGelb},
      {TSpielart::NetzClient, kGelb},
      {TSpielart::NetzClient, kPink},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << int(f.art) << " " << f.genannt);
    Tisch t(f.art, true);
    const uint8_t peer = static_cast<uint8_t>(farbCode(andereFarbe(*EigeneFarbe(f.art))));
    const auto empfangen = [&](char tag) {
      const netz::Nachricht n{tag, zelle(6, 6, f.genannt), tag == 'W' ? "2+2=" : "", 0};
      const bool angenommen = !t.peer.pruefen(n, netz::Rolle::Server, true);
      if (angenommen) t.peer.zugAnwenden(n);
      return angenommen;
    };
    ASSERT_TRUE(empfangen('W'));
    ASSERT_TRUE(t.spiel.offenerPeerZug());
    EXPECT_EQ(t.spiel.offenerPeerZug()->spieler, peer);
    EXPECT_EQ(empfangen('L'), f.genannt == peer);
    EXPECT_EQ(t.zustand(6, 6), f.genannt == peer ? peer : kGewaehlt);
    EXPECT_FALSE(t.spiel.zustandFehler());
  }
  // A game on this machine has no peer: a message moves nobody.
  Tisch hier(TSpielart::MenschGegenMensch);
  hier.peer.zugAnwenden({'W', zelle(6, 6, kPink), "2+2=", 0});
  hier.peer.zugAnwenden({'L', zelle(6, 6, kPink), "", 0});
  EXPECT_EQ(hier.zustand(6, 6), kFrei);
  EXPECT_FALSE(hier.spiel.offenerPeerZug());
  EXPECT_EQ(hier.spiel.phase(), Phase::Wartet);
}

TEST(PartieTest, EinGewonnenesSpielBleibtGewonnenUndZaehltEinmal) {
  // Tempo game on the server: yellow builds column 1, the peer's last answer
  // comes after yellow's win.
  Tisch t(TSpielart::NetzServer, true);
  for (int r = 1; r <= 9; ++r) PartieStellung::brett(t.spiel).Zellen[r][1].Zustand = kGelb;
  PartieStellung::peerWahl(t.spiel, zelle(5, 5, kPink), "3+3=");
  t.waehlen(10, 1);
  t.antworten(true);
  EXPECT_TRUE(t.spiel.spielEnde());
  EXPECT_EQ(t.spiel.sieger(), Farbe::Gelb);
  PartieStellung::peerErgebnis(t.spiel, zelle(5, 5, kPink), true);
  EXPECT_TRUE(t.spiel.spielEnde());
  EXPECT_EQ(t.spiel.aktSpieler(), Farbe::Gelb);
  EXPECT_TRUE(PartieStellung::siegMelden(t.spiel));  // the winner's side congratulates
  for (int i = 0; i < 3; ++i) t.spiel.siegGezeigt();
  EXPECT_EQ(t.spiel.siege(Farbe::Gelb), 1);
  EXPECT_EQ(t.spiel.siege(Farbe::Pink), 0);
  EXPECT_FALSE(t.spiel.klickAnnehmen());
  // The loser's side does not congratulate.
  Tisch client(TSpielart::NetzClient);
  for (int r = 1; r <= 10; ++r) PartieStellung::brett(client.spiel).Zellen[r][1].Zustand = kGelb;
  PartieStellung::brett(client.spiel).Zellen[10][1].Zustand = kGewaehlt;
  PartieStellung::peerWahl(client.spiel, zelle(10, 1, kGelb), "1+2=");
  PartieStellung::peerErgebnis(client.spiel, zelle(10, 1, kGelb), true);
  EXPECT_TRUE(client.spiel.spielEnde());
  EXPECT_FALSE(PartieStellung::siegMelden(client.spiel));
  // A new game starts afresh; the counts stay.
  t.spiel.starten(TSpielart::NetzServer);
  EXPECT_FALSE(t.spiel.spielEnde());
  EXPECT_EQ(t.spiel.gewaehlteZellen(), 0);
  EXPECT_FALSE(t.spiel.offenerPeerZug());
  EXPECT_EQ(t.spiel.siege(Farbe::Gelb), 1);
}

TEST(PartieTest, ComputerZugNimmtEinFreiesFeld) {
  Tisch t(TSpielart::MenschGegenComputer);
  t.name2 = "PC";
  t.spiel.starten(TSpielart::MenschGegenComputer);
  t.waehlen(5, 5);
  t.antworten(true);
  EXPECT_TRUE(PartieStellung::computerAmZug(t.spiel));
  EXPECT_EQ(t.spiel.spielerArt(Farbe::Pink), TSpielerArt::Computer);
  ASSERT_TRUE(t.spiel.computerBeginnen());
  EXPECT_FALSE(t.spiel.computerBeginnen());  // no turn inside another
  EXPECT_FALSE(t.spiel.klickAnnehmen());
  ASSERT_TRUE(t.spiel.computerWaehlen({}));
  const int r = t.spiel.zugZeile(), c = t.spiel.zugSpalte();
  EXPECT_EQ(t.zustand(r, c), kFrei);  // the pointer travels first
  PartieStellung::computerZelleZeigen(t.spiel);
  EXPECT_EQ(t.zustand(r, c), kGewaehlt);
  EXPECT_FALSE(t.spiel.zustandFehler());
  PartieStellung::computerAntworten(t.spiel);
  EXPECT_EQ(t.zustand(r, c), kPink);
  EXPECT_FALSE(t.spiel.computerZieht());
  EXPECT_EQ(t.spiel.aktSpieler(), Farbe::Gelb);
  EXPECT_FALSE(PartieStellung::computerAmZug(t.spiel));
}

TEST(PartieTest, SpielerArtAusNamenUndSpielart) {
  Tisch t(TSpielart::NetzServer);
  EXPECT_EQ(t.spiel.spielerArt(Farbe::Gelb), TSpielerArt::Kind);
  EXPECT_EQ(t.spiel.spielerArt(Farbe::Pink), TSpielerArt::Peer);
  // Who plays a colour is decided when a game starts: a name changed during
  // the game counts from the next one.
  t.name1 = "PC";
  EXPECT_EQ(t.spiel.spielerArt(Farbe::Gelb), TSpielerArt::Kind);
  t.spiel.starten(TSpielart::NetzServer);
  EXPECT_EQ(t.spiel.spielerArt(Farbe::Gelb), TSpielerArt::Computer);
  t.name2 = "PC";  // the peer plays its colour itself, whatever its name
  t.spiel.starten(TSpielart::NetzServer);
  EXPECT_EQ(t.spiel.spielerArt(Farbe::Pink), TSpielerArt::Peer);
  t.name1 = "pc";
  t.spiel.starten(TSpielart::NetzServer);
  EXPECT_EQ(t.spiel.spielerArt(Farbe::Gelb), TSpielerArt::Kind);
  EXPECT_EQ(EigeneFarbe(TSpielart::MenschGegenMensch), std::nullopt);
}

TEST(PartieTest, MenschGegenMenschKenntKeinenComputer) {
  // A "PC" left in a name field of two children's game: neither colour is the
  // computer's, whose turn would start after the first answer.
  struct Fall {
    TSpielart art;
    bool testmodus;
    TSpielerArt gelb;
    TSpielerArt pink;
  };
  const Fall faelle[] = {
      {TSpielart::MenschGegenMensch, false, TSpielerArt::Kind, TSpielerArt::Kind},
      {TSpielart::MenschGegenMensch, true, TSpielerArt::Computer, TSpielerArt::Computer},
      {TSpielart::MenschGegenComputer, false, TSpielerArt::Computer, TSpielerArt::Computer},
  };
  for (const Fall& f : faelle) {
    Tisch t(f.art);
    t.name1 = "PC";
    t.name2 = "PC";
    t.spiel.testmodusSetzen(f.testmodus);
    t.spiel.starten(f.art);
    EXPECT_EQ(t.spiel.spielerArt(Farbe::Gelb), f.gelb);
    EXPECT_EQ(t.spiel.spielerArt(Farbe::Pink), f.pink);
    EXPECT_EQ(PartieStellung::computerAmZug(t.spiel), f.gelb == TSpielerArt::Computer);
  }
}

TEST(PartieTest, EinStartwertGibtDieselbenAufgaben) {
  // The game draws from the generator it is given, with no reseed of its own.
  std::vector<std::string> aufgaben[2];
  for (auto& liste : aufgaben) {
    Tisch t;
    t.spiel.aufgabenartSetzen(320);
    for (int i = 1; i <= 5; ++i) {
      t.waehlen(i, i);
      liste.push_back(t.spiel.aufgabe().AufgabeText + t.spiel.aufgabe().LoesungText);
      t.antworten(false);
    }
  }
  EXPECT_EQ(aufgaben[0], aufgaben[1]);
}

TEST(PartieTest, ZustandFehlerMeldetEinVerwaistesFeld) {
  Tisch t;
  PartieStellung::brett(t.spiel).Zellen[1][1].Zustand = kGewaehlt;
  const auto fehler = t.spiel.zustandFehler();
  ASSERT_TRUE(fehler);
  EXPECT_EQ(*fehler, "1 gewählte Felder, erlaubt 0");
}

}  // namespace
}  // namespace zw

namespace zw {
namespace {

// The computer plays through its strategy: another one, given to the game,
// chooses the cells and decides the answers; without it the standard one
// plays again.
TEST(PartieTest, DerComputerSpieltMitSeinerStrategie) {
  struct Erstes : Zugstrategie {
    int spiele = 0;
    void neuesSpiel() override { ++spiele; }
    void zelleWaehlen(TFeld& brett, TSuchfeld&, int32_t, Zufall&, uint16_t& zeile, uint16_t& spalte,
                      const TTestAnzeige&) override {
      for (zeile = 1; zeile <= 10; ++zeile)
        for (spalte = 1; spalte <= 10; ++spalte)
          if (brett(zeile, spalte) == kFrei) return;
      zeile = spalte = 0;
    }
    bool falschAntworten(Zufall&) override { return true; }
  } erstes;
  testhilfe::Spieltisch t(TSpielart::ComputerGegenMensch, "PC", "Ben");
  t.spiel.strategieSetzen(&erstes);
  t.spiel.starten(TSpielart::ComputerGegenMensch);
  EXPECT_EQ(erstes.spiele, 1);
  t.computer();
  EXPECT_EQ(t.spiel.zugZeile(), 1);
  EXPECT_EQ(t.spiel.zugSpalte(), 1);
  // Its wrong answer freed the cell.
  EXPECT_TRUE(t.spiel.computerVerrechnet());
  EXPECT_EQ(t.spiel.brett().Zellen[1][1].Zustand, kFrei);
  t.kind();
  t.spiel.strategieSetzen(nullptr);
  t.computer();
  EXPECT_FALSE(t.spiel.computerVerrechnet());
  EXPECT_NE(t.spiel.zugZeile() * 100 + t.spiel.zugSpalte(), 102);
}

}  // namespace
}  // namespace zw

namespace zw {
namespace {

// Who plays a colour, decided once from the mode and the names: only the
// name "PC" exactly is the computer's, and not where two children play at
// this screen without the test mode; the other machine's colour is the
// peer's whatever its name.
TEST(PartieTest, SpielerArtJeFarbe) {
  using A = TSpielart;
  using S = TSpielerArt;
  struct Fall {
    A art;
    bool testmodus;
    const char* name1;
    const char* name2;
    S gelb;
    S pink;
  };
  const Fall faelle[] = {
      {A::MenschGegenComputer, false, "Anna", "PC", S::Kind, S::Computer},
      {A::ComputerGegenMensch, false, "PC", "Anna", S::Computer, S::Kind},
      {A::MenschGegenComputer, false, "pc", "Pc", S::Kind, S::Kind},
      {A::MenschGegenComputer, false, "PC ", "PC", S::Kind, S::Computer},
      {A::MenschGegenMensch, false, "PC", "PC", S::Kind, S::Kind},
      {A::MenschGegenMensch, true, "PC", "PC", S::Computer, S::Computer},
      {A::NetzServer, false, "Anna", "PC", S::Kind, S::Peer},
      {A::NetzServer, false, "PC", "Ben", S::Computer, S::Peer},
      {A::NetzClient, false, "PC", "Ben", S::Peer, S::Kind},
      {A::NetzClient, false, "Anna", "PC", S::Peer, S::Computer},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(SpielerArtFuer(Farbe::Gelb, f.art, f.testmodus, f.name1, f.name2), f.gelb)
        << int(f.art) << " " << f.name1 << "/" << f.name2;
    EXPECT_EQ(SpielerArtFuer(Farbe::Pink, f.art, f.testmodus, f.name1, f.name2), f.pink)
        << int(f.art) << " " << f.name1 << "/" << f.name2;
  }
}

// Every player moves through the same calls: choose a cell, answer, see the
// correction. A call that does not fit the move, or names another player's
// colour, is refused.
TEST(PartieTest, JederSpielerZiehtMitDenselbenAufrufen) {
  testhilfe::Spieltisch t(TSpielart::MenschGegenComputer, "Anna", "PC");
  Partie& s = t.spiel;
  // The child: a wrong answer, its correction, then a right one.
  EXPECT_FALSE(s.waehlen({Farbe::Pink, 2, 2}));  // the computer's colour
  ASSERT_TRUE(s.waehlen({Farbe::Gelb, 2, 2}));
  EXPECT_FALSE(s.waehlen({Farbe::Gelb, 3, 3}));  // one task at a time
  EXPECT_FALSE(s.aufgabe().AufgabeText.empty());
  EXPECT_FALSE(s.antworten({Farbe::Gelb, 3, 3}, Zugantwort::getippt("x")));  // not its cell
  EXPECT_FALSE(s.antworten({Farbe::Pink, 2, 2}, Zugantwort::getippt("x")));  // not its colour
  EXPECT_TRUE(s.antworten({Farbe::Gelb, 2, 2}, Zugantwort::getippt("x")));
  EXPECT_EQ(s.phase(), Phase::Korrektur);
  EXPECT_FALSE(s.antworten({Farbe::Gelb, 2, 2}, Zugantwort::getippt("1")));
  EXPECT_TRUE(s.korrekturGesehen());
  EXPECT_EQ(s.brett().Zellen[2][2].Zustand, kFrei);
  EXPECT_FALSE(s.korrekturGesehen());
  // The computer: its chosen cell and its own answer only.
  ASSERT_TRUE(s.computerBeginnen());
  ASSERT_TRUE(s.computerWaehlen({}));
  const int r = s.zugZeile(), c = s.zugSpalte();
  EXPECT_FALSE(s.waehlen({Farbe::Pink, r == 1 ? 2 : 1, c}));
  EXPECT_FALSE(s.waehlen({Farbe::Gelb, r, c}));
  EXPECT_TRUE(s.waehlen({Farbe::Pink, r, c}));
  EXPECT_EQ(s.brett().Zellen[r][c].Zustand, kGewaehlt);
  EXPECT_FALSE(s.antworten({Farbe::Pink, r, c}, Zugantwort::getippt(s.computerEingabe() + "9")));
  EXPECT_TRUE(s.antworten({Farbe::Pink, r, c}, Zugantwort::getippt(s.computerEingabe())));
  EXPECT_EQ(s.brett().Zellen[r][c].Zustand, kPink);
  EXPECT_EQ(s.aktSpieler(), Farbe::Gelb);
  // The child again, right this time.
  ASSERT_TRUE(s.waehlen({Farbe::Gelb, 2, 2}));
  EXPECT_TRUE(s.antworten({Farbe::Gelb, 2, 2}, Zugantwort::getippt(s.aufgabe().LoesungText)));
  EXPECT_EQ(s.brett().Zellen[2][2].Zustand, kGelb);
}

// The peer's moves come through the same calls, with the task its machine
// drew and its answer judged there; the cell is written in the peer's
// colour. In a tempo game its move runs beside this side's open task.
TEST(PartieTest, DerPeerZiehtMitDenselbenAufrufen) {
  struct Fall {
    TSpielart art;
    bool tempo;
    bool richtig;
  };
  const Fall faelle[] = {
      {TSpielart::NetzServer, false, true},
      {TSpielart::NetzServer, false, false},
      {TSpielart::NetzClient, true, true},
      {TSpielart::NetzClient, true, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << int(f.art) << " tempo " << f.tempo << " " << f.richtig);
    testhilfe::Spieltisch t(f.art, "Anna", "Ben");
    Partie& s = t.spiel;
    s.tempoSetzen(f.tempo);
    const Farbe eigene = *EigeneFarbe(f.art), peer = andereFarbe(eigene);
    if (f.art == TSpielart::NetzClient && !f.tempo) PartieStellung::aktSpieler(s) = peer;
    if (f.tempo) {
      // This side's task stays open while the peer moves.
      ASSERT_TRUE(s.klickAnnehmen());
      ASSERT_TRUE(s.waehlen({eigene, 1, 1}));
    }
    // Its answer needs the peer's judgement; a typed one is not the peer's.
    EXPECT_FALSE(s.antworten({peer, 4, 4}, Zugantwort::getippt("7")));
    ASSERT_TRUE(s.waehlen({peer, 4, 4}, "3 + 4="));
    EXPECT_EQ(s.brett().Zellen[4][4].Zustand, kGewaehlt);
    EXPECT_EQ(s.peerAufgabe(), "3 + 4=");
    ASSERT_TRUE(s.offenerPeerZug());
    EXPECT_EQ(s.offenerPeerZug()->spieler, farbCode(peer));
    EXPECT_TRUE(s.antworten({peer, 4, 4}, Zugantwort::beurteilt(f.richtig)));
    EXPECT_EQ(s.brett().Zellen[4][4].Zustand, f.richtig ? farbCode(peer) : kFrei);
    EXPECT_FALSE(s.offenerPeerZug());
    EXPECT_EQ(s.phase(), f.tempo ? Phase::AufgabeOffen : Phase::Wartet);
    EXPECT_EQ(s.brett().Zellen[1][1].Zustand, f.tempo ? kGewaehlt : kFrei);
  }
}

}  // namespace
}  // namespace zw
