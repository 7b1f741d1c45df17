#include "tasks/dezimal.h"

#include <cstdlib>

#include "settings/mytools.h"

namespace zw {

void DezTexte(TDezZahl& z) {
  const long long betrag = std::llabs(static_cast<long long>(z.Mantisse));
  std::string t = std::to_string(betrag);
  if (z.Exponent > 0) {
    t.append(static_cast<size_t>(z.Exponent), '0');
  } else {
    const size_t stellen = static_cast<size_t>(-static_cast<long long>(z.Exponent));
    while (t.size() <= stellen) t.insert(t.begin(), '0');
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
  z.Text = z.Mantisse < 0 ? "-" + t : t;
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
  // 128-bit so that scaling by any difference of exponents up to 27 stays exact.
  __int128 mx = X.Mantisse;
  __int128 my = Y.Mantisse;
  for (int e = X.Exponent; e > Y.Exponent; --e) mx *= 10;
  for (int e = Y.Exponent; e > X.Exponent; --e) my *= 10;
  return mx < my ? -1 : (mx > my ? 1 : 0);
}

void DezMal(TDezZahl& R, TDezZahl X, TDezZahl Y) {
  R.Mantisse = static_cast<int32_t>(static_cast<long long>(X.Mantisse) * Y.Mantisse);
  R.Exponent = X.Exponent + Y.Exponent;
  DezTexte(R);
}

void DezPlus(TDezZahl& R, TDezZahl X, TDezZahl Y) {
  std::string sx = X.Text;
  std::string sy = Y.Text;
  if (!HasComma(sx)) sx += ",0";
  if (!HasComma(sy)) sy += ",0";
  const int dx = Nachkommastellen(sx);
  const int dy = Nachkommastellen(sy);
  const int d = Max(dx, dy);
  sx.append(static_cast<size_t>(d - dx), '0');
  sy.append(static_cast<size_t>(d - dy), '0');
  R.Exponent = -d;
  const long long ix = std::strtoll(RemoveChars(sx, " ,").c_str(), nullptr, 10);
  const long long iy = std::strtoll(RemoveChars(sy, " ,").c_str(), nullptr, 10);
  R.Mantisse = static_cast<int32_t>(ix + iy);
  DezTexte(R);
}

void DezMinus(TDezZahl& R, TDezZahl X, TDezZahl Y) {
  TDezZahl negiert = Y;
  negiert.Mantisse = -negiert.Mantisse;
  DezTexte(negiert);
  DezPlus(R, X, negiert);
  DezTexte(R);
}

void DezTausch(TDezZahl& X, TDezZahl& Y) {
  std::swap(X.Mantisse, Y.Mantisse);
  std::swap(X.Exponent, Y.Exponent);
  std::swap(X.Text, Y.Text);
}

}  // namespace zw
