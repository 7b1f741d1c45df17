// The printed pages in English: the worksheet, the practice sheet and the
// Lernstand report with its chart as pdftotext reads them (the headings in
// English, no German word left, every word inside the page's margins and
// none on top of another), and the worksheet command, whose PDF follows the
// system's language while its terminal output stays German.
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include "common/uebersetzbar.h"
#include "lernstand/auswertung.h"
#include "platform/schrift.h"
#include "platform/uebersetzung.h"
#include "tests/worksheet/pdf_woerter.h"
#include "worksheet/bericht_pdf.h"
#include "worksheet/blatt_pdf.h"
#include "worksheet/pdf_stil.h"

namespace zw {

namespace {

// The name is given as input: its umlauts may stay.
const QString kKind = QStringLiteral("Jörg");

// Words that give away a German text left on the page.
const QStringList kDeutsch = {
    QStringLiteral("und"),         QStringLiteral("der"),         QStringLiteral("die"),
    QStringLiteral("das"),         QStringLiteral("nicht"),       QStringLiteral("von"),
    QStringLiteral("je"),          QStringLiteral("mal"),         QStringLiteral("Aufgabe"),
    QStringLiteral("Aufgaben"),    QStringLiteral("Rechenblatt"), QStringLiteral("Zahlenbereich"),
    QStringLiteral("Seite"),       QStringLiteral("Datum"),       QStringLiteral("Startwert"),
    QStringLiteral("Fortsetzung"), QStringLiteral("Lernstand"),   QStringLiteral("Zeitraum"),
    QStringLiteral("Stand"),       QStringLiteral("richtig"),     QStringLiteral("falsch"),
    QStringLiteral("zusammen"),    QStringLiteral("Sekunden"),    QStringLiteral("Anteil"),
    QStringLiteral("Tag"),         QStringLiteral("Kindes"),      QStringLiteral("keine"),
    QStringLiteral("Antworten"),   QStringLiteral("Zahlen")};

// A timeout, a program that can't be started and a non-zero exit code all come back as an empty
// string. Callers don't test for that; their search for an expected text then fails and reports
// it.
QString ausfuehren(const QString& programm, const QStringList& argumente) {
  QProcess p;
  p.start(programm, argumente);
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

// The path is empty when the file could not be written in full. seitenSindEnglisch checks for that
// before it runs a tool on the path.
QString pdfSpeichern(const QTemporaryDir& ordner, const QByteArray& pdf) {
  return testhilfe::pdfSpeichernIn(ordner, pdf);
}

using Wort = testhilfe::PdfWort;
using testhilfe::punkte;

// Words come in page order, and a failed pdftotext gives an empty list. The tests therefore ask
// for a minimum count first, since a loop over no words would pass.
std::vector<Wort> woerter(const QString& pdf) {
  return testhilfe::pdfWoerter(pdf);
}

// The task kinds' and number ranges' names, as the rules layer gives them
// (English once the test has loaded English).
QSet<QString> regelWoerter() {
  // Names are split at spaces, because the page is checked word by word: "natural numbers" has to
  // allow "natural" and "numbers" separately.
  QSet<QString> w;
  auto hinzu = [&w](const QString& name) {
    for (const QString& s : name.split(QLatin1Char(' '))) w.insert(s);
  };
  for (int32_t art : {100, 110, 120, 200, 210, 300, 310, 320, 400, 410})
    hinzu(aufgabenartName(art));
  for (int32_t bereich = 0; bereich <= 3; ++bereich) hinzu(zahlenbereichName(bereich));
  return w;
}

// Fills in what the samples share: the child kKind, number range 0 and 3000 ms per answer. Whether
// it was right is worked out here, so a sample can't contradict itself.
lernstand::Antwort antwort(const char* zeit, int32_t art, const char* aufgabe, const char* loesung,
                           const char* eingabe) {
  lernstand::Antwort a;
  a.zeit = zeit;
  a.name = kKind.toStdString();
  a.art = art;
  a.bereich = 0;
  a.aufgabe = aufgabe;
  a.loesung = loesung;
  a.antwort = eingabe;
  // One side must be a std::string: comparing two const char* would compare addresses, not "56"
  // with "54".
  a.richtig = std::string(loesung) == eingabe;
  a.millisekunden = 3000;
  return a;
}

// Six answers on three days, three right and three wrong. "7 x 8=" is missed twice, first with 54
// and later with 58, which is what the report row "58, 54 (2× wrong)" rests on, and "total 6"
// counts this list. Changing an entry means changing those expectations too.
const std::vector<lernstand::Antwort>& aufgezeichnet() {
  static const std::vector<lernstand::Antwort> antworten = {
      antwort("2026-12-01 10:00:00", 300, "7 x 8=", "56", "54"),
      antwort("2026-12-01 10:01:00", 300, "6 x 7=", "42", "42"),
      antwort("2026-12-02 09:00:00", 300, "7 x 8=", "56", "58"),
      antwort("2026-12-02 09:01:00", 120, "340 + 270=", "610", "510"),
      antwort("2026-12-02 09:02:00", 410, "480 : 6=", "80", "80"),
      antwort("2026-12-03 09:03:00", 210, "90 - 40=", "50", "50")};
  return antworten;
}

}  // namespace

// Qt Test runs initTestCase first and feeds each test from the function of the same name with
// _data. The PDFs share one temporary directory, which goes away with the object.
class EnglischTest : public QObject {
  Q_OBJECT

