// The school's directory in a whole copy of the program, against the
// throw-away slapd and KDC: the logged-in child is the first player without
// a name question or "Wer spielt?", the second child picks from its class, a
// teacher her ticket proves opens the Lernstand window without the local
// password (the bind user, a kept answer or a forged login do not), a start
// without the network takes the kept answer, and without Verzeichnis=
// nothing changes.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <QElapsedTimer>
#include <fstream>

#include "app/lernstandsitzung.h"
#include "app/verzeichnissitzung.h"
#include "lernstand/klassenliste.h"
#include "lernstand/lehrerpasswort.h"
#include "lernstand/lernstand.h"
#include "platform/anwendung.h"
#include "platform/modal.h"
#include "tests/sockets/zwei_programme.h"
#include "tests/verzeichnis/testverzeichnis.h"
#include "tests/windows/steuerelement.h"
#include "verzeichnis/zwischenspeicher.h"
#include "windows/lehrerpasswort.h"
#include "windows/lernstand.h"
#include "windows/werspielt.h"

namespace zw {

using testhilfe::control;

namespace {

const std::vector<std::string> kKlasse = {"Tom", "Lena"};

struct Rechner : testhilfe::Kopie {
  int spiele = 0;
  int lernstandOffen = 0;
  bool lernstandFrei = false;
  std::string name1, name2;

  Rechner(const QString& daten, const std::string& login)
      : Kopie({}, QStringLiteral("Mensch"), testhilfe::freierPort()) {
    p->aufzeichnung = std::make_unique<lernstand::Aufzeichnung>(
        QDir(daten).filePath(QStringLiteral("lernstand.sqlite")).toStdString(),
        [] { return int64_t{0}; });
    p->einstellungsDatei = QDir(daten).filePath(QStringLiteral("kauz.cfg")).toStdString();
    p->systemEinstellungsDatei =
        QDir(daten).filePath(QStringLiteral("system/kauz.cfg")).toStdString();
    p->Loginname = login;
    p->einstellungen.spieler1Name = TEinstell::platzhalterName();
    p->Einstell->namenZeigen();
  }
  QStringList knoepfe() const {
    QStringList namen;
    for (QPushButton* k : p->WerSpielt->knoepfe()) namen << k->text();
    return namen;
  }
};

}  // namespace

class VerzeichnisTest : public QObject {
  Q_OBJECT

  std::unique_ptr<verzeichnis::TestVerzeichnis> server;
  std::unique_ptr<QTemporaryDir> ordner;
  std::unique_ptr<Rechner> rechner;

  QString daten() const { return ordner->path(); }
  void einstellungen(const std::string& zeilen) {
    std::ofstream(QDir(daten()).filePath(QStringLiteral("kauz.cfg")).toStdString()) << zeilen;
  }
  std::string verzeichnisZeilen(const std::string& art, const std::string& adresse,
                                bool leser) const {
    std::string z = "Verzeichnis=" + adresse + "\nVerzeichnisArt=" + art +
                    "\nVerzeichnisZertifikate=" + server->zertifikate() + "\n";
    z += art == "linuxmuster"
             ? "VerzeichnisBasis=ou=lmn,dc=zw,dc=test\n"
             : "VerzeichnisBasis=ou=ucs,dc=zw,dc=test\nVerzeichnisSchule=GSMITTE\n";
    if (leser)
      z += std::string("VerzeichnisBindDN=") + verzeichnis::TestVerzeichnis::kLeserDN +
           "\nVerzeichnisPasswortDatei=" + server->passwortDatei() + "\n";
    return z;
  }
  // A fresh copy of the program for `login`; true when it asked the
  // directory, and then its answer has come.
  bool starten(const std::string& login, TSpielart spielart, const char* name2) {
    rechner = std::make_unique<Rechner>(daten(), login);
    rechner->p->einstellungen.spielart = spielart;
    rechner->p->einstellungen.spieler2Name = name2;
    rechner->p->Einstell->namenZeigen();
    if (!verzeichnisFragen(*rechner->p, daten())) return false;
    QSignalSpy antwort(rechner->p->Verzeichnis.data(), &Verzeichnisabfrage::beantwortet);
    if (!antwort.wait(10000)) return false;
    return true;
  }
  void systemEinstellungen(const std::string& zeilen) {
    QDir(daten()).mkpath(QStringLiteral("system"));
    std::ofstream(QDir(daten()).filePath(QStringLiteral("system/kauz.cfg")).toStdString())
        << zeilen;
  }
  void spielen() { spielStarten(*rechner->p, QStringLiteral("Testspiel"), 300); }

