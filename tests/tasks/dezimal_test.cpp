// Exact decimal numbers: written form, comparison and the three operations.
#include "tasks/dezimal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>

namespace zw {
namespace {

// Feeds fixed numbers to the decimal functions and compares mantissa, exponent and both written
// forms with literal expectations, so a change in scaling shows even where the text stays the
// same. TextFall rows reach DezTexteTest and RechenFall rows reach RechnenTest through
// GoogleTest's parameters, while the other tests loop over tables of their own. Most operands come
// from Dez, which also fills in the texts. Where the exponent is too large for a text, or the text
// must play no part, Mantisse and Exponent are set by hand.
struct TextFall {
  int32_t mantisse;
  int32_t exponent;
  const char* text;
  const char* klammer;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// TextFall. A failing row then reads "57e-3".
void PrintTo(const TextFall& f, std::ostream* os) {
  *os << f.mantisse << "e" << f.exponent;
}

class DezTexteTest : public testing::TestWithParam<TextFall> {};

// Both texts start as "alt", so a text that DezTexte failed to write would show. The number itself
// must come back unreduced: 50e-2 is written "0,5" but keeps mantissa 50 and exponent -2.
TEST_P(DezTexteTest, SchreibtZahlWieAufPapier) {
  const TextFall& f = GetParam();
  SCOPED_TRACE(std::to_string(f.mantisse) + "e" + std::to_string(f.exponent));
  TDezZahl z;
  z.Mantisse = f.mantisse;
  z.Exponent = f.exponent;
  z.Text = "alt";
  z.KlammerText = "alt";
  DezTexte(z);
  EXPECT_EQ(z.Text, f.text);
  EXPECT_EQ(z.KlammerText, f.klammer);
  EXPECT_EQ(z.Mantisse, f.mantisse);
  EXPECT_EQ(z.Exponent, f.exponent);
}

// Trailing zeros after the comma go, but one decimal stays when the exponent is negative: 1200e-3
// gives "1,2" and 1000e-3 gives "1,0". A blank follows every third decimal only if more digits
// come, so 1234560e-7 ends in "456" without a blank. A positive exponent appends that many zeros,
// even to zero: 0e3 gives "0000". Only negative numbers get brackets in KlammerText.
INSTANTIATE_TEST_SUITE_P(
    Beispiele, DezTexteTest,
    testing::Values(
        TextFall{12, 0, "12", "12"}, TextFall{5, 0, "5", "5"}, TextFall{50, -1, "5,0", "5,0"},
        TextFall{57, -3, "0,057", "0,057"}, TextFall{50, -2, "0,5", "0,5"},
        TextFall{100, -2, "1,0", "1,0"}, TextFall{0, -2, "0,0", "0,0"},
        TextFall{5, -3, "0,005", "0,005"}, TextFall{1234, -4, "0,123 4", "0,123 4"},
        TextFall{12345, -4, "1,234 5", "1,234 5"}, TextFall{-39, 0, "-39", "(-39)"},
        TextFall{-36, -3, "-0,036", "(-0,036)"}, TextFall{1250, 0, "1250", "1250"},
        TextFall{5, 2, "500", "500"},
        // Beyond the examples: zero, long fractions, negative with groups.
        TextFall{0, 0, "0", "0"}, TextFall{0, 3, "0000", "0000"}, TextFall{1000, -3, "1,0", "1,0"},
        TextFall{1200, -3, "1,2", "1,2"}, TextFall{1, -7, "0,000 000 1", "0,000 000 1"},
        TextFall{1234567, -7, "0,123 456 7", "0,123 456 7"},
        TextFall{1234560, -7, "0,123 456", "0,123 456"},
        TextFall{-12345, -4, "-1,234 5", "(-1,234 5)"}, TextFall{-7, 1, "-70", "(-70)"}));

TEST(DezTest, DezBautDieTexte) {
  const TDezZahl z = Dez(-5, -1);
  EXPECT_EQ(z.Mantisse, -5);
  EXPECT_EQ(z.Exponent, -1);
  EXPECT_EQ(z.Text, "-0,5");
  EXPECT_EQ(z.KlammerText, "(-0,5)");
}

// Only digits after a comma count. The group blank in "0,123 4" is skipped, giving 4, and the
// blank in "1 234" does not act as a comma, giving 0. An empty text and a comma with nothing
// behind it also give 0.
TEST(NachkommastellenTest, ZaehltZiffernNachDemKomma) {
  struct Fall {
    const char* text;
    int stellen;
  };
  for (const Fall& f :
       {Fall{"0,123 4", 4}, Fall{"12", 0}, Fall{"5,0", 1}, Fall{"", 0}, Fall{"-0,036", 3},
        Fall{"1 234", 0}, Fall{"12,", 0}, Fall{"0,000 000 1", 7}}) {
    EXPECT_EQ(Nachkommastellen(f.text), f.stellen) << f.text;
  }
}

TEST(DezVergleichTest, VergleichtNachDemWert) {
  struct Fall {
    TDezZahl x;
    TDezZahl y;
    int ergebnis;
  };
  // Several rows would come out wrong if mantissas were compared without their exponents: -36e-3
  // is greater than -4e-2 because -0,036 lies above -0,040, although -36 is less than -4. Zero
  // equals zero whatever its exponent.
  const Fall faelle[] = {
      {Dez(30, -1), Dez(3, 0), 0},    {Dez(57, -2), Dez(3, -1), 1},     {Dez(-5, 0), Dez(0, 0), -1},
      {Dez(-5, 0), Dez(-3, 0), -1},   {Dez(0, 0), Dez(0, -3), 0},       {Dez(0, 0), Dez(-1, -3), 1},
      {Dez(5, 2), Dez(499, 0), 1},    {Dez(-5, 2), Dez(-501, 0), 1},    {Dez(1, -4), Dez(0, 0), 1},
      {Dez(-36, -3), Dez(-4, -2), 1}, {Dez(1234, -4), Dez(1234, -4), 0}};
  for (const Fall& f : faelle) {
    EXPECT_EQ(DezVergleich(f.x, f.y), f.ergebnis) << f.x.Text << " ? " << f.y.Text;
    // Swapping the operands must flip the sign exactly, which also pins the result to -1, 0 or 1
    // rather than to some positive or negative number.
    EXPECT_EQ(DezVergleich(f.y, f.x), -f.ergebnis) << f.y.Text << " ? " << f.x.Text;
  }
}

enum class Op { Plus, Minus, Mal };

// The operands are complete TDezZahl values made by Dez while the table is built, so each must
// itself lie within kDezExponentGrenze. The last three fields describe the expected result.
struct RechenFall {
  Op op;
  TDezZahl x;
  TDezZahl y;
  int32_t mantisse;
  int32_t exponent;
  const char* text;
};

// Shows a failing row as a sum, for example "0,57 + 3,0".
void PrintTo(const RechenFall& f, std::ostream* os) {
  *os << f.x.Text << (f.op == Op::Plus ? " + " : f.op == Op::Minus ? " - " : " x ") << f.y.Text;
}

class RechnenTest : public testing::TestWithParam<RechenFall> {};

TEST_P(RechnenTest, ErgebnisIstExaktUndGeschrieben) {
  const RechenFall& f = GetParam();
  SCOPED_TRACE(f.x.Text +
               (f.op == Op::Plus    ? " + "
                : f.op == Op::Minus ? " - "
                                    : " x ") +
               f.y.Text);
  const TDezZahl x = f.x;
  const TDezZahl y = f.y;
  TDezZahl r;
  // A stale text makes it visible if an operation sets the number but does not write its text.
  r.Text = "alt";
  switch (f.op) {
    case Op::Plus:
      DezPlus(r, x, y);
      break;
    case Op::Minus:
      DezMinus(r, x, y);
      break;
    case Op::Mal:
      DezMal(r, x, y);
      break;
  }
  EXPECT_EQ(r.Mantisse, f.mantisse);
  EXPECT_EQ(r.Exponent, f.exponent);
  EXPECT_EQ(r.Text, f.text);
  // The expected bracket form is derived from the result itself, so the table needs no column for
  // it.
  EXPECT_EQ(r.KlammerText, r.Mantisse < 0 ? "(" + r.Text + ")" : r.Text);
  // The operands stay as they were.
  EXPECT_EQ(x.Text, f.x.Text);
  EXPECT_EQ(y.Text, f.y.Text);
}

// Sums and differences take the smaller operand exponent, but at most -1, so whole numbers gain a
// decimal: 5 + 3 gives 80e-1, "8,0". Products multiply the mantissas and add the exponents without
// reducing: 5e-1 x 2e-1 gives 10e-2, written "0,1". The large rows need intermediate values wider
// than 32 bits, as in 1e8 - 99999999 = 1, stored as 10e-1.
INSTANTIATE_TEST_SUITE_P(
    Faelle, RechnenTest,
    testing::Values(RechenFall{Op::Plus, Dez(57, -2), Dez(30, -1), 357, -2, "3,57"},
                    RechenFall{Op::Plus, Dez(-5, -1), Dez(25, -2), -25, -2, "-0,25"},
                    RechenFall{Op::Plus, Dez(5, 0), Dez(3, 0), 80, -1, "8,0"},
                    RechenFall{Op::Plus, Dez(54, 0), Dez(-39, 0), 150, -1, "15,0"},
                    RechenFall{Op::Plus, Dez(97, -2), Dez(1, -1), 107, -2, "1,07"},
                    // Group blanks in an operand's text do not disturb the reading.
                    RechenFall{Op::Plus, Dez(1234, -4), Dez(1, -4), 1235, -4, "0,123 5"},
                    RechenFall{Op::Plus, Dez(5, 2), Dez(1, 0), 5010, -1, "501,0"},
                    RechenFall{Op::Plus, Dez(-36, -3), Dez(-4, -2), -76, -3, "-0,076"},
                    RechenFall{Op::Minus, Dez(2, -1), Dez(73, -3), 127, -3, "0,127"},
                    RechenFall{Op::Minus, Dez(200, 0), Dez(200, 0), 0, -1, "0,0"},
                    RechenFall{Op::Minus, Dez(-16, 0), Dez(-8, 0), -80, -1, "-8,0"},
                    RechenFall{Op::Minus, Dez(6, -1), Dez(35, -1), -29, -1, "-2,9"},
                    RechenFall{Op::Minus, Dez(0, 0), Dez(5, -1), -5, -1, "-0,5"},
                    RechenFall{Op::Minus, Dez(-5, -1), Dez(-5, -1), 0, -1, "0,0"},
                    RechenFall{Op::Mal, Dez(1, -2), Dez(11, -2), 11, -4, "0,001 1"},
                    RechenFall{Op::Mal, Dez(5, -1), Dez(2, -1), 10, -2, "0,1"},
                    RechenFall{Op::Mal, Dez(9, -1), Dez(-4, 0), -36, -1, "-3,6"},
                    RechenFall{Op::Mal, Dez(-13, 0), Dez(-5, 0), 65, 0, "65"},
                    RechenFall{Op::Mal, Dez(0, -1), Dez(-7, 0), 0, -1, "0,0"},
                    // Far outside the generator's numbers, still exact.
                    RechenFall{Op::Minus, Dez(-2147483647, -1), Dez(INT32_MIN, -1), 1, -1, "0,1"},
                    RechenFall{Op::Plus, Dez(1, 20), Dez(-1, 20), 0, -1, "0,0"},
                    RechenFall{Op::Plus, Dez(1, 8), Dez(-99999999, 0), 10, -1, "1,0"},
                    // Operands of up to 40 digits whose sum is small.
                    RechenFall{Op::Minus, Dez(-2134441089, 28), Dez(-2134441089, 28), 0, -1, "0,0"},
                    RechenFall{Op::Plus, Dez(INT32_MAX, kDezExponentGrenze),
                               Dez(-INT32_MAX, kDezExponentGrenze), 0, -1, "0,0"},
                    RechenFall{Op::Plus, Dez(5, 29), Dez(-50, 28), 0, -1, "0,0"},
                    RechenFall{Op::Minus, Dez(INT32_MIN, 30), Dez(INT32_MIN, 30), 0, -1, "0,0"},
                    RechenFall{Op::Mal, Dez(INT32_MIN, 0), Dez(1, 0), INT32_MIN, 0, "-2147483648"},
                    RechenFall{Op::Mal, Dez(1, 20), Dez(1, 10), 1, 30,
                               "1000000000000000000000000000000"}));

// Numbers of any size compare exactly, however far apart their exponents.
TEST(DezVergleichTest, ExaktBeiJedemExponenten) {
  // Sets only the number and never calls DezTexte, which refuses exponents of this size. The
  // comparison therefore has to work from Mantisse and Exponent alone.
  const auto zahl = [](int32_t m, int32_t e) {
    TDezZahl z;
    z.Mantisse = m;
    z.Exponent = e;
    return z;
  };
  struct Fall {
    TDezZahl x;
    TDezZahl y;
    int ergebnis;
  };
  // Scaling both sides to a common exponent is impossible for INT32_MAX against INT32_MIN, and
  // even the difference of those exponents does not fit in 32 bits. 5e-40 against 1e-39 still
  // needs exact digits, since 0,5 is less than 1 at the same scale. Zero ranks by its value, never
  // by its exponent.
  const Fall faelle[] = {
      {zahl(1, 40), zahl(INT32_MAX, 0), 1},
      {zahl(-1, 40), zahl(-INT32_MAX, 0), -1},
      {zahl(5, -40), zahl(1, -39), -1},
      {zahl(1000000000, 0), zahl(1, 9), 0},
      {zahl(INT32_MIN, INT32_MAX), zahl(INT32_MIN, INT32_MIN), -1},
      {zahl(INT32_MAX, INT32_MAX), zahl(1, INT32_MAX), 1},
      {zahl(0, INT32_MAX), zahl(0, INT32_MIN), 0},
      {zahl(1, INT32_MIN), zahl(0, 0), 1},
      {zahl(-1, INT32_MIN), zahl(0, INT32_MAX), -1},
  };
  for (const Fall& f : faelle) {
    const std::string xy = std::to_string(f.x.Mantisse) + "e" + std::to_string(f.x.Exponent) +
                           " ? " + std::to_string(f.y.Mantisse) + "e" +
                           std::to_string(f.y.Exponent);
    EXPECT_EQ(DezVergleich(f.x, f.y), f.ergebnis) << xy;
    EXPECT_EQ(DezVergleich(f.y, f.x), -f.ergebnis) << xy;
  }
}

// A result without a place in a TDezZahl (its mantissa beyond 32 bits, its
// exponent beyond kDezExponentGrenze) is refused, and so is the text of a
// number with such an exponent.
TEST(DezRandTest, UeberlaufWirdAbgelehnt) {
  // Built by hand because DezTexte throws for this exponent. Multiplied by 2e1 its exponent would
  // be INT32_MAX + 1, so the sum of the exponents must not be formed in 32 bits.
  TDezZahl riesig;
  riesig.Mantisse = 3;
  riesig.Exponent = INT32_MAX;
  struct Fall {
    Op op;
    TDezZahl x;
    TDezZahl y;
  };
  // Several rows miss by the smallest step: 0 - INT32_MIN is 2147483648, one more than INT32_MAX,
  // and 1e20 x 1e11 has exponent 31 where 30 is still accepted. INT32_MAX + 1 fails too, as the
  // exponent of -1 would even need the mantissa 21474836480.
  const Fall faelle[] = {
      {Op::Minus, Dez(0, -1), Dez(INT32_MIN, -1)},
      {Op::Minus, Dez(INT32_MAX, 0), Dez(-1, 0)},
      {Op::Plus, Dez(2000000000, 12), Dez(2000000000, 0)},
      {Op::Plus, Dez(1, kDezExponentGrenze), Dez(1, -kDezExponentGrenze)},
      {Op::Mal, Dez(65536, 0), Dez(65536, 0)},
      {Op::Mal, Dez(-1, 0), Dez(INT32_MIN, 0)},
      {Op::Mal, Dez(1, 20), Dez(1, 11)},
      {Op::Mal, riesig, Dez(2, 1)},
  };
  for (const Fall& f : faelle) {
    TDezZahl r = Dez(7, 0);
    switch (f.op) {
      case Op::Plus:
        EXPECT_THROW(DezPlus(r, f.x, f.y), std::overflow_error) << f.x.Text << " + " << f.y.Text;
        break;
      case Op::Minus:
        EXPECT_THROW(DezMinus(r, f.x, f.y), std::overflow_error) << f.x.Text << " - " << f.y.Text;
        break;
      case Op::Mal:
        EXPECT_THROW(DezMal(r, f.x, f.y), std::overflow_error) << f.x.Text << " x " << f.y.Text;
        break;
    }
    EXPECT_EQ(r.Text, "7");  // the result is left as it was
  }
  // The limit is inclusive on both sides, so the first refused exponents lie one step beyond it.
  // The two extremes catch a range check that negates the exponent, because -INT32_MIN does not
  // fit in 32 bits.
  for (int32_t exponent : {kDezExponentGrenze + 1, -kDezExponentGrenze - 1, INT32_MAX, INT32_MIN}) {
    TDezZahl z;
    z.Mantisse = 7;
    z.Exponent = exponent;
    EXPECT_THROW(DezTexte(z), std::out_of_range) << exponent;
  }
  EXPECT_EQ(Dez(7, -kDezExponentGrenze).Text, "0,000 000 000 000 000 000 000 000 000 007");
}

// After DezTausch each KlammerText still belongs to the number that was there before. Code that
// prints the bracket form after a swap must call DezTexte first, as the end of this test does for
// y.
TEST(DezTauschTest, TauschtZahlUndTextAberNichtKlammerText) {
  TDezZahl x = Dez(-39, 0);
  TDezZahl y = Dez(57, -3);
  DezTausch(x, y);
  EXPECT_EQ(x.Mantisse, 57);
  EXPECT_EQ(x.Exponent, -3);
  EXPECT_EQ(x.Text, "0,057");
  EXPECT_EQ(x.KlammerText, "(-39)");
  EXPECT_EQ(y.Mantisse, -39);
  EXPECT_EQ(y.Exponent, 0);
  EXPECT_EQ(y.Text, "-39");
  EXPECT_EQ(y.KlammerText, "0,057");
  DezTexte(y);
  EXPECT_EQ(y.KlammerText, "(-39)");
}

}  // namespace
}  // namespace zw
