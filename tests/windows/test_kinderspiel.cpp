// What makes the game window easier for children: play by keyboard, the
// winning chain outlined before the congratulation, and a weaker computer
// whose wrong answer frees its cell without the correction window.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "app/programm.h"
#include "app/start.h"
#include "board/spiel.h"
#include "ereignisse.h"
#include "platform/anwendung.h"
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

class KinderspielTest : public QObject, testhilfe::Spielaufbau {
  Q_OBJECT

  testhilfe::Testumgebung umgebung;

  QStringList meldungen;
  int korrekturen = 0;
  // Looked at when the congratulation shows.
  std::function<void()> beiMeldung;

  // Every wait of the computer's turn, and what the test does in it.
  QList<uint32_t> pausen;
  std::function<void(uint32_t)> beimWarten;

  void neu(TSpielart spielart = TSpielart::MenschGegenMensch, const char* name1 = "Anna",
           const char* name2 = "Ben", Staerke staerke = Staerke::Stark, uint64_t seed = 0) {
    pausen.clear();
    aufbauen({.spielart = spielart, .name1 = name1, .name2 = name2}, [&](Programm& q) {
      q.partie.staerkeSetzen(staerke);
      q.zufall.seed(seed);
      q.einstellungen.zeigertempo = 7;
    });
    f->umgebungSetzen(&umgebung);
    umgebung.zeigerLesen = [] { return QPoint(0, 0); };
    umgebung.zeigerSetzen = [](QPoint) {};
    umgebung.wartezeit = [this](uint32_t ms) {
      pausen << ms;
      if (beimWarten) beimWarten(ms);
      return 0u;
    };
    f->show();
    f->aktivieren();
    // The opened window paints; a computer's first move runs to its end.
    QCoreApplication::processEvents();
    QVERIFY(zugFertig());
  }
  // The computer's turn running now has ended.
  bool zugFertig() {
    return testhilfe::ereignisseBis([this] { return !f->computer().laeuft(); });
  }

  uint8_t zustand(int r, int c) const { return p->partie.brett().Zellen[r][c].Zustand; }
  void taste(int key) { QTest::keyClick(f.get(), static_cast<Qt::Key>(key)); }
  // The pixel where the outline of a cell runs (at its top corner, `anteil`
  // of the way out from the centre).
  QColor umrissPunkt(int r, int c, double anteil) const {
    const TZelle& z = p->partie.brett().Zellen[r][c];
    const TPunkt m = ZellMitte(z);
    const QPoint q(m.x + static_cast<int>(std::lround((z.Ecke[1].x - m.x) * anteil)),
                   m.y + static_cast<int>(std::lround((z.Ecke[1].y - m.y) * anteil)));
    return control<PaintBox>(f, "BrettFlaeche")->image().pixelColor(q);
  }
  // Enter while no task is open, then `antwort` while the task waits.
  void enterMitAntwort(const std::function<void()>& antwort) {
    taste(Qt::Key_Return);
    antwort();
  }

 private slots:
  void initTestCase() {
    anwendungEinrichten(*qApp);
    modal::setMessageHandler([this](const modal::Request& r) {
      meldungen << r.text;
      if (beiMeldung) beiMeldung();
      return modal::Answer::Yes;
    });
    modal::setWindowHook([this](QWidget* w) {
      if (auto* k = qobject_cast<Korrekturfenster*>(w)) {
        ++korrekturen;
        QTest::mouseClick(control<QPushButton>(k, "SchliessenKnopf"), Qt::LeftButton);
      }
    });
  }
  void init() {
    meldungen.clear();
    korrekturen = 0;
    beiMeldung = nullptr;
    beimWarten = nullptr;
  }

