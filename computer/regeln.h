#pragma once
// The single rules of the computer's move choice. FeldWaehlen combines them;
// they are declared here for the tests and the benchmark.
//
// Rows and columns are 1..10; 0 stands for "no cell". Every rule reads the
// board as it is and leaves it as it was.
#include <cstdint>

#include "computer/computerspieler.h"

namespace zw {

// --- Cell rating -----------------------------------------------------------

// Rates every free cell for aktSpieler: Angriff from the pattern of its own
// neighbours, Abwehr from the pattern of the gegner's. Rewrites all four
// fields of every cell of such; draws U once for each cell whose Angriff
// exceeds 3 after the fixed bonuses.
void FelderBewerten(const TFeld& brett, TSuchfeld& such, int32_t aktSpieler, int32_t gegner,
                    Zufall& zufall);
// The free cell with the highest Angriff + Abwehr (at least 1). Draws U once to
// pick the scan direction. Writes zeile/spalte only when it finds a cell.
void BestesFeld(const TFeld& brett, TSuchfeld& such, Zufall& zufall, uint16_t& zeile,
                uint16_t& spalte);

// Values of the rating tables for a neighbour mask 0..63.
int32_t AngriffWert(int32_t aktSpieler, int32_t maske);  // own pattern
int32_t AbwehrWert(int32_t aktSpieler, int32_t maske);   // the opponent's pattern
bool AngriffGesperrt(int32_t maske);                     // Angriff becomes -1
bool AbwehrGesperrt(int32_t maske);                      // Abwehr becomes -10

// --- Bridge targets ----------------------------------------------------------

// True when no cell of the block in front of (r, c) belongs to p's opponent.
// Cells beyond the board are never read and count as clear.
bool WegFreiUnten(const TFeld& brett, int32_t p, int r, int c);
bool WegFreiOben(const TFeld& brett, int32_t p, int r, int c);
bool WegFreiLinks(const TFeld& brett, int32_t p, int r, int c);
bool WegFreiRechts(const TFeld& brett, int32_t p, int r, int c);

// Moves (zeile, spalte) along the fixed path of direction d (1..4) to the
// first free cell. Gives up after one full circuit (false, cell unchanged).
bool FreiesFeldSuchen(const TFeld& brett, int32_t d, uint16_t& zeile, uint16_t& spalte);

// The second and third move of a colour: a planned cell toward an edge, else a
// random free cell (0/0 on a full board).
void Eroeffnung(Computerspieler& cs, const TFeld& brett, int32_t p, Zufall& zufall, uint16_t& zeile,
                uint16_t& spalte);
// Yellow's follow-up of its targets: a free cell near the target when pink has
// entered the way to the edge; the target moves there. False: nothing
// proposed, zeile/spalte untouched.
bool Ziel1Sichern(Computerspieler& cs, const TFeld& brett, uint16_t& zeile, uint16_t& spalte);
bool Ziel2Sichern(Computerspieler& cs, const TFeld& brett, uint16_t& zeile, uint16_t& spalte);

// --- Rules of the move choice ------------------------------------------------

// A random inner cell (rows and columns 2..9) that is free with all six
// neighbours. False with 0/0, without drawing, when there is none.
bool OffenesFeld(const TFeld& brett, Zufall& zufall, uint16_t& zeile, uint16_t& spalte);
// Blocks the opponent's cells next to its own edges. On false zeile/spalte
// may hold a candidate that was tried and found taken.
bool RandSicherungGelb(const TFeld& brett, uint16_t& zeile, uint16_t& spalte);
bool RandSicherungPink(const TFeld& brett, uint16_t& zeile, uint16_t& spalte);
// Draws row, then column, 1 + R(10) each, until the cell is free; 0/0 without
// drawing on a full board.
void ZufallsFeld(const TFeld& brett, Zufall& zufall, uint16_t& zeile, uint16_t& spalte);

// Win in one (SiegFeld), two (DoZug) and three (DoZugTief) moves of p. Each
// returns true with the cell to take, or false with zeile/spalte untouched.
// DoZug and DoZugTief read Angriff from such (the rating of this move).
//
// These are the fast versions the program uses: they find the same cells as
// the literal ones below without trying each cell with the connection search.
bool SiegFeld(const TFeld& brett, uint16_t& zeile, uint16_t& spalte, int32_t p);
bool DoZug(const TFeld& brett, const TSuchfeld& such, uint16_t& zeile, uint16_t& spalte, int32_t p,
           const TTestAnzeige& testAnzeige = {});
bool DoZugTief(const TFeld& brett, const TSuchfeld& such, uint16_t& zeile, uint16_t& spalte,
               int32_t p, const TTestAnzeige& testAnzeige = {});

namespace literal {
// Each candidate cell is set on brett, judged with Gewonnen and set back.
// Gewonnen overwrites Wert and Nachbarn of such; Angriff/Abwehr stay.
bool SiegFeld(TFeld& brett, TSuchfeld& such, uint16_t& zeile, uint16_t& spalte, int32_t p);
bool DoZug(TFeld& brett, TSuchfeld& such, uint16_t& zeile, uint16_t& spalte, int32_t p,
           const TTestAnzeige& testAnzeige = {});
bool DoZugTief(TFeld& brett, TSuchfeld& such, uint16_t& zeile, uint16_t& spalte, int32_t p,
               const TTestAnzeige& testAnzeige = {});
}  // namespace literal

}  // namespace zw
