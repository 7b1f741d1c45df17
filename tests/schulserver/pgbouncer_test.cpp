// The school server behind PgBouncer in transaction pooling, as a school of
// many machines runs it: the machines' sending and the teacher's queries go
// through the pool, each statement with its limits, and every answer arrives
// once.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

#include "lernstand/lernstand.h"
#include "schulserver/schulauskunft.h"
#include "schulserver/schulklassenliste.h"
#include "schulserver/schulserver.h"
#include "schulserver/versand.h"
#include "testserver.h"

namespace zw::lernstand {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

bool warten(const std::function<bool()>& bedingung) {
  const auto ende = std::chrono::steady_clock::now() + 60s;
  while (std::chrono::steady_clock::now() < ende) {
    if (bedingung()) return true;
    std::this_thread::sleep_for(20ms);
  }
  return bedingung();
}

int64_t steadyMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

Antwort antwort(const std::string& name, int i) {
  Antwort a;
  a.zeit = "2026-12-14 09:30:00";
  a.name = name;
  a.art = 100;
  a.bereich = 2;
  a.aufgabe = std::to_string(i) + " + 1 =";
  a.loesung = std::to_string(i + 1);
  a.antwort = a.loesung;
  a.richtig = true;
  a.millisekunden = 1000 + i;
  return a;
}

struct Umgebung {
  TestServer server;
  std::unique_ptr<TestPgBouncer> pool;
  fs::path ordner;
  Umgebung() {
    pool = std::make_unique<TestPgBouncer>(server);
    ordner = fs::path(testing::TempDir()) / ("pgbouncer_" + std::to_string(getpid()));
    fs::remove_all(ordner);
    fs::create_directories(ordner);
  }
  ~Umgebung() { fs::remove_all(ordner); }
};

// Every transaction through the pool has the program's limits, also on a
// server connection of the pool that no client of the program set anything
// on: a machine's and the teacher's statement waiting for a lock another
// session holds give up at the lock's limit.
TEST(PgBouncerTest, GrenzenInJederTransaktion) {
  Umgebung u;
  struct Fall {
    const char* rolle;
    Zugang zugang;
    const char* anweisung;
  };
  const Fall faelle[] = {
      {"zw_kind", u.pool->kind(),
       "SELECT zw_senden('pc-g', now(), ARRAY[gen_random_uuid()], ARRAY[now()], ARRAY['Gina'],"
       " ARRAY[300], ARRAY[1], ARRAY['x'], ARRAY['1'], ARRAY['1'], ARRAY[true], ARRAY[1::bigint])"},
      {"zw_lehrkraft", u.pool->lehrkraft(), "SELECT count(*) FROM antworten_je_kind"},
  };
  Zugang verwalter;
  verwalter.verbindung = "host=" + u.server.ordner() + " port=" + std::to_string(u.server.port()) +
                         " dbname=zahlenwabe user=postgres";
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.rolle);
    Schulserver a, b;
    ASSERT_TRUE(a.verbinden(f.zugang)) << a.detail() << u.pool->log();
    ASSERT_TRUE(b.verbinden(f.zugang)) << b.detail();
    const Ergebnis e = a.ausfuehren(
        "SELECT current_setting('statement_timeout'), current_setting('lock_timeout'),"
        " current_setting('idle_in_transaction_session_timeout'), current_user");
    ASSERT_TRUE(e.ok()) << a.detail();
    EXPECT_EQ(e.text(0, 0), std::to_string(kAnweisungSekunden) + "s");
    EXPECT_EQ(e.text(0, 1), std::to_string(kSperreSekunden) + "s");
    EXPECT_EQ(e.text(0, 2), std::to_string(kOffeneTransaktionSekunden) + "s");
    EXPECT_EQ(e.text(0, 3), f.rolle);
    // b keeps the server connection both used so far; a's statement gets
    // another one of the pool.
    ASSERT_TRUE(b.ausfuehren("BEGIN").ok()) << b.detail();
    ASSERT_TRUE(b.ausfuehren("SELECT 1").ok()) << b.detail();
    Schulserver sperre;
    ASSERT_TRUE(sperre.verbinden(verwalter)) << sperre.detail();
    ASSERT_TRUE(sperre.ausfuehren("BEGIN").ok());
    ASSERT_TRUE(
        sperre.ausfuehren("LOCK TABLE antworten, antworten_je_kind IN ACCESS EXCLUSIVE MODE").ok())
        << sperre.detail();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(a.ausfuehren(f.anweisung).ok());
    const auto dauer = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    EXPECT_GE(dauer.count(), kSperreSekunden * 1000 - 200);
    EXPECT_LT(dauer.count(), kSperreSekunden * 1000 + 1500) << a.detail();
    EXPECT_NE(a.detail().find("lock timeout"), std::string::npos) << a.detail();
    ASSERT_TRUE(sperre.ausfuehren("ROLLBACK").ok());
    ASSERT_TRUE(b.ausfuehren("ROLLBACK").ok());
  }
}

