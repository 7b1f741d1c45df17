// The computer's move choice: a fixed list of rules tried in order.
#include <string>

#include "computer/feldwahl_intern.h"
#include "computer/regeln.h"

namespace zw {

// An empty TZiel has Spalte 0, the mark for a target that is not set, so both targets of both
// colours are dropped at once.
void Computerspieler::ZieleLoeschen() {
  Ziel1 = {};
  Ziel2 = {};
}

// The next call for each colour counts as its first again, which brings back the opening rules of
// FeldWaehlenMit.
void Computerspieler::ZugNummernLoeschen() {
  ZugNummer = {};
}

namespace {

// The board test comes first, so a cell beyond the edge is never read and counts as not free.
bool Frei(const TFeld& brett, int r, int c) {
  return aufBrett(r, c) && brett(r, c) == kFrei;
}

bool Gehoert(const TFeld& brett, int r, int c, int32_t spieler) {
  return aufBrett(r, c) && brett(r, c) == spieler;
}

// Edge protection against the opponent `gegner`, for the player whose edges
// are the columns 1 and 10. `tausch` exchanges rows and columns, which makes
// the same rule watch rows 1 and 10 for pink.
bool RandSicherung(const TFeld& brett, int32_t gegner, bool tausch, uint16_t& zeile,
                   uint16_t& spalte) {
  // The rule is written for columns 1 and 10. With tausch its cell (4, 1) stands for row 1, column
  // 4 of the board.
  auto zelle = [tausch](int i, int j) { return tausch ? std::pair{j, i} : std::pair{i, j}; };
  auto istG = [&](int i, int j) {
    const auto [r, c] = zelle(i, j);
    return Gehoert(brett, r, c, gegner);
  };
  auto frei = [&](int i, int j) {
    const auto [r, c] = zelle(i, j);
    return Frei(brett, r, c);
  };
  // Writes the candidate first, then tells whether it is free.
  auto versuche = [&](int i, int j) {
    const auto [r, c] = zelle(i, j);
    zeile = static_cast<uint16_t>(r);
    spalte = static_cast<uint16_t>(c);
    return Frei(brett, r, c);
  };
  // i1 is one step on, held at 10, and i2 one step back, held at 1, so the candidates stay on the
  // board. An opponent at (4, 2) with neither (4, 1) nor (5, 1) its own is answered at (5, 1), or
  // at (4, 1) if that is taken.
  for (int i = 1; i <= 10; ++i) {
    const int i1 = i + 1 < 10 ? i + 1 : 10;
    const int i2 = i - 1 > 1 ? i - 1 : 1;
    if (istG(i, 2) && !istG(i, 1) && !istG(i1, 1))
      if (versuche(i1, 1) || versuche(i, 1)) return true;
    if (istG(i, 9) && !istG(i, 10) && !istG(i2, 10))
      if (versuche(i2, 10) || versuche(i, 10)) return true;
    // Here the opponent is still two free cells away: with it at (4, 3) and (4, 1), (4, 2) free,
    // only (5, 1) is tried.
    if (frei(i, 1) && frei(i, 2) && istG(i, 3))
      if (versuche(i1, 1)) return true;
    if (frei(i, 10) && frei(i, 9) && istG(i, 8))
      if (versuche(i2, 10)) return true;
  }
  return false;
}

// Calling an empty std::function throws, so the test has to stay.
void Zeigen(const TTestAnzeige& testAnzeige, const char* was, int r, int c) {
  if (testAnzeige)
    testAnzeige(std::string(was) + ": Z=" + std::to_string(r) + " S=" + std::to_string(c));
}

}  // namespace

void ZufallsFeld(const TFeld& brett, Zufall& zufall, uint16_t& zeile, uint16_t& spalte) {
  bool irgendeinFreies = false;
  for (int r = 1; r <= 10; ++r)
    for (int c = 1; c <= 10; ++c) irgendeinFreies = irgendeinFreies || brett(r, c) == kFrei;
  // Without this way out the draw loop below would never end on a full board.
  if (!irgendeinFreies) {
    zeile = 0;
    spalte = 0;
    return;
  }
  do {
    zeile = static_cast<uint16_t>(1 + zufall.R(10));
    spalte = static_cast<uint16_t>(1 + zufall.R(10));
  } while (brett(zeile, spalte) != kFrei);
}

bool OffenesFeld(const TFeld& brett, Zufall& zufall, uint16_t& zeile, uint16_t& spalte) {
  auto offen = [&](int r, int c) {
    // The limits 2..9 are checked first, because they keep all neighbours on the board and let the
    // loop read them unchecked.
    if (r < 2 || r > 9 || c < 2 || c > 9 || brett(r, c) != kFrei) return false;
    for (const Nachbar& n : kNachbarn)
      if (brett(r + n.dr, c + n.dc) != kFrei) return false;
    return true;
  };
  bool gibtEs = false;
  for (int r = 2; r <= 9; ++r)
    for (int c = 2; c <= 9; ++c) gibtEs = gibtEs || offen(r, c);
  if (gibtEs) {
    for (int32_t versuch = 0; versuch < 2147483647; ++versuch) {
      // The draw covers the whole board and offen turns edge cells down. Drawing from 2..9 instead
      // would change the sequence of draws and so a replayed game.
      zeile = static_cast<uint16_t>(1 + zufall.R(10));
      spalte = static_cast<uint16_t>(1 + zufall.R(10));
      if (offen(zeile, spalte)) return true;
    }
  }
  zeile = 0;
  spalte = 0;
  return false;
}

bool RandSicherungGelb(const TFeld& brett, uint16_t& zeile, uint16_t& spalte) {
  return RandSicherung(brett, kPink, false, zeile, spalte);
}

// For example, yellow at row 2, column 4 is answered at row 1, column 5, then at row 1, column 4.
bool RandSicherungPink(const TFeld& brett, uint16_t& zeile, uint16_t& spalte) {
  return RandSicherung(brett, kGelb, true, zeile, spalte);
}

// Every rule after the opening runs only while gefunden is false, so the order of the lines is the
// order of priority. Moving a line changes the chosen cell and, where a rule draws from zufall,
// all later draws as well.
void FeldWaehlenMit(const Verbindungsregeln& regeln, Computerspieler& cs, TFeld& brett,
                    TSuchfeld& such, int32_t aktSpieler, Zufall& zufall, uint16_t& zeile,
                    uint16_t& spalte, const TTestAnzeige& testAnzeige) {
  zeile = 0;
  spalte = 0;
  if (aktSpieler != kGelb && aktSpieler != kPink) return;
  const int32_t gegner = aktSpieler == kGelb ? kPink : kGelb;
  cs.Gegner = gegner;
  bool gefunden = false;
  // The call is counted before use, so a colour's first call sees n = 1. farbeVon is dereferenced
  // without a test and relies on the colour check above.
  const int32_t n = ++cs.ZugNummer[*farbeVon(aktSpieler)];

  if (n == 1) {
    // One of the four centre cells.
    if (brett(5, 5) == kFrei || brett(5, 6) == kFrei || brett(6, 5) == kFrei ||
        brett(6, 6) == kFrei) {
      // 5 + R(2) gives 5 or 6. The loop ends because at least one of the four cells is free.
      do {
        zeile = static_cast<uint16_t>(5 + zufall.R(2));
        spalte = static_cast<uint16_t>(5 + zufall.R(2));
      } while (brett(zeile, spalte) != kFrei);
    } else {
      ZufallsFeld(brett, zufall, zeile, spalte);
    }
    return;
  }
  // The first three calls return before the rating, so they leave such without new Angriff values.
  if (n == 2 || n == 3) {
    Eroeffnung(cs, brett, aktSpieler, zufall, zeile, spalte);
    return;
  }

  // In the fourth and fifth call an open cell goes ahead of even the win searches.
  if (n == 4 || n == 5) gefunden = OffenesFeld(brett, zufall, zeile, spalte);
  if (!gefunden) gefunden = regeln.SiegFeld(brett, such, zeile, spalte, aktSpieler);
  // Searching with the opponent's colour finds a cell where it would win at once; taking that cell
  // blocks it.
  if (!gefunden) gefunden = regeln.SiegFeld(brett, such, zeile, spalte, gegner);
  // The rating always runs: the rules below and the last resort read Angriff.
  FelderBewerten(brett, such, aktSpieler, gegner, zufall);
  if (!gefunden) gefunden = regeln.DoZug(brett, such, zeile, spalte, aktSpieler, testAnzeige);
  if (!gefunden) gefunden = regeln.DoZugTief(brett, such, zeile, spalte, aktSpieler, testAnzeige);
  if (aktSpieler == kGelb) {
    if (!gefunden) {
      gefunden = RandSicherungGelb(brett, zeile, spalte);
      if (gefunden) Zeigen(testAnzeige, "Rand-Sicherung", zeile, spalte);
    }
    // The draw stands behind !gefunden, so U is called only when no earlier rule has chosen.
    // Swapping the two conditions would use up extra numbers and shift all later draws.
    if (!gefunden && zufall.U() < 0.5) gefunden = Ziel1Sichern(cs, brett, zeile, spalte);
    if (!gefunden && zufall.U() < 0.5) gefunden = Ziel2Sichern(cs, brett, zeile, spalte);
  } else {
    if (!gefunden) {
      gefunden = RandSicherungPink(brett, zeile, spalte);
      if (gefunden) Zeigen(testAnzeige, "Rand-Sicherung", zeile, spalte);
    }
  }
  // The opponent's longer wins come after all own plans. Angriff was rated for aktSpieler, so
  // among the opponent's winning cells the one worth most to aktSpieler is preferred.
  if (!gefunden) gefunden = regeln.DoZug(brett, such, zeile, spalte, gegner, testAnzeige);
  if (!gefunden) gefunden = regeln.DoZugTief(brett, such, zeile, spalte, gegner, testAnzeige);
  if (gefunden && zeile != 0 && spalte != 0) return;

  BestesFeld(brett, such, zufall, zeile, spalte);
  // When BestesFeld finds nothing, zeile/spalte still hold 0/0 or a taken candidate of the edge
  // protection. Neither is free, so this test tells whether a cell was really chosen.
  if (Frei(brett, zeile, spalte)) return;

  // Last resort: a random free cell whose own pattern is not ruled out; any
  // free cell when every one is.
  bool gibtEs = false;
  // The draw loop below ends only if some cell meets both conditions, so that is settled first.
  for (int r = 1; r <= 10; ++r)
    for (int c = 1; c <= 10; ++c)
      gibtEs = gibtEs || (brett(r, c) == kFrei && such(r, c).Angriff >= 0);
  if (!gibtEs) {
    ZufallsFeld(brett, zufall, zeile, spalte);
    return;
  }
  do {
    zeile = static_cast<uint16_t>(1 + zufall.R(10));
    spalte = static_cast<uint16_t>(1 + zufall.R(10));
  } while (brett(zeile, spalte) != kFrei || such(zeile, spalte).Angriff < 0);
}

// Gives the searches in the other files access to Zeigen, which is local to this one.
void DoZugText(const TTestAnzeige& testAnzeige, int r, int c) {
  Zeigen(testAnzeige, "Do-Zug", r, c);
}

namespace {

// The fast search needs no TSuchfeld; the unnamed parameter only fits it to the signature in
// Verbindungsregeln.
bool SchnellSieg(TFeld& brett, TSuchfeld&, uint16_t& zeile, uint16_t& spalte, int32_t p) {
  return SiegFeld(brett, zeile, spalte, p);
}
bool SchnellDoZug(TFeld& brett, TSuchfeld& such, uint16_t& zeile, uint16_t& spalte, int32_t p,
                  const TTestAnzeige& t) {
  return DoZug(brett, such, zeile, spalte, p, t);
}
bool SchnellDoZugTief(TFeld& brett, TSuchfeld& such, uint16_t& zeile, uint16_t& spalte, int32_t p,
                      const TTestAnzeige& t) {
  return DoZugTief(brett, such, zeile, spalte, p, t);
}

// The literal searches already have the table's exact signatures. The fast ones take const
// references, which a function pointer does not convert, so they go in through the wrappers above.
constexpr Verbindungsregeln kSchnell{SchnellSieg, SchnellDoZug, SchnellDoZugTief};
constexpr Verbindungsregeln kLiteral{literal::SiegFeld, literal::DoZug, literal::DoZugTief};

}  // namespace

// Differs from the literal version only in the table, so both make the same draws as long as their
// searches agree.
void FeldWaehlen(Computerspieler& cs, TFeld& brett, TSuchfeld& such, int32_t aktSpieler,
                 Zufall& zufall, uint16_t& zeile, uint16_t& spalte,
                 const TTestAnzeige& testAnzeige) {
  FeldWaehlenMit(kSchnell, cs, brett, such, aktSpieler, zufall, zeile, spalte, testAnzeige);
}

namespace literal {
void FeldWaehlen(Computerspieler& cs, TFeld& brett, TSuchfeld& such, int32_t aktSpieler,
                 Zufall& zufall, uint16_t& zeile, uint16_t& spalte,
                 const TTestAnzeige& testAnzeige) {
  FeldWaehlenMit(kLiteral, cs, brett, such, aktSpieler, zufall, zeile, spalte, testAnzeige);
}
}  // namespace literal

}  // namespace zw
