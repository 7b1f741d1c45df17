#include "tasks/dezimal.h"

#include <stdexcept>
#include <string>

#include "common/zahltext.h"

namespace zw {

namespace {

// The number m x 10^e written out (see DezTexte); m may be any value whose
// absolute value fits 64 bits, so that -(-2^31) has a text too.
std::string zahlText(long long m, int32_t e) {
  if (e > kDezExponentGrenze || e < -kDezExponentGrenze)
    throw std::out_of_range("TDezZahl: Exponent " + std::to_string(e) + " ist zu groß");
  const unsigned long long betrag =
      m < 0 ? 0ULL - static_cast<unsigned long long>(m) : static_cast<unsigned long long>(m);
  std::string t = std::to_string(betrag);
  if (e > 0) {
    t.append(static_cast<size_t>(e), '0');
  } else {
    const size_t stellen = static_cast<size_t>(-e);
    if (t.size() <= stellen) t.insert(0, stellen + 1 - t.size(), '0');
    t.insert(t.size() - stellen, 1, ',');
  }
  if (!t.empty() && t.back() == ',') t.pop_back();
  if (HasComma(t)) {
    while (t.size() >= 2 && t.back() == '0' && t[t.size() - 2] != ',') t.pop_back();
    if (Nachkommastellen(t) > 3) {
      size_t p = t.find(',');
      while (p + 4 < t.size()) {
        t.insert(p + 4, 1, ' ');
        p += 4;
      }
    }
  }
  return m < 0 ? "-" + t : t;
}

[[noreturn]] void ueberlauf(const char* operation) {
  throw std::overflow_error(std::string(operation) +
                            ": das Ergebnis passt in keine TDezZahl (32-Bit-Mantisse, Exponent "
                            "höchstens " +
                            std::to_string(kDezExponentGrenze) + ")");
}

// A signed decimal integer of any length: its sign and its digits without
// leading zeros (none for zero).
struct Ganzzahl {
  bool negativ = false;
  std::string ziffern;
};

// Reads a signed decimal integer ("-" and leading zeros allowed) exactly.
Ganzzahl ganzzahlLesen(const std::string& s) {
  Ganzzahl g;
  size_t i = 0;
  if (!s.empty() && s[0] == '-') ++i;
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i)
    if (!g.ziffern.empty() || s[i] != '0') g.ziffern += s[i];
  g.negativ = !g.ziffern.empty() && s[0] == '-';
  return g;
}

// -1, 0 or 1 as the digits a stand for less, as much or more than b's.
int ziffernVergleich(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  const int v = a.compare(b);
  return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

// The digits of a + b, and of a - b for a >= b, written school-fashion.
std::string ziffernPlus(const std::string& a, const std::string& b) {
  std::string r;
  int uebertrag = 0;
  for (size_t i = 0; i < a.size() || i < b.size() || uebertrag != 0; ++i) {
    int s = uebertrag;
    if (i < a.size()) s += a[a.size() - 1 - i] - '0';
    if (i < b.size()) s += b[b.size() - 1 - i] - '0';
    r.insert(r.begin(), static_cast<char>('0' + s % 10));
    uebertrag = s / 10;
  }
  return r;
}
std::string ziffernMinus(const std::string& a, const std::string& b) {
  std::string r;
  int borg = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    int d = (a[a.size() - 1 - i] - '0') - borg - (i < b.size() ? b[b.size() - 1 - i] - '0' : 0);
    borg = d < 0 ? 1 : 0;
    r.insert(r.begin(), static_cast<char>('0' + (d < 0 ? d + 10 : d)));
  }
  const size_t erste = r.find_first_not_of('0');
  return erste == std::string::npos ? std::string() : r.substr(erste);
}

// x + y exactly, however long the operands: their digits may run far beyond
// 64 bits although the sum is small (1e28 - 1e28).
Ganzzahl summeVon(const Ganzzahl& x, const Ganzzahl& y) {
  if (x.negativ == y.negativ) return {x.negativ, ziffernPlus(x.ziffern, y.ziffern)};
  const int v = ziffernVergleich(x.ziffern, y.ziffern);
  if (v == 0) return {};
  return v > 0 ? Ganzzahl{x.negativ, ziffernMinus(x.ziffern, y.ziffern)}
               : Ganzzahl{y.negativ, ziffernMinus(y.ziffern, x.ziffern)};
}

// R = the sum of the two number texts, as DezPlus describes it.
void plusTexte(TDezZahl& R, std::string sx, std::string sy) {
  if (!HasComma(sx)) sx += ",0";
  if (!HasComma(sy)) sy += ",0";
  const int dx = Nachkommastellen(sx);
  const int dy = Nachkommastellen(sy);
  const int d = Max(dx, dy);
  sx.append(static_cast<size_t>(d - dx), '0');
  sy.append(static_cast<size_t>(d - dy), '0');
  const Ganzzahl summe =
      summeVon(ganzzahlLesen(RemoveChars(sx, " ,")), ganzzahlLesen(RemoveChars(sy, " ,")));
  // At most ten digits, then the 32-bit range decides.
  if (summe.ziffern.size() > 10 || d > kDezExponentGrenze) ueberlauf("DezPlus");
  const long long betrag = summe.ziffern.empty() ? 0 : std::stoll(summe.ziffern);
  const long long wert = summe.negativ ? -betrag : betrag;
  if (wert < INT32_MIN || wert > INT32_MAX) ueberlauf("DezPlus");
  R.Exponent = -d;
  R.Mantisse = static_cast<int32_t>(wert);
  DezTexte(R);
}

// |m| x 10^e with trailing zeros of the mantissa moved into the exponent.
struct Betrag {
  long long m;
  long long e;
};

Betrag betragVon(const TDezZahl& z) {
  Betrag b{z.Mantisse < 0 ? -static_cast<long long>(z.Mantisse) : z.Mantisse, z.Exponent};
  while (b.m != 0 && b.m % 10 == 0) {
    b.m /= 10;
    ++b.e;
  }
  return b;
}

int stellen(long long m) {
  int n = 1;
  while (m >= 10) {
    m /= 10;
    ++n;
  }
  return n;
}

// -1, 0 or 1 as |X| is smaller than, equal to or larger than |Y|.
int betragVergleich(const TDezZahl& X, const TDezZahl& Y) {
  Betrag x = betragVon(X);
  Betrag y = betragVon(Y);
  if (x.m == 0 || y.m == 0) return x.m < y.m ? -1 : (x.m > y.m ? 1 : 0);
  // The place of the leading digit decides, unless it is the same.
  const long long px = stellen(x.m) + x.e;
  const long long py = stellen(y.m) + y.e;
  if (px != py) return px < py ? -1 : 1;
  // Then the exponents differ by less than ten: both fit 64 bits at the
  // smaller one.
  for (; x.e > y.e; --x.e) x.m *= 10;
  for (; y.e > x.e; --y.e) y.m *= 10;
  return x.m < y.m ? -1 : (x.m > y.m ? 1 : 0);
}

}  // namespace