  // A mouse-only game shows no ring; the first arrow shows it where it is,
  // the next ones move it, and the board's description names the cell.
  void pfeileZeigenUndBewegenDenRing() {
    neu();
    QVERIFY(!f->fokusSichtbar());
    const QImage vorher = control<PaintBox>(f, "BrettFlaeche")->image().copy();
    QCOMPARE(umrissPunkt(1, 1, 0.6), farbe::kFrei);
    taste(Qt::Key_Right);
    QVERIFY(f->fokusSichtbar());
    QCOMPARE(f->fokus(), (TZellort{1, 1}));
    QCOMPARE(umrissPunkt(1, 1, 0.6), farbe::kFokus);
    QVERIFY(control<PaintBox>(f, "BrettFlaeche")->image() != vorher);
    struct Schritt {
      int key;
      TZellort nach;
    };
    const Schritt schritte[] = {{Qt::Key_Right, {1, 2}}, {Qt::Key_Down, {2, 2}},
                                {Qt::Key_Down, {3, 2}},  {Qt::Key_Left, {3, 1}},
                                {Qt::Key_Left, {3, 1}},  {Qt::Key_Up, {2, 1}}};
    for (const Schritt& s : schritte) {
      taste(s.key);
      QCOMPARE(f->fokus(), s.nach);
    }
    // The ring left (3, 1): that cell looks as before.
    QCOMPARE(umrissPunkt(3, 1, 0.6), farbe::kFrei);
    QCOMPARE(control<PaintBox>(f, "BrettFlaeche")->accessibleDescription(),
             QStringLiteral("Reihe 2, Feld 1, frei. Anna ist am Zug!"));
    // Tab reaches the board.
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    control<PaintBox>(f, "BrettFlaeche")->clearFocus();
    taste(Qt::Key_Tab);
    QVERIFY(control<PaintBox>(f, "BrettFlaeche")->hasFocus());
    // A click does not take the focus.
    QCOMPARE(control<PaintBox>(f, "BrettFlaeche")->focusPolicy(), Qt::TabFocus);
  }

  // Enter and Space choose the focused cell as a click does; on a taken cell
  // nothing happens; while a task is open Enter answers it.
  void enterWaehltWieEinKlick() {
    neu();
    taste(Qt::Key_Space);  // only shows the ring
    QCOMPARE(zustand(1, 1), kFrei);
    QVERIFY(!p->partie.aufgabeOffen());
    // Typed on the keyboard and confirmed with Enter, as a child answers.
    enterMitAntwort([this] {
      QVERIFY(p->partie.aufgabeOffen());
      QCOMPARE(zustand(1, 1), kGewaehlt);
      QTest::keyClicks(f.get(), QString::fromStdString(p->partie.aufgabe().LoesungText));
      taste(Qt::Key_Return);
    });
    QCOMPARE(zustand(1, 1), kGelb);
    QCOMPARE(p->partie.aktSpieler(), Farbe::Pink);
    // A taken cell: neither Enter nor Space opens anything.
    for (int key : {Qt::Key_Return, Qt::Key_Space}) {
      taste(key);
      QVERIFY(!p->partie.aufgabeOffen());
      QCOMPARE(zustand(1, 1), kGelb);
      QCOMPARE(p->partie.aktSpieler(), Farbe::Pink);
    }
    // Space on a free cell, a wrong answer: the correction shows, the cell is free.
    taste(Qt::Key_Right);
    taste(Qt::Key_Space);
    QTest::keyClicks(f.get(), QString::fromStdString(p->partie.aufgabe().LoesungText + "1"));
    taste(Qt::Key_Enter);
    QTRY_COMPARE(korrekturen, 1);
    QTRY_VERIFY(!p->partie.aufgabeOffen());
    QCOMPARE(zustand(1, 2), kFrei);
    QCOMPARE(p->partie.aktSpieler(), Farbe::Gelb);
  }

  // The chain that won is outlined when "Gratulation!" shows, also on the
  // side that lost a network game; the next game clears it.
  void siegKetteVorDerGratulation() {
    neu();
    for (int r = 1; r <= 9; ++r) PartieStellung::brett(p->partie).Zellen[r][1].Zustand = kGelb;
    PartieStellung::brett(p->partie).Zellen[4][5].Zustand = kGelb;  // not in the chain
    f->neuMalen();
    QCOMPARE(umrissPunkt(5, 1, 0.82), farbe::kGelb);
    bool gezeigt = false;
    beiMeldung = [&] {
      gezeigt = true;
      for (int r = 1; r <= 10; ++r) QCOMPARE(umrissPunkt(r, 1, 0.82), farbe::kSiegKette);
      QCOMPARE(umrissPunkt(4, 5, 0.82), farbe::kGelb);
    };
    const TPunkt m = ZellMitte(p->partie.brett().Zellen[10][1]);
    QTest::mouseClick(control<PaintBox>(f, "BrettFlaeche"), Qt::LeftButton, {}, QPoint(m.x, m.y));
    QTest::keyClicks(f.get(), QString::fromStdString(p->partie.aufgabe().LoesungText));
    taste(Qt::Key_Return);
    QVERIFY(gezeigt);
    QVERIFY(meldungen.last().startsWith(QStringLiteral("Gratulation!")));
    // A repaint keeps it.
    f->neuMalen();
    QCOMPARE(umrissPunkt(5, 1, 0.82), farbe::kSiegKette);
    f->BNeuClick();
    QVERIFY(p->partie.siegKette().empty());
    QCOMPARE(umrissPunkt(5, 1, 0.82), farbe::kFrei);

    // The client loses: the server's winning answer arrives.
    neu(TSpielart::NetzClient, "Ben", "Anna");
    for (int r = 1; r <= 9; ++r) PartieStellung::brett(p->partie).Zellen[r][1].Zustand = kGelb;
    f->neuMalen();
    const netz::Zellcode z{10, 1, static_cast<uint8_t>(kGelb)};
    PartieStellung::peerWahl(p->partie, z, "1+1=");
    PartieStellung::peerErgebnis(p->partie, z, true);
    for (int r = 1; r <= 10; ++r) QCOMPARE(umrissPunkt(r, 1, 0.82), farbe::kSiegKette);
  }

