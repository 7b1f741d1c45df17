// Every export the user saves: the chosen file written whole, the user's
// only, whatever the umask; a file that cannot be written is told in German
// and the old file stays; a cancelled dialog writes nothing.
#include <sys/stat.h>

#include <QDir>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>
#include <optional>
#include <vector>

#include "windows/export_file.h"
#include "platform/modal.h"

namespace zw {

namespace {

QByteArray lesen(const QString& pfad) {
  QFile f(pfad);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(fehlt)");
}

void schreiben(const QString& pfad, const QByteArray& inhalt) {
  QFile f(pfad);
  QVERIFY(f.open(QIODevice::WriteOnly));
  QCOMPARE(f.write(inhalt), inhalt.size());
}

}  // namespace

class ExportFileTest : public QObject {
  Q_OBJECT

  QTemporaryDir ordner;
  std::vector<modal::Request> meldungen;
  QString gewaehlt;
  std::vector<QString> gespeichert;

  void speichern(QWidget* fenster, const QByteArray& inhalt) {
    saveExportAs(fenster, QStringLiteral("Bericht als PDF speichern"),
                 ordner.filePath(QStringLiteral("vorschlag.pdf")),
                 QStringLiteral("PDF-Dateien (*.pdf)"), inhalt,
                 [this](const QString& pfad) { gespeichert.push_back(pfad); });
  }

 private slots:
  void init() {
    meldungen.clear();
    gespeichert.clear();
    modal::setMessageHandler([this](const modal::Request& r) -> std::optional<modal::Answer> {
      meldungen.push_back(r);
      return modal::Answer::Ok;
    });
    modal::setSaveFileHandler([this](const QString&, const QString&) { return gewaehlt; });
  }
  void cleanup() {
    modal::setMessageHandler({});
    modal::setSaveFileHandler({});
  }

  // Written whole, readable and writable by its owner only, with the umask
  // wide open; an old file of that name is replaced.
  void gewaehlteDateiGanzUndNurFuerDenBesitzer_data() {
    QTest::addColumn<bool>("alteDatei");
    QTest::newRow("neu") << false;
    QTest::newRow("ersetzt") << true;
  }
  void gewaehlteDateiGanzUndNurFuerDenBesitzer() {
    QFETCH(bool, alteDatei);
    QWidget fenster;
    const QString hier = ordner.filePath(QString::fromUtf8(QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(hier));
    gewaehlt = hier + QStringLiteral("/Lernstand Anna.pdf");
    if (alteDatei) {
      schreiben(gewaehlt, QByteArray(5000, 'a'));
      QFile::setPermissions(gewaehlt, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    }
    const QByteArray inhalt("%PDF-1.4 Anna 7 x 8=\n");
    const mode_t maske = ::umask(0);
    speichern(&fenster, inhalt);
    ::umask(maske);
    QCOMPARE(lesen(gewaehlt), inhalt);
    QCOMPARE(QFile::permissions(gewaehlt),
             QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    QCOMPARE(gespeichert, std::vector<QString>{gewaehlt});
    QVERIFY(meldungen.empty());
    // Nothing but the file itself is left beside it.
    QCOMPARE(QDir(hier).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("Lernstand Anna.pdf")});
  }

  // What cannot be written is told over the window, naming the file; the old
  // file keeps its content and nothing is reported as saved.
  void nichtGeschriebenWirdGesagt_data() {
    QTest::addColumn<QString>("ziel");
    QTest::addColumn<QByteArray>("inhalt");
    QTest::newRow("Ordner fehlt") << QStringLiteral("fehlt/bericht.pdf") << QByteArray("%PDF");
    QTest::newRow("Ziel ist ein Ordner") << QStringLiteral("ordner") << QByteArray("%PDF");
    QTest::newRow("nichts erzeugt, alte Datei") << QStringLiteral("alt.pdf") << QByteArray();
  }
  void nichtGeschriebenWirdGesagt() {
    QFETCH(QString, ziel);
    QFETCH(QByteArray, inhalt);
    QVERIFY(QDir(ordner.path()).mkpath(QStringLiteral("ordner")));
    schreiben(ordner.filePath(QStringLiteral("alt.pdf")), "alter Bericht");
    QWidget fenster;
    gewaehlt = ordner.filePath(ziel);
    speichern(&fenster, inhalt);
    QCOMPARE(meldungen.size(), size_t{1});
    QCOMPARE(meldungen[0].parent, &fenster);
    QCOMPARE(meldungen[0].text,
             QStringLiteral("Die Datei %1 konnte nicht geschrieben werden (keine "
                            "Schreibberechtigung oder Datenträger voll).")
                 .arg(QDir::toNativeSeparators(gewaehlt)));
    QVERIFY(gespeichert.empty());
    QCOMPARE(lesen(ordner.filePath(QStringLiteral("alt.pdf"))), QByteArray("alter Bericht"));
    QVERIFY(QFileInfo(ordner.filePath(QStringLiteral("ordner"))).isDir());
    QVERIFY(!QFileInfo::exists(ordner.filePath(QStringLiteral("fehlt"))));
  }

  // A cancelled dialog: no file, no message, nothing saved.
  void abgebrochenerDialogSchreibtNichts() {
    QWidget fenster;
    gewaehlt.clear();
    const QStringList vorher =
        QDir(ordner.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    speichern(&fenster, "%PDF");
    QVERIFY(meldungen.empty());
    QVERIFY(gespeichert.empty());
    QCOMPARE(QDir(ordner.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), vorher);
  }
};

}  // namespace zw

QTEST_MAIN(zw::ExportFileTest)
#include "export_file_test.moc"
