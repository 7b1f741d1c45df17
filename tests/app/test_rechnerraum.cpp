// A computer room set up once for every user: the machine's settings file
// names the record's folder (Lernstand=), switches recording off for every
// user (Aufzeichnen=nein) and sets the record's period (Aufbewahrung=); the
// game and the Lernstand window follow it.
#include <sys/stat.h>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <fstream>

#include "app/lernstandsitzung.h"
#include "app/programm.h"
#include "board/spiel.h"
#include "lernstand/datenbank.h"
#include "platform/anwendung.h"
#include "platform/modal.h"
#include "windows/lernstand.h"
#include "windows/spielfeld.h"
#include "windows/titelbild.h"

#include "../windows/bildschirm.h"
#include "../windows/spielaufbau.h"
#include "tests/windows/steuerelement.h"

namespace zw {

using testhilfe::control;
using testhilfe::findControl;

class RechnerraumTest : public QObject, testhilfe::Spielaufbau {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> ordner;
  std::unique_ptr<TLernstand> fenster;
  std::unique_ptr<TTitelbild> titel;
  QStringList meldungen;

  std::string pfad(const char* name) const {
    return ordner->filePath(QString::fromUtf8(name)).toStdString();
  }
  // The user's data folder, where the record lies without Lernstand=.
  QString daten() const { return ordner->filePath(QStringLiteral("daten")); }
  void schreibe(const std::string& datei, const std::string& inhalt) {
    std::filesystem::create_directories(std::filesystem::path(datei).parent_path());
    std::ofstream(datei) << inhalt;
  }

  // The program with the machine's file etc/kauz.cfg and the working
  // folder's arbeit/kauz.cfg (each only when written); `vorAntworten` runs
  // on the record before the first answer.
  void neu(const std::function<void(Programm&)>& vorAntworten = {}) {
    f.reset();
    fenster.reset();
    titel.reset();
    aufbauen(
        {.aufgabenart = 300},
        [&](Programm& q) {
          q.einstellungsDatei = pfad("arbeit/kauz.cfg");
          q.systemEinstellungsDatei = pfad("etc/kauz.cfg");
          aufzeichnungOeffnen(q, daten());
          if (vorAntworten) vorAntworten(q);
        },
        [&](Programm& q) {
          fenster = std::make_unique<TLernstand>();
          titel = std::make_unique<TTitelbild>(q);
          q.Lernstand = fenster.get();
          q.Titelbild = titel.get();
        });
    f->show();
    f->aktivieren();
    QCoreApplication::processEvents();
  }
  // A child's move, answered right on the keypad.
  void zug(int r, int c) {
    const TPunkt m = ZellMitte(p->partie.brett().Zellen[r][c]);
    QTest::mouseClick(control<PaintBox>(f, "BrettFlaeche"), Qt::LeftButton, {}, QPoint(m.x, m.y));
    QVERIFY(p->partie.aufgabeOffen());
    for (char ch : p->partie.aufgabe().LoesungText)
      QTest::mouseClick(f->zifferTaste(ch - '0'), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(f, "Taste_Enter"), Qt::LeftButton);
  }
  static size_t anzahl(const std::string& datei) {
    return lernstand::Auskunft(datei).antworten("Anna").size();
  }
  static std::string journalModus(const std::string& datei) {
    lernstand::Datenbank db;
    db.oeffnen(datei, SQLITE_OPEN_READONLY);
    lernstand::Anweisung s(db, "PRAGMA journal_mode");
    return s.schritt() == SQLITE_ROW ? s.text(0) : std::string();
  }
  // Whether the screen shows dark pixels (text) where the label is.
  static bool textAufDemBildschirm(const QWidget* w) {
    const QImage bild = testhilfe::bildschirmBild(w);
    if (bild.isNull()) return false;
    const QRect ort(w->mapTo(w->window(), QPoint(0, 0)) * bild.devicePixelRatio(),
                    w->size() * bild.devicePixelRatio());
    int dunkel = 0;
    for (int y = ort.top(); y <= ort.bottom(); ++y)
      for (int x = ort.left(); x <= ort.right(); ++x)
        if (bild.rect().contains(x, y) && bild.pixelColor(x, y).lightness() < 100) ++dunkel;
    return dunkel > 20;
  }
  QString lernstandOeffnen() {
    control<QAction>(titel, "Lernstand")->trigger();
    return control<QLabel>(fenster, "Hinweis")->text();
  }

