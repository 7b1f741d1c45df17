#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "common/zahltext.h"
#include "settings/konfiguration.h"

namespace zw {
namespace {

struct Fall {
  const char* ein;
  const char* aus;
};

TEST(NormalizeNumber, Beispiele) {
  const Fall faelle[] = {
      {"(-39)", "-39"},
      {"007", "7"},
      {"0,50", "0,5"},
      {"5,000", "5"},
      {"8,0", "8"},
      {"0,0", "0"},
      {"0,001 1", "0,0011"},
      {"+-5", "-5"},
      {"", ""},
      {"-05", "-05"},
      {",5", ",5"},
      {"-0", "-0"},
      {"0,5", "0,5"},
      {"00,5", "0,5"},
      {"12,", "12"},
      {"100", "100"},
      {"+", "+"},
      {"+7", "7"},
      {"0", "0"},
      {"000", "0"},
      {"++-5", "-5"},
      {"a++-5", "a+-5"},
      {"a+-b+-", "a-b-"},
      {"user file", "userfile"},
  };
  for (const Fall& f : faelle) EXPECT_EQ(NormalizeNumber(f.ein), f.aus) << "ein: " << f.ein;
}

// The settings reader normalises a value once for every later line; its
// shortcut must give what as many single passes give.
TEST(NormalizeNumber, MehrfachWieEinzeln) {
  std::mt19937 zufall(20240611);
  const std::string zeichen = "+-0,5 ()a";
  for (int fall = 0; fall < 20000; ++fall) {
    std::string s;
    const int laenge = static_cast<int>(zufall() % 25);
    for (int i = 0; i < laenge; ++i) s += zeichen[zufall() % zeichen.size()];
    const size_t mal = zufall() % 30;
    std::string erwartet = s;
    for (size_t i = 0; i < mal; ++i) erwartet = NormalizeNumber(erwartet);
    ASSERT_EQ(NormalizeNumberTimes(s, mal), erwartet) << "'" << s << "' " << mal << " mal";
  }
}

TEST(TextHelfer, SpacesGroupDigitsRemoveChars) {
  EXPECT_EQ(Spaces(0), "");
  EXPECT_EQ(Spaces(-3), "");
  EXPECT_EQ(Spaces(3), "   ");
  const std::pair<long long, const char*> gruppen[] = {
      {0, "0"}, {7, "7"}, {100, "100"}, {1234, "1 234"}, {12345, "12 345"}, {1234567, "1 234 567"}};
  for (auto [n, text] : gruppen) EXPECT_EQ(GroupDigits(n), text) << n;
  EXPECT_EQ(RemoveChars("(1 2)3", " ()"), "123");
  EXPECT_TRUE(HasComma("0,5"));
  EXPECT_FALSE(HasComma("05"));
  EXPECT_EQ(Max(-2, 3), 3);
  EXPECT_EQ(Min(-2, 3), -2);
}

// Runs each case in a fresh temporary working directory.
class DateiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    alt_ = std::filesystem::current_path();
    dir_ = std::filesystem::temp_directory_path() /
           ("zw_mytools_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    std::filesystem::current_path(alt_);
    std::filesystem::remove_all(dir_);
  }
  static void schreibe(const std::string& name, const std::string& inhalt) {
    std::filesystem::create_directories(std::filesystem::path(name).parent_path().empty()
                                            ? std::filesystem::path(".")
                                            : std::filesystem::path(name).parent_path());
    std::ofstream(name, std::ios::binary) << inhalt;
  }
  std::filesystem::path alt_, dir_;
};

TEST_F(DateiTest, CfgValueZeilen) {
  struct CfgFall {
    std::string inhalt;
    std::string wert;
  };
  const std::string mib(1 << 20, '\n');
  const CfgFall faelle[] = {
      {"; users of this computer room\r\nUserFile = .\\users.txt\r\n", ".\\users.txt"},
      {"user file = x.txt\n", "x.txt"},               // blanks inside the key do not count
      {";UserFile=x.txt\n", ""},                      // comment
      {"UserFile=\n", ""},                            // empty value
      {"UserFile=a.txt\nUSERFILE=b.txt\n", "b.txt"},  // the later line counts, any case
      {"UserFile=a.txt\nOther=c\n", "a.txt"},
      {"UserFile=(a b).txt\rx=1", "ab.txt"},  // CR alone splits lines
      {"UserFilex\n", ""},                    // no "=": key is the line less its last char
      {"UserFile=0,50\n", "0,5"},             // values are normalised
      {"UserFile=a++--\nx\ny\n", "a--"},      // normalised again after every later line
      // Each line from the value's own takes one more "+" off its front:
      // 523 991 passes over a value of 524 001 characters, in a file just
      // under 1 MiB.
      {"UserFile=" + std::string(524000, '+') + "5\n" + std::string(523990, '\n'),
       std::string(9, '+') + "5"},
      {"\xEF\xBB\xBFUserFile=x.txt\n", "x.txt"},  // a byte-order mark is skipped
      // The encoding is decided per line: Windows-1252 in the comment, UTF-8 below.
      {"; f\xfcr Klasse 3\nUserFile=J\xc3\xbcrgen.txt\n", "J\xc3\xbcrgen.txt"},
      // Encoded surrogates, overlong forms and code points past U+10FFFF are
      // no UTF-8: such a line is Windows-1252.
      {"UserFile=\xED\xA0\x80.txt\n", "\xC3\xAD\xC2\xA0\xE2\x82\xAC.txt"},
      {"UserFile=\xE0\x80\xAF.txt\n", "\xC3\xA0\xE2\x82\xAC\xC2\xAF.txt"},
      {"UserFile=\xF4\x90\x80\x80\n", "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"},
      // The edges of the allowed forms stay UTF-8: U+0800, U+D7FF, U+E000,
      // U+10000, U+10FFFF.
      {"UserFile=\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xF0\x90\x80\x80\xF4\x8F\xBF\xBF\n",
       "\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"},
      // A file of up to 1 MiB is read; a larger one counts as missing.
      {"UserFile=x.txt\n" + mib.substr(15), "x.txt"},
      {"UserFile=x.txt\n" + mib.substr(14), ""},
  };
  for (const CfgFall& f : faelle) {
    schreibe("kauz.cfg", f.inhalt);
    EXPECT_EQ(CfgValue("kauz.cfg", "UserFile"), f.wert) << f.inhalt.substr(0, 60);
  }
  schreibe("kauz.cfg", "UserFilex\n");
  EXPECT_EQ(CfgValue("kauz.cfg", "UserFile"), "");
  EXPECT_EQ(CfgValue("fehlt.cfg", "UserFile"), "");
  EXPECT_EQ(CfgValue("kauz.cfg", "Gibtsnicht"), "");
}

// The school server's keys are taken as written: a connection string keeps
// its blanks, signs and case, where the normalised value would lose them.
TEST_F(DateiTest, CfgRawValueWieGeschrieben) {
  schreibe("kauz.cfg",
           "UserFile=a.txt\r\n"
           "LernstandServer = host=schulserver dbname=zahlenwabe user=zw_kind "
           "sslmode=verify-full\r\n"
           "; LernstandPasswortDatei=/falsch\r\n"
           "Lernstand Passwort Datei=/etc/zahlenwabe/pg pass (Raum 2)\r\n");
  EXPECT_EQ(CfgRawValue("kauz.cfg", "LernstandServer"),
            "host=schulserver dbname=zahlenwabe user=zw_kind sslmode=verify-full");
  EXPECT_EQ(CfgRawValue("kauz.cfg", "LernstandPasswortDatei"), "/etc/zahlenwabe/pg pass (Raum 2)");
  EXPECT_NE(CfgValue("kauz.cfg", "LernstandServer"), CfgRawValue("kauz.cfg", "LernstandServer"));
  EXPECT_EQ(CfgRawValue("kauz.cfg", "Gibtsnicht"), "");
  EXPECT_EQ(CfgRawValue("fehlt.cfg", "LernstandServer"), "");
}

TEST_F(DateiTest, UserDisplayName) {
  schreibe("kauz.cfg", "; users of this computer room\r\nUserFile = .\\sub\\users.txt\r\n");
  schreibe("sub/users.txt",
           "anna.k\tAnna\r\n"
           "BEN\tBen  \r\n"
           "\r\n"
           "leer\t\n"
           "leer\tLeonie\n"
           "blank\t   \n"
           "blank\tBernd\n"
           "ohnetab\n"
           "\tab\tTabby\n"
           "J\xc3\xbcrgen\tJ\xc3\xbcrgen\n");
  struct NameFall {
    const char* login;
    const char* anzeige;
  };
  const NameFall faelle[] = {
      {"ben", "Ben"},
      {"ANNA.K", "Anna"},
      {"Anna.K", "Anna"},
      {"leer", "Leonie"},                  // an empty field is passed over
      {"blank", ""},                       // a field of blanks ends the search, empty
      {"ohnetab", ""},                     // no TAB: never a display name
      {"\tab", "Tabby"},                   // a TAB in the first place belongs to the login name
      {"j\xc3\xbcrgen", "J\xc3\xbcrgen"},  // a to z fold, the umlaut matches exactly
      {"J\xc3\x9crgen", ""},               // Ü is not folded to ü
      {"niemand", ""},
  };
  for (const NameFall& f : faelle)
    EXPECT_EQ(UserDisplayName("kauz.cfg", f.login), f.anzeige) << f.login;
}

// Settings and user files of every kind a classroom computer may hold; none
// may stall or end the start.
TEST_F(DateiTest, UserDisplayNameDateien) {
  enum class Art { Datei, Fifo, Geraet };
  struct DateiFall {
    std::string cfg;
    std::string datei;
    std::string inhalt;  // for a FIFO: what a writer would send through it
    Art art;
    std::string login;
    std::string anzeige;
  };
  const std::string gemischt = "m\xfcller\tM\xfcller\nj\xc3\xbcrgen\tJ\xc3\xbcrgen\n";
  const std::string ben = "ben\tBen\n";
  const DateiFall faelle[] = {
      {"UserFile=u.txt\n", "u.txt", "\xEF\xBB\xBF" + ben, Art::Datei, "ben", "Ben"},
      // Windows-1252 and UTF-8 lines in one file.
      {"UserFile=u.txt\n", "u.txt", gemischt, Art::Datei, "j\xc3\xbcrgen", "J\xc3\xbcrgen"},
      {"UserFile=u.txt\n", "u.txt", gemischt, Art::Datei, "m\xc3\xbcller", "M\xc3\xbcller"},
      // An encoded surrogate is no UTF-8: the line is read as Windows-1252.
      {"UserFile=u.txt\n", "u.txt", "ben\tB\xED\xA0\x80\n", Art::Datei, "ben",
       "B\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
      // Blanks and brackets in the path: the value with only its outer blanks removed.
      {"UserFile = Klasse 3a.txt \n", "Klasse 3a.txt", ben, Art::Datei, "ben", "Ben"},
      {"UserFile=.\\Klasse (3a).txt\n", "Klasse (3a).txt", ben, Art::Datei, "ben", "Ben"},
      // Only regular files of at most 1 MiB are read.
      {"UserFile=u.txt\n", "u.txt", ben + std::string((1 << 20) - ben.size(), '\n'), Art::Datei,
       "ben", "Ben"},
      {"UserFile=u.txt\n", "u.txt", ben + std::string((1 << 20) - ben.size() + 1, '\n'), Art::Datei,
       "ben", ""},
      {"UserFile=pipe\n", "pipe", ben, Art::Fifo, "ben", ""},
      {"UserFile=/dev/zero\n", "", "", Art::Geraet, "ben", ""},
      // The name is cleaned as every name that enters: no NUL or other
      // control character, no surrounding blanks, at most 40 characters.
      {"UserFile=u.txt\n", "u.txt", std::string("ben\tBe\0n\x01\n", 10), Art::Datei, "ben", "Ben"},
      {"UserFile=u.txt\n", "u.txt", "ben\t  \x1b Ben\n", Art::Datei, "ben", "Ben"},
      {"UserFile=u.txt\n", "u.txt", "ben\t" + std::string(9000, 'B') + "\n", Art::Datei, "ben",
       std::string(40, 'B')},
      {"UserFile=u.txt\n", "u.txt", "ben\t" + std::string(41, '\x01') + "\n", Art::Datei, "ben",
       ""},
  };
  for (const DateiFall& f : faelle) {
    SCOPED_TRACE(f.cfg);
    schreibe("kauz.cfg", f.cfg);
    if (f.art == Art::Datei) schreibe(f.datei, f.inhalt);
    if (f.art != Art::Fifo) {
      EXPECT_EQ(UserDisplayName("kauz.cfg", f.login), f.anzeige);
      continue;
    }
    ASSERT_EQ(::mkfifo(f.datei.c_str(), 0600), 0);
    const auto sigpipeVorher = std::signal(SIGPIPE, SIG_IGN);
    // A reader that waits for a writer gets one soon, and with it the text;
    // a reader that leaves the FIFO alone is not waited for.
    std::atomic<bool> fertig{false};
    std::thread schreiber([&] {
      for (int i = 0; i < 300 && !fertig; ++i) {
        const int fd = ::open(f.datei.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) {
          // The reader may already have given up on the FIFO: then the write
          // fails with EPIPE instead of ending the test with SIGPIPE.
          const ssize_t n = ::write(fd, f.inhalt.data(), f.inhalt.size());
          EXPECT_TRUE(n == ssize_t(f.inhalt.size()) || (n < 0 && errno == EPIPE)) << n;
          ::close(fd);
          return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
    });
    const std::string anzeige = UserDisplayName("kauz.cfg", f.login);
    fertig = true;
    schreiber.join();
    std::signal(SIGPIPE, sigpipeVorher);
    EXPECT_EQ(anzeige, f.anzeige);
    std::filesystem::remove(f.datei);
  }
}

TEST_F(DateiTest, FehlendeDateienGebenLeer) {
  EXPECT_EQ(UserDisplayName("kauz.cfg", "ben"), "");
  schreibe("kauz.cfg", "UserFile=fehlt.txt\n");
  EXPECT_EQ(UserDisplayName("kauz.cfg", "ben"), "");
  schreibe("kauz.cfg", "Anderes=x\n");
  EXPECT_EQ(UserDisplayName("kauz.cfg", "ben"), "");
}

TEST_F(DateiTest, Windows1252Datei) {
  schreibe("kauz.cfg", "UserFile=u.txt\n");
  schreibe("u.txt", "j\xfcrgen\tJ\xfcrgen\n");  // ü in code page 1252
  EXPECT_EQ(UserDisplayName("kauz.cfg", "j\xc3\xbcrgen"), "J\xc3\xbcrgen");
}

// A file whose size says less than it holds (as the files under /proc, which
// report 0 bytes) is still read to its end, and the bytes in memory split
// into the same lines.
TEST(ReadTextLines, DateiGroesserAlsGemeldet) {
  const std::vector<std::string> zeilen = ReadTextLines("/proc/self/status");
  ASSERT_GT(zeilen.size(), 5u);
  EXPECT_EQ(zeilen[0].rfind("Name:", 0), 0u);
  EXPECT_EQ(TextLines("a\r\n\r\nb\rc\n"), (std::vector<std::string>{"a", "", "b", "c"}));
}

TEST(Umgebung, LoginName) {
  ::setenv("LOGINNAME", "anna", 1);
  ::setenv("LOGNAME", "l", 1);
  EXPECT_EQ(ReadLoginName(), "anna");
  ::unsetenv("LOGINNAME");
  EXPECT_EQ(ReadLoginName(), "l");
  ::unsetenv("LOGNAME");
  ::setenv("USER", "u", 1);
  EXPECT_EQ(ReadLoginName(), "u");
  ::unsetenv("USER");
  EXPECT_EQ(ReadLoginName(), "");
  EXPECT_EQ(EnvValue("ZW_GIBT_ES_NICHT"), "");
}

}  // namespace
}  // namespace zw