void DezTexte(TDezZahl& z) {
  z.Text = zahlText(z.Mantisse, z.Exponent);
  z.KlammerText = z.Mantisse < 0 ? "(" + z.Text + ")" : z.Text;
}

TDezZahl Dez(int32_t mantisse, int32_t exponent) {
  TDezZahl z;
  z.Mantisse = mantisse;
  z.Exponent = exponent;
  DezTexte(z);
  return z;
}

int Nachkommastellen(std::string_view text) {
  const std::string s = RemoveChars(text, " ");
  const size_t komma = s.find(',');
  return komma == std::string::npos ? 0 : static_cast<int>(s.size() - komma - 1);
}

int DezVergleich(TDezZahl X, TDezZahl Y) {
  const bool xNeg = X.Mantisse < 0;
  const bool yNeg = Y.Mantisse < 0;
  if (xNeg && !yNeg) return -1;
  if (!xNeg && yNeg) return 1;
  const int betraege = betragVergleich(X, Y);
  return xNeg ? -betraege : betraege;
}

void DezMal(TDezZahl& R, TDezZahl X, TDezZahl Y) {
  const long long produkt = static_cast<long long>(X.Mantisse) * Y.Mantisse;
  const long long exponent = static_cast<long long>(X.Exponent) + Y.Exponent;
  if (produkt < INT32_MIN || produkt > INT32_MAX || exponent > kDezExponentGrenze ||
      exponent < -kDezExponentGrenze)
    ueberlauf("DezMal");
  R.Mantisse = static_cast<int32_t>(produkt);
  R.Exponent = static_cast<int32_t>(exponent);
  DezTexte(R);
}

void DezPlus(TDezZahl& R, TDezZahl X, TDezZahl Y) {
  plusTexte(R, X.Text, Y.Text);
}

void DezMinus(TDezZahl& R, TDezZahl X, TDezZahl Y) {
  // Y negated; written from 64 bits, since -(-2^31) has no 32-bit mantissa.
  plusTexte(R, X.Text, zahlText(-static_cast<long long>(Y.Mantisse), Y.Exponent));
}

void DezTausch(TDezZahl& X, TDezZahl& Y) {
  std::swap(X.Mantisse, Y.Mantisse);
  std::swap(X.Exponent, Y.Exponent);
  std::swap(X.Text, Y.Text);
}

}  // namespace zw
