// zahlenwabe-schulserver against a throw-away PostgreSQL: the built program
// sets up schools, classes, teachers and class lists; what each role then
// reaches is checked in the database, over every table and view it has.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "lernstand/aufbewahrung.h"
#include "testserver.h"

namespace zw::lernstand {
namespace {

const std::string kPasswort = "Lehrer-Passwort-1";

struct Lauf {
  int rc = 0;
  std::string ausgabe;
};

class Verwaltung : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { server_ = new TestServer(); }
  static void TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
  }
  TestServer& server() { return *server_; }

  std::string datei(const std::string& name, const std::string& inhalt) {
    const std::string pfad = server().ordner() + "/" + name;
    std::ofstream(pfad, std::ios::binary) << inhalt;
    return pfad;
  }
  // The built program as the administrator, with libpq's environment.
  Lauf programm(const std::string& db, const std::string& argumente) {
    const std::string befehl = "PGHOST=" + server().ordner() +
                               " PGPORT=" + std::to_string(server().port()) +
                               " PGUSER=postgres PGDATABASE=" + db + " " ZW_SCHULSERVER " " +
                               argumente + " 2>&1 </dev/null";
    Lauf l;
    FILE* p = ::popen(befehl.c_str(), "r");
    char puffer[4096];
    size_t n;
    while ((n = std::fread(puffer, 1, sizeof puffer, p)) > 0) l.ausgabe.append(puffer, n);
    l.rc = ::pclose(p);
    return l;
  }
  std::string sqlIn(const std::string& db, const std::string& anweisung) {
    const std::string pfad = datei("anweisung_in.sql", anweisung);
    const std::string befehl = "psql -X -q -At -v ON_ERROR_STOP=1 -h " + server().ordner() +
                               " -p " + std::to_string(server().port()) + " -U postgres -d " + db +
                               " -f " + pfad + " 2>&1";
    std::string aus;
    FILE* p = ::popen(befehl.c_str(), "r");
    char puffer[4096];
    size_t n;
    while ((n = std::fread(puffer, 1, sizeof puffer, p)) > 0) aus.append(puffer, n);
    EXPECT_EQ(::pclose(p), 0) << aus;
    while (!aus.empty() && aus.back() == '\n') aus.pop_back();
    return aus;
  }
  std::string verbindung(const std::string& db, const std::string& rolle,
                         const std::string& passwort) {
    return "host=127.0.0.1 port=" + std::to_string(server().port()) + " dbname=" + db +
           " user=" + rolle + " password=" + passwort + " connect_timeout=10";
  }

  static TestServer* server_;
};
TestServer* Verwaltung::server_ = nullptr;

using Pg = std::unique_ptr<PGconn, decltype(&PQfinish)>;
using Res = std::unique_ptr<PGresult, decltype(&PQclear)>;

Pg anmelden(const std::string& angabe) {
  return Pg(PQconnectdb(angabe.c_str()), &PQfinish);
}

// A statement's result: its rows' first column, or the SQLSTATE of its error.
struct Antwort {
  std::string fehler;
  std::vector<std::string> zeilen;
  std::string geaendert;
};
Antwort frage(PGconn* pg, const std::string& sql, const std::vector<std::string>& werte = {}) {
  std::vector<const char*> w;
  for (const auto& x : werte) w.push_back(x.c_str());
  Res r(PQexecParams(pg, sql.c_str(), static_cast<int>(w.size()), nullptr, w.data(), nullptr,
                     nullptr, 0),
        &PQclear);
  Antwort a;
  const auto s = PQresultStatus(r.get());
  if (s != PGRES_TUPLES_OK && s != PGRES_COMMAND_OK) {
    const char* z = PQresultErrorField(r.get(), PG_DIAG_SQLSTATE);
    a.fehler = z ? z : "?";
    return a;
  }
  for (int i = 0; i < PQntuples(r.get()); ++i)
    a.zeilen.push_back(PQnfields(r.get()) ? PQgetvalue(r.get(), i, 0) : "");
  a.geaendert = PQcmdTuples(r.get());
  return a;
}

