// What a screen reader learns about the windows, read through QAccessible as
// the program's start builds them.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QtTest>

#include "app/programm.h"
#include "app/start.h"
#include "platform/anwendung.h"
#include "platform/modal.h"
#include "tests/game/partiestellung.h"
#include "tests/windows/steuerelement.h"
#include "windows/einstellungen.h"
#include "windows/klassenliste.h"
#include "windows/korrektur.h"
#include "windows/lehrerpasswort.h"
#include "windows/lernstand.h"
#include "windows/spielfeld.h"
#include "windows/spielregeln.h"
#include "windows/titelbild.h"
#include "windows/werspielt.h"

namespace zw {

using testhilfe::control;

namespace {

// Returns a marker text when Qt has no interface for the object, so a comparison fails with a
// readable value instead of reading through a null pointer.
QString zugaenglich(QObject* o, QAccessible::Text art) {
  QAccessibleInterface* i = QAccessible::queryAccessibleInterface(o);
  return i ? i->text(art) : QStringLiteral("<keine Schnittstelle>");
}

}  // namespace

// Qt Test runs the private slots in the order they are declared, with initTestCase first and
// cleanupTestCase last. They all work on the one Programm p, so whatever a test changes in the
// game or a window is what the next one finds. That is why several tests put their changes back at
// the end.
class ZugaenglichkeitTest : public QObject {
  Q_OBJECT

  Programm p;

 private slots:
  void initTestCase() {
    anwendungEinrichten(*qApp);
    // Answers each message with Ok straight from code, so that no test has to wait for somebody to
    // press a button. It is set before the windows are built, so it already holds while they are
    // being created.
    modal::setMessageHandler([](const modal::Request&) { return modal::Answer::Ok; });
    // Fills the window pointers in p. The tests dereference them without a check of their own, so
    // this has to come before any of them.
    fensterErzeugen(p);
  }
  void cleanupTestCase() { fensterFreigeben(p); }

