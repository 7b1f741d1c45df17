/*
 * Works out window sizes, positions, focus moves and cell texts from plain values, with no state
 * kept between calls. ErlaubteProzent asks SpielLayoutFuer for a layout at every scale it tries,
 * because the layout itself depends on the scale.
 */
#include "board/spiel.h"

#include "common/uebersetzbar.h"

namespace zw {

SpielLayout SpielLayoutFuer(int32_t bildschirmHoehe) {
  if (bildschirmHoehe <= 600) return {24, -48, -6, 760, 465};
  return {32, -64, -10, 980, 590};
}

int32_t ErlaubteProzent(Flaeche frei, int32_t bildschirmHoehe, const std::vector<Flaeche>& fenster,
                        int32_t hoechstens) {
  // Cross-multiplied in 64 bits, so no division rounds a window that is slightly too large into
  // fitting.
  const auto passt = [&](Flaeche f, int64_t prozent) {
    return int64_t{f.breite} * prozent <= int64_t{frei.breite} * 100 &&
           int64_t{f.hoehe} * prozent <= int64_t{frei.hoehe} * 100;
  };
  // The start is rounded down to a step of 5: 178 begins at 175, and 104 or less gives 100 at
  // once.
  for (int32_t prozent = hoechstens - hoechstens % 5; prozent > 100; prozent -= 5) {
    // A larger factor can fit where a smaller one fails, hence the search from the top: 1080
    // pixels count as 617 at 175 % (large board) but as 600 at 180 % (small board).
    const SpielLayout spiel =
        SpielLayoutFuer(static_cast<int32_t>(int64_t{bildschirmHoehe} * 100 / prozent));
    bool alle = passt({spiel.breite, spiel.hoehe}, prozent);
    for (const Flaeche& f : fenster) alle = alle && passt(f, prozent);
    if (alle) return prozent;
  }
  return 100;
}

TPunkt KorrekturPosition(TPunkt spielPos, int32_t spielBreite, int32_t spielHoehe,
                         int32_t korrekturBreite, int32_t zeile) {
  // With a window 590 high at y = 100, row 4 gives 100 + 295 + 20 = 415 and row 5 gives 100.
  const int32_t top = zeile >= 5 ? spielPos.y : spielPos.y + spielHoehe / 2 + 20;
  return {spielPos.x + spielBreite / 2 - korrekturBreite / 2, top};
}

TZellort FokusSchritt(TZellort fokus, Pfeil pfeil) {
  TZellort z = fokus;
  switch (pfeil) {
    case Pfeil::Links:
      --z.Spalte;
      break;
    case Pfeil::Rechts:
      ++z.Spalte;
      break;
    case Pfeil::Hoch:
      --z.Zeile;
      break;
    case Pfeil::Runter:
      ++z.Zeile;
      break;
  }
  return aufBrett(z.Zeile, z.Spalte) ? z : fokus;
}

std::string ZellBeschreibung(TZellort zelle, uint8_t zustand) {
  const std::string was = zustand == kFrei       ? translate("Brett", "frei")
                          : zustand == kGewaehlt ? translate("Brett", "gewählt")
                          : zustand == kGelb     ? translate("Brett", "gelb")
                          : zustand == kPink     ? translate("Brett", "pink")
                                                 : translate("Brett", "unbekannt");
  return formatText(translate("Brett", "Reihe %1, Feld %2, %3"),
                    {std::to_string(zelle.Zeile), std::to_string(zelle.Spalte), was});
}

}  // namespace zw