// One answer of `name` in `klasse`, sent as a machine does.
void senden(PGconn* kind, const std::string& klasse, const std::string& name, int nr) {
  char id[40];
  std::snprintf(id, sizeof id, "%08x-0000-4000-8000-%012x", nr, nr);
  const Antwort a =
      frage(kind,
            "SELECT ergebnis FROM zw_senden('pc', $1, now(), ARRAY[$2]::uuid[], ARRAY[now()],"
            " ARRAY[$3], ARRAY[100], ARRAY[1], ARRAY['1 + 1'], ARRAY['2'], ARRAY['2'], ARRAY[true],"
            " ARRAY[1000::bigint])",
            {klasse, id, name});
  ASSERT_EQ(a.fehler, "");
  ASSERT_EQ(a.zeilen, std::vector<std::string>{"neu"});
}

// Two classes, two teachers, a school leader, children of both classes (two
// Annas among them). Teacher B reaches no row of class 3a in any table or
// view of the schema: a new table with children's rows and no policy fails
// here, as does one without a class column that is not known to hold none.
TEST_F(Verwaltung, LehrkraftErreichtNurIhreKlassen) {
  const std::string pw = datei("pw", kPasswort + "\n");
  ASSERT_EQ(programm("zahlenwabe", "einrichten").rc, 0);
  ASSERT_EQ(programm("zahlenwabe", "klasse-anlegen 3a").rc, 0);
  ASSERT_EQ(programm("zahlenwabe", "klasse-anlegen 3b").rc, 0);
  ASSERT_EQ(
      programm("zahlenwabe", "lehrkraft-anlegen frau-a --klassen 3a --passwort-datei " + pw).rc, 0);
  ASSERT_EQ(
      programm("zahlenwabe", "lehrkraft-anlegen herr-b --klassen 3b --passwort-datei " + pw).rc, 0);
  ASSERT_EQ(programm("zahlenwabe", "schulleitung-anlegen chef --passwort-datei " + pw).rc, 0);
  // Only the SCRAM verifier reached the server.
  EXPECT_EQ(server().sql("SELECT count(*) FROM pg_authid WHERE rolname IN ('zw_lehrkraft_frau_a',"
                         " 'zw_lehrkraft_herr_b', 'zw_schulleitung_chef')"
                         " AND rolpassword LIKE 'SCRAM-SHA-256$%'"),
            "3");
  const Lauf import =
      programm("zahlenwabe", "klassenliste-einlesen " +
                                 datei("liste.csv",
                                       "Vorname;Nachname;Klasse\nAnna;Albers;3a\nAnna;Berg;3b\n"
                                       "Ben;Cem;3b\n"));
  ASSERT_EQ(import.rc, 0) << import.ausgabe;
  EXPECT_NE(import.ausgabe.find("Hinzugefügt: 3"), std::string::npos) << import.ausgabe;

  Pg kind = anmelden(verbindung("zahlenwabe", "zw_kind", TestServer::kKindPasswort));
  ASSERT_EQ(PQstatus(kind.get()), CONNECTION_OK) << PQerrorMessage(kind.get());
  senden(kind.get(), "3a", "Anna", 1);
  senden(kind.get(), "3a", "Anna", 2);
  senden(kind.get(), "3b", "Anna", 3);
  senden(kind.get(), "3b", "Ben", 4);
  // Two Annas: two children.
  EXPECT_EQ(server().sql("SELECT count(*) FROM antworten_je_kind WHERE schluessel = 'anna'"), "2");
  const std::string a = server().sql("SELECT klasse FROM klassen WHERE name = '3a'");
  const std::string b = server().sql("SELECT klasse FROM klassen WHERE name = '3b'");

  const std::string stand =
      "SELECT (SELECT count(*) FROM antworten WHERE klasse = " + a +
      ") || '/' || (SELECT string_agg(name, ',' ORDER BY name) FROM antworten WHERE klasse = " + a +
      ") || '/' || (SELECT count(*) FROM antworten_je_kind WHERE klasse = " + a +
      ") || '/' || (SELECT count(*) FROM klassenliste WHERE klasse = " + a + ")";
  const std::string vorher = server().sql(stand);
  // A deleted child's note in each class.
  server().sql("INSERT INTO zw_geloescht(klasse, schluessel, bis) VALUES (" + a +
               ", 'weg', now()), (" + b + ", 'weg', now())");

  // Every table and view of the schema with what the teacher may do there.
  const std::string relationen = server().sql(
      "SELECT c.relname || ':' || EXISTS (SELECT FROM pg_attribute t WHERE"
      " t.attrelid = c.oid AND t.attname = 'klasse' AND NOT t.attisdropped)"
      " FROM pg_class c WHERE c.relnamespace = 'public'::regnamespace"
      " AND c.relkind IN ('r', 'v', 'm', 'p', 'f') ORDER BY 1");
  // Tables that hold no child's row: what the school is and its limits.
  const std::set<std::string> ohneKinder = {"zw_schema", "zw_schule", "zw_grenzen"};

  Pg lehrkraftB = anmelden(verbindung("zahlenwabe", "zw_lehrkraft_herr_b", kPasswort));
  ASSERT_EQ(PQstatus(lehrkraftB.get()), CONNECTION_OK) << PQerrorMessage(lehrkraftB.get());
  Pg leitung = anmelden(verbindung("zahlenwabe", "zw_schulleitung_chef", kPasswort));
  ASSERT_EQ(PQstatus(leitung.get()), CONNECTION_OK) << PQerrorMessage(leitung.get());
  size_t geprueft = 0;
  std::stringstream zeilen(relationen);
  for (std::string zeile; std::getline(zeilen, zeile);) {
    const std::string tabelle = zeile.substr(0, zeile.find(':'));
    const bool mitKlasse = zeile.substr(zeile.find(':') + 1) == "true";
    SCOPED_TRACE(tabelle);
    const Antwort alles = frage(lehrkraftB.get(), "SELECT count(*) FROM " + tabelle);
    if (!alles.fehler.empty()) {
      EXPECT_EQ(alles.fehler, "42501");  // not even readable
      continue;
    }
    ++geprueft;
    if (!mitKlasse) {
      EXPECT_TRUE(ohneKinder.count(tabelle)) << "readable by teachers without a class column";
      continue;
    }
    EXPECT_EQ(frage(lehrkraftB.get(), "SELECT count(*) FROM " + tabelle + " WHERE klasse = $1", {a})
                  .zeilen,
              std::vector<std::string>{"0"});
    // What the school leader sees of the same table: both classes where it
    // has rows of both.
    const Antwort beide = frage(
        leitung.get(),
        "SELECT count(DISTINCT klasse) FROM " + tabelle + " WHERE klasse IN ($1, $2)", {a, b});
    EXPECT_EQ(beide.fehler, "");
    if (tabelle != "lehrkraft_klassen" && tabelle != "zw_umbenannt") {
      EXPECT_EQ(beide.zeilen, std::vector<std::string>{"2"});
    }
    // UPDATE of every column the teacher may update, DELETE: nothing of 3a.
    const std::string spalten = server().sql(
        "SELECT string_agg(attname, ' ') FROM pg_attribute WHERE attrelid = '" + tabelle +
        "'::regclass AND attnum > 0 AND NOT attisdropped AND attgenerated = ''"
        " AND has_column_privilege('zw_lehrkraft_herr_b', attrelid, attnum, 'UPDATE')");
    std::stringstream s(spalten);
    for (std::string spalte; s >> spalte;) {
      const Antwort u = frage(
          lehrkraftB.get(),
          "UPDATE " + tabelle + " SET " + spalte + " = " + spalte + " WHERE klasse = $1", {a});
      EXPECT_TRUE(u.fehler == "42501" || u.geaendert == "0") << spalte << " " << u.fehler;
    }
    const Antwort d = frage(lehrkraftB.get(), "DELETE FROM " + tabelle + " WHERE klasse = $1", {a});
    EXPECT_TRUE(d.fehler == "42501" || d.geaendert == "0") << d.fehler;
  }
  EXPECT_GE(geprueft, 7u);
  // Moving a child of her class into 3a is refused as well.
  EXPECT_EQ(frage(lehrkraftB.get(), "UPDATE klassenliste SET klasse = $1", {a}).fehler, "42501");
  EXPECT_EQ(frage(lehrkraftB.get(),
                  "INSERT INTO klassenliste(klasse, schluessel, name)"
                  " VALUES ($1, 'x', 'X')",
                  {a})
                .fehler,
            "42501");
  EXPECT_EQ(server().sql(stand), vorher);
  // Her own class she reads and keeps.
  EXPECT_EQ(frage(lehrkraftB.get(), "SELECT count(*) FROM antworten").zeilen,
            std::vector<std::string>{"2"});
  EXPECT_EQ(frage(lehrkraftB.get(), "SELECT name FROM klassen").zeilen,
            std::vector<std::string>{"3b"});
  EXPECT_EQ(frage(leitung.get(), "SELECT count(*) FROM antworten").zeilen,
            std::vector<std::string>{"4"});

  // The children's role: the sending function and the class lists, nothing else.
  for (const std::string tabelle : {"antworten", "antworten_je_tag", "antworten_je_kind",
                                    "zw_umbenannt", "zw_geloescht", "lehrkraft_klassen"}) {
    SCOPED_TRACE(tabelle);
    EXPECT_EQ(frage(kind.get(), "SELECT count(*) FROM " + tabelle).fehler, "42501");
    EXPECT_EQ(frage(kind.get(), "DELETE FROM " + tabelle).fehler, "42501");
  }
  EXPECT_EQ(frage(kind.get(),
                  "INSERT INTO antworten(id, rechner, zeit, name, art, bereich,"
                  " aufgabe, loesung, antwort, richtig, millisekunden) VALUES"
                  " (gen_random_uuid(), 'pc', now(), 'X', 100, 1, '', '', '', true, 1)")
                .fehler,
            "42501");
  EXPECT_EQ(frage(kind.get(), "UPDATE klassenliste SET name = 'X'").fehler, "42501");
  EXPECT_EQ(frage(kind.get(), "SELECT count(*) FROM klassenliste").zeilen,
            std::vector<std::string>{"3"});
  EXPECT_EQ(
      frage(kind.get(), "SELECT zw_rolle_anlegen('schulleitung', 'ich', 'SCRAM-SHA-256$x')").fehler,
      "42501");
}

