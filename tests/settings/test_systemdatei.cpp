// One settings file for every user of a machine: which file counts (the
// working folder's kauz.cfg wins; only a readable regular file of sane size
// counts), the two keys that bind every user, paths taken from the file that
// names them, what --konfiguration prints, and the password file the
// program reads itself.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "settings/konfiguration.h"
#include "settings/passwortdatei.h"
#include "settings/systemdatei.h"

namespace zw {
namespace {

namespace fs = std::filesystem;

// A fresh working folder `arbeit/` and a machine's folder `etc/` per case.
class SystemdateiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    alt_ = fs::current_path();
    dir_ = fs::temp_directory_path() /
           ("zw_systemdatei_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "arbeit");
    fs::create_directories(dir_ / "etc");
    fs::current_path(dir_ / "arbeit");
    system_ = (dir_ / "etc" / "kauz.cfg").string();
  }
  void TearDown() override {
    fs::current_path(alt_);
    fs::remove_all(dir_);
  }
  static void schreibe(const std::string& name, const std::string& inhalt) {
    std::ofstream(name, std::ios::binary) << inhalt;
  }
  enum class Art { Fehlt, Datei, Fifo, Ordner, Riesig };
  static void anlegen(const std::string& pfad, Art art, const std::string& inhalt) {
    switch (art) {
      case Art::Fehlt:
        break;
      case Art::Datei:
        schreibe(pfad, inhalt);
        break;
      case Art::Fifo:
        ASSERT_EQ(::mkfifo(pfad.c_str(), 0644), 0);
        break;
      case Art::Ordner:
        fs::create_directory(pfad);
        break;
      case Art::Riesig:
        schreibe(pfad, inhalt + std::string(kMaxTextFileSize, ';'));
        break;
    }
  }
  fs::path alt_, dir_;
  std::string system_;
};

TEST_F(SystemdateiTest, WelcheDateiZaehlt) {
  using A = Art;
  struct Fall {
    Art arbeit;
    Art system;
    SettingsOrigin herkunft;
    const char* userFile;  // the value that counts
  };
  const Fall faelle[] = {
      {A::Datei, A::Fehlt, SettingsOrigin::WorkingFolder, "arbeit.txt"},
      {A::Fehlt, A::Datei, SettingsOrigin::System, "system.txt"},
      {A::Datei, A::Datei, SettingsOrigin::WorkingFolder, "arbeit.txt"},
      {A::Fehlt, A::Fehlt, SettingsOrigin::None, ""},
      // Only a regular file of sane size is read, in either place; opening
      // a FIFO never waits for a writer.
      {A::Fifo, A::Datei, SettingsOrigin::System, "system.txt"},
      {A::Ordner, A::Datei, SettingsOrigin::System, "system.txt"},
      {A::Riesig, A::Datei, SettingsOrigin::System, "system.txt"},
      {A::Fehlt, A::Fifo, SettingsOrigin::None, ""},
      {A::Fehlt, A::Ordner, SettingsOrigin::None, ""},
      {A::Fehlt, A::Riesig, SettingsOrigin::None, ""},
      {A::Fifo, A::Fifo, SettingsOrigin::None, ""},
  };
  int nummer = 0;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(nummer++);
    fs::remove_all("kauz.cfg");
    fs::remove_all(system_);
    anlegen("kauz.cfg", f.arbeit, "UserFile=arbeit.txt\n");
    anlegen(system_, f.system, "UserFile=system.txt\n");
    const SettingsChoice c = ChooseSettingsFile("kauz.cfg", system_);
    EXPECT_EQ(c.origin, f.herkunft);
    EXPECT_EQ(CfgValue(c.path(), "UserFile"), f.userFile);
    EXPECT_EQ(LookupSetting(c, "UserFile").value, f.userFile);
    EXPECT_EQ(c.workingProblem.empty(), f.arbeit == A::Datei) << c.workingProblem;
    EXPECT_EQ(c.systemProblem.empty(), f.system == A::Datei) << c.systemProblem;
  }
}

