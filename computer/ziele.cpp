// The opening plan: two bridge targets per colour, and yellow's follow-up of
// its targets once pink enters the way to the edge.
#include "computer/regeln.h"

namespace zw {

namespace {

int32_t GegnerVon(int32_t p) {
  return p == kGelb ? kPink : kGelb;
}

// Cells beyond the board are never read and belong to nobody.
bool Gehoert(const TFeld& brett, int r, int c, int32_t spieler) {
  return aufBrett(r, c) && brett(r, c) == spieler;
}
bool Frei(const TFeld& brett, int r, int c) {
  return aufBrett(r, c) && brett(r, c) == kFrei;
}

// True when no cell of row r, columns von..bis, belongs to spieler.
bool ZeileOhne(const TFeld& brett, int32_t spieler, int r, int von, int bis) {
  for (int c = von; c <= bis; ++c)
    if (Gehoert(brett, r, c, spieler)) return false;
  return true;
}
bool SpalteOhne(const TFeld& brett, int32_t spieler, int c, int von, int bis) {
  for (int r = von; r <= bis; ++r)
    if (Gehoert(brett, r, c, spieler)) return false;
  return true;
}

// One line of a follow-up table: when pink holds (dr, dc) from the target,
// the proposal is (pr, pc) from the target.
struct Vorschlag {
  int dr, dc, pr, pc;
};

// The block of a target one row before the edge row handled by the rule:
// (r, c + 1); (r + v, c - 1 .. c + 1); (r + 2v, c - 2 .. c + 1), v = +1 or -1.
bool BlockVorRandFrei(const TFeld& brett, int r, int c, int v) {
  return !Gehoert(brett, r, c + 1, kPink) && ZeileOhne(brett, kPink, r + v, c - 1, c + 1) &&
         ZeileOhne(brett, kPink, r + 2 * v, c - 2, c + 1);
}

// Common part of both follow-up rules: target (r, c) in row rFern (four rows
// before the edge) or rNah (three rows before), v the direction toward the
// edge, d the direction of the walk to a free cell.
bool ZielSichern(const TFeld& brett, TZiel& ziel, int rFern, int rNah, int v, int32_t d,
                 uint16_t& zeile, uint16_t& spalte) {
  const int r = ziel.Zeile;
  const int c = ziel.Spalte;
  // The last line of each table is the fallback when pink is in the block
  // but on none of the listed cells.
  static constexpr Vorschlag kFernUnten[] = {{1, -1, 1, 0}, {1, 0, 1, -1}, {2, -1, 1, 1},
                                             {3, -2, 1, 1}, {3, -1, 1, 0}, {0, 0, 2, -1}};
  static constexpr Vorschlag kFernOben[] = {{1, -1, 1, 0}, {1, 0, 1, -1}, {2, -1, 1, 1},
                                            {3, -2, 1, 1}, {3, -1, 1, 0}, {0, 0, 2, 1}};
  static constexpr Vorschlag kNah[] = {{0, 1, 1, -1},  {1, -1, 1, 0}, {1, 0, 1, -1}, {1, 1, 1, -1},
                                       {2, -2, 2, -1}, {2, -1, 1, 1}, {0, 0, 2, -1}};
  const Vorschlag* tabelle;
  int zeilen;
  if (r == rFern) {
    const bool frei = v > 0 ? WegFreiUnten(brett, kGelb, r, c) : WegFreiOben(brett, kGelb, r, c);
    if (frei) return false;
    tabelle = v > 0 ? kFernUnten : kFernOben;
    zeilen = 6;
  } else if (r == rNah) {
    if (BlockVorRandFrei(brett, r, c, v)) return false;
    tabelle = kNah;
    zeilen = 7;
  } else {
    return false;
  }
  // Row offsets in the tables point toward the edge; v turns them around for
  // the upper target. Column offsets stay.
  int pr = 0;
  int pc = 0;
  for (int i = 0; i < zeilen; ++i) {
    const Vorschlag& z = tabelle[i];
    if (i == zeilen - 1 || Gehoert(brett, r + v * z.dr, c + z.dc, kPink)) {
      pr = r + v * z.pr;
      pc = c + z.pc;
      break;
    }
  }
  if (!aufBrett(pr, pc)) return false;
  uint16_t zr = static_cast<uint16_t>(pr);
  uint16_t zc = static_cast<uint16_t>(pc);
  if (!FreiesFeldSuchen(brett, d, zr, zc)) return false;
  ziel.Spalte = zc;
  ziel.Zeile = zr;
  zeile = zr;
  spalte = zc;
  return true;
}

}  // namespace

// The four blocks have 21 cells each; the rows (or columns) farther from the
// target widen toward the smaller column (or the larger row).
bool WegFreiUnten(const TFeld& brett, int32_t p, int r, int c) {
  const int32_t g = GegnerVon(p);
  return ZeileOhne(brett, g, r, c - 1, c + 1) && ZeileOhne(brett, g, r + 1, c - 2, c + 2) &&
         ZeileOhne(brett, g, r + 2, c - 3, c + 2) && ZeileOhne(brett, g, r + 3, c - 4, c + 2);
}

bool WegFreiOben(const TFeld& brett, int32_t p, int r, int c) {
  const int32_t g = GegnerVon(p);
  return ZeileOhne(brett, g, r, c - 1, c + 1) && ZeileOhne(brett, g, r - 1, c - 2, c + 2) &&
         ZeileOhne(brett, g, r - 2, c - 3, c + 2) && ZeileOhne(brett, g, r - 3, c - 4, c + 2);
}

bool WegFreiLinks(const TFeld& brett, int32_t p, int r, int c) {
  const int32_t g = GegnerVon(p);
  return SpalteOhne(brett, g, c, r - 1, r + 1) && SpalteOhne(brett, g, c - 1, r - 2, r + 2) &&
         SpalteOhne(brett, g, c - 2, r - 2, r + 3) && SpalteOhne(brett, g, c - 3, r - 2, r + 4);
}

bool WegFreiRechts(const TFeld& brett, int32_t p, int r, int c) {
  const int32_t g = GegnerVon(p);
  return SpalteOhne(brett, g, c, r - 1, r + 1) && SpalteOhne(brett, g, c + 1, r - 2, r + 2) &&
         SpalteOhne(brett, g, c + 2, r - 2, r + 3) && SpalteOhne(brett, g, c + 3, r - 2, r + 4);
}

bool FreiesFeldSuchen(const TFeld& brett, int32_t d, uint16_t& zeile, uint16_t& spalte) {
  int r = zeile;
  int c = spalte;
  if (!aufBrett(r, c)) return false;
  // The walk first follows the start's column and one border line (at most 19
  // steps), then goes around the border in legs of 19 steps each; after four
  // legs it only repeats itself, so 400 steps cover one full circuit.
  constexpr int kHoechstens = 400;
  for (int schritt = 0; !Frei(brett, r, c); ++schritt) {
    if (schritt == kHoechstens) return false;
    switch (d) {
      case 1:
        if (r + 1 <= 10)
          ++r;
        else if (c + 1 <= 10)
          ++c;
        else
          d = 2;
        break;
      case 2:
        if (r - 1 >= 1)
          --r;
        else if (c - 1 >= 1)
          --c;
        else
          d = 3;
        break;
      case 3:
        if (c + 1 <= 10)
          ++c;
        else if (r + 1 <= 10)
          ++r;
        else
          d = 4;
        break;
      default:
        if (c - 1 >= 1)
          --c;
        else if (r - 1 >= 1)
          --r;
        else
          d = 1;
        break;
    }
  }
  zeile = static_cast<uint16_t>(r);
  spalte = static_cast<uint16_t>(c);
  return true;
}

void Eroeffnung(Computerspieler& cs, const TFeld& brett, int32_t p, Zufall& zufall, uint16_t& zeile,
                uint16_t& spalte) {
  int kr = 0;  // the candidate; 0 = none
  int kc = 0;
  // Pink's fallback: a random free row of column c as target and candidate.
  auto zufallsZeile = [&](TZiel& ziel, int c) {
    ziel.Spalte = c;
    ziel.Zeile = 0;
    bool spalteFrei = false;
    for (int r = 1; r <= 10; ++r) spalteFrei = spalteFrei || brett(r, c) == kFrei;
    if (!spalteFrei) return;  // target keeps its column without a row; no candidate
    do {
      ziel.Zeile = 1 + zufall.R(10);
    } while (brett(ziel.Zeile, c) != kFrei);
    kr = ziel.Zeile;
    kc = c;
  };
  if (p == kGelb) {
    if (cs.Ziel1[Farbe::Gelb].Spalte == 0) {
      for (int c = 5; c <= 8; ++c)
        if (WegFreiUnten(brett, kGelb, 7, c) && brett(7, c) == kFrei) {
          kr = 7;
          kc = c;
          cs.Ziel1[Farbe::Gelb] = {c, 7};
          break;
        }
    } else if (cs.Ziel2[Farbe::Gelb].Spalte == 0) {
      for (int c = 5; c <= 8; ++c)
        if (WegFreiOben(brett, kGelb, 4, c) && brett(4, c) == kFrei) {
          kr = 4;
          kc = c;
          cs.Ziel2[Farbe::Gelb] = {c, 4};
          break;
        }
    }
  } else if (p == kPink) {
    if (cs.Ziel1[Farbe::Pink].Spalte == 0) {
      for (int r : {6, 5, 4, 3})
        if (WegFreiLinks(brett, kPink, r, 4) && brett(r, 4) == kFrei) {
          kr = r;
          kc = 4;
          cs.Ziel1[Farbe::Pink] = {4, r};
          break;
        }
      if (kr == 0) zufallsZeile(cs.Ziel1[Farbe::Pink], 4);
    } else if (cs.Ziel2[Farbe::Pink].Spalte == 0) {
      for (int r : {4, 5, 6})
        if (WegFreiRechts(brett, kPink, r, 7) && brett(r, 7) == kFrei) {
          kr = r;
          kc = 7;
          cs.Ziel2[Farbe::Pink] = {7, r};
          break;
        }
      if (kr == 0) zufallsZeile(cs.Ziel2[Farbe::Pink], 7);
    }
  }
  if (kr != 0 && Frei(brett, kr, kc)) {
    zeile = static_cast<uint16_t>(kr);
    spalte = static_cast<uint16_t>(kc);
  } else {
    ZufallsFeld(brett, zufall, zeile, spalte);
  }
}

bool Ziel1Sichern(Computerspieler& cs, const TFeld& brett, uint16_t& zeile, uint16_t& spalte) {
  return ZielSichern(brett, cs.Ziel1[Farbe::Gelb], 7, 8, +1, 1, zeile, spalte);
}

bool Ziel2Sichern(Computerspieler& cs, const TFeld& brett, uint16_t& zeile, uint16_t& spalte) {
  return ZielSichern(brett, cs.Ziel2[Farbe::Gelb], 4, 3, -1, 2, zeile, spalte);
}

}  // namespace zw
