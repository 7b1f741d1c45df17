#include "board/suche.h"

namespace zw {

uint8_t NachbarBits(const TSuchfeld& such, int r, int c, int32_t a) {
  uint8_t bits = 0;
  for (const Nachbar& n : kNachbarn) {
    const int nr = r + n.dr;
    const int nc = c + n.dc;
    if (aufBrett(nr, nc) && such(nr, nc).Wert == a) bits |= static_cast<uint8_t>(n.bit);
  }
  return bits;
}

namespace {

// Directions in the order the search tries them: upper right, right, upper
// left, lower right, lower left, left.
constexpr Nachbar kSuchReihenfolge[6] = {{4, -1, 1}, {8, 0, 1},   {2, -1, 0},
                                         {16, 1, 0}, {32, 1, -1}, {1, 0, -1}};

bool SuchePfad(TSuchfeld& such, int r, int c, int32_t a) {
  such(r, c).Wert = a + 10;
  such(r, c).Nachbarn = NachbarBits(such, r, c, a);
  bool fertig = a == kGelb ? r == 10 : c == 10;
  for (const Nachbar& n : kSuchReihenfolge) {
    if (fertig) break;
    if (such(r, c).Nachbarn & n.bit) fertig = SuchePfad(such, r + n.dr, c + n.dc, a);
  }
  such(r, c).Wert = a - 10;
  return fertig;
}

}  // namespace

bool Gewonnen(const TFeld& feld, TSuchfeld& such, int32_t a) {
  for (int i = 1; i <= 10; ++i)
    for (int j = 1; j <= 10; ++j) {
      such(i, j).Wert = feld(i, j);
      such(i, j).Nachbarn = 0;
    }
  bool gefunden = false;
  if (a == kGelb) {
    for (int j = 1; j <= 10; ++j)
      if (feld(1, j) == kGelb && !gefunden) gefunden = SuchePfad(such, 1, j, kGelb);
  } else if (a == kPink) {
    for (int i = 1; i <= 10; ++i)
      if (feld(i, 1) == kPink && !gefunden) gefunden = SuchePfad(such, i, 1, kPink);
  }
  return gefunden;
}

}  // namespace zw
