#pragma once
// Connection search: has a player joined its two edges?
#include <cstdint>
#include <vector>

#include "board/brett.h"

namespace zw {

struct TSuchZelle {
  int32_t Wert = 0;      // cell state, or a search mark (player +/- 10)
  int32_t Nachbarn = 0;  // neighbour bits taken when the search entered the cell
  int32_t Angriff = 0;   // the computer player's scores; never touched by the search
  int32_t Abwehr = 0;
};

struct TSuchfeld {
  TSuchZelle z[11][11];  // [1..10][1..10]
  TSuchZelle& operator()(int r, int c) { return z[r][c]; }
  const TSuchZelle& operator()(int r, int c) const { return z[r][c]; }
};

// The six neighbours with their bits: left, upper left, upper right, right,
// lower right, lower left.
struct Nachbar {
  int32_t bit;
  int dr;
  int dc;
};
inline constexpr Nachbar kNachbarn[6] = {{1, 0, -1}, {2, -1, 0}, {4, -1, 1},
                                         {8, 0, 1},  {16, 1, 0}, {32, 1, -1}};

// Bits of the existing neighbours of (r, c) whose Wert equals a.
uint8_t NachbarBits(const TSuchfeld& such, int r, int c, int32_t a);
// True when player a (3 yellow: row 1 to row 10; 4 pink: column 1 to column 10)
// has joined its edges on feld. Rewrites Wert and Nachbarn of every cell of
// such; Angriff and Abwehr stay.
bool Gewonnen(const TFeld& feld, TSuchfeld& such, int32_t a);
inline bool Gewonnen(const TBrett& brett, TSuchfeld& such, int32_t a) {
  return Gewonnen(FeldVon(brett), such, a);
}

// A cell of the board by row and column.
struct TZellort {
  int32_t Zeile = 0;
  int32_t Spalte = 0;
  friend bool operator==(const TZellort&, const TZellort&) = default;
};

// A shortest chain of a's own cells that joins its two edges (yellow: row 1
// to row 10, pink: column 1 to column 10), from the first edge to the second,
// each cell a neighbour of the one before; empty when a has not joined them.
std::vector<TZellort> SiegKette(const TFeld& feld, int32_t a);

}  // namespace zw
