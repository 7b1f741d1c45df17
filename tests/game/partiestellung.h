#pragma once
// Places a position in a game for a test: cells taken, a given player to
// move, a won game, a task text to draw. Tests only; the program changes a
// game through its own calls.
#include "game/partie.h"

namespace zw {

struct PartieStellung {
  static TBrett& brett(Partie& s) { return s.brett_; }
  static TAufgabe& aufgabe(Partie& s) { return s.aufgabe_; }
  static Computerspieler& computer(Partie& s) { return s.standard_.zustand(); }
  static Farbe& aktSpieler(Partie& s) { return s.aktSpieler_; }
  static bool& spielEnde(Partie& s) { return s.spielEnde_; }
};

}  // namespace zw
