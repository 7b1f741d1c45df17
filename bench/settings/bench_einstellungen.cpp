// bench_einstellungen: how long CfgValue takes for settings files whose
// value is normalised once for every later line. Writes each file into the
// temporary directory, reads it a few times and prints the best time.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "settings/konfiguration.h"

namespace {

struct Fall {
  const char* name;
  std::string inhalt;
};

// Each line takes laenge + 1 bytes with its newline, so 99 gives the 100-byte lines of the cases
// and 0 gives bare newlines.
std::string zeilen(int anzahl, size_t laenge) {
  std::string s;
  for (int i = 0; i < anzahl; ++i) s += std::string(laenge, 'y') + "\n";
  return s;
}

// Keeps the smallest of three runs, since other load on the machine can only lengthen a run. wert
// is overwritten each time and ends up as the last run's value.
double besteZeitMs(const std::string& datei, std::string& wert) {
  double beste = 1e300;
  for (int i = 0; i < 3; ++i) {
    const auto start = std::chrono::steady_clock::now();
    wert = zw::CfgValue(datei, "UserFile");
    const auto ende = std::chrono::steady_clock::now();
    beste = std::min(beste, std::chrono::duration<double, std::milli>(ende - start).count());
  }
  return beste;
}

}  // namespace

int main() {
  // In the third case, 523 990 lines at one '+' each leave 10 of the 524 000, so the value still
  // has something to lose at the last line.
  const Fall faelle[] = {
      {"100 000-char value, 20 000 lines of 100 bytes (2 MB, over the limit)",
       "UserFile=" + std::string(100000, 'x') + "\n" + zeilen(20000, 99)},
      {"100 000-char value, 900 000 empty lines (1 MB)",
       "UserFile=" + std::string(100000, 'x') + "\n" + zeilen(900000, 0)},
      {"524 001-char value losing a '+' per line, 523 990 lines (1 MB)",
       "UserFile=" + std::string(524000, '+') + "5\n" + zeilen(523990, 0)},
      {"100 000-char value, 9 000 lines of 100 bytes (1 MB)",
       "UserFile=" + std::string(100000, 'x') + "\n" + zeilen(9000, 99)},
  };
  const std::filesystem::path datei =
      std::filesystem::temp_directory_path() /
      ("zw_bench_einstellungen_" + std::to_string(::getpid()) + ".cfg");
  std::printf("| file | bytes | best of 3 (ms) | value length |\n|---|---|---|---|\n");
  for (const Fall& f : faelle) {
    // The temporary stream is closed at the end of this statement, so the content is flushed
    // before the timed reads. Every case reuses the path and truncates the one before.
    std::ofstream(datei, std::ios::binary) << f.inhalt;
    std::string wert;
    const double ms = besteZeitMs(datei.string(), wert);
    std::printf("| %s | %zu | %.2f | %zu |\n", f.name, f.inhalt.size(), ms, wert.size());
  }
  std::filesystem::remove(datei);
  return 0;
}
