// The Lernstand window where the school server takes Kerberos tickets,
// driven offscreen against a throw-away KDC and PostgreSQL: a teacher types
// her role and no password, and her own ticket logs her in; a child's ticket
// does not open her role, and the log-in shows again with the reason.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "platform/anwendung.h"
#include "platform/modal.h"
#include "tests/windows/lernstand_gelesen.h"
#include "tests/windows/steuerelement.h"
#include "testserver.h"
#include "testverzeichnis.h"
#include "windows/lernstand.h"

namespace zw {

using testhilfe::control;

class TicketFensterTest : public QObject {
  Q_OBJECT

  std::unique_ptr<verzeichnis::TestVerzeichnis> verzeichnis;
  // Declared after the directory, so it is also destroyed before it; its keytab and krb5.conf come
  // from that directory's folder.
  std::unique_ptr<lernstand::TestServer> server;
  QTemporaryDir ordner;

  // Takes the ticket for the given principal, then opens a fresh window, chooses the second
  // source, types the role and clicks the log-in. The password field stays untouched, so only the
  // ticket can prove who is asking.
  std::unique_ptr<TLernstand> anmelden(const char* ticket, const QString& rolle) {
    verzeichnis->ticket(ticket);
    auto f = std::make_unique<TLernstand>();
    f->datei = ordner.filePath(QStringLiteral("lernstand.sqlite")).toStdString();
    // The leading space keeps the added options apart from the string before them. With
    // gssencmode=require libpq gives up when no GSSAPI encryption can be negotiated, so no plain
    // connection can make a test pass.
    f->schulserver.verbindung = server->verbindung() + " user=zw_kind gssencmode=require";
    f->lesen();
    testhilfe::gelesen(f);
    f->show();
    control<QComboBox>(f, "Quelle")->setCurrentIndex(1);
    control<QLineEdit>(f, "Rolle")->setText(rolle);
    control<QPushButton>(f, "Anmelden")->click();
    testhilfe::gelesen(f);
    return f;
  }

 private slots:
  void initTestCase() {
    anwendungEinrichten(*qApp);
    // Answers a modal request with Ok at once, as nobody is there to click it away.
    modal::setMessageHandler([](const modal::Request&) { return modal::Answer::Ok; });
    // QFAIL leaves the function, so the SQL below never runs on a server that failed to start, and
    // Qt Test skips the test functions.
    try {
      verzeichnis = std::make_unique<verzeichnis::TestVerzeichnis>();
      server = std::make_unique<lernstand::TestServer>();
      server->kerberosEinschalten(verzeichnis->ordner() + "/postgres.keytab",
                                  verzeichnis->ordner() + "/krb5.conf", "ZW.TEST");
    } catch (const std::exception& e) {
      QFAIL(e.what());
    }
    // The role must exist before a ticket can open it. The two answers belong to two children,
    // which gives the list "Kind" its two entries, Ana first.
    server->sql(
        "CREATE ROLE zw_lehrkraft_berg LOGIN IN ROLE zw_lehrkraft;"
        "INSERT INTO lehrkraft_klassen VALUES ('zw_lehrkraft_berg', 0);"
        "INSERT INTO antworten(id, rechner, zeit, name, art, bereich, aufgabe, loesung, antwort,"
        " richtig, millisekunden) VALUES"
        "('00000000000000000000000000000001','pc1','2026-12-15 08:00','Ana',300,1,'7 · 8 =','56',"
        "'56',true,2000),"
        "('00000000000000000000000000000002','pc2','2026-12-15 09:00','Bo',300,1,'6 · 7 =','42',"
        "'41',false,3000)");
  }
  void cleanupTestCase() {
    // The server goes before the directory whose files it was set up with; reset() on an empty
    // pointer does nothing, so this also holds after a failed start.
    server.reset();
    verzeichnis.reset();
  }

  void lehrkraftMitIhremTicket() {
    auto f = anmelden("berg", QStringLiteral("zw_lehrkraft_berg"));
    // On failure the window's own hint is printed, which tells why the log-in was refused.
    QVERIFY2(f->schulserverGewaehlt(), qPrintable(control<QLabel>(f, "Hinweis")->text()));
    QVERIFY(!control<QLineEdit>(f, "Passwort")->isVisible());
    QComboBox* kind = control<QComboBox>(f, "Kind");
    QCOMPARE(kind->count(), 2);
    QCOMPARE(kind->itemText(0), QStringLiteral("Ana"));
    // Closing ends the log-in: the next opening asks again.
    f->hide();
    f->show();
    QVERIFY(!f->schulserverGewaehlt());
  }

  // The same role as in the test before, so the ticket alone makes the difference. The empty list
  // "Kind" shows that no child's name came through.
  void kindesTicketOeffnetKeineLehrkraft() {
    auto f = anmelden("anna", QStringLiteral("zw_lehrkraft_berg"));
    QVERIFY(!f->schulserverGewaehlt());
    QCOMPARE(control<QLabel>(f, "Hinweis")->text(),
             QStringLiteral("Der Schulserver hat die Anmeldung abgelehnt: "
                            "Benutzer oder Passwort ist falsch."));
    QVERIFY(control<QLineEdit>(f, "Passwort")->isVisible());
    QCOMPARE(control<QComboBox>(f, "Kind")->count(), 0);
  }
};

}  // namespace zw

QTEST_MAIN(zw::TicketFensterTest)
#include "test_lernstand_ticket.moc"