// Two machines send 1,500 answers each through the pool (in batches of
// 1,000); the teacher
// reads the class, keeps the class list and deletes through it.
TEST(PgBouncerTest, SendenUndLehrkraftDurchDenPool) {
  Umgebung u;
  std::vector<std::string> dateien;
  for (int m = 0; m < 2; ++m) {
    dateien.push_back((u.ordner / ("pc" + std::to_string(m)) / "lernstand.sqlite").string());
    fs::create_directories(fs::path(dateien.back()).parent_path());
    Aufzeichnung a(dateien.back(), steadyMs);
    for (int i = 0; i < 1500; ++i) a.aufzeichnen(antwort(m == 0 ? "Ada" : "Ben", i));
  }
  {
    std::vector<std::unique_ptr<Versand>> sender;
    for (size_t m = 0; m < dateien.size(); ++m)
      sender.push_back(std::make_unique<Versand>(
          dateien[m], u.pool->kind(), "pc" + std::to_string(m), [] { return int64_t{1797800000}; },
          100ms));
    for (const std::string& d : dateien)
      EXPECT_TRUE(warten([&] { return Auskunft(d).ungesendet() == 0; }))
          << sender[0]->stand().detail << u.pool->log();
  }
  EXPECT_EQ(u.server.sql("SELECT name || count(*) FROM antworten GROUP BY name ORDER BY name"),
            "Ada1500\nBen1500");

  Schulauskunft lehrkraft(u.pool->lehrkraft());
  ASSERT_TRUE(lehrkraft.verbunden()) << serverFehlerText(lehrkraft.fehler());
  const std::vector<KindZeile> klasse = lehrkraft.klasse("");
  ASSERT_EQ(klasse.size(), 2u);
  EXPECT_EQ(klasse[0].name, "Ada");
  EXPECT_EQ(klasse[0].anzahl, 1500);

  Schulklassenliste liste(u.pool->lehrkraft());
  ASSERT_TRUE(liste.bereit());
  EXPECT_EQ(liste.hinzufuegen("Ada"), Klassenliste::Ergebnis::Ok);
  EXPECT_EQ(liste.hinzufuegen("Ben"), Klassenliste::Ergebnis::Ok);
  EXPECT_EQ(liste.umbenennen("Ben", "Benno"), Klassenliste::Ergebnis::Ok);
  EXPECT_EQ(liste.antworten("Benno"), 1500u);
  EXPECT_EQ(u.server.sql("SELECT count(*) FROM antworten WHERE name = 'Benno'"), "1500");

  EXPECT_EQ(lehrkraft.loeschen("Ada"), 1500);
  EXPECT_EQ(u.server.sql("SELECT count(*) FROM antworten WHERE name = 'Ada'"), "0");
}

// Running the script again gives roles an older script made the limits
// the program uses; another program's role keeps its own.
TEST(PgBouncerTest, AlteRollenBekommenDieGrenzen) {
  TestServer server;
  server.sql(
      "CREATE ROLE gs_alt_lehrkraft NOLOGIN;"
      " ALTER ROLE gs_alt_lehrkraft SET statement_timeout = '30s';"
      " ALTER ROLE gs_alt_lehrkraft SET lock_timeout = '5s';"
      " ALTER ROLE gs_alt_lehrkraft SET idle_in_transaction_session_timeout = '30s';"
      " CREATE ROLE fremd NOLOGIN; ALTER ROLE fremd SET lock_timeout = '5s';");
  ASSERT_TRUE(server.schemaSkript());
  const auto einstellungen = [&](const std::string& rolle) {
    return server.sql(
        "SELECT array_to_string(array(SELECT unnest(setconfig) ORDER BY 1), ',')"
        " FROM pg_db_role_setting s JOIN pg_roles r ON r.oid = s.setrole WHERE r.rolname = '" +
        rolle + "'");
  };
  const std::string programm =
      "idle_in_transaction_session_timeout=10s,lock_timeout=3s,statement_timeout=10s";
  EXPECT_EQ(einstellungen("gs_alt_lehrkraft"), programm);
  EXPECT_EQ(einstellungen("zw_kind"), programm);
  EXPECT_EQ(einstellungen("zw_lehrkraft"), programm);
  EXPECT_EQ(einstellungen("fremd"), "lock_timeout=5s");
}

}  // namespace
}  // namespace zw::lernstand
