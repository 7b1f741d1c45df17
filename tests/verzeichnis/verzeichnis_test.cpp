// The lookup of a login against the throw-away slapd and KDC: children and
// teachers in both layouts, with the user's ticket and with the bind user,
// a login without class, filter signs in a login, TLS demanded, the
// directory unreachable and the kept answer.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <arpa/inet.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>

#include "testverzeichnis.h"
#include "verzeichnis/abfrage.h"
#include "verzeichnis/zwischenspeicher.h"

namespace zw::verzeichnis {
namespace {

// Borrowed from Umgebung and valid only while the tests run; null before and after.
TestVerzeichnis* server = nullptr;

// Starts the servers once for the whole run, so all tests share them and the ticket last chosen.
// Each test therefore picks its ticket, or none, before its first lookup.
class Umgebung : public testing::Environment {
 public:
  void SetUp() override {
    verzeichnis_ = std::make_unique<TestVerzeichnis>();
    server = verzeichnis_.get();
  }
  void TearDown() override {
    // Cleared before the object goes, so the pointer never refers to a destroyed one.
    server = nullptr;
    verzeichnis_.reset();
  }

 private:
  std::unique_ptr<TestVerzeichnis> verzeichnis_;
};

// The settings of a layout as kauz.cfg's defaults give them, pointed at the
// test server.
Einstellungen einstellungen(Art art, const std::string& adresse) {
  Einstellungen e;
  e.adressen = {adresse};
  e.art = art;
  e.zertifikate = server->zertifikate();
  e.filterBenutzer = "(objectClass=person)";
  e.rolleKind = "student";
  e.rolleLehrkraft = "teacher";
  e.attributVorname = "givenName";
  e.attributNachname = "sn";
  e.attributAnzeigename = "displayName";
  e.attributKlassenname = "cn";
  // Here the class stands at the user and groups list their members as DNs. In the other branch
  // attributKlasse stays empty, so the class has to come from groups that list logins, with the
  // school's prefix before the class name. The cases below expect the same answers from both.
  if (art == Art::Linuxmuster) {
    e.basis = "ou=lmn,dc=zw,dc=test";
    e.attributLogin = "sAMAccountName";
    e.attributRolle = "sophomorixRole";
    e.attributKlasse = "sophomorixAdminClass";
    e.klassenBasis = e.basis;
    e.filterKlassen = "(&(objectClass=group)(sophomorixType=adminclass))";
    e.attributMitglied = "member";
    e.mitgliedAlsDN = true;
  } else {
    e.basis = "ou=ucs,dc=zw,dc=test";
    e.attributLogin = "uid";
    e.attributRolle = "ucsschoolRole";
    e.klassenBasis = "cn=klassen,cn=schueler,cn=groups,ou=GSMITTE," + e.basis;
    e.klassenPraefix = "GSMITTE-";
    e.filterKlassen = "(objectClass=posixGroup)";
    e.attributMitglied = "memberUid";
    e.mitgliedAlsDN = false;
  }
  // Off by default, but the teachers in kFaelle are expected with their classes.
  e.lehrkraftKlassen = true;
  return e;
}

// Works on a copy, so the caller's settings stay without a bind user. Each call writes the
// password file again with mode 0600.
Einstellungen mitLeser(Einstellungen e) {
  e.bindDN = TestVerzeichnis::kLeserDN;
  e.passwortDatei = server->passwortDatei();
  return e;
}

// Joins login and name into one text, such as "anna=Anna S.", so a failed comparison is easy to
// read. The order counts as well.
std::vector<std::string> logins(const std::vector<Person>& personen) {
  std::vector<std::string> l;
  for (const Person& p : personen) l.push_back(p.login + "=" + p.name);
  return l;
}

// A child has klasse and mitschueler, a teacher has klassen; what does not apply stays empty.
struct Fall {
  const char* login;
  Rolle rolle;
  const char* name;
  const char* klasse;
  std::vector<std::string> klassen;
  std::vector<std::string> mitschueler;
};

// A child is listed among its own classmates, and a child without a class has none. Later tests
// take kFaelle[0] as anna, so that entry has to stay first.
const Fall kFaelle[] = {
    {"anna", Rolle::Kind, "Anna S.", "3a", {}, {"anna=Anna S.", "ben=Ben Ö."}},
    {"ben", Rolle::Kind, "Ben Ö.", "3a", {}, {"anna=Anna S.", "ben=Ben Ö."}},
    {"dana", Rolle::Kind, "Dana W.", "4b", {}, {"cem=Cem Y.", "dana=Dana W."}},
    {"emil", Rolle::Kind, "Emil O.", "", {}, {}},
    {"berg", Rolle::Lehrkraft, "Carla B.", "", {"3a", "4b"}, {}},
    {"kunz", Rolle::Lehrkraft, "Otto K.", "", {"4b"}, {}},
};

// A failed ASSERT leaves only this function, so the caller's loop goes on with the next case. That
// is why the messages name the login.
void pruefen(const Antwort& a, const Fall& f, bool perTicket) {
  ASSERT_EQ(a.ausgang, Ausgang::Gefunden) << f.login << ": " << a.fehler;
  const Auskunft& k = a.auskunft;
  EXPECT_EQ(k.login, f.login);
  EXPECT_EQ(k.rolle, f.rolle) << f.login;
  EXPECT_EQ(k.name, f.name);
  EXPECT_EQ(k.klasse, f.klasse) << f.login;
  EXPECT_EQ(k.klassen, f.klassen) << f.login;
  EXPECT_EQ(logins(k.mitschueler), f.mitschueler) << f.login;
  EXPECT_EQ(k.perTicket, perTicket);
  EXPECT_FALSE(a.ausSpeicher);
}

// Goes through both layouts, StartTLS and ldaps, and every case, fetching the matching ticket
// before each lookup.
TEST(Verzeichnis, JedesKindUndJedeLehrkraftMitIhremTicketInBeidenFormen) {
  for (Art art : {Art::Linuxmuster, Art::Ucsschool})
    for (const std::string& adresse : {server->starttls(), server->ldaps()})
      for (const Fall& f : kFaelle) {
        SCOPED_TRACE(std::string(art == Art::Linuxmuster ? "linuxmuster " : "ucsschool ") +
                     adresse);
        server->ticket(f.login);
        // The ticket says who it is, whatever the login's environment says.
        pruefen(nachschlagen(einstellungen(art, adresse), "jemand-anders"), f, true);
      }
}

// Without a ticket the login passed in decides who is looked up, and perTicket has to be false.
TEST(Verzeichnis, DerLeserOhneTicket) {
  server->keinTicket();
  for (Art art : {Art::Linuxmuster, Art::Ucsschool}) {
    for (const Fall& f : kFaelle)
      pruefen(nachschlagen(mitLeser(einstellungen(art, server->starttls())), f.login), f, false);
    // Without the bind user there is no bind.
    const Antwort ohne = nachschlagen(einstellungen(art, server->starttls()), "anna");
    // Having no way to bind is an error, not an unknown login: nothing was learned about anna.
    EXPECT_EQ(ohne.ausgang, Ausgang::Fehler);
    EXPECT_NE(ohne.fehler.find("Kerberos-Ticket"), std::string::npos) << ohne.fehler;
  }
}

TEST(Verzeichnis, EinePasswortdateiFuerAlleWirdNichtBenutzt) {
  server->keinTicket();
  Einstellungen e = mitLeser(einstellungen(Art::Linuxmuster, server->ldaps()));
  // Readable for group and others. The content is the same as in the file mitLeser wrote, so only
  // the mode can lead to the refusal.
  e.passwortDatei = server->passwortDatei(0644);
  const Antwort a = nachschlagen(e, "anna");
  EXPECT_EQ(a.ausgang, Ausgang::Fehler);
  EXPECT_NE(a.fehler.find("nur für ihren Besitzer lesbar"), std::string::npos) << a.fehler;
}

TEST(Verzeichnis, AnzeigenameWennGewuenscht) {
  server->ticket("ben");
  Einstellungen e = einstellungen(Art::Ucsschool, server->ldaps());
  // Replaces the short form for the child and the classmates alike: "Ben Özdemir" instead of "Ben
  // Ö.".
  e.anzeigename = true;
  const Antwort a = nachschlagen(e, "ben");
  ASSERT_EQ(a.ausgang, Ausgang::Gefunden) << a.fehler;
  EXPECT_EQ(a.auskunft.name, "Ben Özdemir");
  EXPECT_EQ(logins(a.auskunft.mitschueler),
            (std::vector<std::string>{"anna=Anna Schmidt", "ben=Ben Özdemir"}));
}

// Put into a filter unescaped, "ann*" would match anna and "*" everyone. The last login,
// "nie-gesehen", has no special sign and shows the plain case of an unknown name.
TEST(Verzeichnis, FilterzeichenImLoginFindenNiemanden) {
  server->keinTicket();
  for (Art art : {Art::Linuxmuster, Art::Ucsschool})
    for (const char* login : {"*)(uid=*", "*", "anna)(|(sn=*", "*)(sAMAccountName=*", "ann*",
                              "anna\\", "nie-gesehen"}) {
      const Antwort a = nachschlagen(mitLeser(einstellungen(art, server->ldaps())), login);
      // Unbekannt instead of Fehler shows that the bind and the search worked and the login was
      // taken literally.
      EXPECT_EQ(a.ausgang, Ausgang::Unbekannt) << login << " " << a.fehler;
      EXPECT_EQ(a.auskunft.rolle, Rolle::Keine);
    }
  // A login with a line end is not looked up.
  const Antwort a =
      nachschlagen(mitLeser(einstellungen(Art::Linuxmuster, server->ldaps())), "anna\n");
  EXPECT_EQ(a.ausgang, Ausgang::Unbekannt);
}

TEST(Verzeichnis, DasZertifikatWirdGeprueft) {
  server->ticket("anna");
  for (const std::string& adresse : {server->starttls(), server->ldaps()}) {
    // Ticket and bind user are both at hand, so the foreign certificate authority is the only
    // thing that can make the lookup fail.
    Einstellungen e = mitLeser(einstellungen(Art::Linuxmuster, adresse));
    e.zertifikate = server->fremdeZertifikate();
    const Antwort a = nachschlagen(e, "anna");
    EXPECT_EQ(a.ausgang, Ausgang::Fehler) << adresse;
  }
}

// A port that takes connections and never answers.
class StummerPort {
 public:
  // Port 0 lets the kernel choose, and getsockname then tells which one it took. Nothing calls
  // accept: the kernel completes connections by itself up to the backlog, so a client gets through
  // and then waits for an answer in vain.
  StummerPort() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t laenge = sizeof a;
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        ::listen(fd_, 16) != 0 || ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &laenge) != 0)
      throw std::runtime_error("no silent port");
    port_ = ntohs(a.sin_port);
  }
  ~StummerPort() { ::close(fd_); }
  int port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

