// Records answers into a Lernstand file while its sender sends them to the
// school's server, then waits until the outbox is empty. The tests run two at
// once, or kill one with SIGKILL while it sends and start it again.
//   lernstand_sender DATEI ANZAHL NAME VERBINDUNG PASSWORTDATEI
// Prints "aufgezeichnet" when the record is closed, "gesendet" when
// the outbox is empty (exit 0); exit 1 when that takes longer than two minutes.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>

#include "lernstand/lernstand.h"
#include "schulserver/versand.h"

int main(int argc, char** argv) {
  using namespace std::chrono;
  using namespace zw::lernstand;
  if (argc < 6) return 2;
  const std::string datei = argv[1];
  const int anzahl = std::atoi(argv[2]);
  const std::string name = argv[3];
  Zugang zugang;
  zugang.verbindung = argv[4];
  zugang.passwortDatei = argv[5];
  const auto uhr = [] {
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
  };
  Versand versand(
      datei, zugang, "pc-" + name, [] { return static_cast<int64_t>(std::time(nullptr)); },
      milliseconds(100), 50);
  {
    Aufzeichnung aufzeichnung(datei, uhr);
    aufzeichnung.eingetragen = [&versand] { versand.anstossen(); };
    for (int i = 1; i <= anzahl; ++i) {
      Antwort a;
      a.zeit = "2026-12-14 10:00:00";
      a.name = name;
      a.art = 300;
      a.aufgabe = std::to_string(i) + " · 1 =";
      a.loesung = std::to_string(i);
      a.antwort = std::to_string(i);
      a.richtig = true;
      a.millisekunden = i;
      aufzeichnung.aufzeichnen(a);
      // An answer that meets the sender's lock waits and goes in with the
      // next one, the last ones when the record closes; anything else fails.
      const Zustand z = aufzeichnung.zustand();
      if (z != Zustand::Bereit && z != Zustand::Gesperrt) return 1;
    }
  }
  std::printf("aufgezeichnet\n");
  std::fflush(stdout);
  versand.anstossen();
  const auto ende = steady_clock::now() + minutes(2);
  while (steady_clock::now() < ende) {
    if (Auskunft(datei).ungesendet() == 0) {
      std::printf("gesendet\n");
      return 0;
    }
    std::this_thread::sleep_for(milliseconds(50));
  }
  return 1;
}
