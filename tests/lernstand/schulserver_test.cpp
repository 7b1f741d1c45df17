// The school's server: the schema script's roles hold (a machine may only
// add answers, the teacher reads and deletes), and the connection says in
// German why the server cannot be used.
#include "lernstand/schulserver.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <fstream>

#include "lernstand/schulauskunft.h"
#include "server_umgebung.h"

namespace zw::lernstand {
namespace {

// The tests share the server behind this reference, so rows and the schema version outlast a test.
// Tests that count rows therefore clear antworten first, and a changed version has to be set back.
TestServer& server() {
  return ServerUmgebung::server();
}

// Only the id ($1) and the name ($2) are bound; the other columns are fixed. There is no closing
// semicolon, so a caller can append a clause such as ON CONFLICT.
const char* kEine =
    "INSERT INTO antworten(id, rechner, zeit, name, art, bereich, aufgabe, loesung, antwort,"
    " richtig, millisekunden) VALUES($1, 'pc1', '2026-12-14 09:00:00', $2, 300, 1, '2 · 3 =',"
    " '6', '6', true, 1200)";

// One statement and which of the two roles may run it. The text is run without bound values, so it
// must not contain parameters.
struct Recht {
  const char* sql;
  bool kind;       // allowed to zw_kind
  bool lehrkraft;  // allowed to zw_lehrkraft
};

TEST(SchulserverTest, RollenDuerfenNurIhrTeil) {
  server().sql("DELETE FROM antworten");
  // This row goes in through the test's own access, before either role connects. It is one of the
  // two rows counted at the end.
  server().sql(
      "INSERT INTO antworten(id, rechner, zeit, name, art, bereich, aufgabe, loesung, antwort,"
      " richtig, millisekunden) VALUES('00000000000000000000000000000001', 'pc', now(), 'Ali',"
      " 300, 1, '1 + 1 =', '2', '2', true, 10)");
  // The permitted DELETE names a child that has no rows, so it tests the right without changing
  // the final count. The other statements that would change something must be refused for both
  // roles.
  const Recht rechte[] = {
      {"SELECT count(*) FROM antworten", false, true},
      {"SELECT name FROM antworten WHERE id = '00000000000000000000000000000001'", false, true},
      {"UPDATE antworten SET richtig = false", false, false},
      {"DELETE FROM antworten WHERE name = 'Niemand'", false, true},
      {"TRUNCATE antworten", false, false},
      {"UPDATE zw_schema SET version = 9", false, false},
      {"DROP TABLE antworten", false, false},
  };
  for (const bool alsKind : {true, false}) {
    Schulserver s;
    ASSERT_TRUE(s.verbinden(alsKind ? server().kind() : server().lehrkraft())) << s.detail();
    for (const Recht& r : rechte) {
      const Ergebnis e = s.ausfuehren(r.sql);
      EXPECT_EQ(e.ok(), alsKind ? r.kind : r.lehrkraft) << r.sql << (alsKind ? " as child" : "");
      if (!e.ok()) {
        // 42501 is PostgreSQL's code for insufficient privilege. Checking it shows that the role
        // was the reason, not a typing error or a missing table, which would fail as well.
        EXPECT_EQ(e.sqlState(), "42501") << r.sql << ": " << s.detail();
        EXPECT_EQ(s.fehler(), ServerFehler::KeinRecht) << r.sql;
        EXPECT_EQ(serverFehlerText(s.fehler()),
                  "Der Schulserver hat abgelehnt: Diese Rolle hat dazu kein Recht.");
      }
    }
    // Adding is the machine's right alone; the same id twice is stored once.
    const Ergebnis dazu =
        s.ausfuehren((std::string(kEine) + " ON CONFLICT DO NOTHING").c_str(),
                     {"00000000000000000000000000000002", "Robert'); DROP TABLE antworten;--"});
    // The child's insert goes through and the teacher's is refused, so this loop adds exactly one
    // row.
    EXPECT_EQ(dazu.ok(), alsKind) << s.detail();
  }
  // Two rows remain: Ali's and the one the child role added. max(name) picks the latter because R
  // sorts after A, and its text is unchanged: the quote and the DROP TABLE in it were stored as a
  // value, not run as SQL.
  EXPECT_EQ(server().sql("SELECT count(*), max(name) FROM antworten"),
            "2|Robert'); DROP TABLE antworten;--");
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
    // The temporary stream closes at the end of this statement, so the copy is complete before its
    // mode changes and it is read. It holds the valid password, which leaves the mode as the only
    // reason for a refusal.
    std::ofstream(fremd) << ein.rdbuf();
    // 0602 lets the owner read and write and everybody else write. It is set by chmod because the
    // umask could strip the write bit when the file is created.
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
    // libpq knows no option of this name and rejects the whole string while parsing it, before any
    // host is contacted.
    z.verbindung = "host=127.0.0.1 keinschluessel=1";
    Schulserver s;
    EXPECT_FALSE(s.verbinden(z));
    EXPECT_EQ(s.fehler(), ServerFehler::Ungueltig);
  }
  // A newer schema is left untouched.
  {
    // The checks up to the reset are EXPECT, not ASSERT: an early return would leave version 2 on
    // the shared server, and later tests could not connect.
    server().sql("UPDATE zw_schema SET version = 2");
    Schulserver s;
    EXPECT_FALSE(s.verbinden(server().kind()));
    EXPECT_EQ(s.fehler(), ServerFehler::NeueresSchema);
    server().sql("UPDATE zw_schema SET version = 1");
    EXPECT_TRUE(s.verbinden(server().kind())) << s.detail();
  }
  // A closed port.
  {
    Zugang z = server().kind();
    // Only the address is replaced; the password file stays the valid one, so the error must come
    // from the port.
    z.verbindung = "host=127.0.0.1 port=" + std::to_string(freierPort()) + " dbname=zahlenwabe";
    Schulserver s;
    EXPECT_FALSE(s.verbinden(z));
    EXPECT_EQ(s.fehler(), ServerFehler::Unerreichbar) << s.detail();
  }
}

// Many rows in one bound value: whatever the texts hold, they arrive as written.
TEST(SchulserverTest, FeldLiteralTraegtJedenText) {
  // Each text is a trap in PostgreSQL's array syntax: unquoted, the comma would split an element,
  // NULL would become a null, outer spaces would be dropped and the empty text would vanish. Quote
  // and backslash need escaping even inside quotes.
  const std::vector<std::string> texte = {"", "a,b", "\"", "\\", "{}", "NULL", "ä ö ü ß", " x "};
  Schulserver s;
  ASSERT_TRUE(s.verbinden(server().lehrkraft())) << s.detail();
  // unnest turns the array into one row per element, in array order, so row i can be compared with
  // text i. No table is read.
  const Ergebnis e = s.ausfuehren("SELECT unnest($1::text[])", {feldLiteral(texte)});
  ASSERT_TRUE(e.ok()) << s.detail();
  ASSERT_EQ(e.zeilen(), static_cast<int>(texte.size()));
  for (int i = 0; i < e.zeilen(); ++i) {
    EXPECT_EQ(e.text(i, 0), texte[static_cast<size_t>(i)]);
    // This holds for the empty text and the word NULL too: both must arrive as texts, not as SQL
    // nulls.
    EXPECT_FALSE(e.leer(i, 0));
  }
}

// The class overview on the server, against a record counted by hand; the
// same figures as the overview made from the answers themselves.
TEST(SchulserverTest, KlassenuebersichtWieVonHandGezaehlt) {
  server().sql("DELETE FROM antworten");
  std::string werte;
  int nr = 0;
  // Appends one row to the VALUES list. The texts are pasted in, not bound, so names and times
  // here must not contain a quote. The given answer matches the solution '1' when right and is '2'
  // when wrong.
  const auto dazu = [&](const char* name, const char* zeit, int art, bool richtig) {
    // 32 hex digits and the terminating zero.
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
  // Five rows alike in everything but the id, so the counter in the lambda is what keeps them
  // apart.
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
  // vonTag is the first day counted, itself included; an empty text sets no limit.
  struct Fall {
    const char* vonTag;
    std::vector<Erwartet> zeilen;
  };
  // Worked from the rows above: from 14 December Ali has 3 of 4 right in kind 300 and 0 of 2 in
  // 400, so 3 of 6 and weakest 400. Without a limit the wrong answer of October joins: 3 of 7, and
  // kinds 100 and 400 tie at none right, so the lower code wins. From the 16th Ali has no answers
  // and gets no row.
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
    // ASSERT, because the loop below indexes both lists with the same i.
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
      // The single answers are fetched with the same first day, so their number must equal the
      // count in the overview.
      const std::vector<Antwort> je = lehrkraft.antworten(e.name, f.vonTag);
      EXPECT_EQ(static_cast<int64_t>(je.size()), e.anzahl) << e.name;
      alle.insert(alle.end(), je.begin(), je.end());
    }
    // The overview made on this machine from the same answers agrees.
    const std::vector<KindZeile> hier = klassenuebersicht(alle);
    // Comparing by index also checks that both ways sort the children alike.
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
  // Connecting works for this role; only the reading and deleting that follow are refused.
  Schulauskunft alsKind(kind);
  ASSERT_TRUE(alsKind.verbunden());
  // A refused read gives an empty list, as a class without answers might; fehler() tells the
  // reason.
  EXPECT_TRUE(alsKind.klasse("").empty());
  EXPECT_EQ(alsKind.fehler(), ServerFehler::KeinRecht);
  // A refusal gives -1 instead of a number of deleted rows. Ali's seven rows, October's included,
  // must still be there.
  EXPECT_EQ(alsKind.loeschen("Ali"), -1);
  EXPECT_EQ(server().sql("SELECT count(*) FROM antworten WHERE name = 'Ali'"), "7");
}

}  // namespace
}  // namespace zw::lernstand

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Has to be registered before RUN_ALL_TESTS, which sets the environment up ahead of the first
  // test. GoogleTest takes ownership of the object, so it must not be deleted here.
  testing::AddGlobalTestEnvironment(new zw::lernstand::ServerUmgebung);
  return RUN_ALL_TESTS();
}
