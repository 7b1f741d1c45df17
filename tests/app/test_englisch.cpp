// The program in English, with the catalogue loaded as for an English system:
// what a screen reader learns about the windows, the network session's
// message boxes and the buttons of a real message box.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTableWidget>
#include <QTcpServer>
#include <QtTest>
#include <functional>

#include "app/netzsitzung.h"
#include "app/programm.h"
#include "app/start.h"
#include "common/uebersetzbar.h"
#include "sockets/netzspiel.h"
#include "platform/anwendung.h"
#include "platform/modal.h"
#include "platform/uebersetzung.h"
#include "tests/game/partiestellung.h"
#include "tests/windows/steuerelement.h"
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

// What gives a German text away: umlauts and ß, and a few frequent words.
QString deutscherRest(const QString& text) {
  static const QRegularExpression deutsch(
      QStringLiteral("[äöüÄÖÜß]|\\b(und|der|die|das|nicht|Spiel|Spieler|Aufgabe|Einstellungen|"
                     "Abbrechen|Ende|Zahlen|Rechner|Feld)\\b"));
  const QRegularExpressionMatch m = deutsch.match(text);
  return m.hasMatch() ? m.captured() : QString();
}

}  // namespace

class EnglischTest : public QObject {
  Q_OBJECT

  Programm p;
  QList<modal::Request> meldungen;
  // Runs inside the handler while a box is answered (a box that is closed
  // while it shows).
  std::function<void(const modal::Request&)> waehrendMeldung;
  // The boxes are kept open until the test answers them.
  bool offenHalten = false;

  void meldungenMitschreiben() {
    modal::setMessageHandler([this](const modal::Request& r) {
      meldungen << r;
      if (waehrendMeldung) waehrendMeldung(r);
      return offenHalten ? std::nullopt : std::optional(modal::Answer::Ok);
    });
  }

 private slots:
  void initTestCase() {
    QVERIFY(texteLaden(*QCoreApplication::instance(), Sprache::Englisch));
    // As the program's main does: the rules layer's texts through Qt.
    setTranslateFunction(&translateWithQt);
    anwendungEinrichten(*qApp);
    meldungenMitschreiben();
    fensterErzeugen(p);
  }
  void cleanupTestCase() {
    modal::setMessageHandler({});
    fensterFreigeben(p);
  }
  void init() {
    meldungen.clear();
    waehrendMeldung = nullptr;
    offenHalten = false;
  }

