#pragma once
// The computer player: its state for a game and the choice of its next cell.
#include <cstdint>
#include <functional>
#include <string>

#include "board/brett.h"
#include "board/suche.h"
#include "common/zufall.h"

namespace zw {

// A bridge target; Spalte 0 means not set.
struct TZiel {
  int32_t Spalte = 0;
  int32_t Zeile = 0;
  friend bool operator==(const TZiel&, const TZiel&) = default;
};

// The computer player's state for the whole run, per colour.
struct Computerspieler {
  JeFarbe<int32_t> ZugNummer;  // calls of FeldWaehlen per colour in this game
  int32_t Gegner = 0;          // the other colour's code in the current call
  JeFarbe<TZiel> Ziel1, Ziel2;

  // Part of building a new board: every target is unset.
  void ZieleLoeschen();
  // A new game: both move counters start again.
  void ZugNummernLoeschen();
};

// Receives the texts of the test mode ("Rand-Sicherung: Z=5 S=1", "Do-Zug: Z=8 S=4").
using TTestAnzeige = std::function<void(const std::string&)>;

// Chooses a free cell for aktSpieler (3 or 4) on brett and writes it into
// zeile/spalte (0/0 only when no cell is free). brett is the same on return;
// such holds this call's Angriff/Abwehr rating (from the fourth call of a
// colour on). Draws from zufall in a fixed order, so a replayed sequence
// gives the same cell. testAnzeige, when set, gets the test-mode texts.
// Any other player code gives 0/0 and changes nothing.
void FeldWaehlen(Computerspieler& cs, TFeld& brett, TSuchfeld& such, int32_t aktSpieler,
                 Zufall& zufall, uint16_t& zeile, uint16_t& spalte,
                 const TTestAnzeige& testAnzeige = {});

namespace literal {
// The same choice, trying every candidate cell with the full connection
// search. Slow; kept as the reference the fast choice is checked against.
void FeldWaehlen(Computerspieler& cs, TFeld& brett, TSuchfeld& such, int32_t aktSpieler,
                 Zufall& zufall, uint16_t& zeile, uint16_t& spalte,
                 const TTestAnzeige& testAnzeige = {});
}  // namespace literal

}  // namespace zw
