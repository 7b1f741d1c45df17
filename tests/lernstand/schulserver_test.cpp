// The school's server: the schema script's roles hold (a machine may only
// add answers, the teacher reads and deletes), and the connection says in
// German why the server cannot be used.
#include "lernstand/schulserver.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "server_umgebung.h"

namespace zw::lernstand {
namespace {

TestServer& server() {
  return ServerUmgebung::server();
}

const char* kEine =
    "INSERT INTO antworten(id, rechner, zeit, name, art, bereich, aufgabe, loesung, antwort,"
    " richtig, millisekunden) VALUES($1, 'pc1', '2026-12-14 09:00:00', $2, 300, 1, '2 · 3 =',"
    " '6', '6', true, 1200)";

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
        s.ausfuehren((std::string(kEine) + " ON CONFLICT DO NOTHING").c_str(),
                     {"00000000000000000000000000000002", "Robert'); DROP TABLE antworten;--"});
    EXPECT_EQ(dazu.ok(), alsKind) << s.detail();
  }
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

}  // namespace
}  // namespace zw::lernstand

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::AddGlobalTestEnvironment(new zw::lernstand::ServerUmgebung);
  return RUN_ALL_TESTS();
}