// The administrator's commands end to end: the new school year, the class
// that has answers, the report of an import, the lists; nothing given on
// the command line that should not be.
TEST_F(Verwaltung, BefehleVonAnfangBisEnde) {
  server().sql("CREATE DATABASE befehle");
  const std::string pw = datei("pw2", kPasswort + "\n");
  ASSERT_EQ(programm("befehle", "einrichten").rc, 0);
  ASSERT_EQ(programm("befehle", "klasse-anlegen 2c").rc, 0);
  EXPECT_NE(programm("befehle", "klasse-anlegen 2c").rc, 0);
  EXPECT_NE(programm("befehle", "klasse-anlegen 'x;DROP'").rc, 0);
  EXPECT_NE(programm("befehle", "lehrkraft-anlegen x --klassen 2c --passwort geheim").rc, 0);
  // No terminal and no file: nothing is made.
  EXPECT_NE(programm("befehle", "lehrkraft-anlegen ohne --klassen 2c").rc, 0);
  EXPECT_NE(programm("befehle", "lehrkraft-anlegen fremd --klassen 9z --passwort-datei " + pw).rc,
            0);
  EXPECT_EQ(sqlIn("befehle", "SELECT count(*) FROM pg_roles WHERE rolname LIKE 'zw_lehrkraft_%'"),
            server().sql("SELECT count(*) FROM pg_roles WHERE rolname LIKE 'zw_lehrkraft_%'"));
  ASSERT_EQ(programm("befehle", "lehrkraft-anlegen klein --klassen 2c --passwort-datei " + pw).rc,
            0);
  const Lauf import = programm(
      "befehle",
      "klassenliste-einlesen 2c " +
          datei("liste2.csv", "\xEF\xBB\xBFName,Vorname\n\"Ali\",Ali\nTom,Tom\nTom,Tom\n"));
  EXPECT_EQ(import.rc, 0) << import.ausgabe;
  EXPECT_NE(import.ausgabe.find("Hinzugefügt: 1"), std::string::npos) << import.ausgabe;
  EXPECT_NE(import.ausgabe.find("Abgelehnt: 2"), std::string::npos) << import.ausgabe;
  const Lauf wieder =
      programm("befehle", "klassenliste-einlesen 2c " + server().ordner() + "/liste2.csv");
  EXPECT_NE(wieder.ausgabe.find("Schon da: 1"), std::string::npos) << wieder.ausgabe;
  sqlIn("befehle",
        "SELECT zw_senden('pc', '2c', now(), ARRAY[gen_random_uuid()], ARRAY[now()],"
        " ARRAY['Ali'], ARRAY[100], ARRAY[1], ARRAY['1 + 1'], ARRAY['2'], ARRAY['2'],"
        " ARRAY[true], ARRAY[1000::bigint])");
  // The new school year: the class is renamed, answers, list and teacher stay.
  ASSERT_EQ(programm("befehle", "klasse-umbenennen 2c 3c").rc, 0);
  const Lauf klassen = programm("befehle", "klassen");
  EXPECT_NE(klassen.ausgabe.find("3c\t1\t1\tzw_lehrkraft_klein"), std::string::npos)
      << klassen.ausgabe;
  EXPECT_NE(klassen.ausgabe.find("ohne Klasse"), std::string::npos);
  ASSERT_EQ(programm("befehle", "klasse-anlegen 4d").rc, 0);
  ASSERT_EQ(programm("befehle", "lehrkraft-klassen klein 3c,4d").rc, 0);
  EXPECT_NE(programm("befehle", "lehrkraefte").ausgabe.find("zw_lehrkraft_klein\tLehrkraft\t3c,4d"),
            std::string::npos);
  // A class with answers stays unless they go with it.
  EXPECT_NE(programm("befehle", "klasse-entfernen 3c").rc, 0);
  EXPECT_EQ(sqlIn("befehle", "SELECT count(*) FROM antworten"), "1");
  ASSERT_EQ(programm("befehle", "klasse-entfernen 3c --mit-antworten").rc, 0);
  EXPECT_EQ(sqlIn("befehle", "SELECT count(*) FROM antworten") + "/" +
                sqlIn("befehle", "SELECT count(*) FROM antworten_je_kind") + "/" +
                sqlIn("befehle", "SELECT count(*) FROM klassenliste"),
            "0/0/0");
  ASSERT_EQ(programm("befehle", "lehrkraft-entfernen klein").rc, 0);
  EXPECT_EQ(sqlIn("befehle", "SELECT count(*) FROM pg_roles WHERE rolname = 'zw_lehrkraft_klein'"),
            "0");
  EXPECT_NE(programm("befehle", "lehrkraft-entfernen postgres").rc, 0);
}

