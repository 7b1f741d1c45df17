/*
 * Turns a task text into its sign and two numbers, and numbers back into text, using integers
 * throughout. AufgabeLesen cuts off the '=', looks for the sign and hands both sides to ZahlLesen,
 * which gathers the digits in the mantissa and counts the decimals in the exponent. Amounts can be
 * compared or added once GemeinsamerExponent and MantisseBei have put them on one exponent.
 */
#include "tasks/aufgabentext.h"

#include <algorithm>

namespace zw {

namespace {

std::string_view ohneRand(std::string_view t) {
  while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
  while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
  return t;
}

}  // namespace

std::optional<Zahl> ZahlLesen(std::string_view text) {
  text = ohneRand(text);
  bool negativ = false;
  if (!text.empty() && text.front() == '-') {
    negativ = true;
    text.remove_prefix(1);
  }
  Zahl z;
  int ziffern = 0;
  bool komma = false;
  bool ziffernNachKomma = false;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      // Leading zeros count too. The limit keeps the mantissa below 10^15, far inside 64 bits.
      if (++ziffern > 15) return std::nullopt;
      z.mantisse = z.mantisse * 10 + (c - '0');
      if (komma) {
        // "2,75" ends as mantissa 275 with exponent -2.
        --z.exponent;
        ziffernNachKomma = true;
      }
    } else if (c == ',' && !komma && ziffern > 0) {
      komma = true;
    } else if (c == ' ' && komma) {
      // Groups of three decimals.
    } else {
      return std::nullopt;
    }
  }
  if (ziffern == 0 || (komma && !ziffernNachKomma)) return std::nullopt;
  if (negativ) z.mantisse = -z.mantisse;
  return z;
}

std::optional<GeleseneAufgabe> AufgabeLesen(std::string_view text) {
  text = ohneRand(text);
  if (text.empty() || text.back() != '=') return std::nullopt;
  text.remove_suffix(1);
  // The sign: the first '+', '-', 'x' or ':' after the first number (a
  // leading '-' belongs to it).
  size_t stelle = std::string_view::npos;
  // Starts at 1 so that "-17+(-37)=" is split at the '+' and not at its leading '-'.
  for (size_t i = 1; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+' || c == '-' || c == 'x' || c == ':') {
      stelle = i;
      break;
    }
  }
  if (stelle == std::string_view::npos) return std::nullopt;
  GeleseneAufgabe g;
  g.zeichen = text[stelle];
  std::string_view zweiter = ohneRand(text.substr(stelle + 1));
  // Only a negative second number stands in brackets.
  if (!zweiter.empty() && zweiter.front() == '(') {
    if (zweiter.size() < 3 || zweiter.back() != ')' || zweiter[1] != '-') return std::nullopt;
    zweiter = zweiter.substr(1, zweiter.size() - 2);
  } else if (!zweiter.empty() && zweiter.front() == '-') {
    return std::nullopt;
  }
  const auto a = ZahlLesen(text.substr(0, stelle));
  const auto b = ZahlLesen(zweiter);
  if (!a || !b) return std::nullopt;
  g.a = *a;
  g.b = *b;
  return g;
}

int32_t GemeinsamerExponent(const Zahl& x, const Zahl& y) {
  return std::min(x.exponent, y.exponent);
}

int64_t MantisseBei(const Zahl& z, int32_t exponent) {
  int64_t m = z.mantisse;
  // The exponent must not be above the number's own, or the mantissa comes back unscaled. 1,5 at
  // -2 gives 15 x 10 = 150.
  for (int32_t e = z.exponent; e > exponent; --e) m *= 10;
  return m;
}

std::string ZahlText(const Zahl& z) {
  const bool negativ = z.mantisse < 0;
  const std::string ziffern = std::to_string(negativ ? -z.mantisse : z.mantisse);
  // Needs an exponent of 0 or less; a positive one would wrap to a huge size.
  const size_t nachKomma = static_cast<size_t>(-z.exponent);
  std::string text;
  if (negativ) text.push_back('-');
  if (nachKomma == 0) return text.append(ziffern);
  // Leading zeros up to one before the comma.
  const size_t laenge = std::max(ziffern.size(), nachKomma + 1);
  for (size_t i = 0; i < laenge; ++i) {
    if (i == laenge - nachKomma) text.push_back(',');
    const size_t vorne = laenge - ziffern.size();
    text.push_back(i < vorne ? '0' : ziffern[i - vorne]);
  }
  return text;
}

}  // namespace zw