  QTemporaryDir ordner;

 private slots:
  // When a check here fails, Qt Test runs none of the other tests, so they may count on loaded
  // fonts and English texts.
  void initTestCase() {
    QVERIFY2(ladeSchriften().isEmpty(), qPrintable(ladeSchriften()));
    QVERIFY(texteLaden(*QCoreApplication::instance(), Sprache::Englisch));
    // As the programs' main does: the task kinds and number ranges of the
    // rules layer through the same catalogue.
    setTranslateFunction(&translateWithQt);
    // Proves that the rules layer answers in English before regelWoerter relies on it. With German
    // names there, German words on the page would be let through as allowed.
    QCOMPARE(aufgabenartName(300), QStringLiteral("Times tables"));
  }

  // The PDFs are made here, after initTestCase has switched to English, and the rows carry file
  // paths rather than bytes because the tools read files.
  void seitenSindEnglisch_data() {
    QTest::addColumn<QString>("pdf");
    QTest::addColumn<QStringList>("erwartet");

    // The longest task kind's name, a first page, one more task page and
    // two answer pages.
    std::vector<BlattEintrag> hundert;
    for (int i = 1; i <= 100; ++i)
      hundert.push_back({std::to_string(i) + " : 3=", std::to_string(i * 3)});
    BlattAngaben angaben;
    angaben.art = 210;
    angaben.bereich = 0;
    angaben.seed = 4711;
    // Both names are taken from the rules layer, so the expectations below spell out just the
    // words the page adds around them.
    const QString art = aufgabenartName(210);
    const QString bereich = zahlenbereichName(0);
    // The expected fragments are compared after line breaks have been folded into spaces. That is
    // why a heading and the fields that follow it can stand in one string.
    QTest::newRow("Rechenblatt")
        << pdfSpeichern(ordner, blattPdf(hundert, angaben))
        << QStringList{
               QStringLiteral("Worksheet: %1 Number range: %2 Name: Date:").arg(art, bereich),
               QStringLiteral("Worksheet: %1 (continued)").arg(art),
               QStringLiteral("Answers: %1, %2").arg(art, bereich),
               QStringLiteral("Answers (continued): %1, %2").arg(art, bereich),
               QStringLiteral("Seed 4711"),
               QStringLiteral("Page 1 of 5"),
               QStringLiteral("Page 5 of 5"),
               QStringLiteral("Title: Worksheet: %1 (%2)").arg(art, bereich)};

    // The child's umlaut has to come through unchanged, here in the headings; the later search for
    // German letters exempts exactly this name.
    QTest::newRow("Übungsblatt") << pdfSpeichern(ordner, uebungsblattPdf(kKind.toStdString(),
                                                                         aufgezeichnet()))
                                 << QStringList{
                                        QStringLiteral("Practice sheet for Jörg"),
                                        QStringLiteral("Tasks answered wrongly while playing"),
                                        QStringLiteral("Answers: Practice sheet for Jörg"),
                                        QStringLiteral("Practice sheet from the mistakes of Jörg"),
                                        QStringLiteral("Page 2 of 2")};

    // The same six answers as the practice sheet, evaluated. In the row for 7 x 8 the newer wrong
    // answer stands first, then the count, then the solution 56.
    const lernstand::Auswertung auswertung = lernstand::auswerten(aufgezeichnet());
    QTest::newRow("Bericht")
        << pdfSpeichern(ordner,
                        berichtPdf({{kKind.toStdString(), QStringLiteral("this week"), auswertung}},
                                   QStringLiteral("3 December 2026")))
        << QStringList{QStringLiteral("Learning record: Jörg"),
                       QStringLiteral("Period: this week · As of: 3 December 2026"),
                       QStringLiteral("Task kind Tasks right Median seconds"),
                       QStringLiteral("total 6"),
                       QStringLiteral("Right and wrong per task kind"),
                       QStringLiteral("Share right per day"),
                       QStringLiteral("Most often wrong"),
                       QStringLiteral("Task Child's answers right"),
                       QStringLiteral("7 x 8= 58, 54 (2× wrong) 56"),
                       QStringLiteral("Zahlenwabe"),
                       QStringLiteral("· Learning record Page 1"),
                       QStringLiteral("Title: Learning record: Jörg")};

    // Two children with empty evaluations: the report must say in words that there is nothing to
    // show, instead of printing bare tables, and still give the second child a heading.
    QTest::newRow("Bericht ohne Antworten")
        << pdfSpeichern(ordner,
                        berichtPdf({{kKind.toStdString(), QStringLiteral("this month"), {}},
                                    {"Maximilian-Alexander", QStringLiteral("this month"), {}}},
                                   QStringLiteral("3 December 2026")))
        << QStringList{QStringLiteral("No answers in this period"),
                       QStringLiteral("no wrong answers"),
                       QStringLiteral("Learning record: Maximilian-Alexander"),
                       QStringLiteral("Title: Learning record")};
  }

