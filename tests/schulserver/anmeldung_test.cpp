// The school server that knows who writes: a throw-away MIT Kerberos KDC
// (realm ZW.TEST, with principals for the children, the teachers and
// postgres/127.0.0.1) and a throw-away PostgreSQL that takes connections
// over GSSAPI encryption with the ticket's principal mapped to the
// children's role (pg_ident.conf in the test's folder), beside the password
// login of every other connection.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "lernstand/lernstand.h"
#include "schulserver/schulserver.h"
#include "schulserver/versand.h"
#include "testserver.h"
#include "testverzeichnis.h"

namespace zw::lernstand {
namespace {

using verzeichnis::TestVerzeichnis;

class AnmeldungTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    verzeichnis_ = new TestVerzeichnis();
    server_ = new TestServer();
    server_->kerberosEinschalten(verzeichnis_->ordner() + "/postgres.keytab",
                                 verzeichnis_->ordner() + "/krb5.conf", "ZW.TEST");
    // Teacher berg has a role of her own; kunz has none.
    server_->sql(
        "CREATE ROLE zw_lehrkraft_berg LOGIN IN ROLE zw_lehrkraft;"
        "INSERT INTO lehrkraft_klassen VALUES ('zw_lehrkraft_berg', 0);");
  }
  static void TearDownTestSuite() {
    delete server_;
    delete verzeichnis_;
    server_ = nullptr;
    verzeichnis_ = nullptr;
  }
  void SetUp() override {
    server_->sql("DELETE FROM antworten; DELETE FROM zw_anmeldungen;");
    verzeichnis_->keinTicket();
  }

  // A child's machine with the child's ticket: no password anywhere.
  static Zugang mitTicket(const std::string& rolle = "zw_kind") {
    Zugang z;
    z.verbindung = server_->verbindung() + " user=" + rolle + " gssencmode=require";
    return z;
  }
  static std::string gespeichert() {
    return server_->sql(
        "SELECT string_agg(name || '/' || coalesce(anmeldung, '-'), ' ' ORDER BY name, aufgabe)"
        " FROM antworten");
  }

  static TestVerzeichnis* verzeichnis_;
  static TestServer* server_;
};

TestVerzeichnis* AnmeldungTest::verzeichnis_ = nullptr;
TestServer* AnmeldungTest::server_ = nullptr;

// One answer through the sending function; the server's verdict.
std::string senden(Schulserver& s, const std::string& name, const char* login,
                   const std::string& aufgabe, bool alterAufruf = false) {
  static int nr = 0;
  char id[40];
  std::snprintf(id, sizeof id, "00000000-0000-4000-8000-%012d", ++nr);
  std::vector<std::string> werte{"pc-1",
                                 "2026-12-14 10:00:00+00",
                                 std::string("{") + id + "}",
                                 "{\"2026-12-14 10:00:00+00\"}",
                                 feldLiteral({name}),
                                 "{300}",
                                 "{1}",
                                 feldLiteral({aufgabe}),
                                 "{\"6\"}",
                                 "{\"6\"}",
                                 "{t}",
                                 "{900}"};
  if (!alterAufruf) werte.push_back(login ? feldLiteral({login}) : std::string("{NULL}"));
  const Ergebnis e = s.ausfuehren(
      alterAufruf ? "SELECT ergebnis FROM zw_senden($1, $2::timestamptz, $3::uuid[],"
                    " $4::timestamptz[], $5::text[], $6::integer[], $7::integer[], $8::text[],"
                    " $9::text[], $10::text[], $11::boolean[], $12::bigint[])"
                  : "SELECT ergebnis FROM zw_senden($1, NULL::text, $2::timestamptz, $3::uuid[],"
                    " $4::timestamptz[], $5::text[], $6::integer[], $7::integer[], $8::text[],"
                    " $9::text[], $10::text[], $11::boolean[], $12::bigint[], $13::text[])",
      werte);
  return e.ok() ? e.text(0, 0) : "Fehler: " + s.detail();
}

