/*
 * Walks a pointer toward a target in rounds, each a run of steps along the longer axis followed by
 * one pixel along the other.
 */
#include "computer/zeiger.h"

#include <cstdlib>

namespace zw {

namespace {
// One step of v toward ziel by t; no step when they are equal.
int32_t naeher(int32_t v, int32_t ziel, int32_t t) {
  if (v < ziel) return v + t;
  if (v > ziel) return v - t;
  return v;
}
}  // namespace

void ZeigerWeg(int32_t x, int32_t y, int32_t tx, int32_t ty, const std::function<int32_t()>& tempo,
               const std::function<void(int32_t, int32_t)>& schritt,
               const std::function<bool()>& abbrechen) {
  const auto aus = [&] { return abbrechen && abbrechen(); };
  const auto t = [&] { return ZeigertempoBegrenzt(tempo()); };
  while (std::abs(x - tx) > t() + 5 || std::abs(y - ty) > t() + 5) {
    // At least 1, so the divisions below also work on a straight line. With T = 1, dx = 30 and dy
    // = 10 a round is three steps in x, then one pixel in y.
    const int32_t dx = std::max(std::abs(x - tx), 1);
    const int32_t dy = std::max(std::abs(y - ty), 1);
    if (dx > dy) {
      for (int32_t k = dx / dy; k > 0; --k) {
        x = naeher(x, tx, t());
        schritt(x, y);
        if (aus()) return;
      }
      if (y < ty) ++y;
      if (y > ty) --y;
    } else {
      for (int32_t k = dy / dx; k > 0; --k) {
        y = naeher(y, ty, t());
        schritt(x, y);
        if (aus()) return;
      }
      if (x < tx) ++x;
      if (x > tx) --x;
    }
  }
}

}  // namespace zw
