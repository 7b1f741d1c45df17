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

#include "../windows/steuerelement.h"
#include "app/programm.h"
#include "app/start.h"
#include "platform/anwendung.h"
#include "platform/modal.h"
#include "windows/einstellungen.h"
#include "windows/korrektur.h"
#include "windows/lernstand.h"
#include "windows/spielfeld.h"
#include "windows/spielregeln.h"
#include "windows/titelbild.h"

namespace zw {

using testhilfe::control;

namespace {

QString zugaenglich(QObject* o, QAccessible::Text art) {
  QAccessibleInterface* i = QAccessible::queryAccessibleInterface(o);
  return i ? i->text(art) : QStringLiteral("<keine Schnittstelle>");
}

}  // namespace

class ZugaenglichkeitTest : public QObject {
  Q_OBJECT

  Programm p;

 private slots:
  void initTestCase() {
    anwendungEinrichten(*qApp);
    modal::setMessageHandler([](const modal::Request&) { return modal::Answer::Ok; });
    fensterErzeugen(p);
  }
  void cleanupTestCase() { fensterFreigeben(p); }

  void namenUndBeschreibungen_data() {
    QTest::addColumn<QWidget*>("steuerelement");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("beschreibung");  // null: not checked
    Spielfenster& f = *p.Spielfeld;
    TEinstell& e = *p.Einstell;
    for (int z = 0; z <= 9; ++z)
      QTest::addRow("Taste_%d", z) << static_cast<QWidget*>(f.zifferTaste(z))
                                   << QStringLiteral("Ziffer %1").arg(z) << QString();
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
    zeile("Anzeige leer", control<QLabel>(f, "Anzeige"), "Anzeige",
          "Die Aufgabe und deine Antwort");
    zeile("Tastenfeld", control<QGroupBox>(f, "Tastenfeld"), "Tastenfeld", nullptr);
    zeile("BEnde", control<QPushButton>(f, "BEnde"), "Ende",
          "Beendet das Spiel und schließt das Fenster");
    zeile("BNeu", control<QPushButton>(f, "BNeu"), "Neu", "Beginnt ein neues Spiel");
    zeile("BrettFlaeche", control<PaintBox>(f, "BrettFlaeche"), "Spielbrett", nullptr);

    zeile("SpielArt", e.SpielArt, "Spielart", nullptr);
    zeile("SpielArt 0", e.SpielArt->item(0), "Mensch gegen Computer", nullptr);
    zeile("SpielArt 3", e.SpielArt->item(3), "Netzwerkspiel", nullptr);
    zeile("Name1Feld", e.Name1Feld, "Name des 1. Spielers", "Gelb, verbindet oben und unten");
    zeile("Name2Feld", e.Name2Feld, "Name des 2. Spielers", "Pink, verbindet links und rechts");
    zeile("ServerButton", e.ServerButton, "1. Spieler (Server)", nullptr);
    zeile("ClientButton", e.ClientButton, "2. Spieler (Client)", nullptr);
    zeile("TempoBox", e.TempoBox, "Tempo-Spiel", nullptr);
    zeile("IPEdit", e.IPEdit, "IP-Adresse des Servers", nullptr);
    zeile("IP_Label leer", e.IP_Label, "Eigene IP-Adresse", nullptr);
    zeile("ConnectButton", e.ConnectButton, "Verbinden", nullptr);
    zeile("IPStatus", e.IPStatus, "Status:", nullptr);
    zeile("ZahlenbereichWahl", e.ZahlenbereichWahl, "Zahlenbereich", nullptr);
    zeile("ZahlenbereichWahl 0", e.ZahlenbereichWahl->item(0), "natürliche Zahlen",
          "1, 2, 3, 4 und so weiter");
    zeile("ZahlenbereichWahl 3", e.ZahlenbereichWahl->item(3),
          "positive und negative Dezimalzahlen", nullptr);
    zeile("ZeigerRegler", e.ZeigerRegler, "Cursorgeschwindigkeit", nullptr);
    zeile("EscButton", e.EscButton, "Abbruch", nullptr);
    zeile("OkButton", e.OkButton, "Ok", "Übernimmt die Namen und das Tempo");
  }
  void namenUndBeschreibungen() {
    QFETCH(QWidget*, steuerelement);
    QFETCH(QString, name);
    QFETCH(QString, beschreibung);
    QVERIFY(steuerelement);
    QCOMPARE(zugaenglich(steuerelement, QAccessible::Name), name);
    if (!beschreibung.isNull())
      QCOMPARE(zugaenglich(steuerelement, QAccessible::Description), beschreibung);
  }

