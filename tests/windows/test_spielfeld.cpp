// The game window driven like a user: clicks on the board, keypad and keyboard.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "app/programm.h"
#include "app/start.h"
#include "board/spiel.h"
#include "platform/anwendung.h"
#include "platform/modal.h"
#include "platform/schrift.h"
#include "windows/korrektur.h"
#include "windows/spielfeld.h"

#include "spielaufbau.h"
#include "tests/game/partiestellung.h"
#include "tests/windows/steuerelement.h"

namespace zw {

using testhilfe::control;

// Drives the game window with simulated mouse and key events and compares board, status line,
// display and outgoing messages with fixed expectations. The tests start from neu, which sets up a
// game and shows the window; zug then clicks a cell and runs a callback that answers the task
// while it is open, and richtig and falsch wrap the two usual answers. Message boxes and the
// correction window are answered by handlers installed once in initTestCase, so nothing waits for
// a person. Those handlers fill two lists that init empties before each test, which lets a test
// count what was shown.
class SpielfeldTest : public QObject, testhilfe::Spielaufbau {
  Q_OBJECT

  QStringList meldungen;
  // Position of each correction window at the moment the hook met it. The list's size also serves
  // as the number of corrections shown so far.
  QList<QPoint> korrekturOrte;
  // What the test does while a task waits for its answer.

  void neu(int bildschirmHoehe = 800, TSpielart spielart = TSpielart::MenschGegenMensch) {
    // The default height of 800 selects the large layout, cell size 32 in a window of 980 by 590.
    // korrekturFensterOrt calculates with those numbers.
    aufbauen({.spielart = spielart, .bildschirmHoehe = bildschirmHoehe});
    f->show();
    // Showing alone does not start the game: the tests below that begin another game on the same
    // window repeat this pair, show first and then aktivieren.
    f->aktivieren();
    // The opened window paints, status line included.
    QCoreApplication::processEvents();
  }

  // Centre of a cell, taken from the board's own geometry so that clicks follow the layout in use.
  // Rows and columns count from 1 to 10.
  QPoint mitte(int r, int c) const {
    const TPunkt m = ZellMitte(p->partie.brett().Zellen[r][c]);
    return {m.x, m.y};
  }
  uint8_t zustand(int r, int c) const { return p->partie.brett().Zellen[r][c].Zustand; }

  // Types text on the on-screen keypad and presses its enter key.
  void tippen(const std::string& text) {
    // Only digits, comma and minus may occur in the text, because any other character would be
    // turned into a digit key by subtracting '0'. "-0,5" presses Taste_PM, 0, Taste_Komma and 5.
    for (char ch : text) {
      QPushButton* b = ch == ','   ? control<QPushButton>(f, "Taste_Komma")
                       : ch == '-' ? control<QPushButton>(f, "Taste_PM")
                                   : f->zifferTaste(ch - '0');
      QTest::mouseClick(b, Qt::LeftButton);
    }
    // Enter is pressed even for an empty text, so tippen("") hands in an empty answer. Several
    // tests use that to end a task whose result does not matter.
    QTest::mouseClick(control<QPushButton>(f, "Taste_Enter"), Qt::LeftButton);
  }

  // Clicks a cell, then `antwort` runs (it answers the task, if one
  // opened); a correction shown is closed before this returns.
  void zug(int r, int c, const std::function<void()>& antwort) {
    // The click returns while the task is still open, so the callback can inspect the window
    // before it answers. A click that opens no task runs the callback all the same.
    QTest::mouseClick(control<PaintBox>(f, "BrettFlaeche"), Qt::LeftButton, {}, mitte(r, c));
    if (antwort) antwort();
    // The correction phase ends some time after the hook has clicked the close button, hence the
    // wait of up to five seconds. A failure here leaves only this helper; the calling test runs on
    // and is reported as failed.
    QVERIFY(QTest::qWaitFor([this] { return p->partie.phase() != Phase::Korrektur; }, 5000));
  }
  void richtig(int r, int c) {
    zug(r, c, [this] { tippen(p->partie.aufgabe().LoesungText); });
  }
  void falsch(int r, int c) {
    // A digit added at the end changes the number: 7 becomes 71 and 0,5 becomes 0,51. The answer
    // is therefore wrong whatever task was drawn.
    zug(r, c, [this] { tippen(p->partie.aufgabe().LoesungText + "1"); });
  }

