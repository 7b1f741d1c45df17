#pragma once
// The current arithmetic task and the generator that makes a new one.
#include <cstdint>
#include <functional>
#include <string>

#include "common/zufall.h"

namespace zw {

struct TAufgabe {
  int32_t Aufgabenart = 0;  // the code of a kind of tasks/aufgabenarten.h
  char Rechenzeichen = ' ';
  std::string AufgabeText;
  std::string LoesungText;
  bool Richtig = false;
};

// Pixel width of a text in the board's 8-point font.
using TextBreite = std::function<int(const std::string&)>;

// Upper bound of attempts (and of the redraws inside one attempt) of
// NeueAufgabe. With the board font the worst case (kind 120, signed decimals,
// small board) needs about 140 attempts on average and rarely over 2000.
inline constexpr long long kMaxVersuche = 2147483647;

// The kind NeueAufgabe makes for a code: the code itself when it is a kind of
// the table (tasks/aufgabenarten.h), otherwise the table's first kind, 100
// (addition up to 100). Only a faulty network peer can deliver another code;
// it then gets a harmless addition task.
int32_t GueltigeAufgabenart(int32_t aufgabenart);

// Makes a new task of kind aufgabe.Aufgabenart in the number range
// zahlenbereich (0..3) whose text is narrower than 2 x feldgroesse pixels.
// Draws from zufall in a fixed order. Returns the number of attempts made.
// When kMaxVersuche attempts have not found a fitting text the last one is
// kept. A number range outside 0..3 counts as natural numbers. The cell size
// must be 24 or 32, the board's two sizes; any other throws
// std::invalid_argument before anything is drawn.
// The operator sign of a task of this kind ('+', '-', 'x' or ':'), of the
// kind NeueAufgabe makes for the code.
char RechenzeichenVon(int32_t aufgabenart);

// The width rule of NeueAufgabe: a task text fits its cell when it is narrower
// than 2 x feldgroesse pixels.
bool PasstInZelle(const std::string& aufgabeText, int32_t feldgroesse, const TextBreite& breite);

long long NeueAufgabe(TAufgabe& aufgabe, int32_t zahlenbereich, int32_t feldgroesse,
                      const TextBreite& breite, Zufall& zufall);

}  // namespace zw
