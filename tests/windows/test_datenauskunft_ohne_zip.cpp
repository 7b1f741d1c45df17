// "Auskunft für dieses Kind…" on a machine without libzip (this test's copy
// of the loader asks for a library that does not exist): the window says why
// in a message box, asks for no file, writes none, and the program goes on.
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

#include "lernstand/datenauskunft.h"
#include "lernstand/lernstand.h"
#include "lernstand/libzip_loader.h"
#include "platform/anwendung.h"
#include "platform/modal.h"
#include "tests/windows/lernstand_gelesen.h"
#include "tests/windows/steuerelement.h"
#include "windows/aenderungsrecht.h"
#include "windows/datenauskunft.h"
#include "windows/lernstand.h"

namespace zw {

namespace {

class Erlaubt : public Aenderungsrecht {
 public:
  bool aendernErlaubt() const override { return true; }
};

}  // namespace

class DatenauskunftOhneZipTest : public QObject {
  Q_OBJECT
  QTemporaryDir ordner;
  std::string datei;

 private slots:
  void initTestCase() {
    anwendungEinrichten(*qApp);
    datei = ordner.filePath(QStringLiteral("lernstand.sqlite")).toStdString();
    lernstand::Aufzeichnung a(datei, [] { return int64_t{0}; });
    lernstand::Antwort antwort;
    antwort.name = "Anna";
    antwort.zeit = "2026-12-16 09:00:00";
    antwort.art = 300;
    antwort.bereich = 1;
    antwort.aufgabe = "7 · 8 =";
    antwort.loesung = antwort.antwort = "56";
    antwort.richtig = true;
    antwort.millisekunden = 1500;
    a.aufzeichnen(antwort);
  }

  // Packing and reading fail without a crash, the loader's reason named.
  void packenUndLesenOhneBibliothek() {
    std::string grund;
    QVERIFY(!lernstand::loadLibzip(grund));
    QVERIFY2(grund.find("libzahlenwabe-gibt-es-nicht.so.4") != std::string::npos, grund.c_str());
    QVERIFY(lernstand::zipPacken({{"a.txt", "eins"}}).empty());
    QVERIFY(!lernstand::zipEntpacken(std::string("PK\x05\x06", 4) + std::string(18, '\0')));
  }

  void fensterSagtWarum() {
    TLernstand f;
    Erlaubt recht;
    f.aenderungsrechtSetzen(&recht);
    f.datei = datei;
    QObject::connect(&f, &TLernstand::auskunftGewaehlt, &f, [&](const QString& name) {
      DatenauskunftAuftrag a;
      a.name = name.toStdString();
      a.datei = datei;
      datenauskunftSpeichern(&f, std::move(a), [&f](const QString& t) { f.meldungZeigen(t); });
    });
    QStringList boxen;
    QWidget* eltern = nullptr;
    modal::setMessageHandler([&](const modal::Request& r) -> std::optional<modal::Answer> {
      boxen << r.text;
      eltern = r.parent;
      return modal::Answer::Ok;
    });
    bool gefragt = false;
    const QString ziel = ordner.filePath(QStringLiteral("Auskunft Anna.zip"));
    modal::setSaveFileHandler([&](const QString&, const QString&) {
      gefragt = true;
      return ziel;
    });
    f.lesen();
    QVERIFY(testhilfe::gelesen(&f));
    f.show();
    testhilfe::control<QPushButton>(f, "Auskunft")->click();
    QTRY_COMPARE(boxen.size(), 1);
    QVERIFY2(
        boxen[0].startsWith(QStringLiteral(
            "Die Auskunft kann nicht erstellt werden: Die Bibliothek für ZIP-Dateien fehlt (")),
        qPrintable(boxen[0]));
    QVERIFY2(boxen[0].contains(QStringLiteral("libzahlenwabe-gibt-es-nicht.so.4")),
             qPrintable(boxen[0]));
    QCOMPARE(eltern, &f);
    QThreadPool::globalInstance()->waitForDone();
    QTest::qWait(100);
    QVERIFY(!gefragt);
    QVERIFY(!QFileInfo::exists(ziel));
    QCOMPARE(boxen.size(), 1);
    // The window goes on: the button asks again, and says it again.
    testhilfe::control<QPushButton>(f, "Auskunft")->click();
    QTRY_COMPARE(boxen.size(), 2);
    QCOMPARE(boxen[1], boxen[0]);
    modal::setMessageHandler({});
    modal::setSaveFileHandler({});
  }
};

}  // namespace zw

QTEST_MAIN(zw::DatenauskunftOhneZipTest)
#include "test_datenauskunft_ohne_zip.moc"