 private slots:
  void initTestCase() {
    anwendungEinrichten(*qApp);
    // Answers Yes to every message box and keeps its text. The handler stays in force across tests
    // until another one replaces it.
    modal::setMessageHandler([this](const modal::Request& r) {
      meldungen << r.text;
      return modal::Answer::Yes;
    });
    // Closes a correction window by its own button, as a user would. The position is noted before
    // the click, and windows of other types are left alone.
    modal::setWindowHook([this](QWidget* w) {
      if (auto* k = qobject_cast<Korrekturfenster*>(w)) {
        korrekturOrte << k->pos();
        QTest::mouseClick(control<QPushButton>(k, "SchliessenKnopf"), Qt::LeftButton);
      }
    });
  }
  void init() {
    // Qt Test calls init before each test function and each data row, so the counts compared below
    // begin at zero.
    meldungen.clear();
    korrekturOrte.clear();
  }

  void layoutNachBildschirm() {
    struct Fall {
      int hoehe, S, breite, hoeheFenster;
    };
    // The layout changes between 600 and 601: up to 600 the cells are 24 wide, from 601 on 32. The
    // heights 480 and 1080 confirm that the sizes stay put further away from the border.
    const Fall faelle[] = {
        {600, 24, 760, 465}, {601, 32, 980, 590}, {480, 24, 760, 465}, {1080, 32, 980, 590}};
    for (const Fall& fall : faelle) {
      // The calculated layout is checked first, then a real window built for the same height must
      // agree with it in cell size and outer size.
      const SpielLayout l = SpielLayoutFuer(fall.hoehe);
      QCOMPARE(l.Feldgroesse, fall.S);
      QCOMPARE(QSize(l.breite, l.hoehe), QSize(fall.breite, fall.hoeheFenster));
      neu(fall.hoehe);
      QCOMPARE(p->partie.brett().Feldgroesse, fall.S);
      QCOMPARE(f->aussenGroesse(), QSize(fall.breite, fall.hoeheFenster));
      // The board and the keypad lie inside the paint box, side by side.
      QVERIFY(p->partie.brett().Zellen[10][10].Ecke[2].x <
              control<PaintBox>(f, "BrettFlaeche")->width());
      QVERIFY(control<QGroupBox>(f, "Tastenfeld")->geometry().right() < f->width());
      // QRect::right() is the last column inside the rectangle, so one more is taken off to get
      // the free columns. In a width of 100 a group ending at column 93 leaves 100 - 93 - 1 = 6.
      // The same holds for bottom() and the 28 rows under the button.
      QCOMPARE(f->width() - control<QGroupBox>(f, "Tastenfeld")->geometry().right() - 1, 6);
      QCOMPARE(f->height() - control<QPushButton>(f, "BNeu")->geometry().bottom() - 1, 28);
    }
  }

  void ganzesSpielZweierMenschen() {
    neu();
    QCOMPARE(f->statusText(), QStringLiteral("Anna ist am Zug!"));
    // Yellow builds column 1 from the top; pink answers in column 5.
    for (int r = 1; r <= 9; ++r) {
      // Each right answer colours the cell and passes the turn, so yellow and pink alternate
      // through the loop.
      richtig(r, 1);
      QCOMPARE(zustand(r, 1), kGelb);
      QCOMPARE(f->statusText(), QStringLiteral("Ben ist am Zug!"));
      // Between two tasks the keypad is locked, "Neu" is available and the display is empty.
      // klicksWaehrendOffenerAufgabe checks the opposite state of the button.
      QVERIFY(!control<QGroupBox>(f, "Tastenfeld")->isEnabled());
      QVERIFY(control<QPushButton>(f, "BNeu")->isEnabled());
      QCOMPARE(control<QLabel>(f, "Anzeige")->text(), QString());
      // Pink's single error in row 4 leaves a gap in column 5. The turn passes to Anna even so,
      // and continue skips the check for a pink cell.
      if (r == 4) {
        falsch(r, 5);  // wrong: the correction window shows, the cell is free again
        QCOMPARE(zustand(r, 5), kFrei);
        QCOMPARE(korrekturOrte.size(), 1);
        QCOMPARE(f->statusText(), QStringLiteral("Anna ist am Zug!"));
        continue;
      }
      richtig(r, 5);
      QCOMPARE(zustand(r, 5), kPink);
    }
    // Nine yellow cells in a column do not yet win. The tenth, in row 10, completes the line from
    // top to bottom.
    QVERIFY(meldungen.isEmpty());
    richtig(10, 1);
    QVERIFY(f->partie().spielEnde());
    QCOMPARE(meldungen, QStringList{QStringLiteral("Gratulation!\nAnna hat gewonnen!")});
    QCOMPARE(f->statusText(), QStringLiteral("Anna hat gewonnen!"));
    // The winning move does not pass the turn: yellow is still the current player when the game is
    // over.
    QCOMPARE(f->partie().aktSpieler(), Farbe::Gelb);
    // After the win clicks are ignored.
    QTest::mouseClick(control<PaintBox>(f, "BrettFlaeche"), Qt::LeftButton, {}, mitte(7, 7));
    QCOMPARE(zustand(7, 7), kFrei);
    QVERIFY(!f->partie().aufgabeOffen());
    // "Neu" starts again with an empty board.
    QTest::mouseClick(control<QPushButton>(f, "BNeu"), Qt::LeftButton);
    QVERIFY(!f->partie().spielEnde());
    QCOMPARE(zustand(1, 1), kFrei);
    QCOMPARE(f->statusText(), QStringLiteral("Anna ist am Zug!"));
  }

