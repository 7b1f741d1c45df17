// The computer's turn in the game window, with the pointer and its waits
// recorded instead of moving the real pointer.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "app/programm.h"
#include "app/start.h"
#include "ereignisse.h"
#include "platform/anwendung.h"
#include "platform/mauszeiger.h"
#include "platform/modal.h"
#include "windows/computerzug.h"
#include "windows/korrektur.h"
#include "windows/spielfeld.h"

#include "spielaufbau.h"
#include "tests/game/partiestellung.h"
#include "tests/windows/steuerelement.h"
#include "tests/windows/testumgebung.h"

namespace zw {

using testhilfe::control;

class ComputerzugTest : public QObject, testhilfe::Spielaufbau {
  Q_OBJECT

  testhilfe::Testumgebung umgebung;

  QStringList meldungen;
  QList<QPoint> zeigerWeg;
  QList<uint32_t> warten;
  QPoint zeiger{0, 0};

  void neu(TSpielart spielart, const char* name1, const char* name2, QStringList args = {}) {
    aufbauen({.spielart = spielart, .name1 = name1, .name2 = name2, .aufgabenart = 300},
             [&](Programm& q) {
               q.argumente = args;
               q.einstellungen.zeigertempo = 7;
               testmodusEinrichten(q);
             });
    zeigerWeg.clear();
    f->umgebungSetzen(&umgebung);
    umgebung.zeigerLesen = [this] { return zeiger; };
    umgebung.zeigerSetzen = [this](QPoint q) {
      zeiger = q;
      zeigerWeg << q;
    };
    warten.clear();
    umgebung.wartezeit = [this](uint32_t ms) {
      warten << ms;
      return 0u;
    };
    f->show();
  }
  // A correction shown is closed, and the computer's turns that followed
  // have ended.
  bool zugFertig() {
    return testhilfe::ereignisseBis(
        [this] { return f->partie().phase() != Phase::Korrektur && !f->computer().laeuft(); });
  }
  void klicken(int r, int c) {
    const TPunkt m = ZellMitte(p->partie.brett().Zellen[r][c]);
    QTest::mouseClick(control<PaintBox>(f, "BrettFlaeche"), Qt::LeftButton, {}, QPoint(m.x, m.y));
  }

  QPoint mitteGlobal(int r, int c) const {
    const TPunkt m = ZellMitte(p->partie.brett().Zellen[r][c]);
    return control<PaintBox>(f, "BrettFlaeche")->mapToGlobal(QPoint(m.x, m.y));
  }
  static QPoint tasteGlobal(const QWidget* t) {
    return t->mapToGlobal(QPoint(t->width() / 2, t->height() / 2));
  }
  int zaehle(uint8_t zustand) const {
    int n = 0;
    for (int r = 1; r <= 10; ++r)
      for (int c = 1; c <= 10; ++c) n += p->partie.brett().Zellen[r][c].Zustand == zustand;
    return n;
  }
  // The recorded path passes near each target in this order (a repeated key
  // needs no further step). The last one-pixel move of a pass is not shown.
  bool besucht(const QList<QPoint>& ziele) const {
    const int nah = p->einstellungen.zeigertempo + 6;
    int i = 0;
    for (const QPoint& q : zeigerWeg)
      while (i < ziele.size() && std::abs(q.x() - ziele[i].x()) <= nah &&
             std::abs(q.y() - ziele[i].y()) <= nah)
        ++i;
    return i == ziele.size();
  }
  const QWidget* taste(char ch) const {
    if (ch == ',') return control<QPushButton>(f, "Taste_Komma");
    if (ch == '-') return control<QPushButton>(f, "Taste_PM");
    return f->zifferTaste(ch - '0');
  }

 private slots:
  void initTestCase() {
    anwendungEinrichten(*qApp);
    modal::setMessageHandler([this](const modal::Request& r) {
      meldungen << r.text;
      return modal::Answer::Ok;
    });
    modal::setWindowHook([](QWidget* w) { w->close(); });
  }
  void init() { meldungen.clear(); }