 private slots:
  void initTestCase() {
    anwendungEinrichten(*qApp);
    modal::setMessageHandler([this](const modal::Request& r) {
      meldungen << r.text;
      return r.kind == modal::Kind::Question ? modal::Answer::Yes : modal::Answer::Ok;
    });
    modal::setWindowHook([](QWidget* w) { w->hide(); });
    // The record's folder is its user's alone, whatever the umask.
    ::umask(022);
  }
  void init() {
    ordner = std::make_unique<QTemporaryDir>();
    meldungen.clear();
  }
  void cleanup() {
    f.reset();
    korrektur.reset();
    fenster.reset();
    titel.reset();
    p.reset();
  }

  // Lernstand= names the record's folder; a missing one is made 0700, and
  // the file systems of the network keep the rollback journal there.
  void ordnerDesLernstands_data() {
    QTest::addColumn<QString>("arbeit");    // the working folder's file, empty: none
    QTest::addColumn<QString>("system");    // the machine's file
    QTest::addColumn<QString>("erwartet");  // the record's folder below the test's
    QTest::addColumn<qint64>("dateisystem");
    QTest::addColumn<QString>("journal");
    QTest::newRow("fehlt, wird angelegt") << ""
                                          << "Lernstand=@/schulhome/zahlenwabe"
                                          << "schulhome/zahlenwabe" << qint64(0xEF53) << "wal";
    QTest::newRow("~ und $USER") << ""
                                 << "Lernstand=~/schulhome/$USER"
                                 << "schulhome/anna.k" << qint64(0xEF53) << "wal";
    QTest::newRow("relativ zur Datei") << ""
                                       << "Lernstand=lernstand"
                                       << "etc/lernstand" << qint64(0xEF53) << "wal";
    QTest::newRow("NFS") << ""
                         << "Lernstand=@/schulhome"
                         << "schulhome" << qint64(0x6969) << "delete";
    QTest::newRow("CIFS") << ""
                          << "Lernstand=@/schulhome"
                          << "schulhome" << qint64(0xFF534D42) << "delete";
    QTest::newRow("die Datei des Arbeitsverzeichnisses gilt")
        << "Lernstand=@/eigener"
        << "Lernstand=@/schulhome"
        << "eigener" << qint64(0xEF53) << "wal";
    QTest::newRow("ohne Angabe: Datenordner") << ""
                                              << "UserFile=u.txt"
                                              << "daten" << qint64(0xEF53) << "wal";
  }
  void ordnerDesLernstands() {
    QFETCH(QString, arbeit);
    QFETCH(QString, system);
    QFETCH(QString, erwartet);
    QFETCH(qint64, dateisystem);
    QFETCH(QString, journal);
    const std::string wurzel = ordner->path().toStdString();
    const auto einsetzen = [&](QString text) {
      return text.replace(QLatin1Char('@'), ordner->path()).toStdString() + "\n";
    };
    std::filesystem::create_directories(pfad("schulhome"));
    if (!arbeit.isEmpty()) schreibe(pfad("arbeit/kauz.cfg"), einsetzen(arbeit));
    schreibe(pfad("etc/kauz.cfg"), einsetzen(system));
    const QByteArray heim = qgetenv("HOME"), login = qgetenv("LOGINNAME");
    qputenv("HOME", ordner->path().toUtf8());
    qputenv("LOGINNAME", "anna.k");
    neu([&](Programm& q) {
      if (q.aufzeichnung)
        q.aufzeichnung->dateisystem = [dateisystem](const std::string&) { return dateisystem; };
    });
    qputenv("HOME", heim);
    qputenv("LOGINNAME", login);
    QVERIFY2(p->aufzeichnung, p->aufzeichnungGesperrt.c_str());
    const std::string ziel = wurzel + "/" + erwartet.toStdString();
    QCOMPARE(p->aufzeichnung->pfad(), ziel + "/lernstand.sqlite");
    zug(1, 1);
    QCOMPARE(anzahl(ziel + "/lernstand.sqlite"), size_t{1});
    QCOMPARE(journalModus(ziel + "/lernstand.sqlite"), journal.toStdString());
    struct stat info {};
    QCOMPARE(::stat(ziel.c_str(), &info), 0);
    if (erwartet.startsWith(QLatin1String("schulhome/")) ||
        erwartet == QLatin1String("etc/lernstand"))
      QCOMPARE(info.st_mode & 0777, 0700u);
    // Nothing lies in the user's data folder when another folder is named.
    if (erwartet != QLatin1String("daten"))
      QVERIFY(!std::filesystem::exists(daten().toStdString() + "/lernstand.sqlite"));
    QVERIFY(meldungen.isEmpty());
  }

