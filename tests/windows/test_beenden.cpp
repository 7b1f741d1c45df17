// Ending the program while a full disk holds answers in memory: closing the
// title window asks first and says how many answers would be lost; "Nein"
// keeps the program running; once there is room again it ends without a
// question and the answers are in the record.
#include <sqlite3.h>

#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <vector>

#include "app/programm.h"
#include "app/start.h"
#include "lernstand/lernstand.h"
#include "platform/anwendung.h"
#include "platform/modal.h"
#include "windows/titelbild.h"

namespace zw {

namespace {

// A full disk: a page limit on every SQLite connection opened meanwhile.
int64_t seitenGrenze = 0;
sqlite3* letzteVerbindung = nullptr;
int grenzeSetzen(sqlite3* db, char**, const sqlite3_api_routines*) {
  letzteVerbindung = db;
  if (seitenGrenze > 0)
    sqlite3_exec(db, ("PRAGMA max_page_count = " + std::to_string(seitenGrenze)).c_str(), nullptr,
                 nullptr, nullptr);
  return SQLITE_OK;
}

lernstand::Antwort lang(int i) {
  lernstand::Antwort a;
  a.zeit = "2026-12-14 09:30:00";
  a.name = "Anna";
  a.art = 100;
  a.bereich = 2;
  a.aufgabe = std::string(3000, 'x');  // each answer takes a page of its own
  a.loesung = std::to_string(i);
  a.antwort = a.loesung;
  a.richtig = true;
  return a;
}

}  // namespace

class BeendenTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { anwendungEinrichten(*qApp); }

  void vollerDatentraegerFragtVorDemEnde() {
    QTemporaryDir ordner;
    std::vector<modal::Request> fragen;
    modal::setMessageHandler([&fragen](const modal::Request& r) {
      fragen.push_back(r);
      return r.kind == modal::Kind::Question ? modal::Answer::No : modal::Answer::Ok;
    });
    QVERIFY(sqlite3_auto_extension(reinterpret_cast<void (*)()>(&grenzeSetzen)) == SQLITE_OK);
    Programm p;
    const std::string datei = ordner.filePath(QStringLiteral("lernstand.sqlite")).toStdString();
    p.aufzeichnung = std::make_unique<lernstand::Aufzeichnung>(datei, [] { return int64_t{0}; });
    titelfensterErzeugen(p);
    p.Titelbild->show();
    QVERIFY(QTest::qWaitForWindowExposed(p.Titelbild));

    // Room: the title window closes without a question.
    p.aufzeichnung->aufzeichnen(lang(1));
    QCOMPARE(p.aufzeichnung->zustand(), lernstand::Zustand::Bereit);
    p.Titelbild->close();
    QVERIFY(!p.Titelbild->isVisible());
    QVERIFY(fragen.empty());
    p.Titelbild->show();

    // Full: two answers wait in memory.
    seitenGrenze = 1;
    QCOMPARE(sqlite3_exec(letzteVerbindung, "PRAGMA max_page_count = 1", nullptr, nullptr, nullptr),
             SQLITE_OK);
    p.aufzeichnung->aufzeichnen(lang(2));
    p.aufzeichnung->aufzeichnen(lang(3));
    QCOMPARE(p.aufzeichnung->zustand(), lernstand::Zustand::Voll);
    p.Titelbild->close();
    QVERIFY(p.Titelbild->isVisible());
    QCOMPARE(fragen.size(), size_t{1});
    QVERIFY2(fragen[0].text.startsWith(
                 QStringLiteral(
                     "2 Antworten konnten nicht in die Lernstand-Datei %1 eingetragen werden: der "
                     "Datenträger ist voll. Sie sind verloren.")
                     .arg(QString::fromStdString(datei))),
             qPrintable(fragen[0].text));
    QVERIFY2(fragen[0].text.endsWith(QStringLiteral("Zahlenwabe trotzdem beenden? Mit „Nein“ "
                                                    "warten die Antworten weiter, bis wieder "
                                                    "Platz ist.")),
             qPrintable(fragen[0].text));

    // Room again: the answers go in and the program ends without a question.
    seitenGrenze = 0;
    p.Titelbild->close();
    QVERIFY(!p.Titelbild->isVisible());
    QCOMPARE(fragen.size(), size_t{1});
    QCOMPARE(lernstand::Auskunft(datei).antworten("Anna").size(), size_t{3});
    fensterFreigeben(p);
    sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&grenzeSetzen));
    modal::setMessageHandler({});
  }
};

}  // namespace zw

QTEST_MAIN(zw::BeendenTest)
#include "test_beenden.moc"