// Schema 1, 2, 3 and 4 with answers and a class list in them, brought to the
// current one by the program: every answer kept, in "ohne Klasse", and the
// counts equal a count over the answers.
TEST_F(Verwaltung, AufstiegVonJedemAltenSchema) {
  for (int alt = 1; alt <= 4; ++alt) {
    SCOPED_TRACE(alt);
    const std::string db = "alt" + std::to_string(alt);
    server().sql("CREATE DATABASE " + db);
    ASSERT_EQ(std::system(("psql -X -q -v ON_ERROR_STOP=1 -h " + server().ordner() + " -p " +
                           std::to_string(server().port()) + " -U postgres -d " + db + " -f " +
                           ZW_ALTE_SCHEMATA "/schulserver_" + std::to_string(alt) +
                           ".sql >/dev/null 2>&1")
                              .c_str()),
              0);
    // Answers written as each version's machines wrote them.
    sqlIn(db,
          "INSERT INTO antworten(id, rechner, zeit, name, art, bereich, aufgabe, loesung,"
          " antwort, richtig, millisekunden) SELECT gen_random_uuid(), 'pc',"
          " '2026-11-01 08:00:00'::timestamp + i * interval '11 minutes',"
          " (ARRAY['Ali', 'ali', 'Ben', 'Zoë'])[1 + i % 4], (ARRAY[100, 200, 300])[1 + i % 3],"
          " 1, 'x', '1', '1', i % 5 <> 0, 1000 FROM generate_series(1, 3000) i");
    if (alt >= 2) sqlIn(db, "INSERT INTO klassenliste(schluessel, name) VALUES ('ben', 'Ben')");
    const std::string vorher =
        sqlIn(db, "SELECT count(*), count(*) FILTER (WHERE richtig) FROM antworten");
    const Lauf l = programm(db, "einrichten");
    ASSERT_EQ(l.rc, 0) << l.ausgabe;
    EXPECT_EQ(sqlIn(db, "SELECT version FROM zw_schema"), "5");
    EXPECT_EQ(sqlIn(db, "SELECT count(*), count(*) FILTER (WHERE richtig) FROM antworten"), vorher);
    EXPECT_EQ(sqlIn(db,
                    "SELECT count(*) FROM antworten a JOIN klassen k USING (klasse)"
                    " WHERE k.name = 'ohne Klasse'"),
              "3000");
    if (alt >= 2) {
      EXPECT_EQ(sqlIn(db, "SELECT k.name FROM klassenliste JOIN klassen k USING (klasse)"),
                "ohne Klasse");
    }
    // The counts against a count over the answers, per class, child, kind.
    const std::string abweichung =
        "SELECT count(*) FROM (SELECT klasse, schluessel, art, count(*) AS n,"
        " count(*) FILTER (WHERE richtig) AS r FROM antworten GROUP BY 1, 2, 3) w"
        " FULL JOIN antworten_je_kind j USING (klasse, schluessel, art)"
        " WHERE w.n IS DISTINCT FROM j.anzahl OR w.r IS DISTINCT FROM j.richtig";
    const std::string abweichungTag =
        "SELECT count(*) FROM (SELECT klasse, wann::date AS tag, schluessel, art, count(*) AS n"
        " FROM antworten GROUP BY 1, 2, 3, 4) w FULL JOIN antworten_je_tag j"
        " USING (klasse, tag, schluessel, art) WHERE w.n IS DISTINCT FROM j.anzahl";
    EXPECT_EQ(sqlIn(db, abweichung), "0");
    EXPECT_EQ(sqlIn(db, abweichungTag), "0");
    // Moved into a class, the counts follow.
    sqlIn(db,
          "INSERT INTO klassen(name) VALUES ('1a');"
          " UPDATE antworten SET klasse = (SELECT klasse FROM klassen WHERE name = '1a')"
          " WHERE schluessel = 'ben'");
    EXPECT_EQ(sqlIn(db, abweichung), "0");
    EXPECT_EQ(sqlIn(db, abweichungTag), "0");
    // Run again: nothing changes.
    ASSERT_EQ(programm(db, "einrichten").rc, 0);
    EXPECT_EQ(sqlIn(db, "SELECT count(*) FROM antworten"), "3000");
    EXPECT_EQ(sqlIn(db, abweichung), "0");
  }
}

