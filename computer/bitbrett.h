#pragma once
// Sets of cells as one 128-bit word: cell (r, c) is bit 11 * (r - 1) + (c - 1).
// The eleventh bit of each row stays empty, so that a shift by one never
// carries a cell from one row's end into the next row.
#include <cstdint>

#include "board/brett.h"

namespace zw::bits {

__extension__ typedef unsigned __int128 CellSet;

inline constexpr int kStride = 11;

constexpr int indexOf(int r, int c) {
  return (r - 1) * kStride + (c - 1);
}
constexpr int rowOf(int index) {
  return index / kStride + 1;
}
constexpr int columnOf(int index) {
  return index % kStride + 1;
}
constexpr CellSet cell(int r, int c) {
  return CellSet{1} << indexOf(r, c);
}

constexpr CellSet rect(int r1, int r2, int c1, int c2) {
  CellSet s = 0;
  for (int r = r1; r <= r2; ++r)
    for (int c = c1; c <= c2; ++c) s |= cell(r, c);
  return s;
}

inline constexpr CellSet kBoard = rect(1, 10, 1, 10);

// All cells that touch a cell of x: left, upper left, upper right, right,
// lower right, lower left.
constexpr CellSet neighbours(CellSet x) {
  return ((x >> 1) | (x << 1) | (x >> kStride) | (x << kStride) | (x >> (kStride - 1)) |
          (x << (kStride - 1))) &
         kBoard;
}

// seed together with every cell of `through` joined to it by a chain of cells
// of `through`.
constexpr CellSet grow(CellSet seed, CellSet through) {
  CellSet x = seed;
  for (;;) {
    const CellSet next = x | (neighbours(x) & through);
    if (next == x) return x;
    x = next;
  }
}

// Index of the first cell in reading order (row by row, left to right);
// x must not be empty.
inline int lowest(CellSet x) {
  const uint64_t lo = static_cast<uint64_t>(x);
  if (lo != 0) return __builtin_ctzll(lo);
  return 64 + __builtin_ctzll(static_cast<uint64_t>(x >> 64));
}

// The cells of f in state `zustand`.
inline CellSet cellsWith(const TFeld& f, int32_t zustand) {
  CellSet s = 0;
  for (int r = 1; r <= 10; ++r)
    for (int c = 1; c <= 10; ++c)
      if (f(r, c) == zustand) s |= cell(r, c);
  return s;
}

// A player's view of the board: its own cells, the free cells and the two
// edges it has to join.
struct Position {
  CellSet own = 0;
  CellSet free = 0;
  CellSet start = 0;   // row 1 for yellow, column 1 for pink
  CellSet target = 0;  // row 10 for yellow, column 10 for pink
};

inline Position positionOf(const TFeld& f, int32_t p) {
  Position pos;
  pos.own = cellsWith(f, p);
  pos.free = cellsWith(f, kFrei);
  if (p == kGelb) {
    pos.start = rect(1, 1, 1, 10);
    pos.target = rect(10, 10, 1, 10);
  } else if (p == kPink) {
    pos.start = rect(1, 10, 1, 1);
    pos.target = rect(1, 10, 10, 10);
  }
  return pos;
}

// The free cells that would join the player's edges if it took one of them;
// all free cells when the edges are joined already.
constexpr CellSet winningCells(const Position& pos) {
  const CellSet s = grow(pos.own & pos.start, pos.own);
  if (s & pos.target) return pos.free;
  const CellSet t = grow(pos.own & pos.target, pos.own);
  return pos.free & (pos.start | neighbours(s)) & (pos.target | neighbours(t));
}

// layer[k] = the cells reachable from `edge` through own cells and at most k
// free cells (a free cell on the edge counts as one), k = 0..n - 1.
constexpr void distanceLayers(const Position& pos, CellSet edge, CellSet* layer, int n) {
  layer[0] = grow(pos.own & edge, pos.own);
  for (int k = 1; k < n; ++k) {
    const CellSet prev = layer[k - 1];
    layer[k] = grow(prev | (pos.free & (edge | neighbours(prev))), pos.own);
  }
}

// The position after the player has taken the free cell x.
constexpr Position with(const Position& pos, CellSet x) {
  Position p = pos;
  p.own |= x;
  p.free &= ~x;
  return p;
}

}  // namespace zw::bits