  void klicksWaehrendOffenerAufgabe() {
    neu();
    // These checks run between the click on the cell and the answer, the only time a task is open.
    zug(3, 3, [this] {
      QVERIFY(f->partie().aufgabeOffen());
      QVERIFY(!control<QPushButton>(f, "BNeu")->isEnabled());
      QCOMPARE(zustand(3, 3), kGewaehlt);
      QCOMPARE(control<QLabel>(f, "Anzeige")->text(),
               QString::fromStdString(p->partie.aufgabe().AufgabeText));
      // A second cell clicked during a task is ignored: it stays free and the first task remains
      // the one to answer.
      QTest::mouseClick(control<PaintBox>(f, "BrettFlaeche"), Qt::LeftButton, {}, mitte(6, 6));
      QCOMPARE(zustand(6, 6), kFrei);
      tippen(p->partie.aufgabe().LoesungText);
    });
    QCOMPARE(zustand(3, 3), kGelb);
    QCOMPARE(zustand(6, 6), kFrei);
    // A click beside every cell picks nothing and keeps the turn.
    const TPunkt e = p->partie.brett().Zellen[1][1].Ecke[2];
    QTest::mouseClick(control<PaintBox>(f, "BrettFlaeche"), Qt::LeftButton, {},
                      QPoint(e.x + 1, e.y + 16));
    // The right answer at (3, 3) had already given the turn to pink, and the click that hit no
    // cell does not hand it back.
    QCOMPARE(f->partie().aktSpieler(), Farbe::Pink);
    QVERIFY(!f->partie().aufgabeOffen());
  }

  void computerModusIgnoriertKlicks() {
    neu(800, TSpielart::MenschGegenComputer);
    p->einstellungen.spieler2Name = "PC";
    // Sets the turn directly instead of playing a move for yellow. A click while the computer is
    // to move must leave the cell free.
    PartieStellung::aktSpieler(f->partie()) = Farbe::Pink;
    QTest::mouseClick(control<PaintBox>(f, "BrettFlaeche"), Qt::LeftButton, {}, mitte(5, 5));
    QCOMPARE(zustand(5, 5), kFrei);
  }

  void tastaturFilter() {
    // Each input less its last character can never be the answer of an
    // addition up to 100, so the check always finds it wrong.
    struct Fall {
      // Number range of the game. In the table the comma is dropped with 0 and 1 and kept with 2
      // and 3; the rows with a minus use 1 and 3.
      int bereich;
      const char* tasten;
      const char* eingabe;
    };
    const Fall faelle[] = {
        {0, "1,234", "1234"},
        {1, "-3,", "-3"},
        {2, "0,5", "0,5"},
        {3, "-0,5x", "-0,5"},
        // A typed point is the comma where decimals belong, else ignored.
        {0, "1.234", "1234"},
        {1, "-3.", "-3"},
        {2, "0.5", "0,5"},
        {3, "-0.5.", "-0,5,"},
    };
    for (const Fall& fall : faelle) {
      neu();
      // Set before the cell is clicked, so the range is in force when the keys arrive.
      f->partie().zahlenbereichSetzen(fall.bereich);
      zug(2, 2, [&] {
        // The keys go to the paint box, not to the display, which is a mere label. The text
        // "1,234" in range 0 loses its comma and arrives as "1234".
        QTest::keyClicks(control<PaintBox>(f, "BrettFlaeche"), QString::fromLatin1(fall.tasten));
        QCOMPARE(f->eingabe(), std::string(fall.eingabe));
        QCOMPARE(control<QLabel>(f, "Anzeige")->text(),
                 QString::fromStdString(p->partie.aufgabe().AufgabeText + fall.eingabe));
        QTest::keyClick(control<PaintBox>(f, "BrettFlaeche"), Qt::Key_Backspace);
        // Backspace takes away exactly one character: "1234" leaves three. That shortened text,
        // "123", is what Return then hands in.
        QCOMPARE(f->eingabe().size(), std::strlen(fall.eingabe) - 1);
        QTest::keyClick(control<PaintBox>(f, "BrettFlaeche"), Qt::Key_Return);
      });
      QVERIFY(!f->partie().aufgabeOffen());
      QCOMPARE(zustand(2, 2), kFrei);  // the answer was wrong
    }
  }