  // A named folder that cannot be used: nothing is recorded, anywhere; the
  // game goes on, its mark and the Lernstand window say why, the tick stays
  // off.
  void ordnerUnbrauchbar_data() {
    QTest::addColumn<QString>("ordnerName");
    QTest::addColumn<QString>("hinweis");
    QTest::newRow("darüber fehlt (Server-Heimat nicht eingehängt)")
        << "@/nicht_eingehaengt/zahlenwabe"
        << "gibt es nicht, und er lässt sich nicht anlegen";
    QTest::newRow("nicht beschreibbar") << "/proc/self/fdinfo"
                                        << "kann nicht geschrieben werden";
    QTest::newRow("eine Datei") << "@/datei"
                                << "ist kein Ordner";
    QTest::newRow("$USER ohne Anmeldenamen") << "@/$USER"
                                             << "lässt sich nicht bestimmen";
  }
  void ordnerUnbrauchbar() {
    QFETCH(QString, ordnerName);
    QFETCH(QString, hinweis);
    schreibe(pfad("datei"), "x");
    schreibe(
        pfad("etc/kauz.cfg"),
        "Lernstand=" + QString(ordnerName).replace(QLatin1Char('@'), ordner->path()).toStdString() +
            "\n");
    const QByteArray login = qgetenv("LOGINNAME"), logname = qgetenv("LOGNAME"),
                     user = qgetenv("USER");
    if (ordnerName.contains(QLatin1String("$USER"))) {
      qunsetenv("LOGINNAME");
      qunsetenv("LOGNAME");
      qunsetenv("USER");
    }
    neu();
    qputenv("LOGINNAME", login);
    qputenv("LOGNAME", logname);
    qputenv("USER", user);
    QVERIFY(!p->aufzeichnung);
    QVERIFY2(QString::fromStdString(p->aufzeichnungGesperrt).contains(hinweis),
             p->aufzeichnungGesperrt.c_str());
    zug(1, 1);
    zug(2, 2);
    QCOMPARE(p->partie.brett().Zellen[1][1].Zustand, uint8_t(kGelb));
    QVERIFY(meldungen.isEmpty());
    QVERIFY(!std::filesystem::exists(pfad("nicht_eingehaengt")));
    QVERIFY(!std::filesystem::exists(daten().toStdString()));
    QLabel* marke = findControl<QLabel>(f, "AufzeichnungsMarke");
    QVERIFY(marke && marke->isVisible());
    QVERIFY2(marke->toolTip().contains(hinweis), qPrintable(marke->toolTip()));
    const QString text = lernstandOeffnen();
    QVERIFY2(text.contains(hinweis), qPrintable(text));
    QCheckBox* haken = control<QCheckBox>(fenster, "Aufzeichnen");
    QVERIFY(!haken->isChecked());
    QVERIFY(!haken->isEnabled());
  }

