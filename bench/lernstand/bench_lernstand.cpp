// bench_lernstand: the Lernstand's times on disk.
//  1. recording one answer (a commit each), 10,000 in a row: median and 99th
//     percentile;
//  2. the Lernstand window ready (built, record read, first child shown,
//     chart drawn) with 200,000 recorded answers from 30 children;
//  3. the PDF report of one child;
//  4. one retry of answers held up by another program's lock (what the
//     program's timer does each second while the lock lasts), and the retry
//     that writes them once the lock is gone.
//   bench_lernstand [FOLDER]   (default: a new folder in the temporary directory;
//                              a folder given keeps the report as bericht.pdf)
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "lernstand/auswertung.h"
#include "lernstand/lernstand.h"
#include "platform/anwendung.h"
#include "windows/lernstand.h"
#include "worksheet/bericht_pdf.h"

namespace {

using Uhr = std::chrono::steady_clock;

double ms(Uhr::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

zw::lernstand::Antwort antwort(int i, int kind) {
  zw::lernstand::Antwort a;
  char zeit[32];
  std::snprintf(zeit, sizeof zeit, "2026-%02d-%02d %02d:%02d:%02d", 1 + (i / 20000) % 12,
                1 + (i / 700) % 28, 8 + (i / 60) % 8, i % 60, (i * 7) % 60);
  a.zeit = zeit;
  a.name = "Kind " + std::to_string(kind);
  a.art = 100 + 100 * (i % 4);
  a.bereich = i % 4;
  a.aufgabe = std::to_string(i % 97) + " + " + std::to_string(i % 13) + "=";
  a.loesung = std::to_string(i % 97 + i % 13);
  a.richtig = (i / 30) % 5 != 0;
  a.antwort = a.richtig ? a.loesung : "1";
  a.millisekunden = 1000 + (i * 37) % 9000;
  return a;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  zw::anwendungEinrichten(app);
  QTemporaryDir tmp;
  const QString ordner = argc > 1 ? QString::fromLocal8Bit(argv[1]) : tmp.path();
  QDir().mkpath(ordner);

  // 1. One answer after the other, each committed.
  const std::string einzeln = QDir(ordner).filePath("einzeln.sqlite").toStdString();
  std::remove(einzeln.c_str());
  std::vector<double> zeiten;
  {
    zw::lernstand::Aufzeichnung a(einzeln, [] { return int64_t{0}; });
    for (int i = 0; i < 10000; ++i) {
      const auto x = antwort(i, i % 30);
      const auto t0 = Uhr::now();
      a.aufzeichnen(x);
      zeiten.push_back(ms(Uhr::now() - t0));
    }
    if (a.zustand() != zw::lernstand::Zustand::Bereit) std::printf("%s\n", a.hinweis().c_str());
  }
  std::sort(zeiten.begin(), zeiten.end());
  std::printf(
      "Antwort aufzeichnen (10000 nacheinander): Median %.3f ms, 99 %% %.3f ms, "
      "erste %.3f ms (legt die Datei an)\n",
      zeiten[zeiten.size() / 2], zeiten[zeiten.size() * 99 / 100], zeiten.back());

  // 2. 200,000 answers of 30 children, written in one transaction.
  const std::string gross = QDir(ordner).filePath("gross.sqlite").toStdString();
  std::remove(gross.c_str());
  {
    zw::lernstand::Aufzeichnung a(gross, [] { return int64_t{0}; });
    a.aufzeichnen(antwort(0, 0));
  }
  {
    zw::lernstand::Datenbank db;
    db.oeffnen(gross, SQLITE_OPEN_READWRITE);
    db.ausfuehren("BEGIN");
    zw::lernstand::Anweisung s(db,
                               "INSERT INTO antworten(zeit, name, art, bereich, aufgabe, loesung,"
                               " antwort, richtig, millisekunden) VALUES(?,?,?,?,?,?,?,?,?)");
    for (int i = 1; i < 200000; ++i) {
      const auto x = antwort(i, i % 30);
      s.binde(1, x.zeit).binde(2, x.name).binde(3, int64_t{x.art}).binde(4, int64_t{x.bereich});
      s.binde(5, x.aufgabe).binde(6, x.loesung).binde(7, x.antwort);
      s.binde(8, int64_t{x.richtig}).binde(9, x.millisekunden);
      s.schritt();
      s.zuruecksetzen();
    }
    db.ausfuehren("COMMIT");
  }
  double besteFenster = 1e300;
  for (int lauf = 0; lauf < 5; ++lauf) {
    const auto t0 = Uhr::now();
    zw::TLernstand fenster;
    fenster.datei = gross;
    fenster.lesen();
    fenster.show();
    QCoreApplication::processEvents();
    besteFenster = std::min(besteFenster, ms(Uhr::now() - t0));
    if (lauf == 0)
      std::printf("Lernstand-Fenster: %d Kinder, erstes Kind %d Antworten\n",
                  static_cast<int>(zw::lernstand::Auskunft(gross).namen().size()),
                  fenster.auswertung().anzahl);
  }
  std::printf("Lernstand-Fenster bereit (200000 Antworten, 30 Kinder): %.1f ms (bestes von 5)\n",
              besteFenster);

  // 3. The report of one child.
  zw::lernstand::Auskunft auskunft(gross);
  const auto liste = auskunft.antworten("Kind 0");
  const zw::BerichtKind kind{"Kind 0", QStringLiteral("alles"), zw::lernstand::auswerten(liste)};
  double besterBericht = 1e300;
  qsizetype groesse = 0;
  for (int lauf = 0; lauf < 5; ++lauf) {
    const auto t0 = Uhr::now();
    groesse = zw::berichtPdf({kind}, QStringLiteral("14. Dezember 2026")).size();
    besterBericht = std::min(besterBericht, ms(Uhr::now() - t0));
  }
  if (argc > 1) {
    // The report stays in the folder given, to be looked at.
    QFile datei(QDir(ordner).filePath("bericht.pdf"));
    if (datei.open(QIODevice::WriteOnly))
      datei.write(zw::berichtPdf({kind}, QStringLiteral("14. Dezember 2026")));
  }
  std::printf("PDF-Bericht eines Kindes (%zu Antworten): %.1f ms (bestes von 5), %lld Bytes\n",
              liste.size(), besterBericht, static_cast<long long>(groesse));

  // 4. Another program locks the file; 20 answers wait.
  {
    zw::lernstand::Aufzeichnung a(einzeln, [] { return int64_t{0}; });
    a.aufzeichnen(antwort(0, 0));
    zw::lernstand::Datenbank sperre;
    sperre.oeffnen(einzeln, SQLITE_OPEN_READWRITE);
    sperre.ausfuehren("BEGIN EXCLUSIVE");
    for (int i = 1; i <= 20; ++i) a.aufzeichnen(antwort(i, 0));
    std::vector<double> versuche;
    for (int i = 0; i < 1000; ++i) {
      const auto t0 = Uhr::now();
      a.nachholen();
      versuche.push_back(ms(Uhr::now() - t0));
    }
    sperre.ausfuehren("COMMIT");
    const size_t wartend = a.wartend();
    const auto t0 = Uhr::now();
    const bool geschrieben = a.nachholen();
    const double danach = ms(Uhr::now() - t0);
    std::sort(versuche.begin(), versuche.end());
    std::printf(
        "Nachholen bei gesperrter Datei (%zu Antworten warten): Median %.3f ms, hoechstens "
        "%.3f ms je Versuch; nach der Sperre %.3f ms (%s)\n",
        wartend, versuche[versuche.size() / 2], versuche.back(), danach,
        geschrieben ? "geschrieben" : "wartet noch");
  }
  return 0;
}
