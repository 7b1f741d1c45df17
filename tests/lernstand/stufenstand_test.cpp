// The child's difficulty step from its record: a table of answer histories
// against the step, and the step read beside the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lernstand/stufenstand.h"
#include "lernstand/wiederholung.h"
#include "tasks/stufen.h"

namespace zw::lernstand {
namespace {

// Tasks of the three steps of the Kleines 1x1 (rows 2, 5, 10; 3, 4; 6 to 9).
const char* const kAufgabe[] = {"2 x 7=", "3 x 7=", "7 x 8="};

Antwort antwort(int stufe, bool richtig, int32_t bereich = 0) {
  Antwort a;
  a.name = "Anna";
  a.art = 300;
  a.bereich = bereich;
  a.aufgabe = kAufgabe[stufe];
  a.loesung = std::string("?");
  a.richtig = richtig;
  return a;
}

// n answers at a step, right or wrong.
std::vector<Antwort> mal(int n, int stufe, bool richtig) {
  return std::vector<Antwort>(static_cast<size_t>(n), antwort(stufe, richtig));
}
std::vector<Antwort> und(std::vector<std::vector<Antwort>> teile) {
  std::vector<Antwort> alle;
  for (auto& t : teile) alle.insert(alle.end(), t.begin(), t.end());
  return alle;
}

TEST(StufenstandTest, StufeAusDemVerlauf) {
  ASSERT_EQ(Stufen(300, 0).size(), 3u);
  for (int s = 0; s < 3; ++s) ASSERT_EQ(StufeVon(300, 0, kAufgabe[s]), s);
  const std::vector<Antwort> wechselnd = [] {
    // R R W R R W R R W R: 7 of 10 right, never 8.
    std::vector<Antwort> v;
    for (int i = 0; i < 10; ++i) v.push_back(antwort(0, i % 3 != 2));
    return v;
  }();
  struct Fall {
    const char* name;
    std::vector<Antwort> antworten;
    int32_t stufe;
  };
  const Fall faelle[] = {
      {"nichts aufgezeichnet: die unterste", {}, 0},
      {"7 richtig: noch nicht", mal(7, 0, true), 0},
      {"8 richtig: eine höher", mal(8, 0, true), 1},
      {"7 von 10 richtig: bleibt", wechselnd, 0},
      {"4 falsch, dann 8 richtig: 8 der letzten 10", und({mal(4, 0, false), mal(8, 0, true)}), 1},
      {"4 falsch, dann 7 richtig: erst 7 der letzten 10", und({mal(4, 0, false), mal(7, 0, true)}),
       0},
      {"die unterste kann nicht zurück", mal(10, 0, false), 0},
      {"hoch, dann 5 falsch: zurück", und({mal(8, 0, true), mal(5, 1, false)}), 0},
      {"hoch, dann 4 falsch: bleibt", und({mal(8, 0, true), mal(4, 1, false)}), 1},
      {"auf der neuen Stufe zählt neu", und({mal(3, 0, false), mal(8, 0, true), mal(4, 1, false)}),
       1},
      {"Aufgaben anderer Stufen zählen nicht", und({mal(8, 2, true), mal(8, 1, true)}), 0},
      {"ganz hoch", und({mal(8, 0, true), mal(8, 1, true)}), 2},
      {"die oberste bleibt die oberste", und({mal(8, 0, true), mal(8, 1, true), mal(20, 2, true)}),
       2},
      {"zweimal hoch, einmal zurück", und({mal(8, 0, true), mal(8, 1, true), mal(5, 2, false)}), 1},
  };
  for (const Fall& f : faelle) {
    Stufenstand stand;
    for (const Antwort& a : f.antworten) stand.antwort(a);
    EXPECT_EQ(stand.stufe(300, 0), f.stufe) << f.name;
  }
}

// Each range on its own; the kind's step in the range last answered; an
// answer read twice counts once.
TEST(StufenstandTest, BereicheUndDoppelteAntworten) {
  Stufenstand stand;
  EXPECT_FALSE(stand.stufeUndBereich(300));
  for (const Antwort& a : mal(8, 0, true)) stand.antwort(a);
  stand.antwort(antwort(0, true, 1));
  EXPECT_EQ(stand.stufe(300, 0), 1);
  EXPECT_EQ(stand.stufe(300, 1), 0);
  EXPECT_EQ(stand.stufeUndBereich(300), (std::pair<int32_t, int32_t>{0, 1}));
  EXPECT_EQ(stand.stufe(100, 0), 0);

  Stufenstand einmal;
  Antwort a = antwort(0, true);
  a.id = "eins";
  for (int i = 0; i < 8; ++i) einmal.antwort(a);
  EXPECT_EQ(einmal.stufe(300, 0), 0);
}

// The game asks the step beside the game: nothing until the record is read,
// then the record's step, followed answer by answer.
TEST(StufenstandTest, StufeNebenDemSpiel) {
  std::vector<Antwort> imLernstand = mal(7, 0, true);
  for (size_t i = 0; i < imLernstand.size(); ++i) imLernstand[i].id = "alt" + std::to_string(i);
  Fehlerwiederholung w(
      [&](const std::string&, const std::string&) { return std::optional(imLernstand); },
      [] { return int64_t{1000}; });
  EXPECT_FALSE(w.stufe("Anna", 300, 0));
  w.abwarten();
  EXPECT_EQ(w.stufe("Anna", 300, 0), 0);
  Antwort neu = antwort(0, true);
  neu.id = "neu";
  w.beantwortet(neu);
  EXPECT_EQ(w.stufe("anna", 300, 0), 1);
  EXPECT_FALSE(w.stufe("Mensch", 300, 0));
}

}  // namespace
}  // namespace zw::lernstand
