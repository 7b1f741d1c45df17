#pragma once
// The task kinds and number ranges in words, as the game's menu and the
// worksheet name them.
#include <cstdint>
#include <string>

namespace zw {

// "Addition bis 100" for 100, ...; "Aufgaben" for an unknown code.
std::string AufgabenartName(int32_t art);
// "natürliche Zahlen" for 0, ...; natural numbers for an unknown range.
std::string ZahlenbereichName(int32_t bereich);

}  // namespace zw
