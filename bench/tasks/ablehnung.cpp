// Table of the width check per kind, number range and cell size: share of
// rejected attempts, attempts per task (mean and largest) and the median and
// 99th percentile of the time per task, with the board font.
//
//   aufgaben_ablehnung [tasks per cell, default 20000]
#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "common/zufall.h"
#include "platform/schrift.h"
#include "tasks/aufgaben.h"
#include "tasks/aufgabenarten.h"

int main(int argc, char** argv) {
  // Text that is no number becomes 0 and is raised to 1, so zeiten is never empty and the
  // divisions by anzahl hold.
  const int anzahl = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20000;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt gets an argument list of its own, without the task count. It keeps references to both
  // variables, so they must live as long as app.
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  QGuiApplication app(qtArgc, qtArgv);
  zw::ladeSchriften();
  const zw::TextBreite breite = zw::BrettTextBreite();

  std::printf(
      "| Art | Bereich | Zelle | abgelehnt | Versuche/Aufgabe | max. Versuche | Median us | p99 us "
      "|\n");
  std::printf("|---|---|---|---|---|---|---|---|\n");
  // Shared by all rows: each one overwrites all anzahl entries before sorting, so no time of an
  // earlier row remains.
  std::vector<double> zeiten(static_cast<size_t>(anzahl));
  for (const zw::Aufgabenart& kind : zw::Aufgabenarten()) {
    const int32_t art = kind.code;
    for (int32_t bereich = 0; bereich < 4; ++bereich) {
      for (int32_t feldgroesse : {24, 32}) {
        // A fixed seed per row makes the tasks repeatable: kind 300, range 2, size 32 gives 30052.
        zw::Mt64Zufall zufall(static_cast<uint64_t>(art * 100 + bereich * 10 + feldgroesse));
        zw::TAufgabe aufgabe;
        aufgabe.Aufgabenart = art;
        long long versuche = 0;
        long long hoechstens = 0;
        for (int i = 0; i < anzahl; ++i) {
          const auto start = std::chrono::steady_clock::now();
          const long long v = zw::NeueAufgabe(aufgabe, bereich, feldgroesse, breite, zufall);
          zeiten[static_cast<size_t>(i)] =
              std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                  .count();
          // v includes the accepted attempt, so versuche - anzahl is the number rejected: 25,000
          // attempts for 20,000 tasks are 5,000 rejected, 20.0 % and 1.25 per task.
          versuche += v;
          hoechstens = std::max(hoechstens, v);
        }
        // The percentiles are read by index, which needs sorted times: with 20,000 tasks, entries
        // 10,000 and 19,800.
        std::sort(zeiten.begin(), zeiten.end());
        std::printf("| %d | %d | %d | %.1f %% | %.2f | %lld | %.1f | %.1f |\n", art, bereich,
                    feldgroesse, 100.0 * static_cast<double>(versuche - anzahl) / versuche,
                    static_cast<double>(versuche) / anzahl, hoechstens, zeiten[zeiten.size() / 2],
                    zeiten[zeiten.size() * 99 / 100]);
      }
    }
  }
  return 0;
}
