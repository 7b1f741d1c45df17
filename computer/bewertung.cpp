// Rating of the free cells by the pattern of their neighbours.
#include <array>
#include <initializer_list>

#include "computer/regeln.h"

namespace zw {

namespace {

using Tabelle = std::array<int8_t, 64>;

// Builds a table indexed by the neighbour bits of NachbarBits. A mask that no row lists keeps 0.
// The tables are constexpr, so a mask outside 0 to 63 stops the build.
constexpr Tabelle TabelleAus(
    std::initializer_list<std::pair<int, std::initializer_list<int>>> zeilen) {
  Tabelle t{};
  for (const auto& [wert, masken] : zeilen)
    for (int m : masken) t[m] = static_cast<int8_t>(wert);
  return t;
}

// Value of the computer's own pattern around a free cell. The tables of the
// two colours differ in a few masks on purpose.
constexpr Tabelle kAngriffGelb = TabelleAus({
    {8, {18, 19, 20, 21, 22, 23, 26, 27, 36, 37, 38, 42, 44, 45, 46, 50, 52, 53, 54, 58}},
    {6, {5, 9, 10, 11, 13, 17, 25, 29, 40, 41, 43}},
    {3, {2, 4, 16, 32}},
    {1, {1, 6, 8, 48}},
});
// Mask 9, neighbours left and right, is worth 8 here and 6 for yellow; mask 18, upper left and
// lower right, is the reverse. Pink has to cross the columns, yellow the rows.
constexpr Tabelle kAngriffPink = TabelleAus({
    {8, {9, 11, 13, 21, 23, 25, 27, 29, 36, 37, 38, 40, 41, 42, 43, 44, 45, 46, 52, 53}},
    {6, {5, 10, 17, 18, 19, 20, 22, 26, 34, 50, 54, 58}},
    {3, {1, 4, 8, 32}},
    {1, {2, 12, 16, 24}},
});
// Value of the opponent's pattern: against yellow when pink rates, against
// pink when yellow rates.
constexpr Tabelle kAbwehrGegenGelb = TabelleAus({
    {4, {18, 19, 20, 21, 22, 23, 26, 27, 36, 37, 38, 42, 44, 45, 46, 50, 52, 53, 54, 58}},
    {2, {5, 9, 10, 11, 13, 17, 25, 29, 40, 41, 43}},
    {1, {1, 2, 4, 8, 16, 32}},
});
constexpr Tabelle kAbwehrGegenPink = TabelleAus({
    {4, {9, 11, 13, 21, 23, 25, 27, 29, 36, 37, 38, 40, 41, 42, 43, 44, 45, 46, 52, 53}},
    {2, {5, 10, 17, 18, 19, 20, 22, 24, 26, 34, 50, 54, 58}},
    {1, {1, 2, 4, 8, 16, 32}},
});
// None of these masks has a value in the attack tables, so the lock turns a 0 into -1. In mask 7
// the three neighbours already touch one another in a row.
constexpr Tabelle kAngriffSperre = TabelleAus({
    {1, {7, 14, 15, 28, 30, 31, 35, 39, 47, 49, 51, 55, 56, 57, 59, 60, 61, 62, 63}},
});
constexpr Tabelle kAbwehrSperre = TabelleAus({{1, {47, 57, 59, 60, 61, 62, 63}}});

// Compares the row for yellow and the column for pink, so a and b are lines parallel to the
// player's own two edges.
bool AmRand(int32_t spieler, int r, int c, int a, int b) {
  return (spieler == kGelb && (r == a || r == b)) || (spieler == kPink && (c == a || c == b));
}

}  // namespace

int32_t AngriffWert(int32_t aktSpieler, int32_t maske) {
  if (maske < 0 || maske > 63) return 0;
  if (aktSpieler == kGelb) return kAngriffGelb[maske];
  if (aktSpieler == kPink) return kAngriffPink[maske];
  return 0;
}

// aktSpieler is the side that rates, so the table chosen is the one for the other colour's
// pattern.
int32_t AbwehrWert(int32_t aktSpieler, int32_t maske) {
  if (maske < 0 || maske > 63) return 0;
  if (aktSpieler == kPink) return kAbwehrGegenGelb[maske];
  if (aktSpieler == kGelb) return kAbwehrGegenPink[maske];
  return 0;
}

bool AngriffGesperrt(int32_t maske) {
  return maske >= 0 && maske <= 63 && kAngriffSperre[maske];
}
bool AbwehrGesperrt(int32_t maske) {
  return maske >= 0 && maske <= 63 && kAbwehrSperre[maske];
}

void FelderBewerten(const TFeld& brett, TSuchfeld& such, int32_t aktSpieler, int32_t gegner,
                    Zufall& zufall) {
  // The whole field is filled before any rating, because NachbarBits also reads cells that the
  // loops reach later.
  for (int r = 1; r <= 10; ++r)
    for (int c = 1; c <= 10; ++c) such(r, c) = TSuchZelle{brett(r, c), 0, 0, 0};

  for (int r = 1; r <= 10; ++r)
    for (int c = 1; c <= 10; ++c) {
      TSuchZelle& z = such(r, c);
      if (z.Wert != kFrei) continue;
      const int32_t m = NachbarBits(such, r, c, aktSpieler);
      z.Angriff += AngriffWert(aktSpieler, m);
      // Overwrites the value; -1 then fails every threshold below, so a locked cell gets no bonus.
      if (AngriffGesperrt(m)) z.Angriff = -1;
      if (z.Angriff > 1 && AmRand(aktSpieler, r, c, 1, 10)) z.Angriff += 2;
      // The bonuses build on one another, so their order matters. Yellow with mask 9 in row 2
      // starts at 6, becomes 7 here and so qualifies for the next test, which adds 2 beside an
      // opponent's cell; in row 5 it stays at 6 and misses it.
      if (z.Angriff > 1 && AmRand(aktSpieler, r, c, 2, 9)) z.Angriff += 1;
      if (z.Angriff > 6 && NachbarBits(such, r, c, gegner) != 0) z.Angriff += 2;
      // A number is drawn only for cells above 3, so the count of draws depends on the board, and
      // changing a value or threshold shifts a replayed sequence.
      if (z.Angriff > 3 && zufall.U() > 0.6) z.Angriff += 1;
    }

  for (int r = 1; r <= 10; ++r)
    for (int c = 1; c <= 10; ++c) {
      TSuchZelle& z = such(r, c);
      if (z.Wert != kFrei) continue;
      const int32_t g = NachbarBits(such, r, c, gegner);
      z.Abwehr += AbwehrWert(aktSpieler, g);
      // A locked cell misses the edge bonus below, and its -10 pulls down the sum that BestesFeld
      // compares.
      if (AbwehrGesperrt(g)) z.Abwehr = -10;
      // The bonus is for the computer's own edges, not the opponent's.
      if (z.Abwehr > 0 && AmRand(aktSpieler, r, c, 1, 10)) z.Abwehr += 1;
    }
}

// Picks the free cell with the highest sum of Angriff and Abwehr, so FelderBewerten has to run
// first. When no cell qualifies, zeile and spalte keep what the caller put in.
void BestesFeld(const TFeld& brett, TSuchfeld& such, Zufall& zufall, uint16_t& zeile,
                uint16_t& spalte) {
  for (int r = 1; r <= 10; ++r)
    for (int c = 1; c <= 10; ++c) such(r, c).Wert = brett(r, c);
  // The forward pass accepts equal sums, so 1 is enough there; the backward pass needs at least 2.
  // In both, a tie for the best sum above 1 goes to the cell last in reading order.
  int32_t best = 1;
  auto pruefe = [&](int r, int c, bool gleichZaehlt) {
    if (brett(r, c) != kFrei) return;
    const int32_t v = such(r, c).Angriff + such(r, c).Abwehr;
    if (v > best || (gleichZaehlt && v == best)) {
      best = v;
      zeile = static_cast<uint16_t>(r);
      spalte = static_cast<uint16_t>(c);
    }
  };
  if (zufall.U() < 0.5) {
    for (int r = 1; r <= 10; ++r)
      for (int c = 1; c <= 10; ++c) pruefe(r, c, true);
  } else {
    for (int r = 10; r >= 1; --r)
      for (int c = 10; c >= 1; --c) pruefe(r, c, false);
  }
}

}  // namespace zw