  // Goes over each PDF three times: the expected fragments must be there, no German word may be
  // left, and the word boxes must lie inside the margins without covering each other.
  void seitenSindEnglisch() {
    QFETCH(QString, pdf);
    QFETCH(QStringList, erwartet);
    QVERIFY(!pdf.isEmpty());
    const QString info = ausfuehren(QStringLiteral("pdfinfo"), {pdf});
    // The title counts only if it is pdfinfo's first line. Otherwise it stays empty and the
    // expected "Title: ..." fragment is reported as missing.
    const QString titel = info.section(QLatin1Char('\n'), 0, 0).startsWith(QLatin1String("Title:"))
                              ? info.section(QLatin1Char('\n'), 0, 0).simplified()
                              : QString();
    // The title is put before the page text so that the search for German words covers it as well.
    // simplified() turns line and page breaks into single spaces.
    const QString text =
        titel + QLatin1Char(' ') +
        ausfuehren(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).simplified();
    for (const QString& s : erwartet)
      QVERIFY2(text.contains(s), qPrintable(s + QStringLiteral("\n  fehlt in: ") + text));

    // Allowed words are skipped before both checks below, the word list and the umlauts, and must
    // match in upper and lower case.
    const QSet<QString> erlaubt = regelWoerter() + QSet<QString>{kKind};
    // Without the Unicode option \w stops at ö: "Jörg" would fall apart into "J" and "rg", the
    // exemption for the name would not apply, and the umlaut check would never see an umlaut.
    static const QRegularExpression wort(QStringLiteral("\\w+"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    for (auto it = wort.globalMatch(text); it.hasNext();) {
      const QString w = it.next().captured();
      if (erlaubt.contains(w)) continue;
      // Whole words are compared, whatever their case. "Zahlenwabe", which the report is expected
      // to print, passes although "Zahlen" is on the list.
      QVERIFY2(!kDeutsch.contains(w, Qt::CaseInsensitive) &&
                   !w.contains(QRegularExpression(QStringLiteral("[äöüßÄÖÜ]"))),
               qPrintable(w + QStringLiteral(" in: ") + text));
    }

    // The English words keep inside the margins and clear of each other.
    const std::vector<Wort> liste = woerter(pdf);
    QVERIFY(liste.size() > 20);
    // Half a point of slack, about 0.18 mm, on either side. The right limit is measured from the
    // left edge too, as the word boxes are.
    const double links = punkte(pdf::kRandLinks) - 0.5;
    const double rechts = punkte(pdf::kSeiteBreite - pdf::kRandRechts) + 0.5;
    for (size_t i = 0; i < liste.size(); ++i) {
      const Wort& a = liste[i];
      QVERIFY2(a.rahmen.left() >= links && a.rahmen.right() <= rechts,
               qPrintable(QStringLiteral("%1 auf Seite %2 ragt über den Rand: %3 bis %4")
                              .arg(a.text)
                              .arg(a.seite)
                              .arg(a.rahmen.left())
                              .arg(a.rahmen.right())));
      // Each pair is looked at once. Stopping at the first word of another page works because
      // pdfWoerter appends the words page by page.
      for (size_t j = i + 1; j < liste.size() && liste[j].seite == a.seite; ++j) {
        // Lines touch: only an overlap of more than a point counts.
        const QRectF b = a.rahmen.intersected(liste[j].rahmen);
        // Both directions must reach a point before it counts as covering: boxes sharing 20 by 0.8
        // points pass, 3 by 2 points fail. Boxes that don't meet give an empty rectangle and pass.
        QVERIFY2(b.width() < 1 || b.height() < 1,
                 qPrintable(QStringLiteral("%1 und %2 überdecken sich auf Seite %3")
                                .arg(a.text, liste[j].text)
                                .arg(a.seite)));
      }
    }
  }

  // The longest task kind with the longest number range: the headings of the
  // first page and of the answer pages stay on the paper in both languages
  // (in German they ran over the right edge before they were made to fit).
  void langeUeberschriftenBleibenAufDemBlatt_data() {
    // The code serves twice: as the value of LANGUAGE for the command and in the file name, so the
    // two runs don't overwrite each other's PDF.
    QTest::addColumn<QString>("sprache");
    QTest::newRow("de") << QStringLiteral("de");
    QTest::newRow("en") << QStringLiteral("en");
  }
  // Runs the real command as its own process, because this process has English loaded and could
  // not produce the German page.
  void langeUeberschriftenBleibenAufDemBlatt() {
    QFETCH(QString, sprache);
    const QString pdf = ordner.filePath(QStringLiteral("lang-%1.pdf").arg(sprache));
    QProcess p;
    // Starts from the full environment and replaces just LANGUAGE, so that PATH and the like still
    // reach the command.
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("LANGUAGE"), sprache);
    p.setProcessEnvironment(umgebung);
    p.start(QStringLiteral(ZW_BLATT),
            {QStringLiteral("--art"), QStringLiteral("210"), QStringLiteral("--bereich"),
             QStringLiteral("3"), QStringLiteral("--anzahl"), QStringLiteral("100"),
             QStringLiteral("--seed"), QStringLiteral("1"), QStringLiteral("--pdf"), pdf});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 0);
    const std::vector<Wort> liste = woerter(pdf);
    // A page of a hundred tasks has more words than this; a nearly empty list would make the loop
    // below meaningless.
    QVERIFY(liste.size() > 100);
    const double rechts = punkte(pdf::kSeiteBreite - pdf::kRandRechts) + 0.5;
    for (const Wort& w : liste)
      QVERIFY2(w.rahmen.right() <= rechts,
               qPrintable(QStringLiteral("%1 auf Seite %2 ragt bis %3, Rand %4")
                              .arg(w.text)
                              .arg(w.seite)
                              .arg(w.rahmen.right())
                              .arg(rechts)));
  }