  // No control of any window is left without a name, also none added later.
  void jedesSteuerelementHatEinenNamen() {
    for (QWidget* fenster :
         std::initializer_list<QWidget*>{p.Titelbild, p.Einstell, p.Spielfeld, p.Korrektur}) {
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
    p.partie.Aufgabe.AufgabeText = "2+3=";
    f.UserInput('5');
    QCOMPARE(zugaenglich(control<QLabel>(f, "Anzeige"), QAccessible::Name),
             QStringLiteral("Anzeige: 2+3=5"));
    p.Einstell->IP_Label->setText(QStringLiteral("10.0.0.7"));
    QCOMPARE(zugaenglich(p.Einstell->IP_Label, QAccessible::Name),
             QStringLiteral("Eigene IP-Adresse: 10.0.0.7"));
    p.Einstell->IP_Label->clear();
    f.UserInput('\b');
    p.partie.Aufgabe.AufgabeText.clear();
  }

  // Every window is announced as a window (not as a filler) with its title,
  // also after the title changed for the next game.
  void fensterRolleUndTitel() {
    const QList<QWidget*> fenster = {p.Spielfeld, p.Titelbild,   p.Einstell,
                                     p.Korrektur, p.Spielregeln, p.Lernstand};
    for (QWidget* w : fenster) {
      QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
      QVERIFY(i);
      QVERIFY2(i->role() == QAccessible::Window || i->role() == QAccessible::Dialog,
               qPrintable(w->windowTitle()));
      QCOMPARE(i->text(QAccessible::Name), w->windowTitle());
    }
    QAccessibleInterface* spiel = QAccessible::queryAccessibleInterface(p.Spielfeld);
    QCOMPARE(spiel->role(), QAccessible::Window);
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
    f.StatusZeigen();
    const QString erster = QString::fromStdString(p.Spieler1Name) + " ist am Zug!";
    QCOMPARE(f.statusText(), erster);
    QCOMPARE(zugaenglich(control<PaintBox>(f, "BrettFlaeche"), QAccessible::Description), erster);
    f.partie().SpielerWechsel();
    f.StatusZeigen();
    QCOMPARE(zugaenglich(control<PaintBox>(f, "BrettFlaeche"), QAccessible::Description),
             QStringLiteral("Der PC ist am Zug!"));
    f.partie().SpielEnde = true;
    f.StatusZeigen();
    QCOMPARE(zugaenglich(control<PaintBox>(f, "BrettFlaeche"), QAccessible::Description),
             QStringLiteral("Der PC hat gewonnen!"));
    f.partie().SpielEnde = false;
  }

  // Tab goes down the left column (game mode, network group, strength,
  // mistakes), then
  // down the right one (names, number range, speed, view), then to "Abbruch"
  // and "Ok".
  void fokusFolgeDerEinstellungen() {
    TEinstell& e = *p.Einstell;
    QList<QWidget*> erwartet;
    for (int i = 0; i < e.SpielArt->count(); ++i) erwartet << e.SpielArt->item(i);
    erwartet << e.ServerButton << e.TempoBox << e.ClientButton << e.IPEdit << e.ConnectButton;
    for (int i = 0; i < e.StaerkeBox->count(); ++i) erwartet << e.StaerkeBox->item(i);
    erwartet << e.FehlerBox << e.Name1Feld << e.Name2Feld;
    for (int i = 0; i < e.ZahlenbereichWahl->count(); ++i) erwartet << e.ZahlenbereichWahl->item(i);
    erwartet << e.ZeigerRegler << e.GrossBox << e.EscButton << e.OkButton;

    // Every control that takes the focus by Tab is in the list.
    for (QWidget* w : e.findChildren<QWidget*>())
      if ((w->focusPolicy() & Qt::TabFocus) && !w->objectName().startsWith(QLatin1String("qt_")))
        QVERIFY2(erwartet.contains(w), w->metaObject()->className());

    QList<QWidget*> folge;
    QWidget* w = erwartet.first();
    do {
      if (erwartet.contains(w) && !folge.contains(w)) folge << w;
      w = w->nextInFocusChain();
    } while (w != erwartet.first());
    QCOMPARE(folge, erwartet);
  }
};

}  // namespace zw

QTEST_MAIN(zw::ZugaenglichkeitTest)
#include "test_zugaenglichkeit.moc"