  void computerAntwortetNachDemMenschen() {
    neu(TSpielart::MenschGegenComputer, "Anna", "PC");
    f->aktivieren();
    f->partie().zahlenbereichSetzen(3);  // signed decimals: answers with "-" and ","
    for (int zug = 0; zug < 6; ++zug) {
      const int gelbVorher = zaehle(kGelb);
      const int pinkVorher = zaehle(kPink);
      const TBrett vorher = p->partie.brett();
      // A wrong answer of the child: the cell is freed and the computer moves.
      zeigerWeg.clear();
      klicken(1 + zug, 1);
      QVERIFY(f->partie().aufgabeOffen());
      QTest::mouseClick(control<QPushButton>(f, "Taste_Enter"), Qt::LeftButton);
      QVERIFY(zugFertig());
      QCOMPARE(zaehle(kGelb), gelbVorher);
      QCOMPARE(zaehle(kPink), pinkVorher + 1);
      QCOMPARE(zaehle(kGewaehlt), 0);
      QCOMPARE(f->partie().aktSpieler(), Farbe::Gelb);
      QVERIFY(control<QPushButton>(f, "BNeu")->isEnabled());
      QVERIFY(!mauszeiger::form());
      // The child's turn begins with an empty display.
      QCOMPARE(control<QLabel>(f, "Anzeige")->text(), QString());
      // The pointer went to the cell, over the answer's keys and to the enter key.
      const std::string loesung = p->partie.aufgabe().LoesungText;
      QList<QPoint> ziele;
      for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= 10; ++c)
          if (p->partie.brett().Zellen[r][c].Zustand != vorher.Zellen[r][c].Zustand)
            ziele << mitteGlobal(r, c);
      QCOMPARE(ziele.size(), 1);
      for (char ch : loesung) ziele << tasteGlobal(taste(ch));
      ziele << tasteGlobal(control<QPushButton>(f, "Taste_Enter"));
      QVERIFY2(besucht(ziele), loesung.c_str());
      QVERIFY(f->eingabe().empty());  // the keys were not pressed
    }
  }

  void computerGewinntGegenMenschen() {
    neu(TSpielart::MenschGegenComputer, "Anna", "PC");
    f->aktivieren();
    for (int c = 1; c <= 9; ++c) PartieStellung::brett(p->partie).Zellen[5][c].Zustand = kPink;
    PartieStellung::computer(p->partie).ZugNummer[Farbe::Pink] =
        5;  // past the opening: wins are looked for
    klicken(1, 1);
    QTest::mouseClick(control<QPushButton>(f, "Taste_Enter"), Qt::LeftButton);
    QVERIFY(zugFertig());
    // (4, 10) and (5, 10) both win; the first in reading order is taken.
    QCOMPARE(p->partie.brett().Zellen[4][10].Zustand, kPink);
    QCOMPARE(p->partie.brett().Zellen[5][10].Zustand, kFrei);
    QVERIFY(f->partie().spielEnde());
    QCOMPARE(meldungen, QStringList{QStringLiteral("Gratulation!\nPC hat gewonnen!")});
    QCOMPARE(f->statusText(), QStringLiteral("Der PC hat gewonnen!"));
    QVERIFY(!control<QTimer>(f, "NeustartUhr")->isActive());
  }

  void nachSpielendeTutDerZugNichts() {
    neu(TSpielart::MenschGegenMensch, "Anna", "Ben");
    f->aktivieren();
    PartieStellung::spielEnde(f->partie()) = true;
    control<QPushButton>(f, "BNeu")->setEnabled(false);
    zeigerWeg.clear();
    f->computer().amZug();
    QVERIFY(!f->computer().laeuft());
    QVERIFY(!control<QPushButton>(f, "BNeu")->isEnabled());
    QVERIFY(zeigerWeg.isEmpty());
    QCOMPARE(zaehle(kFrei), 100);
  }

