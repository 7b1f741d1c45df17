// A school server that fails over: a primary and a streaming standby (both
// throw-away, the standby made with pg_basebackup), the machine's connection
// string naming both with target_session_attrs=read-write. The primary
// crashes, the standby is promoted: every answer, sent before the crash or
// waiting during it, is on the new primary exactly once.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "lernstand/lernstand.h"
#include "schulserver/versand.h"
#include "testserver.h"

namespace zw::lernstand {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const std::string kBin = "/usr/lib/postgresql/15/bin/";

int befehl(const std::string& b) {
  return std::system((b + " >>" + testing::TempDir() + "/ausfall.log 2>&1").c_str());
}

// A standby of `primaer`, streaming from it, on a port of its own.
struct Standby {
  std::string ordner;
  int port = freierPort();
  bool laeuft = false;

  explicit Standby(const TestServer& primaer) {
    char muster[] = "/tmp/zw_pg_standby_XXXXXX";
    if (!::mkdtemp(muster)) throw std::runtime_error("mkdtemp failed");
    ordner = muster;
    if (befehl("chown postgres: " + ordner + " && runuser -u postgres -- " + kBin +
               "pg_basebackup -D " + ordner + "/data -h " + primaer.ordner() + " -p " +
               std::to_string(primaer.port()) + " -U postgres -R -X stream -c fast") != 0)
      throw std::runtime_error("pg_basebackup failed");
    starten();
  }
  ~Standby() {
    if (laeuft)
      befehl("runuser -u postgres -- " + kBin + "pg_ctl -D " + ordner + "/data -m immediate stop");
    std::error_code f;
    fs::remove_all(ordner, f);
  }
  void starten() {
    if (befehl("runuser -u postgres -- " + kBin + "pg_ctl -D " + ordner + "/data -l " + ordner +
               "/log -w -t 60 -o '-p " + std::to_string(port) +
               " -c listen_addresses=127.0.0.1 -k " + ordner + " -c fsync=off' start") != 0)
      throw std::runtime_error("the standby did not start");
    laeuft = true;
  }
  void befoerdern() const {
    ASSERT_EQ(befehl("runuser -u postgres -- " + kBin + "pg_ctl -D " + ordner + "/data -w promote"),
              0);
  }
  std::string sql(const std::string& anweisung) const {
    const std::string b = "psql -X -q -At -h " + ordner + " -p " + std::to_string(port) +
                          " -U postgres -d zahlenwabe -c \"" + anweisung + "\" 2>/dev/null";
    std::string text;
    if (FILE* p = ::popen(b.c_str(), "r")) {
      char puffer[256];
      while (std::fgets(puffer, sizeof puffer, p)) text += puffer;
      ::pclose(p);
    }
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
  }
};

int64_t steadyMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

bool warten(const std::function<bool()>& bedingung) {
  const auto ende = std::chrono::steady_clock::now() + 90s;
  while (std::chrono::steady_clock::now() < ende) {
    if (bedingung()) return true;
    std::this_thread::sleep_for(50ms);
  }
  return bedingung();
}

Antwort antwort(int i) {
  Antwort a;
  a.zeit = "2025-12-29 08:30:00";  // before the machine clock below
  a.name = "Anna";
  a.art = 100;
  a.bereich = 0;
  a.aufgabe = std::to_string(i) + " + 1 =";
  a.loesung = std::to_string(i + 1);
  a.antwort = a.loesung;
  a.richtig = true;
  a.millisekunden = 1500;
  return a;
}

TEST(AusfallTest, WartendeAntwortenKommenGenauEinmalAufDemNeuenPrimaerAn) {
  TestServer primaer;
  // Committed on the primary means on the standby too: no answer the machine
  // has marked as sent is lost with the primary.
  primaer.sql("ALTER SYSTEM SET synchronous_standby_names = '*'");
  Standby standby(primaer);
  primaer.sql("SELECT pg_reload_conf()");
  ASSERT_TRUE(warten([&] {
    return primaer.sql("SELECT count(*) FROM pg_stat_replication WHERE sync_state = 'sync'") == "1";
  }));

  const fs::path ordner = fs::path(testing::TempDir()) / ("ausfall_" + std::to_string(getpid()));
  fs::remove_all(ordner);
  fs::create_directories(ordner);
  const std::string datei = (ordner / "lernstand.sqlite").string();
  const std::string passwoerter = (ordner / "passwoerter").string();
  {
    std::ofstream p(passwoerter);
    for (int port : {primaer.port(), standby.port})
      p << "127.0.0.1:" << port << ":zahlenwabe:zw_kind:" << TestServer::kKindPasswort << "\n";
  }
  fs::permissions(passwoerter, fs::perms::owner_read | fs::perms::owner_write);
  Zugang zugang;
  zugang.verbindung = "host=127.0.0.1,127.0.0.1 port=" + std::to_string(primaer.port()) + "," +
                      std::to_string(standby.port) +
                      " dbname=zahlenwabe user=zw_kind target_session_attrs=read-write";
  zugang.passwortDatei = passwoerter;

  Aufzeichnung aufzeichnung(datei, steadyMs);
  Versand versand(
      datei, zugang, "rechner-1", [] { return int64_t{1767000000}; }, 200ms);
  for (int i = 0; i < 10; ++i) {
    aufzeichnung.aufzeichnen(antwort(i));
    versand.anstossen();
  }
  ASSERT_TRUE(warten([&] { return primaer.sql("SELECT count(*) FROM antworten") == "10"; }))
      << versand.stand().detail << " / " << versand.stand().meldung;

  primaer.anhalten(true);
  // Answers given while no server takes them wait in the file.
  for (int i = 10; i < 20; ++i) {
    aufzeichnung.aufzeichnen(antwort(i));
    versand.anstossen();
  }
  std::this_thread::sleep_for(500ms);
  EXPECT_EQ(standby.sql("SELECT pg_is_in_recovery()"), "t");
  standby.befoerdern();
  // The promoted standby has no standby of its own: it no longer waits for
  // one (the primary's setting came with the base backup), as the
  // administrator sets it on a failover.
  standby.sql("ALTER SYSTEM RESET synchronous_standby_names");
  standby.sql("SELECT pg_reload_conf()");
  ASSERT_TRUE(warten([&] { return standby.sql("SELECT count(*) FROM antworten") == "20"; }))
      << standby.sql("SELECT count(*) FROM antworten") << " " << versand.stand().detail << " / "
      << versand.stand().meldung;
  std::this_thread::sleep_for(1s);
  EXPECT_EQ(standby.sql("SELECT count(*) || ' ' || count(DISTINCT id) FROM antworten"), "20 20");
  fs::remove_all(ordner);
}

}  // namespace
}  // namespace zw::lernstand
