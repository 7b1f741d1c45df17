/*
 * Finds out whether a player's cells join its two edges, as a yes or no and as a shortest chain.
 * Gewonnen copies the board into the search field and lets SuchePfad go depth first from the
 * player's first edge, leaving marks in Wert. SiegKette reads the board alone and goes breadth
 * first with local tables, so it needs no search field.
 */
#include "board/suche.h"

#include <algorithm>
#include <deque>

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
  // Neither mark equals a, so NachbarBits leaves marked cells out and the recursion can't run in a
  // circle. A yellow cell goes from 3 to 13 while it is on the path and to -7 once it is left.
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
      // Marks of an earlier search would hide the player's cells, so every cell is reset first.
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

std::vector<TZellort> SiegKette(const TFeld& feld, int32_t a) {
  if (a != kGelb && a != kPink) return {};
  auto amStart = [a](int r, int c) { return a == kGelb ? r == 1 : c == 1; };
  auto amZiel = [a](int r, int c) { return a == kGelb ? r == 10 : c == 10; };
  // Breadth first from every own cell of the first edge; each cell keeps the
  // cell it was reached from.
  TZellort herkunft[11][11];
  bool gesehen[11][11] = {};
  std::deque<TZellort> schlange;
  for (int r = 1; r <= 10; ++r)
    for (int c = 1; c <= 10; ++c)
      if (amStart(r, c) && feld(r, c) == a) {
        gesehen[r][c] = true;
        schlange.push_back({r, c});
      }
  while (!schlange.empty()) {
    const TZellort z = schlange.front();
    schlange.pop_front();
    if (amZiel(z.Zeile, z.Spalte)) {
      std::vector<TZellort> kette;
      // Cells of the first edge keep the default row 0 in herkunft, which ends the walk back. The
      // chain comes out from the far edge to the first and is then reversed.
      for (TZellort k = z; k.Zeile != 0; k = herkunft[k.Zeile][k.Spalte]) kette.push_back(k);
      std::reverse(kette.begin(), kette.end());
      return kette;
    }
    for (const Nachbar& n : kNachbarn) {
      const int r = z.Zeile + n.dr;
      const int c = z.Spalte + n.dc;
      if (!aufBrett(r, c) || gesehen[r][c] || feld(r, c) != a) continue;
      // Marked on queueing, not on removal, so that a cell is queued once and keeps the
      // predecessor that reached it first.
      gesehen[r][c] = true;
      herkunft[r][c] = z;
      schlange.push_back({r, c});
    }
  }
  return {};
}

}  // namespace zw
