// bench_schulserver: the school server's times, against a throw-away
// PostgreSQL on 127.0.0.1 (Debian's postgresql, as in the tests).
//  1. recording one answer while the server cannot be reached (median and
//     99th percentile of 2,000);
//  2. sending 10,000 waiting answers (from the first round to an empty outbox);
//  3. with 5,000,000 answers of 600 children on the server (a school year,
//     made there with generate_series, then vacuumed as autovacuum does with
//     a table that grew over months): the class overview for everything and
//     for one month, the children's names, and one child's record (median of 5),
//     then deleting that child's record (once).
//   bench_schulserver [ANZAHL]   (answers on the server, default 5,000,000)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "lernstand/lernstand.h"
#include "schulserver/schulauskunft.h"
#include "schulserver/versand.h"
#include "testserver.h"

namespace {

using Uhr = std::chrono::steady_clock;
using namespace zw::lernstand;

double ms(Uhr::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

int64_t steadyMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Uhr::now().time_since_epoch())
      .count();
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

double perzentil99(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() * 99 / 100];
}

Antwort antwort(int i) {
  Antwort a;
  a.zeit = "2026-12-14 10:00:00";
  a.name = "Kind " + std::to_string(i % 25);
  a.art = 300;
  a.aufgabe = std::to_string(i % 10) + " · 7 =";
  a.loesung = std::to_string(i % 10 * 7);
  a.antwort = a.loesung;
  a.richtig = true;
  a.millisekunden = 2000;
  return a;
}

double zeit(const std::function<void()>& f, int mal = 5) {
  std::vector<double> t;
  for (int i = 0; i < mal; ++i) {
    const auto a = Uhr::now();
    f();
    t.push_back(ms(Uhr::now() - a));
  }
  return median(t);
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const long anzahl = argc > 1 ? std::atol(argv[1]) : 5000000;
  TestServer server;
  const std::filesystem::path ordner = server.ordner() + "/bench";
  std::filesystem::create_directories(ordner);

  // 1. Recording with the server unreachable (a closed port).
  {
    Zugang weg = server.kind();
    weg.verbindung = "host=127.0.0.1 port=" + std::to_string(freierPort()) + " dbname=zahlenwabe";
    const std::string datei = (ordner / "weg.sqlite").string();
    Versand versand(datei, weg, "pc", [] { return int64_t{0}; });
    Aufzeichnung a(datei, steadyMs);
    a.eingetragen = [&versand] { versand.anstossen(); };
    std::vector<double> t;
    for (int i = 0; i < 2000; ++i) {
      const auto beginn = Uhr::now();
      a.aufzeichnen(antwort(i));
      t.push_back(ms(Uhr::now() - beginn));
    }
    std::printf(
        "recording one answer, server unreachable: median %.3f ms, 99th percentile %.3f ms\n",
        median(t), perzentil99(t));
  }

  // 2. Sending 10,000 waiting answers.
  {
    const std::string datei = (ordner / "voll.sqlite").string();
    {
      Aufzeichnung a(datei, steadyMs);
      a.aufzeichnen(antwort(0));
    }
    Datenbank db;
    db.oeffnen(datei, SQLITE_OPEN_READWRITE);
    db.ausfuehren(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 9999)"
        " INSERT INTO antworten(zeit, name, art, bereich, aufgabe, loesung, antwort, richtig,"
        " millisekunden, uid) SELECT '2026-12-14 10:00:00', 'Kind ' || (i % 25), 300, 1,"
        " i || ' · 1 =', i, i, 1, 1500, lower(hex(randomblob(16))) FROM n");
    db.schliessen();
    const auto beginn = Uhr::now();
    Versand versand(datei, server.kind(), "pc",
                    [] { return static_cast<int64_t>(std::time(nullptr)); });
    while (Auskunft(datei).ungesendet() > 0)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::printf("sending 10,000 waiting answers: %.0f ms\n", ms(Uhr::now() - beginn));
  }

  // 3. A school year on the server.
  {
    server.sql("DELETE FROM antworten");
    const auto beginn = Uhr::now();
    server.sql(
        "INSERT INTO antworten(id, rechner, zeit, name, art, bereich, aufgabe, loesung, antwort,"
        " richtig, millisekunden)"
        " SELECT md5(i::text)::uuid, 'pc' || (i % 30),"
        " timestamp '2025-09-01 08:00' + (i * interval '6 seconds'),"
        " 'Kind ' || (i % 600), (ARRAY[100, 200, 300, 400, 410])[1 + (i / 600) % 5], 1,"
        " (i % 10) || ' · 7 =', (i % 10 * 7)::text, (i % 10 * 7)::text, (i::bigint * 7919) % 9 <> "
        "0,"
        " 1000 + i % 7000 FROM generate_series(1, " +
        std::to_string(anzahl) + ") i; VACUUM ANALYZE antworten;");
    std::printf("made %ld answers of 600 children on the server in %.0f s\n", anzahl,
                ms(Uhr::now() - beginn) / 1000);
    const std::string ende = server.sql("SELECT to_char(max(zeit), 'YYYY-MM') FROM antworten");
    Schulauskunft lehrkraft(server.lehrkraft());
    size_t zeilen = 0;
    std::printf("class overview, everything: median %.0f ms\n",
                zeit([&] { zeilen = lehrkraft.klasse("").size(); }));
    std::printf("  (%zu children)\n", zeilen);
    std::printf("class overview, the last month (%s): median %.0f ms\n", ende.c_str(),
                zeit([&] { zeilen = lehrkraft.klasse(ende + "-01").size(); }));
    std::printf("the children's names: median %.0f ms\n",
                zeit([&] { zeilen = lehrkraft.namen().size(); }));
    std::printf("one child's record, everything: median %.0f ms",
                zeit([&] { zeilen = lehrkraft.antworten("Kind 17", "").size(); }));
    std::printf(" (%zu answers)\n", zeilen);
    const auto weg = Uhr::now();
    const int geloescht = lehrkraft.loeschen("Kind 17");
    std::printf("deleting one child's record: %.0f ms (%d answers)\n", ms(Uhr::now() - weg),
                geloescht);
  }
  return 0;
}