TEST(Verzeichnis, UnerreichbarGibtInDerZeitAufUndNimmtDieLetzteAntwort) {
  char muster[] = "/tmp/zw_vspeicher_XXXXXX";
  ASSERT_TRUE(::mkdtemp(muster));
  const std::string ordner = muster;
  // The folder "daten" does not exist yet, so storing the answer has to create it.
  const std::string datei = ordner + "/daten/" + kSpeicherDatei;
  server->ticket("anna");
  // Fills the stored answer that the loop below falls back on, so it has to run while the server
  // can be reached.
  const Antwort frisch =
      auskunftHolen(einstellungen(Art::Linuxmuster, server->ldaps()), "anna", datei);
  pruefen(frisch, kFaelle[0], true);
  struct stat info {};
  ASSERT_EQ(::stat(datei.c_str(), &info), 0);
  // Only the owner may read the file, since it holds children's names and classes.
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  StummerPort stumm;
  // freierPort has released this port, so a connection is normally refused at once. The silent
  // port makes the lookup run into its time limit instead.
  const std::string geschlossen = "ldaps://127.0.0.1:" + std::to_string(freierPort());
  for (const std::string& adresse :
       {geschlossen, "ldap://127.0.0.1:" + std::to_string(stumm.port()),
        "ldaps://127.0.0.1:" + std::to_string(stumm.port())}) {
    SCOPED_TRACE(adresse);
    Einstellungen e = mitLeser(einstellungen(Art::Linuxmuster, adresse));
    // A shorter limit than the program's, for a quicker test of the same guard.
    e.zeitlimitMs = 1500;
    // The steady clock is not moved by changes to the system time, so the measured span can be
    // relied on.
    const auto start = std::chrono::steady_clock::now();
    const Antwort a = nachschlagen(e, "anna");
    const auto dauer = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(a.ausgang, Ausgang::Fehler);
    EXPECT_NE(a.fehler.find("nicht erreichbar"), std::string::npos) << a.fehler;
    // It gives up at its time limit (no hang), with a margin for a slow machine.
    EXPECT_LT(dauer, std::chrono::milliseconds(e.zeitlimitMs + 2000));

    // The same settings fail in nachschlagen above; auskunftHolen goes on to the stored file and
    // marks the answer with ausSpeicher.
    const Antwort gemerkt = auskunftHolen(e, "anna", datei);
    ASSERT_EQ(gemerkt.ausgang, Ausgang::Gefunden);
    EXPECT_TRUE(gemerkt.ausSpeicher);
    EXPECT_EQ(gemerkt.auskunft.name, "Anna S.");
    EXPECT_EQ(gemerkt.auskunft.klasse, "3a");
    EXPECT_EQ(logins(gemerkt.auskunft.mitschueler), kFaelle[0].mitschueler);
    // The kept answer is no proof of who is logged in.
    EXPECT_FALSE(gemerkt.auskunft.perTicket);
    // Another login gets nothing kept for anna.
    EXPECT_EQ(auskunftHolen(e, "ben", datei).ausgang, Ausgang::Fehler);
  }
  // The first address silent, the second answers.
  Einstellungen zwei = mitLeser(einstellungen(Art::Ucsschool, geschlossen));
  // Addresses are tried in order, so the closed one has to fail before this one is asked.
  zwei.adressen.push_back(server->starttls());
  // Expects perTicket although a bind user is set too: anna's ticket is still in place and goes
  // first.
  pruefen(nachschlagen(zwei, "anna"), kFaelle[0], true);
  std::filesystem::remove_all(ordner);
}

