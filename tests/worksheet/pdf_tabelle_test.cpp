// The tables of the printed pages, the class overview's and the Lernstand
// report's, as pdftotext reads them: a text wider than its column goes on in
// the row's next line instead of running into the next column, and a row
// never parts across a page: it goes whole to the next page, below the head
// row again, and nothing is printed between the last row and the footer.
#include <QTemporaryDir>
#include <QtTest>

#include "lernstand/auswertung.h"
#include "lernstand/quelle.h"
#include "platform/schrift.h"
#include "tests/worksheet/pdf_woerter.h"
#include "worksheet/bericht_pdf.h"
#include "worksheet/klassen_pdf.h"
#include "worksheet/pdf_stil.h"

namespace zw {

using testhilfe::PdfWort;
using testhilfe::punkte;

namespace {

// A class of 40 whose 32nd child, the last row of the first page, has a
// name far wider than its column.
QByteArray klasse() {
  std::vector<lernstand::KindZeile> zeilen;
  for (int i = 0; i < 40; ++i) {
    lernstand::KindZeile z;
    z.name = "Kind " + std::to_string(i + 1);
    z.anzahl = 20 + i;
    z.richtig = 10;
    z.zuletzt = "2026-12-14 08:02:00";
    z.schwaechsteArt = 300;
    z.schwaechsteAnzahl = 4;
    z.schwaechsteRichtig = 1;
    zeilen.push_back(z);
  }
  zeilen[31].name = "Maximiliane-Charlotte Friederike Hohenzollern-Sigmaringen Weißenburg";
  zeilen[31].anzahl = 4711;
  zeilen[31].zuletzt = "2026-11-30 09:15:00";
  return klassenuebersichtPdf(zeilen, QStringLiteral("alles"), QStringLiteral("16. Dezember 2026"));
}

// Every task kind (the longest table above the chart) and ten tasks most
// often wrong; the fourth, the last row that fits on the first page, with
// sixteen different wrong answers.
QByteArray bericht() {
  lernstand::Auswertung a;
  for (int32_t art : {100, 110, 120, 200, 210, 300, 310, 320, 400, 410}) {
    lernstand::ArtZeile z;
    z.art = art;
    z.anzahl = 10;
    z.richtig = 5;
    z.anteilRichtig = 0.5;
    z.medianSekunden = 4;
    a.arten.push_back(z);
    a.anzahl += 10;
    a.richtig += 5;
  }
  a.tage = {{"2026-12-01", 50, 25}, {"2026-12-02", 50, 25}};
  for (int i = 0; i < 10; ++i) {
    lernstand::Fehler f;
    f.aufgabe = std::to_string(i + 1) + " x 3=";
    f.loesung = std::to_string((i + 1) * 3);
    f.art = 300;
    f.anzahl = 2;
    f.antworten = {"1", "2"};
    a.fehler.push_back(f);
  }
  a.fehler[3] = {"4241 + 1=", "4242", 120, 0, 16, {}};
  for (int i = 0; i < 16; ++i) a.fehler[3].antworten.push_back(std::to_string(801 + i));
  return berichtPdf({{"Anna", QStringLiteral("alles"), a}}, QStringLiteral("16. Dezember 2026"));
}

QStringList antwortWoerter() {
  QStringList w;
  for (int i = 0; i < 16; ++i) w << QStringLiteral("%1,").arg(801 + i);
  w.last().chop(1);
  return w;
}

}  // namespace

class PdfTabelleTest : public QObject {
  Q_OBJECT

  QTemporaryDir ordner;

 private slots:
  void initTestCase() { QVERIFY2(ladeSchriften().isEmpty(), qPrintable(ladeSchriften())); }

