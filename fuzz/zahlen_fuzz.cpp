// Number texts and exact decimals: NormalizeNumber, GroupDigits and the
// decimal numbers of the task generator, checked against exact arithmetic on
// integers of any size.
//
// Invariants:
// - NormalizeNumber follows its four steps on any text, and
//   NormalizeNumberTimes(s, k) equals k passes of NormalizeNumber;
// - every way a child may write a number (leading zeros, trailing zeros after
//   the comma, blanks, brackets, a leading "+") normalises to the same text,
//   which reads back as exactly the number;
// - GroupDigits keeps the digits of any number and groups them by three;
// - the text of a decimal reads back as exactly its value, in the written
//   form (no superfluous zeros, decimals grouped by three);
// - DezVergleich, DezMal, DezPlus and DezMinus give the exact result, and they
//   refuse (std::overflow_error, leaving the result as it was) exactly when
//   that result does not fit a 32-bit mantissa or the exponent bound.
#include <fuzzer/FuzzedDataProvider.h>

#include <climits>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

#include "fuzz/grosszahl.h"
#include "common/zahltext.h"
#include "tasks/dezimal.h"

namespace {

using zw::TDezZahl;
using zw::fuzz::Grosszahl;

constexpr int kSkala = 2 * zw::kDezExponentGrenze;  // every value x 10^60 is an integer

void pruefe(bool bedingung) {
  if (!bedingung) std::abort();
}

// NormalizeNumber as its rules read, step by step.
std::string normalisiertNachRegeln(std::string s) {
  if (s.size() >= 2 && s[0] == '+') s.erase(0, 1);
  std::string ohne;
  for (char ch : s)
    if (ch != ' ' && ch != '(' && ch != ')') ohne += ch;
  s = ohne;
  if (!s.empty()) {
    while (s.size() >= 2 && s[0] == '0' && s[1] != ',') s.erase(0, 1);
    if (s.find(',') != std::string::npos)
      while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == ',') s.pop_back();
  }
  std::string aus;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '+' && i + 1 < s.size() && s[i + 1] == '-') continue;  // the "-" follows
    aus += s[i];
  }
  return aus;
}

// The value x 10^skala of a number text "-?digits(,digits)?", blanks
// anywhere ignored; nothing for any other text or more than skala decimals.
std::optional<Grosszahl> textWert(const std::string& text, int skala) {
  std::string s;
  for (char ch : text)
    if (ch != ' ') s += ch;
  size_t i = 0;
  const bool negativ = !s.empty() && s[0] == '-';
  if (negativ) ++i;
  Grosszahl wert;
  size_t ziffern = 0;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, ++ziffern)
    wert = wert.mal10(1) + Grosszahl(s[i] - '0');
  if (ziffern == 0) return std::nullopt;
  int stellen = 0;
  if (i < s.size()) {
    if (s[i] != ',') return std::nullopt;
    for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, ++stellen)
      wert = wert.mal10(1) + Grosszahl(s[i] - '0');
    if (i < s.size() || stellen == 0 || stellen > skala) return std::nullopt;
  }
  wert = wert.mal10(skala - stellen);
  return negativ ? -wert : wert;
}

// m x 10^e x 10^kSkala, for |e| <= kDezExponentGrenze.
Grosszahl wertVon(long long m, int e) {
  return Grosszahl(m).mal10(e + kSkala);
}

// The written form of a decimal: sign, integer part without superfluous
// zeros, a comma exactly for a negative exponent, decimals without trailing
// zeros (but at least one) in groups of three; and its value.
void pruefeText(const TDezZahl& z) {
  std::string t = z.Text;
  pruefe(z.KlammerText == (z.Mantisse < 0 ? "(" + z.Text + ")" : z.Text));
  if (z.Mantisse < 0) {
    pruefe(!t.empty() && t[0] == '-');
    t.erase(0, 1);
  }
  const size_t komma = t.find(',');
  const std::string ganz = t.substr(0, komma);
  pruefe(!ganz.empty() && ganz.find_first_not_of("0123456789") == std::string::npos);
  // Zero with a positive exponent keeps its appended zeros ("0000" for 0e3),
  // as the written form is built: digits of the mantissa, then the zeros.
  if (z.Mantisse == 0 && z.Exponent > 0)
    pruefe(ganz == std::string(static_cast<size_t>(z.Exponent) + 1, '0'));
  else
    pruefe(ganz.size() == 1 || ganz[0] != '0');
  pruefe((komma != std::string::npos) == (z.Exponent < 0));
  if (komma != std::string::npos) {
    const std::string bruch = t.substr(komma + 1);
    // Groups of three separated by one blank; the last one 1 to 3 digits.
    size_t gruppe = 0;
    for (size_t i = 0; i < bruch.size(); ++i) {
      if (bruch[i] == ' ') {
        pruefe(gruppe == 3 && i + 1 < bruch.size());
        gruppe = 0;
      } else {
        pruefe(bruch[i] >= '0' && bruch[i] <= '9' && gruppe < 3);
        ++gruppe;
      }
    }
    pruefe(gruppe >= 1);
    pruefe(bruch.back() != '0' || bruch == "0");
  }
  const auto wert = textWert(z.Text, kSkala);
  pruefe(wert && *wert == wertVon(z.Mantisse, z.Exponent));
}