TEST_F(AnmeldungTest, KindSchreibtNurUnterSeinerAnmeldung) {
  struct Fall {
    const char* ticket;
    const char* name;
    const char* login;  // nullptr: none sent
    bool alterAufruf;   // the call of a machine without logins
    const char* ergebnis;
  };
  const Fall faelle[] = {
      {"anna", "Anna S.", "anna", false, "neu"},
      {"anna", "Anna S.", nullptr, false, "neu"},  // taken from the ticket
      {"anna", "Anna S.", "ANNA", false, "neu"},   // logins without case
      {"ben", "Ben K.", "ben", false, "neu"},
      {"anna", "Anna S.", "ben", false, "anmeldung"},   // another child's login
      {"anna", "Ben K.", "anna", false, "anmeldung"},   // a name that is another's
      {"anna", "ben k.", nullptr, false, "anmeldung"},  // in any spelling
      {"anna", "Ben K.", nullptr, true, "anmeldung"},   // also through the old call
      {"anna", "Anna S.", nullptr, true, "neu"},
      {"ben", "Anna S.", "ben", false, "anmeldung"},
      {"cem", "Cem", "cem", true, "neu"},
  };
  int i = 0;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.ticket) + " sends " + f.name + " as " +
                 (f.login ? f.login : "(none)"));
    verzeichnis_->ticket(f.ticket);
    Schulserver s;
    ASSERT_TRUE(s.verbinden(mitTicket())) << s.detail();
    // The connection is the ticket's, encrypted.
    const Ergebnis wer = s.ausfuehren(
        "SELECT principal, encrypted FROM pg_stat_gssapi WHERE pid = pg_backend_pid()");
    ASSERT_TRUE(wer.ok()) << s.detail();
    EXPECT_EQ(wer.text(0, 0), std::string(f.ticket) + "@ZW.TEST");
    EXPECT_EQ(wer.text(0, 1), "t");
    EXPECT_EQ(senden(s, f.name, f.login, std::to_string(++i) + " =", f.alterAufruf), f.ergebnis);
  }
  // Every answer stored is under the login of the ticket that sent it.
  EXPECT_EQ(gespeichert(),
            "Anna S./anna Anna S./anna Anna S./anna Anna S./anna Ben K./ben Cem/cem");
  // The children's role still reads no answer and writes none itself.
  verzeichnis_->ticket("anna");
  Schulserver s;
  ASSERT_TRUE(s.verbinden(mitTicket())) << s.detail();
  EXPECT_FALSE(s.ausfuehren("SELECT count(*) FROM antworten").ok());
  EXPECT_FALSE(s.ausfuehren("SELECT count(*) FROM zw_anmeldungen").ok());
  EXPECT_FALSE(s.ausfuehren("DELETE FROM zw_anmeldungen").ok());
}

