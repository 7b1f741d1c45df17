// Records answers into a Lernstand file one after the other and prints the
// number of each once it is committed: the test kills it at any moment and
// counts what the file holds.
//   lernstand_schreiber DATEI ANZAHL [NAME]
// With ANZAHL "-" it reads commands from its input instead, one a line, and
// prints "ok" after each: "a" records the next answer, "f" opens the record
// to read it and closes it again (as the Lernstand window does).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "lernstand/lernstand.h"

namespace {

zw::lernstand::Antwort antwort(int i, const std::string& name) {
  zw::lernstand::Antwort a;
  a.zeit = "2026-12-14 10:00:00";
  a.name = name;
  a.art = 300;
  a.aufgabe = std::to_string(i) + " · 1 =";
  a.loesung = std::to_string(i);
  a.antwort = std::to_string(i);
  a.richtig = true;
  a.millisekunden = i;
  return a;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  const int anzahl = std::atoi(argv[2]);
  const std::string name = argc > 3 ? argv[3] : "Kind";
  zw::lernstand::Aufzeichnung aufzeichnung(argv[1], [] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  });
  if (std::string(argv[2]) == "-") {
    char befehl[16];
    int i = 0;
    while (std::fgets(befehl, sizeof befehl, stdin)) {
      if (befehl[0] == 'a') {
        aufzeichnung.aufzeichnen(antwort(++i, name));
        if (aufzeichnung.wartend() != 0 || aufzeichnung.zustand() != zw::lernstand::Zustand::Bereit)
          return 1;
      } else if (befehl[0] == 'f') {
        zw::lernstand::Auskunft auskunft(argv[1]);
        for (const std::string& kind : auskunft.namen()) auskunft.antworten(kind);
      }
      std::printf("ok\n");
      std::fflush(stdout);
    }
    return 0;
  }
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
