#pragma once
// The board: 10 x 10 hexagonal cells in a rhombus, indexed [row][column],
// both 1..10. Row 1 and row 10 are yellow's edges, column 1 and 10 pink's.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace zw {

// Cell states, as stored in a cell, sent to the peer and written to files:
// free, chosen, and taken by yellow or pink (the colour's code).
inline constexpr uint8_t kFrei = 1;
inline constexpr uint8_t kGewaehlt = 2;
inline constexpr int32_t kGelb = 3;
inline constexpr int32_t kPink = 4;

// The two colours a game is played by, apart from the cell states.
enum class Farbe : uint8_t { Gelb, Pink };
inline constexpr Farbe andereFarbe(Farbe f) {
  return f == Farbe::Gelb ? Farbe::Pink : Farbe::Gelb;
}
// The code of a colour: the state of a cell it has taken.
inline constexpr int32_t farbCode(Farbe f) {
  return f == Farbe::Gelb ? kGelb : kPink;
}
// The colour of a code (3 or 4); nothing for any other.
inline constexpr std::optional<Farbe> farbeVon(int32_t code) {
  if (code == kGelb) return Farbe::Gelb;
  if (code == kPink) return Farbe::Pink;
  return std::nullopt;
}

// One value per colour, indexed by the colour.
template <class T>
struct JeFarbe {
  std::array<T, 2> werte{};
  T& operator[](Farbe f) { return werte[static_cast<std::size_t>(f)]; }
  const T& operator[](Farbe f) const { return werte[static_cast<std::size_t>(f)]; }
  friend bool operator==(const JeFarbe&, const JeFarbe&) = default;
};

struct TPunkt {
  int32_t x = 0;
  int32_t y = 0;
  friend bool operator==(const TPunkt&, const TPunkt&) = default;
};

struct TZelle {
  std::array<TPunkt, 6> Ecke{};  // upper left, top, upper right, lower right, bottom, lower left
  uint8_t Zustand = kFrei;
};

struct TBrett {
  TZelle Zellen[11][11];  // [1..10][1..10]; index 0 is unused
  int32_t Feldgroesse = 32;
  int32_t UrsprungX = 0;
  int32_t UrsprungY = 0;
};

// The cell states of a board alone, with a border of zeros around it (rows
// and columns 0 and 11) so that rules may look one step beyond the edge.
struct TFeld {
  uint8_t z[12][12]{};
  uint8_t& operator()(int r, int c) { return z[r][c]; }
  uint8_t operator()(int r, int c) const { return z[r][c]; }
  static TFeld leer() {
    TFeld f;
    for (int r = 1; r <= 10; ++r)
      for (int c = 1; c <= 10; ++c) f.z[r][c] = kFrei;
    return f;
  }
  friend bool operator==(const TFeld&, const TFeld&) = default;
};

inline bool aufBrett(int r, int c) {
  return r >= 1 && r <= 10 && c >= 1 && c <= 10;
}

// Corners of a cell of size S whose upper left corner is e0.
std::array<TPunkt, 6> Ecken(TPunkt e0, int32_t S);
// Computes all corners from Feldgroesse and origin and frees every cell.
// (Reseeding the random generator and clearing the computer's targets belong
// to whoever owns those; see the game window.)
void BrettAufbauen(TBrett& brett);
TPunkt ZellMitte(const TZelle& zelle);
// True when (x, y) lies strictly closer to the centre than feldgroesse - 3.
bool PunktInZelle(const TZelle& zelle, int32_t feldgroesse, int32_t x, int32_t y);
TFeld FeldVon(const TBrett& brett);

}  // namespace zw