  void numpadKommaTaste() {
    // The keypad's decimal key as different layouts send it.
    struct Taste {
      Qt::Key key;
      const char16_t* text;
    };
    // The third entry has no known key code. It can be recognised only by its text, U+066B, the
    // Arabic decimal separator, together with the keypad modifier.
    const Taste tasten[] = {
        {Qt::Key_Period, u"."}, {Qt::Key_Comma, u","}, {Qt::Key_unknown, u"\u066B"}};
    for (int bereich = 0; bereich <= 3; ++bereich) {
      for (const Taste& t : tasten) {
        neu();
        f->partie().zahlenbereichSetzen(bereich);
        zug(2, 2, [&] {
          // The digit comes first so that the input is not empty; without it Return would not end
          // the task in the ranges that refuse the comma.
          QTest::keyClick(control<PaintBox>(f, "BrettFlaeche"), '3');
          QTest::sendKeyEvent(QTest::Click, control<PaintBox>(f, "BrettFlaeche"), t.key,
                              QString::fromUtf16(t.text), Qt::KeypadModifier);
          // Ranges 2 and 3 take a comma for each of the three keys, ranges 0 and 1 swallow it and
          // keep "3".
          QCOMPARE(f->eingabe(), std::string(bereich >= 2 ? "3," : "3"));
          // The keypad's other keys are no comma.
          QTest::sendKeyEvent(QTest::Click, control<PaintBox>(f, "BrettFlaeche"), Qt::Key_Asterisk,
                              QStringLiteral("*"), Qt::KeypadModifier);
          QCOMPARE(f->eingabe(), std::string(bereich >= 2 ? "3," : "3"));
          // Whether 3 happens to be the right answer does not matter, since nothing is checked
          // after the task has closed.
          QTest::keyClick(control<PaintBox>(f, "BrettFlaeche"), Qt::Key_Return);
        });
      }
    }
  }

  void enterOhneEingabe() {
    neu();
    // The order counts: both keyboard checks need the task still open, and the keypad's enter key
    // ends it. Return on an empty input is ignored, while the keypad hands the empty input in as a
    // wrong answer.
    zug(2, 2, [this] {
      QTest::keyClick(control<PaintBox>(f, "BrettFlaeche"),
                      Qt::Key_Return);  // keyboard: nothing happens
      QVERIFY(f->partie().aufgabeOffen());
      QTest::keyClick(control<PaintBox>(f, "BrettFlaeche"),
                      Qt::Key_Backspace);  // beeps, stays empty
      QVERIFY(f->eingabe().empty());
      QTest::mouseClick(control<QPushButton>(f, "Taste_Enter"),
                        Qt::LeftButton);  // keypad: an empty answer is wrong
    });
    QCOMPARE(zustand(2, 2), kFrei);
    QCOMPARE(korrekturOrte.size(), 1);
    QCOMPARE(f->partie().aktSpieler(), Farbe::Pink);
  }

  void anzeigeBreite() {
    neu();
    QFont f10 = f->font();
    // Measured with the window's font at 10 points converted to pixels, so the widths below can be
    // compared with the limit of 101.
    f10.setPixelSize(punktZuPixel(10));
    const QFontMetrics fm(f10);
    zug(2, 2, [&] {
      // A fixed task text replaces the drawn one, which keeps the measured width independent of
      // chance.
      PartieStellung::aufgabe(p->partie).AufgabeText = "12345 x 67=";
      for (int i = 0; i < 12; ++i)
        QTest::mouseClick(control<QPushButton>(f, "Taste_8"), Qt::LeftButton);
      const std::string eingabe = f->eingabe();
      // Fewer than twelve digits arrived, so the display did refuse some of the presses.
      QVERIFY(!eingabe.empty() && eingabe.size() < 12);
      // A digit is accepted as long as the text shown so far is narrower than 101 pixels, so the
      // last one may cross the limit. A text 98 wide takes one more digit; once it is 104 wide the
      // next is refused.
      const QString vorher = QString::fromStdString(p->partie.aufgabe().AufgabeText +
                                                    eingabe.substr(0, eingabe.size() - 1));
      QVERIFY(fm.horizontalAdvance(vorher) < 101);
      QVERIFY(fm.horizontalAdvance(
                  QString::fromStdString(p->partie.aufgabe().AufgabeText + eingabe)) >= 101);
      tippen("");
    });
  }