// The machine's sender over the child's ticket: its own answers arrive, the
// one recorded for a classmate is marked refused with the reason.
TEST_F(AnmeldungTest, VersandMitDemTicketDesKindes) {
  verzeichnis_->ticket("ben");
  {
    Schulserver s;
    ASSERT_TRUE(s.verbinden(mitTicket())) << s.detail();
    ASSERT_EQ(senden(s, "Ben K.", "ben", "0 ="), "neu");
  }
  const std::string ordner = server_->ordner() + "/rechner";
  std::filesystem::create_directories(ordner);
  const std::string datei = ordner + "/" + kDateiname;
  {
    Aufzeichnung a(datei, [] { return int64_t{0}; });
    for (const auto& [name, login] : std::vector<std::pair<std::string, std::string>>{
             {"Anna S.", "anna"}, {"Anna S.", "anna"}, {"Ben K.", "ben"}, {"Ben K.", "anna"}}) {
      Antwort x;
      x.zeit = "2026-12-14 10:00:00";
      x.name = name;
      x.anmeldung = login;
      x.art = 300;
      x.aufgabe = name + " " + login;
      x.loesung = x.antwort = "1";
      x.richtig = true;
      a.aufzeichnen(x);
      ASSERT_EQ(a.zustand(), Zustand::Bereit) << a.hinweis();
    }
  }
  verzeichnis_->ticket("anna");
  {
    Versand v(
        datei, mitTicket(), "pc-anna", [] { return static_cast<int64_t>(std::time(nullptr)); },
        std::chrono::milliseconds(50));
    const auto bis = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (Auskunft(datei).ungesendet() > 0 && std::chrono::steady_clock::now() < bis)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const auto warte = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (v.stand().abgelehnt < 2 && std::chrono::steady_clock::now() < warte)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const Versand::Stand st = v.stand();
    EXPECT_EQ(st.fehler, ServerFehler::Keiner) << st.detail;
    EXPECT_EQ(st.abgelehnt, 2) << st.detail;
    EXPECT_EQ(st.letzterGrund, kAbgelehntAnmeldung);
    EXPECT_NE(ablehnungsText(st.letzterGrund).find("Ticket"), std::string::npos);
  }
  EXPECT_EQ(Auskunft(datei).ungesendet(), 0);
  EXPECT_EQ(gespeichert(), "Anna S./anna Anna S./anna Ben K./ben");
}

// Without Kerberos the password login works as it always did: the answers
// are stored under the name the machine sends, without a login.
TEST_F(AnmeldungTest, PasswortAnmeldungWieBisher) {
  verzeichnis_->ticket("ben");
  {
    Schulserver s;
    ASSERT_TRUE(s.verbinden(mitTicket())) << s.detail();
    ASSERT_EQ(senden(s, "Ben K.", "ben", "0 ="), "neu");
  }
  verzeichnis_->keinTicket();
  Zugang passwort = server_->kind();
  passwort.verbindung += " gssencmode=disable";
  Schulserver s;
  ASSERT_TRUE(s.verbinden(passwort)) << s.detail();
  EXPECT_EQ(s.ausfuehren("SELECT count(*) FROM pg_stat_gssapi WHERE pid = pg_backend_pid()"
                         " AND gss_authenticated")
                .text(0, 0),
            "0");
  EXPECT_EQ(senden(s, "Ben K.", "anna", "1 ="), "neu");
  EXPECT_EQ(senden(s, "Anna S.", nullptr, "2 =", true), "neu");
  EXPECT_EQ(gespeichert(), "Anna S./- Ben K./ben Ben K./-");
}

// Who has no ticket does not get in where the server wants one, and a
// child's ticket opens no teacher's role; the teacher's own ticket opens
// hers.
TEST_F(AnmeldungTest, RollenNachDemTicket) {
  {
    Schulserver s;
    EXPECT_FALSE(s.verbinden(mitTicket()));
    EXPECT_EQ(s.fehler(), ServerFehler::KeinTicket) << s.detail();
    EXPECT_NE(s.meldung().find("Ticket"), std::string::npos);
  }
  verzeichnis_->ticket("anna");
  {
    Schulserver s;
    EXPECT_FALSE(s.verbinden(mitTicket("zw_lehrkraft_berg")));
  }
  verzeichnis_->ticket("berg");
  Schulserver s;
  ASSERT_TRUE(s.verbinden(mitTicket("zw_lehrkraft_berg"))) << s.detail();
  EXPECT_EQ(s.ausfuehren("SELECT current_user").text(0, 0), "zw_lehrkraft_berg");
  // Her class is read; the sending function is not hers.
  EXPECT_TRUE(s.ausfuehren("SELECT count(*) FROM antworten").ok());
  EXPECT_EQ(senden(s, "Berg", "berg", "1 =").rfind("Fehler", 0), 0u);
}

}  // namespace
}  // namespace zw::lernstand
