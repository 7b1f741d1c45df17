#pragma once
// Exact decimal numbers: an integer mantissa with a power of ten and the
// number written as a child writes it (decimal comma, groups of three
// decimals separated by a blank, no rounding).
#include <cstdint>
#include <string>
#include <string_view>

namespace zw {

// The largest exponent, either way, a number may have when it is written out.
inline constexpr int32_t kDezExponentGrenze = 30;

struct TDezZahl {
  int32_t Mantisse = 0;
  int32_t Exponent = 0;
  std::string Text;
  std::string KlammerText;
};

// Every operation is exact. The task generator's numbers stay far inside the
// bounds below; beyond them an operation refuses with an exception instead of
// giving a wrong number.

// Builds Text and KlammerText from Mantisse and Exponent. Throws
// std::out_of_range when |Exponent| > kDezExponentGrenze.
void DezTexte(TDezZahl& z);
// A number from mantissa and exponent with its texts built.
TDezZahl Dez(int32_t mantisse, int32_t exponent);
// Digits after the comma, blanks not counted; 0 without a comma.
int Nachkommastellen(std::string_view text);
// -1, 0 or 1 by value, for any mantissas and exponents.
int DezVergleich(TDezZahl X, TDezZahl Y);
// R = X x Y, R = X + Y, R = X - Y. They read the operands' texts (DezPlus,
// DezMinus) or their mantissas and exponents (DezMal). They throw
// std::overflow_error when the result's mantissa does not fit 32 bits or its
// exponent is beyond kDezExponentGrenze; R is then left as it was. DezMinus
// writes -Y afresh and so, like DezTexte, refuses a Y beyond that exponent.
void DezMal(TDezZahl& R, TDezZahl X, TDezZahl Y);
void DezPlus(TDezZahl& R, TDezZahl X, TDezZahl Y);
void DezMinus(TDezZahl& R, TDezZahl X, TDezZahl Y);
// Exchanges Mantisse, Exponent and Text (not KlammerText).
void DezTausch(TDezZahl& X, TDezZahl& Y);

}  // namespace zw