// Two schools in one cluster, each with its prefix: no role of one reaches
// the other's database, and the old shared roles reach neither.
TEST_F(Verwaltung, ZweiSchulenEinCluster) {
  server().sql("CREATE DATABASE nord");
  server().sql("CREATE DATABASE sued");
  const std::string pw = datei("pw3", kPasswort + "\n");
  ASSERT_EQ(programm("nord", "einrichten --schule gs-nord").rc, 0);
  ASSERT_EQ(programm("sued", "einrichten --schule gs-sued").rc, 0);
  // The prefix of a school never changes.
  EXPECT_NE(programm("nord", "einrichten --schule gs-sued").rc, 0);
  EXPECT_NE(programm("nord", "einrichten --schule 'x\";DROP'").rc, 0);
  for (const std::string db : {"nord", "sued"}) {
    ASSERT_EQ(programm(db, "klasse-anlegen 1a").rc, 0);
    ASSERT_EQ(programm(db, "lehrkraft-anlegen lena --klassen 1a --passwort-datei " + pw).rc, 0);
    ASSERT_EQ(programm(db, "schulleitung-anlegen leo --passwort-datei " + pw).rc, 0);
  }
  server().sql(
      "ALTER ROLE gs_nord_kind PASSWORD 'kind-nord'; ALTER ROLE gs_sued_kind PASSWORD"
      " 'kind-sued'");
  const std::map<std::string, std::string> rollen = {
      {"gs_nord_kind", "kind-nord"},           {"gs_nord_lehrkraft_lena", kPasswort},
      {"gs_nord_schulleitung_leo", kPasswort}, {"gs_sued_kind", "kind-sued"},
      {"gs_sued_lehrkraft_lena", kPasswort},   {"gs_sued_schulleitung_leo", kPasswort},
      {"zw_kind", TestServer::kKindPasswort},  {"zw_lehrkraft", TestServer::kLehrkraftPasswort}};
  for (const auto& [rolle, passwort] : rollen) {
    for (const std::string db : {"nord", "sued"}) {
      SCOPED_TRACE(rolle + " in " + db);
      Pg pg = anmelden(verbindung(db, rolle, passwort));
      const bool eigene = rolle.rfind(db == "nord" ? "gs_nord_" : "gs_sued_", 0) == 0;
      EXPECT_EQ(PQstatus(pg.get()) == CONNECTION_OK, eigene) << PQerrorMessage(pg.get());
      if (eigene) {
        EXPECT_EQ(
            frage(pg.get(), "SELECT count(*) FROM klassen").zeilen,
            std::vector<std::string>{rolle.find("lehrkraft") != std::string::npos ? "1" : "2"});
      }
    }
  }
}

