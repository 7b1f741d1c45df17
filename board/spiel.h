#pragma once
// Rules of the game window that need no window: its size for a screen, and
// where the correction window goes.
#include <cstdint>

#include <string>
#include <vector>

#include "board/brett.h"
#include "board/suche.h"

namespace zw {

struct SpielLayout {
  int32_t Feldgroesse;
  int32_t UrsprungX;
  int32_t UrsprungY;
  int32_t breite;  // outer size of the game window
  int32_t hoehe;
};

// Small board (cell size 24, window 760 x 465) up to a screen height of 600
// pixels, else the large one (32, 980 x 590).
SpielLayout SpielLayoutFuer(int32_t bildschirmHoehe);

// A width and height in pixels.
struct Flaeche {
  int32_t breite;
  int32_t hoehe;
};

// The larger view: the largest scale factor in percent, in steps of 5 from
// 100 up to `hoechstens`, at which every window fits the screen's free area
// (`frei`, in pixels at 100 %). `fenster` are the other windows' outer sizes
// at 100 %; the game window's follows the screen's height (`bildschirmHoehe`
// at 100 %) divided by the factor, as SpielLayoutFuer chooses it. 100 when
// not even that fits.
int32_t ErlaubteProzent(Flaeche frei, int32_t bildschirmHoehe, const std::vector<Flaeche>& fenster,
                        int32_t hoechstens);

// Top-left corner of the correction window: centred over the game window,
// at its top for a cell in row 5 or below, else in its lower half.
TPunkt KorrekturPosition(TPunkt spielPos, int32_t spielBreite, int32_t spielHoehe,
                         int32_t korrekturBreite, int32_t zeile);

// The arrow keys on the board: left and right along the row, up to the upper
// left neighbour (row - 1, same column), down to the lower right one (row + 1,
// same column), so that up and down undo each other. At an edge the focus
// stays where it is.
enum class Pfeil { Links, Rechts, Hoch, Runter };
TZellort FokusSchritt(TZellort fokus, Pfeil pfeil);

// "Reihe 3, Feld 5, frei" (or "gelb", "pink", "gewählt"): the cell as a
// screen reader names it.
std::string ZellBeschreibung(TZellort zelle, uint8_t zustand);

}  // namespace zw