  // The settings' unset speed, and speeds beyond the slider, move the pointer
  // at the nearest speed the slider offers: the computer's move reaches its
  // cell and ends.
  void zeigertempoAusserhalbDesReglersBeendetDenZug() {
    for (const int tempo : {Einstellungen{}.zeigertempo, 0, -2, 50}) {
      neu(TSpielart::ComputerGegenMensch, "PC", "Anna");
      p->einstellungen.zeigertempo = tempo;
      zeiger = QPoint(0, 0);
      f->aktivieren();
      QVERIFY2(zugFertig(), qPrintable(QString::number(tempo)));
      QCOMPARE(zaehle(kGelb), 1);
      QVERIFY(!zeigerWeg.isEmpty());
      QVERIFY(zeigerWeg.size() < 20000);
    }
  }

  void testmodusSpieltEinGanzesSpiel() {
    neu(TSpielart::MenschGegenComputer, "x", "y", {"Test"});
    QVERIFY(p->partie.testmodus());
    QCOMPARE(p->einstellungen.spieler1Name, std::string("PC"));
    QCOMPARE(p->einstellungen.zeigertempo, 5);
    p->einstellungen.zeigertempo = 7;
    // Activation starts yellow's move; each end of a move starts the next one.
    f->aktivieren();
    QVERIFY(testhilfe::ereignisseBis([this] { return f->partie().spielEnde(); }, 20000));
    QVERIFY(zugFertig());
    const Farbe sieger = f->partie().aktSpieler();
    TSuchfeld such;
    QVERIFY(Gewonnen(p->partie.brett(), such, farbCode(sieger)));
    QCOMPARE(zaehle(kGewaehlt), 0);
    QCOMPARE(p->partie.siege(Farbe::Gelb) + p->partie.siege(Farbe::Pink), 1);
    QCOMPARE(p->partie.siege(sieger), 1);
    QVERIFY(control<QTimer>(f, "NeustartUhr")->isActive());
    QCOMPARE(control<QTimer>(f, "NeustartUhr")->interval(), 9000);
    QVERIFY(meldungen.isEmpty());
    // The timer's action starts the next game, which again runs to its end.
    f->neustartUhrAbgelaufen();
    QVERIFY(testhilfe::ereignisseBis([this] { return f->partie().spielEnde(); }, 20000));
    QCOMPARE(p->partie.siege(Farbe::Gelb) + p->partie.siege(Farbe::Pink), 2);
    f->close();
    QVERIFY(!control<QTimer>(f, "NeustartUhr")->isActive());
  }

  // "Ende" in the middle of a test-mode game: the turn stops where it is, no
  // timer tick plays a hidden game, and the next opening plays normally
  // without a tick of an earlier game inside it.
  void schliessenImTestmodusHaeltDasSpielAn() {
    neu(TSpielart::MenschGegenComputer, "x", "y", {"test"});
    QCOMPARE(control<QTimer>(f, "NeustartUhr")->interval(), 9000);
    control<QTimer>(f, "NeustartUhr")->setInterval(20);  // the program's 9 s pass here in 20 ms
    umgebung.wartezeit = nullptr;                        // the real wait of each pointer step
    qsizetype beimSchliessen = -1;
    bool timerImZug = false;
    umgebung.zeigerSetzen = [&](QPoint q) {
      zeiger = q;
      zeigerWeg << q;
      timerImZug |= control<QTimer>(f, "NeustartUhr")->isActive();
      if (zeigerWeg.size() == 300) {
        QTest::mouseClick(control<QPushButton>(f, "BEnde"), Qt::LeftButton);
        beimSchliessen = zeigerWeg.size();
      }
    };
    f->aktivieren();
    QVERIFY(testhilfe::ereignisseBis([&] { return beimSchliessen > 0; }, 20000));
    QVERIFY(!f->isVisible());
    QVERIFY(!f->partie().spielEnde());
    QVERIFY(!f->computer().laeuft());
    // Nothing moves any more: pointer, board, counters, timer.
    const TBrett beimEnde = p->partie.brett();
    const auto stillgestanden = [&] {
      bool brettGleich = true;
      for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= 10; ++c)
          brettGleich &= p->partie.brett().Zellen[r][c].Zustand == beimEnde.Zellen[r][c].Zustand;
      return brettGleich && zeigerWeg.size() == beimSchliessen &&
             !control<QTimer>(f, "NeustartUhr")->isActive() && p->partie.siege(Farbe::Gelb) == 0 &&
             p->partie.siege(Farbe::Pink) == 0;
    };
    QVERIFY(stillgestanden());
    QTest::qWait(25 * control<QTimer>(f, "NeustartUhr")->interval());  // far past the 9 s
    QVERIFY(stillgestanden());

