#include "tasks/aufgaben.h"

#include <cstdlib>
#include <stdexcept>

#include "common/zahltext.h"
#include "tasks/dezimal.h"

namespace zw {

namespace {

// The numbers of one attempt: A and B as shown, C the answer.
struct Zahlen {
  TDezZahl A;
  TDezZahl B;
  TDezZahl C;
};

struct Bereich {
  bool neg = false;  // integers or signed decimals
  bool dez = false;  // positive or signed decimals
};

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
void zehnerUndVorzeichen(Zahlen& z, bool zehner, Bereich b, Zufall& zf) {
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

void addition(Zahlen& z, int32_t art, Bereich b, Zufall& zf) {
  const int32_t L = art == 120 ? 995 : 95;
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
  zehnerUndVorzeichen(z, art == 110, b, zf);
  DezPlus(z.C, z.A, z.B);
}

void subtraktion(Zahlen& z, int32_t art, int32_t zahlenbereich, Bereich b, Zufall& zf) {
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
    if (zahlenbereich == 2 && DezVergleich(z.A, z.B) == -1) DezTausch(z.A, z.B);
  } while (b.dez && (!HasComma(z.A.Text) || !HasComma(z.B.Text)) && nochEinmal(runden));
  zehnerUndVorzeichen(z, art == 210, b, zf);
  DezMinus(z.C, z.A, z.B);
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

void multiplikation(Zahlen& z, int32_t art, Bereich b, Zufall& zf) {
  const int32_t L = art == 300 ? 10 : (art == 310 ? 20 : 100);
  long long runden = 0;
  do {
    const int32_t k = zf.R(4) + 1;
    faktoren(z.A, zf.R(L) + 1, z.B, k, b, zf);
    DezMal(z.C, z.A, z.B);
    // In the decimal ranges the product must have decimals.
  } while (b.dez && Nachkommastellen(z.C.Text) == 0 && nochEinmal(runden));
}

void division(Zahlen& z, int32_t art, Bereich b, Zufall& zf) {
  long long runden = 0;
  do {
    const int32_t k = zf.R(4) + 1;
    faktoren(z.C, art == 400 ? zf.R(10) + 1 : zf.R(8) + 12, z.B, k, b, zf);
    DezMal(z.A, z.B, z.C);
    // The quotient never equals the divisor (no 9 : 3=), in every range.
  } while (DezVergleich(z.C, z.B) == 0 && nochEinmal(runden));
}

}  // namespace

int32_t GueltigeAufgabenart(int32_t aufgabenart) {
  switch (aufgabenart) {
    case 100:
    case 110:
    case 120:
    case 200:
    case 210:
    case 300:
    case 310:
    case 320:
    case 400:
    case 410:
      return aufgabenart;
    default:
      return 100;
  }
}

char RechenzeichenVon(int32_t aufgabenart) {
  switch (GueltigeAufgabenart(aufgabenart) / 100) {
    case 2:
      return '-';
    case 3:
      return 'x';
    case 4:
      return ':';
    default:
      return '+';
  }
}

bool PasstInZelle(const std::string& aufgabeText, int32_t feldgroesse, const TextBreite& breite) {
  return breite(aufgabeText) < 2LL * feldgroesse;
}

long long NeueAufgabe(TAufgabe& aufgabe, int32_t zahlenbereich, int32_t feldgroesse,
                      const TextBreite& breite, Zufall& zufall) {
  // Tasks are made for the board's two cell sizes. In another one no task
  // may fit (12, 0), and the attempts would run up to their bound.
  if (feldgroesse != 24 && feldgroesse != 32)
    throw std::invalid_argument("NeueAufgabe: Feldgröße " + std::to_string(feldgroesse) +
                                " (nur 24 und 32)");
  const int32_t art = GueltigeAufgabenart(aufgabe.Aufgabenart);
  // A range outside 0..3 is neither signed nor decimal: natural numbers.
  const Bereich b{zahlenbereich == 1 || zahlenbereich == 3,
                  zahlenbereich == 2 || zahlenbereich == 3};

  const char zeichen = RechenzeichenVon(art);
  const char* abstand = art / 100 >= 3 ? " " : "";
  aufgabe.Rechenzeichen = zeichen;

  Zahlen z;
  long long versuche = 0;
  for (;;) {
    ++versuche;
    switch (art / 100) {
      case 2:
        subtraktion(z, art, zahlenbereich, b, zufall);
        break;
      case 3:
        multiplikation(z, art, b, zufall);
        break;
      case 4:
        division(z, art, b, zufall);
        break;
      default:
        addition(z, art, b, zufall);
        break;
    }
    // Only a negative second operand is put in brackets.
    const std::string zweiter = z.B.Mantisse < 0 ? "(" + z.B.Text + ")" : z.B.Text;
    aufgabe.AufgabeText = z.A.Text + abstand + zeichen + abstand + zweiter + "=";
    const bool passt = PasstInZelle(aufgabe.AufgabeText, feldgroesse, breite);
    if (passt || versuche >= kMaxVersuche) break;
  }
  aufgabe.LoesungText = NormalizeNumber(z.C.Text);
  return versuche;
}

}  // namespace zw
