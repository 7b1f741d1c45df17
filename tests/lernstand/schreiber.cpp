// Records answers into a Lernstand file one after the other and prints the
// number of each once it is committed: the test kills it at any moment and
// counts what the file holds.
//   lernstand_schreiber DATEI ANZAHL [NAME]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "lernstand/lernstand.h"

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  const int anzahl = std::atoi(argv[2]);
  const std::string name = argc > 3 ? argv[3] : "Kind";
  zw::lernstand::Aufzeichnung aufzeichnung(argv[1], [] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  });
  for (int i = 1; i <= anzahl; ++i) {
    zw::lernstand::Antwort a;
    a.zeit = "2026-12-14 10:00:00";
    a.name = name;
    a.art = 300;
    a.aufgabe = std::to_string(i) + " · 1 =";
    a.loesung = std::to_string(i);
    a.antwort = std::to_string(i);
    a.richtig = true;
    a.millisekunden = i;
    aufzeichnung.aufzeichnen(a);
    if (aufzeichnung.wartend() != 0 || aufzeichnung.zustand() != zw::lernstand::Zustand::Bereit)
      return 1;
    std::printf("%d\n", i);
    std::fflush(stdout);
  }
  return 0;
}
