// Sending the outbox to a real server: answers recorded while the server is
// down, a server that crashes or a sender killed while sending, two machines
// at once: every answer reaches the server exactly once. A server that cannot
// be reached leaves every answer in the outbox.
#include "schulserver/versand.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>

#include "lernstand/lernstand.h"
#include "schulserver/schulauskunft.h"
#include "schulserver/schulklassenliste.h"
#include "server_umgebung.h"

namespace zw::lernstand {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TestServer& server() {
  return ServerUmgebung::server();
}

struct Ordner {
  fs::path pfad;
  Ordner() {
    pfad =
        fs::path(testing::TempDir()) /
        ("versand_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) +
         "_" + std::to_string(getpid()));
    fs::remove_all(pfad);
    fs::create_directories(pfad);
  }
  ~Ordner() { fs::remove_all(pfad); }
  std::string datei(const std::string& name = "lernstand.sqlite") const {
    return (pfad / name).string();
  }
};

int64_t uhr() {
  return 1797800000;  // 2026-12-20: the answers (2026-12-14) are older
}

int64_t steadyMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Waits for a condition, at most a minute (a bound against hanging, not a
// speed check).
bool warten(const std::function<bool()>& bedingung) {
  const auto ende = std::chrono::steady_clock::now() + 60s;
  while (std::chrono::steady_clock::now() < ende) {
    if (bedingung()) return true;
    std::this_thread::sleep_for(20ms);
  }
  return bedingung();
}

Antwort antwort(const std::string& name, int i) {
  Antwort a;
  a.zeit = "2026-12-14 09:30:00";
  a.name = name;
  a.art = 100;
  a.bereich = 2;
  a.aufgabe = std::to_string(i) + " + 1 =";
  a.loesung = std::to_string(i + 1);
  a.antwort = i % 3 ? a.loesung : "0";
  a.richtig = i % 3 != 0;
  a.millisekunden = 1000 + i;
  return a;
}

// The ids of the child's answers in the file, and on the server, sorted.
std::string lokaleIds(const std::string& datei, const std::string& name) {
  std::vector<std::string> ids;
  for (const Antwort& a : Auskunft(datei).antworten(name)) ids.push_back(a.id);
  std::sort(ids.begin(), ids.end());
  std::string t;
  for (const std::string& id : ids) t += (t.empty() ? "" : "\n") + id;
  return t;
}

std::string serverIds(const std::string& name) {
  return server().sql("SELECT replace(id::text, '-', '') FROM antworten WHERE name = '" + name +
                      "' ORDER BY 1");
}

int64_t aufDemServer(const std::string& name) {
  return std::stoll(server().sql("SELECT count(*) FROM antworten WHERE name = '" + name + "'"));
}

// Fills the file with `anzahl` answers in one transaction (faster than one by one).
void fuellen(const std::string& datei, const std::string& name, int anzahl) {
  {
    Aufzeichnung a(datei, steadyMs);
    a.aufzeichnen(antwort(name, 0));
  }
  Datenbank db;
  ASSERT_EQ(db.oeffnen(datei, SQLITE_OPEN_READWRITE), SQLITE_OK);
  Anweisung s(db,
              "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?2)"
              " INSERT INTO antworten(zeit, name, art, bereich, aufgabe, loesung, antwort,"
              " richtig, millisekunden, uid)"
              " SELECT '2026-12-14 10:00:00', ?1, 200, 1, i || ' - 1 =', i - 1, i - 1, 1, i,"
              " lower(hex(randomblob(16))) FROM n");
  s.binde(1, name).binde(2, int64_t{anzahl - 1});
  ASSERT_EQ(s.schritt(), SQLITE_DONE);
}

// The server is started again at the end of a test that stops it, whatever happens.
struct WiederStarten {
  ~WiederStarten() {
    if (!server().laeuft()) server().starten();
  }
};

TEST(VersandTest, AntwortenOhneServerKommenSpaeterAn) {
  Ordner o;
  WiederStarten wieder;
  server().anhalten();
  Versand versand(o.datei(), server().kind(), "pc-1", uhr, 100ms);
  {
    Aufzeichnung a(o.datei(), steadyMs);
    a.eingetragen = [&versand] { versand.anstossen(); };
    for (int i = 0; i < 500; ++i) a.aufzeichnen(antwort("Fünfhundert", i));
    EXPECT_EQ(a.zustand(), Zustand::Bereit);
  }
  ASSERT_TRUE(warten([&] { return versand.stand().runden >= 2; }));
  EXPECT_EQ(versand.stand().fehler, ServerFehler::Unerreichbar);
  EXPECT_EQ(versand.stand().letzterErfolg, 0);
  EXPECT_EQ(Auskunft(o.datei()).ungesendet(), 500);

  server().starten();
  ASSERT_TRUE(warten([&] { return Auskunft(o.datei()).ungesendet() == 0; }));
  EXPECT_EQ(aufDemServer("Fünfhundert"), 500);
  EXPECT_EQ(serverIds("Fünfhundert"), lokaleIds(o.datei(), "Fünfhundert"));
  EXPECT_EQ(versand.stand().fehler, ServerFehler::Keiner);
  EXPECT_EQ(versand.stand().letzterErfolg, uhr());
  // What the server holds is what was recorded.
  EXPECT_EQ(server().sql("SELECT rechner, to_char(zeit, 'YYYY-MM-DD HH24:MI:SS'), art, bereich, "
                         "aufgabe, loesung, antwort, richtig,"
                         " millisekunden FROM antworten WHERE name = 'Fünfhundert'"
                         " AND aufgabe = '3 + 1 ='"),
            "pc-1|2026-12-14 09:30:00|100|2|3 + 1 =|4|0|f|1003");
}

TEST(VersandTest, ServerStuerztBeimSendenAb) {
  Ordner o;
  WiederStarten wieder;
  constexpr int kAnzahl = 20000;
  fuellen(o.datei(), "Absturz", kAnzahl);
  // More than the server takes of one name in an hour by default.
  server().sql("UPDATE zw_grenzen SET antworten_je_stunde = 100000");
  {
    Versand versand(o.datei(), server().kind(), "pc-2", uhr, 100ms, 50);
    ASSERT_TRUE(warten([&] { return Auskunft(o.datei()).ungesendet() < kAnzahl; }));
    server().anhalten(true);
    // The crash came in the middle of sending.
    EXPECT_GT(Auskunft(o.datei()).ungesendet(), 0);
    const uint64_t runden = versand.stand().runden;
    ASSERT_TRUE(warten([&] { return versand.stand().runden > runden + 1; }));
    EXPECT_EQ(versand.stand().fehler, ServerFehler::Unerreichbar);
    server().starten();
    ASSERT_TRUE(warten([&] { return Auskunft(o.datei()).ungesendet() == 0; }));
  }
  server().sql("UPDATE zw_grenzen SET antworten_je_stunde = 2000");
  EXPECT_EQ(aufDemServer("Absturz"), kAnzahl);
  EXPECT_EQ(serverIds("Absturz"), lokaleIds(o.datei(), "Absturz"));
}

// A sender in another process; its output read line by line.
struct Sender {
  pid_t pid = -1;
  FILE* aus = nullptr;
  Sender(const std::string& datei, int anzahl, const std::string& name) {
    int rohr[2];
    if (::pipe(rohr) != 0) return;
    pid = ::fork();
    if (pid == 0) {
      ::dup2(rohr[1], 1);
      ::close(rohr[0]);
      const std::string n = std::to_string(anzahl);
      const std::string verbindung = server().kind().verbindung;
      const std::string passwoerter = server().kind().passwortDatei;
      ::execl(ZW_SENDER, ZW_SENDER, datei.c_str(), n.c_str(), name.c_str(), verbindung.c_str(),
              passwoerter.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(rohr[1]);
    aus = ::fdopen(rohr[0], "r");
  }
  ~Sender() {
    if (aus) std::fclose(aus);
  }
  std::string zeile() {
    char puffer[256];
    if (!aus || !std::fgets(puffer, sizeof puffer, aus)) return {};
    std::string z = puffer;
    if (!z.empty() && z.back() == '\n') z.pop_back();
    return z;
  }
  // The exit code; -1 when killed.
  int ende() {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

TEST(VersandTest, AbgeschossenerSenderVerliertNichts) {
  Ordner o;
  constexpr int kAnzahl = 3000;
  {
    Sender s(o.datei(), kAnzahl, "Abschuss");
    ASSERT_GT(s.pid, 0);
    ASSERT_TRUE(warten([] { return aufDemServer("Abschuss") > 0; }));
    ::kill(s.pid, SIGKILL);
    EXPECT_EQ(s.ende(), -1);
  }
  const int64_t imFile = static_cast<int64_t>(Auskunft(o.datei()).antworten("Abschuss").size());
  // Killed while sending: not everything had reached the server.
  EXPECT_GT(Auskunft(o.datei()).ungesendet(), 0);
  {
    // The next start sends the rest.
    Sender s(o.datei(), 0, "Abschuss");
    EXPECT_EQ(s.zeile(), "aufgezeichnet");
    EXPECT_EQ(s.zeile(), "gesendet");
    EXPECT_EQ(s.ende(), 0);
  }
  EXPECT_EQ(aufDemServer("Abschuss"), imFile);
  EXPECT_EQ(serverIds("Abschuss"), lokaleIds(o.datei(), "Abschuss"));
}

TEST(VersandTest, ZweiRechnerSendenZugleich) {
  Ordner o;
  constexpr int kAnzahl = 2000;
  Sender a(o.datei("a.sqlite"), kAnzahl, "Rechner A");
  Sender b(o.datei("b.sqlite"), kAnzahl, "Rechner B");
  for (Sender* s : {&a, &b}) {
    EXPECT_EQ(s->zeile(), "aufgezeichnet");
    EXPECT_EQ(s->zeile(), "gesendet");
    EXPECT_EQ(s->ende(), 0);
  }
  EXPECT_EQ(aufDemServer("Rechner A"), kAnzahl);
  EXPECT_EQ(aufDemServer("Rechner B"), kAnzahl);
  EXPECT_EQ(serverIds("Rechner A"), lokaleIds(o.datei("a.sqlite"), "Rechner A"));
  EXPECT_EQ(serverIds("Rechner B"), lokaleIds(o.datei("b.sqlite"), "Rechner B"));
}

// A socket on 127.0.0.1 that takes connections into its queue and never
// answers: the server that does not reply.
struct StummerServer {
  int fd = -1;
  int port = 0;
  StummerServer() {
    fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t laenge = sizeof a;
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(fd, 16);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &laenge);
    port = ntohs(a.sin_port);
  }
  ~StummerServer() { ::close(fd); }
};

TEST(VersandTest, UnerreichbarerServerBehaeltJedeAntwort) {
  StummerServer stumm;
  ASSERT_GT(stumm.port, 0);
  const int ports[] = {freierPort(), stumm.port};
  for (const int port : ports) {
    Ordner o;
    Zugang z = server().kind();
    z.verbindung = "host=127.0.0.1 port=" + std::to_string(port) +
                   " dbname=zahlenwabe user=zw_kind connect_timeout=60";
    Versand versand(o.datei(), z, "pc-3", uhr, 100ms);
    {
      Aufzeichnung a(o.datei(), steadyMs);
      a.eingetragen = [&versand] { versand.anstossen(); };
      for (int i = 0; i < 30; ++i) {
        a.aufzeichnen(antwort("Insel", i));
        EXPECT_EQ(a.zustand(), Zustand::Bereit);
        EXPECT_EQ(a.wartend(), 0u);
      }
    }
    ASSERT_TRUE(warten([&] { return versand.stand().runden >= 3; })) << port;
    EXPECT_EQ(versand.stand().fehler, ServerFehler::Unerreichbar) << port;
    Auskunft k(o.datei());
    EXPECT_EQ(k.ungesendet(), 30) << port;
    EXPECT_EQ(k.antworten("Insel").size(), 30u) << port;
  }
  EXPECT_EQ(aufDemServer("Insel"), 0);
}

}  // namespace
}  // namespace zw::lernstand

namespace zw::lernstand {
namespace {

// A child with zw_kind's password: it takes a waiting answer's id first,
// floods a classmate, and sends values out of range. The server refuses or
// caps each; the machine's real answer arrives under a new id, and the
// forged row is marked for the teacher.
TEST(VersandTest, KindKannNichtVorwegnehmenFaelschenOderFluten) {
  Ordner o;
  {
    Aufzeichnung a(o.datei(), steadyMs);
    a.aufzeichnen(antwort("Echt", 1));
  }
  const std::string id = Auskunft(o.datei()).antworten("Echt")[0].id;
  Schulserver kind;
  ASSERT_TRUE(kind.verbinden(server().kind())) << kind.detail();
  const auto eine = [&](const std::string& uid, const std::string& zeit, const std::string& name,
                        const std::string& art, const std::string& bereich,
                        const std::string& aufgabe, const std::string& ms) {
    const Ergebnis e = kind.ausfuehren(
        "SELECT ergebnis FROM zw_senden('pc-x', now(), ARRAY[$1]::uuid[],"
        " ARRAY[$2]::timestamptz[], ARRAY[$3], ARRAY[$4::integer], ARRAY[$5::integer],"
        " ARRAY[$6], ARRAY['1'], ARRAY['1'], ARRAY[true], ARRAY[$7::bigint])",
        {uid, zeit, name, art, bereich, aufgabe, ms});
    return e.ok() ? e.text(0, 0) : kind.detail();
  };
  // The pre-empted id.
  EXPECT_EQ(eine(id, "2026-12-14 09:30:00+00", "Echt", "100", "2", "1 + 1 =", "5"), "neu");
  // Out of range: each refused with its reason, nothing stored.
  struct Fall {
    const char* zeit;
    std::string name;
    const char* art;
    const char* bereich;
    std::string aufgabe;
    const char* ms;
    const char* grund;
  };
  const Fall faelle[] = {
      {"2026-12-14 09:00:00+00", "Opfer", "999", "1", "1 + 1 =", "10", "art"},
      {"2026-12-14 09:00:00+00", "Opfer", "100", "7", "1 + 1 =", "10", "bereich"},
      {"2026-12-14 09:00:00+00", "Opfer", "100", "1", "1 + 1 =", "-5", "dauer"},
      {"2026-12-14 09:00:00+00", "Opfer", "100", "1", "1 + 1 =", "3600001", "dauer"},
      {"9999-12-31 00:00:00+00", "Opfer", "100", "1", "1 + 1 =", "10", "zeit"},
      {"1999-12-31 00:00:00+00", "Opfer", "100", "1", "1 + 1 =", "10", "zeit"},
      {"2026-12-14 09:00:00+00", std::string(41, 'x'), "100", "1", "1 + 1 =", "10", "name"},
      {"2026-12-14 09:00:00+00",
       "Op\x01"
       "fer",
       "100", "1", "1 + 1 =", "10", "name"},
      {"2026-12-14 09:00:00+00", "  ", "100", "1", "1 + 1 =", "10", "name"},
      {"2026-12-14 09:00:00+00", "Opfer", "100", "1", std::string(9000, '1'), "10", "text"},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(eine(neueAntwortId(), f.zeit, f.name, f.art, f.bereich, f.aufgabe, f.ms), f.grund)
        << f.grund << " " << f.name.substr(0, 8);
  EXPECT_EQ(server().sql("SELECT count(*) FROM antworten WHERE rechner = 'pc-x'"), "1");
  // A flood for a classmate: at most the cap per name and hour is stored.
  const char* flut =
      "SELECT count(*) FILTER (WHERE ergebnis = 'neu'), count(*) FILTER (WHERE ergebnis = "
      "'zuviel') FROM zw_senden('pc-x', now(),"
      " (SELECT array_agg(gen_random_uuid()) FROM generate_series(1, 5000)),"
      " array_fill(now(), ARRAY[5000]), array_fill('Flut'::text, ARRAY[5000]),"
      " array_fill(100, ARRAY[5000]), array_fill(1, ARRAY[5000]),"
      " array_fill('1 + 1 ='::text, ARRAY[5000]), array_fill('2'::text, ARRAY[5000]),"
      " array_fill('2'::text, ARRAY[5000]), array_fill(true, ARRAY[5000]),"
      " array_fill(10::bigint, ARRAY[5000]))";
  const Ergebnis f1 = kind.ausfuehren(flut);
  ASSERT_TRUE(f1.ok()) << kind.detail();
  EXPECT_EQ(f1.text(0, 0) + "|" + f1.text(0, 1), "2000|3000");
  const Ergebnis f2 = kind.ausfuehren(flut);
  EXPECT_EQ(f2.text(0, 0) + "|" + f2.text(0, 1), "0|5000");
  // Arrays of two dimensions (which unnest would flatten past the checks).
  EXPECT_FALSE(kind.ausfuehren("SELECT * FROM zw_senden('pc-x', now(),"
                               " ARRAY[[gen_random_uuid(), gen_random_uuid()]],"
                               " ARRAY[[now(), now()]], ARRAY[['Zwei', 'Zwei']], ARRAY[[100, 100]],"
                               " ARRAY[[1, 1]], ARRAY[['x', 'x']], ARRAY[['1', '1']],"
                               " ARRAY[['1', '1']], ARRAY[[true, true]], ARRAY[[1::bigint, 1]])")
                   .ok());
  EXPECT_EQ(kind.fehler(), ServerFehler::Sonstiges);
  // The machine sends its real answer: the id is taken, so it goes again
  // under a new one, and arrives.
  {
    Versand versand(o.datei(), server().kind(), "pc-echt", uhr, 100ms);
    ASSERT_TRUE(warten([&] { return Auskunft(o.datei()).ungesendet() == 0; }));
    EXPECT_EQ(versand.stand().neueIds, 1);
  }
  const std::string neu = Auskunft(o.datei()).antworten("Echt")[0].id;
  EXPECT_NE(neu, id);
  EXPECT_EQ(server().sql("SELECT rechner || ':' || bestritten FROM antworten WHERE name = 'Echt'"
                         " ORDER BY rechner"),
            "pc-echt:false\npc-x:true");
  EXPECT_EQ(server().sql("SELECT replace(id::text, '-', '') FROM antworten WHERE rechner ="
                         " 'pc-echt'"),
            neu);
  // The teacher's overview marks the forged row.
  {
    Schulauskunft auskunft(server().lehrkraft());
    const std::vector<KindZeile> klasse = auskunft.klasse("");
    const auto echt = std::find_if(klasse.begin(), klasse.end(),
                                   [](const KindZeile& k) { return k.name == "Echt"; });
    ASSERT_NE(echt, klasse.end());
    EXPECT_EQ(echt->anzahl, 2);
    EXPECT_EQ(echt->bestritten, 1);
  }
  // The teacher's role keeps the rules too.
  Schulserver lehrkraft;
  ASSERT_TRUE(lehrkraft.verbinden(server().lehrkraft()));
  EXPECT_FALSE(lehrkraft
                   .ausfuehren("UPDATE antworten SET name = repeat('y', 41) WHERE name = "
                               "'Echt'")
                   .ok());
  server().sql("DELETE FROM antworten WHERE name IN ('Echt', 'Flut')");
}

// One refused answer never holds back the others: a name with a NUL byte
// (the batch is refused whole) and one of 9 KB are found and marked with the
// reason; every other answer arrives.
TEST(VersandTest, AbgelehnteAntwortHaeltDieAnderenNichtAuf) {
  Ordner o;
  {
    Aufzeichnung a(o.datei(), steadyMs);
    for (int i = 0; i < 40; ++i) a.aufzeichnen(antwort("Geduld", i));
  }
  {
    Datenbank db;
    ASSERT_EQ(db.oeffnen(o.datei(), SQLITE_OPEN_READWRITE), SQLITE_OK);
    Anweisung s(db, "UPDATE antworten SET name = ?1 WHERE id = ?2");
    s.binde(1, std::string_view("Ge\0duld", 7)).binde(2, int64_t{7});
    ASSERT_EQ(s.schritt(), SQLITE_DONE);
    s.zuruecksetzen();
    s.binde(1, std::string(9000, 'G')).binde(2, int64_t{23});
    ASSERT_EQ(s.schritt(), SQLITE_DONE);
  }
  Versand versand(o.datei(), server().kind(), "pc-g", uhr, 100ms, 16);
  ASSERT_TRUE(warten([&] { return Auskunft(o.datei()).ungesendet() == 0; }));
  EXPECT_EQ(aufDemServer("Geduld"), 38);
  const Versand::Stand stand = versand.stand();
  EXPECT_EQ(stand.abgelehnt, 2);
  Datenbank db;
  ASSERT_EQ(db.oeffnen(o.datei(), SQLITE_OPEN_READONLY), SQLITE_OK);
  Anweisung s(db, "SELECT group_concat(id || ':' || gesendet) FROM antworten WHERE gesendet <> 1");
  ASSERT_EQ(s.schritt(), SQLITE_ROW);
  EXPECT_EQ(s.text(0), "7:" + std::to_string(kAbgelehnt) + ",23:" + std::to_string(kAbgelehntName));
  EXPECT_EQ(ablehnungsText(kAbgelehntName),
            "der Name ist leer, zu lang oder enthält Steuerzeichen");
}

// A child holds a lock on a waiting answer's id, and the network stalls in
// the middle: the sender gives up in seconds and sends later, and ending it
// never waits for the network.
TEST(VersandTest, GesperrterUndStockenderServerHaltenNichtAuf) {
  Ordner o;
  {
    Aufzeichnung a(o.datei(), steadyMs);
    a.aufzeichnen(antwort("Sperre", 1));
  }
  const Antwort wartend = Auskunft(o.datei()).antworten("Sperre")[0];
  // The child's open transaction holds the id.
  Schulserver kind;
  ASSERT_TRUE(kind.verbinden(server().kind()));
  ASSERT_TRUE(kind.ausfuehren("BEGIN").ok());
  ASSERT_TRUE(kind.ausfuehren("SELECT zw_senden('pc-k', now(), ARRAY[$1]::uuid[],"
                              " ARRAY['2026-12-14 09:30:00+00']::timestamptz[], ARRAY['Sperre'],"
                              " ARRAY[100], ARRAY[2], ARRAY['x'], ARRAY['1'], ARRAY['1'],"
                              " ARRAY[true], ARRAY[1::bigint])",
                              {wartend.id})
                  .ok())
      << kind.detail();
  {
    auto versand = std::make_unique<Versand>(o.datei(), server().kind(), "pc-s", uhr, 100ms);
    // The lock's limit ends each attempt; the answer keeps waiting.
    ASSERT_TRUE(warten([&] { return versand->stand().runden >= 2; }));
    EXPECT_EQ(Auskunft(o.datei()).ungesendet(), 1);
    EXPECT_EQ(versand->stand().fehler, ServerFehler::Unerreichbar);
    // Ended while it waits on the lock: it does not wait for the server.
    const auto vorher = std::chrono::steady_clock::now();
    versand.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - vorher, 3s);
    versand = std::make_unique<Versand>(o.datei(), server().kind(), "pc-s", uhr, 100ms);
    kind.ausfuehren("ROLLBACK");
    ASSERT_TRUE(warten([&] { return Auskunft(o.datei()).ungesendet() == 0; }));
  }
  EXPECT_EQ(aufDemServer("Sperre"), 1);
  server().sql("DELETE FROM antworten WHERE name = 'Sperre'");
}

}  // namespace
}  // namespace zw::lernstand

namespace zw::lernstand {
namespace {

int64_t verbindungenDesKindes() {
  return std::stoll(
      server().sql("SELECT count(*) FROM pg_stat_activity WHERE usename = 'zw_kind'"
                   " AND application_name = 'zahlenwabe'"));
}

// The network stalls in the middle of sending (the proxy stops forwarding
// and keeps the connection open): the statement is given up, the sender can
// be ended at once, the teacher's query returns, and once the network is
// back the answers arrive over a new connection.
TEST(VersandTest, StockendesNetzHaeltNichtsAuf) {
  Ordner o;
  StockenderProxy proxy(server().port());
  Zugang z = server().kind();
  z.verbindung = proxy.verbindung() + " user=zw_kind";
  // The password for the proxy's port.
  z.passwortDatei = o.datei("passwoerter");
  std::ofstream(z.passwortDatei) << "127.0.0.1:" << proxy.port()
                                 << ":zahlenwabe:zw_kind:" << TestServer::kKindPasswort << "\n";
  fs::permissions(z.passwortDatei, fs::perms::owner_read | fs::perms::owner_write);
  {
    Aufzeichnung a(o.datei(), steadyMs);
    a.aufzeichnen(antwort("Stau", 0));
  }
  auto versand = std::make_unique<Versand>(o.datei(), z, "pc-stau", uhr, 100ms);
  ASSERT_TRUE(warten([&] { return Auskunft(o.datei()).ungesendet() == 0; }));
  Zugang lehrkraftZugang = server().lehrkraft();
  lehrkraftZugang.verbindung = proxy.verbindung();
  Schulserver lehrkraft;
  ASSERT_TRUE(lehrkraft.verbinden(lehrkraftZugang)) << lehrkraft.detail();
  proxy.stocken(true);
  {
    Aufzeichnung a(o.datei(), steadyMs);
    a.eingetragen = [&] { versand->anstossen(); };
    for (int i = 1; i < 5; ++i) a.aufzeichnen(antwort("Stau", i));
  }
  // The teacher's statement in the stall comes back as "nicht erreichbar".
  const auto vorher = std::chrono::steady_clock::now();
  EXPECT_FALSE(lehrkraft.ausfuehren("SELECT count(*) FROM antworten").ok());
  EXPECT_EQ(lehrkraft.fehler(), ServerFehler::Unerreichbar);
  EXPECT_FALSE(lehrkraft.verbunden());
  EXPECT_LT(std::chrono::steady_clock::now() - vorher, std::chrono::seconds(kAntwortSekunden + 5));
  ASSERT_TRUE(warten([&] { return versand->stand().fehler == ServerFehler::Unerreichbar; }));
  EXPECT_EQ(Auskunft(o.datei()).ungesendet(), 4);
  // Ended in the stall: it does not wait for the network.
  const auto ende = std::chrono::steady_clock::now();
  versand.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - ende, 3s);
  proxy.stocken(false);
  versand = std::make_unique<Versand>(o.datei(), z, "pc-stau", uhr, 100ms);
  ASSERT_TRUE(warten([&] { return Auskunft(o.datei()).ungesendet() == 0; }));
  EXPECT_EQ(aufDemServer("Stau"), 5);
}

// A machine holds a connection only while it sends: it is closed once idle,
// and the next answer opens a new one.
TEST(VersandTest, VerbindungNurZumSenden) {
  Ordner o;
  ASSERT_TRUE(warten([] { return verbindungenDesKindes() == 0; }));
  auto versand =
      std::make_unique<Versand>(o.datei(), server().kind(), "pc-kurz", uhr, 100ms, 1000, 1500ms);
  {
    Aufzeichnung a(o.datei(), steadyMs);
    a.eingetragen = [&] { versand->anstossen(); };
    a.aufzeichnen(antwort("Kurz", 0));
    ASSERT_TRUE(warten([&] { return Auskunft(o.datei()).ungesendet() == 0; }));
    EXPECT_TRUE(versand->stand().verbunden);
    ASSERT_TRUE(warten([&] { return !versand->stand().verbunden; }));
    EXPECT_EQ(verbindungenDesKindes(), 0);
    a.aufzeichnen(antwort("Kurz", 1));
    ASSERT_TRUE(warten([&] { return Auskunft(o.datei()).ungesendet() == 0; }));
  }
  EXPECT_EQ(aufDemServer("Kurz"), 2);
  versand.reset();
  server().sql("DELETE FROM antworten WHERE name IN ('Kurz', 'Stau')");
}

// A machine whose clock is 400 days ahead or set to 2002: its answers count
// at their arrival, not on a day that is not today.
TEST(VersandTest, FalscheUhrZaehltAbEingang) {
  struct Fall {
    int64_t uhr;
    const char* zeit;
  };
  const int64_t jetzt = static_cast<int64_t>(std::time(nullptr));
  for (const Fall& f : {Fall{jetzt + 400 * 86400, "2028-02-07 10:00:00"},
                        Fall{1020000000, "2002-04-28 10:00:00"}}) {
    Ordner o;
    {
      Aufzeichnung a(o.datei(), steadyMs);
      Antwort x = antwort("Uhr", 0);
      x.zeit = f.zeit;
      a.aufzeichnen(x);
    }
    Versand versand(
        o.datei(), server().kind(), "pc-uhr", [t = f.uhr] { return t; }, 100ms);
    ASSERT_TRUE(warten([&] { return Auskunft(o.datei()).ungesendet() == 0; })) << f.zeit;
    EXPECT_EQ(server().sql("SELECT to_char(zeit, 'YYYY-MM-DD HH24:MI:SS') || ' '"
                           " || (wann = eingegangen) FROM antworten WHERE name = 'Uhr'"),
              std::string(f.zeit) + " true");
    Schulauskunft lehrkraft(server().lehrkraft());
    const std::vector<KindZeile> klasse = lehrkraft.klasse("");
    const auto kind = std::find_if(klasse.begin(), klasse.end(),
                                   [](const KindZeile& k) { return k.name == "Uhr"; });
    ASSERT_NE(kind, klasse.end());
    EXPECT_EQ(kind->zuletzt.substr(0, 10), server().sql("SELECT to_char(now(), 'YYYY-MM-DD')"));
    server().sql("DELETE FROM antworten WHERE name = 'Uhr'");
  }
}

}  // namespace
}  // namespace zw::lernstand

namespace zw::lernstand {
namespace {

// Answers still waiting on a machine when the teacher renames the child
// arrive under the new name; a later child of the old name keeps its own.
TEST(VersandTest, WartendeAntwortenFolgenDerUmbenennung) {
  server().sql(
      "DELETE FROM klassenliste WHERE schluessel IN ('ole', 'olaf');"
      " INSERT INTO klassenliste VALUES ('ole', 'Ole')");
  Ordner o;
  {
    Aufzeichnung a(o.datei(), steadyMs);
    for (int i = 0; i < 3; ++i) a.aufzeichnen(antwort("ole", i));
  }
  Schulklassenliste lehrkraft(server().lehrkraft());
  ASSERT_TRUE(lehrkraft.bereit());
  EXPECT_EQ(lehrkraft.umbenennen("Ole", "Olaf"), Klassenliste::Ergebnis::Ok);
  {
    Versand versand(o.datei(), server().kind(), "pc-u", uhr, 100ms);
    ASSERT_TRUE(warten([&] { return Auskunft(o.datei()).ungesendet() == 0; }));
  }
  EXPECT_EQ(aufDemServer("Olaf"), 3);
  EXPECT_EQ(aufDemServer("ole"), 0);
  // A new Ole, answering after the rename, stays Ole.
  Schulserver kind;
  ASSERT_TRUE(kind.verbinden(server().kind()));
  const Ergebnis e = kind.ausfuehren(
      "SELECT ergebnis FROM zw_senden('pc-u', now(), ARRAY[gen_random_uuid()],"
      " ARRAY[now()], ARRAY['Ole'], ARRAY[100], ARRAY[1], ARRAY['1 + 1 ='], ARRAY['2'],"
      " ARRAY['2'], ARRAY[true], ARRAY[5::bigint])");
  EXPECT_EQ(e.text(0, 0), "neu") << kind.detail();
  EXPECT_EQ(aufDemServer("Ole"), 1);
  server().sql(
      "DELETE FROM antworten WHERE name IN ('Ole', 'Olaf'); DELETE FROM zw_umbenannt;"
      " DELETE FROM klassenliste WHERE schluessel = 'olaf'");
}

// The answers of a child in a file, by name as written.
int64_t inDerDatei(const std::string& datei, const std::string& name) {
  Datenbank db;
  if (db.oeffnen(datei, SQLITE_OPEN_READONLY) != SQLITE_OK) return -1;
  Anweisung s(db, "SELECT count(*) FROM antworten WHERE name = ?1");
  s.binde(1, name);
  return s.schritt() == SQLITE_ROW ? s.zahl(0) : -1;
}

// Two machines of one class. Thomas answered 50 times on each, Anna 10 and
// 20 times; machine A sent, machine B was off. The teacher renames Thomas
// to Tom and deletes Anna with her answers; Tom answers 50 more times on A.
// When B comes back, the server holds Tom 150 and no Anna, and neither file
// holds an answer of Anna or one under the old name.
TEST(VersandTest, GeloeschtesUndUmbenanntesKindAufJedemRechner) {
  server().sql(
      "DELETE FROM klassenliste WHERE schluessel IN ('thomas', 'tom', 'anna');"
      " INSERT INTO klassenliste(schluessel, name) VALUES ('thomas', 'Thomas'), ('anna', 'Anna')");
  Ordner o;
  const std::string a = o.datei("a.sqlite"), b = o.datei("b.sqlite");
  for (const auto& [name, anzahl] : {std::pair<std::string, int>{"Thomas", 50}, {"Anna", 10}}) {
    Sender s(a, anzahl, name);
    EXPECT_EQ(s.zeile(), "aufgezeichnet");
    EXPECT_EQ(s.zeile(), "gesendet");
    EXPECT_EQ(s.ende(), 0);
  }
  {
    // B records without a server.
    Aufzeichnung aufzeichnung(b, steadyMs);
    for (int i = 0; i < 50; ++i) aufzeichnung.aufzeichnen(antwort("Thomas", i));
    for (int i = 0; i < 20; ++i) aufzeichnung.aufzeichnen(antwort("Anna", i));
  }
  EXPECT_EQ(aufDemServer("Thomas"), 50);
  EXPECT_EQ(aufDemServer("Anna"), 10);

  Schulklassenliste lehrkraft(server().lehrkraft());
  ASSERT_TRUE(lehrkraft.bereit());
  ASSERT_EQ(lehrkraft.umbenennen("Thomas", "Tom"), Klassenliste::Ergebnis::Ok);
  ASSERT_EQ(lehrkraft.entfernen("Anna", true), Klassenliste::Ergebnis::Ok);
  {
    Sender s(a, 50, "Tom");
    EXPECT_EQ(s.zeile(), "aufgezeichnet");
    EXPECT_EQ(s.zeile(), "gesendet");
    EXPECT_EQ(s.ende(), 0);
  }
  EXPECT_EQ(aufDemServer("Tom"), 100);
  {
    // B is back: it reads the notes before it sends.
    Sender s(b, 0, "B");
    EXPECT_EQ(s.zeile(), "aufgezeichnet");
    EXPECT_EQ(s.zeile(), "gesendet");
    EXPECT_EQ(s.ende(), 0);
  }
  EXPECT_EQ(aufDemServer("Tom"), 150);
  EXPECT_EQ(server().sql("SELECT count(*) FROM antworten WHERE schluessel IN ('anna', 'thomas')"),
            "0");
  EXPECT_EQ(server().sql("SELECT coalesce(sum(anzahl), 0) FROM antworten_je_kind"
                         " WHERE schluessel = 'anna'"),
            "0");
  for (const std::string& datei : {a, b}) {
    SCOPED_TRACE(datei);
    EXPECT_EQ(inDerDatei(datei, "Anna"), 0);
    EXPECT_EQ(inDerDatei(datei, "Thomas"), 0);
    EXPECT_EQ(Auskunft(datei).ungesendet(), 0);
  }
  EXPECT_EQ(inDerDatei(a, "Tom"), 100);
  EXPECT_EQ(inDerDatei(b, "Tom"), 50);
  server().sql(
      "DELETE FROM antworten WHERE schluessel = 'tom'; DELETE FROM zw_umbenannt;"
      " DELETE FROM zw_geloescht; DELETE FROM klassenliste WHERE schluessel = 'tom'");
}

// What the sending function says to an answer of a deleted child: refused
// when given before the deletion in the same class, stored when given after
// it (a new child of that name) or in another class; a machine that meets
// the refusal deletes the answer from its file.
TEST(VersandTest, SendenVerweigertAntwortenGeloeschterKinder) {
  server().sql(
      "INSERT INTO klassen(name) VALUES ('7z') ON CONFLICT DO NOTHING;"
      " INSERT INTO zw_geloescht(klasse, schluessel, bis) VALUES"
      " (0, 'lina', '2026-12-14 10:00:00+00')");
  Schulserver kind;
  ASSERT_TRUE(kind.verbinden(server().kind()));
  struct Fall {
    const char* klasse;
    const char* name;
    const char* zeit;
    const char* ergebnis;
  };
  for (const Fall& f : {Fall{"", "Lina", "2026-12-14 09:59:59+00", "geloescht"},
                        Fall{"", " LINA", "2026-12-01 08:00:00+00", "geloescht"},
                        Fall{"", "Lina", "2026-12-14 10:00:00+00", "neu"},
                        Fall{"7z", "Lina", "2026-12-14 09:00:00+00", "neu"},
                        Fall{"", "Linus", "2026-12-14 09:00:00+00", "neu"}}) {
    SCOPED_TRACE(std::string(f.klasse) + "/" + f.name + "/" + f.zeit);
    const Ergebnis e = kind.ausfuehren(
        "SELECT ergebnis FROM zw_senden('pc-l', nullif($1, ''), '2026-12-20 00:00:00+00',"
        " ARRAY[gen_random_uuid()], ARRAY[$3::timestamptz], ARRAY[$2], ARRAY[100], ARRAY[1],"
        " ARRAY['1 + 1 ='], ARRAY['2'], ARRAY['2'], ARRAY[true], ARRAY[5::bigint])",
        {f.klasse, f.name, f.zeit});
    ASSERT_TRUE(e.ok()) << kind.detail();
    EXPECT_EQ(e.text(0, 0), f.ergebnis);
  }
  // A note that reaches the server only after the machine read the notes:
  // the machine's answers given before it are refused and leave its file.
  Ordner o;
  {
    Aufzeichnung a(o.datei(), steadyMs);
    for (int i = 0; i < 3; ++i) a.aufzeichnen(antwort("Lina", i));
    a.aufzeichnen(antwort("Linus", 0));
  }
  server().sql(
      "ALTER FUNCTION zw_vermerke(text) RENAME TO zw_vermerke_weg;"
      " CREATE FUNCTION zw_vermerke(p_klasse text)"
      " RETURNS TABLE(schluessel text, neu text, bis timestamptz)"
      " LANGUAGE sql AS 'SELECT NULL::text, NULL::text, NULL::timestamptz WHERE false';"
      " GRANT EXECUTE ON FUNCTION zw_vermerke(text) TO zw_kind");
  {
    Versand versand(o.datei(), server().kind(), "pc-l", uhr, 100ms);
    ASSERT_TRUE(warten([&] { return Auskunft(o.datei()).ungesendet() == 0; }));
  }
  server().sql(
      "DROP FUNCTION zw_vermerke(text);"
      " ALTER FUNCTION zw_vermerke_weg(text) RENAME TO zw_vermerke");
  EXPECT_EQ(inDerDatei(o.datei(), "Lina"), 0);
  EXPECT_EQ(inDerDatei(o.datei(), "Linus"), 1);
  EXPECT_EQ(aufDemServer("Lina"), 2);  // the two given after the deletion or in 7z
  server().sql(
      "DELETE FROM antworten WHERE schluessel IN ('lina', 'linus'); DELETE FROM zw_geloescht");
}

// A machine that reads the class list (at start, in the background) applies
// the notes as well, before its sender runs.
TEST(VersandTest, KlassenlisteBringtDieVermerkeMit) {
  Ordner o;
  {
    Aufzeichnung a(o.datei(), steadyMs);
    for (int i = 0; i < 4; ++i) a.aufzeichnen(antwort(i % 2 ? "Mia" : "Max", i));
  }
  server().sql(
      "INSERT INTO zw_geloescht(klasse, schluessel, bis) VALUES (0, 'mia', now());"
      " INSERT INTO zw_umbenannt(klasse, schluessel, name, bis) VALUES (0, 'max', 'Maximilian',"
      " now())");
  {
    KlassenlisteAbruf abruf(server().kind(), o.datei("klassenliste.txt"), {}, o.datei());
    abruf.warten();
    EXPECT_EQ(abruf.fehler(), ServerFehler::Keiner);
  }
  EXPECT_EQ(inDerDatei(o.datei(), "Mia"), 0);
  EXPECT_EQ(inDerDatei(o.datei(), "Max"), 0);
  EXPECT_EQ(inDerDatei(o.datei(), "Maximilian"), 2);
  EXPECT_EQ(Auskunft(o.datei()).ungesendet(), 2);
  server().sql("DELETE FROM zw_geloescht; DELETE FROM zw_umbenannt");
}

}  // namespace
}  // namespace zw::lernstand

namespace zw::lernstand {
namespace {

// A full disk: while `voll` is set, every write of SQLite to a file fails as
// it does on a disk without room (SQLITE_FULL), for every connection of the
// process opened while the guard lives. The files stay readable.
std::atomic<bool> voll{false};
sqlite3_vfs* echtesVfs = nullptr;

struct Huelle {
  sqlite3_file datei;
  sqlite3_file* echt;
};
sqlite3_file* echt(sqlite3_file* f) {
  return reinterpret_cast<Huelle*>(f)->echt;
}

const sqlite3_io_methods kMethoden = {
    3,
    [](sqlite3_file* f) { return echt(f)->pMethods->xClose(echt(f)); },
    [](sqlite3_file* f, void* p, int n, sqlite3_int64 o) {
      return echt(f)->pMethods->xRead(echt(f), p, n, o);
    },
    [](sqlite3_file* f, const void* p, int n, sqlite3_int64 o) {
      return voll ? SQLITE_FULL : echt(f)->pMethods->xWrite(echt(f), p, n, o);
    },
    [](sqlite3_file* f, sqlite3_int64 n) {
      return voll ? SQLITE_FULL : echt(f)->pMethods->xTruncate(echt(f), n);
    },
    [](sqlite3_file* f, int flags) { return echt(f)->pMethods->xSync(echt(f), flags); },
    [](sqlite3_file* f, sqlite3_int64* n) { return echt(f)->pMethods->xFileSize(echt(f), n); },
    [](sqlite3_file* f, int l) { return echt(f)->pMethods->xLock(echt(f), l); },
    [](sqlite3_file* f, int l) { return echt(f)->pMethods->xUnlock(echt(f), l); },
    [](sqlite3_file* f, int* r) { return echt(f)->pMethods->xCheckReservedLock(echt(f), r); },
    [](sqlite3_file* f, int op, void* a) {
      return echt(f)->pMethods->xFileControl(echt(f), op, a);
    },
    [](sqlite3_file* f) { return echt(f)->pMethods->xSectorSize(echt(f)); },
    [](sqlite3_file* f) { return echt(f)->pMethods->xDeviceCharacteristics(echt(f)); },
    [](sqlite3_file* f, int i, int n, int b, void volatile** p) {
      return echt(f)->pMethods->xShmMap(echt(f), i, n, b, p);
    },
    [](sqlite3_file* f, int o, int n, int flags) {
      return echt(f)->pMethods->xShmLock(echt(f), o, n, flags);
    },
    [](sqlite3_file* f) { echt(f)->pMethods->xShmBarrier(echt(f)); },
    [](sqlite3_file* f, int d) { return echt(f)->pMethods->xShmUnmap(echt(f), d); },
    // No memory-mapped reads: every page goes through xRead.
    [](sqlite3_file*, sqlite3_int64, int, void** p) {
      *p = nullptr;
      return SQLITE_OK;
    },
    [](sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; },
};

int huelleOeffnen(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* aus) {
  Huelle* h = reinterpret_cast<Huelle*>(f);
  h->echt = reinterpret_cast<sqlite3_file*>(h + 1);
  const int rc = echtesVfs->xOpen(echtesVfs, name, h->echt, flags, aus);
  h->datei.pMethods = rc == SQLITE_OK && h->echt->pMethods ? &kMethoden : nullptr;
  return rc;
}

struct VollerDatentraeger {
  sqlite3_vfs vfs{};
  VollerDatentraeger() {
    echtesVfs = sqlite3_vfs_find(nullptr);
    vfs = *echtesVfs;
    vfs.iVersion = 1;  // no system-call overrides
    vfs.szOsFile = static_cast<int>(sizeof(Huelle)) + echtesVfs->szOsFile;
    vfs.zName = "voller_datentraeger";
    vfs.pAppData = nullptr;
    vfs.xOpen = huelleOeffnen;
    EXPECT_EQ(sqlite3_vfs_register(&vfs, 1), SQLITE_OK);
  }
  ~VollerDatentraeger() {
    voll = false;
    sqlite3_vfs_unregister(&vfs);
  }
};

std::vector<std::string> sortiert(std::vector<std::string> v) {
  std::sort(v.begin(), v.end());
  return v;
}

std::vector<std::string> idsAufDemServer(const std::string& name) {
  const std::string t = serverIds(name);
  std::vector<std::string> ids;
  size_t von = 0;
  while (!t.empty() && von <= t.size()) {
    const size_t bis = std::min(t.find('\n', von), t.size());
    ids.push_back(t.substr(von, bis - von));
    von = bis + 1;
  }
  return ids;
}

std::vector<std::string> idsInDerDatei(const std::string& datei, const std::string& name) {
  std::vector<std::string> ids;
  for (const Antwort& a : Auskunft(datei).antworten(name)) ids.push_back(a.id);
  return sortiert(ids);
}

// The disk fills up during a lesson with a school server: the six answers
// of the spell wait in memory and reach the server from there. Each reaches
// it once, whether the disk frees up later (the file then takes them as sent,
// under the id the server has) or the program ends first (it says what the
// server got and what is lost).
TEST(VersandTest, VollerDatentraegerSendetAusDemSpeicher) {
  struct Fall {
    const char* name;
    bool vorweg;         // a different answer took the id of one of the six first
    bool frei;           // the disk frees up before the end
    bool erreichbar;     // the server can be reached
    const char* amEnde;  // what the end says
  };
  const Fall faelle[] = {
      {"Vollfrei", false, true, true, ""},
      {"Vollvorweg", true, true, true, ""},
      {"Vollende", false, false, true, "Der Schulserver hat sie alle erhalten."},
      {"Vollfern", false, false, false, "Der Schulserver hat 0 davon erhalten, 6 sind verloren."},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Ordner o;
    const VollerDatentraeger platte;
    Zugang zugang = server().kind();
    if (!f.erreichbar)
      zugang.verbindung = "host=127.0.0.1 port=" + std::to_string(freierPort()) +
                          " dbname=zahlenwabe connect_timeout=1";
    const std::string vorweg = neueAntwortId();
    if (f.vorweg) {
      Schulserver kind;
      ASSERT_TRUE(kind.verbinden(server().kind()));
      const Ergebnis e = kind.ausfuehren(
          "SELECT ergebnis FROM zw_senden('pc-x', now(), ARRAY[$1::uuid], ARRAY[now()],"
          " ARRAY[$2], ARRAY[100], ARRAY[1], ARRAY['7 + 7 ='], ARRAY['14'], ARRAY['14'],"
          " ARRAY[true], ARRAY[5::bigint])",
          {vorweg, f.name});
      ASSERT_EQ(e.text(0, 0), "neu") << kind.detail();
    }
    std::string amEnde;
    std::vector<std::string> gegeben;
    {
      Versand versand(o.datei(), zugang, "pc-voll", uhr, 100ms);
      Aufzeichnung a(o.datei(), steadyMs);
      a.eingetragen = [&versand] { versand.anstossen(); };
      a.festgehalten = [&versand](const Antwort& x) { versand.festgehaltenSenden(x); };
      a.aufzeichnen(antwort(f.name, 0));
      ASSERT_EQ(a.zustand(), Zustand::Bereit);
      voll = true;
      for (int i = 1; i <= 6; ++i) {
        Antwort x = antwort(f.name, i);
        if (f.vorweg && i == 3) x.id = vorweg;
        a.aufzeichnen(x);
        EXPECT_EQ(a.zustand(), Zustand::Voll);
      }
      ASSERT_EQ(a.wartend(), 6u);
      for (const Antwort& x : a.wartende()) gegeben.push_back(x.id);
      if (f.erreichbar) {
        // On the server while the disk is still full.
        EXPECT_TRUE(warten([&] { return aufDemServer(f.name) == (f.vorweg ? 8 : 7); }))
            << aufDemServer(f.name);
        EXPECT_FALSE(a.nachholen());
      } else {
        EXPECT_TRUE(warten([&] { return versand.stand().fehler != ServerFehler::Keiner; }));
      }
      if (f.frei) {
        voll = false;
        EXPECT_TRUE(a.nachholen());
        EXPECT_TRUE(warten([&] { return Auskunft(o.datei()).ungesendet() == 0; }));
        // A later round sends nothing twice.
        versand.anstossen();
        const uint64_t runden = versand.stand().runden;
        EXPECT_TRUE(warten([&] { return versand.stand().runden > runden + 1; }));
        EXPECT_EQ(versand.stand().neueIds, f.vorweg ? 1 : 0);
      }
      a.abschliessen();
      amEnde = nichtEingetragenText(a.pfad(), a.wartend(), versand.vomServerBestaetigt(a.wartende()),
                                    true);
    }
    EXPECT_NE(amEnde.find(f.amEnde), std::string::npos) << amEnde;
    EXPECT_EQ(amEnde.empty(), f.frei) << amEnde;
    std::vector<std::string> aufServer = idsAufDemServer(f.name);
    if (f.vorweg) {
      // The forged one stays under its id; the real answer came under a new one.
      ASSERT_NE(std::find(aufServer.begin(), aufServer.end(), vorweg), aufServer.end());
      aufServer.erase(std::find(aufServer.begin(), aufServer.end(), vorweg));
    }
    if (f.frei) {
      // In the file once, on the server once, under the same ids.
      EXPECT_EQ(idsInDerDatei(o.datei(), f.name).size(), 7u);
      EXPECT_EQ(aufServer, idsInDerDatei(o.datei(), f.name));
    } else if (f.erreichbar) {
      EXPECT_EQ(idsInDerDatei(o.datei(), f.name).size(), 1u);
      std::vector<std::string> erwartet = gegeben;
      erwartet.push_back(idsInDerDatei(o.datei(), f.name)[0]);
      EXPECT_EQ(aufServer, sortiert(erwartet));
    }
    server().sql(std::string("DELETE FROM antworten WHERE name = '") + f.name + "'");
  }
}

}  // namespace
}  // namespace zw::lernstand