  void anzeigeZeigtAufgabeUndAntwortGanz() {
    neu();
    // Only the area inside the label's frame is searched, otherwise a dark frame would count as
    // text.
    const QRect innen = control<QLabel>(f, "Anzeige")->contentsRect();
    // The leftmost and rightmost columns of the display that hold text.
    const auto tinte = [&] {
      const QImage bild = control<QLabel>(f, "Anzeige")->grab().toImage();
      // Both start values lie outside the picture, so the first dark pixel found replaces them
      // both.
      int links = bild.width(), rechts = -1;
      for (int y = innen.top(); y <= innen.bottom(); ++y)
        for (int x = innen.left(); x <= innen.right(); ++x)
          if (qGray(bild.pixel(x, y)) < 128) {
            links = std::min(links, x);
            rechts = std::max(rechts, x);
          }
      return std::pair{links, rechts};
    };
    // Digits are the widest keys: typed until the display refuses them, they
    // give the longest texts the limit admits.
    for (const char* aufgabe : {"0,097+0,01=", "12345 x 67=", "-0,75-(-0,125)=", "1,1 x 1,1="}) {
      QString text;
      QFont schrift;
      std::pair<int, int> spalten;
      // The same cell serves all four tasks, because a wrong answer sets it free again. Text, font
      // and columns are copied out while the task is open, since the display is emptied once it
      // ends.
      zug(2, 2, [&] {
        PartieStellung::aufgabe(p->partie).AufgabeText = aufgabe;
        for (int i = 0; i < 20; ++i)
          QTest::mouseClick(control<QPushButton>(f, "Taste_8"), Qt::LeftButton);
        text = control<QLabel>(f, "Anzeige")->text();
        schrift = control<QLabel>(f, "Anzeige")->font();
        spalten = tinte();
        tippen("");
      });
      // At least two digits must fit behind each of the tasks, even the long ones.
      QVERIFY2(text.startsWith(QString::fromLatin1(aufgabe) + QStringLiteral("88")),
               qPrintable(text));
      // The font may shrink below the usual 15 pixels to make a text fit, but it may not grow.
      QVERIFY(schrift.pixelSize() <= 15);
      QVERIFY2(QFontMetrics(schrift).horizontalAdvance(text) <= innen.width(), qPrintable(text));
      // The strict comparisons demand a column without ink on both sides, a sign that no character
      // is cut off at the edge.
      QVERIFY2(spalten.first > innen.left() && spalten.second < innen.right(),
               qPrintable(QStringLiteral("%1 in columns %2..%3")
                              .arg(text)
                              .arg(spalten.first)
                              .arg(spalten.second)));
    }
    // A task that fits is shown in the display's own face again.
    int groesse = 0;
    // A normally drawn task after the long ones shows whether the reduced font was undone. The
    // size is read before the empty answer clears the display.
    zug(3, 3, [&] {
      groesse = control<QLabel>(f, "Anzeige")->font().pixelSize();
      tippen("");
    });
    QCOMPARE(groesse, 15);
  }

  void korrekturFensterOrt() {
    // Rows 4 and 5 lie on either side of the switch. For row 4 the correction opens 590 / 2 + 20 =
    // 315 pixels below the top of the game window, for row 5 level with its top.
    for (int zeile : {4, 5}) {
      neu();
      // init runs once for the whole test, not per pass of the loop, so the list is emptied here
      // to count one correction each time.
      korrekturOrte.clear();
      falsch(zeile, 3);
      QCOMPARE(korrekturOrte.size(), 1);
      const QPoint spiel = f->frameGeometry().topLeft();
      const int erwartetY = zeile >= 5 ? spiel.y() : spiel.y() + 590 / 2 + 20;
      QCOMPARE(korrekturOrte[0].y(), erwartetY);
      // Half of 980 less half the correction's own width centres it over the game window.
      QCOMPARE(korrekturOrte[0].x(), spiel.x() + 980 / 2 - korrektur->width() / 2);
      // The correction window is closed by now but still exists, so its labels and sizes can be
      // read. The game also still holds the task that was answered wrongly.
      QVERIFY(control<QLabel>(korrektur, "Loesungszeile")
                  ->text()
                  .endsWith(QString::fromStdString("= " + p->partie.aufgabe().LoesungText)));
      QCOMPARE(
          control<QPushButton>(korrektur, "SchliessenKnopf")->x(),
          korrektur->width() / 2 - control<QPushButton>(korrektur, "SchliessenKnopf")->width() / 2);
    }
  }

