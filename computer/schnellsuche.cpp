// Wins in one, two and three moves found on cell sets.
//
// The literal rules try every free cell and run the connection search for
// each. Here a win in one is a set operation: a free cell wins when it lies on
// (or next to the group touching) the start edge and on (or next to the group
// touching) the target edge. For the deeper rules, distance layers (how many
// free cells a chain from each edge still needs) rule out at once every trial
// cell that cannot lead to a win; only the remaining ones are tried, in the
// same order and with the same tie-breaks as the literal rules.
#include "computer/bitbrett.h"
#include "computer/feldwahl_intern.h"
#include "computer/regeln.h"

namespace zw {

namespace {

using bits::CellSet;
using bits::Position;

constexpr CellSet kInner2 = bits::rect(2, 9, 2, 9);  // trial cells of DoZug
constexpr CellSet kInner3 = bits::rect(3, 8, 3, 8);  // trial cells of DoZugTief

void write(int index, uint16_t& zeile, uint16_t& spalte) {
  zeile = static_cast<uint16_t>(bits::rowOf(index));
  spalte = static_cast<uint16_t>(bits::columnOf(index));
}

// Trial cells t that leave the position at most `rest` free cells short of a
// win once taken: ds(t) + dt(t) - 2 <= rest, where ds and dt count the free
// cells (t included) of the cheapest chain from each edge to t. layers of
// size rest + 2 each.
CellSet promisingTrials(const CellSet* fromStart, const CellSet* fromTarget, int rest) {
  CellSet s = 0;
  for (int a = 1; a <= rest + 1; ++a) s |= fromStart[a] & fromTarget[rest + 2 - a];
  return s;
}

bool twoMoves(const Position& pos, const TSuchfeld& such, uint16_t& zeile, uint16_t& spalte,
              const TTestAnzeige& testAnzeige) {
  CellSet fromStart[3];
  bits::distanceLayers(pos, pos.start, fromStart, 3);
  if (!(fromStart[2] & pos.target)) return false;  // more than two cells short
  CellSet trials = pos.free & kInner2;
  if (!(fromStart[1] & pos.target)) {
    CellSet fromTarget[3];
    bits::distanceLayers(pos, pos.target, fromTarget, 3);
    trials &= promisingTrials(fromStart, fromTarget, 1);
  }
  int32_t best = 0;
  bool gefunden = false;
  for (; trials; trials &= trials - 1) {
    const CellSet t = trials & (~trials + 1);
    const CellSet win = bits::winningCells(bits::with(pos, t));
    if (!win) continue;
    const int w = bits::lowest(win);
    const int32_t v = such(bits::rowOf(w), bits::columnOf(w)).Angriff;
    if (v >= best) {
      best = v;
      write(w, zeile, spalte);
      gefunden = true;
      DoZugText(testAnzeige, zeile, spalte);
    }
  }
  return gefunden;
}

bool threeMoves(const Position& pos, const TSuchfeld& such, uint16_t& zeile, uint16_t& spalte,
                const TTestAnzeige& testAnzeige) {
  CellSet fromStart[4];
  bits::distanceLayers(pos, pos.start, fromStart, 4);
  if (!(fromStart[3] & pos.target)) return false;  // more than three cells short
  CellSet trials = pos.free & kInner3;
  if (!(fromStart[2] & pos.target)) {
    CellSet fromTarget[4];
    bits::distanceLayers(pos, pos.target, fromTarget, 4);
    trials &= promisingTrials(fromStart, fromTarget, 2);
  }
  for (; trials; trials &= trials - 1) {
    const CellSet t = trials & (~trials + 1);
    uint16_t wr = 0;
    uint16_t wc = 0;
    if (twoMoves(bits::with(pos, t), such, wr, wc, testAnzeige) && such(wr, wc).Angriff >= 0) {
      zeile = wr;
      spalte = wc;
      return true;
    }
  }
  return false;
}

}  // namespace

bool SiegFeld(const TFeld& brett, uint16_t& zeile, uint16_t& spalte, int32_t p) {
  const CellSet win = bits::winningCells(bits::positionOf(brett, p));
  if (!win) return false;
  write(bits::lowest(win), zeile, spalte);
  return true;
}

bool DoZug(const TFeld& brett, const TSuchfeld& such, uint16_t& zeile, uint16_t& spalte, int32_t p,
           const TTestAnzeige& testAnzeige) {
  return twoMoves(bits::positionOf(brett, p), such, zeile, spalte, testAnzeige);
}

bool DoZugTief(const TFeld& brett, const TSuchfeld& such, uint16_t& zeile, uint16_t& spalte,
               int32_t p, const TTestAnzeige& testAnzeige) {
  return threeMoves(bits::positionOf(brett, p), such, zeile, spalte, testAnzeige);
}

}  // namespace zw