 private slots:
  void initTestCase() {
    anwendungEinrichten(*qApp);
    server = std::make_unique<verzeichnis::TestVerzeichnis>();
    modal::setMessageHandler([](const modal::Request&) { return modal::Answer::Ok; });
    modal::setWindowHook([this](QWidget* w) {
      if (!rechner) return;
      if (w == rechner->p->Spielfeld) {
        ++rechner->spiele;
        rechner->name1 = rechner->p->einstellungen.spieler1Name;
        rechner->name2 = rechner->p->einstellungen.spieler2Name;
        rechner->f()->schliessenOhneNachricht();
      } else if (w == rechner->p->Lernstand) {
        ++rechner->lernstandOffen;
        rechner->lernstandFrei = rechner->p->Lernstand->aendernErlaubt();
        w->hide();
      }
    });
  }
  void cleanupTestCase() { server.reset(); }
  void init() {
    ordner = std::make_unique<QTemporaryDir>();
    lernstand::klassenlisteSchreiben(
        QDir(daten()).filePath(QString::fromUtf8(lernstand::kKlassenlisteDatei)).toStdString(),
        kKlasse);
    server->keinTicket();
  }
  void cleanup() { rechner.reset(); }

  // Without Verzeichnis= nothing is asked: the child picks its name from the
  // class list as before, the teacher password is asked.
  void ohneVerzeichnisWieBisher() {
    for (const std::string& zeilen :
         {std::string(), std::string("VerzeichnisBasis=ou=lmn,dc=zw,dc=test\n"
                                     "VerzeichnisArt=ucsschool\n")}) {
      einstellungen(zeilen);
      QVERIFY(!starten("anna", TSpielart::MenschGegenComputer, "PC"));
      QVERIFY(!rechner->p->Verzeichnis);
      QVERIFY(!rechner->p->verzeichnisAuskunft);
      spielen();
      QVERIFY(rechner->p->WerSpielt->isVisible());
      QCOMPARE(rechner->knoepfe(), (QStringList{"Lena", "Tom"}));
    }
  }

  // The machine's kauz.cfg names the directory; a kauz.cfg in the working
  // folder cannot point the program at another one.
  void dieSystemdateiNenntDasVerzeichnis() {
    server->ticket("anna");
    systemEinstellungen(verzeichnisZeilen("linuxmuster", server->ldaps(), false));
    QVERIFY(starten("anna", TSpielart::MenschGegenComputer, "PC"));
    QCOMPARE(rechner->p->einstellungen.spieler1Name, std::string("Anna S."));
    // A forged directory in the working folder (here one that does not
    // answer, and the kept answer removed) is not asked.
    QFile::remove(QDir(daten()).filePath(QString::fromUtf8(verzeichnis::kSpeicherDatei)));
    einstellungen(verzeichnisZeilen(
        "linuxmuster", "ldaps://127.0.0.1:" + std::to_string(verzeichnis::freierPort()), false));
    QVERIFY(starten("anna", TSpielart::MenschGegenComputer, "PC"));
    QCOMPARE(rechner->p->einstellungen.spieler1Name, std::string("Anna S."));
    QVERIFY(rechner->p->Verzeichnis->antwort().auskunft.perTicket);
    // Without Verzeichnis= in the machine's file the working folder's counts
    // (here the one that does not answer).
    systemEinstellungen("Aufzeichnen=ja\n");
    QFile::remove(QDir(daten()).filePath(QString::fromUtf8(verzeichnis::kSpeicherDatei)));
    QVERIFY(starten("anna", TSpielart::MenschGegenComputer, "PC"));
    QCOMPARE(rechner->p->einstellungen.spieler1Name, TEinstell::platzhalterName());
  }

  // The child logged in plays yellow under its shown name: no name
  // question, no "Wer spielt?", in both layouts, with its ticket or through
  // the bind user.
  void kindSpieltOhneFrage_data() {
    QTest::addColumn<QString>("art");
    QTest::addColumn<bool>("ticket");
    QTest::newRow("linuxmuster, Ticket") << "linuxmuster" << true;
    QTest::newRow("linuxmuster, Leser") << "linuxmuster" << false;
    QTest::newRow("ucsschool, Ticket") << "ucsschool" << true;
    QTest::newRow("ucsschool, Leser") << "ucsschool" << false;
  }
  void kindSpieltOhneFrage() {
    QFETCH(QString, art);
    QFETCH(bool, ticket);
    if (ticket) server->ticket("anna");
    einstellungen(verzeichnisZeilen(art.toStdString(), server->starttls(), !ticket));
    QVERIFY(starten("anna", TSpielart::MenschGegenComputer, "PC"));
    QVERIFY(rechner->p->verzeichnisAuskunft);
    QCOMPARE(rechner->p->einstellungen.spieler1Name, std::string("Anna S."));
    QCOMPARE(control<QLineEdit>(rechner->p->Einstell, "Name1Feld")->text(),
             QStringLiteral("Anna S."));
    spielen();
    QVERIFY(!rechner->p->WerSpielt->isVisible());
    QVERIFY(!rechner->p->Einstell->isVisible());
    QTRY_COMPARE(rechner->spiele, 1);
    QCOMPARE(rechner->name1, std::string("Anna S."));
  }

