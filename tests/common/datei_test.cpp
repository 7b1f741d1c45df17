// Files the program writes: nothing planted beside them is followed, a reader
// never sees half a file even with two writers at once, and the rights are
// the owner's only whatever the umask. Files it reads: only regular ones of
// sane size, and nothing waits for a writer.
#include "common/datei.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace zw {
namespace {

namespace fs = std::filesystem;

struct Ordner {
  fs::path pfad;
  Ordner() {
    pfad = fs::path(testing::TempDir()) /
           ("datei_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) +
            "_" + std::to_string(getpid()));
    fs::remove_all(pfad);
    fs::create_directories(pfad);
  }
  ~Ordner() { fs::remove_all(pfad); }
};

std::string lesen(const fs::path& pfad) {
  std::ifstream f(pfad, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

mode_t rechte(const fs::path& pfad) {
  struct stat info {};
  EXPECT_EQ(::lstat(pfad.c_str(), &info), 0) << pfad;
  return info.st_mode & 07777;
}

// A symlink planted where the temporary file went: the file it points to
// stays as it was, and the symlink too.
TEST(DateiTest, GepflanzterLinkWirdNichtVerfolgt) {
  Ordner o;
  const fs::path opfer = o.pfad / "opfer.txt";
  std::ofstream(opfer) << "bleibt";
  const fs::path ziel = o.pfad / "klassenliste.txt";
  fs::create_symlink(opfer, ziel.string() + ".neu");
  ASSERT_TRUE(writeOwnerOnlyFile(ziel.string(), "Anna\nBen\n"));
  EXPECT_EQ(lesen(opfer), "bleibt");
  EXPECT_EQ(lesen(ziel), "Anna\nBen\n");
  EXPECT_TRUE(fs::is_symlink(ziel.string() + ".neu"));
  // Nothing else is left beside the file.
  size_t dateien = 0;
  for (const auto& e : fs::directory_iterator(o.pfad)) dateien += e.path() != ziel;
  EXPECT_EQ(dateien, 2u);  // the victim and the symlink
}

// Under umask 000 the folders made are 0700 and the file 0600; an old file
// of other rights gets 0600 too. A file the user chose in a missing folder
// is not written, and no folder is made for it.
TEST(DateiTest, RechteUnabhaengigVonDerUmask) {
  Ordner o;
  const mode_t alt = ::umask(0);
  const fs::path ordner = o.pfad / "daten" / "zahlenwabe";
  const bool geschrieben = writeOwnerOnlyFile((ordner / "lernstand.ini").string(), "x");
  std::ofstream(o.pfad / "alt.csv") << "alt";
  fs::permissions(o.pfad / "alt.csv", fs::perms::all);
  const bool ueberschrieben =
      writeOwnerOnlyFile((o.pfad / "alt.csv").string(), "neu", Folders::Existing);
  const bool ohneOrdner =
      writeOwnerOnlyFile((o.pfad / "fehlt" / "a.csv").string(), "x", Folders::Existing);
  ::umask(alt);
  ASSERT_TRUE(geschrieben);
  EXPECT_EQ(rechte(o.pfad / "daten"), 0700u);
  EXPECT_EQ(rechte(ordner), 0700u);
  EXPECT_EQ(rechte(ordner / "lernstand.ini"), 0600u);
  ASSERT_TRUE(ueberschrieben);
  EXPECT_EQ(rechte(o.pfad / "alt.csv"), 0600u);
  EXPECT_EQ(lesen(o.pfad / "alt.csv"), "neu");
  EXPECT_FALSE(ohneOrdner);
  EXPECT_FALSE(fs::exists(o.pfad / "fehlt"));
}

// Two writers at once, each writing its own whole text again and again: a
// reader meanwhile sees one of the two texts whole, every time.
TEST(DateiTest, ZweiSchreiberHinterlassenKeinenHalbenText) {
  Ordner o;
  const std::string pfad = (o.pfad / "klassenliste.txt").string();
  const std::string texte[2] = {std::string(200000, 'a'), std::string(150000, 'b')};
  ASSERT_TRUE(writeOwnerOnlyFile(pfad, texte[0]));
  std::atomic<int> fertig{0};
  std::atomic<int> fehlgeschlagen{0};
  std::thread schreiber[2];
  for (int k = 0; k < 2; ++k)
    schreiber[k] = std::thread([&, k] {
      for (int i = 0; i < 300; ++i)
        if (!writeOwnerOnlyFile(pfad, texte[k])) ++fehlgeschlagen;
      ++fertig;
    });
  int halbe = 0;
  int gelesen = 0;
  while (fertig < 2) {
    const std::string t = lesen(pfad);
    ++gelesen;
    if (t != texte[0] && t != texte[1]) ++halbe;
  }
  for (auto& s : schreiber) s.join();
  EXPECT_EQ(halbe, 0) << "of " << gelesen << " reads";
  EXPECT_EQ(fehlgeschlagen, 0);
  // No temporary file is left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(o.pfad), fs::directory_iterator()), 1);
}

// Only a regular file of at most the limit is read; a FIFO without a writer
// is refused at once instead of waiting.
TEST(DateiTest, NurGewoehnlicheDateienMassvollerGroesse) {
  Ordner o;
  const fs::path fifo = o.pfad / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const fs::path gross = o.pfad / "gross";
  std::ofstream(gross).close();
  fs::resize_file(gross, 100u << 20);  // 100 MB, sparse
  std::ofstream(o.pfad / "klein") << "a=1\n";
  struct Fall {
    fs::path pfad;
    ReadStatus status;
  };
  const Fall faelle[] = {
      {fifo, ReadStatus::NotRegular},          {o.pfad, ReadStatus::NotRegular},
      {"/dev/zero", ReadStatus::NotRegular},   {gross, ReadStatus::TooLarge},
      {o.pfad / "fehlt", ReadStatus::Missing}, {o.pfad / "klein", ReadStatus::Read},
  };
  for (const Fall& f : faelle) {
    std::string inhalt = "vorher";
    EXPECT_EQ(readRegularFile(f.pfad.string(), 1 << 20, inhalt), f.status) << f.pfad;
    EXPECT_EQ(inhalt, f.status == ReadStatus::Read ? "a=1\n" : "") << f.pfad;
  }
}

}  // namespace
}  // namespace zw