// Decimals of a decimal's text as DezPlus counts them (",0" added to an
// integer): the decimals of m x 10^e without trailing zeros, at least one.
int textStellen(int32_t m, int32_t e) {
  if (e >= 0 || m == 0) return 1;
  int stellen = -e;
  for (long long b = m; stellen > 1 && b % 10 == 0; b /= 10) --stellen;
  return stellen;
}

TDezZahl zahlZiehen(FuzzedDataProvider& fdp) {
  const int32_t m = fdp.ConsumeIntegral<int32_t>();
  const int32_t e =
      fdp.ConsumeIntegralInRange<int32_t>(-zw::kDezExponentGrenze - 2, zw::kDezExponentGrenze + 2);
  const bool zuGross = e > zw::kDezExponentGrenze || e < -zw::kDezExponentGrenze;
  try {
    TDezZahl z = zw::Dez(m, e);
    pruefe(!zuGross);
    return z;
  } catch (const std::out_of_range&) {
    pruefe(zuGross);
  }
  return zw::Dez(m, e < 0 ? -zw::kDezExponentGrenze : zw::kDezExponentGrenze);
}

void normalisieren(FuzzedDataProvider& fdp) {
  const size_t mal = fdp.ConsumeIntegralInRange<size_t>(0, 6);
  const std::string s = fdp.ConsumeRandomLengthString(256);
  const std::string einmal = zw::NormalizeNumber(s);
  pruefe(einmal == normalisiertNachRegeln(s));
  std::string wiederholt = s;
  for (size_t i = 0; i < mal; ++i) wiederholt = zw::NormalizeNumber(wiederholt);
  pruefe(zw::NormalizeNumberTimes(s, mal) == wiederholt);
}

// A number as a child might type or a task might show it.
void schreibweisen(FuzzedDataProvider& fdp) {
  const TDezZahl z = zahlZiehen(fdp);
  pruefeText(z);
  std::string t = z.Text;
  const bool negativ = z.Mantisse < 0;
  if (!negativ) t.insert(0, fdp.ConsumeIntegralInRange<size_t>(0, 3), '0');
  if (fdp.ConsumeBool()) {
    if (t.find(',') == std::string::npos) t += ',';
    t.append(fdp.ConsumeIntegralInRange<size_t>(0, 3), '0');
  }
  const size_t blanks = fdp.ConsumeIntegralInRange<size_t>(0, 3);
  for (size_t i = 0; i < blanks; ++i)
    t.insert(fdp.ConsumeIntegralInRange<size_t>(0, t.size()), " ");
  if (fdp.ConsumeBool()) t = "(" + t + ")";
  if (fdp.ConsumeBool()) t = "+" + t;
  const std::string n = zw::NormalizeNumber(t);
  pruefe(n == zw::NormalizeNumber(z.Text));
  // No blank, no superfluous zero: a normalised answer is one of its kind.
  pruefe(n.find(' ') == std::string::npos);
  if (n.find(',') != std::string::npos) pruefe(n.back() != '0' && n.back() != ',');
  const size_t start = negativ ? 1 : 0;
  pruefe(n.size() > start && (n[start] != '0' || n.size() == start + 1 || n[start + 1] == ','));
  const auto wert = textWert(n, kSkala);
  pruefe(wert && *wert == wertVon(z.Mantisse, z.Exponent));
}

void gruppieren(FuzzedDataProvider& fdp) {
  const long long n = fdp.ConsumeIntegral<long long>();
  const std::string g = zw::GroupDigits(n);
  // The digits of n, written without the library.
  __int128 b = n < 0 ? -static_cast<__int128>(n) : n;
  std::string ziffern;
  do {
    ziffern.insert(ziffern.begin(), static_cast<char>('0' + static_cast<int>(b % 10)));
    b /= 10;
  } while (b != 0);
  std::string erwartet;
  for (size_t i = 0; i < ziffern.size(); ++i) {
    if (i > 0 && (ziffern.size() - i) % 3 == 0) erwartet += ' ';
    erwartet += ziffern[i];
  }
  pruefe(g == (n < 0 ? "-" : "") + erwartet);
}

// -1, 0 or 1 for m1 x 10^e1 against m2 x 10^e2, for any exponents: the
// digits without trailing zeros and the place of the leading digit.
int vergleichBeliebig(int32_t m1, int32_t e1, int32_t m2, int32_t e2) {
  if ((m1 < 0) != (m2 < 0)) return m1 < 0 ? -1 : 1;
  const auto form = [](int32_t m, int32_t e, std::string& ziffern, long long& platz) {
    ziffern = std::to_string(m < 0 ? -static_cast<long long>(m) : m);
    long long exp = e;
    while (ziffern.size() > 1 && ziffern.back() == '0') {
      ziffern.pop_back();
      ++exp;
    }
    platz = static_cast<long long>(ziffern.size()) + exp;
  };
  std::string z1, z2;
  long long p1 = 0, p2 = 0;
  form(m1, e1, z1, p1);
  form(m2, e2, z2, p2);
  int betrag;
  if (z1 == "0" || z2 == "0")
    betrag = (z1 == "0" ? 0 : 1) - (z2 == "0" ? 0 : 1);
  else if (p1 != p2)
    betrag = p1 < p2 ? -1 : 1;
  else
    betrag = z1 < z2 ? -1 : (z1 > z2 ? 1 : 0);  // same place: digit by digit
  return m1 < 0 ? -betrag : betrag;
}

