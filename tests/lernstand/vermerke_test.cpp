// The server's notes of deleted and renamed children applied to a record:
// which answers go or take the new name, at the note's time to the second,
// under every spelling of the name, in the order of the notes' times.
#include "lernstand/vermerke.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>

#include "lernstand/lernstand.h"

namespace zw::lernstand {
namespace {

namespace fs = std::filesystem;

// Seconds since 1970 of a local time.
int64_t sekunden(const char* ortszeitText) {
  std::tm t{};
  strptime(ortszeitText, "%Y-%m-%d %H:%M:%S", &t);
  t.tm_isdst = -1;
  return static_cast<int64_t>(std::mktime(&t));
}

Antwort antwort(const std::string& name, const std::string& zeit) {
  Antwort x;
  x.zeit = zeit;
  x.name = name;
  x.art = 100;
  x.aufgabe = "1 + 1 =";
  x.loesung = std::string("2");
  x.antwort = std::string("2");
  x.richtig = true;
  return x;
}

class VermerkeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ordner_ = fs::path(testing::TempDir()) / ("vermerke_" + std::to_string(getpid()));
    fs::remove_all(ordner_);
    fs::create_directories(ordner_);
    datei_ = (ordner_ / "lernstand.sqlite").string();
    Aufzeichnung a(datei_, [] { return int64_t{0}; });
    const char* const antworten[][2] = {
        {"Anna", "2026-11-01 08:00:00"},    {"anna", "2026-12-14 09:59:59"},
        {"Anna", "2026-12-14 10:00:00"},    {"Thomas", "2026-11-02 08:00:00"},
        {" THOMAS", "2026-12-10 08:00:00"}, {"Thomas", "2026-12-20 08:00:00"},
        {"Ben", "2026-11-03 08:00:00"}};
    for (const auto& [name, zeit] : antworten) a.aufzeichnen(antwort(name, zeit));
  }
  void TearDown() override { fs::remove_all(ordner_); }

  // The file's answers as "name@time", in the order recorded.
  std::string inhalt() {
    Datenbank db;
    EXPECT_EQ(db.oeffnen(datei_, SQLITE_OPEN_READONLY), SQLITE_OK);
    Anweisung s(db, "SELECT name, zeit FROM antworten ORDER BY id");
    std::string t;
    while (s.schritt() == SQLITE_ROW) {
      if (!t.empty()) t += ',';
      t.append(s.text(0)).append("@").append(s.text(1));
    }
    return t;
  }

  fs::path ordner_;
  std::string datei_;
};

TEST_F(VermerkeTest, LoeschenUndUmbenennenBisZurZeitDesVermerks) {
  struct Fall {
    const char* was;
    std::vector<Vermerk> vermerke;
    int64_t geloescht, umbenannt;
    const char* danach;
  };
  const int64_t loeschung = sekunden("2026-12-14 10:00:00");
  const int64_t umbenennung = sekunden("2026-12-15 00:00:00");
  const Fall faelle[] = {
      {"nichts",
       {},
       0,
       0,
       "Anna@2026-11-01 08:00:00,anna@2026-12-14 09:59:59,Anna@2026-12-14 10:00:00,"
       "Thomas@2026-11-02 08:00:00,THOMAS@2026-12-10 08:00:00,Thomas@2026-12-20 08:00:00,"
       "Ben@2026-11-03 08:00:00"},
      // The answer at the deletion's second is a new Anna's.
      {"Anna gelöscht",
       {{"anna", std::nullopt, loeschung}},
       2,
       0,
       "Anna@2026-12-14 10:00:00,Thomas@2026-11-02 08:00:00,THOMAS@2026-12-10 08:00:00,"
       "Thomas@2026-12-20 08:00:00,Ben@2026-11-03 08:00:00"},
      {"Thomas umbenannt",
       {{"thomas", "Tom", umbenennung}},
       0,
       2,
       "Anna@2026-11-01 08:00:00,anna@2026-12-14 09:59:59,Anna@2026-12-14 10:00:00,"
       "Tom@2026-11-02 08:00:00,Tom@2026-12-10 08:00:00,Thomas@2026-12-20 08:00:00,"
       "Ben@2026-11-03 08:00:00"},
      // Ben renamed to Tom, then Tom deleted: in the order of their times,
      // whatever order they come in.
      {"Ben umbenannt, dann Tom gelöscht",
       {{"tom", std::nullopt, umbenennung + 60}, {"ben", "Tom", umbenennung}},
       1,
       1,
       "Anna@2026-11-01 08:00:00,anna@2026-12-14 09:59:59,Anna@2026-12-14 10:00:00,"
       "Thomas@2026-11-02 08:00:00,THOMAS@2026-12-10 08:00:00,Thomas@2026-12-20 08:00:00"},
      {"ein Kind, das es hier nicht gibt",
       {{"zoe", std::nullopt, umbenennung}},
       0,
       0,
       "Anna@2026-11-01 08:00:00,anna@2026-12-14 09:59:59,Anna@2026-12-14 10:00:00,"
       "Thomas@2026-11-02 08:00:00,THOMAS@2026-12-10 08:00:00,Thomas@2026-12-20 08:00:00,"
       "Ben@2026-11-03 08:00:00"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    SetUp();
    VermerkeAngewandt angewandt;
    ASSERT_TRUE(vermerkeAnwenden(datei_, f.vermerke, &angewandt));
    EXPECT_EQ(angewandt.geloescht, f.geloescht);
    EXPECT_EQ(angewandt.umbenannt, f.umbenannt);
    EXPECT_EQ(inhalt(), f.danach);
    // Applied again: nothing more changes.
    ASSERT_TRUE(vermerkeAnwenden(datei_, f.vermerke, &angewandt));
    EXPECT_EQ(inhalt(), f.danach);
  }
}

// A file another program holds locked is left as it is, and says so.
TEST_F(VermerkeTest, GesperrteDateiBleibtUnveraendert) {
  const std::string vorher = inhalt();
  Datenbank sperre;
  ASSERT_EQ(sperre.oeffnen(datei_, SQLITE_OPEN_READWRITE), SQLITE_OK);
  ASSERT_EQ(sperre.ausfuehren("BEGIN EXCLUSIVE"), SQLITE_OK);
  EXPECT_FALSE(vermerkeAnwenden(datei_, {{"anna", std::nullopt, sekunden("2027-01-01 00:00:00")}},
                                nullptr, 100));
  sperre.ausfuehren("ROLLBACK");
  EXPECT_EQ(inhalt(), vorher);
  EXPECT_TRUE(vermerkeAnwenden((ordner_ / "keine.sqlite").string(),
                               {{"anna", std::nullopt, sekunden("2027-01-01 00:00:00")}}));
  EXPECT_FALSE(fs::exists(ordner_ / "keine.sqlite"));
}

}  // namespace
}  // namespace zw::lernstand
