// The program's start: only the title window (and with "-bkg" the background
// window) is made; every other window is made when it is first asked for,
// joined as when every window is made up front (fensterErzeugen, the path of
// the tests and the larger view's measurement), and shows the same.
#include <QApplication>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/netzsitzung.h"
#include "app/programm.h"
#include "app/start.h"
#include "sockets/netzspiel.h"
#include "sockets/netzsuche.h"
#include "protocol/nachrichten.h"
#include "platform/anwendung.h"
#include "platform/modal.h"
#include "tests/windows/steuerelement.h"
#include "windows/einstellungen.h"
#include "windows/hintergrund.h"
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

std::unique_ptr<Programm> programm(const QStringList& argumente, bool alleFenster) {
  auto p = std::make_unique<Programm>();
  p->argumente = argumente;
  if (alleFenster)
    fensterErzeugen(*p);
  else
    titelfensterErzeugen(*p);
  return p;
}

// What the settings dialog shows.
QStringList dialog(TEinstell* e) {
  return {control<QLineEdit>(e, "Name1Feld")->text(), control<QLineEdit>(e, "Name2Feld")->text(),
          QString::number(static_cast<int>(e->staerke())), QString::number(e->grosseDarstellung()),
          QString::number(e->fehlerWiederholen())};
}

}  // namespace

class StartTest : public QObject {
  Q_OBJECT
  static inline QTemporaryDir dir_;

