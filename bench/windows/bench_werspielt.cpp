// bench_werspielt: how long "Wer spielt?" takes to open for a class list of
// many names (the file read, the window made, sorted and drawn once), and
// how long a typed name takes to be found. Runs offscreen unless a platform
// is set; prints the best of three per size.
//   build/bench/windows/bench_werspielt [NAMES...]   (default 40 500 10000 100000)
#include <unistd.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "lernstand/klassenliste.h"
#include "platform/anwendung.h"
#include "windows/werspielt.h"

namespace {

using Uhr = std::chrono::steady_clock;

double ms(Uhr::time_point von, Uhr::time_point bis) {
  return std::chrono::duration<double, std::milli>(bis - von).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  zw::anwendungEinrichten(app);
  std::vector<int> groessen;
  for (int i = 1; i < argc; ++i) groessen.push_back(std::atoi(argv[i]));
  if (groessen.empty()) groessen = {40, 500, 10000, 100000};
  const std::filesystem::path datei = std::filesystem::temp_directory_path() /
                                      ("zw_bench_werspielt_" + std::to_string(::getpid()) + ".txt");
  std::printf(
      "| names | read the file (ms) | open the window (ms) | type \"kind N\" (ms) | pages |\n"
      "|---|---|---|---|---|\n");
  for (const int n : groessen) {
    std::vector<std::string> namen;
    for (int i = 1; i <= n; ++i) namen.push_back("Kind " + std::to_string(i));
    zw::lernstand::klassenlisteSchreiben(datei.string(), namen);
    double lesen = 1e300, oeffnen = 1e300, tippen = 1e300;
    int seiten = 0;
    for (int runde = 0; runde < 3; ++runde) {
      const auto t0 = Uhr::now();
      const std::vector<std::string> gelesen = zw::lernstand::klassenlisteLesen(datei.string());
      const auto t1 = Uhr::now();
      zw::TWerSpielt w;
      w.fragen(gelesen, {QStringLiteral("1. Spieler (gelb)")});
      // Until the first picture of the window is drawn.
      QApplication::processEvents();
      const auto t2 = Uhr::now();
      const QString gesucht = QStringLiteral("kind %1").arg(n);
      for (const QChar c : gesucht) {
        QKeyEvent taste(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w.focusWidget() ? w.focusWidget() : &w, &taste);
      }
      QApplication::processEvents();
      const auto t3 = Uhr::now();
      lesen = std::min(lesen, ms(t0, t1));
      oeffnen = std::min(oeffnen, ms(t1, t2));
      tippen = std::min(tippen, ms(t2, t3));
      seiten = w.seiten();
      w.close();
    }
    std::printf("| %d | %.1f | %.1f | %.1f | %d |\n", n, lesen, oeffnen, tippen, seiten);
  }
  std::filesystem::remove(datei);
  return 0;
}