  void schliessenWaehrendAufgabe() {
    neu();
    // The window is closed in place of an answer. No correction follows, so zug does not have to
    // wait.
    zug(4, 4, [this] { f->close(); });
    QVERIFY(!f->isVisible());
    // The task ends with the window; its cell stays chosen until the next game.
    QCOMPARE(zustand(4, 4), kGewaehlt);
    QVERIFY(!f->partie().aufgabeOffen());
    QVERIFY(meldungen.isEmpty());
    // The next game starts clean.
    f->show();
    f->aktivieren();
    QCOMPARE(zustand(4, 4), kFrei);
    QVERIFY(!control<QGroupBox>(f, "Tastenfeld")->isEnabled());
    QVERIFY(control<QPushButton>(f, "BNeu")->isEnabled());
    QCOMPARE(control<QLabel>(f, "Anzeige")->text(), QString());
    QVERIFY(f->eingabe().empty());
    // Typing before a cell is chosen shows only what is typed, not the old task.
    QVERIFY(p->partie.aufgabe().AufgabeText.empty());
    // A key typed with no task open is still taken. The display must show "5" alone, without the
    // text of the abandoned task in front.
    QTest::keyClick(control<PaintBox>(f, "BrettFlaeche"), '5');
    QCOMPARE(f->eingabe(), std::string("5"));
    QCOMPARE(control<QLabel>(f, "Anzeige")->text(), QStringLiteral("5"));
  }

  void kommaTasteFolgtDemZahlenbereich() {
    neu();  // the first game, in natural numbers
    // isEnabledTo asks for the button's own state, leaving the group out. The group is locked
    // between tasks, so isEnabled would be false here in every range.
    QVERIFY(
        !control<QPushButton>(f, "Taste_Komma")->isEnabledTo(control<QGroupBox>(f, "Tastenfeld")));
    // The order switches the comma key at each step: off, on, off, on, off. A state left over from
    // the game before would show up.
    for (int32_t b : {0, 2, 1, 3, 0}) {
      // A changed range in the settings takes effect with the next game, so the window is hidden,
      // shown and activated again.
      f->hide();
      p->einstellungen.zahlenbereich = b;
      f->show();
      f->aktivieren();
      const bool komma = b == 2 || b == 3;
      QCOMPARE(
          control<QPushButton>(f, "Taste_Komma")->isEnabledTo(control<QGroupBox>(f, "Tastenfeld")),
          komma);
      zug(2, 2, [&] {
        QTest::mouseClick(control<QPushButton>(f, "Taste_Komma"), Qt::LeftButton);
        // A click on a disabled button does nothing, so the input stays empty where the range has
        // no decimals.
        QCOMPARE(f->eingabe(), std::string(komma ? "," : ""));
        tippen("");
      });
    }
  }

  void serverFragtVorDemSchliessen() {
    neu(800, TSpielart::NetzServer);
    // Makes it the client's turn. Closing the server's window at that point asks first, while
    // closing in its own turn does not.
    PartieStellung::aktSpieler(f->partie()) = Farbe::Pink;
    modal::setMessageHandler([this](const modal::Request& r) {
      meldungen << r.text;
      return modal::Answer::No;
    });
    f->close();
    // "No" keeps the window open, and the question was put exactly once.
    QVERIFY(f->isVisible());
    QCOMPARE(meldungen, QStringList{QStringLiteral("Soll das Spiel wirklich abgebrochen werden?")});
    // The same behaviour as the handler from initTestCase, so the tests that follow find Yes as
    // the answer again.
    modal::setMessageHandler([this](const modal::Request& r) {
      meldungen << r.text;
      return modal::Answer::Yes;
    });
    std::string gesendet;
    p->peer.sendenUeber([&](const std::string& n) { gesendet += n; });
    // "Ja": the window closes, the client is told.
    f->close();
    QTRY_VERIFY(!f->isVisible());
    // One question from each of the two attempts to close.
    QCOMPARE(meldungen.size(), 2);
    QCOMPARE(gesendet, std::string("X"));
    // Its own turn: no question.
    f->show();
    f->aktivieren();
    // Starting a game as server sends messages too, so the record is emptied to leave only what
    // closing sends.
    gesendet.clear();
    f->close();
    QVERIFY(!f->isVisible());
    QCOMPARE(meldungen.size(), 2);
    QCOMPARE(gesendet, std::string("X"));
  }

