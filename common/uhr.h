#pragma once
// Clock readings used to seed the random generator.
#include <cstdint>

namespace zw {

// Milliseconds since local midnight (the task generator's seed).
uint32_t millisekundenSeitMitternacht();
// A fresh seed from the system clock with sub-millisecond resolution.
uint64_t uhrSeed();

}  // namespace zw
