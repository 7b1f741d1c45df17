// The language the program picks from the system's settings, and what the
// texts look like once it is loaded. The language is read once per process,
// so each case runs this test program again as a child with its own
// environment ("--texte" prints what the child shows).
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QtTest>
#include <cstdio>
#include <memory>

#include "board/brett.h"
#include "board/spiel.h"
#include "common/uebersetzbar.h"
#include "platform/uebersetzung.h"
#include "tasks/aufgabennamen.h"

namespace {

// The child: loads the language the system asks for and prints one line:
// language|a task-kind name|a cell's description|Qt's "Copy".
int texteZeigen(QApplication& app) {
  const zw::Sprache sprache = zw::systemSprache();
  // The texts must be loaded before the menu below is created, because Qt translates its entries
  // at that moment.
  const bool geladen = zw::texteLaden(app, sprache);
  // As the programs' main does.
  zw::setTranslateFunction(&zw::translateWithQt);
  QLineEdit feld(QStringLiteral("12 + 7"));
  feld.selectAll();
  // createStandardContextMenu hands the menu over to the caller, so it has to be deleted here.
  const std::unique_ptr<QMenu> menue(feld.createStandardContextMenu());
  QString kopieren;
  // Finds the entry in either language by its first letters, ignoring the "&" of the accelerator.
  // A tab separates the label from the shortcut, so "&Copy\tCtrl+C" becomes "Copy". Without a
  // match the last field stays empty.
  for (const QAction* a : menue->actions())
    if (a->text().remove(QLatin1Char('&')).startsWith(QLatin1String("Cop")) ||
        a->text().remove(QLatin1Char('&')).startsWith(QLatin1String("Kop")))
      kopieren = a->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
  // The second field reports the result of texteLaden, so a failed load shows as "fehlt" in the
  // comparison.
  std::printf("%s|%s|%s|%s|%s\n", sprache == zw::Sprache::Englisch ? "en" : "de",
              geladen ? "geladen" : "fehlt", zw::AufgabenartName(300).c_str(),
              zw::ZellBeschreibung({3, 5}, zw::kFrei).c_str(), qPrintable(kopieren));
  return 0;
}

// Starts from an empty QProcessEnvironment instead of the parent's, so the language settings of
// the machine running the test do not reach the child. The offscreen platform lets it create
// widgets without a display.
QString kindZeigt(const QStringList& umgebung) {
  QProcess kind;
  QProcessEnvironment env;
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  // Splits at the first "=" only; the rest of the entry is the value, even if it contains another
  // "=".
  for (const QString& eintrag : umgebung)
    env.insert(eintrag.section(QLatin1Char('='), 0, 0), eintrag.section(QLatin1Char('='), 1));
  kind.setProcessEnvironment(env);
  kind.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--texte")});
  // A child that does not start or does not end within a minute yields a text no row expects, so
  // the row fails instead of blocking the run.
  if (!kind.waitForFinished(60000)) return QStringLiteral("(hängt)");
  return QString::fromUtf8(kind.readAllStandardOutput()).trimmed();
}

}  // namespace

// Qt Test runs each private slot as a test and calls it once per row of the slot with the same
// name plus "_data". The names in QFETCH must match the column names there.
class SpracheTest : public QObject {
  Q_OBJECT

 private slots:
  void waehlen_data() {
    QTest::addColumn<QStringList>("bevorzugt");
    QTest::addColumn<bool>("englisch");
    const auto zeile = [](const char* name, QStringList liste, bool englisch) {
      QTest::newRow(name) << liste << englisch;
    };
    // The first entry in German or English decides, and others are passed over: "fr" then "en"
    // gives English, while "fr" alone falls back to German. Case and region do not matter, but the
    // language part must match whole, so "eng" is not English.
    zeile("keine Angabe", {}, false);
    zeile("C", {"C"}, false);
    zeile("en", {"en", "en-Latn-US", "en-US"}, true);
    zeile("en-GB", {"en-GB"}, true);
    zeile("en_US.UTF-8 wie geschrieben", {"en_US.UTF-8"}, true);
    zeile("EN gross", {"EN-us"}, true);
    zeile("de-DE", {"de-DE", "de"}, false);
    zeile("fr ohne Übersetzung", {"fr-FR", "fr"}, false);
    zeile("fr, dann en", {"fr", "fr-FR", "en", "en-US"}, true);
    zeile("de vor en", {"de", "en"}, false);
    zeile("en vor de", {"en", "de"}, true);
    zeile("eng ist nicht en", {"eng"}, false);
  }
  void waehlen() {
    QFETCH(QStringList, bevorzugt);
    QFETCH(bool, englisch);
    QCOMPARE(zw::spracheWaehlen(bevorzugt) == zw::Sprache::Englisch, englisch);
  }

  void ausDerUmgebung_data() {
    QTest::addColumn<QStringList>("umgebung");
    QTest::addColumn<QString>("zeigt");
    const QString deutsch = QStringLiteral("de|geladen|Kleines 1x1|Reihe 3, Feld 5, frei|Kopieren");
    const QString englisch = QStringLiteral("en|geladen|Times tables|Row 3, cell 5, free|Copy");
    QTest::newRow("nichts gesetzt") << QStringList{} << deutsch;
    QTest::newRow("LANG=C") << QStringList{"LANG=C"} << deutsch;
    QTest::newRow("LANGUAGE=en") << QStringList{"LANGUAGE=en"} << englisch;
    QTest::newRow("LANG=en_US.UTF-8") << QStringList{"LANG=en_US.UTF-8"} << englisch;
    QTest::newRow("LC_ALL=en_GB.UTF-8") << QStringList{"LC_ALL=en_GB.UTF-8"} << englisch;
    QTest::newRow("LANG=de_DE.UTF-8") << QStringList{"LANG=de_DE.UTF-8"} << deutsch;
    QTest::newRow("LANG=fr_FR.UTF-8") << QStringList{"LANG=fr_FR.UTF-8"} << deutsch;
    // LANGUAGE outranks LANG, and in the next row LC_MESSAGES does, whatever order the entries are
    // listed in.
    QTest::newRow("LANGUAGE=en vor LANG=de")
        << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=en"} << englisch;
    QTest::newRow("LC_MESSAGES=de vor LANG=en")
        << QStringList{"LANG=en_US.UTF-8", "LC_MESSAGES=de_DE.UTF-8"} << deutsch;
  }
  void ausDerUmgebung() {
    QFETCH(QStringList, umgebung);
    QFETCH(QString, zeigt);
    QCOMPARE(kindZeigt(umgebung), zeigt);
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Must come before qExec, which would try to read "--texte" as an option of its own. The
  // QApplication has to exist already, since the child creates widgets.
  if (argc == 2 && qstrcmp(argv[1], "--texte") == 0) return texteZeigen(app);
  SpracheTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "sprache_test.moc"