  // "Mensch gegen Mensch": only the second child picks, from its class.
  void zweitesKindAusDerKlasse() {
    server->ticket("ben");
    einstellungen(verzeichnisZeilen("linuxmuster", server->ldaps(), false));
    QVERIFY(starten("ben", TSpielart::MenschGegenMensch, "Mensch"));
    spielen();
    TWerSpielt* w = rechner->p->WerSpielt;
    QVERIFY(w->isVisible());
    QCOMPARE(rechner->knoepfe(), QStringList{"Anna S."});
    QCOMPARE(rechner->spiele, 0);
    QTest::mouseClick(w->knopf(QStringLiteral("Anna S.")), Qt::LeftButton);
    QTRY_COMPARE(rechner->spiele, 1);
    QCOMPARE(rechner->name1, std::string("Ben Ö."));
    QCOMPARE(rechner->name2, std::string("Anna S."));
    // Both children's answers go into the record under their logins.
    QCOMPARE(verzeichnisAnmeldung(*rechner->p, "Ben Ö."), std::string("ben"));
    QCOMPARE(verzeichnisAnmeldung(*rechner->p, "Anna S."), std::string("anna"));
    QCOMPARE(verzeichnisAnmeldung(*rechner->p, "Tom"), std::string());
  }

  // A child alone in its class (none from the directory): the second child
  // is asked for its name as without a class list, the first is not.
  void kindOhneKlasse() {
    server->ticket("emil");
    einstellungen(verzeichnisZeilen("ucsschool", server->ldaps(), false));
    QVERIFY(starten("emil", TSpielart::MenschGegenComputer, "PC"));
    QCOMPARE(rechner->p->verzeichnisAuskunft->klasse, std::string());
    spielen();
    QVERIFY(!rechner->p->WerSpielt->isVisible());
    QTRY_COMPARE(rechner->spiele, 1);
    QCOMPARE(rechner->name1, std::string("Emil O."));
  }

  // The teacher's own ticket opens the Lernstand window without the local
  // password; the bind user, a forged login and the kept answer do not.
  void lehrkraftMitTicketOhnePasswort() {
    QVERIFY(lernstand::passwortSetzen(
        QDir(daten()).filePath(QString::fromUtf8(lernstand::kPasswortDatei)).toStdString(), "Tafel",
        1000));
    const std::string mitTicket = verzeichnisZeilen("linuxmuster", server->starttls(), true);
    server->ticket("berg");
    einstellungen(mitTicket + "VerzeichnisLehrkraftKlassen=ja\n");
    QVERIFY(starten("berg", TSpielart::MenschGegenComputer, "PC"));
    QCOMPARE(rechner->p->verzeichnisAuskunft->klassen, (std::vector<std::string>{"3a", "4b"}));
    // The teacher's name is not a child's.
    QCOMPARE(rechner->p->einstellungen.spieler1Name, TEinstell::platzhalterName());
    emit rechner->p->Titelbild->lernstandGewaehlt();
    QTRY_COMPARE(rechner->lernstandOffen, 1);
    QVERIFY(rechner->lernstandFrei);
    QVERIFY(!rechner->p->Passwort->isVisible());

    // A child's ticket with the teacher's login: the ticket says who it is.
    server->ticket("anna");
    QVERIFY(starten("berg", TSpielart::MenschGegenComputer, "PC"));
    QCOMPARE(rechner->p->einstellungen.spieler1Name, std::string("Anna S."));
    emit rechner->p->Titelbild->lernstandGewaehlt();
    QVERIFY(rechner->p->Passwort->isVisible());
    QCOMPARE(rechner->lernstandOffen, 0);

    // No ticket, the bind user: the login is the teacher's, but nothing
    // proves it.
    server->keinTicket();
    QVERIFY(starten("berg", TSpielart::MenschGegenComputer, "PC"));
    QCOMPARE(rechner->p->verzeichnisAuskunft->rolle, verzeichnis::Rolle::Lehrkraft);
    emit rechner->p->Titelbild->lernstandGewaehlt();
    QVERIFY(rechner->p->Passwort->isVisible());
    QCOMPARE(rechner->lernstandOffen, 0);
  }

