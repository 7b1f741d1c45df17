// The task generator: fixed draws give known tasks, and many generated tasks
// of every kind and range keep the rules of their kind.
#include "tasks/aufgaben.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "tests/tasks/pruefung.h"

namespace zw {
namespace {

// One expected draw: R(n) giving wert, or U giving u.
struct Zug {
  bool istU;
  int32_t n;
  int32_t wert;
  double u;
};
Zug R(int32_t n, int32_t wert) {
  return {false, n, wert, 0.0};
}
Zug U(double u) {
  return {true, 0, 0, u};
}

struct SkriptEnde : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Plays back a script of draws and insists that the generator asks for them
// in exactly this order and with exactly these bounds.
class SkriptZufall final : public Zufall {
 public:
  explicit SkriptZufall(std::vector<Zug> zuege) : zuege_(std::move(zuege)) {}
  int32_t R(int32_t n) override {
    if (n <= 0) return 0;  // like the program's generator: no draw
    const Zug& z = naechster("R(" + std::to_string(n) + ")");
    if (z.istU || z.n != n)
      throw SkriptEnde("Zug " + std::to_string(pos_) + ": R(" + std::to_string(n) + ") statt " +
                       beschreibe(z));
    return z.wert;
  }
  double U() override {
    const Zug& z = naechster("U");
    if (!z.istU) throw SkriptEnde("Zug " + std::to_string(pos_) + ": U statt " + beschreibe(z));
    return z.u;
  }
  bool fertig() const { return pos_ == zuege_.size(); }

