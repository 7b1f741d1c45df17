#pragma once
// Exact decimal numbers: an integer mantissa with a power of ten and the
// number written as a child writes it (decimal comma, groups of three
// decimals separated by a blank, no rounding).
#include <cstdint>
#include <string>
#include <string_view>

namespace zw {

struct TDezZahl {
  int32_t Mantisse = 0;
  int32_t Exponent = 0;
  std::string Text;
  std::string KlammerText;
};

// Builds Text and KlammerText from Mantisse and Exponent.
void DezTexte(TDezZahl& z);
// A number from mantissa and exponent with its texts built.
TDezZahl Dez(int32_t mantisse, int32_t exponent);
// Digits after the comma, blanks not counted; 0 without a comma.
int Nachkommastellen(std::string_view text);
// -1, 0 or 1 by value.
int DezVergleich(TDezZahl X, TDezZahl Y);
void DezMal(TDezZahl& R, TDezZahl X, TDezZahl Y);
void DezPlus(TDezZahl& R, TDezZahl X, TDezZahl Y);
void DezMinus(TDezZahl& R, TDezZahl X, TDezZahl Y);
// Exchanges Mantisse, Exponent and Text (not KlammerText).
void DezTausch(TDezZahl& X, TDezZahl& Y);

}  // namespace zw
