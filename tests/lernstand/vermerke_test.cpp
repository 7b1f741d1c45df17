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
#include <utility>
#include <vector>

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

// The notes are the server's per class: a note of 4c deletes 4c's Anna and
// leaves 2a's, and the record's classes are each asked for their notes once
// (answers without a class as "").
TEST_F(VermerkeTest, VermerkeGeltenFuerIhreKlasse) {
  fs::remove_all(ordner_);
  fs::create_directories(ordner_);
  {
    Aufzeichnung a(datei_, [] { return int64_t{0}; });
    for (const auto& [name, klasse] : std::vector<std::pair<std::string, std::string>>{
             {"Anna", "2a"}, {"Anna", "4c"}, {"Anna", ""}, {"Ben", "4c"}}) {
      Antwort x = antwort(name, "2026-12-01 08:00:00");
      x.klasse = klasse;
      a.aufzeichnen(x);
    }
  }
  std::map<std::string, int> gefragt;
  const VermerkeHolen holen = [&](const std::string& klasse, std::vector<Vermerk>& v) {
    ++gefragt[klasse];
    if (klasse == "4c")
      v = {{"anna", std::nullopt, sekunden("2026-12-02 00:00:00")},
           {"ben", "Benjamin", sekunden("2026-12-02 00:00:00")}};
    return true;
  };
  Datenbank db;
  ASSERT_EQ(db.oeffnen(datei_, SQLITE_OPEN_READWRITE), SQLITE_OK);
  VermerkeAngewandt angewandt;
  ASSERT_TRUE(vermerkeAnwenden(db, holen, &angewandt));
  EXPECT_EQ(angewandt.geloescht, 1);
  EXPECT_EQ(angewandt.umbenannt, 1);
  EXPECT_EQ(gefragt, (std::map<std::string, int>{{"", 1}, {"2a", 1}, {"4c", 1}}));
  Anweisung s(db, "SELECT group_concat(name || '/' || coalesce(klasse, '-'), ',') FROM"
                  " (SELECT name, klasse FROM antworten ORDER BY id)");
  ASSERT_EQ(s.schritt(), SQLITE_ROW);
  EXPECT_EQ(s.text(0), "Anna/2a,Anna/-,Benjamin/4c");
  // A class whose notes cannot be read: false, and the others stay.
  EXPECT_FALSE(vermerkeAnwenden(db, [](const std::string&, std::vector<Vermerk>&) { return false; }));
}

}  // namespace
}  // namespace zw::lernstand
