// The teacher password's file: the right password opens, a wrong one or a
// damaged file does not; the file holds a salted slow hash, never the
// password, and only its owner can read it.
#include "lernstand/lehrerpasswort.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace zw::lernstand {
namespace {

namespace fs = std::filesystem;

struct Ordner {
  fs::path pfad;
  Ordner() {
    pfad =
        fs::path(testing::TempDir()) /
        ("passwort_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) +
         "_" + std::to_string(getpid()));
    fs::remove_all(pfad);
    fs::create_directories(pfad);
  }
  ~Ordner() { fs::remove_all(pfad); }
  std::string datei() const { return (pfad / kPasswortDatei).string(); }
};

std::string lesen(const std::string& pfad) {
  std::ifstream f(pfad, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::string hex(const std::string& s) {
  static const char kZiffern[] = "0123456789abcdef";
  std::string h;
  for (unsigned char c : s) {
    h += kZiffern[c >> 4];
    h += kZiffern[c & 15];
  }
  return h;
}

TEST(Lehrerpasswort, RichtigOeffnetFalschNicht) {
  Ordner o;
  EXPECT_FALSE(passwortGesetzt(o.datei()));
  EXPECT_EQ(passwortPruefen(o.datei(), "egal"), Passwortpruefung::KeinPasswort);
  const std::string passwort = "Frühling 2026!";
  ASSERT_TRUE(passwortSetzen(o.datei(), passwort));
  EXPECT_TRUE(passwortGesetzt(o.datei()));
  EXPECT_EQ(passwortPruefen(o.datei(), passwort), Passwortpruefung::Richtig);
  for (const char* falsch : {"", "frühling 2026!", "Frühling 2026", "Frühling 2026! "})
    EXPECT_EQ(passwortPruefen(o.datei(), falsch), Passwortpruefung::Falsch) << falsch;

  // The file: the method, at least 600,000 rounds, a 16-byte salt and the
  // hash; readable by its owner only; neither the password nor its bytes.
  const std::string inhalt = lesen(o.datei());
  EXPECT_EQ(inhalt.rfind("pbkdf2-sha256 600000 ", 0), 0u) << inhalt;
  EXPECT_EQ(inhalt.size(), std::string("pbkdf2-sha256 600000 ").size() + 32 + 1 + 64 + 1);
  EXPECT_NE(inhalt, passwort);
  EXPECT_EQ(inhalt.find("Frühling"), std::string::npos);
  EXPECT_EQ(inhalt.find(hex(passwort).substr(0, 16)), std::string::npos);
  struct stat info {};
  ASSERT_EQ(::stat(o.datei().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  // The same password again: a new salt, so another file.
  ASSERT_TRUE(passwortSetzen(o.datei(), passwort));
  EXPECT_NE(lesen(o.datei()), inhalt);
  EXPECT_EQ(passwortPruefen(o.datei(), passwort), Passwortpruefung::Richtig);

  ASSERT_TRUE(passwortEntfernen(o.datei()));
  EXPECT_EQ(passwortPruefen(o.datei(), passwort), Passwortpruefung::KeinPasswort);
}

// A file that is no password file guards, and nothing opens it: neither an
// empty password nor the text in it.
TEST(Lehrerpasswort, UnbrauchbareDateiOeffnetNichts) {
  Ordner o;
  const std::string ok = "pbkdf2-sha256 1000 00112233445566778899aabbccddeeff ";
  for (const std::string& inhalt : {
           std::string(), std::string("geheim\n"),
           "md5 1000 00112233445566778899aabbccddeeff " + std::string(64, 'a') + "\n",
           ok + std::string(63, 'a') + "\n",  // short hash
           ok + std::string(64, 'g') + "\n",  // no hex
           "pbkdf2-sha256 0 00112233445566778899aabbccddeeff " + std::string(64, 'a'),
           "pbkdf2-sha256 99999999999 00 " + std::string(64, 'a'),  // rounds without end
       }) {
    std::ofstream(o.datei(), std::ios::binary | std::ios::trunc) << inhalt;
    EXPECT_TRUE(passwortGesetzt(o.datei()));
    EXPECT_EQ(passwortPruefen(o.datei(), ""), Passwortpruefung::Unbrauchbar) << inhalt;
    EXPECT_EQ(passwortPruefen(o.datei(), inhalt), Passwortpruefung::Unbrauchbar) << inhalt;
  }
  // Rounds are read from the file: a file with fewer still opens with the
  // right password.
  ASSERT_TRUE(passwortSetzen(o.datei(), "Tafel", 1000));
  EXPECT_EQ(passwortPruefen(o.datei(), "Tafel"), Passwortpruefung::Richtig);
  EXPECT_EQ(passwortPruefen(o.datei(), "tafel"), Passwortpruefung::Falsch);
}

// Three wrong passwords pass at once; then each waits twice as long as the
// one before, 1 s to at most 30 s, measured on the caller's clock; a right
// one starts afresh.
TEST(Passwortsperre, WaechstBisDreissigSekunden) {
  int64_t jetzt = 1'000'000;
  Passwortsperre sperre([&jetzt] { return jetzt; });
  std::vector<int64_t> wartezeiten;
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(sperre.wartezeit(), 0) << i;
    sperre.falsch();
    wartezeiten.push_back(sperre.wartezeit());
    jetzt += sperre.wartezeit();
  }
  EXPECT_EQ(wartezeiten,
            (std::vector<int64_t>{0, 0, 1000, 2000, 4000, 8000, 16000, 30000, 30000, 30000}));
  sperre.falsch();
  jetzt += 29'500;
  EXPECT_EQ(sperre.wartezeit(), 500);
  sperre.richtig();
  EXPECT_EQ(sperre.wartezeit(), 0);
  sperre.falsch();
  sperre.falsch();
  EXPECT_EQ(sperre.wartezeit(), 0);
  EXPECT_EQ(sperre.falscheInFolge(), 2);
}

}  // namespace
}  // namespace zw::lernstand