// The server's deletion period, set by the program: the first day kept on
// every day of five years equals the machines' rule for the same period;
// what the command refuses changes nothing.
TEST_F(Verwaltung, AufbewahrungWieAufDenRechnern) {
  server().sql("CREATE DATABASE frist");
  ASSERT_EQ(programm("frist", "einrichten").rc, 0);
  EXPECT_NE(programm("frist", "aufbewahrung").ausgabe.find("unbegrenzt"), std::string::npos);
  std::string tage;
  std::vector<std::chrono::year_month_day> liste;
  for (std::chrono::sys_days t = std::chrono::year{2023} / 1 / 1;
       t <= std::chrono::sys_days{std::chrono::year{2027} / 12 / 31}; t += std::chrono::days{1})
    liste.emplace_back(t);
  const std::string abfrage =
      "SELECT string_agg(coalesce(zw_aufbewahrt_ab(d::date)::text, '-'), ',' ORDER BY d)"
      " FROM generate_series('2023-01-01'::date, '2027-12-31'::date, '1 day') d";
  for (const std::string frist : {"1", "6", "12 Monate", "13", "24", "1200", "schuljahr",
                                  "schuljahr+1", "Schuljahr + 2", "unbegrenzt"}) {
    SCOPED_TRACE(frist);
    const Lauf l = programm("frist", "aufbewahrung '" + frist + "'");
    ASSERT_EQ(l.rc, 0) << l.ausgabe;
    const auto a = frist == "unbegrenzt" ? Aufbewahrung{} : *aufbewahrungLesen(frist);
    std::string erwartet;
    for (const auto& t : liste) {
      const std::string ab = aufbewahrtAb(a, t);
      erwartet += (erwartet.empty() ? "" : ",") + (ab.empty() ? "-" : ab);
    }
    EXPECT_EQ(sqlIn("frist", abfrage), erwartet);
    EXPECT_NE(programm("frist", "aufbewahrung")
                  .ausgabe.find(a.art == Aufbewahrung::Art::Unbegrenzt ? "unbegrenzt"
                                                                       : aufbewahrungText(a)),
              std::string::npos);
  }
  ASSERT_EQ(programm("frist", "aufbewahrung schuljahr+1").rc, 0);
  for (const std::string falsch : {"0", "1201", "drei", "schuljahr-1", "schuljahr+101",
                                   "'12 Wochen'", "''", "'1;DROP TABLE antworten'"}) {
    SCOPED_TRACE(falsch);
    const Lauf l = programm("frist", "aufbewahrung " + falsch);
    EXPECT_NE(l.rc, 0);
    EXPECT_NE(l.ausgabe.find("keine Frist"), std::string::npos) << l.ausgabe;
  }
  EXPECT_EQ(sqlIn("frist",
                  "SELECT coalesce(aufbewahrung_monate::text, '-') || '/' ||"
                  " aufbewahrung_schuljahre FROM zw_grenzen"),
            "-/1");
}