  // Without the network the answer kept from the last start names the
  // child; a kept teacher's answer opens nothing without the password.
  void ohneNetzDieGemerkteAntwort() {
    server->ticket("dana");
    einstellungen(verzeichnisZeilen("ucsschool", server->ldaps(), false));
    QVERIFY(starten("dana", TSpielart::MenschGegenComputer, "PC"));
    QCOMPARE(rechner->p->einstellungen.spieler1Name, std::string("Dana W."));
    const std::string geschlossen =
        "ldaps://127.0.0.1:" + std::to_string(verzeichnis::freierPort());
    einstellungen(verzeichnisZeilen("ucsschool", geschlossen, false));
    QVERIFY(starten("dana", TSpielart::MenschGegenMensch, "Mensch"));
    QCOMPARE(rechner->p->einstellungen.spieler1Name, std::string("Dana W."));
    spielen();
    QVERIFY(rechner->p->WerSpielt->isVisible());
    QCOMPARE(rechner->knoepfe(), QStringList{"Cem Y."});

    QVERIFY(lernstand::passwortSetzen(
        QDir(daten()).filePath(QString::fromUtf8(lernstand::kPasswortDatei)).toStdString(), "Tafel",
        1000));
    server->ticket("kunz");
    einstellungen(verzeichnisZeilen("ucsschool", server->ldaps(), false));
    QVERIFY(starten("kunz", TSpielart::MenschGegenComputer, "PC"));
    einstellungen(verzeichnisZeilen("ucsschool", geschlossen, false));
    QVERIFY(starten("kunz", TSpielart::MenschGegenComputer, "PC"));
    QCOMPARE(rechner->p->verzeichnisAuskunft->rolle, verzeichnis::Rolle::Lehrkraft);
    emit rechner->p->Titelbild->lernstandGewaehlt();
    QVERIFY(rechner->p->Passwort->isVisible());
    QCOMPARE(rechner->lernstandOffen, 0);
  }

  // A KDC that takes the connection and never answers holds the ticket's
  // step for Kerberos' own timeouts (about 25 s): the program plays on
  // meanwhile and ends at once, without waiting for the lookup. (Last: the
  // lookup's thread is still waiting when the test ends.)
  void stummerKdcHaeltNichtsAuf() {
    server->ticket("anna");  // the ticket-granting ticket only
    const int stumm = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t laenge = sizeof a;
    QVERIFY(stumm >= 0 && ::bind(stumm, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
            ::listen(stumm, 16) == 0 &&
            ::getsockname(stumm, reinterpret_cast<sockaddr*>(&a), &laenge) == 0);
    const std::string konfiguration =
        QDir(daten()).filePath(QStringLiteral("krb5.conf")).toStdString();
    std::ofstream(konfiguration) << "[libdefaults]\n default_realm = ZW.TEST\n"
                                    " dns_lookup_kdc = false\n rdns = false\n"
                                    " dns_canonicalize_hostname = false\n"
                                    " udp_preference_limit = 1\n[realms]\n ZW.TEST = {\n"
                                    "  kdc = 127.0.0.1:"
                                 << ntohs(a.sin_port) << "\n }\n";
    const QByteArray vorher = qgetenv("KRB5_CONFIG");
    qputenv("KRB5_CONFIG", QByteArray::fromStdString(konfiguration));
    einstellungen(verzeichnisZeilen("linuxmuster", server->ldaps(), false));
    rechner = std::make_unique<Rechner>(daten(), "anna");
    QVERIFY(verzeichnisFragen(*rechner->p, daten()));
    QTest::qWait(3500);
    QVERIFY(!rechner->p->verzeichnisAuskunft);
    // The game goes on as without a directory.
    spielen();
    QVERIFY(rechner->p->WerSpielt->isVisible());
    QElapsedTimer ende;
    ende.start();
    rechner.reset();
    QVERIFY2(ende.elapsed() < 5000, QByteArray::number(ende.elapsed()).constData());
    qputenv("KRB5_CONFIG", vorher);
    ::close(stumm);
  }
};

}  // namespace zw

QTEST_MAIN(zw::VerzeichnisTest)
#include "test_verzeichnis.moc"