    // A tick left armed must not reach the next game. From here no real time
    // passes in the computer's waits.
    umgebung.wartezeit = [](uint32_t) { return 0u; };
    control<QTimer>(f, "NeustartUhr")->start();
    f->show();
    f->aktivieren();
    QVERIFY(testhilfe::ereignisseBis([this] { return f->partie().spielEnde(); }, 20000));
    QVERIFY(!timerImZug);
    TSuchfeld such;
    QVERIFY(Gewonnen(p->partie.brett(), such, farbCode(f->partie().aktSpieler())));
    QCOMPARE(zaehle(kGewaehlt), 0);
    QCOMPARE(p->partie.siege(Farbe::Gelb) + p->partie.siege(Farbe::Pink), 1);
    QVERIFY(zeigerWeg.size() > beimSchliessen);
    // 9 s after the win the next game starts and plays to its end.
    QVERIFY(control<QTimer>(f, "NeustartUhr")->isActive());
    QVERIFY(testhilfe::ereignisseBis(
        [this] { return p->partie.siege(Farbe::Gelb) + p->partie.siege(Farbe::Pink) == 2; }));
    QVERIFY(!timerImZug);
    f->close();
    QVERIFY(!control<QTimer>(f, "NeustartUhr")->isActive());
    QTest::qWait(10 * control<QTimer>(f, "NeustartUhr")->interval());
    QCOMPARE(p->partie.siege(Farbe::Gelb) + p->partie.siege(Farbe::Pink), 2);
  }

  void keinZweiterZugWaehrendDesZuges() {
    neu(TSpielart::ComputerGegenMensch, "PC", "Ben");
    int schritte = 0;
    // A repaint, a further request for the computer's move and a click
    // during the pointer movement start no other turn.
    umgebung.zeigerSetzen = [&](QPoint q) {
      zeiger = q;
      if (++schritte != 3) return;
      p->partie.testmodusSetzen(true);
      f->neuMalen();
      p->partie.testmodusSetzen(false);
      f->partie().weiter();
      f->computer().amZug();
      klicken(9, 9);
    };
    f->aktivieren();
    QVERIFY(zugFertig());
    QVERIFY(schritte > 3);
    QCOMPARE(zaehle(kGelb), 1);
    QCOMPARE(zaehle(kGewaehlt), 0);
    QCOMPARE(f->partie().aktSpieler(), Farbe::Pink);
  }

  // A click or a key while the computer moves its pointer opens no child's
  // task for its colour, and types nothing into the computer's answer.
  void klickWaehrendDesComputerzugsZaehltNicht() {
    neu(TSpielart::MenschGegenComputer, "Anna", "PC");
    f->aktivieren();
    int schritte = 0;
    bool geklickt = false;
    umgebung.zeigerSetzen = [&](QPoint q) {
      zeiger = q;
      if (++schritte != 3) return;
      geklickt = true;
      int r = 1, c = 1;
      while (p->partie.brett().Zellen[r][c].Zustand != kFrei) ++c;
      const TBrett vorher = p->partie.brett();
      klicken(r, c);
      QTest::keyClick(f.get(), Qt::Key_Return);
      QVERIFY(!f->partie().aufgabeOffen());
      QVERIFY(f->partie().computerZieht());
      for (int zr = 1; zr <= 10; ++zr)
        for (int zs = 1; zs <= 10; ++zs)
          QCOMPARE(p->partie.brett().Zellen[zr][zs].Zustand, vorher.Zellen[zr][zs].Zustand);
    };
    // Anna's wrong answer hands the turn to the computer.
    klicken(5, 5);
    QTest::mouseClick(control<QPushButton>(f, "Taste_Enter"), Qt::LeftButton);
    QVERIFY(zugFertig());
    QVERIFY(geklickt);
    QCOMPARE(zaehle(kPink), 1);
    QCOMPARE(zaehle(kGewaehlt), 0);
    QCOMPARE(zaehle(kGelb), 0);
    QCOMPARE(f->partie().aktSpieler(), Farbe::Gelb);
  }

  // "Ende" during the computer's first move, in the first local game after
  // a game as a network client (whose window had no close box): the window
  // stays closed, the turn stops.
  void endeImErstenZugNachNetzspielBleibtZu() {
    neu(TSpielart::NetzClient, "Anna", "Ben");
    f->aktivieren();
    p->einstellungen.spielart = TSpielart::ComputerGegenMensch;
    p->einstellungen.spieler1Name = "PC";
    int schritte = 0;
    umgebung.zeigerSetzen = [&](QPoint q) {
      zeiger = q;
      if (++schritte == 3) QTest::mouseClick(control<QPushButton>(f, "BEnde"), Qt::LeftButton);
    };
    f->aktivieren();
    QVERIFY(testhilfe::ereignisseBis([&] { return !f->isVisible(); }, 10000));
    QVERIFY(!f->computer().laeuft());
    QTest::qWait(20);
    QCOMPARE(schritte, 3);
    QVERIFY(!mauszeiger::form());
  }

  // A task open: a further click on the board starts no computer move beside
  // it, even with the computer's colour to move meanwhile.
  void klickWaehrendEinerAufgabeStartetKeinenComputerzug() {
    neu(TSpielart::MenschGegenComputer, "Anna", "PC");
    f->aktivieren();
    klicken(2, 2);
    QVERIFY(f->partie().aufgabeOffen());
    PartieStellung::aktSpieler(f->partie()) = Farbe::Pink;
    klicken(9, 9);
    QTest::qWait(5);
    QVERIFY(!f->computer().laeuft());
    QVERIFY(warten.isEmpty());
    QCOMPARE(zaehle(kGewaehlt), 1);
    PartieStellung::aktSpieler(f->partie()) = Farbe::Gelb;
    QTest::mouseClick(control<QPushButton>(f, "Taste_Enter"), Qt::LeftButton);
    QVERIFY(zugFertig());
    QCOMPARE(zaehle(kGewaehlt), 0);
    QCOMPARE(zaehle(kPink), 1);
  }

  // The weaker computer's pause, its pointer steps and the moment its wrong
  // answer shows are waits of the event loop, of the program's lengths.
  void wartezeitenDesComputers() {
    neu(TSpielart::MenschGegenComputer, "Anna", "PC");
    p->partie.staerkeSetzen(Staerke::Leicht);
    f->aktivieren();
    klicken(5, 5);
    QTest::mouseClick(control<QPushButton>(f, "Taste_Enter"), Qt::LeftButton);
    QVERIFY(zugFertig());
    QVERIFY(!warten.isEmpty());
    QCOMPARE(warten.first(), WerteFuer(Staerke::Leicht).pauseMs);
    // Every pointer step is followed by a millisecond.
    QVERIFY(warten.count(1u) >= warten.size() - 2);
  }
};

}  // namespace zw

QTEST_MAIN(zw::ComputerzugTest)
#include "test_computerzug.moc"