  void zeilenBleibenGanz_data() {
    QTest::addColumn<QByteArray>("pdf");
    // The words of the wide cell, which stay inside its column.
    QTest::addColumn<QStringList>("breiteZelle");
    QTest::addColumn<double>("spaltenEnde");  // mm
    // The other cells' words of that row, on the same page.
    QTest::addColumn<QStringList>("zeile");
    // A word of the head row, above the row on its page.
    QTest::addColumn<QString>("kopf");
    QTest::newRow("Klassenübersicht")
        << klasse()
        << QStringList{QStringLiteral("Maximiliane-Charlotte"), QStringLiteral("Friederike"),
                       QStringLiteral("Hohenzollern-Sigmaringen"), QStringLiteral("Weißenburg")}
        << pdf::kRandLinks + 48 << QStringList{QStringLiteral("4711"), QStringLiteral("2026-11-30")}
        << QStringLiteral("Kind");
    QTest::newRow("Bericht") << bericht() << antwortWoerter() << pdf::kRandLinks + 128
                             << QStringList{QStringLiteral("4241"), QStringLiteral("4242"),
                                            QStringLiteral("(16-mal")}
                             << QStringLiteral("Antworten");
  }
  void zeilenBleibenGanz() {
    QFETCH(QByteArray, pdf);
    QFETCH(QStringList, breiteZelle);
    QFETCH(double, spaltenEnde);
    QFETCH(QStringList, zeile);
    QFETCH(QString, kopf);
    QVERIFY(!pdf.isEmpty());
    const std::vector<PdfWort> woerter =
        testhilfe::pdfWoerter(testhilfe::pdfSpeichernIn(ordner, pdf));
    QVERIFY(!woerter.empty());
    const auto finden = [&](const QString& text) -> const PdfWort* {
      for (const PdfWort& w : woerter)
        if (w.text == text) return &w;
      return nullptr;
    };
    const PdfWort* erstes = finden(breiteZelle.first());
    QVERIFY2(erstes, qPrintable(breiteZelle.first() + QStringLiteral(" fehlt")));
    const int seite = erstes->seite;
    double oben = erstes->rahmen.top();
    for (const QString& text : breiteZelle + zeile) {
      const PdfWort* w = finden(text);
      QVERIFY2(w, qPrintable(text + QStringLiteral(" fehlt")));
      QVERIFY2(w->seite == seite, qPrintable(QStringLiteral("%1 auf Seite %2, der Anfang der Zeile "
                                                            "auf Seite %3")
                                                 .arg(text)
                                                 .arg(w->seite)
                                                 .arg(seite)));
      oben = std::min(oben, w->rahmen.top());
    }
    for (const QString& text : breiteZelle) {
      const PdfWort* w = finden(text);
      QVERIFY2(w->rahmen.right() <= punkte(spaltenEnde) + 0.5,
               qPrintable(QStringLiteral("%1 reicht bis %2 pt, die Spalte bis %3 pt")
                              .arg(text)
                              .arg(w->rahmen.right())
                              .arg(punkte(spaltenEnde))));
    }
    // The head row stands above the row on its page.
    bool kopfDa = false;
    for (const PdfWort& w : woerter)
      kopfDa |= w.seite == seite && w.text == kopf && w.rahmen.bottom() < oben;
    QVERIFY2(kopfDa, qPrintable(QStringLiteral("Seite %1 ohne Kopfzeile").arg(seite)));
    // Nothing between the rows' lowest line and the footer.
    for (const PdfWort& w : woerter)
      QVERIFY2(w.rahmen.bottom() <= punkte(pdf::kInhaltUnten + 1.5) ||
                   w.rahmen.top() >= punkte(pdf::kFussLinie - 4),
               qPrintable(QStringLiteral("%1 auf Seite %2 reicht bis %3 mm")
                              .arg(w.text)
                              .arg(w.seite)
                              .arg(w.rahmen.bottom() * 25.4 / 72)));
  }
};

}  // namespace zw

QTEST_MAIN(zw::PdfTabelleTest)
#include "pdf_tabelle_test.moc"