  // Qt Test calls this before namenUndBeschreibungen and then runs that function once per row. The
  // rows hold pointers to the live widgets of p, not copies, so the names are read when the row
  // runs.
  void namenUndBeschreibungen_data() {
    QTest::addColumn<QWidget*>("steuerelement");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("beschreibung");  // null: not checked
    Spielfenster& f = *p.Spielfeld;
    TEinstell& e = *p.Einstell;
    // The cast is needed because a row value must have exactly the type of its column, here
    // QWidget*. In the helper below, the parameter type does the same conversion.
    for (int z = 0; z <= 9; ++z)
      QTest::addRow("Taste_%d", z) << static_cast<QWidget*>(f.zifferTaste(z))
                                   << QStringLiteral("Ziffer %1").arg(z) << QString();
    // A nullptr for hilfe becomes a null QString, which switches the description check off for
    // that row. The texts go through fromUtf8 because many contain umlauts.
    auto zeile = [](const char* rolle, QWidget* w, const char* name, const char* hilfe) {
      QTest::newRow(rolle) << w << QString::fromUtf8(name)
                           << (hilfe ? QString::fromUtf8(hilfe) : QString());
    };
    zeile("Taste_Komma", control<QPushButton>(f, "Taste_Komma"), "Komma", nullptr);
    zeile("Taste_Enter", control<QPushButton>(f, "Taste_Enter"), "Eingabe bestätigen",
          "Prüft die Antwort");
    zeile("Taste_BS", control<QPushButton>(f, "Taste_BS"), "Löschen",
          "Löscht das letzte Zeichen der Antwort");
    zeile("Taste_PM", control<QPushButton>(f, "Taste_PM"), "Vorzeichen",
          "Hängt ein Minuszeichen an die Antwort an");
    // While the label is empty its name is the bare word. Once it shows something the text follows
    // after a colon, which anzeigenNennenIhrenInhalt checks. This row therefore relies on running
    // before that test fills the label.
    zeile("Anzeige leer", control<QLabel>(f, "Anzeige"), "Anzeige",
          "Die Aufgabe und deine Antwort");
    zeile("Tastenfeld", control<QGroupBox>(f, "Tastenfeld"), "Tastenfeld", nullptr);
    zeile("BEnde", control<QPushButton>(f, "BEnde"), "Ende",
          "Beendet das Spiel und schließt das Fenster");
    zeile("BNeu", control<QPushButton>(f, "BNeu"), "Neu", "Beginnt ein neues Spiel");
    zeile("BrettFlaeche", control<PaintBox>(f, "BrettFlaeche"), "Spielbrett", nullptr);

    zeile("SpielArt", control<RadioGroup>(e, "SpielArt"), "Spielart", nullptr);
    // The buttons inside a RadioGroup are widgets with names of their own, so they are checked
    // apart from the box around them. The index counts from 0 in the order of the options.
    zeile("SpielArt 0", control<RadioGroup>(e, "SpielArt")->item(0), "Mensch gegen Computer",
          nullptr);
    zeile("SpielArt 3", control<RadioGroup>(e, "SpielArt")->item(3), "Netzwerkspiel", nullptr);
    zeile("Name1Feld", control<QLineEdit>(e, "Name1Feld"), "Name des 1. Spielers",
          "Gelb, verbindet oben und unten");
    zeile("Name2Feld", control<QLineEdit>(e, "Name2Feld"), "Name des 2. Spielers",
          "Pink, verbindet links und rechts");
    zeile("ServerButton", control<QRadioButton>(e, "ServerButton"), "1. Spieler (Server)", nullptr);
    zeile("ClientButton", control<QRadioButton>(e, "ClientButton"), "2. Spieler (Client)", nullptr);
    zeile("TempoBox", control<QCheckBox>(e, "TempoBox"), "Tempo-Spiel", nullptr);
    zeile("IPEdit", control<QLineEdit>(e, "IPEdit"), "IP-Adresse des Servers", nullptr);
    zeile("IP_Label leer", control<QLabel>(e, "IP_Label"), "Eigene IP-Adresse", nullptr);
    zeile("ConnectButton", control<QPushButton>(e, "ConnectButton"), "Verbinden", nullptr);
    zeile("IPStatus", control<QLabel>(e, "IPStatus"), "Status:", nullptr);
    zeile("ZahlenbereichWahl", control<RadioGroup>(e, "ZahlenbereichWahl"), "Zahlenbereich",
          nullptr);
    zeile("ZahlenbereichWahl 0", control<RadioGroup>(e, "ZahlenbereichWahl")->item(0),
          "natürliche Zahlen", "1, 2, 3, 4 und so weiter");
    zeile("ZahlenbereichWahl 3", control<RadioGroup>(e, "ZahlenbereichWahl")->item(3),
          "positive und negative Dezimalzahlen", nullptr);
    zeile("ZeigerRegler", control<QSlider>(e, "ZeigerRegler"), "Cursorgeschwindigkeit", nullptr);
    zeile("EscButton", control<QPushButton>(e, "EscButton"), "Abbruch", nullptr);
    zeile("OkButton", control<QPushButton>(e, "OkButton"), "Ok",
          "Übernimmt die Namen und das Tempo");
  }
  void namenUndBeschreibungen() {
    QFETCH(QWidget*, steuerelement);
    QFETCH(QString, name);
    QFETCH(QString, beschreibung);
    // QVERIFY leaves the function on failure, so a control that was not found is reported as such
    // and not as a wrong name.
    QVERIFY(steuerelement);
    QCOMPARE(zugaenglich(steuerelement, QAccessible::Name), name);
    // The test is for null and not for empty: a row that expected "" would still be compared and
    // would demand that there is no description.
    if (!beschreibung.isNull())
      QCOMPARE(zugaenglich(steuerelement, QAccessible::Description), beschreibung);
  }