  void namenUndBeschreibungen_data() {
    QTest::addColumn<QWidget*>("steuerelement");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("beschreibung");  // null: not checked
    Spielfenster& f = *p.Spielfeld;
    TEinstell& e = *p.Einstell;
    auto zeile = [](const char* rolle, QWidget* w, const char* name, const char* hilfe) {
      QTest::newRow(rolle) << w << QString::fromUtf8(name)
                           << (hilfe ? QString::fromUtf8(hilfe) : QString());
    };
    zeile("Taste 0", f.zifferTaste(0), "Digit 0", nullptr);
    zeile("Taste 7", f.zifferTaste(7), "Digit 7", nullptr);
    zeile("Taste_Enter", control<QPushButton>(f, "Taste_Enter"), "Confirm answer",
          "Checks the answer");
    zeile("Anzeige leer", control<QLabel>(f, "Anzeige"), "Display", "The task and your answer");
    zeile("BrettFlaeche", control<PaintBox>(f, "BrettFlaeche"), "Game board", nullptr);
    zeile("BEnde", control<QPushButton>(f, "BEnde"), "Quit",
          "Stops the game and closes the window");
    zeile("SpielArt 2", control<RadioGroup>(e, "SpielArt")->item(2), "Computer against human",
          "The computer plays yellow and starts, you play pink");
    zeile("Name1Feld", control<QLineEdit>(e, "Name1Feld"), "Name of player 1",
          "Yellow, connects top and bottom");
    zeile("TempoBox", control<QCheckBox>(e, "TempoBox"), "Tempo game", nullptr);
    zeile("ZahlenbereichWahl", control<RadioGroup>(e, "ZahlenbereichWahl"), "Number range",
          nullptr);
    zeile("ZahlenbereichWahl 1", control<RadioGroup>(e, "ZahlenbereichWahl")->item(1),
          "positive and negative integers", "for example -2, -1, 0, 1, 2");
    zeile("StaerkeBox 1", control<RadioGroup>(e, "StaerkeBox")->item(1), "medium",
          "The computer sometimes takes another cell and sometimes gets a task wrong");
    zeile("EscButton", control<QPushButton>(e, "EscButton"), "Cancel", nullptr);
    zeile("Lernstand Tabelle", control<QTableWidget>(p.Lernstand, "Tabelle"), "Tasks per task kind",
          nullptr);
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

  // Every name and description given to a control for screen readers is
  // English. A control without one is read by its own visible text; the
  // board's description (the status line) and the rules' example picture are
  // the game windows' own texts.
  void keinDeutschFuerBildschirmleser() {
    int geprueft = 0;
    for (QWidget* fenster : std::initializer_list<QWidget*>{
             p.Titelbild, p.Einstell, p.Spielfeld, p.Korrektur, p.Spielregeln, p.Lernstand}) {
      QList<QWidget*> alle = fenster->findChildren<QWidget*>();
      alle << fenster;
      for (QWidget* w : alle) {
        if (w == control<PaintBox>(p.Spielregeln, "Bild")) continue;
        QStringList texte{w->accessibleName()};
        if (w != control<PaintBox>(p.Spielfeld, "BrettFlaeche"))
          texte << w->accessibleDescription();
        for (const QString& text : texte) {
          if (text.isEmpty()) continue;
          ++geprueft;
          QVERIFY2(deutscherRest(text).isEmpty(),
                   qPrintable(QStringLiteral("%1 »%2«: %3")
                                  .arg(QLatin1String(w->metaObject()->className()), w->objectName(),
                                       text)));
        }
      }
    }
    QVERIFY2(geprueft >= 80, qPrintable(QString::number(geprueft)));
  }

  // The labels whose text changes: the word first, then what they show.
  void anzeigenNennenIhrenInhalt() {
    Spielfenster& f = *p.Spielfeld;
    PartieStellung::aufgabe(p.partie).AufgabeText = "2+3=";
    f.UserInput('5');
    QCOMPARE(zugaenglich(control<QLabel>(f, "Anzeige"), QAccessible::Name),
             QStringLiteral("Display: 2+3=5"));
    f.UserInput('\b');
    PartieStellung::aufgabe(p.partie).AufgabeText.clear();
    control<QLabel>(p.Einstell, "IP_Label")->setText(QStringLiteral("10.0.0.7"));
    QCOMPARE(zugaenglich(control<QLabel>(p.Einstell, "IP_Label"), QAccessible::Name),
             QStringLiteral("Own IP address: 10.0.0.7"));
    control<QLabel>(p.Einstell, "IP_Label")->clear();
  }

  // The network session's boxes, as the connection's reports and the
  // settings dialog's choices bring them up. A reason from the other side
  // and a port number land where the sentence has them, even a reason that
  // itself looks like a placeholder.
  void netzMeldungen() {
    QTcpServer belegt;
    QVERIFY(belegt.listen(QHostAddress::AnyIPv4, 0));
    const struct {
      const char* fall;
      std::function<void()> ausloesen;
      QStringList texte;
    } faelle[] = {
        {"abgelehnt",
         [this] { emit p.Netz->abgelehnt("reason %1 from net/"); },
         {QStringLiteral("Message from the other computer refused:\nreason %1 from net/")}},
        {"Port belegt",
         [this, &belegt] {
           p.Netz->port = belegt.serverPort();
           emit p.Einstell->serverGewaehlt(true);
         },
         {QStringLiteral("Cannot wait on port %1:\nThe port is in use, perhaps by another "
                         "Zahlenwabe.")
              .arg(belegt.serverPort())}},
        // The greeting is closed by its text when the peer goes while it shows.
        {"Begrüßung, dann Abbruch",
         [this] {
           offenHalten = true;
           p.Sitzung->SSocketClientConnect();
           offenHalten = false;
           const QString begruessung = meldungen.value(0).text;
           QVERIFY(modal::messageOpen(begruessung));
           p.Sitzung->verbindungVerloren(netz::Rolle::Server);
           QVERIFY2(!modal::messageOpen(begruessung), "the greeting stays open");
         },
         {QStringLiteral("Connected!\nThe game starts as soon as a task kind is chosen!"),
          QStringLiteral("Connection error\nGame stopped!")}},
    };
    for (const auto& fall : faelle) {
      meldungen.clear();
      fall.ausloesen();
      QStringList texte;
      for (const modal::Request& r : meldungen) texte << r.text;
      QVERIFY2(texte == fall.texte, qPrintable(QStringLiteral("%1: %2").arg(
                                        QLatin1String(fall.fall), texte.join(QLatin1Char('|')))));
    }
    p.Netz->serverAus();
    p.Netz->port = netz::kPort;
  }

  // The client's game window is titled with its player's name.
  void clientFensterTitel() {
    p.einstellungen.spieler2Name = "Ben %1";
    netz::Nachricht start;
    start.tag = 'S';
    start.art = 300;
    emit p.Netz->nachrichtEmpfangen(netz::Rolle::Client, start);
    QVERIFY2(meldungen.isEmpty(), qPrintable(meldungen.value(0).text));
    QCOMPARE(p.Spielfeld->windowTitle(), QStringLiteral("Player: Ben %1"));
    QCoreApplication::processEvents();
  }

  // A real box: a question has "Yes" and "No" with distinct shortcuts, a
  // message "OK"; each box answers with the button pressed.
  void knoepfeEinerEchtenBox() {
    QList<QStringList> knoepfe;
    modal::setMessageHandler({});
    modal::setWindowHook([&knoepfe](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (!box) return;
      QStringList texte;
      QAbstractButton* zuletzt = nullptr;
      for (QAbstractButton* b : box->buttons()) {
        texte << b->text();
        if (box->buttonRole(b) != QMessageBox::YesRole) zuletzt = b;
      }
      texte.sort();
      knoepfe << texte;
      if (zuletzt) zuletzt->click();
    });
    std::optional<modal::Answer> frage;
    bool gemeldet = false;
    modal::question(nullptr, QStringLiteral("Stop the game?"),
                    [&frage](modal::Answer a) { frage = a; });
    modal::message(nullptr, QStringLiteral("Well done!"), [&gemeldet] { gemeldet = true; });
    QTRY_VERIFY(frage && gemeldet);
    modal::setWindowHook({});
    meldungenMitschreiben();
    QCOMPARE(*frage, modal::Answer::No);
    QCOMPARE(knoepfe, (QList<QStringList>{{QStringLiteral("&No"), QStringLiteral("&Yes")},
                                          {QStringLiteral("OK")}}));
  }
};

}  // namespace zw

QTEST_MAIN(zw::EnglischTest)
#include "test_englisch.moc"
