// The Lernstand window against a real school server, driven offscreen: a
// wrong teacher password gives the German reason and nothing else, the right
// one shows every machine's children, the class overview with its PDF and
// CSV, deleting a child deletes on the server, closing forgets the password;
// the status of this machine's sending.
#include <sys/stat.h>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <fstream>
#include <memory>

#include "app/lernstandsitzung.h"
#include "app/programm.h"
#include "bildschirm.h"
#include "lernstand/quelle.h"
#include "platform/anwendung.h"
#include "platform/modal.h"
#include "schulserver/schulklassenliste.h"
#include "schulserver/schulserver.h"
#include "tests/windows/lernstand_gelesen.h"
#include "tests/windows/steuerelement.h"
#include "testserver.h"
#include "windows/klassenliste.h"
#include "windows/klassenuebersicht.h"
#include "windows/lernstand.h"

namespace zw {

using testhilfe::control;

namespace {

// Runs pdftotext with "-" as its output, so the text comes back on standard output and no second
// file is written. "-layout" keeps a table row's cells together on one line, which the search for
// names and percentages relies on. If the program can't start, the result is an empty string and
// the caller's first text check fails.
QString pdfText(const QString& pfad) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pfad, QStringLiteral("-")});
  p.waitForFinished();
  return QString::fromUtf8(p.readAllStandardOutput());
}