void rechnen(FuzzedDataProvider& fdp) {
  const int art = fdp.ConsumeIntegralInRange<int>(0, 4);
  if (art == 4) {
    // Comparison reads only mantissa and exponent, of any size.
    TDezZahl x, y;
    x.Mantisse = fdp.ConsumeIntegral<int32_t>();
    x.Exponent = fdp.ConsumeBool() ? fdp.ConsumeIntegral<int32_t>()
                                   : fdp.ConsumeIntegralInRange<int32_t>(-12, 12);
    y.Mantisse = fdp.ConsumeIntegral<int32_t>();
    y.Exponent = fdp.ConsumeBool() ? fdp.ConsumeIntegral<int32_t>()
                                   : fdp.ConsumeIntegralInRange<int32_t>(-12, 12);
    pruefe(zw::DezVergleich(x, y) ==
           vergleichBeliebig(x.Mantisse, x.Exponent, y.Mantisse, y.Exponent));
    return;
  }
  const TDezZahl x = zahlZiehen(fdp);
  const TDezZahl y = zahlZiehen(fdp);
  const Grosszahl wx = wertVon(x.Mantisse, x.Exponent);
  const Grosszahl wy = wertVon(y.Mantisse, y.Exponent);
  if (art == 0) {
    const int v = zw::DezVergleich(x, y);
    pruefe(v == vergleich(wx, wy));
    pruefe(v == vergleichBeliebig(x.Mantisse, x.Exponent, y.Mantisse, y.Exponent));
    return;
  }
  TDezZahl r = zw::Dez(12345, -2);
  const TDezZahl vorher = r;
  // The exact result as a mantissa for the exponent the operation must give.
  Grosszahl mantisse;
  int32_t exponent = 0;
  if (art == 1) {
    mantisse = Grosszahl(static_cast<long long>(x.Mantisse) * y.Mantisse);
    exponent = x.Exponent + y.Exponent;
  } else {
    const int d =
        std::max(textStellen(x.Mantisse, x.Exponent), textStellen(y.Mantisse, y.Exponent));
    exponent = -d;
    // (x +/- y) x 10^d, computed at the common scale: kSkala - d is never
    // negative, and the sum has at most d decimals.
    const Grosszahl summe = art == 2 ? wx + wy : wx - wy;
    // mantisse x 10^(kSkala - d) == summe; find mantisse by its bounds below.
    const Grosszahl untere = Grosszahl(INT32_MIN).mal10(kSkala - d);
    const Grosszahl obere = Grosszahl(INT32_MAX).mal10(kSkala - d);
    const bool passt = vergleich(summe, untere) >= 0 && vergleich(summe, obere) <= 0 &&
                       d <= zw::kDezExponentGrenze;
    try {
      if (art == 2)
        zw::DezPlus(r, x, y);
      else
        zw::DezMinus(r, x, y);
      pruefe(passt);
      pruefe(r.Exponent == exponent);
      pruefe(Grosszahl(r.Mantisse).mal10(kSkala - d) == summe);
    } catch (const std::overflow_error&) {
      pruefe(!passt);
      pruefe(r.Mantisse == vorher.Mantisse && r.Exponent == vorher.Exponent &&
             r.Text == vorher.Text && r.KlammerText == vorher.KlammerText);
      return;
    }
    pruefeText(r);
    return;
  }
  const bool passt = vergleich(mantisse, Grosszahl(INT32_MIN)) >= 0 &&
                     vergleich(mantisse, Grosszahl(INT32_MAX)) <= 0 &&
                     exponent >= -zw::kDezExponentGrenze && exponent <= zw::kDezExponentGrenze;
  try {
    zw::DezMal(r, x, y);
    pruefe(passt);
    pruefe(Grosszahl(r.Mantisse) == mantisse && r.Exponent == exponent);
  } catch (const std::overflow_error&) {
    pruefe(!passt);
    pruefe(r.Mantisse == vorher.Mantisse && r.Exponent == vorher.Exponent &&
           r.Text == vorher.Text && r.KlammerText == vorher.KlammerText);
    return;
  }
  pruefeText(r);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider fdp(data, size);
  switch (fdp.ConsumeIntegralInRange<int>(0, 3)) {
    case 0:
      normalisieren(fdp);
      break;
    case 1:
      schreibweisen(fdp);
      break;
    case 2:
      gruppieren(fdp);
      break;
    default:
      rechnen(fdp);
      break;
  }
  return 0;
}
