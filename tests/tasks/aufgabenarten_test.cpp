// The table of task kinds, walked row by row: every kind has a code the record
// and the network can carry, a name and a menu entry, is offered in the right
// number ranges, and its generator makes tasks of its operation that fit.
#include "tasks/aufgabenarten.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>

#include "tasks/aufgaben.h"
#include "tasks/aufgabennamen.h"
#include "tests/tasks/pruefung.h"

namespace zw {
namespace {

TEST(AufgabenartenTest, CodesNamenUndMenueEintraege) {
  ASSERT_FALSE(Aufgabenarten().empty());
  EXPECT_EQ(Aufgabenarten().front().code, 100) << "Ersatz fuer unbekannte Codes";
  std::set<int32_t> codes;
  std::set<std::string> namen;
  std::map<Rechenart, std::set<char>> kuerzel;
  for (const Aufgabenart& art : Aufgabenarten()) {
    SCOPED_TRACE(art.code);
    // Three digits: the start message carries the code so.
    EXPECT_TRUE(art.code >= 100 && art.code <= 999);
    EXPECT_TRUE(codes.insert(art.code).second) << "Code doppelt";
    EXPECT_EQ(AufgabenartVon(art.code), &art);
    EXPECT_EQ(GueltigeAufgabenart(art.code), art.code);
    ASSERT_NE(art.name, nullptr);
    EXPECT_NE(std::string(art.name), "");
    EXPECT_TRUE(namen.insert(art.name).second) << "Name doppelt: " << art.name;
    EXPECT_EQ(AufgabenartName(art.code), art.name);
    ASSERT_NE(art.menuetext, nullptr);
    const std::string menue = AufgabenartMenuetext(art);
    EXPECT_EQ(menue, art.menuetext);
    // At most one accelerator, none twice in one group of the menu.
    const size_t und = menue.find('&');
    if (und != std::string::npos) {
      EXPECT_EQ(menue.find('&', und + 1), std::string::npos) << menue;
      ASSERT_LT(und + 1, menue.size()) << menue;
      const char taste =
          static_cast<char>(std::tolower(static_cast<unsigned char>(menue[und + 1])));
      EXPECT_TRUE(kuerzel[art.rechenart].insert(taste).second) << "Kuerzel doppelt: " << menue;
    }
    EXPECT_NE(art.erzeugen, nullptr);
  }
  EXPECT_EQ(AufgabenartVon(0), nullptr);
  EXPECT_EQ(AufgabenartVon(99), nullptr);
  EXPECT_EQ(AufgabenartName(99), "Aufgaben");
}

// The kinds offered only in the whole-number ranges, and how the ranges count.
TEST(AufgabenartenTest, NurGanzeZahlen) {
  std::set<int32_t> nurGanz;
  for (const Aufgabenart& art : Aufgabenarten()) {
    if (art.nurGanzeZahlen) nurGanz.insert(art.code);
    for (int32_t bereich : {0, 1, -1, 4})
      EXPECT_TRUE(ImZahlenbereich(art, bereich)) << art.code << "/" << bereich;
    for (int32_t bereich : {2, 3})
      EXPECT_EQ(ImZahlenbereich(art, bereich), !art.nurGanzeZahlen) << art.code << "/" << bereich;
  }
  EXPECT_EQ(nurGanz, (std::set<int32_t>{110, 120, 210}));
}

int fuenfJeZeichen(const std::string& t) {
  return static_cast<int>(5 * t.size());
}

// Every kind, in every range it is offered in, makes tasks of its operation
// that hold the rules of that operation and fit the cell.
TEST(AufgabenartenTest, JedeArtMachtPassendeAufgaben) {
  for (const Aufgabenart& art : Aufgabenarten()) {
    for (int32_t bereich = 0; bereich < 4; ++bereich) {
      if (!ImZahlenbereich(art, bereich)) continue;
      SCOPED_TRACE(std::to_string(art.code) + "/" + std::to_string(bereich));
      Mt64Zufall zufall(static_cast<uint64_t>(art.code * 10 + bereich));
      TAufgabe a;
      a.Aufgabenart = art.code;
      std::set<std::string> verschieden;
      for (int i = 0; i < 300; ++i) {
        for (int32_t feldgroesse : {24, 32}) {
          const long long versuche = NeueAufgabe(a, bereich, feldgroesse, fuenfJeZeichen, zufall);
          ASSERT_LT(versuche, 1000) << a.AufgabeText;
          ASSERT_LT(fuenfJeZeichen(a.AufgabeText), 2 * feldgroesse) << a.AufgabeText;
          EXPECT_EQ(a.Rechenzeichen, Rechenzeichen(art.rechenart));
          ASSERT_EQ(pruefung::pruefeRechnung(Rechenzeichen(art.rechenart), bereich, a.AufgabeText,
                                             a.LoesungText),
                    "")
              << a.AufgabeText << " " << a.LoesungText;
          verschieden.insert(a.AufgabeText);
        }
      }
      EXPECT_GT(verschieden.size(), 20u);
    }
  }
}

}  // namespace
}  // namespace zw