  // No control of any window is left without a name, also none added later.
  void jedesSteuerelementHatEinenNamen() {
    // The element type is spelled out because the members point to different window classes, from
    // which no common type could be deduced. A new window is covered only once it is added to this
    // list.
    for (QWidget* fenster :
         std::initializer_list<QWidget*>{p.Titelbild, p.Einstell, p.Spielfeld, p.Korrektur}) {
      // The search goes down through all levels, so labels, group boxes and plain containers need
      // a name too, not just what can be operated. The window itself is not among its children;
      // its name is checked in fensterRolleUndTitel.
      for (QWidget* w : fenster->findChildren<QWidget*>()) {
        if (w->objectName().startsWith(QLatin1String("qt_"))) continue;  // Qt's own parts
        QVERIFY2(!zugaenglich(w, QAccessible::Name).trimmed().isEmpty(),
                 qPrintable(QStringLiteral("%1 »%2« in %3 ohne Namen")
                                .arg(QLatin1String(w->metaObject()->className()), w->objectName(),
                                     fenster->windowTitle())));
      }
    }
  }

  // The labels whose text changes say what they are and what they show.
  void anzeigenNennenIhrenInhalt() {
    Spielfenster& f = *p.Spielfeld;
    // Sets the task's text directly, so the expected name does not depend on which task the game
    // would draw. It must be in place before the input, after which the label is expected to show
    // task and answer together: "2+3=" and '5' give "2+3=5".
    PartieStellung::aufgabe(p.partie).AufgabeText = "2+3=";
    f.UserInput('5');
    QCOMPARE(zugaenglich(control<QLabel>(f, "Anzeige"), QAccessible::Name),
             QStringLiteral("Anzeige: 2+3=5"));
    control<QLabel>(p.Einstell, "IP_Label")->setText(QStringLiteral("10.0.0.7"));
    QCOMPARE(zugaenglich(control<QLabel>(p.Einstell, "IP_Label"), QAccessible::Name),
             QStringLiteral("Eigene IP-Adresse: 10.0.0.7"));
    // Undoes the changes, because p is shared: the address goes, the backspace takes the 5 out of
    // the answer again, and the task's text is emptied.
    control<QLabel>(p.Einstell, "IP_Label")->clear();
    f.UserInput('\b');
    PartieStellung::aufgabe(p.partie).AufgabeText.clear();
  }

  // Every window is announced as a window (not as a filler) with its title,
  // also after the title changed for the next game.
  void fensterRolleUndTitel() {
    const QList<QWidget*> fenster = {p.Spielfeld, p.Titelbild,    p.Einstell,
                                     p.Korrektur, p.Spielregeln,  p.Lernstand,
                                     p.WerSpielt, p.Klassenliste, p.Passwort};
    for (QWidget* w : fenster) {
      QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
      QVERIFY(i);
      // Both roles pass here, as the list mixes windows and dialogs. The checks after the loop pin
      // down the exact role for four of them.
      QVERIFY2(i->role() == QAccessible::Window || i->role() == QAccessible::Dialog,
               qPrintable(w->windowTitle()));
      QCOMPARE(i->text(QAccessible::Name), w->windowTitle());
    }
    // No null check is needed, since the loop has already verified this window's interface. The
    // same interface is asked again after each new title below, which shows that the name is read
    // afresh and not kept from the start.
    QAccessibleInterface* spiel = QAccessible::queryAccessibleInterface(p.Spielfeld);
    QCOMPARE(spiel->role(), QAccessible::Window);
    // The windows that ask something and close are dialogs.
    for (QWidget* w : {static_cast<QWidget*>(p.WerSpielt), static_cast<QWidget*>(p.Passwort)})
      QCOMPARE(QAccessible::queryAccessibleInterface(w)->role(), QAccessible::Dialog);
    QCOMPARE(QAccessible::queryAccessibleInterface(p.Klassenliste.data())->role(),
             QAccessible::Window);
    for (const char* titel : {"Zahlenwabe V0.1 - Kleines 1x1", "Spieler: Anna"}) {
      p.Spielfeld->setWindowTitle(QString::fromUtf8(titel));
      QCOMPARE(spiel->text(QAccessible::Name), QString::fromUtf8(titel));
    }
    // Its parts keep their own roles.
    QCOMPARE(
        QAccessible::queryAccessibleInterface(control<QPushButton>(p.Spielfeld, "BEnde"))->role(),
        QAccessible::Button);
  }