TEST(Verzeichnis, DerSpeicherNimmtNurSeineEigeneForm) {
  char muster[] = "/tmp/zw_vspeicher_XXXXXX";
  ASSERT_TRUE(::mkdtemp(muster));
  const std::string ordner = muster;
  Auskunft k;
  k.login = "anna";
  k.rolle = Rolle::Lehrkraft;
  k.name = "Anna S.";
  k.klassen = {"3a"};
  // Set on purpose, to show below that the stored answer does not bring it back.
  k.perTicket = true;
  ASSERT_TRUE(auskunftSpeichern(ordner + "/v.txt", k));
  Auskunft gelesen;
  // The login is compared without regard to case, so "ANNA" finds what was stored for "anna".
  ASSERT_TRUE(auskunftLesen(ordner + "/v.txt", "ANNA", gelesen));
  EXPECT_EQ(gelesen.rolle, Rolle::Lehrkraft);
  EXPECT_EQ(gelesen.klassen, k.klassen);
  EXPECT_FALSE(gelesen.perTicket);
  // Names the right login and a role, but was not written by auskunftSpeichern, and has to be
  // refused.
  std::ofstream(ordner + "/fremd.txt") << "login\tanna\nrolle\tlehrkraft\n";
  EXPECT_FALSE(auskunftLesen(ordner + "/fremd.txt", "anna", gelesen));
  // A folder in place of the file gives false, not an exception.
  EXPECT_FALSE(auskunftLesen(ordner, "anna", gelesen));
  std::filesystem::remove_all(ordner);
}

}  // namespace
}  // namespace zw::verzeichnis

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Has to come before RUN_ALL_TESTS, which calls SetUp ahead of the first test and TearDown after
  // the last. GoogleTest takes over the object and deletes it, so it is made with new and not
  // freed here.
  testing::AddGlobalTestEnvironment(new zw::verzeichnis::Umgebung);
  return RUN_ALL_TESTS();
}
