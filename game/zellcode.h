#pragma once
// A cell as a move names it: row (1..10), column (1..10) and the mover's
// player code (3 or 4). The wire carries it as three bytes.
#include <cstdint>

namespace zw {

struct Zellcode {
  uint8_t zeile = 0;
  uint8_t spalte = 0;
  uint8_t spieler = 0;
  friend bool operator==(const Zellcode&, const Zellcode&) = default;
};

}  // namespace zw
