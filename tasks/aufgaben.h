#pragma once
// The current arithmetic task and the generator that makes a new one.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/zufall.h"

namespace zw {

struct TAufgabe {
  int32_t Aufgabenart = 0;  // 100, 110, 120, 200, 210, 300, 310, 320, 400 or 410
  char Rechenzeichen = ' ';
  std::string AufgabeText;
  std::string LoesungText;
  bool Richtig = false;
};

// Pixel width of a text in the board's 8-point font.
using TextBreite = std::function<int(const std::string&)>;

// Makes a new task of kind aufgabe.Aufgabenart in the number range
// zahlenbereich (0..3) whose text is narrower than 2 x feldgroesse pixels.
// Draws from zufall in a fixed order. Returns the number of attempts made.
long long NeueAufgabe(TAufgabe& aufgabe, int32_t zahlenbereich, int32_t feldgroesse,
                      const TextBreite& breite, Zufall& zufall);

}  // namespace zw
