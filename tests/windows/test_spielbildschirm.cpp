// What the game window shows on the screen after each kind of move: the
// pixels last flushed to the window (QScreen::grabWindow), compared cell by
// cell with the game. A cell the game changed without the window asking for a
// repaint shows its old colour here, however right the game and the window's
// own image are.
#include <QApplication>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/programm.h"
#include "app/start.h"
#include "ereignisse.h"
#include "platform/anwendung.h"
#include "platform/modal.h"
#include "windows/computerzug.h"
#include "windows/korrektur.h"
#include "windows/spielfeld.h"

#include "bildschirm.h"
#include "spielaufbau.h"
#include "tests/game/partiestellung.h"
#include "tests/windows/steuerelement.h"
#include "testumgebung.h"

namespace zw {

using testhilfe::control;

class SpielbildschirmTest : public QObject, testhilfe::Spielaufbau {
  Q_OBJECT

  testhilfe::Testumgebung umgebung;

  void neu(TSpielart spielart, const char* name2 = "Ben",
           const std::function<void(Programm&)>& dazu = {}, const char* name1 = "Anna") {
    aufbauen({.spielart = spielart, .name1 = name1, .name2 = name2}, [&](Programm& q) {
      q.zufall.seed(7);
      q.einstellungen.zeigertempo = 7;
      if (dazu) dazu(q);
    });
    f->umgebungSetzen(&umgebung);
    umgebung.zeigerLesen = [] { return QPoint(0, 0); };
    umgebung.zeigerSetzen = [](QPoint) {};
    umgebung.wartezeit = [](uint32_t) { return 0u; };
    f->show();
    f->aktivieren();
    QVERIFY(testhilfe::ereignisseBis([this] { return !f->computer().laeuft(); }));
  }
  uint8_t zustand(int r, int c) const { return p->partie.brett().Zellen[r][c].Zustand; }
  void klicken(int r, int c) {
    const TPunkt m = ZellMitte(p->partie.brett().Zellen[r][c]);
    QTest::mouseClick(control<PaintBox>(f, "BrettFlaeche"), Qt::LeftButton, {}, QPoint(m.x, m.y));
  }
  // The answer typed on the keypad, or on the keyboard, then enter.
  void tippen(const std::string& text, bool tastatur) {
    if (tastatur) {
      QTest::keyClicks(f.get(), QString::fromStdString(text));
      QTest::keyClick(f.get(), Qt::Key_Return);
      return;
    }
    for (char ch : text) QTest::mouseClick(f->zifferTaste(ch - '0'), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(f, "Taste_Enter"), Qt::LeftButton);
  }
  std::string loesung() const { return p->partie.aufgabe().LoesungText; }

  // The screen shows the game's every cell, and this cell in this state.
  void gesehen(int r, int c, uint8_t soll, const char* wann) {
    QVERIFY2(zustand(r, c) == soll, wann);
    const std::optional<QString> abweichung = testhilfe::bildschirmWieSpiel(*f);
    QVERIFY2(!abweichung, qPrintable(QStringLiteral("%1: %2").arg(wann, *abweichung)));
  }

 private slots:
  void initTestCase() {
    anwendungEinrichten(*qApp);
    modal::setMessageHandler([](const modal::Request&) { return modal::Answer::Yes; });
    // The correction window stays until the test closes it.
    modal::setWindowHook([](QWidget*) {});
  }

  // A child's right and wrong answers at this screen, on the keypad and on
  // the keyboard, for both colours.
  void kindAntwortet_data() {
    QTest::addColumn<bool>("tastatur");
    QTest::newRow("Tastenfeld") << false;
    QTest::newRow("Tastatur") << true;
  }
  void kindAntwortet() {
    QFETCH(bool, tastatur);
    neu(TSpielart::MenschGegenMensch);
    klicken(5, 5);
    gesehen(5, 5, kGewaehlt, "gewählt");
    tippen(loesung(), tastatur);
    gesehen(5, 5, kGelb, "Annas richtige Antwort");
    klicken(2, 8);
    tippen(loesung(), tastatur);
    gesehen(2, 8, kPink, "Bens richtige Antwort");
    // A wrong answer: chosen while the correction shows, free once it closes.
    klicken(8, 3);
    tippen(loesung() + "1", tastatur);
    QVERIFY(p->Korrektur->isVisible());
    gesehen(8, 3, kGewaehlt, "während die Korrektur zu sehen ist");
    QTest::mouseClick(control<QPushButton>(p->Korrektur, "SchliessenKnopf"), Qt::LeftButton);
    QVERIFY(testhilfe::ereignisseBis([this] { return p->partie.phase() != Phase::Korrektur; }));
    gesehen(8, 3, kFrei, "nach der Korrektur");
  }

  // Against the computer: the child's cell and the computer's answer.
  void computerZieht() {
    neu(TSpielart::MenschGegenComputer, "PC");
    klicken(4, 4);
    tippen(loesung(), false);
    QVERIFY(testhilfe::ereignisseBis([this] { return !f->computer().laeuft(); }));
    gesehen(4, 4, kGelb, "das Kind gegen den Computer");
    int pink = 0;
    for (int r = 1; r <= 10; ++r)
      for (int c = 1; c <= 10; ++c) pink += zustand(r, c) == kPink;
    QCOMPARE(pink, 1);
    gesehen(4, 4, kGelb, "nach dem Zug des Computers");
  }

