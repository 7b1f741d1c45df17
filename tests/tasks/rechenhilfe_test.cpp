// The tasks read back from their texts, and a picture for every task the
// generator makes: every kind in every number range.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/zufall.h"
#include "tasks/aufgaben.h"
#include "tasks/aufgabenarten.h"
#include "tasks/aufgabentext.h"
#include "tasks/rechenhilfe.h"

namespace zw {
namespace {

// Five units for each byte, not for each character, so "36+7=" measures 25. A fixed measure keeps
// the generated tasks independent of any font.
int breite(const std::string& t) {
  return static_cast<int>(t.size()) * 5;
}

// Mantissa times power of ten: {275, -2} gives 2.75. Decimals are rounded in binary, so results
// from here are compared with a tolerance.
long double wert(const Zahl& z) {
  return static_cast<long double>(z.mantisse) * std::pow(10.0L, z.exponent);
}

TEST(AufgabentextTest, ZahlenUndAufgaben) {
  struct Fall {
    const char* text;
    char zeichen;
    Zahl a;
    Zahl b;
  };
  // The comma sets the exponent and the space between digits is skipped, so "0,123 4" is 1234 with
  // exponent -4. A negative second number stands in brackets.
  const Fall faelle[] = {
      {"36+7=", '+', {36, 0}, {7, 0}},          {"7 x 8=", 'x', {7, 0}, {8, 0}},
      {"-17+(-37)=", '+', {-17, 0}, {-37, 0}},  {"-17-5=", '-', {-17, 0}, {5, 0}},
      {"2,75-1,5=", '-', {275, -2}, {15, -1}},  {"0,123 4 : 2=", ':', {1234, -4}, {2, 0}},
      {"-0,7 x (-8)=", 'x', {-7, -1}, {-8, 0}},
  };
  for (const Fall& f : faelle) {
    const auto g = AufgabeLesen(f.text);
    ASSERT_TRUE(g) << f.text;
    EXPECT_EQ(g->zeichen, f.zeichen) << f.text;
    EXPECT_EQ(g->a, f.a) << f.text;
    EXPECT_EQ(g->b, f.b) << f.text;
  }
  // Refused are missing numbers, a leading plus, a missing equals sign, a bare negative or a
  // bracketed positive second number, a comma without a digit after it, letters, and a number of
  // sixteen digits.
  for (const char* falsch :
       {"", "=", "7+=", "+7=", "7+8", "7+-8=", "7+(8)=", "1,+2=", "a+b=", "1234567890123456+1="})
    EXPECT_FALSE(AufgabeLesen(falsch)) << falsch;
  // The round trip keeps mantissa and exponent as they are: -40 must not come back as -4 with
  // exponent 1.
  for (const Zahl& z : {Zahl{5, -2}, Zahl{-5, -3}, Zahl{1234, -1}, Zahl{0, 0}, Zahl{-40, 0}})
    EXPECT_EQ(ZahlLesen(ZahlText(z)), z) << ZahlText(z);
  EXPECT_EQ(ZahlText({5, -2}), "0,05");
  EXPECT_EQ(ZahlText({-1234, -1}), "-123,4");
}

// Every task of every kind and range reads back to numbers whose result is
// the solution, and has a picture with a sentence that begins with the task.
TEST(RechenhilfeTest, JedeAufgabeDesGeneratorsHatIhrBild) {
  Mt64Zufall zufall(7);
  for (const Aufgabenart& art : Aufgabenarten()) {
    for (int32_t bereich = 0; bereich < 4; ++bereich) {
      if (!ImZahlenbereich(art, bereich)) continue;
      for (int i = 0; i < 2000; ++i) {
        TAufgabe a;
        // NeueAufgabe learns the kind only through this field, so it is set before the call.
        a.Aufgabenart = art.code;
        NeueAufgabe(a, bereich, 32, breite, zufall);
        const auto g = AufgabeLesen(a.AufgabeText);
        ASSERT_TRUE(g) << a.AufgabeText;
        const auto c = ZahlLesen(a.LoesungText);
        ASSERT_TRUE(c) << a.LoesungText;
        const long double x = wert(g->a), y = wert(g->b);
        const long double r = g->zeichen == '+'   ? x + y
                              : g->zeichen == '-' ? x - y
                              : g->zeichen == 'x' ? x * y
                                                  : x / y;
        ASSERT_NEAR(static_cast<double>(r), static_cast<double>(wert(*c)), 1e-9) << a.AufgabeText;
        const auto h = RechenhilfeFuer(a.AufgabeText, a.LoesungText);
        ASSERT_TRUE(h) << a.AufgabeText << " " << art.code << " " << bereich;
        // rfind from position 0 can only match at the very start, so 0 means that the sentence
        // begins with the task.
        EXPECT_EQ(h->satz.rfind(h->aufgabe, 0), 0u) << h->satz;
        if (h->bild == Bildart::Zahlenstrahl || h->bild == Bildart::ZahlenstrahlMitNull) {
          // Stops here on an empty list, because front() and back() below need an element.
          ASSERT_FALSE(h->spruenge.empty());
          // The jumps form a chain without gaps from the first number to the solution, however
          // many there are: 36+7= has to start at 36 and end at 43. Bare mantissas are compared,
          // without exponents.
          EXPECT_EQ(h->spruenge.front().von, g->a.mantisse) << a.AufgabeText;
          EXPECT_EQ(h->spruenge.back().bis, c->mantisse) << a.AufgabeText;
          for (size_t k = 1; k < h->spruenge.size(); ++k)
            EXPECT_EQ(h->spruenge[k].von, h->spruenge[k - 1].bis) << a.AufgabeText;
        }
        if (h->bild == Bildart::Zwanzigerfeld) {
          EXPECT_LE(h->erste + h->zweite, 20);
        }
        if (h->bild == Bildart::Stellenwerttafel) {
          EXPECT_EQ(h->uebertrag.size(), h->stellen.size());
          EXPECT_EQ(h->summe.ziffern.size(), h->stellen.size());
        }
      }
    }
  }
}

}  // namespace
}  // namespace zw
