// Wins in one, two and three moves found the plain way: every candidate cell
// is set on the board and the connection search judges the result. This is
// the reference for the fast searches.
#include "computer/feldwahl_intern.h"
#include "computer/regeln.h"

namespace zw::literal {

// Returns the first winning cell, row by row.
bool SiegFeld(TFeld& brett, TSuchfeld& such, uint16_t& zeile, uint16_t& spalte, int32_t p) {
  for (int r = 1; r <= 10; ++r)
    for (int c = 1; c <= 10; ++c) {
      if (brett(r, c) != kFrei) continue;
      brett(r, c) = static_cast<uint8_t>(p);
      const bool sieg = Gewonnen(brett, such, p);
      // The cell is set back before the result is looked at, so both ways out leave the board as
      // it was.
      brett(r, c) = kFrei;
      if (sieg) {
        zeile = static_cast<uint16_t>(r);
        spalte = static_cast<uint16_t>(c);
        return true;
      }
    }
  return false;
}

// The trial cell stays set while SiegFeld looks for the second one. The result is that second,
// winning cell (wr, wc), not the trial cell.
bool DoZug(TFeld& brett, TSuchfeld& such, uint16_t& zeile, uint16_t& spalte, int32_t p,
           const TTestAnzeige& testAnzeige) {
  int32_t best = 0;
  bool gefunden = false;
  for (int r = 2; r <= 9; ++r)
    for (int c = 2; c <= 9; ++c) {
      if (brett(r, c) != kFrei) continue;
      brett(r, c) = static_cast<uint8_t>(p);
      uint16_t wr = 0;
      uint16_t wc = 0;
      if (SiegFeld(brett, such, wr, wc, p)) {
        const int32_t v = such(wr, wc).Angriff;
        // Starting at 0 rules out cells with a negative Angriff, and >= lets the later trial win a
        // tie: ratings 3, 5, 5 end with the third.
        if (v >= best) {
          best = v;
          zeile = wr;
          spalte = wc;
          gefunden = true;
          DoZugText(testAnzeige, wr, wc);
        }
      }
      brett(r, c) = kFrei;
    }
  return gefunden;
}

bool DoZugTief(TFeld& brett, TSuchfeld& such, uint16_t& zeile, uint16_t& spalte, int32_t p,
               const TTestAnzeige& testAnzeige) {
  for (int r = 3; r <= 8; ++r)
    for (int c = 3; c <= 8; ++c) {
      if (brett(r, c) != kFrei) continue;
      brett(r, c) = static_cast<uint8_t>(p);
      uint16_t wr = 0;
      uint16_t wc = 0;
      if (DoZug(brett, such, wr, wc, p, testAnzeige) && such(wr, wc).Angriff >= 0) {
        zeile = wr;
        spalte = wc;
        // This return skips the reset below, so the trial cell has to be freed here.
        brett(r, c) = kFrei;
        return true;
      }
      brett(r, c) = kFrei;
    }
  return false;
}

}  // namespace zw::literal
