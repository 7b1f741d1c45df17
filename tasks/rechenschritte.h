#pragma once
// The steps that draw the numbers of one task: the two operands and the
// answer of an addition, subtraction, multiplication or division. Each task
// kind's generator is one of them with the kind's bounds.
#include <cstdint>

#include "common/zufall.h"
#include "tasks/dezimal.h"

namespace zw {

// The numbers of one attempt: A and B as shown, C the answer.
struct Rechnung {
  TDezZahl A;
  TDezZahl B;
  TDezZahl C;
};

// What a number range allows. A range outside 0..3 is neither signed nor
// decimal: natural numbers.
struct Bereich {
  bool neg = false;  // integers or signed decimals
  bool dez = false;  // positive or signed decimals
};
Bereich BereichVon(int32_t zahlenbereich);

// A from 5 to summeBis - 1, B from 1 such that A + B <= summeBis; with
// zehner both times ten.
void Addieren(Rechnung& r, int32_t summeBis, bool zehner, Bereich b, Zufall& zf);
// A from 5 to 99, B from 1 to A; with zehner both times ten.
void Subtrahieren(Rechnung& r, bool zehner, Bereich b, Zufall& zf);
// One factor from 1 to groessterFaktor, the other from 2 to 11.
void Malnehmen(Rechnung& r, int32_t groessterFaktor, Bereich b, Zufall& zf);
// A : B = C with the quotient C from kleinsterQuotient on (anzahlQuotienten
// values) and the divisor B from 2 to 11; the quotient never equals the
// divisor.
void Teilen(Rechnung& r, int32_t kleinsterQuotient, int32_t anzahlQuotienten, Bereich b,
            Zufall& zf);

}  // namespace zw