 private slots:
  void initTestCase() {
    anwendungEinrichten(*qApp);
    QVERIFY(dir_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.path()));
    modal::setMessageHandler([](const modal::Request&) { return modal::Answer::Ok; });
  }
  void cleanup() {
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
  }

  void titelfensterAllein_data() {
    QTest::addColumn<QStringList>("argumente");
    QTest::newRow("ohne") << QStringList{};
    QTest::newRow("-bkg") << QStringList{QStringLiteral("-bkg")};
    QTest::newRow("test") << QStringList{QStringLiteral("test")};
  }
  // At start the title window alone; the settings are the program's all the
  // same (the test mode's players, the choices kept per user).
  void titelfensterAllein() {
    QFETCH(QStringList, argumente);
    auto p = programm(argumente, false);
    QVERIFY(p->Titelbild);
    QCOMPARE(bool(p->BackGr), argumente.value(0) == QLatin1String("-bkg"));
    QVERIFY(!p->Einstell && !p->Spielfeld && !p->Korrektur && !p->Spielregeln);
    QVERIFY(!p->Lernstand && !p->Klassenliste && !p->WerSpielt && !p->Passwort && !p->Sitzung);
    QVERIFY(p->Netz && p->Antwort && p->Suche);
    auto alle = programm(argumente, true);
    QCOMPARE(p->partie.testmodus(), alle->partie.testmodus());
    QCOMPARE(p->einstellungen.spieler1Name, alle->einstellungen.spieler1Name);
    QCOMPARE(p->einstellungen.spieler2Name, alle->einstellungen.spieler2Name);
    QCOMPARE(p->partie.staerke(), alle->partie.staerke());
  }

  void einstellungenBeimErstenMal_data() { titelfensterAllein_data(); }
  // "Einstellungen" in the title menu makes the dialog, showing what it
  // shows when made up front (in the test mode the login's name, not "PC"),
  // with the network session joined to its choices and the windows its
  // allowed percentage is measured on.
  void einstellungenBeimErstenMal() {
    QFETCH(QStringList, argumente);
    auto p = programm(argumente, false);
    emit p->Titelbild->einstellungenGewaehlt();
    QVERIFY(p->Einstell);
    QTRY_VERIFY(p->Einstell->isVisible());
    QVERIFY(p->Sitzung);
    QVERIFY(p->Korrektur && p->Spielregeln && p->Lernstand);
    auto alle = programm(argumente, true);
    QCOMPARE(dialog(p->Einstell), dialog(alle->Einstell));
    // Asked again: the same dialog.
    TEinstell* erster = p->Einstell;
    p->Einstell->hide();
    emit p->Titelbild->einstellungenGewaehlt();
    QCOMPARE(p->Einstell.data(), erster);
  }

  // A task kind in the title menu makes the game window (with its correction
  // window) and opens the game; the rules and the Lernstand window (with its
  // class list and password window) come when asked for.
  void fensterWennGebraucht() {
    auto p = programm({}, false);
    p->einstellungen.spieler1Name = "Anna";
    emit p->Titelbild->spielGewaehlt(QStringLiteral("Zahlenwabe V0.1 - Kleines 1x1"), 300);
    QVERIFY(p->Spielfeld && p->Korrektur);
    QVERIFY(!p->Einstell);
    QTRY_VERIFY(p->Spielfeld->isVisible());
    QCOMPARE(p->Spielfeld->windowTitle(), QStringLiteral("Zahlenwabe V0.1 - Kleines 1x1"));
    p->Spielfeld->schliessenOhneNachricht();

    QVERIFY(!p->Spielregeln);
    emit p->Titelbild->spielregelnGewaehlt();
    QVERIFY(p->Spielregeln);
    QTRY_VERIFY(p->Spielregeln->isVisible());
    p->Spielregeln->hide();

    QVERIFY(!p->Lernstand);
    emit p->Titelbild->lernstandGewaehlt();
    QVERIFY(p->Lernstand && p->Klassenliste && p->Passwort);
    QTRY_VERIFY(p->Lernstand->isVisible());
  }

  // A network client's game window is made by the server's start message,
  // also when no game was opened on this machine before; the connection's
  // loss before any game window exists closes nothing and asks nothing more
  // than the message.
  void netzstartMachtSpielfenster() {
    auto p = programm({}, false);
    TEinstell* e = einstellungsfenster(*p);
    QVERIFY(e && p->Sitzung);
    e->hide();
    QVERIFY(!p->Spielfeld);
    p->einstellungen.spielart = TSpielart::NetzClient;
    p->einstellungen.spieler2Name = "Ben";
    netz::Nachricht start;
    start.tag = 'S';
    start.art = 300;
    emit p->Netz->nachrichtEmpfangen(netz::Rolle::Client, start);
    QVERIFY(p->Spielfeld && p->Korrektur);
    QCOMPARE(p->Spielfeld->windowTitle(), QStringLiteral("Spieler: Ben"));

    auto q = programm({}, false);
    einstellungsfenster(*q)->hide();
    int meldungen = 0;
    modal::setMessageHandler([&meldungen](const modal::Request&) {
      ++meldungen;
      return modal::Answer::Ok;
    });
    emit q->Netz->verloren(netz::Rolle::Server);
    QTRY_COMPARE(meldungen, 1);
    QVERIFY(!q->Spielfeld);
    modal::setMessageHandler([](const modal::Request&) { return modal::Answer::Ok; });
  }

  // A child still called "Mensch" is asked for a name first: the game's
  // start makes the dialog, and the game opens once it is left.
  void platzhalterMachtDialog() {
    auto p = programm({}, false);
    p->einstellungen.spieler1Name = "Mensch";
    emit p->Titelbild->spielGewaehlt(QStringLiteral("Zahlenwabe V0.1 - Addition bis 100"), 100);
    QVERIFY(p->Einstell);
    QTRY_VERIFY(p->Einstell->isVisible());
    QVERIFY(!p->Spielfeld || !p->Spielfeld->isVisible());
    control<QLineEdit>(p->Einstell, "Name1Feld")->setText(QStringLiteral("Ben"));
    p->Einstell->EscButtonClick();
    QTRY_VERIFY(p->Spielfeld && p->Spielfeld->isVisible());
  }
};

}  // namespace zw

QTEST_MAIN(zw::StartTest)
#include "test_start.moc"
