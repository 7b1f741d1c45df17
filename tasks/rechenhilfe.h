#pragma once
// The picture of a task that the correction window shows after a wrong
// answer ("Rechenhilfe zeigen"): which picture, its numbers, and the one
// sentence a screen reader reads for it. Drawn by windows/rechenhilfebild.
//
// - addition and subtraction of natural numbers up to 20: the Zwanzigerfeld;
// - of whole tens: tens bars (and hundred plates);
// - other natural numbers: the empty number line with the jumps a child
//   makes (the tens, then to the next ten, then the rest);
// - with a negative number: the number line through 0;
// - with decimals: the place-value chart with the carries;
// - multiplication and division: a dot array of rows and columns (division
//   read the other way: how many rows of the divisor).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tasks/aufgabentext.h"

namespace zw {

enum class Bildart {
  Zwanzigerfeld,
  Zehnerstangen,
  Zahlenstrahl,
  ZahlenstrahlMitNull,
  Punktefeld,
  Stellenwerttafel
};

// One jump on a number line.
struct Sprung {
  int64_t von = 0;
  int64_t bis = 0;
};

// One row of the place-value chart: a digit per column (-1: empty).
struct Tafelzeile {
  bool negativ = false;
  std::vector<int> ziffern;
};

struct Rechenhilfe {
  Bildart bild = Bildart::Zwanzigerfeld;
  // The task as read aloud ("36 + 7") and the sentence of the picture.
  std::string aufgabe;
  std::string satz;
  char zeichen = '+';

  // Zwanzigerfeld: `erste` dots in the first colour, then `zweite` in the
  // second (for a subtraction the ones taken away, after those that stay);
  // `ergebnis` the result. Zehnerstangen: the same in tens, each number as
  // hundred plates and tens bars.
  int64_t erste = 0;
  int64_t zweite = 0;
  int64_t ergebnis = 0;

  // Number lines: the jumps from the first number to the result.
  std::vector<Sprung> spruenge;

  // Punktefeld: rows and columns (for a division the divisor is the columns
  // and the quotient the rows).
  int64_t zeilen = 0;
  int64_t spalten = 0;

  // Stellenwerttafel: the columns' exponents (highest first), the two
  // numbers in the order they are worked (the larger one first when their
  // amounts are subtracted), the result, and per column whether a carry
  // (or a borrowed one) is written above it.
  std::vector<int32_t> stellen;
  Tafelzeile oben;
  Tafelzeile unten;
  Tafelzeile summe;
  char tafelZeichen = '+';  // what is done with the amounts
  std::vector<bool> uebertrag;
};

// The name of a column of the place-value chart ("H", "Z", "E", "z" ...).
std::string StellenName(int32_t exponent);

// The picture for a task text and its right answer as the generator writes
// them; nothing for a text it cannot read.
std::optional<Rechenhilfe> RechenhilfeFuer(const std::string& aufgabeText,
                                           const std::string& loesungText);

// Hundred plates and tens bars of a number of whole tens.
inline int64_t Hunderter(int64_t n) {
  return n / 100;
}
inline int64_t Zehner(int64_t n) {
  return n % 100 / 10;
}

}  // namespace zw