  // The command writes its PDF in the system's language; what it says on
  // the terminal stays German whatever the language.
  void befehlFolgtDerSystemsprache() {
    // Returns standard output and hands standard error back through the pointer. The exit code is
    // left aside, since the calls below include ones that are meant to be refused.
    auto starte = [](const QString& sprache, const QStringList& argumente, QString* fehler) {
      QProcess p;
      QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
      umgebung.insert(QStringLiteral("LANGUAGE"), sprache);
      // Points the user's data directory at a path that doesn't exist, so the result can't depend
      // on data stored by whoever runs the test.
      umgebung.insert(QStringLiteral("XDG_DATA_HOME"), QStringLiteral("/gibt-es-nicht"));
      p.setProcessEnvironment(umgebung);
      p.start(QStringLiteral(ZW_BLATT), argumente);
      p.waitForFinished(60000);
      *fehler = QString::fromUtf8(p.readAllStandardError());
      return QString::fromUtf8(p.readAllStandardOutput());
    };
    // The help text, a task kind that is not among those regelWoerter lists, and a child without
    // recorded answers: between them they cover help and error messages.
    for (const QStringList& argumente :
         {QStringList{QStringLiteral("--help")},
          QStringList{QStringLiteral("--art"), QStringLiteral("105")},
          QStringList{QStringLiteral("--fehler-von"), kKind, QStringLiteral("--pdf"),
                      ordner.filePath(QStringLiteral("nie.pdf"))}}) {
      QString deutschFehler, englischFehler;
      const QString deutsch = starte(QStringLiteral("de"), argumente, &deutschFehler);
      QCOMPARE(starte(QStringLiteral("en"), argumente, &englischFehler), deutsch);
      QCOMPARE(englischFehler, deutschFehler);
      // Two silent runs would also be equal, so at least one of the streams must have said
      // something.
      QVERIFY(!(deutsch + deutschFehler).isEmpty());
    }

    const QString pdf = ordner.filePath(QStringLiteral("befehl.pdf"));
    // Both rounds write the same file, English first. If the German run wrote nothing, the English
    // page would still be there and its heading would fail the check.
    for (const auto& [sprache, kopf] :
         {std::pair{QStringLiteral("en"), QStringLiteral("Worksheet: %1 Number range: %2 Name:")},
          std::pair{QStringLiteral("de"),
                    QStringLiteral("Rechenblatt: %1 Zahlenbereich: %2 Name:")}}) {
      QString fehler;
      starte(sprache,
             {QStringLiteral("--art"), QStringLiteral("300"), QStringLiteral("--bereich"),
              QStringLiteral("0"), QStringLiteral("--seed"), QStringLiteral("1"),
              QStringLiteral("--pdf"), pdf},
             &fehler);
      QCOMPARE(fehler, QString());
      const QString text =
          ausfuehren(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).simplified();
      const bool en = sprache == QLatin1String("en");
      // Written out by hand, because aufgabenartName in this process answers in English and would
      // give "Times tables" in the German round too.
      const QString art = en ? QStringLiteral("Times tables") : QStringLiteral("Kleines 1x1");
      const QString bereich =
          en ? QStringLiteral("natural numbers") : QStringLiteral("natürliche Zahlen");
      // The heading must be the very first text of the page, not merely occur somewhere on it.
      QVERIFY2(text.startsWith(kopf.arg(art, bereich)), qPrintable(text));
    }
  }
};

}  // namespace zw

// Creates the application object that initTestCase hands to texteLaden, then runs the slots.
QTEST_MAIN(zw::EnglischTest)
#include "englisch_test.moc"
