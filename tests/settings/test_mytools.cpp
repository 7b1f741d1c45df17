#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "settings/mytools.h"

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
    const char* inhalt;
    const char* wert;
  };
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
  };
  for (const CfgFall& f : faelle) {
    schreibe("kauz.cfg", f.inhalt);
    EXPECT_EQ(CfgValue("kauz.cfg", "UserFile"), f.wert) << f.inhalt;
  }
  schreibe("kauz.cfg", "UserFilex\n");
  EXPECT_EQ(CfgValue("kauz.cfg", "UserFile"), "");
  EXPECT_EQ(CfgValue("fehlt.cfg", "UserFile"), "");
  EXPECT_EQ(CfgValue("kauz.cfg", "Gibtsnicht"), "");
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
