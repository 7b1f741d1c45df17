/*
 * Plays the standard strategy: FeldWaehlen picks the cell, then ZelleSchwaechen may replace it; a
 * new game first clears the targets and move numbers of the last.
 */
#include "computer/strategie.h"

namespace zw {

void StandardStrategie::neuesSpiel() {
  cs_.ZieleLoeschen();
  cs_.ZugNummernLoeschen();
}

void StandardStrategie::zelleWaehlen(TFeld& brett, TSuchfeld& such, int32_t farbe, Zufall& zufall,
                                     uint16_t& zeile, uint16_t& spalte,
                                     const TTestAnzeige& testAnzeige) {
  FeldWaehlen(cs_, brett, such, farbe, zufall, zeile, spalte, testAnzeige);
  ZelleSchwaechen(staerke_, brett, zufall, zeile, spalte);
}

}  // namespace zw