// Clean-up at the boundary of schuljahr+1 on 1 August 2025: an answer of
// 31 July 2024, 23:59:59 (school year 2023/24) goes, one of 1 August 2024,
// 00:00 stays, and so do the notes; the counts follow the answers.
TEST_F(Verwaltung, AufraeumenAnDerGrenze) {
  server().sql("CREATE DATABASE aufraeumen");
  ASSERT_EQ(programm("aufraeumen", "einrichten").rc, 0);
  const Lauf ohne = programm("aufraeumen", "aufraeumen");
  EXPECT_EQ(ohne.rc, 0);
  EXPECT_NE(ohne.ausgabe.find("nichts gelöscht"), std::string::npos) << ohne.ausgabe;
  ASSERT_EQ(programm("aufraeumen", "aufbewahrung schuljahr+1").rc, 0);
  sqlIn("aufraeumen",
        "INSERT INTO antworten(id, rechner, zeit, name, art, bereich, aufgabe, loesung, antwort,"
        " richtig, millisekunden) SELECT gen_random_uuid(), 'pc', z::timestamptz, n, 100, 1,"
        " '1 + 1', '2', '2', true, 1000 FROM (VALUES ('2023-07-31 23:59:59', 'Alt'),"
        " ('2024-07-31 23:59:59', 'Alt'), ('2024-08-01 00:00:00', 'Neu'),"
        " ('2025-08-01 10:00:00', 'Neu')) v(z, n);"
        " INSERT INTO zw_geloescht(klasse, schluessel, bis) VALUES"
        " (0, 'weg', '2024-07-31 23:59:59'), (0, 'bleibt', '2024-08-01 00:00:00');"
        " INSERT INTO zw_umbenannt(klasse, schluessel, name, bis) VALUES"
        " (0, 'thomas', 'Tom', '2024-07-01 00:00:00'), (0, 'lena', 'Lea', '2025-01-01 00:00:00')");
  EXPECT_EQ(sqlIn("aufraeumen", "SELECT * FROM zw_aufraeumen('2025-07-31')"), "1|0");
  EXPECT_EQ(sqlIn("aufraeumen", "SELECT * FROM zw_aufraeumen('2025-08-01')"), "1|2");
  EXPECT_EQ(sqlIn("aufraeumen", "SELECT * FROM zw_aufraeumen('2025-08-01')"), "0|0");
  EXPECT_EQ(sqlIn("aufraeumen", "SELECT string_agg(zeit::text, ',' ORDER BY zeit) FROM antworten"),
            sqlIn("aufraeumen",
                  "SELECT '2024-08-01 00:00:00'::timestamptz || ',' ||"
                  " '2025-08-01 10:00:00'::timestamptz"));
  EXPECT_EQ(sqlIn("aufraeumen", "SELECT string_agg(schluessel, ',') FROM zw_geloescht"), "bleibt");
  EXPECT_EQ(sqlIn("aufraeumen", "SELECT string_agg(schluessel, ',') FROM zw_umbenannt"), "lena");
  EXPECT_EQ(sqlIn("aufraeumen",
                  "SELECT string_agg(schluessel || ':' || anzahl, ',') FROM antworten_je_kind"),
            "neu:2");
  // The command as the timer runs it, today (after 31 July 2026): the
  // answer of 2024-08-01 is past by then.
  const Lauf heute = programm("aufraeumen", "aufraeumen");
  EXPECT_EQ(heute.rc, 0) << heute.ausgabe;
  EXPECT_NE(heute.ausgabe.find("Gelöscht: "), std::string::npos) << heute.ausgabe;
  // A database of an older schema is named, not changed.
  server().sql("CREATE DATABASE aufraeumen_alt");
  ASSERT_EQ(std::system(("psql -X -q -v ON_ERROR_STOP=1 -h " + server().ordner() + " -p " +
                         std::to_string(server().port()) +
                         " -U postgres -d aufraeumen_alt -f " ZW_ALTE_SCHEMATA
                         "/schulserver_4.sql >/dev/null 2>&1")
                            .c_str()),
            0);
  const Lauf alt = programm("aufraeumen_alt", "aufraeumen");
  EXPECT_NE(alt.rc, 0);
  EXPECT_NE(alt.ausgabe.find("einrichten"), std::string::npos) << alt.ausgabe;
}

}  // namespace
}  // namespace zw::lernstand
