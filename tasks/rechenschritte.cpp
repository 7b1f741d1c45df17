#include "tasks/rechenschritte.h"

#include <cstdlib>

#include "common/zahltext.h"
#include "tasks/aufgaben.h"

namespace zw {

namespace {

bool mitHalberChance(Zufall& z) {
  return z.U() < 0.5;
}

void negieren(TDezZahl& z) {
  z.Mantisse = -z.Mantisse;
}

// Numbers that break a rule of their kind (no comma in a decimal range, a
// product without decimals, a quotient equal to its divisor) are drawn again
// within the same attempt. A uniform generator needs a few rounds at most;
// the bound lets even a degenerate generator come to an end.
bool nochEinmal(long long& runden) {
  return ++runden < kMaxVersuche;
}

// Whole tens (both operands times ten), then the signs in the signed ranges.
void zehnerUndVorzeichen(Rechnung& z, bool zehner, Bereich b, Zufall& zf) {
  if (zehner) {
    z.A.Mantisse *= 10;
    z.B.Mantisse *= 10;
    DezTexte(z.A);
    DezTexte(z.B);
  }
  if (b.neg) {
    if (mitHalberChance(zf)) negieren(z.A);
    if (mitHalberChance(zf)) negieren(z.B);
    DezTexte(z.A);
    DezTexte(z.B);
  }
}

// Puts the decimal places into the two factors X and Y of a multiplication
// or division; k (1..4) chooses the pattern.
void kommaSetzen(TDezZahl& X, TDezZahl& Y, int32_t k, Bereich b, Zufall& zf) {
  const bool selten = zf.U() <= 0.2;
  switch (k) {
    case 1:
      if (selten) {
        Y.Mantisse = 1;  // 0,1 without sign
        Y.Exponent = -1;
      } else {
        X.Exponent = 0;
        Y.Exponent = -1;
      }
      break;
    case 2:
      if (selten) {
        X.Mantisse = 1;  // 0,1 without sign
        X.Exponent = -1;
      } else {
        X.Exponent = -1;
        Y.Exponent = 0;
      }
      break;
    case 3:
      if (selten) {
        Y.Mantisse = 1;
        Y.Exponent = -zf.R(3);
        if (b.neg && mitHalberChance(zf)) negieren(Y);
      } else {
        X.Exponent = -1;
        Y.Exponent = -1;
      }
      break;
    default:
      if (selten) {
        X.Exponent = -zf.R(4);
        if (b.neg && mitHalberChance(zf)) negieren(X);
      } else {
        X.Exponent = -zf.R(3);
        Y.Exponent = -zf.R(3);
      }
      break;
  }
}

// The two factors of a multiplication or division: X with the mantissa
// already drawn, Y from 2 to 11; each may turn negative in the signed ranges;
// then the decimal places (pattern k), the texts, and with chance one half
// the two exchanged.
void faktoren(TDezZahl& X, int32_t xMantisse, TDezZahl& Y, int32_t k, Bereich b, Zufall& zf) {
  X.Mantisse = xMantisse;
  X.Exponent = 0;
  if (b.neg && mitHalberChance(zf)) negieren(X);
  Y.Mantisse = zf.R(10) + 2;
  Y.Exponent = 0;
  if (b.neg && mitHalberChance(zf)) negieren(Y);
  if (b.dez) kommaSetzen(X, Y, k, b, zf);
  DezTexte(Y);
  DezTexte(X);
  if (mitHalberChance(zf)) DezTausch(X, Y);
}

}  // namespace

Bereich BereichVon(int32_t zahlenbereich) {
  return {zahlenbereich == 1 || zahlenbereich == 3, zahlenbereich == 2 || zahlenbereich == 3};
}

void Addieren(Rechnung& z, int32_t summeBis, bool zehner, Bereich b, Zufall& zf) {
  const int32_t L = summeBis - 5;
  long long runden = 0;
  do {
    z.A.Mantisse = zf.R(L) + 5;
    z.A.Exponent = -zf.R(4);
    if (!b.dez) z.A.Exponent = 0;
    DezTexte(z.A);
    z.B.Mantisse = zf.R(L + 4 - z.A.Mantisse) + 1;
    z.B.Exponent = -zf.R(std::abs(z.A.Exponent));
    if (!b.dez) z.B.Exponent = 0;
    DezTexte(z.B);
  } while (b.dez && (!HasComma(z.A.Text) || !HasComma(z.B.Text)) && nochEinmal(runden));
  zehnerUndVorzeichen(z, zehner, b, zf);
  DezPlus(z.C, z.A, z.B);
}

void Subtrahieren(Rechnung& z, bool zehner, Bereich b, Zufall& zf) {
  long long runden = 0;
  do {
    z.A.Mantisse = zf.R(95) + 5;
    z.A.Exponent = -zf.R(4);
    if (!b.dez) z.A.Exponent = 0;
    DezTexte(z.A);
    z.B.Mantisse = zf.R(z.A.Mantisse) + 1;
    z.B.Exponent = -zf.R(std::abs(z.A.Exponent));
    if (!b.dez) z.B.Exponent = 0;
    DezTexte(z.B);
    // Positive decimals: the larger number comes first.
    if (b.dez && !b.neg && DezVergleich(z.A, z.B) == -1) DezTausch(z.A, z.B);
  } while (b.dez && (!HasComma(z.A.Text) || !HasComma(z.B.Text)) && nochEinmal(runden));
  zehnerUndVorzeichen(z, zehner, b, zf);
  DezMinus(z.C, z.A, z.B);
}

void Malnehmen(Rechnung& z, int32_t groessterFaktor, Bereich b, Zufall& zf) {
  long long runden = 0;
  do {
    const int32_t k = zf.R(4) + 1;
    faktoren(z.A, zf.R(groessterFaktor) + 1, z.B, k, b, zf);
    DezMal(z.C, z.A, z.B);
    // In the decimal ranges the product must have decimals.
  } while (b.dez && Nachkommastellen(z.C.Text) == 0 && nochEinmal(runden));
}

void Teilen(Rechnung& z, int32_t kleinsterQuotient, int32_t anzahlQuotienten, Bereich b,
            Zufall& zf) {
  long long runden = 0;
  do {
    const int32_t k = zf.R(4) + 1;
    faktoren(z.C, zf.R(anzahlQuotienten) + kleinsterQuotient, z.B, k, b, zf);
    DezMal(z.A, z.B, z.C);
    // The quotient never equals the divisor (no 9 : 3=), in every range.
  } while (DezVergleich(z.C, z.B) == 0 && nochEinmal(runden));
}

}  // namespace zw