  void siegeZaehlenEinmalFuerDenSieger() {
    neu();
    // In this mode the status line names the winner by colour, "Gelb", rather than by player name.
    p->partie.testmodusSetzen(true);
    for (int r = 1; r <= 9; ++r) {
      richtig(r, 1);
      richtig(r, 5);
    }
    richtig(10, 1);
    QVERIFY(f->partie().spielEnde());
    QCOMPARE(f->statusText(), QStringLiteral("Gelb hat gewonnen!"));
    // Drawing the status again after the win must not count the win again.
    for (int i = 0; i < 5; ++i) f->StatusZeigen();  // repaints
    QCOMPARE(p->partie.siege(Farbe::Gelb), 1);
    QCOMPARE(p->partie.siege(Farbe::Pink), 0);
    // The tally is written left of the board.
    bool dunkel = false;
    // Searches 46 by 13 pixels for any one darker than 80. The loops do not check which figure is
    // drawn, only that something dark stands there.
    for (int x = 14; x < 60; ++x)
      for (int y = 249; y < 262; ++y)
        dunkel |= qGray(control<PaintBox>(f, "BrettFlaeche")->image().pixel(x, y)) < 80;
    QVERIFY(dunkel);
    QTest::mouseClick(control<QPushButton>(f, "BNeu"), Qt::LeftButton);
    f->StatusZeigen();
    // A new game clears the board but keeps the tally.
    QCOMPARE(p->partie.siege(Farbe::Gelb), 1);
  }

  void netzNachrichtenEinesZuges() {
    neu(800, TSpielart::NetzServer);
    std::vector<std::string> gesendet;
    // Installed before the window is shown again, so that the message announcing the game is
    // recorded as well.
    p->peer.sendenUeber([&](const std::string& n) { gesendet.push_back(n); });
    f->hide();
    p->partie.aufgabenartSetzen(310);
    f->show();
    f->aktivieren();
    // The start message is "S" followed by the code of the task kind, here 310.
    QCOMPARE(gesendet, std::vector<std::string>{"S310"});
    QVERIFY(!control<QPushButton>(f, "BNeu")->isVisible());
    richtig(2, 7);
    falsch(5, 3);  // pink, the peer, is to move: the click is ignored
    // The three messages are the start, the chosen cell with its task, and the right answer. The
    // ignored click added none.
    QCOMPARE(gesendet.size(), size_t(3));
    // The bytes after the letter begin with row and column, sent as raw values: 2 and 7 for this
    // cell. The length 4 is given because the message continues with the task text.
    QCOMPARE(gesendet[1].substr(0, 4), std::string("W\x02\x07\x03", 4));
    QVERIFY(gesendet[1].size() > 5 && gesendet[1].back() == '=');  // the task text follows
    QCOMPARE(gesendet[2], std::string("L\x02\x07\x03", 4));
    QCOMPARE(zustand(5, 3), kFrei);
    // A tempo game: the server keeps its colour and may move again.
    f->partie().tempoSetzen(true);
    // The peer's move is not played; the turn is switched by hand from pink to yellow.
    PartieStellung::SpielerWechsel(f->partie());
    QCOMPARE(f->partie().aktSpieler(), Farbe::Gelb);
    falsch(5, 3);
    // A wrong answer is reported with "F" where a right one has "L". The "W" message with the task
    // came just before it, hence the index size() - 2.
    QCOMPARE(gesendet.back(), std::string("F\x05\x03\x03", 4));
    QCOMPARE(gesendet[gesendet.size() - 2].substr(0, 4), std::string("W\x05\x03\x03", 4));
  }