  // Aufzeichnen=nein in the machine's file holds for every user: also beside
  // a working folder's own file that says ja, and whatever the user's tick
  // said before.
  void aufzeichnenNeinFuerJeden() {
    schreibe(pfad("etc/kauz.cfg"), "Aufzeichnen=nein\n");
    schreibe(pfad("arbeit/kauz.cfg"), "Aufzeichnen=ja\n");
    {
      std::filesystem::create_directories(daten().toStdString());
      QSettings ini(daten() + QStringLiteral("/lernstand.ini"), QSettings::IniFormat);
      ini.setValue(QStringLiteral("aufzeichnen"), true);
    }
    neu();
    QVERIFY(p->aufzeichnung);
    QVERIFY(!p->aufzeichnung->ein);
    zug(1, 1);
    QCOMPARE(anzahl(daten().toStdString() + "/lernstand.sqlite"), size_t{0});
    // Switched off on purpose: no mark of a failure.
    QLabel* marke = findControl<QLabel>(f, "AufzeichnungsMarke");
    QVERIFY(!marke || marke->isHidden());
    lernstandOeffnen();
    QCheckBox* haken = control<QCheckBox>(fenster, "Aufzeichnen");
    QVERIFY(!haken->isChecked());
    QVERIFY(!haken->isEnabled());
    QLabel* datenschutz = control<QLabel>(fenster, "Datenschutz");
    QVERIFY(datenschutz->isVisible());
    QVERIFY2(datenschutz->text().contains(QStringLiteral(
                 "Die Aufzeichnung ist auf diesem Rechner für jeden Benutzer abgeschaltet "
                 "(Aufzeichnen=nein in ")),
             qPrintable(datenschutz->text()));
    // On the screen: the line stands below the controls, in dark text.
    // (The test's hook closes the window once it opened.)
    QCoreApplication::processEvents();
    fenster->show();
    QTRY_VERIFY(textAufDemBildschirm(datenschutz));
    // A click cannot switch it on.
    haken->click();
    QVERIFY(!p->aufzeichnung->ein);
    zug(2, 2);
    QCOMPARE(anzahl(daten().toStdString() + "/lernstand.sqlite"), size_t{0});
    // Without the line, the user's own choice counts again.
    schreibe(pfad("etc/kauz.cfg"), "Aufzeichnen=ja\n");
    neu();
    QVERIFY(p->aufzeichnung->ein);
  }

  // Aufbewahrung=: the answers past their period leave the file at start;
  // the window names the period and what was deleted.
  void fristImLernstandFenster() {
    schreibe(pfad("etc/kauz.cfg"), "Aufbewahrung=schuljahr+1\n");
    {
      std::filesystem::create_directories(daten().toStdString());
      lernstand::Aufzeichnung alt(daten().toStdString() + "/lernstand.sqlite",
                                  [] { return int64_t{0}; });
      for (const char* zeit : {"2001-07-31 10:00:00", "2001-08-01 10:00:00"}) {
        lernstand::Antwort a;
        a.name = "Anna";
        a.zeit = zeit;
        a.aufgabe = "3 x 4 =";
        a.loesung = "12";
        a.antwort = "12";
        a.richtig = true;
        alt.aufzeichnen(a);
      }
      lernstand::Antwort neu;
      neu.name = "Anna";
      neu.zeit = QDateTime::currentDateTime()
                     .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                     .toStdString();
      neu.aufgabe = "3 x 5 =";
      neu.loesung = "15";
      neu.antwort = "15";
      alt.aufzeichnen(neu);
    }
    neu();
    QVERIFY(p->aufraeumen);
    QTRY_VERIFY(p->aufraeumen->fertig());
    QCOMPARE(p->aufraeumen->geloescht(), int64_t{2});
    QCOMPARE(anzahl(daten().toStdString() + "/lernstand.sqlite"), size_t{1});
    lernstandOeffnen();
    QLabel* datenschutz = control<QLabel>(fenster, "Datenschutz");
    QVERIFY(datenschutz->isVisible());
    QCOMPARE(datenschutz->text(),
             QStringLiteral("Aufbewahrung: Jede Antwort wird am Ende des folgenden Schuljahres "
                            "gelöscht (Schuljahre beginnen am 1. August). Beim Start wurden 2 "
                            "Antworten gelöscht, deren Frist abgelaufen war."));
    // A value that is no period deletes nothing and says so.
    schreibe(pfad("etc/kauz.cfg"), "Aufbewahrung=ein Jahr\n");
    neu();
    QVERIFY(!p->aufraeumen);
    lernstandOeffnen();
    QVERIFY2(
        control<QLabel>(fenster, "Datenschutz")->text().contains(QStringLiteral("keine Frist")),
        qPrintable(control<QLabel>(fenster, "Datenschutz")->text()));
  }
};

}  // namespace zw

QTEST_MAIN(zw::RechnerraumTest)
#include "test_rechnerraum.moc"