  // The board's description is the status line, and follows it.
  void brettBeschreibungFolgtDerStatuszeile() {
    Spielfenster& f = *p.Spielfeld;
    f.aktivieren();
    // The texts are renewed by StatusZeigen, so each change to the game below is followed by
    // another call before the description is read.
    f.StatusZeigen();
    const QString erster = QString::fromStdString(p.einstellungen.spieler1Name) + " ist am Zug!";
    QCOMPARE(f.statusText(), erster);
    QCOMPARE(zugaenglich(control<PaintBox>(f, "BrettFlaeche"), QAccessible::Description), erster);
    PartieStellung::SpielerWechsel(f.partie());
    f.StatusZeigen();
    QCOMPARE(zugaenglich(control<PaintBox>(f, "BrettFlaeche"), QAccessible::Description),
             QStringLiteral("Der PC ist am Zug!"));
    // The winner named is the player whose turn it is. The end is set after the change of turn, so
    // the text speaks of the PC and not of the first player.
    PartieStellung::spielEnde(f.partie()) = true;
    f.StatusZeigen();
    QCOMPARE(zugaenglich(control<PaintBox>(f, "BrettFlaeche"), QAccessible::Description),
             QStringLiteral("Der PC hat gewonnen!"));
    // Takes the end of the game back so that it does not reach the next test through p.
    PartieStellung::spielEnde(f.partie()) = false;
  }

  // Tab goes down the left column (game mode, network group, strength,
  // mistakes), then
  // down the right one (names, number range, speed, view), then to "Abbruch"
  // and "Ok".
  void fokusFolgeDerEinstellungen() {
    TEinstell& e = *p.Einstell;
    QList<QWidget*> erwartet;
    // The length is asked from the group, so an option added to it is expected in the order
    // without a change here.
    for (int i = 0; i < control<RadioGroup>(e, "SpielArt")->count(); ++i)
      erwartet << control<RadioGroup>(e, "SpielArt")->item(i);
    erwartet << control<QRadioButton>(e, "ServerButton") << control<QCheckBox>(e, "TempoBox")
             << control<QRadioButton>(e, "ClientButton") << control<QLineEdit>(e, "IPEdit")
             << control<QPushButton>(e, "ConnectButton");
    for (int i = 0; i < control<RadioGroup>(e, "StaerkeBox")->count(); ++i)
      erwartet << control<RadioGroup>(e, "StaerkeBox")->item(i);
    erwartet << control<QCheckBox>(e, "FehlerBox") << control<QCheckBox>(e, "RechenhilfeBox")
             << control<QCheckBox>(e, "PassendBox") << control<QLineEdit>(e, "Name1Feld")
             << control<QLineEdit>(e, "Name2Feld");
    for (int i = 0; i < control<RadioGroup>(e, "ZahlenbereichWahl")->count(); ++i)
      erwartet << control<RadioGroup>(e, "ZahlenbereichWahl")->item(i);
    erwartet << control<QSlider>(e, "ZeigerRegler") << control<QCheckBox>(e, "GrossBox")
             << control<QPushButton>(e, "EscButton") << control<QPushButton>(e, "OkButton");

    // Every control that takes the focus by Tab is in the list.
    for (QWidget* w : e.findChildren<QWidget*>())
      if ((w->focusPolicy() & Qt::TabFocus) && !w->objectName().startsWith(QLatin1String("qt_")))
        QVERIFY2(erwartet.contains(w), w->metaObject()->className());

    // The focus chain is a ring through all widgets of the window, including labels and boxes that
    // Tab passes over. The walk starts at the first expected control, keeps only those in the
    // list, and ends when it is back at the start.
    QList<QWidget*> folge;
    QWidget* w = erwartet.first();
    do {
      if (erwartet.contains(w) && !folge.contains(w)) folge << w;
      w = w->nextInFocusChain();
    } while (w != erwartet.first());
    // Compares length and order at once, so a control that the ring never reached fails as well as
    // one in the wrong place.
    QCOMPARE(folge, erwartet);
  }
};

}  // namespace zw

// Creates the QApplication before the test object runs, which is why initTestCase can use qApp.
// The moc file is included below because the class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(zw::ZugaenglichkeitTest)
#include "test_zugaenglichkeit.moc"
