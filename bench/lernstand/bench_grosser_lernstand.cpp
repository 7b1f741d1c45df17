// bench_grosser_lernstand: a record of many answers (default 5,000,000 of
// 100 children, 50,000 each) read as the Lernstand window reads it:
//  1. the first answer recorded into a file made before the children's index;
//  2. the record opened (the first time the index is made, off the window
//     thread), the children's names read, one child's answers read; then
//     all again;
//  4. the Lernstand window: the longest the window thread is held at once
//     while it opens and while it switches child, and how long until it
//     shows the child.
//   bench_grosser_lernstand [ANSWERS] [FOLDER]   (a folder given keeps the
//                              file grosser_lernstand.sqlite for the next run)
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "lernstand/lernstand.h"
#include "platform/anwendung.h"
#include "windows/lernstand.h"

namespace {

using Uhr = std::chrono::steady_clock;

double ms(Uhr::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

constexpr int kKinder = 100;

zw::lernstand::Antwort antwort(int64_t i) {
  zw::lernstand::Antwort a;
  char zeit[32];
  std::snprintf(zeit, sizeof zeit, "2026-%02d-%02d %02d:%02d:%02d", int(1 + (i / 400000) % 12),
                int(1 + (i / 14000) % 28), int(8 + (i / 1000) % 8), int(i % 60), int((i * 7) % 60));
  a.zeit = zeit;
  a.name = "Kind " + std::to_string(i % kKinder);
  a.art = static_cast<int32_t>(100 + 100 * (i % 4));
  a.bereich = static_cast<int32_t>(i % 4);
  a.aufgabe = std::to_string(i % 97) + " + " + std::to_string(i % 13) + "=";
  a.loesung = std::to_string(i % 97 + i % 13);
  a.richtig = (i / 30) % 5 != 0;
  a.antwort = a.richtig ? a.loesung : "1";
  a.millisekunden = 1000 + (i * 37) % 9000;
  return a;
}

int64_t zeilen(const std::string& datei) {
  zw::lernstand::Datenbank db;
  if (db.oeffnen(datei, SQLITE_OPEN_READONLY) != SQLITE_OK) return -1;
  zw::lernstand::Anweisung s(db, "SELECT max(id) FROM antworten");
  return s.ok() && s.schritt() == SQLITE_ROW ? s.zahl(0) : -1;
}

// The file with `anzahl` answers as a program of schema 3 left it (no index
// of the children), written in one transaction.
void anlegen(const std::string& datei, int64_t anzahl) {
  std::remove(datei.c_str());
  {
    zw::lernstand::Aufzeichnung a(datei, [] { return int64_t{0}; });
    a.aufzeichnen(antwort(0));
  }
  zw::lernstand::Datenbank db;
  db.oeffnen(datei, SQLITE_OPEN_READWRITE);
  db.ausfuehren("BEGIN");
  zw::lernstand::Anweisung s(db,
                             "INSERT INTO antworten(zeit, name, art, bereich, aufgabe, loesung,"
                             " antwort, richtig, millisekunden, uid, partie)"
                             " VALUES(?,?,?,?,?,?,?,?,?,?,0)");
  for (int64_t i = 1; i < anzahl; ++i) {
    const auto x = antwort(i);
    s.binde(1, x.zeit).binde(2, x.name).binde(3, int64_t{x.art}).binde(4, int64_t{x.bereich});
    s.binde(5, x.aufgabe).binde(6, x.loesung).binde(7, x.antwort);
    s.binde(8, int64_t{x.richtig}).binde(9, x.millisekunden).binde(10, std::to_string(i));
    s.schritt();
    s.zuruecksetzen();
  }
  db.ausfuehren("COMMIT");
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  zw::anwendungEinrichten(app);
  const int64_t anzahl = argc > 1 ? std::atoll(argv[1]) : 5000000;
  QTemporaryDir tmp;
  const QString ordner = argc > 2 ? QString::fromLocal8Bit(argv[2]) : tmp.path();
  QDir().mkpath(ordner);
  const std::string datei = QDir(ordner).filePath("grosser_lernstand.sqlite").toStdString();
  if (zeilen(datei) < anzahl) {
    const auto t0 = Uhr::now();
    anlegen(datei, anzahl);
    std::printf("Datei mit %lld Antworten angelegt: %.0f ms\n", static_cast<long long>(anzahl),
                ms(Uhr::now() - t0));
  }

  {
    // As an older program left it: without the index of the children.
    zw::lernstand::Datenbank db;
    db.oeffnen(datei, SQLITE_OPEN_READWRITE);
    db.ausfuehren("DROP INDEX IF EXISTS antworten_kind");
  }
  {
    const auto t0 = Uhr::now();
    zw::lernstand::Aufzeichnung a(datei, [] { return int64_t{0}; });
    a.aufzeichnen(antwort(anzahl));
    std::printf(
        "Erste Antwort in die Datei: %.0f ms (%s)\n", ms(Uhr::now() - t0),
        a.zustand() == zw::lernstand::Zustand::Bereit ? "eingetragen" : a.hinweis().c_str());
  }
  for (int lauf = 0; lauf < 2; ++lauf) {
    const auto t0 = Uhr::now();
    zw::lernstand::Auskunft k(datei);
    k.kindIndexAnlegen();  // as the Lernstand window's source does
    const auto t1 = Uhr::now();
    const size_t kinder = k.namen().size();
    const auto t2 = Uhr::now();
    const size_t eines = k.antworten("Kind 7").size();
    const auto t3 = Uhr::now();
    std::printf(
        "%s: öffnen %.1f ms; Namen lesen (%zu Kinder): %.1f ms; ein Kind (%zu Antworten): %.1f "
        "ms\n",
        lauf == 0 ? "Erstes Lesen (macht den Index der Kinder)" : "Danach", ms(t1 - t0), kinder,
        ms(t2 - t1), eines, ms(t3 - t2));
  }

  // The window: what holds the window thread, and when the child is shown.
  zw::TLernstand fenster;
  fenster.datei = datei;
  const auto geladen = [&](const std::string& kind) {
    return fenster.kind() == kind && fenster.auswertung().anzahl > 0 && !fenster.laedt();
  };
  // The longest the window thread is held at once while the child loads:
  // the call itself, or one turn of the event loop (the answers evaluated
  // and drawn once they are read).
  const auto warten = [&](const std::string& kind, double& laengster) {
    while (!geladen(kind)) {
      const auto t = Uhr::now();
      app.processEvents(QEventLoop::WaitForMoreEvents, 5);
      laengster = std::max(laengster, ms(Uhr::now() - t));
    }
  };
  auto t0 = Uhr::now();
  fenster.lesen();
  fenster.show();
  double blockiertOeffnen = ms(Uhr::now() - t0);
  warten("Kind 0", blockiertOeffnen);
  const double bisGezeigt = ms(Uhr::now() - t0);
  auto* kind = fenster.findChild<QComboBox*>(QStringLiteral("Kind"));
  t0 = Uhr::now();
  kind->setCurrentIndex(kind->findText(QStringLiteral("Kind 42")));
  fenster.kindZeigen();
  double blockiertWechsel = ms(Uhr::now() - t0);
  warten("Kind 42", blockiertWechsel);
  const double wechselGezeigt = ms(Uhr::now() - t0);
  std::printf(
      "Lernstand-Fenster öffnen: Fensterfaden höchstens %.1f ms am Stück belegt, Kind gezeigt "
      "nach %.1f ms\n"
      "Kind wechseln: Fensterfaden höchstens %.1f ms am Stück belegt, Kind gezeigt nach %.1f ms\n",
      blockiertOeffnen, bisGezeigt, blockiertWechsel, wechselGezeigt);
  return 0;
}
