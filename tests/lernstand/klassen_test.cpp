// The classes a machine keeps from the school's server: the file's text read
// back whatever stands in it, and the order of the class buttons.
#include "lernstand/klassen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zw::lernstand {
namespace {

// Checks how class lists are read from text, written back and put in button order. Tables of cases
// go through klassenAusText and klassenOrdnen. Lists also go through klassenText and back, and a
// history of choices grows through zuletztGewaehlt, which takes the old list and returns the new
// one. Order counts in these comparisons, both of classes and of names.
struct Fall {
  const char* wie;
  std::string text;
  std::vector<Schulklasse> klassen;
};

TEST(Klassen, TextWirdGelesen) {
  // Lines of one class need not be adjacent: 4c, 2a, 4c, 2a gives two classes, ordered by first
  // appearance. A repeated name is dropped only within its class, so " tom " vanishes beside Tom
  // in 2a while TOM stays in 3b.
  const std::vector<Fall> faelle = {
      {"zwei Klassen in der Reihenfolge der Datei",
       "4c\tAnna\n2a\tBen\n4c\tCem\n2a\tAnna\n",
       {{"4c", {"Anna", "Cem"}}, {"2a", {"Ben", "Anna"}}}},
      {"ein Kind einmal je Klasse, in jeder Schreibweise",
       "2a\tTom\n2a\t tom \n3b\tTOM\n",
       {{"2a", {"Tom"}}, {"3b", {"TOM"}}}},
      {"Zeilen ohne Klasse, ohne Namen oder ohne Tabulator",
       "\tAnna\n2a\t\n2a Ben\n\n2a\tCem",
       {{"2a", {"Cem"}}}},
      {"Leerzeichen um die Klasse", " 2a \tAnna\n2a\tBen\n", {{"2a", {"Anna", "Ben"}}}},
      {"Steuerzeichen im Namen", "2a\tAn\x01na\r\n", {{"2a", {"Anna"}}}},
      {"leer", "", {}},
  };
  for (const Fall& f : faelle) EXPECT_EQ(klassenAusText(f.text), f.klassen) << f.wie;
}

TEST(Klassen, TextUndZurueck) {
  const std::vector<Schulklasse> klassen = {
      {"ohne Klasse", {"Dora"}}, {"4c", {"Anna", "Özgür", "Lea-Marie"}}, {"2a", {"Anna"}}};
  EXPECT_EQ(klassenAusText(klassenText(klassen)), klassen);
  // A class without a name in its list is no class to choose.
  EXPECT_EQ(klassenAusText(klassenText({{"1a", {}}, {"2a", {"Ben"}}})),
            (std::vector<Schulklasse>{{"2a", {"Ben"}}}));
}

TEST(Klassen, ZuletztGewaehlteZuerst) {
  const std::vector<Schulklasse> schule = {{"4c", {"A"}}, {"3b", {"B"}}, {"2a", {"C"}}};
  const auto namen = [](const std::vector<Schulklasse>& k) {
    std::vector<std::string> n;
    for (const Schulklasse& x : k) n.push_back(x.name);
    return n;
  };
  struct Reihe {
    std::vector<std::string> zuletzt;
    std::vector<std::string> ordnung;
  };
  // A remembered class the school does not have is skipped: 9z, 2a puts 2a first, and the rest
  // keep the school's order.
  for (const Reihe& r : std::vector<Reihe>{
           {{}, {"4c", "3b", "2a"}},
           {{"2a"}, {"2a", "4c", "3b"}},
           {{"3b", "2a"}, {"3b", "2a", "4c"}},
           {{"9z", "2a"}, {"2a", "4c", "3b"}},
       })
    EXPECT_EQ(namen(klassenOrdnen(schule, r.zuletzt)), r.ordnung);
  std::vector<std::string> zuletzt;
  // Choosing again moves a class to the front instead of adding it twice: 2a; 4c 2a; 2a 4c; then "
  // 3b ", trimmed, gives 3b 2a 4c.
  for (const char* k : {"2a", "4c", "2a", " 3b "}) zuletzt = zuletztGewaehlt(zuletzt, k);
  EXPECT_EQ(zuletzt, (std::vector<std::string>{"3b", "2a", "4c"}));
  // With the three above, 83 different names would pile up without the limit of 50.
  for (int i = 0; i < 80; ++i)
    zuletzt = zuletztGewaehlt(zuletzt, std::string("k").append(std::to_string(i)));
  EXPECT_EQ(zuletzt.size(), 50u);
  EXPECT_EQ(zuletzt.front(), "k79");
}

}  // namespace
}  // namespace zw::lernstand