// A file this user may not read counts as none (the tests run as root, whom
// no file mode stops: the check runs as "nobody" in a child process).
TEST_F(SystemdateiTest, UnlesbareDateiZaehltNicht) {
  fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                            fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(dir_ / "arbeit",
                  fs::perms::owner_all | fs::perms::others_exec | fs::perms::others_read);
  fs::permissions(dir_ / "etc",
                  fs::perms::owner_all | fs::perms::others_exec | fs::perms::others_read);
  schreibe("kauz.cfg", "UserFile=arbeit.txt\n");
  schreibe(system_, "UserFile=system.txt\n");
  // Not as root: a file of mode 0000 is unreadable for its owner too.
  const bool root = ::geteuid() == 0;
  ::chmod("kauz.cfg", root ? 0600 : 0000);
  ::chmod(system_.c_str(), 0644);
  const pid_t kind = ::fork();
  ASSERT_GE(kind, 0);
  if (kind == 0) {
    if (root && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(10);
    const SettingsChoice c = ChooseSettingsFile("kauz.cfg", system_);
    if (c.origin != SettingsOrigin::System) ::_exit(11);
    if (c.workingProblem.rfind("nicht lesbar", 0) != 0) ::_exit(12);
    if (CfgValue(c.path(), "UserFile") != "system.txt") ::_exit(13);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(kind, &status, 0), kind);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // Neither readable: none.
  ::chmod(system_.c_str(), root ? 0600 : 0000);
  const pid_t zweites = ::fork();
  ASSERT_GE(zweites, 0);
  if (zweites == 0) {
    if (root && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(10);
    const SettingsChoice c = ChooseSettingsFile("kauz.cfg", system_);
    ::_exit(c.origin == SettingsOrigin::None && c.path().empty() ? 0 : 11);
  }
  ASSERT_EQ(::waitpid(zweites, &status, 0), zweites);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// Aufzeichnen= and Aufbewahrung= of the machine's file bind every user, also
// one whose working folder has a file of its own; everything else comes from
// the file that counts.
TEST_F(SystemdateiTest, SchulweiteSchluessel) {
  struct Fall {
    const char* arbeit;  // nullptr: no file
    const char* system;
    const char* aufzeichnen;
    const char* aufbewahrung;
    const char* lernstandServer;
  };
  const Fall faelle[] = {
      {"Aufzeichnen=ja\nAufbewahrung=6\n", "Aufzeichnen=nein\nAufbewahrung=schuljahr+1\n", "nein",
       "schuljahr+1", ""},
      {"Aufzeichnen=ja\nAufbewahrung=6\n", "LernstandServer=host=s\n", "ja", "6", ""},
      {nullptr, "Aufzeichnen=nein\nLernstandServer=host=s\n", "nein", "", "host=s"},
      {"LernstandServer=host=a\n", "Aufbewahrung=12\nLernstandServer=host=s\n", "", "12", "host=a"},
      {nullptr, nullptr, "", "", ""},
  };
  int nummer = 0;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(nummer++);
    fs::remove_all("kauz.cfg");
    fs::remove_all(system_);
    if (f.arbeit) schreibe("kauz.cfg", f.arbeit);
    if (f.system) schreibe(system_, f.system);
    const SettingsChoice c = ChooseSettingsFile("kauz.cfg", system_);
    EXPECT_EQ(LookupSetting(c, "Aufzeichnen").raw, f.aufzeichnen);
    EXPECT_EQ(LookupSetting(c, "aufbewahrung").raw, f.aufbewahrung);
    EXPECT_EQ(LookupSetting(c, "LernstandServer").raw, f.lernstandServer);
    EXPECT_EQ(RecordingOn(LookupSetting(c, "Aufzeichnen")), std::string(f.aufzeichnen) != "nein");
  }
}

TEST_F(SystemdateiTest, AufzeichnenWerte) {
  struct Fall {
    const char* wert;
    bool ein;
    bool gueltig;
  };
  const Fall faelle[] = {{"nein", false, true}, {"Nein ", false, true}, {"AUS", false, true},
                         {"0", false, true},    {"false", false, true}, {"ja", true, true},
                         {"ein", true, true},   {"1", true, true},      {"vielleicht", true, false},
                         {"", true, false}};
  for (const Fall& f : faelle) {
    schreibe(system_, std::string("Aufzeichnen=") + f.wert + "\n");
    bool gueltig = false;
    EXPECT_EQ(RecordingOn(LookupSetting(ChooseSettingsFile("kauz.cfg", system_), "Aufzeichnen"),
                          &gueltig),
              f.ein)
        << f.wert;
    EXPECT_EQ(gueltig, f.gueltig) << f.wert;
  }
  EXPECT_TRUE(RecordingOn(SettingValue{}));
}

// Files a settings file names are taken from its folder; in the working
// folder that is the working folder, as always.
TEST_F(SystemdateiTest, PfadeVonDerNennendenDatei) {
  schreibe((dir_ / "etc" / "benutzer.txt").string(), "anna\tAnna aus etc\n");
  schreibe("benutzer.txt", "anna\tAnna von hier\n");
  schreibe(system_, "UserFile=benutzer.txt\nKlassenliste=Klasse 3a.txt\n");
  EXPECT_EQ(UserDisplayName(EffectiveSettingsFile("kauz.cfg", system_), "anna"), "Anna aus etc");
  EXPECT_EQ(CfgFilePath(system_, "Klassenliste"), (dir_ / "etc" / "Klasse 3a.txt").string());
  schreibe("kauz.cfg", "UserFile=benutzer.txt\n");
  EXPECT_EQ(UserDisplayName(EffectiveSettingsFile("kauz.cfg", system_), "anna"), "Anna von hier");
  EXPECT_EQ(CfgFilePath("kauz.cfg", "UserFile"), "benutzer.txt");
  // Absolute paths stay as written.
  schreibe(system_, "UserFile=/srv/benutzer.txt\n");
  EXPECT_EQ(CfgFilePath(system_, "UserFile"), "/srv/benutzer.txt");
  EXPECT_EQ(ResolveFrom(system_, ".\\pg\\pass"), (dir_ / "etc" / "./pg/pass").string());
  EXPECT_EQ(ResolveFrom("kauz.cfg", "pgpass"), "pgpass");
}

TEST_F(SystemdateiTest, OrdnerMitHeimUndBenutzer) {
  const std::string heim = EnvValue("HOME");
  const std::string login = EnvValue("LOGINNAME");
  ::setenv("HOME", "/home/anna", 1);
  ::setenv("LOGINNAME", "anna.k", 1);
  EXPECT_EQ(ExpandFolder(system_, "~/media/zahlenwabe"), "/home/anna/media/zahlenwabe");
  EXPECT_EQ(ExpandFolder(system_, "~"), "/home/anna");
  EXPECT_EQ(ExpandFolder(system_, "/srv/lernstand/$USER"), "/srv/lernstand/anna.k");
  EXPECT_EQ(ExpandFolder(system_, "/srv/${USER}/z$USER"), "/srv/anna.k/zanna.k");
  EXPECT_EQ(ExpandFolder(system_, "lernstand"), (dir_ / "etc" / "lernstand").string());
  EXPECT_EQ(ExpandFolder(system_, "  "), "");
  // A login name that would lead elsewhere gives no folder.
  ::setenv("LOGINNAME", "..", 1);
  EXPECT_EQ(ExpandFolder(system_, "/srv/$USER"), "");
  ::setenv("LOGINNAME", "a/b", 1);
  EXPECT_EQ(ExpandFolder(system_, "/srv/$USER"), "");
  ::setenv("HOME", heim.c_str(), 1);
  if (login.empty())
    ::unsetenv("LOGINNAME");
  else
    ::setenv("LOGINNAME", login.c_str(), 1);
}

TEST(Konfiguration, PasswortVerdeckt) {
  const std::pair<const char*, const char*> faelle[] = {
      {"host=s dbname=z user=zw_kind", "host=s dbname=z user=zw_kind"},
      {"host=s password=geheim user=k", "host=s password=*** user=k"},
      {"host=s password = 'ge heim\\' x' user=k", "host=s password = *** user=k"},
      {"postgresql://zw_kind:geheim@schulserver/zahlenwabe",
       "postgresql://zw_kind:***@schulserver/zahlenwabe"},
      {"postgresql://schulserver/zahlenwabe?user=k&password=geheim&sslmode=verify-full",
       "postgresql://schulserver/zahlenwabe?user=k&password=***&sslmode=verify-full"},
      {"host=s passwordfile=x", "host=s passwordfile=x"},
      {"PASSWORD=geheim", "PASSWORD=***"},
  };
  for (const auto& [ein, aus] : faelle) EXPECT_EQ(HidePassword(ein), aus) << ein;
}

TEST_F(SystemdateiTest, KonfigurationZeigtQuelleUndWerte) {
  schreibe(system_,
           "; Rechnerraum 2\n"
           "UserFile=benutzer.txt\n"
           "LernstandServer=host=schulserver password=geheim user=zw_kind\n"
           "LernstandPasswortDatei=pgpass\n"
           "Lernstand=/srv/lernstand\n"
           "Aufzeichnen=nein\n"
           "Aufbewahrung=schuljahr+1\n"
           "Aufbewarung=3\n");
  std::string t = DescribeSettings(ChooseSettingsFile("kauz.cfg", system_));
  EXPECT_NE(t.find("Gelesen: " + system_ + " (für alle Benutzer dieses Rechners)"),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("kauz.cfg im Arbeitsverzeichnis: fehlt"), std::string::npos) << t;
  EXPECT_NE(t.find("UserFile=benutzer.txt  (aus " + system_ + ") -> " +
                   (dir_ / "etc" / "benutzer.txt").string()),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("LernstandPasswortDatei=pgpass  (aus " + system_ + ") -> " +
                   (dir_ / "etc" / "pgpass").string() + " (fehlt)"),
            std::string::npos)
      << t;
  schreibe((dir_ / "etc" / "pgpass").string(), "schulserver:5432:zahlenwabe:zw_kind:geheim\n");
  ::chmod((dir_ / "etc" / "pgpass").c_str(), 0644);
  EXPECT_NE(DescribeSettings(ChooseSettingsFile("kauz.cfg", system_))
                .find("pgpass (für jeden lesbar: besser Modus 0640"),
            std::string::npos);
  ::chmod((dir_ / "etc" / "pgpass").c_str(), 0640);
  t = DescribeSettings(ChooseSettingsFile("kauz.cfg", system_));
  EXPECT_NE(t.find("pgpass (lesbar)"), std::string::npos) << t;
  EXPECT_NE(t.find("Aufzeichnen=nein  (aus " + system_ + ", gilt für jeden Benutzer) -> aus"),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("Klassenliste=  (nicht gesetzt"), std::string::npos) << t;
  EXPECT_NE(t.find("Aufbewarung  (aus " + system_ + ": unbekannt"), std::string::npos) << t;
  EXPECT_EQ(t.find("geheim"), std::string::npos) << t;
  EXPECT_NE(t.find("password=***"), std::string::npos) << t;

  // With a file of its own the working folder's counts; the machine's two
  // binding keys still show with their origin.
  schreibe("kauz.cfg", "UserFile=hier.txt\nAufzeichnen=ja\n");
  t = DescribeSettings(ChooseSettingsFile("kauz.cfg", system_));
  EXPECT_NE(t.find("Gelesen: kauz.cfg (im Arbeitsverzeichnis)"), std::string::npos) << t;
  EXPECT_NE(t.find("UserFile=hier.txt  (aus kauz.cfg) -> hier.txt"), std::string::npos) << t;
  EXPECT_NE(t.find("Aufzeichnen=nein  (aus " + system_ + ", gilt für jeden Benutzer)"),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("LernstandServer=  (nicht gesetzt"), std::string::npos) << t;
  EXPECT_EQ(t.find("Aufbewarung"), std::string::npos) << t;
}

class PasswortdateiTest : public SystemdateiTest {};

TEST_F(PasswortdateiTest, ZeileDerVerbindung) {
  schreibe("pgpass",
           "# Schulserver\n"
           "andere:5432:zahlenwabe:zw_kind:falsch1\n"
           "schulserver:5433:zahlenwabe:zw_kind:falsch2\n"
           "schulserver:5432:zahlenwabe:zw_kind:ge\\:heim\\\\1\r\n"
           "schulserver:5432:zahlenwabe:zw_kind:spaeter\n"
           "*:*:*:zw_lehrkraft:lehr\n"
           "localhost:5432:zw_kind:zw_kind:lokal\n"
           "kurz:5432:zahlenwabe\n");
  struct Fall {
    const char* host;
    const char* port;
    const char* db;
    const char* user;
    const char* passwort;
  };
  const Fall faelle[] = {
      {"schulserver", "5432", "zahlenwabe", "zw_kind", "ge:heim\\1"},
      {"schulserver", "", "zahlenwabe", "zw_kind", "ge:heim\\1"},
      {"schulserver,zweiter", "5432,5432", "zahlenwabe", "zw_kind", "ge:heim\\1"},
      {"schulserver", "5433", "zahlenwabe", "zw_kind", "falsch2"},
      {"irgendwo", "1", "x", "zw_lehrkraft", "lehr"},
      // No host: libpq's "localhost"; no database: the user's name.
      {"", "", "", "zw_kind", "lokal"},
      {"/var/run/postgresql", "5432", "zw_kind", "zw_kind", "lokal"},
      {"schulserver", "5432", "anders", "zw_kind", ""},
      {"kurz", "5432", "zahlenwabe", "", ""},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(PasswordFromFile("pgpass", f.host, f.port, f.db, f.user), f.passwort)
        << f.host << " " << f.port << " " << f.db << " " << f.user;
}

TEST_F(PasswortdateiTest, NurGewoehnlicheDateienVernuenftigerGroesse) {
  const std::string zeile = "s:5432:z:k:geheim\n";
  EXPECT_EQ(PasswordFromFile("fehlt", "s", "5432", "z", "k"), "");
  ASSERT_EQ(::mkfifo("fifo", 0640), 0);
  EXPECT_EQ(PasswordFromFile("fifo", "s", "5432", "z", "k"), "");
  fs::create_directory("ordner");
  EXPECT_EQ(PasswordFromFile("ordner", "s", "5432", "z", "k"), "");
  schreibe("gross", zeile + std::string(kMaxPasswordFileSize, '#'));
  EXPECT_EQ(PasswordFromFile("gross", "s", "5432", "z", "k"), "");
  // A root-owned file of mode 0640, as one machine keeps it for every login.
  schreibe("pgpass", zeile);
  ::chmod("pgpass", 0640);
  EXPECT_EQ(PasswordFromFile("pgpass", "s", "5432", "z", "k"), "geheim");
}

TEST(Geheimnis, WirdUeberschrieben) {
  std::string s = "geheim";
  EraseSecret(s);
  EXPECT_TRUE(s.empty());
}

}  // namespace
}  // namespace zw