// Binary mode keeps the byte order mark and the "\r\n" line ends as they are on disk, since the
// CSV checks compare them byte for byte. A file that can't be opened gives an empty string.
std::string lesen(const QString& pfad) {
  std::ifstream f(pfad.toStdString(), std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

}  // namespace

class SchulserverFensterTest : public QObject {
  Q_OBJECT

  std::unique_ptr<lernstand::TestServer> server;
  QTemporaryDir ordner;
  testhilfe::Lernstandwerte werte;
  // Holds every message the program raises, notices as well as questions, so an empty list also
  // means that no message box appeared.
  std::vector<modal::Request> fragen;

  std::unique_ptr<TLernstand> fenster() {
    auto f = std::make_unique<TLernstand>();
    f->datei = ordner.filePath(QStringLiteral("lernstand.sqlite")).toStdString();
    f->schulserver.verbindung = server->verbindung();
    werte = {};
    werte.tag = QDate(2026, 12, 16);
    f->umgebungSetzen(&werte);
    f->lesen();
    testhilfe::gelesen(f);
    f->show();
    return f;
  }

  void anmelden(TLernstand& f, const QString& passwort) {
    control<QComboBox>(f, "Quelle")->setCurrentIndex(1);
    QVERIFY(control<QLineEdit>(f, "Passwort")->isVisible());
    QCOMPARE(control<QLineEdit>(f, "Rolle")->text(), QStringLiteral("zw_lehrkraft"));
    control<QLineEdit>(f, "Passwort")->setText(passwort);
    control<QPushButton>(f, "Anmelden")->click();
    QVERIFY(testhilfe::gelesen(&f));
  }

 private slots:
  void initTestCase() {
    anwendungEinrichten(*qApp);
    try {
      server = std::make_unique<lernstand::TestServer>();
    } catch (const std::exception& e) {
      QFAIL(e.what());
    }
    modal::setMessageHandler([this](const modal::Request& r) {
      fragen.push_back(r);
      return r.kind == modal::Kind::Question ? modal::Answer::Yes : modal::Answer::Ok;
    });
    // Three children on two machines; Bo needs help most (1 of 3 right).
    server->sql(
        "INSERT INTO antworten(id, rechner, zeit, name, art, bereich, aufgabe, loesung, antwort,"
        " richtig, millisekunden) VALUES"
        "('00000000000000000000000000000001','pc1','2026-12-15 08:00','Ana',300,1,'7 · 8 =','56',"
        "'56',true,2000),"
        "('00000000000000000000000000000002','pc2','2026-12-15 09:00','Ana',300,1,'6 · 7 =','42',"
        "'41',false,3000),"
        "('00000000000000000000000000000003','pc1','2026-12-14 08:00','Bo',400,1,'21 : 3 =','7',"
        "'6',false,4000),"
        "('00000000000000000000000000000004','pc2','2026-12-14 08:01','Bo',400,1,'40 : 4 =','10',"
        "'10',true,4000),"
        "('00000000000000000000000000000005','pc2','2026-12-14 08:02','Bo',100,1,'3 + 4 =','7',"
        "'8',false,4000),"
        "('00000000000000000000000000000006','pc1','2026-12-16 10:30','Cleo',100,1,'3 + 4 =','7',"
        "'7',true,1000);"
        // One of Bo's answers came again from another machine with another content.
        "UPDATE antworten SET bestritten = true WHERE id = '00000000000000000000000000000004'");
  }
  void cleanupTestCase() { server.reset(); }
  void init() { fragen.clear(); }

  // The period the server keeps answers for, as it reached the screen
  // under the window's own; "unbegrenzt" before one is set.
  void aufbewahrungDesServers() {
    struct Fall {
      const char* monate;
      const char* schuljahre;
      QString text;
    };
    const Fall faelle[] = {
        {"NULL", "NULL",
         QStringLiteral("Auf dem Schulserver – Aufbewahrung: unbegrenzt (eine Frist legt "
                        "„zahlenwabe-schulserver aufbewahrung“ fest).")},
        {"NULL", "1",
         QStringLiteral("Auf dem Schulserver – Aufbewahrung: Jede Antwort wird am Ende des "
                        "folgenden Schuljahres gelöscht (Schuljahre beginnen am 1. August).")},
        {"18", "NULL",
         QStringLiteral("Auf dem Schulserver – Aufbewahrung: Jede Antwort wird 18 Monate nach "
                        "ihrem Tag gelöscht.")},
    };
    for (const Fall& fall : faelle) {
      server->sql(std::string("UPDATE zw_grenzen SET aufbewahrung_monate = ") + fall.monate +
                  ", aufbewahrung_schuljahre = " + fall.schuljahre);
      auto f = fenster();
      QLabel* datenschutz = control<QLabel>(*f, "Datenschutz");
      QVERIFY(!datenschutz->text().contains(QStringLiteral("Schulserver")));
      anmelden(*f, QString::fromLatin1(lernstand::TestServer::kLehrkraftPasswort));
      QTRY_COMPARE(datenschutz->text(), fall.text);
      QVERIFY(datenschutz->isVisible());
      // Drawn where the label stands: more than its background there.
      const QRect ort(datenschutz->mapTo(f.get(), QPoint(0, 0)), datenschutz->size());
      QTRY_VERIFY_WITH_TIMEOUT(
          [&] {
            const QImage bild = testhilfe::bildschirmBild(f.get()).copy(ort);
            int dunkel = 0;
            for (int y = 0; y < bild.height(); ++y)
              for (int x = 0; x < bild.width(); ++x) dunkel += qGray(bild.pixel(x, y)) < 128;
            return dunkel > 100;
          }(),
          2000);
      // Back to this machine's file: only its own period.
      control<QComboBox>(*f, "Quelle")->setCurrentIndex(0);
      QVERIFY(testhilfe::gelesen(f.get()));
      QTRY_VERIFY(!datenschutz->text().contains(QStringLiteral("Schulserver")));
    }
    server->sql("UPDATE zw_grenzen SET aufbewahrung_monate = NULL, aufbewahrung_schuljahre = NULL");
  }

  void falschesPasswortNurDerGrund() {
    auto f = fenster();
    // This machine's empty record first.
    QCOMPARE(control<QComboBox>(f, "Kind")->count(), 0);
    anmelden(*f, QStringLiteral("falsch"));
    QCOMPARE(control<QLabel>(f, "Hinweis")->text(),
             QStringLiteral("Der Schulserver hat die Anmeldung abgelehnt: "
                            "Benutzer oder Passwort ist falsch."));
    QVERIFY(control<QLabel>(f, "Hinweis")->isVisible());
    QCOMPARE(control<QComboBox>(f, "Kind")->count(), 0);
    // A refused login must leave the window as it was: no server chosen, no children listed, the
    // password field emptied but still there for another try. The reason stands in the label, not
    // in a message box.
    QVERIFY(!f->schulserverGewaehlt());
    QVERIFY(control<QLineEdit>(f, "Passwort")->text().isEmpty());
    QVERIFY(control<QLineEdit>(f, "Passwort")->isVisible());
    QVERIFY(fragen.empty());
  }

  void klasseUndKindVomServer() {
    auto f = fenster();
    anmelden(*f, QString::fromLatin1(lernstand::TestServer::kLehrkraftPasswort));
    QVERIFY(f->schulserverGewaehlt());
    QVERIFY(!control<QLineEdit>(f, "Passwort")->isVisible());
    QVERIFY(control<QLineEdit>(f, "Passwort")->text().isEmpty());
    QCOMPARE(control<QComboBox>(f, "Kind")->count(), 3);
    QCOMPARE(control<QComboBox>(f, "Kind")->itemText(0), QStringLiteral("Ana"));
    // Ana's answers from both machines.
    QCOMPARE(f->auswertung().anzahl, 2);
    QCOMPARE(f->auswertung().richtig, 1);

    control<QPushButton>(f, "Klasse")->click();
    // Read off the window thread: the window says it waits, the button
    // waits too.
    QVERIFY(!control<QPushButton>(f, "Klasse")->isEnabled());
    QCOMPARE(control<QLabel>(f, "Meldung")->text(),
             QStringLiteral("Die Klassenübersicht wird vom Schulserver geladen …"));
    QTRY_VERIFY(control<QPushButton>(f, "Klasse")->isEnabled());
    TKlassenuebersicht* u = control<TKlassenuebersicht>(f, "Uebersicht");
    QVERIFY(u && u->isVisible());
    QCOMPARE(control<QTableWidget>(u, "Tabelle")->rowCount(), 3);
    auto zelle = [&](int r, int c) {
      return control<QTableWidget>(u, "Tabelle")->item(r, c)->text();
    };
    QCOMPARE(zelle(0, 0), QStringLiteral("Bo"));
    QCOMPARE(zelle(0, 1), QStringLiteral("3"));
    QCOMPARE(zelle(0, 2), QStringLiteral("33 %"));
    QCOMPARE(zelle(0, 3), QStringLiteral("2026-12-14 08:02"));
    QCOMPARE(zelle(0, 4), QStringLiteral("Addition bis 100 (0 %)"));
    QCOMPARE(zelle(1, 0), QStringLiteral("Ana"));
    QCOMPARE(zelle(2, 0), QStringLiteral("Cleo"));
    QCOMPARE(zelle(2, 2), QStringLiteral("100 %"));
    QCOMPARE(control<QLabel>(u, "Meldung")->text(),
             QStringLiteral("Zweifelhafte Antworten – dieselbe Kennung kam von zwei Rechnern mit "
                            "verschiedenem Inhalt, eine davon ist vielleicht gefälscht: Bo (1)."));

    QString ziel = ordner.filePath(QStringLiteral("klasse.pdf"));
    modal::setSaveFileHandler([&ziel](const QString&, const QString&) { return ziel; });
    control<QPushButton>(u, "Pdf")->click();
    const QString text = pdfText(ziel);
    QVERIFY2(text.contains(QStringLiteral("Klassenübersicht")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Zeitraum: alles · Stand: 16. Dezember 2026")));
    const qsizetype bo = text.indexOf(QStringLiteral("Bo ")),
                    ana = text.indexOf(QStringLiteral("Ana ")),
                    cleo = text.indexOf(QStringLiteral("Cleo "));
    QVERIFY2(bo >= 0 && bo < ana && ana < cleo, qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("33 %")));
    QVERIFY(text.contains(QStringLiteral("Addition bis 100 (0 %)")));
    ziel = ordner.filePath(QStringLiteral("klasse.csv"));
    // The file is its owner's only, whatever the umask.
    const mode_t maske = ::umask(0);
    control<QPushButton>(u, "Csv")->click();
    ::umask(maske);
    QCOMPARE(QFile::permissions(ziel),
             QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    const std::string csv = lesen(ziel);
    QCOMPARE(csv.substr(0, 3), std::string("\xEF\xBB\xBF"));
    QVERIFY2(
        csv.find("\r\nBo;3;33;2026-12-14 08:02:00;Addition bis 100;0\r\n") != std::string::npos,
        csv.c_str());
    modal::setSaveFileHandler({});

    // This week's overview: from Monday 14 December on, Bo still first.
    control<QComboBox>(f, "Zeitraum")->setCurrentIndex(0);
    control<QPushButton>(f, "Klasse")->click();
    QTRY_VERIFY(control<QPushButton>(f, "Klasse")->isEnabled());
    QCOMPARE(control<QTableWidget>(u, "Tabelle")->rowCount(), 3);

    // Deleting Cleo deletes on the server.
    control<QComboBox>(f, "Kind")->setCurrentIndex(2);
    f->kindZeigen();
    QVERIFY(testhilfe::gelesen(f));
    control<QPushButton>(f, "Loeschen")->click();
    QVERIFY(testhilfe::gelesen(f));
    QCOMPARE(fragen.size(), size_t{1});
    // Deleted off the window thread: the window says it waits.
    QCOMPARE(control<QLabel>(f, "Meldung")->text(),
             QStringLiteral("Der Lernstand von „Cleo“ wird auf dem Schulserver gelöscht …"));
    QTRY_COMPARE(control<QLabel>(f, "Meldung")->text(),
                 QStringLiteral("Der Lernstand von „Cleo“ ist gelöscht."));
    QCOMPARE(server->sql("SELECT count(*) FROM antworten WHERE name = 'Cleo'"), std::string("0"));
    // The names are read again in the background.
    QVERIFY(testhilfe::gelesen(f));
    QCOMPARE(control<QComboBox>(f, "Kind")->count(), 2);

    // Closing forgets the password: the server needs it again.
    f->close();
    QVERIFY(!f->schulserverGewaehlt());
    QVERIFY(u->isHidden());
    f->show();
    f->lesen();
    QVERIFY(testhilfe::gelesen(f));
    QCOMPARE(control<QComboBox>(f, "Kind")->count(), 0);
    QVERIFY(control<QLineEdit>(f, "Passwort")->isVisible());
  }

  // Closing the window overwrites the teacher's password wherever this
  // program kept it and closes the connection: nothing of it stays in the
  // process's memory (as a core dump would show it). The password is typed
  // key by key and held here only masked, so that the test leaves no copy.
  void passwortVergessenBeimSchliessen() {
    // The server knows only the password's SCRAM verifier.
    server->sql(
        "DROP ROLE IF EXISTS zw_probe; CREATE ROLE zw_probe LOGIN IN ROLE zw_schulleitung PASSWORD"
        " 'SCRAM-SHA-256$4096:9U3jDjpCQhFO2MI+5q1BYQ==$WXo8Dv20PXHCETNZ8Pl1VX0Pk+Gnmg761KwmPu1LGHI="
        ":"
        "k1vw9yyITFj4wDX/IfS3nBX4LoaSiOuwtIcNpP0FsRw='");
    static const unsigned char kMaske = 0x5A;
    static const unsigned char kMaskiert[] = {
        'W' ^ kMaske, 'a' ^ kMaske, 'b' ^ kMaske, 'e' ^ kMaske, '-' ^ kMaske, 'G' ^ kMaske,
        'e' ^ kMaske, 'h' ^ kMaske, 'e' ^ kMaske, 'i' ^ kMaske, 'm' ^ kMaske, '-' ^ kMaske,
        '7' ^ kMaske, '3' ^ kMaske, '1' ^ kMaske, '9' ^ kMaske, '-' ^ kMaske, 'Z' ^ kMaske,
        'a' ^ kMaske, 'h' ^ kMaske, 'l' ^ kMaske, 'e' ^ kMaske, 'n' ^ kMaske, 'w' ^ kMaske,
        'a' ^ kMaske, 'b' ^ kMaske, 'e' ^ kMaske, '-' ^ kMaske, 'L' ^ kMaske, 'e' ^ kMaske,
        'h' ^ kMaske, 'r' ^ kMaske, 'k' ^ kMaske, 'r' ^ kMaske, 'a' ^ kMaske, 'f' ^ kMaske,
        't' ^ kMaske, '-' ^ kMaske, '2' ^ kMaske, '0' ^ kMaske, '2' ^ kMaske, '7' ^ kMaske};
    // What survives of a freed copy: the allocator writes over a block's start.
    constexpr size_t kAb = 16;
    // Where the password's bytes stand in the process's writable memory.
    const auto gefunden = [] {
      std::ifstream karte("/proc/self/maps");
      std::ifstream speicher("/proc/self/mem", std::ios::binary);
      std::string zeile;
      int treffer = 0;
      std::vector<char> puffer;
      while (std::getline(karte, zeile)) {
        unsigned long von = 0, bis = 0;
        char rechte[5] = {};
        if (std::sscanf(zeile.c_str(), "%lx-%lx %4s", &von, &bis, rechte) != 3) continue;
        if (rechte[0] != 'r' || rechte[1] != 'w' || zeile.find("[stack]") != std::string::npos)
          continue;
        // A sanitizer's shadow and reserve take terabytes of address space:
        // no copy of a password lives in such a region.
        if (bis - von > (size_t{1} << 30)) continue;
        // In pieces that overlap by the password's length, so that none is
        // missed at a piece's edge.
        constexpr size_t kStueck = size_t{16} << 20;
        constexpr size_t kLaenge = sizeof kMaskiert - kAb;
        for (unsigned long ab = von; ab < bis; ab += kStueck) {
          puffer.resize(std::min<size_t>(kStueck + kLaenge - 1, bis - ab));
          speicher.clear();
          speicher.seekg(static_cast<std::streamoff>(ab));
          if (!speicher.read(puffer.data(), static_cast<std::streamsize>(puffer.size()))) continue;
          // The starts in this piece; a match running past it is read whole.
          for (size_t i = 0; i < kStueck && i + kLaenge <= puffer.size(); ++i) {
            size_t k = kAb;
            while (k < sizeof kMaskiert &&
                   static_cast<unsigned char>(puffer[i + k - kAb]) == (kMaskiert[k] ^ kMaske))
              ++k;
            if (k == sizeof kMaskiert) ++treffer;
          }
        }
      }
      return treffer;
    };
    auto f = fenster();
    control<QComboBox>(f, "Quelle")->setCurrentIndex(1);
    control<QLineEdit>(f, "Rolle")->setText(QStringLiteral("zw_probe"));
    QLineEdit* feld = control<QLineEdit>(f, "Passwort");
    for (unsigned char c : kMaskiert) QTest::keyClick(feld, static_cast<char>(c ^ kMaske));
    control<QPushButton>(f, "Anmelden")->click();
    QVERIFY(f->schulserverGewaehlt());
    QVERIFY(feld->text().isEmpty());
    QVERIFY(testhilfe::gelesen(f));
    QVERIFY(control<QComboBox>(f, "Kind")->count() > 0);
    QCOMPARE(server->sql("SELECT count(*) FROM pg_stat_activity WHERE usename = 'zw_probe'"),
             std::string("1"));
    f->close();
    QTRY_COMPARE(server->sql("SELECT count(*) FROM pg_stat_activity WHERE usename = 'zw_probe'"),
                 std::string("0"));
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer keeps every freed block untouched in its quarantine,
    // Qt's own freed copies of the field's text among them, which the plain
    // allocator hands out again: the scan tells nothing there.
    (void)gefunden;
#else
    QCOMPARE(gefunden(), 0);
#endif
    server->sql("DROP ROLE zw_probe");
  }

  // The log-in connects off the window thread: with a server that does not
  // answer (a proxy that stops forwarding) the click returns at once, the
  // window says it reads, and then why the server cannot be used.
  void anmeldenOhneWartenImFenster() {
    lernstand::StockenderProxy proxy(server->port());
    proxy.stocken(true);
    auto f = fenster();
    f->schulserver.verbindung = proxy.verbindung();
    control<QComboBox>(*f, "Quelle")->setCurrentIndex(1);
    QVERIFY(testhilfe::gelesen(f.get()));
    control<QLineEdit>(*f, "Passwort")
        ->setText(QString::fromLatin1(lernstand::TestServer::kLehrkraftPasswort));
    QElapsedTimer uhr;
    uhr.start();
    control<QPushButton>(*f, "Anmelden")->click();
    QVERIFY2(uhr.elapsed() < 1000, qPrintable(QString::number(uhr.elapsed())));
    QVERIFY(f->laedt());
    QVERIFY(testhilfe::gelesen(f.get()));
    QCOMPARE(control<QLabel>(*f, "Hinweis")->text(),
             QStringLiteral("Der Schulserver ist nicht erreichbar."));
    QVERIFY(!f->schulserverGewaehlt());
    QVERIFY(control<QLineEdit>(*f, "Passwort")->isVisible());
  }

  // A child with zw_kind's password holds a lock that the deletion needs
  // (an open transaction that added an answer of the child): the window
  // stays free, the deletion gives up after the lock's limit and says so,
  // and works once the lock is gone.
  void loeschenTrotzGesperrtemServer() {
    server->sql(
        "INSERT INTO antworten(id, rechner, zeit, name, art, bereich, aufgabe, loesung, antwort,"
        " richtig, millisekunden) VALUES('00000000000000000000000000000077', 'pc1',"
        " '2026-12-15 08:00', 'Dora', 300, 1, '7 · 8 =', '56', '56', true, 2000)");
    lernstand::Schulserver kind;
    QVERIFY(kind.verbinden(server->kind()));
    QVERIFY(kind.ausfuehren("BEGIN").ok());
    QVERIFY(kind.ausfuehren("SELECT zw_senden('pc-k', now(), ARRAY[gen_random_uuid()],"
                            " ARRAY[now()], ARRAY['Dora'], ARRAY[300], ARRAY[1], ARRAY['x'],"
                            " ARRAY['1'], ARRAY['1'], ARRAY[true], ARRAY[1::bigint])")
                .ok());
    auto f = fenster();
    anmelden(*f, QString::fromLatin1(lernstand::TestServer::kLehrkraftPasswort));
    QVERIFY(f->schulserverGewaehlt());
    f->loeschen("Dora");
    QCOMPARE(control<QLabel>(f, "Meldung")->text(),
             QStringLiteral("Der Lernstand von „Dora“ wird auf dem Schulserver gelöscht …"));
    QVERIFY(!control<QPushButton>(f, "Loeschen")->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!fragen.empty(), 20000);
    QVERIFY2(fragen.back().text.startsWith(
                 QStringLiteral("Der Lernstand von „Dora“ konnte nicht gelöscht werden.")),
             qPrintable(fragen.back().text));
    QCOMPARE(server->sql("SELECT count(*) FROM antworten WHERE name = 'Dora'"), std::string("1"));
    QVERIFY(kind.ausfuehren("ROLLBACK").ok());
    f->loeschen("Dora");
    QTRY_COMPARE(control<QLabel>(f, "Meldung")->text(),
                 QStringLiteral("Der Lernstand von „Dora“ ist gelöscht."));
    QCOMPARE(server->sql("SELECT count(*) FROM antworten WHERE name = 'Dora'"), std::string("0"));
  }

  // On "Schulserver" the teacher keeps the class list on the server through
  // the class list window; a child's machine reads the same names, and
  // without the server it has the list it read last.
  void klassenlisteAufDemServer() {
    server->sql("DELETE FROM klassenliste");
    Programm p;
    p.serverKlassenliste =
        ordner.filePath(QString::fromUtf8(lernstand::kServerKlassenlisteDatei)).toStdString();
    TKlassenliste liste;
    auto f = fenster();
    // Not logged in and nothing read yet: this machine's own list.
    QVERIFY(!klassenlisteOeffnen(p, liste, f->lehrkraftZugang()));
    anmelden(*f, QString::fromLatin1(lernstand::TestServer::kLehrkraftPasswort));
    QVERIFY(klassenlisteOeffnen(p, liste, f->lehrkraftZugang()));
    QVERIFY(liste.isVisible());
    QVERIFY(!liste.nurLesen());
    QVERIFY2(control<QLabel>(liste, "Erklaerung")->text().contains(QStringLiteral("Schulserver")),
             qPrintable(control<QLabel>(liste, "Erklaerung")->text()));
    QSignalSpy geaendert(&liste, &TKlassenliste::geaendert);
    for (const char* name : {"Ida", "Bo", "Ana"}) {
      control<QLineEdit>(liste, "NameFeld")->setText(QString::fromUtf8(name));
      control<QPushButton>(liste, "Hinzufuegen")->click();
    }
    QCOMPARE(liste.namen(), (QStringList{"Ana", "Bo", "Ida"}));
    // Renaming Bo renames his answers on the server.
    control<QListWidget>(liste, "Liste")->setCurrentRow(1);
    control<QLineEdit>(liste, "NameFeld")->setText(QStringLiteral("Bodo"));
    control<QPushButton>(liste, "Umbenennen")->click();
    QCOMPARE(server->sql("SELECT count(*) FROM antworten WHERE name = 'Bodo'"), std::string("3"));
    // Removing Ida asks once (she has no answers).
    control<QListWidget>(liste, "Liste")->setCurrentRow(2);
    control<QPushButton>(liste, "Entfernen")->click();
    QCOMPARE(fragen.size(), size_t{1});
    QCOMPARE(liste.namen(), (QStringList{"Ana", "Bodo"}));
    QCOMPARE(geaendert.count(), 5);
    QCOMPARE(server->sql("SELECT string_agg(name, ',' ORDER BY name) FROM klassenliste"),
             std::string("Ana,Bodo"));
    // This machine keeps the list as changed (the app does it on each change).
    klassenlisteMerken(p, liste.namen());
    QCOMPARE(klassenlisteNamen(p), (std::vector<std::string>{"Ana", "Bodo"}));

    // A child's machine reads the same names in the background.
    const std::string kindDatei = ordner.filePath(QStringLiteral("kind/liste.txt")).toStdString();
    {
      lernstand::KlassenlisteAbruf abruf(server->kind(), kindDatei);
      abruf.warten();
      QCOMPARE(abruf.fehler(), lernstand::ServerFehler::Keiner);
    }
    QCOMPARE(lernstand::klassenlisteLesen(kindDatei), (std::vector<std::string>{"Ana", "Bodo"}));

    // Logged out (the window closed): the list last read, read-only.
    liste.close();
    f->close();
    QVERIFY(!klassenlisteOeffnen(p, liste, f->lehrkraftZugang()));
    QVERIFY(liste.nurLesen());
    QCOMPARE(liste.namen(), (QStringList{"Ana", "Bodo"}));
    QVERIFY(!control<QPushButton>(liste, "Hinzufuegen")->isEnabled());

    // A class list file named in kauz.cfg still wins, read-only.
    const std::string datei = ordner.filePath(QStringLiteral("klasse.txt")).toStdString();
    std::ofstream(datei) << "Zoe\nYusuf\n";
    p.einstellungsDatei = ordner.filePath(QStringLiteral("kauz.cfg")).toStdString();
    std::ofstream(p.einstellungsDatei) << "Klassenliste=" << datei << "\n";
    QCOMPARE(klassenlisteNamen(p), (std::vector<std::string>{"Zoe", "Yusuf"}));
    f->show();
    f->lesen();
    QVERIFY(testhilfe::gelesen(f));
    anmelden(*f, QString::fromLatin1(lernstand::TestServer::kLehrkraftPasswort));
    QVERIFY(!klassenlisteOeffnen(p, liste, f->lehrkraftZugang()));
    QVERIFY(liste.nurLesen());
    QCOMPARE(liste.namen(), (QStringList{"Yusuf", "Zoe"}));
  }

  void statusDesSendens() {
    auto f = fenster();
    QVERIFY(control<QLabel>(f, "ServerStatus")->isHidden());
    lernstand::Versand::Stand s;
    s.fehler = lernstand::ServerFehler::Unerreichbar;
    s.letzterErfolg = QDateTime(QDate(2026, 12, 15), QTime(14, 5)).toSecsSinceEpoch();
    werte.versand = s;
    {
      lernstand::Aufzeichnung a(f->datei, [] { return int64_t{0}; });
      lernstand::Antwort x;
      x.zeit = "2026-12-16 10:00:00";
      x.name = "Ana";
      a.aufzeichnen(x);
      a.aufzeichnen(x);
    }
    f->lesen();
    QVERIFY(testhilfe::gelesen(f));
    QVERIFY(control<QLabel>(f, "ServerStatus")->isVisible());
    const QString text = control<QLabel>(f, "ServerStatus")->text();
    QVERIFY2(text.contains(QStringLiteral("noch auf den Schulserver warten: 2.")),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Zuletzt erfolgreich gesendet: 15.12.2026 14:05.")));
    QVERIFY(text.contains(QStringLiteral("Der Schulserver ist nicht erreichbar.")));
  }
};

}  // namespace zw

// Supplies main() with a QApplication. The moc file is included after it because the Q_OBJECT
// class is defined in this source file.
QTEST_MAIN(zw::SchulserverFensterTest)
#include "test_lernstand_schulserver.moc"
