// Speed of the task generator with the board font, per kind, number range
// and cell size. Counters: attempts per task and the share of attempts the
// width check rejected. Run with --benchmark_repetitions for medians.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdint>
#include <string>

#include "common/zufall.h"
#include "platform/schrift.h"
#include "tasks/aufgaben.h"
#include "tasks/aufgabenarten.h"

namespace {

void zaehler(benchmark::State& state, long long versuche) {
  const double aufgaben = static_cast<double>(state.iterations());
  state.counters["Versuche/Aufgabe"] = static_cast<double>(versuche) / aufgaben;
  state.counters["Abgelehnt%"] =
      versuche > 0 ? 100.0 * (static_cast<double>(versuche) - aufgaben) / versuche : 0.0;
}

// The generator core as the worksheet uses it: one generator, one measure.
void neueAufgabe(benchmark::State& state, int32_t art, int32_t bereich, int32_t feldgroesse) {
  zw::Mt64Zufall zufall(static_cast<uint64_t>(art * 100 + bereich * 10 + feldgroesse));
  const zw::TextBreite breite = zw::BrettTextBreite();
  zw::TAufgabe aufgabe;
  aufgabe.Aufgabenart = art;
  long long versuche = 0;
  for (auto _ : state) {
    versuche += zw::NeueAufgabe(aufgabe, bereich, feldgroesse, breite, zufall);
    benchmark::DoNotOptimize(aufgabe.AufgabeText.data());
  }
  zaehler(state, versuche);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  QGuiApplication app(qtArgc, qtArgv);
  zw::ladeSchriften();

  for (int32_t feldgroesse : {24, 32})
    for (const zw::Aufgabenart& kind : zw::Aufgabenarten())
      for (int32_t bereich = 0; bereich < 4; ++bereich)
        benchmark::RegisterBenchmark(("NeueAufgabe/" + std::to_string(kind.code) + "/" +
                                      std::to_string(bereich) + "/" + std::to_string(feldgroesse))
                                         .c_str(),
                                     neueAufgabe, kind.code, bereich, feldgroesse)
            ->Unit(benchmark::kMicrosecond)
            ->MinTime(0.05);

  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