  void clientFensterOhneSchliessknopfUndNeuzeichnen() {
    neu(800, TSpielart::NetzClient);
    QVERIFY(!(f->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!control<QPushButton>(f, "BEnde")->isVisible());
    p->einstellungen.spielart = TSpielart::MenschGegenMensch;
    // Activating again after the change of game type must bring back the close button and both
    // push buttons.
    f->aktivieren();
    QVERIFY(f->windowFlags() & Qt::WindowCloseButtonHint);
    // isVisible is true only when the window itself is shown too, so this also proves that
    // changing the window flags did not leave it hidden.
    QVERIFY(control<QPushButton>(f, "BEnde")->isVisible() &&
            control<QPushButton>(f, "BNeu")->isVisible());
    // Lets pending paint events finish first, so they cannot be mistaken for the repaint checked
    // below.
    QCoreApplication::processEvents();
    // Uncovering the window repaints the board, also after its frame changed.
    f->hide();
    // Wiped while the window is hidden: the cell's colour at (5, 5) can come back only through a
    // repaint after show.
    control<PaintBox>(f, "BrettFlaeche")->clear();
    f->show();
    QTRY_COMPARE(control<PaintBox>(f, "BrettFlaeche")->image().pixelColor(mitte(5, 5)),
                 QColor(farbe::kFrei));
  }

  void statusZeileLoeschtDenAltenTextGanz() {
    neu(800, TSpielart::MenschGegenComputer);
    p->einstellungen.spieler2Name = "PC";
    // Started again because the kind of each player is fixed at the start, after the name has been
    // set.
    f->partie().starten(TSpielart::MenschGegenComputer);
    PartieStellung::aktSpieler(f->partie()) = Farbe::Pink;
    f->StatusZeigen();
    QCOMPARE(f->statusText(), QStringLiteral("Der PC ist am Zug!"));
    // A shorter text over it leaves no pixel of the old one, descenders included.
    for (const char* name : {"Bo", "Ina", "Jo Kay"}) {
      p->einstellungen.spieler2Name = name;
      f->StatusZeigen();
      // copy() makes a deep copy, so the drawing that follows cannot alter the picture to be
      // compared.
      const QImage bild = control<PaintBox>(f, "BrettFlaeche")->image().copy();
      // The same status line drawn once on the empty board.
      control<PaintBox>(f, "BrettFlaeche")->canvas().drawImage(0, 0, f->BrettBild);
      // Now the short text stands on a clean board. Any pixel that differs from the first picture
      // is a remnant of the longer text.
      f->StatusZeigen();
      const QImage frisch = control<PaintBox>(f, "BrettFlaeche")->image();
      QList<QPoint> anders;
      for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
          if (bild.pixel(x, y) != frisch.pixel(x, y)) anders << QPoint(x, y);
      // value(0) yields a default point for an empty list, so the message can be put together even
      // when nothing differs.
      QVERIFY2(anders.isEmpty(), qPrintable(QStringLiteral("%1: %2 pixels left, first at (%3, %4)")
                                                .arg(name)
                                                .arg(anders.size())
                                                .arg(anders.value(0).x())
                                                .arg(anders.value(0).y())));
      // Puts the long text back, so the next name is again drawn over something longer.
      p->einstellungen.spieler2Name = "PC";
      f->StatusZeigen();
    }
  }

  // The status line names the computer when the computer plays the colour,
  // as decided when the game started: a child called "PC" at this screen is
  // named as a child.
  void pcHeisstImStatusDerPC_data() {
    // The game type travels through the table as an int and is cast back when the row is fetched.
    QTest::addColumn<int>("spielart");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("status");
    QTest::newRow("Computer") << int(TSpielart::MenschGegenComputer) << "PC"
                              << "Der PC ist am Zug!";
    // The article belongs to the exact spelling "PC"; in small letters the name is shown as it
    // stands.
    QTest::newRow("klein geschrieben") << int(TSpielart::MenschGegenComputer) << "pc"
                                       << "pc ist am Zug!";
    QTest::newRow("Kind namens PC") << int(TSpielart::MenschGegenMensch) << "PC"
                                    << "PC ist am Zug!";
  }
  void pcHeisstImStatusDerPC() {
    QFETCH(int, spielart);
    QFETCH(QString, name);
    QFETCH(QString, status);
    neu(800, TSpielart(spielart));
    p->einstellungen.spieler2Name = name.toStdString();
    f->partie().starten(TSpielart(spielart));
    PartieStellung::aktSpieler(f->partie()) = Farbe::Pink;
    f->StatusZeigen();
    QCOMPARE(f->statusText(), status);
    // A name changed during the game counts from the next.
    p->einstellungen.spieler2Name = "PC";
    f->StatusZeigen();
    // Compares two truth values: after the renaming, "Der PC" must appear exactly when the running
    // game holds pink as a computer. The human named PC therefore keeps the plain name.
    QCOMPARE(f->statusText() == QStringLiteral("Der PC ist am Zug!"),
             f->partie().spielerArt(Farbe::Pink) == TSpielerArt::Computer);
  }
};

}  // namespace zw

// Creates the QApplication and runs the private slots in the order of their declaration. The moc
// file is included because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(zw::SpielfeldTest)
#include "test_spielfeld.moc"