  // The peer's moves as the network session applies them: chosen, taken,
  // given up.
  void peerZieht() {
    neu(TSpielart::NetzServer);
    klicken(1, 1);
    tippen(loesung(), false);
    gesehen(1, 1, kGelb, "die eigene richtige Antwort");
    const netz::Zellcode z{6, 6, kPink};
    PartieStellung::peerWahl(p->partie, z, "2+3=");
    gesehen(6, 6, kGewaehlt, "die Wahl des anderen Rechners");
    PartieStellung::peerErgebnis(p->partie, z, true);
    gesehen(6, 6, kPink, "die richtige Antwort des anderen Rechners");
    klicken(1, 2);
    tippen(loesung(), false);
    const netz::Zellcode w{7, 7, kPink};
    PartieStellung::peerWahl(p->partie, w, "2+3=");
    PartieStellung::peerErgebnis(p->partie, w, false);
    gesehen(7, 7, kFrei, "die falsche Antwort des anderen Rechners");
  }

  // A weak computer's wrong answer frees its cell on the screen; the seed
  // is looked for that gives one in the first moves.
  void computerVerrechnetSich() {
    bool falsch = false;
    for (uint64_t seed = 1; seed <= 40 && !falsch; ++seed) {
      neu(
          TSpielart::ComputerGegenMensch, "Ben",
          [seed](Programm& q) {
            q.partie.staerkeSetzen(Staerke::Leicht);
            q.zufall.seed(seed);
          },
          "PC");
      const int r = p->partie.zugZeile(), c = p->partie.zugSpalte();
      falsch = p->partie.computerVerrechnet();
      gesehen(r, c, falsch ? kFrei : kGelb, "nach dem Zug des schwachen Computers");
    }
    QVERIFY(falsch);
  }

  // A won game: the winning cell and the chain stay in the winner's colour
  // on the screen, for the child's win and for the peer's.
  void gewonnen_data() {
    QTest::addColumn<int>("spielart");
    QTest::newRow("Kind") << int(TSpielart::MenschGegenMensch);
    QTest::newRow("anderer Rechner") << int(TSpielart::NetzClient);
  }
  void gewonnen() {
    QFETCH(int, spielart);
    neu(TSpielart(spielart));
    for (int r = 1; r <= 9; ++r) PartieStellung::brett(p->partie).Zellen[r][1].Zustand = kGelb;
    f->neuMalen();
    if (TSpielart(spielart) == TSpielart::NetzClient) {
      const netz::Zellcode z{10, 1, kGelb};
      PartieStellung::peerWahl(p->partie, z, "1+1=");
      PartieStellung::peerErgebnis(p->partie, z, true);
    } else {
      klicken(10, 1);
      tippen(loesung(), false);
    }
    QVERIFY(p->partie.spielEnde());
    QCOMPARE(p->partie.siegKette().size(), size_t(10));
    gesehen(10, 1, kGelb, "die Zelle des Siegs");
  }

  // A tempo game: the peer chooses while this side's task is open; both
  // answers reach the screen as they come.
  void tempo() {
    neu(TSpielart::NetzServer, "Ben", [](Programm& q) { q.partie.tempoSetzen(true); });
    p->partie.tempoSetzen(true);
    klicken(2, 2);
    const netz::Zellcode z{9, 9, kPink};
    PartieStellung::peerWahl(p->partie, z, "2+3=");
    gesehen(9, 9, kGewaehlt, "die Wahl des anderen Rechners während der eigenen Aufgabe");
    gesehen(2, 2, kGewaehlt, "die eigene Wahl");
    PartieStellung::peerErgebnis(p->partie, z, true);
    gesehen(9, 9, kPink, "die Antwort des anderen Rechners während der eigenen Aufgabe");
    tippen(loesung() + "1", false);
    QTest::mouseClick(control<QPushButton>(p->Korrektur, "SchliessenKnopf"), Qt::LeftButton);
    QVERIFY(testhilfe::ereignisseBis([this] { return p->partie.phase() != Phase::Korrektur; }));
    gesehen(2, 2, kFrei, "die eigene falsche Antwort");
    klicken(3, 3);
    tippen(loesung(), false);
    gesehen(3, 3, kGelb, "die eigene richtige Antwort");
  }

  // The test mode: the computer plays both colours to the win; every cell
  // it took shows.
  void testmodus() {
    neu(
        TSpielart::MenschGegenMensch, "PC",
        [](Programm& q) {
          q.argumente = {QStringLiteral("test")};
          testmodusEinrichten(q);
        },
        "PC");
    QVERIFY(testhilfe::ereignisseBis([this] { return p->partie.spielEnde(); }, 20000));
    QVERIFY(testhilfe::ereignisseBis([this] { return !f->computer().laeuft(); }));
    const auto ort = p->partie.siegKette().back();
    gesehen(ort.Zeile, ort.Spalte, uint8_t(farbCode(*p->partie.sieger())), "der Sieg im Testmodus");
  }
};

}  // namespace zw

QTEST_MAIN(zw::SpielbildschirmTest)
#include "test_spielbildschirm.moc"
