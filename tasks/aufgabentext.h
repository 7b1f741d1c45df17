#pragma once
// Reads a task text back into its numbers: "36+7=", "7 x 8=",
// "-17+(-37)=", "2,75-1,5=", "0,123 4 : 2=" as the generator writes them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zw {

// A number of a task: mantisse x 10^exponent, exponent <= 0 (the digits
// after the comma), as written.
struct Zahl {
  int64_t mantisse = 0;
  int32_t exponent = 0;
  bool operator==(const Zahl&) const = default;
};

struct GeleseneAufgabe {
  char zeichen = '+';  // '+', '-', 'x' or ':'
  Zahl a;
  Zahl b;
};

// A number as the game writes it: an optional '-', digits, an optional comma
// with digits (blanks between groups allowed); nothing for anything else or
// more than 15 digits.
std::optional<Zahl> ZahlLesen(std::string_view text);
// The task's sign and numbers; nothing for a text the generator does not make.
std::optional<GeleseneAufgabe> AufgabeLesen(std::string_view text);

// Both numbers at the exponent of the one with more decimals.
int32_t GemeinsamerExponent(const Zahl& x, const Zahl& y);
int64_t MantisseBei(const Zahl& z, int32_t exponent);
// The number written as a child writes it (decimal comma, no grouping).
std::string ZahlText(const Zahl& z);

}  // namespace zw