  // A weak computer that answers wrong: the pointer goes over the keys of
  // its wrong answer, its cell is free again, no correction window opens.
  void schwacherComputerAntwortetFalsch() {
    bool falschGesehen = false;
    // What the window shows while the computer's wrong answer stands.
    QString anzeige, anzeigeBeschreibung, status, brettBeschreibung;
    QColor schrift;
    beimWarten = [&](uint32_t ms) {
      if (ms != Spielfenster::kVerrechnetMs) return;
      anzeige = control<QLabel>(f, "Anzeige")->text();
      anzeigeBeschreibung = control<QLabel>(f, "Anzeige")->accessibleDescription();
      status = f->statusText();
      brettBeschreibung = control<PaintBox>(f, "BrettFlaeche")->accessibleDescription();
      const QImage bild = control<QLabel>(f, "Anzeige")->grab().toImage();
      // The darkest pixel of the display is its text's colour.
      schrift = Qt::white;
      for (int y = 0; y < bild.height(); ++y)
        for (int x = 3; x < bild.width() - 3; ++x)
          if (qGray(bild.pixel(x, y)) < qGray(schrift.rgb()) && y > 2 && y < bild.height() - 3)
            schrift = bild.pixelColor(x, y);
    };
    for (uint64_t seed = 1; seed <= 40 && !falschGesehen; ++seed) {
      anzeige.clear();
      // The computer, yellow, makes its first move as the window opens.
      neu(TSpielart::ComputerGegenMensch, "PC", "Ben", Staerke::Leicht, seed);
      QVERIFY(!p->partie.computerZieht());
      QVERIFY(pausen.contains(WerteFuer(Staerke::Leicht).pauseMs));
      QCOMPARE(korrekturen, 0);
      const int r = p->partie.zugZeile(), c = p->partie.zugSpalte();
      // The child's turn begins with an empty display.
      QCOMPARE(control<QLabel>(f, "Anzeige")->text(), QString());
      if (p->partie.computerEingabe() == p->partie.aufgabe().LoesungText) {
        QCOMPARE(zustand(r, c), kGelb);
        QVERIFY(!pausen.contains(Spielfenster::kVerrechnetMs));
        continue;
      }
      falschGesehen = true;
      // The keys it went over spelled the wrong answer, which stood marked,
      // in black, and said as the computer's mistake.
      QCOMPARE(anzeige, QString::fromStdString(p->partie.aufgabe().AufgabeText +
                                               p->partie.computerEingabe() + " \u2717"));
      QVERIFY2(qGray(schrift.rgb()) < 60, qPrintable(schrift.name()));
      QCOMPARE(status, QStringLiteral("Der PC hat sich verrechnet."));
      QCOMPARE(brettBeschreibung, status);
      QCOMPARE(anzeigeBeschreibung, status);
      QCOMPARE(f->statusText(), QStringLiteral("Ben ist am Zug!"));
      QVERIFY(control<QLabel>(f, "Anzeige")->accessibleDescription() != status);
      QCOMPARE(zustand(r, c), kFrei);
      QCOMPARE(p->partie.aktSpieler(), Farbe::Pink);
      QVERIFY(!p->partie.zustandFehler());
    }
    beimWarten = nullptr;
    QVERIFY(falschGesehen);
  }

  // The window closes during the weak computer's pause: the turn stops
  // before it chose a cell on the board, no cell is left chosen.
  void schliessenWaehrendDerPause() {
    beimWarten = [this](uint32_t ms) {
      if (ms == WerteFuer(Staerke::Mittel).pauseMs) f->close();
    };
    neu(TSpielart::ComputerGegenMensch, "PC", "Ben", Staerke::Mittel);
    QVERIFY(!f->isVisible());
    QTest::qWait(5);
    QVERIFY(!p->partie.computerZieht());
    QCOMPARE(p->partie.gewaehlteZellen(), 0);
    QVERIFY(!p->partie.zustandFehler());
  }
};

}  // namespace zw

QTEST_MAIN(zw::KinderspielTest)
#include "test_kinderspiel.moc"
