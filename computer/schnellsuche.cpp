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

// The deepest search: a win in three moves.
constexpr int kMaxZuege = 3;

// The trial cells for a win in n moves: the inner square of rows and columns
// n .. 11 - n (2..9 for two moves, 3..8 for three).
constexpr CellSet kInnen[kMaxZuege + 1] = {0, bits::rect(1, 10, 1, 10), bits::rect(2, 9, 2, 9),
                                           bits::rect(3, 8, 3, 8)};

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

// The free cells of the inner square for n moves (n >= 2) worth trying as the
// first of them; none when the edges are more than n free cells apart.
CellSet trialCells(const Position& pos, int n) {
  CellSet fromStart[kMaxZuege + 1];
  bits::distanceLayers(pos, pos.start, fromStart, n + 1);
  if (!(fromStart[n] & pos.target)) return 0;  // more than n cells short
  CellSet trials = pos.free & kInnen[n];
  if (!(fromStart[n - 1] & pos.target)) {
    CellSet fromTarget[kMaxZuege + 1];
    bits::distanceLayers(pos, pos.target, fromTarget, n + 1);
    trials &= promisingTrials(fromStart, fromTarget, n - 1);
  }
  return trials;
}

// The first cell in reading order that wins at once; -1 when there is none.
int siegfeldIn(const Position& pos) {
  const CellSet win = bits::winningCells(pos);
  return win ? bits::lowest(win) : -1;
}

// A win of the player in `zuege` moves of its own (1 to 3); feld is the cell
// that finally wins. A win in one is the first winning cell in reading order.
// A deeper win takes each trial cell in reading order, finds a win in one move
// fewer after it and takes that cell only with an Angriff of at least 0. In
// two moves every trial counts: the highest Angriff, the later trial on a tie,
// each improvement shown. In three moves the first trial that leads to a win
// is taken.
bool siegInZuegen(const Position& pos, int zuege, const TSuchfeld& such, int& feld,
                  const TTestAnzeige& testAnzeige) {
  if (zuege == 1) {
    feld = siegfeldIn(pos);
    return feld >= 0;
  }
  int32_t best = 0;
  bool gefunden = false;
  for (CellSet trials = trialCells(pos, zuege); trials; trials &= trials - 1) {
    int sieg = -1;
    if (!siegInZuegen(bits::with(pos, trials & (~trials + 1)), zuege - 1, such, sieg, testAnzeige))
      continue;
    const int r = bits::rowOf(sieg);
    const int c = bits::columnOf(sieg);
    const int32_t v = such(r, c).Angriff;
    if (v < best) continue;
    best = v;
    feld = sieg;
    gefunden = true;
    if (zuege > 2) break;
    DoZugText(testAnzeige, r, c);
  }
  return gefunden;
}

// DoZug and DoZugTief: the cell of a win in `zuege` moves, if any.
bool siegInZuegen(const TFeld& brett, int32_t p, int zuege, const TSuchfeld& such, uint16_t& zeile,
                  uint16_t& spalte, const TTestAnzeige& testAnzeige) {
  int feld = -1;
  if (!siegInZuegen(bits::positionOf(brett, p), zuege, such, feld, testAnzeige)) return false;
  write(feld, zeile, spalte);
  return true;
}

}  // namespace

bool SiegFeld(const TFeld& brett, uint16_t& zeile, uint16_t& spalte, int32_t p) {
  const int feld = siegfeldIn(bits::positionOf(brett, p));
  if (feld < 0) return false;
  write(feld, zeile, spalte);
  return true;
}

bool DoZug(const TFeld& brett, const TSuchfeld& such, uint16_t& zeile, uint16_t& spalte, int32_t p,
           const TTestAnzeige& testAnzeige) {
  return siegInZuegen(brett, p, 2, such, zeile, spalte, testAnzeige);
}

bool DoZugTief(const TFeld& brett, const TSuchfeld& such, uint16_t& zeile, uint16_t& spalte,
               int32_t p, const TTestAnzeige& testAnzeige) {
  return siegInZuegen(brett, p, 3, such, zeile, spalte, testAnzeige);
}

}  // namespace zw
