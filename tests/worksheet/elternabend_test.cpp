// The parents' evening pages: one A4 page per child whatever its record,
// the plan with the child's progress, the levels, each week's tasks and
// share right in the chart against a count over the answers, and the open
// mistakes; read back from the PDF with pdftotext.
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <map>
#include <random>

#include "lernstand/lernstand.h"
#include "platform/anwendung.h"
#include "worksheet/elternabend_pdf.h"

namespace zw {

namespace {

// The PDF's text page by page.
QStringList seitenText(const QByteArray& pdf) {
  QTemporaryDir ordner;
  const QString pfad = ordner.filePath(QStringLiteral("e.pdf"));
  QFile f(pfad);
  f.open(QIODevice::WriteOnly);
  f.write(pdf);
  f.close();
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pfad, QStringLiteral("-")});
  p.waitForFinished();
  QStringList seiten = QString::fromUtf8(p.readAllStandardOutput()).split(QChar(u'\f'));
  if (!seiten.isEmpty() && seiten.back().trimmed().isEmpty()) seiten.removeLast();
  return seiten;
}

lernstand::Antwort antwort(const QDate& tag, int i, int32_t art, bool richtig) {
  lernstand::Antwort a;
  a.name = "Ole";
  a.art = art;
  a.aufgabe = QStringLiteral("%1 · 7 =").arg(2 + i % 8).toStdString();
  a.loesung = std::to_string((2 + i % 8) * 7);
  a.antwort = richtig ? a.loesung : "1";
  a.richtig = richtig;
  a.millisekunden = 2000;
  a.id = std::to_string(tag.toJulianDay()) + "-" + std::to_string(i);
  a.zeit = tag.toString(QStringLiteral("yyyy-MM-dd")).toStdString() + " 09:00:00";
  return a;
}

}  // namespace

class ElternabendTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { anwendungEinrichten(*qApp); }

  void eineSeiteJeKindMitDenZahlenDerAntworten() {
    const QDate heute(2026, 12, 16);
    const std::chrono::year_month_day ymd{std::chrono::year{2026}, std::chrono::month{12},
                                          std::chrono::day{16}};
    std::mt19937 zufall(7);
    std::vector<lernstand::Antwort> ole;
    std::map<QString, std::pair<int, int>> jeWoche;  // Monday -> answers, right
    for (int tag = 90; tag >= 0; --tag) {
      const QDate d = heute.addDays(-tag);
      const int n = static_cast<int>(zufall() % 6);
      for (int i = 0; i < n; ++i) {
        const bool richtig = zufall() % 4 != 0;
        ole.push_back(antwort(d, i, 300, richtig));
        const QString montag = d.addDays(1 - d.dayOfWeek()).toString(Qt::ISODate);
        ++jeWoche[montag].first;
        jeWoche[montag].second += richtig;
      }
    }
    lernstand::Wochenplan plan{
        "2026-12-14", "2026-12-18", {{300, 0, {lernstand::PlanZiel::Art::Anzahl, 40}}}};
    int imPlan = 0;
    for (const auto& a : ole) imPlan += a.zeit >= "2026-12-14";
    std::vector<ElternabendKind> kinder = {
        elternabendKind("Ole", ole, plan, ymd),
        elternabendKind("Pia", {}, std::nullopt, ymd),
    };
    kinder[0].klasse = "2b";
    const QStringList seiten = seitenText(
        elternabendPdf(kinder, QStringLiteral("2b"), QStringLiteral("16. Dezember 2026")));
    QCOMPARE(seiten.size(), 2);
    const QString o = seiten[0];
    QVERIFY2(o.contains(QStringLiteral("Lernstand: Ole")), qPrintable(o));
    QVERIFY(o.contains(QStringLiteral("Klasse 2b · Stand: 16. Dezember 2026")));
    QVERIFY2(o.contains(QStringLiteral("Kleines 1x1: %1 von 40").arg(std::min(imPlan, 40))),
             qPrintable(o));
    QVERIFY(o.contains(QStringLiteral("Stand je Aufgabenart")));
    // Each of the last 12 weeks with answers: "tasks · share %" as counted.
    int wochen = 0;
    for (const auto& [montag, zahl] : jeWoche) {
      if (QDate::fromString(montag, Qt::ISODate) < QDate(2026, 9, 28)) continue;
      ++wochen;
      const QString marke =
          QStringLiteral("%1 · %2 %")
              .arg(zahl.first)
              .arg(static_cast<int>(std::floor(100.0 * zahl.second / zahl.first + 0.5)));
      QVERIFY2(o.contains(marke), qPrintable(marke + QStringLiteral("\n") + o));
    }
    QCOMPARE(wochen, 12);
    // The open mistakes, each with its right answer.
    QVERIFY(!kinder[0].offeneFehler.empty());
    const auto& [aufgabe, loesung] = kinder[0].offeneFehler.front();
    QVERIFY2(o.contains(QString::fromStdString(aufgabe + " " + loesung)), qPrintable(o));
    // A child without answers still has its page.
    QVERIFY(seiten[1].contains(QStringLiteral("Lernstand: Pia")));
    QVERIFY(seiten[1].contains(QStringLiteral("kein Wochenplan")));
    QVERIFY(seiten[1].contains(QStringLiteral("keine offenen Fehler")));
  }
};

}  // namespace zw

QTEST_MAIN(zw::ElternabendTest)
#include "elternabend_test.moc"
