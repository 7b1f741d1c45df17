#pragma once
// Shared by the fast and the literal move choice.
#include "computer/computerspieler.h"

namespace zw {

// The three searches for wins in one, two and three moves; the move choice
// runs with either the fast or the literal ones.
struct Verbindungsregeln {
  bool (*SiegFeld)(TFeld&, TSuchfeld&, uint16_t&, uint16_t&, int32_t);
  bool (*DoZug)(TFeld&, TSuchfeld&, uint16_t&, uint16_t&, int32_t, const TTestAnzeige&);
  bool (*DoZugTief)(TFeld&, TSuchfeld&, uint16_t&, uint16_t&, int32_t, const TTestAnzeige&);
};

void FeldWaehlenMit(const Verbindungsregeln& regeln, Computerspieler& cs, TFeld& brett,
                    TSuchfeld& such, int32_t aktSpieler, Zufall& zufall, uint16_t& zeile,
                    uint16_t& spalte, const TTestAnzeige& testAnzeige);

// Writes "Do-Zug: Z=r S=c" when testAnzeige is set.
void DoZugText(const TTestAnzeige& testAnzeige, int r, int c);

}  // namespace zw
