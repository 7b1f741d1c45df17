// The school's server: the schema script's roles hold (a machine may only
// add answers, the teacher reads and deletes), and the connection says in
// German why the server cannot be used.
#include "schulserver/schulserver.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <thread>

#include "lernstand/klassenliste.h"
#include "schulserver/schulauskunft.h"
#include "schulserver/schulklassenliste.h"
#include "server_umgebung.h"

namespace zw::lernstand {
namespace {

TestServer& server() {
  return ServerUmgebung::server();
}

// One answer as a machine hands it in.
const char* kEine =
    "SELECT ergebnis FROM zw_senden('pc1', now(), ARRAY[$1]::uuid[],"
    " ARRAY['2026-12-14 09:00:00+00']::timestamptz[], ARRAY[$2], ARRAY[300], ARRAY[1],"
    " ARRAY['2 · 3 ='], ARRAY['6'], ARRAY['6'], ARRAY[true], ARRAY[1200::bigint])";

struct Recht {
  const char* sql;
  bool kind;       // allowed to zw_kind
  bool lehrkraft;  // allowed to zw_lehrkraft
};

TEST(SchulserverTest, RollenDuerfenNurIhrTeil) {
  server().sql("DELETE FROM antworten");
  server().sql(
      "INSERT INTO antworten(id, rechner, zeit, name, art, bereich, aufgabe, loesung, antwort,"
      " richtig, millisekunden) VALUES('00000000000000000000000000000001', 'pc', now(), 'Ali',"
      " 300, 1, '1 + 1 =', '2', '2', true, 10)");
  const Recht rechte[] = {
      {"SELECT count(*) FROM antworten", false, true},
      {"SELECT name FROM antworten WHERE id = '00000000000000000000000000000001'", false, true},
      {"UPDATE antworten SET richtig = false", false, false},
      {"DELETE FROM antworten WHERE name = 'Niemand'", false, true},
      {"TRUNCATE antworten", false, false},
      {"UPDATE zw_schema SET version = 9", false, false},
      {"DROP TABLE antworten", false, false},
      // The counts are the answers' too; only the triggers write them.
      {"SELECT count(*) FROM antworten_je_tag", false, true},
      {"SELECT count(*) FROM antworten_je_kind", false, true},
      {"UPDATE antworten_je_kind SET anzahl = 0", false, false},
      {"DELETE FROM antworten_je_tag", false, false},
      {"INSERT INTO antworten_je_kind VALUES ('ali', 100, 'Ali', 9, 9, now())", false, false},
      {"SELECT zw_zaehlen()", false, false},
      // A machine hands answers only to zw_senden, which checks them.
      {"INSERT INTO antworten(id, rechner, zeit, name, art, bereich, aufgabe, loesung, antwort,"
       " richtig, millisekunden) VALUES(gen_random_uuid(), 'pc', now(), 'Ali', 300, 1, '1',"
       " '1', '1', true, 1)",
       false, false},
      // The teacher renames a child's answers, nothing else of them.
      {"UPDATE antworten SET name = 'Ali' WHERE name = 'Niemand'", false, true},
      // Every machine reads the class list; only the teacher keeps it.
      {"SELECT count(*) FROM klassenliste", true, true},
      {"INSERT INTO klassenliste VALUES ('x', 'X')", false, true},
      {"UPDATE klassenliste SET name = 'Y' WHERE schluessel = 'x'", false, true},
      {"DELETE FROM klassenliste WHERE schluessel = 'x'", false, true},
  };
  for (const bool alsKind : {true, false}) {
    Schulserver s;
    ASSERT_TRUE(s.verbinden(alsKind ? server().kind() : server().lehrkraft())) << s.detail();
    for (const Recht& r : rechte) {
      const Ergebnis e = s.ausfuehren(r.sql);
      EXPECT_EQ(e.ok(), alsKind ? r.kind : r.lehrkraft) << r.sql << (alsKind ? " as child" : "");
      if (!e.ok()) {
        EXPECT_EQ(e.sqlState(), "42501") << r.sql << ": " << s.detail();
        EXPECT_EQ(s.fehler(), ServerFehler::KeinRecht) << r.sql;
        EXPECT_EQ(serverFehlerText(s.fehler()),
                  "Der Schulserver hat abgelehnt: Diese Rolle hat dazu kein Recht.");
      }
    }
    // Adding is the machine's right alone; the same id twice is stored once.
    const Ergebnis dazu =
        s.ausfuehren(kEine, {"00000000000000000000000000000002", "Robert'); DROP TABLE x;--"});
    EXPECT_EQ(dazu.ok(), alsKind) << s.detail();
    if (alsKind) {
      EXPECT_EQ(dazu.text(0, 0), "neu");
    }
  }
  EXPECT_EQ(server().sql("SELECT count(*), max(name) FROM antworten"),
            "2|Robert'); DROP TABLE x;--");
}

TEST(SchulserverTest, WarumDerServerNichtBenutztWird) {
  // A wrong teacher password.
  {
    Schulserver s;
    EXPECT_FALSE(s.verbinden(server().lehrkraft("falsch")));
    EXPECT_EQ(s.fehler(), ServerFehler::FalschesPasswort) << s.detail();
    EXPECT_EQ(serverFehlerText(s.fehler()),
              "Der Schulserver hat die Anmeldung abgelehnt: Benutzer oder Passwort ist falsch.");
    EXPECT_FALSE(s.verbunden());
  }
  // A password file others may write is not handed to libpq.
  {
    Zugang z = server().kind();
    const std::string fremd = server().ordner() + "/fremd";
    std::ifstream ein(z.passwortDatei);
    std::ofstream(fremd) << ein.rdbuf();
    ASSERT_EQ(::chmod(fremd.c_str(), 0602), 0);
    z.passwortDatei = fremd;
    Schulserver s;
    EXPECT_FALSE(s.verbinden(z));
    EXPECT_EQ(s.fehler(), ServerFehler::PasswortDatei);
    // The file's group may write it: then it is used.
    ASSERT_EQ(::chmod(fremd.c_str(), 0600), 0);
    EXPECT_TRUE(s.verbinden(z)) << s.detail();
  }
  // Not a connection string.
  {
    Zugang z;
    z.verbindung = "host=127.0.0.1 keinschluessel=1";
    Schulserver s;
    EXPECT_FALSE(s.verbinden(z));
    EXPECT_EQ(s.fehler(), ServerFehler::Ungueltig);
  }
  // A newer schema is left untouched.
  {
    const std::string neuer = std::to_string(kServerSchemaVersion + 1);
    server().sql("UPDATE zw_schema SET version = " + neuer);
    Schulserver s;
    EXPECT_FALSE(s.verbinden(server().kind()));
    EXPECT_EQ(s.fehler(), ServerFehler::NeueresSchema);
    // The script leaves it alone too.
    EXPECT_FALSE(server().schemaSkript());
    EXPECT_EQ(server().sql("SELECT version FROM zw_schema"), neuer);
    server().sql("UPDATE zw_schema SET version = " + std::to_string(kServerSchemaVersion));
    EXPECT_TRUE(s.verbinden(server().kind())) << s.detail();
    EXPECT_EQ(s.schemaVersion(), kServerSchemaVersion);
  }
  // A closed port.
  {
    Zugang z = server().kind();
    z.verbindung = "host=127.0.0.1 port=" + std::to_string(freierPort()) + " dbname=zahlenwabe";
    Schulserver s;
    EXPECT_FALSE(s.verbinden(z));
    EXPECT_EQ(s.fehler(), ServerFehler::Unerreichbar) << s.detail();
  }
}

// Many rows in one bound value: whatever the texts hold, they arrive as written.
TEST(SchulserverTest, FeldLiteralTraegtJedenText) {
  const std::vector<std::string> texte = {"", "a,b", "\"", "\\", "{}", "NULL", "ä ö ü ß", " x "};
  Schulserver s;
  ASSERT_TRUE(s.verbinden(server().lehrkraft())) << s.detail();
  const Ergebnis e = s.ausfuehren("SELECT unnest($1::text[])", {feldLiteral(texte)});
  ASSERT_TRUE(e.ok()) << s.detail();
  ASSERT_EQ(e.zeilen(), static_cast<int>(texte.size()));
  for (int i = 0; i < e.zeilen(); ++i) {
    EXPECT_EQ(e.text(i, 0), texte[static_cast<size_t>(i)]);
    EXPECT_FALSE(e.leer(i, 0));
  }
}

// The class overview on the server, against a record counted by hand; the
// same figures as the overview made from the answers themselves.
TEST(SchulserverTest, KlassenuebersichtWieVonHandGezaehlt) {
  server().sql("DELETE FROM antworten");
  std::string werte;
  int nr = 0;
  const auto dazu = [&](const char* name, const char* zeit, int art, bool richtig) {
    char id[33];
    std::snprintf(id, sizeof id, "%032x", ++nr);
    werte += std::string(werte.empty() ? "" : ",") + "('" + id + "', 'pc', '" + zeit + "', '" +
             name + "', " + std::to_string(art) + ", 1, 'x', '1', '" + (richtig ? "1" : "2") +
             "', " + (richtig ? "true" : "false") + ", 1000)";
  };
  dazu("Ali", "2026-10-01 08:00:00", 100, false);  // before the week
  dazu("Ali", "2026-12-14 08:00:00", 300, true);
  dazu("Ali", "2026-12-14 08:01:00", 300, true);
  dazu("Ali", "2026-12-14 08:02:00", 300, false);
  dazu("Ali", "2026-12-15 08:03:00", 300, true);
  dazu("Ali", "2026-12-15 08:04:00", 400, false);
  dazu("Ali", "2026-12-15 08:05:00", 400, false);
  for (int i = 0; i < 5; ++i) dazu("Bea", "2026-12-16 11:00:00", 100, true);
  dazu("Cem", "2026-12-14 09:00:00", 300, true);
  dazu("Cem", "2026-12-14 09:01:00", 300, false);
  dazu("Cem", "2026-12-14 09:02:00", 400, true);
  dazu("Cem", "2026-12-17 09:03:00", 400, false);
  server().sql(
      "INSERT INTO antworten(id, rechner, zeit, name, art, bereich, aufgabe, loesung, antwort,"
      " richtig, millisekunden) VALUES" +
      werte);

  Schulauskunft lehrkraft(server().lehrkraft());
  ASSERT_TRUE(lehrkraft.verbunden()) << serverFehlerText(lehrkraft.fehler());
  EXPECT_EQ(lehrkraft.namen(), (std::vector<std::string>{"Ali", "Bea", "Cem"}));
  struct Erwartet {
    const char* name;
    int64_t anzahl, richtig;
    const char* zuletzt;
    int32_t art;
    int64_t artAnzahl, artRichtig;
  };
  struct Fall {
    const char* vonTag;
    std::vector<Erwartet> zeilen;
  };
  const Fall faelle[] = {
      // Ali and Cem have half right; Ali's weakest kind is weaker.
      {"2026-12-14",
       {{"Ali", 6, 3, "2026-12-15 08:05:00", 400, 2, 0},
        {"Cem", 4, 2, "2026-12-17 09:03:00", 300, 2, 1},  // a tie of kinds: the lower code
        {"Bea", 5, 5, "2026-12-16 11:00:00", 100, 5, 5}}},
      {"",
       {{"Ali", 7, 3, "2026-12-15 08:05:00", 100, 1, 0},
        {"Cem", 4, 2, "2026-12-17 09:03:00", 300, 2, 1},
        {"Bea", 5, 5, "2026-12-16 11:00:00", 100, 5, 5}}},
      {"2026-12-16",
       {{"Cem", 1, 0, "2026-12-17 09:03:00", 400, 1, 0},
        {"Bea", 5, 5, "2026-12-16 11:00:00", 100, 5, 5}}},
  };
  for (const Fall& f : faelle) {
    const std::vector<KindZeile> klasse = lehrkraft.klasse(f.vonTag);
    ASSERT_EQ(klasse.size(), f.zeilen.size()) << f.vonTag;
    std::vector<Antwort> alle;
    for (size_t i = 0; i < klasse.size(); ++i) {
      const Erwartet& e = f.zeilen[i];
      const KindZeile& z = klasse[i];
      EXPECT_EQ(z.name, e.name) << f.vonTag << " " << i;
      EXPECT_EQ(z.anzahl, e.anzahl) << e.name;
      EXPECT_EQ(z.richtig, e.richtig) << e.name;
      EXPECT_EQ(z.zuletzt, e.zuletzt) << e.name;
      EXPECT_EQ(z.schwaechsteArt, e.art) << e.name << " " << f.vonTag;
      EXPECT_EQ(z.schwaechsteAnzahl, e.artAnzahl) << e.name;
      EXPECT_EQ(z.schwaechsteRichtig, e.artRichtig) << e.name;
      const std::vector<Antwort> je = lehrkraft.antworten(e.name, f.vonTag);
      EXPECT_EQ(static_cast<int64_t>(je.size()), e.anzahl) << e.name;
      alle.insert(alle.end(), je.begin(), je.end());
    }
    // The overview made on this machine from the same answers agrees.
    const std::vector<KindZeile> hier = klassenuebersicht(alle);
    ASSERT_EQ(hier.size(), klasse.size());
    for (size_t i = 0; i < hier.size(); ++i) {
      EXPECT_EQ(hier[i].name, klasse[i].name);
      EXPECT_EQ(hier[i].schwaechsteArt, klasse[i].schwaechsteArt);
      EXPECT_EQ(hier[i].zuletzt, klasse[i].zuletzt);
    }
  }
  // Deleting a child deletes on the server.
  EXPECT_EQ(lehrkraft.loeschen("Cem"), 4);
  EXPECT_EQ(lehrkraft.namen(), (std::vector<std::string>{"Ali", "Bea"}));
  EXPECT_EQ(server().sql("SELECT count(*) FROM antworten WHERE name = 'Cem'"), "0");
  // The machines' role cannot read the class.
  Zugang kind = server().kind();
  Schulauskunft alsKind(kind);
  ASSERT_TRUE(alsKind.verbunden());
  EXPECT_TRUE(alsKind.klasse("").empty());
  EXPECT_EQ(alsKind.fehler(), ServerFehler::KeinRecht);
  EXPECT_EQ(alsKind.loeschen("Ali"), -1);
  EXPECT_EQ(server().sql("SELECT count(*) FROM antworten WHERE name = 'Ali'"), "7");
}

// The counts the server keeps beside the answers, against a count over the
// answers themselves; empty when they agree, else the rows that differ.
std::string zaehlungAbweichung() {
  return server().sql(
      "WITH ist AS (SELECT tag, schluessel, art, anzahl, richtig, zuletzt FROM antworten_je_tag),"
      " soll AS (SELECT wann::date AS tag, schluessel, art, count(*) AS anzahl,"
      " count(*) FILTER (WHERE richtig) AS richtig, max(wann) AS zuletzt FROM antworten"
      " GROUP BY 1, 2, 3),"
      " ist2 AS (SELECT schluessel, art, anzahl, richtig, zuletzt FROM antworten_je_kind),"
      " soll2 AS (SELECT schluessel, art, count(*) AS anzahl, count(*) FILTER (WHERE richtig),"
      " max(wann) FROM antworten GROUP BY 1, 2)"
      " (SELECT 'day, kept', * FROM (TABLE ist EXCEPT TABLE soll) x"
      " UNION ALL SELECT 'day, counted', * FROM (TABLE soll EXCEPT TABLE ist) y)"
      " UNION ALL SELECT 'child, kept', NULL, * FROM (TABLE ist2 EXCEPT TABLE soll2) z"
      " UNION ALL SELECT 'child, counted', NULL, * FROM (TABLE soll2 EXCEPT TABLE ist2) w");
}

// Answers as a machine sends them: one call of zw_senden (the machine's clock
// right). Answer i: child i % 3, kind 100 + 100 * (i % 2), day 14 + i % 4,
// right unless i % 5 == 0; the id is i, so the same i is the same answer.
// The count of answers stored now.
std::string senden(Schulserver& s, int von, int bis) {
  static const char* const kKinder[] = {"Ali", "Bea", "Cem"};
  std::vector<std::string> id, zeit, name, art, bereich, text, richtig, ms;
  for (int i = von; i < bis; ++i) {
    char t[64];
    std::snprintf(t, sizeof t, "%032x", i);
    id.push_back(t);
    std::snprintf(t, sizeof t, "2026-12-%02d %02d:%02d:00+00", 14 + i % 4, 8 + i % 7, i % 60);
    zeit.push_back(t);
    name.push_back(kKinder[i % 3]);
    art.push_back(std::to_string(100 + 100 * (i % 2)));
    bereich.push_back("1");
    richtig.push_back(i % 5 ? "t" : "f");
    ms.push_back("1000");
  }
  const std::vector<std::string> x(id.size(), "x"), eins(id.size(), "1");
  const Ergebnis e = s.ausfuehren(
      "SELECT count(*) FILTER (WHERE ergebnis = 'neu') FROM zw_senden('pc', now(), $1::uuid[],"
      " $2::timestamptz[], $3::text[], $4::integer[], $5::integer[], $6::text[], $7::text[],"
      " $8::text[], $9::boolean[], $10::bigint[])",
      {feldLiteral(id), feldLiteral(zeit), feldLiteral(name), feldLiteral(art),
       feldLiteral(bereich), feldLiteral(x), feldLiteral(eins), feldLiteral(eins),
       feldLiteral(richtig), feldLiteral(ms)});
  return e.ok() ? e.text(0, 0) : s.detail();
}

// Whatever reaches or leaves the answers, by whichever role: the counts stay
// those of the answers, and an answer sent twice is counted once.
TEST(SchulserverTest, ZaehlungFolgtDenAntworten) {
  server().sql("DELETE FROM antworten");
  ASSERT_EQ(server().sql("SELECT count(*) FROM antworten_je_tag"), "0");
  Schulserver kind, lehrkraft;
  ASSERT_TRUE(kind.verbinden(server().kind())) << kind.detail();
  ASSERT_TRUE(lehrkraft.verbinden(server().lehrkraft())) << lehrkraft.detail();
  struct Schritt {
    const char* was;
    std::function<std::string()> tun;
    const char* ergebnis;  // what the statement reports
  };
  const Schritt schritte[] = {
      {"first send", [&] { return senden(kind, 0, 60); }, "60"},
      {"the same again", [&] { return senden(kind, 0, 60); }, "0"},
      {"half again, some new", [&] { return senden(kind, 30, 90); }, "30"},
      {"the teacher deletes a child",
       [&] {
         return std::to_string(
             lehrkraft.ausfuehren("DELETE FROM antworten WHERE name = 'Cem'").geaendert());
       },
       "30"},
      // The newest answer of a day goes: that day's last time goes back.
      {"the teacher deletes single answers",
       [&] {
         return std::to_string(lehrkraft
                                   .ausfuehren("DELETE FROM antworten WHERE id IN (SELECT id FROM"
                                               " antworten WHERE name = 'Ali' ORDER BY zeit DESC"
                                               " LIMIT 4)")
                                   .geaendert());
       },
       "4"},
      {"the teacher renames a child onto another",
       [&] {
         return std::to_string(
             lehrkraft.ausfuehren("UPDATE antworten SET name = 'Ali' WHERE name = 'Bea'")
                 .geaendert());
       },
       "30"},
      {"sent after the rename, Cem's again", [&] { return senden(kind, 0, 90); }, "34"},
      {"emptied", [&] { return server().sql("TRUNCATE antworten") + "0"; }, "0"},
      {"after emptying", [&] { return senden(kind, 0, 10); }, "10"},
  };
  for (const Schritt& s : schritte) {
    EXPECT_EQ(s.tun(), s.ergebnis) << s.was;
    EXPECT_EQ(zaehlungAbweichung(), "") << s.was;
  }
  EXPECT_EQ(server().sql("SELECT sum(anzahl) FROM antworten_je_kind"), "10");
}

// A server made by the first or second version of the script is read as
// before (a machine still sends to it), and the script brings it up to date
// in place: the times get their zone, every answer its name's key, the
// counts are made from the answers already there, the overview the same
// (with one child under its spellings).
TEST(SchulserverTest, AlterServerWirdWeiterGelesenUndAufgefrischt) {
  for (const int alt : {1, 2}) {
    server().sql(
        "DROP SCHEMA public CASCADE; CREATE SCHEMA public;"
        " GRANT USAGE ON SCHEMA public TO PUBLIC");
    ASSERT_TRUE(server().skript(ZW_ALTES_SCHEMA_2));
    if (alt == 1)
      server().sql(
          "DROP TRIGGER antworten_dazu ON antworten; DROP TRIGGER antworten_weg ON antworten;"
          " DROP TRIGGER antworten_geaendert ON antworten;"
          " DROP TRIGGER antworten_geleert ON antworten; DROP FUNCTION zw_zaehlen();"
          " DROP TABLE antworten_je_tag, antworten_je_kind, klassenliste;"
          " REVOKE UPDATE (name) ON antworten FROM zw_lehrkraft; DROP INDEX antworten_kind;"
          " CREATE INDEX antworten_name_zeit ON antworten(name, zeit);"
          " CREATE INDEX antworten_zeit ON antworten(zeit) INCLUDE (name, art, richtig);"
          " UPDATE zw_schema SET version = 1");
    std::vector<std::vector<KindZeile>> vorher;
    {
      // Sent by a machine of the old program: one INSERT.
      Schulserver kind;
      ASSERT_TRUE(kind.verbinden(server().kind())) << kind.detail();
      EXPECT_EQ(kind.schemaVersion(), alt);
      std::string werte;
      for (int i = 0; i < 200; ++i) {
        char zeile[200];
        std::snprintf(zeile, sizeof zeile,
                      "%s('%032x', 'pc', '2026-12-%02d %02d:%02d:00', '%s', %d, 1, 'x', '1', '1',"
                      " %s, 1000)",
                      werte.empty() ? "" : ",", i, 14 + i % 4, 8 + i % 7, i % 60,
                      i % 3 == 0   ? "Ali"
                      : i % 3 == 1 ? "Bea"
                                   : "Cem",
                      100 + 100 * (i % 2), i % 5 ? "true" : "false");
        werte += zeile;
      }
      const Ergebnis e = kind.ausfuehren(
          ("INSERT INTO antworten(id, rechner, zeit, name, art, bereich, aufgabe, loesung,"
           " antwort, richtig, millisekunden) VALUES" +
           werte)
              .c_str());
      ASSERT_TRUE(e.ok()) << kind.detail();
      Schulauskunft lehrkraft(server().lehrkraft());
      ASSERT_TRUE(lehrkraft.verbunden()) << serverFehlerText(lehrkraft.fehler());
      for (const char* tag : {"", "2026-12-16"}) vorher.push_back(lehrkraft.klasse(tag));
      ASSERT_EQ(vorher[0].size(), 3u);
      EXPECT_EQ(vorher[0][0].anzahl + vorher[0][1].anzahl + vorher[0][2].anzahl, 200);
    }
    // One more of Ali under another spelling: one child after the upgrade.
    server().sql(
        "INSERT INTO antworten(id, rechner, zeit, name, art, bereich, aufgabe, loesung, antwort,"
        " richtig, millisekunden) VALUES('ffffffffffffffffffffffffffffffff', 'pc',"
        " '2026-12-01 08:00:00', ' ALI', 100, 1, 'x', '1', '1', true, 1000)");
    ASSERT_TRUE(server().schemaSkript()) << alt;
    EXPECT_EQ(server().sql("SELECT version FROM zw_schema"), std::to_string(kServerSchemaVersion));
    EXPECT_EQ(zaehlungAbweichung(), "") << alt;
    EXPECT_EQ(server().sql("SELECT count(*), count(DISTINCT schluessel),"
                           " to_char(min(wann), 'YYYY-MM-DD HH24:MI:SS') FROM antworten"),
              "201|3|2026-12-01 08:00:00");
    // Once more changes nothing.
    ASSERT_TRUE(server().schemaSkript());
    EXPECT_EQ(zaehlungAbweichung(), "") << alt;
    Schulauskunft lehrkraft(server().lehrkraft());
    ASSERT_TRUE(lehrkraft.verbunden());
    EXPECT_EQ(lehrkraft.namen(), (std::vector<std::string>{"Ali", "Bea", "Cem"}));
    size_t i = 0;
    for (const char* tag : {"", "2026-12-16"}) {
      const std::vector<KindZeile> jetzt = lehrkraft.klasse(tag);
      ASSERT_EQ(jetzt.size(), vorher[i].size()) << tag;
      for (size_t k = 0; k < jetzt.size(); ++k) {
        const bool ali = jetzt[k].name == "Ali" && *tag == 0;
        EXPECT_EQ(jetzt[k].name, vorher[i][k].name) << tag;
        EXPECT_EQ(jetzt[k].anzahl, vorher[i][k].anzahl + (ali ? 1 : 0)) << tag;
        EXPECT_EQ(jetzt[k].zuletzt, vorher[i][k].zuletzt) << tag;
      }
      ++i;
    }
    // The machines' role may no longer add rows itself.
    Schulserver kind;
    ASSERT_TRUE(kind.verbinden(server().kind()));
    EXPECT_FALSE(kind.ausfuehren("INSERT INTO antworten(id) VALUES (gen_random_uuid())").ok());
  }
}

// The class list on the server: the teacher keeps it (a renamed child's
// answers follow under every spelling, a removed child's go if chosen),
// every machine reads the same list, and a machine cannot change it.
TEST(SchulserverTest, KlassenlisteAufDemServer) {
  server().sql("DELETE FROM antworten; DELETE FROM klassenliste");
  {
    Schulserver kind;
    ASSERT_TRUE(kind.verbinden(server().kind()));
    senden(kind, 0, 12);  // Ali, Bea, Cem: 4 answers each
  }
  server().sql(
      "UPDATE antworten SET name = ' ali' WHERE id IN (SELECT id FROM antworten"
      " WHERE name = 'Ali' LIMIT 1)");
  Schulklassenliste lehrkraft(server().lehrkraft());
  ASSERT_TRUE(lehrkraft.bereit()) << lehrkraft.hinweis();
  using E = Klassenliste::Ergebnis;
  struct Schritt {
    const char* was;
    std::function<E()> tun;
    E ergebnis;
    std::vector<std::string> liste;
    const char* antworten;  // the names of the answers on the server, each with its count
  };
  const char* alle = " ali 1, Ali 3, Bea 4, Cem 4";
  const Schritt schritte[] = {
      {"add", [&] { return lehrkraft.hinzufuegen(" Ali "); }, E::Ok, {"Ali"}, alle},
      {"add the same child",
       [&] { return lehrkraft.hinzufuegen("ALI"); },
       E::SchonDa,
       {"Ali"},
       alle},
      {"add nobody", [&] { return lehrkraft.hinzufuegen("Mensch"); }, E::Reserviert, {"Ali"}, alle},
      {"add the computer",
       [&] { return lehrkraft.hinzufuegen(" pc "); },
       E::Reserviert,
       {"Ali"},
       alle},
      {"add more",
       [&] {
         return lehrkraft.hinzufuegen("Bea") == E::Ok ? lehrkraft.hinzufuegen("Cem") : E::Server;
       },
       E::Ok,
       {"Ali", "Bea", "Cem"},
       alle},
      {"rename onto another child",
       [&] { return lehrkraft.umbenennen("Cem", "bea"); },
       E::SchonDa,
       {"Ali", "Bea", "Cem"},
       alle},
      {"rename",
       [&] { return lehrkraft.umbenennen("ali", "Alina"); },
       E::Ok,
       {"Alina", "Bea", "Cem"},
       "Alina 4, Bea 4, Cem 4"},
      {"remove, keep the answers",
       [&] { return lehrkraft.entfernen("Bea", false); },
       E::Ok,
       {"Alina", "Cem"},
       "Alina 4, Bea 4, Cem 4"},
      {"remove with the answers",
       [&] { return lehrkraft.entfernen("Cem", true); },
       E::Ok,
       {"Alina"},
       "Alina 4, Bea 4"},
      {"remove one not there",
       [&] { return lehrkraft.entfernen("Cem", true); },
       E::NichtDa,
       {"Alina"},
       "Alina 4, Bea 4"},
  };
  Schulserver kind;
  ASSERT_TRUE(kind.verbinden(server().kind()));
  for (const Schritt& s : schritte) {
    EXPECT_EQ(s.tun(), s.ergebnis) << s.was << ": " << lehrkraft.hinweis();
    EXPECT_EQ(lehrkraft.namen(), s.liste) << s.was;
    std::vector<std::string> gelesen;
    EXPECT_TRUE(klassenlisteVomServer(kind, gelesen)) << s.was;
    EXPECT_EQ(gelesen, s.liste) << s.was;
    EXPECT_EQ(server().sql("SELECT string_agg(name || ' ' || n, ', ' ORDER BY name) FROM"
                           " (SELECT name, count(*) AS n FROM antworten GROUP BY name) x"),
              s.antworten)
        << s.was;
  }
  EXPECT_EQ(lehrkraft.antworten("ALINA"), 4u);
  EXPECT_EQ(zaehlungAbweichung(), "");
  // A machine's role reads the list and changes nothing.
  Schulklassenliste alsKind(server().kind());
  ASSERT_TRUE(alsKind.bereit());
  EXPECT_EQ(alsKind.namen(), (std::vector<std::string>{"Alina"}));
  EXPECT_EQ(alsKind.hinzufuegen("Eve"), E::Server);
  EXPECT_EQ(alsKind.hinweis(), "Der Schulserver hat abgelehnt: Diese Rolle hat dazu kein Recht.");
  EXPECT_EQ(alsKind.umbenennen("Alina", "Eve"), E::Server);
  EXPECT_EQ(alsKind.entfernen("Alina", true), E::Server);
  EXPECT_EQ(server().sql("SELECT string_agg(name, ',') FROM klassenliste"), "Alina");
  EXPECT_EQ(server().sql("SELECT count(*) FROM antworten"), "8");

  // Names are cleaned as every name that enters: typed by the teacher, and
  // as a machine reads them, whoever wrote them into the table.
  EXPECT_EQ(lehrkraft.hinzufuegen("\tYusuf\x01 "), E::Ok);
  server().sql(
      "INSERT INTO klassenliste(schluessel, name) VALUES ('zoe', E' Zo\\x01e\\t'),"
      " ('lang', repeat('L', 300))");
  std::vector<std::string> gelesen;
  EXPECT_TRUE(klassenlisteVomServer(kind, gelesen));
  EXPECT_EQ(gelesen, (std::vector<std::string>{"Alina", std::string(40, 'L'), "Yusuf", "Zoe"}));
  server().sql("DELETE FROM klassenliste WHERE name <> 'Alina'");
}

// Each machine reads the list in the background into a file of its own
// (its owner's only); without the server that file keeps the last list.
TEST(SchulserverTest, KlassenlisteImHintergrundGelesen) {
  server().sql(
      "DELETE FROM klassenliste;"
      " INSERT INTO klassenliste VALUES ('özgür', 'Özgür'), ('ben', 'Ben')");
  const std::string datei = server().ordner() + "/rechner/" + kServerKlassenlisteDatei;
  {
    KlassenlisteAbruf abruf(server().kind(), datei);
    abruf.warten();
    EXPECT_TRUE(abruf.fertig());
    EXPECT_EQ(abruf.fehler(), ServerFehler::Keiner);
  }
  EXPECT_EQ(klassenlisteLesen(datei), (std::vector<std::string>{"Ben", "Özgür"}));
  struct stat info {};
  ASSERT_EQ(::stat(datei.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  // The server cannot be reached: the last list stays.
  Zugang weg = server().kind();
  weg.verbindung = "host=127.0.0.1 port=" + std::to_string(freierPort()) + " dbname=zahlenwabe";
  KlassenlisteAbruf abruf(weg, datei);
  abruf.warten();
  EXPECT_EQ(abruf.fehler(), ServerFehler::Unerreichbar);
  EXPECT_EQ(klassenlisteLesen(datei), (std::vector<std::string>{"Ben", "Özgür"}));
}

// The server's key of a name is the machine's: for every letter the
// machines lower, and the accents they join; "Tom", "tom" and " TOM" are one
// child in the views and in the deletion.
TEST(SchulserverTest, EinKindUnterJederSchreibweise) {
  std::vector<std::string> namen = {" TOM ", "Ärger", "A\xCC\x88rger", "\xC3\x9F", "\xE1\xBA\x9E"};
  for (uint32_t c = 0x41; c < 0x2000; ++c) {
    std::string n = "x";
    if (c < 0x80) {
      n += static_cast<char>(c);
    } else if (c < 0x800) {
      n += static_cast<char>(0xC0 | (c >> 6));
      n += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      n += static_cast<char>(0xE0 | (c >> 12));
      n += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      n += static_cast<char>(0x80 | (c & 0x3F));
    }
    namen.push_back(n);
    for (uint32_t akzent : {0x300u, 0x301u, 0x302u, 0x303u, 0x307u, 0x308u, 0x30Au, 0x30Cu, 0x327u})
      if (c < 0x80)
        namen.push_back(n + static_cast<char>(0xC0 | (akzent >> 6)) +
                        static_cast<char>(0x80 | (akzent & 0x3F)));
  }
  Schulserver s;
  ASSERT_TRUE(s.verbinden(server().lehrkraft())) << s.detail();
  const Ergebnis e =
      s.ausfuehren("SELECT zw_schluessel(n) FROM unnest($1::text[]) n", {feldLiteral(namen)});
  ASSERT_EQ(e.zeilen(), static_cast<int>(namen.size())) << s.detail();
  for (size_t i = 0; i < namen.size(); ++i)
    EXPECT_EQ(e.text(static_cast<int>(i), 0), kindSchluessel(namen[i])) << namen[i];

  server().sql("DELETE FROM antworten");
  {
    Schulserver kind;
    ASSERT_TRUE(kind.verbinden(server().kind()));
    const Ergebnis dazu = kind.ausfuehren(
        "SELECT string_agg(ergebnis, ',') FROM zw_senden('pc', now(),"
        " ARRAY[gen_random_uuid(), gen_random_uuid(), gen_random_uuid(), gen_random_uuid()],"
        " array_fill('2026-12-14 09:00:00+00'::timestamptz, ARRAY[4]),"
        " ARRAY['Tom', 'tom', ' TOM', 'Bea'], array_fill(100, ARRAY[4]),"
        " array_fill(1, ARRAY[4]), array_fill('1 + 1 ='::text, ARRAY[4]),"
        " array_fill('2'::text, ARRAY[4]), array_fill('2'::text, ARRAY[4]),"
        " array_fill(true, ARRAY[4]), array_fill(10::bigint, ARRAY[4]))");
    EXPECT_EQ(dazu.text(0, 0), "neu,neu,neu,neu") << kind.detail();
  }
  Schulauskunft lehrkraft(server().lehrkraft());
  ASSERT_TRUE(lehrkraft.verbunden());
  EXPECT_EQ(lehrkraft.namen().size(), 2u);
  EXPECT_EQ(lehrkraft.antworten("TOM", "").size(), 3u);
  const std::vector<KindZeile> klasse = lehrkraft.klasse("");
  ASSERT_EQ(klasse.size(), 2u);
  EXPECT_EQ(klasse[0].anzahl + klasse[1].anzahl, 4);
  EXPECT_EQ(lehrkraft.loeschen("Tom"), 3);
  EXPECT_EQ(lehrkraft.namen(), (std::vector<std::string>{"Bea"}));
  EXPECT_EQ(zaehlungAbweichung(), "");
}

// A full server is named as such, and a password file others may change is
// not used.
TEST(SchulserverTest, VollerServerUndPasswortdateiRechte) {
  server().sql("ALTER ROLE zw_kind CONNECTION LIMIT 0");
  {
    Schulserver s;
    EXPECT_FALSE(s.verbinden(server().kind()));
    EXPECT_EQ(s.fehler(), ServerFehler::Voll) << s.detail();
    EXPECT_EQ(s.meldung(),
              "Der Schulserver nimmt gerade keine Verbindung an (zu viele Verbindungen). "
              "Die Antworten werden später gesendet.");
  }
  server().sql("ALTER ROLE zw_kind CONNECTION LIMIT -1");
  Zugang z = server().kind();
  const std::string gruppe = server().ordner() + "/gruppe";
  {
    std::ifstream ein(z.passwortDatei);
    std::ofstream(gruppe) << ein.rdbuf();
  }
  ASSERT_EQ(::chmod(gruppe.c_str(), 0602), 0);
  z.passwortDatei = gruppe;
  Schulserver s;
  EXPECT_FALSE(s.verbinden(z));
  EXPECT_EQ(s.fehler(), ServerFehler::PasswortDatei) << s.detail();
  ASSERT_EQ(::chmod(gruppe.c_str(), 0600), 0);
  EXPECT_TRUE(s.verbinden(z)) << s.detail();
  // Every connection has its limits.
  const Ergebnis e = s.ausfuehren(
      "SELECT current_setting('statement_timeout') || ',' || current_setting('lock_timeout') ||"
      " ',' || current_setting('idle_in_transaction_session_timeout')");
  EXPECT_EQ(e.text(0, 0), "10s,3s,10s");
}

// TLS: a certificate of another CA, one for another name, a missing CA file
// are each named; the right CA and name connect. A password file this user
// cannot read is named with its path.
TEST(SchulserverTest, TlsUndUnlesbarePasswortdatei) {
  const std::string d = server().ordner() + "/tls";
  const auto befehl = [](const std::string& b) {
    ASSERT_EQ(std::system((b + " >/dev/null 2>&1").c_str()), 0) << b;
  };
  befehl("mkdir -p " + d);
  for (const char* ca : {"ca", "fremd"})
    befehl("openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=" + std::string(ca) +
           " -keyout " + d + "/" + ca + ".key -out " + d + "/" + ca + ".crt");
  // The server's certificate is for "localhost" (not for 127.0.0.1).
  befehl("openssl req -newkey rsa:2048 -nodes -subj /CN=localhost -keyout " + d +
         "/server.key -out " + d + "/server.csr");
  befehl("openssl x509 -req -in " + d + "/server.csr -CA " + d + "/ca.crt -CAkey " + d +
         "/ca.key -CAcreateserial -days 2 -out " + d + "/server.crt");
  befehl("chown -R postgres: " + d + " && chmod 0600 " + d + "/server.key");
  server().sql("ALTER SYSTEM SET ssl = on; ALTER SYSTEM SET ssl_cert_file = '" + d +
               "/server.crt'; ALTER SYSTEM SET ssl_key_file = '" + d +
               "/server.key'; SELECT pg_reload_conf()");
  const auto mitTls = [&](const std::string& host, const std::string& ca) {
    Zugang z = server().lehrkraft();
    z.verbindung = "host=" + host + " port=" + std::to_string(server().port()) +
                   " dbname=zahlenwabe sslmode=verify-full sslrootcert=" + ca;
    return z;
  };
  struct Fall {
    const char* host;
    std::string ca;
    ServerFehler fehler;
  };
  const Fall faelle[] = {
      {"localhost", d + "/fremd.crt", ServerFehler::TlsZertifikat},
      {"127.0.0.1", d + "/ca.crt", ServerFehler::TlsName},
      {"localhost", d + "/fehlt.crt", ServerFehler::TlsDatei},
      {"localhost", d + "/ca.crt", ServerFehler::Keiner},
  };
  // The server takes the new settings in a moment.
  bool bereit = false;
  for (int i = 0; i < 50 && !bereit; ++i) {
    Schulserver s;
    bereit = s.verbinden(mitTls("localhost", d + "/ca.crt"));
    if (!bereit) std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_TRUE(bereit);
  for (const Fall& f : faelle) {
    Schulserver s;
    EXPECT_EQ(s.verbinden(mitTls(f.host, f.ca)), f.fehler == ServerFehler::Keiner) << f.ca;
    EXPECT_EQ(s.fehler(), f.fehler) << f.host << " " << f.ca << ": " << s.detail();
  }
  {
    Schulserver s;
    EXPECT_FALSE(s.verbinden(mitTls("localhost", d + "/fehlt.crt")));
    EXPECT_EQ(s.meldung(),
              "Der Schulserver ist nicht erreichbar: Die Datei der "
              "Zertifizierungsstelle (" +
                  d + "/fehlt.crt) fehlt.");
  }
  server().sql(
      "ALTER SYSTEM RESET ssl; ALTER SYSTEM RESET ssl_cert_file;"
      " ALTER SYSTEM RESET ssl_key_file; SELECT pg_reload_conf()");

  // A password file of root, 0600, read by another user (the check runs in
  // a child process that became "nobody").
  const std::string datei = server().kind().passwortDatei;
  const pid_t kind = ::fork();
  if (kind == 0) {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
    std::string detail;
    ::_exit(passwortDateiPruefen(datei, detail) == ServerFehler::PasswortUnlesbar ? 0 : 1);
  }
  int status = -1;
  ASSERT_EQ(::waitpid(kind, &status, 0), kind);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(serverFehlerText(ServerFehler::PasswortUnlesbar, "/etc/zahlenwabe/pgpass"),
            "Die Passwortdatei für den Schulserver (/etc/zahlenwabe/pgpass) kann nicht gelesen "
            "werden: Sie gehört einem anderen Benutzer oder ist für diesen Benutzer gesperrt.");
}

}  // namespace
}  // namespace zw::lernstand

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::AddGlobalTestEnvironment(new zw::lernstand::ServerUmgebung);
  return RUN_ALL_TESTS();
}