 private:
  static std::string beschreibe(const Zug& z) {
    return z.istU ? "U" : "R(" + std::to_string(z.n) + ")";
  }
  const Zug& naechster(const std::string& was) {
    if (pos_ >= zuege_.size()) throw SkriptEnde("Skript zu Ende bei " + was);
    return zuege_[pos_++];
  }
  std::vector<Zug> zuege_;
  size_t pos_ = 0;
};

int alleBreiten(const std::string&) {
  return 0;
}

struct Beispiel {
  int32_t art;
  int32_t bereich;
  std::vector<Zug> zuege;
  const char* aufgabe;
  const char* loesung;
};

void PrintTo(const Beispiel& b, std::ostream* os) {
  *os << b.art << "/" << b.bereich << " " << b.aufgabe;
}

class BeispielTest : public testing::TestWithParam<Beispiel> {};

TEST_P(BeispielTest, FesteZuegeGebenDieAufgabe) {
  const Beispiel& b = GetParam();
  SCOPED_TRACE(std::to_string(b.art) + "/" + std::to_string(b.bereich) + " " + b.aufgabe);
  SkriptZufall zufall(b.zuege);
  TAufgabe a;
  a.Aufgabenart = b.art;
  a.Richtig = true;
  long long versuche = 0;
  try {
    versuche = NeueAufgabe(a, b.bereich, 32, alleBreiten, zufall);
  } catch (const SkriptEnde& e) {
    FAIL() << e.what();
  }
  EXPECT_TRUE(zufall.fertig()) << "nicht alle Zuege verbraucht";
  EXPECT_EQ(versuche, 1);
  EXPECT_EQ(a.AufgabeText, b.aufgabe);
  EXPECT_EQ(a.LoesungText, b.loesung);
  EXPECT_EQ(a.Rechenzeichen, b.art < 200 ? '+' : b.art < 300 ? '-' : b.art < 400 ? 'x' : ':');
  EXPECT_EQ(a.Aufgabenart, b.art);
  EXPECT_TRUE(a.Richtig) << "Richtig gehoert der Antwortpruefung";
}

// Each script draws exactly what the kind's steps ask for. A U of exactly 0.5
// is not "below one half"; a U of exactly 0.2 picks the rare placement.
INSTANTIATE_TEST_SUITE_P(
    Beispiele, BeispielTest,
    testing::Values(
        Beispiel{100, 0, {R(95, 17), R(4, 2), R(77, 32)}, "22+33=", "55"},
        Beispiel{100, 1, {R(95, 49), R(4, 0), R(45, 38), U(0.7), U(0.2)}, "54+(-39)=", "15"},
        Beispiel{100, 1, {R(95, 40), R(4, 3), R(54, 1), U(0.1), U(0.5)}, "-45+2=", "-43"},
        // The first round has no comma in A and starts again.
        Beispiel{100,
                 2,
                 {R(95, 10), R(4, 0), R(84, 5), R(95, 92), R(4, 2), R(2, 0), R(2, 1)},
                 "0,97+0,1=",
                 "1,07"},
        Beispiel{110, 0, {R(95, 66), R(4, 1), R(28, 13)}, "710+140=", "850"},
        Beispiel{200, 1, {R(95, 11), R(4, 0), R(16, 7), U(0.3), U(0.4)}, "-16-(-8)=", "-8"},
        // 0,6 - 3,5 is exchanged so that the difference is not negative.
        Beispiel{200, 2, {R(95, 55), R(4, 2), R(60, 34), R(2, 1)}, "3,5-0,6=", "2,9"},
        Beispiel{210, 1, {R(95, 15), R(4, 3), R(20, 19), U(0.9), U(0.6)}, "200-200=", "0"},
        Beispiel{300, 0, {R(4, 0), R(10, 5), R(10, 7), U(0.6)}, "6 x 9=", "54"},
        Beispiel{300,
                 3,
                 {R(4, 1), R(10, 8), U(0.9), R(10, 2), U(0.1), U(0.5), U(0.7)},
                 "0,9 x (-4)=",
                 "-3,6"},
        // First round: 7 x 1 has no decimals and starts again.
        Beispiel{320,
                 2,
                 {R(4, 2), R(100, 6), R(10, 3), U(0.2), R(3, 0), U(0.9), R(4, 0), R(100, 38),
                  R(10, 8), U(0.21), U(0.3)},
                 "1,0 x 39=",
                 "39"},
        // First round: 3 : 3 has the quotient equal to the divisor.
        Beispiel{400,
                 0,
                 {R(4, 0), R(10, 2), R(10, 1), U(0.9), R(4, 3), R(10, 6), R(10, 9), U(0.4)},
                 "77 : 7=",
                 "11"},
        Beispiel{400,
                 3,
                 {R(4, 0), R(10, 7), U(0.8), R(10, 3), U(0.6), U(0.9), U(0.5)},
                 "4,0 : 0,5=",
                 "8"},
        Beispiel{410, 1, {R(4, 2), R(8, 1), U(0.2), R(10, 3), U(0.8), U(0.1)}, "-65 : (-13)=", "5"},
        // Decimal placement, the remaining patterns.
        Beispiel{310, 2, {R(4, 0), R(20, 6), R(10, 3), U(0.1), U(0.7)}, "7 x 0,1=", "0,7"},
        Beispiel{310,
                 3,
                 {R(4, 1), R(20, 6), U(0.4), R(10, 3), U(0.6), U(0.2), U(0.4)},
                 "5 x 0,1=",
                 "0,5"},
        Beispiel{300,
                 3,
                 {R(4, 2), R(10, 6), U(0.6), R(10, 3), U(0.6), U(0.2), R(3, 2), U(0.3), U(0.6)},
                 "7 x (-0,01)=",
                 "-0,07"},
        Beispiel{320,
                 3,
                 {R(4, 3), R(100, 12), U(0.3), R(10, 0), U(0.7), U(0.1), R(4, 3), U(0.2), U(0.9)},
                 "0,013 x 2=",
                 "0,026"},
        Beispiel{320,
                 2,
                 {R(4, 3), R(100, 1), R(10, 9), U(0.3), R(3, 2), R(3, 2), U(0.9)},
                 "0,02 x 0,11=",
                 "0,0022"},
        Beispiel{410, 2, {R(4, 2), R(8, 7), R(10, 0), U(0.9), U(0.9)}, "0,38 : 0,2=", "1,9"},
        // The factor 0,1 of the rare placement loses the sign drawn before.
        Beispiel{300,
                 3,
                 {R(4, 0), R(10, 4), U(0.9), R(10, 5), U(0.1), U(0.05), U(0.8)},
                 "5 x 0,1=",
                 "0,5"},
        // 120 allows sums up to 1000.
        Beispiel{120, 0, {R(995, 994), R(4, 1)}, "999+1=", "1000"}));

TEST(NeueAufgabeTest, UnbekannteArtGibtAdditionBis100) {
  for (int32_t art : {0, 1, 99, 101, 150, 500, -100, 2147483647}) {
    SkriptZufall zufall({R(95, 17), R(4, 2), R(77, 32)});
    TAufgabe a;
    a.Aufgabenart = art;
    EXPECT_EQ(NeueAufgabe(a, 0, 32, alleBreiten, zufall), 1);
    EXPECT_EQ(a.AufgabeText, "22+33=") << art;
    EXPECT_EQ(a.LoesungText, "55") << art;
    EXPECT_EQ(a.Rechenzeichen, '+');
    EXPECT_EQ(a.Aufgabenart, art) << "der Code selbst bleibt";
    EXPECT_EQ(GueltigeAufgabenart(art), 100);
  }
  EXPECT_EQ(GueltigeAufgabenart(410), 410);
}

TEST(NeueAufgabeTest, UnbekannterBereichGibtNatuerlicheZahlen) {
  for (int32_t bereich : {-1, 4, 99}) {
    SkriptZufall zufall({R(95, 17), R(4, 2), R(77, 32)});
    TAufgabe a;
    a.Aufgabenart = 100;
    NeueAufgabe(a, bereich, 32, alleBreiten, zufall);
    EXPECT_EQ(a.AufgabeText, "22+33=");
    EXPECT_TRUE(zufall.fertig());
  }
}

// Only the board's two cell sizes are known to hold tasks; any other size is
// refused at once instead of drawing until the attempts run out.
TEST(NeueAufgabeTest, UnbekannteFeldgroesseWirdAbgelehnt) {
  for (int32_t feldgroesse : {12, 0, -24, 16, 25, 64}) {
    Mt64Zufall zufall(7);
    long long gemessen = 0;
    // A measure as a font gives it; it stops a generator that keeps drawing.
    const TextBreite breite = [&](const std::string& t) {
      if (++gemessen > 100000) throw std::runtime_error("100 000 Texte gemessen");
      return static_cast<int>(5 * t.size());
    };
    TAufgabe a;
    a.Aufgabenart = 100;
    EXPECT_THROW(NeueAufgabe(a, 0, feldgroesse, breite, zufall), std::invalid_argument)
        << feldgroesse;
    EXPECT_EQ(gemessen, 0) << feldgroesse;
  }
  for (int32_t feldgroesse : {24, 32}) {
    Mt64Zufall zufall(7);
    TAufgabe a;
    a.Aufgabenart = 100;
    EXPECT_GE(NeueAufgabe(a, 0, feldgroesse, alleBreiten, zufall), 1);
  }
}

// The width check: a text as wide as 2 x feldgroesse is too wide; the next
// attempt is a completely new task.
TEST(NeueAufgabeTest, ZuBreiteAufgabeWirdNeuGezogen) {
  struct Fall {
    int32_t feldgroesse;
    std::vector<int> breiten;  // returned for the attempts in turn
    long long versuche;
  };
  const Fall faelle[] = {
      {24, {48, 47}, 2}, {32, {64, 63}, 2}, {24, {100, 48, 0}, 3}, {32, {47}, 1}};
  for (const Fall& f : faelle) {
    std::vector<Zug> zuege;
    // Attempt i draws A = 5 + i, B = 1.
    for (size_t i = 0; i < f.breiten.size(); ++i)
      zuege.insert(zuege.end(),
                   {R(95, static_cast<int32_t>(i)), R(4, 0), R(94 - static_cast<int32_t>(i), 0)});
    SkriptZufall zufall(zuege);
    std::vector<std::string> gemessen;
    const TextBreite breite = [&](const std::string& t) {
      gemessen.push_back(t);
      return f.breiten.at(gemessen.size() - 1);
    };
    TAufgabe a;
    a.Aufgabenart = 100;
    EXPECT_EQ(NeueAufgabe(a, 0, f.feldgroesse, breite, zufall), f.versuche);
    EXPECT_TRUE(zufall.fertig());
    ASSERT_EQ(gemessen.size(), f.breiten.size());
    const std::string letzte = std::to_string(4 + f.versuche) + "+1=";
    EXPECT_EQ(gemessen.back(), letzte);
    EXPECT_EQ(a.AufgabeText, letzte);
    EXPECT_EQ(a.LoesungText, std::to_string(5 + f.versuche));
  }
}

const int32_t kArten[] = {100, 110, 120, 200, 210, 300, 310, 320, 400, 410};

std::vector<TAufgabe> erzeuge(int32_t art, int32_t bereich, int anzahl) {
  Mt64Zufall zufall(7);
  TAufgabe a;
  a.Aufgabenart = art;
  std::vector<TAufgabe> alle;
  for (int i = 0; i < anzahl; ++i) {
    NeueAufgabe(a, bereich, 32, alleBreiten, zufall);
    alle.push_back(a);
  }
  return alle;
}

pruefung::Zerlegung zerlegt(const TAufgabe& a) {
  pruefung::Zerlegung z;
  EXPECT_EQ(pruefung::zerlegen(a.AufgabeText, z), "") << a.AufgabeText;
  return z;
}

// Many tasks per kind and range from the program's generator; every one must
// pass the independent check (exact answer, form, signs, commas, bounds).
TEST(NeueAufgabeTest, VieleAufgabenHaltenDieRegeln) {
  constexpr int kAnzahl = 3000;
  for (int32_t art : kArten) {
    for (int32_t bereich = 0; bereich < 4; ++bereich) {
      Mt64Zufall zufall(static_cast<uint64_t>(art * 10 + bereich));
      TAufgabe a;
      a.Aufgabenart = art;
      bool negativ = false;
      bool klammer = false;
      for (int i = 0; i < kAnzahl; ++i) {
        ASSERT_EQ(NeueAufgabe(a, bereich, 24, alleBreiten, zufall), 1);
        const std::string fehler =
            pruefung::pruefeAufgabe(art, bereich, a.AufgabeText, a.LoesungText);
        ASSERT_EQ(fehler, "") << art << "/" << bereich << ": " << a.AufgabeText << " "
                              << a.LoesungText;
        const pruefung::Zerlegung z = zerlegt(a);
        negativ = negativ || z.a.wert < 0 || z.b.wert < 0;
        klammer = klammer || a.AufgabeText.find('(') != std::string::npos;
      }
      const bool neg = bereich == 1 || bereich == 3;
      EXPECT_EQ(negativ, neg) << art << "/" << bereich;
      EXPECT_EQ(klammer, neg) << art << "/" << bereich;
    }
  }
}

// The whole spread of numbers occurs: every pair of factors of the small
// multiplication table, the divisor 1, every first summand and the largest
// sum, and all four combinations of signs.
TEST(NeueAufgabeTest, AlleZahlenKommenVor) {
  std::set<std::string> einmaleins;
  for (const TAufgabe& a : erzeuge(300, 0, 20000)) einmaleins.insert(a.AufgabeText);
  std::set<std::string> erwartet;
  for (int x = 1; x <= 11; ++x)
    for (int y = 1; y <= 11; ++y)
      if ((x <= 10 && y >= 2) || (y <= 10 && x >= 2))
        erwartet.insert(std::to_string(x) + " x " + std::to_string(y) + "=");
  EXPECT_EQ(einmaleins, erwartet);

  std::set<std::string> teilen;
  for (const TAufgabe& a : erzeuge(400, 0, 20000)) teilen.insert(a.AufgabeText);
  EXPECT_TRUE(teilen.count("4 : 1=")) << "Divisor 1";
  EXPECT_TRUE(teilen.count("110 : 10=")) << "groesster Dividend";

  std::set<long long> summanden;
  bool hundert = false;
  for (const TAufgabe& a : erzeuge(100, 0, 20000)) {
    summanden.insert(zerlegt(a).a.wert / pruefung::kSkala);
    hundert = hundert || a.AufgabeText == "99+1=";
  }
  EXPECT_EQ(summanden.size(), 95u);
  EXPECT_EQ(*summanden.begin(), 5);
  EXPECT_TRUE(hundert);

  for (int32_t art : kArten) {
    std::set<std::pair<bool, bool>> vorzeichen;
    for (const TAufgabe& a : erzeuge(art, 3, 400)) {
      const pruefung::Zerlegung z = zerlegt(a);
      vorzeichen.insert({z.a.wert < 0, z.b.wert < 0});
    }
    EXPECT_EQ(vorzeichen.size(), 4u) << art;
  }
}

// In the decimal ranges the comma stands on the first factor only, on the
// second only or on both, and 0,1 occurs as a factor; a division may come out
// with integers only.
TEST(NeueAufgabeTest, KommaStelleInDenDezimalbereichen) {
  for (int32_t art : {300, 320}) {
    std::set<std::pair<bool, bool>> muster;
    bool nullKommaEins = false;
    for (const TAufgabe& a : erzeuge(art, 2, 4000)) {
      const pruefung::Zerlegung z = zerlegt(a);
      muster.insert({z.a.komma, z.b.komma});
      nullKommaEins = nullKommaEins || z.a.wert == 1000 || z.b.wert == 1000;
    }
    EXPECT_EQ(muster, (std::set<std::pair<bool, bool>>{{false, true}, {true, false}, {true, true}}))
        << art;
    EXPECT_TRUE(nullKommaEins) << art;
  }
  bool ganz = false;
  for (const TAufgabe& a : erzeuge(400, 2, 4000))
    ganz = ganz || a.AufgabeText.find(',') == std::string::npos;
  EXPECT_TRUE(ganz);
}

}  // namespace
}  // namespace zw
