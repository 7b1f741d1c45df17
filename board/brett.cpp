/*
 * Turns cell size and origin into the corners of the hexagons, and tests points against the
 * centres derived from them. BrettAufbauen must therefore run before any hit test and again after
 * size or origin change, which also frees all cells.
 */
#include "board/brett.h"

#include <cmath>

namespace zw {

std::array<TPunkt, 6> Ecken(TPunkt e0, int32_t S) {
  const int32_t x = e0.x;
  const int32_t y = e0.y;
  return {TPunkt{x, y},
          TPunkt{x + S, y - S / 2},
          TPunkt{x + 2 * S, y},
          TPunkt{x + 2 * S, y + S},
          TPunkt{x + S, y + S + S / 2},
          TPunkt{x, y + S}};
}

void BrettAufbauen(TBrett& brett) {
  const int32_t S = brett.Feldgroesse;
  const int32_t t = S + 2;
  int32_t a = t;
  for (int i = 1; i <= 10; ++i) {
    // Added before use, so row i has a = (i + 1) * t. With S = 32 and origin 0, cell [1][1] starts
    // at (70, 34) and [2][1] at (104, 83).
    a += t;
    for (int j = 1; j <= 10; ++j) {
      const int32_t x = 2 * S * (j - 1) + brett.UrsprungX + a + 2 * j;
      const int32_t y = S * (i - 1) + brett.UrsprungY + a / 2;
      brett.Zellen[i][j].Ecke = Ecken({x, y}, S);
      brett.Zellen[i][j].Zustand = kFrei;
    }
  }
}

TPunkt ZellMitte(const TZelle& zelle) {
  const auto& e = zelle.Ecke;
  return {(e[3].x - e[5].x) / 2 + e[5].x, (e[4].y - e[1].y) / 2 + e[1].y};
}

// Tests a circle, not the hexagon: at size 32 the radius is 29, so points near the edges and
// corners hit no cell.
bool PunktInZelle(const TZelle& zelle, int32_t feldgroesse, int32_t x, int32_t y) {
  const TPunkt m = ZellMitte(zelle);
  const double d = std::sqrt(static_cast<double>(m.x - x) * (m.x - x) +
                             static_cast<double>(m.y - y) * (m.y - y));
  return static_cast<double>(feldgroesse - 3) > d;
}

TFeld FeldVon(const TBrett& brett) {
  TFeld f;
  for (int r = 1; r <= 10; ++r)
    for (int c = 1; c <= 10; ++c) f(r, c) = brett.Zellen[r][c].Zustand;
  return f;
}

}  // namespace zw
