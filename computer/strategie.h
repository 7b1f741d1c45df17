#pragma once
// How the computer plays a colour: the cell it takes and whether it answers
// right. The game and the self-play tool ask a strategy; the standard one is
// the computer as it always played, at a strength. A new way of playing is a
// class of its own behind this interface, nothing else changes.
#include <cstdint>

#include "board/brett.h"
#include "board/suche.h"
#include "common/zufall.h"
#include "computer/computerspieler.h"
#include "computer/staerke.h"

namespace zw {

class Zugstrategie {
 public:
  virtual ~Zugstrategie() = default;
  // A new game begins on an empty board.
  virtual void neuesSpiel() = 0;
  // A free cell for the colour farbe (3 or 4) on brett, written into
  // zeile/spalte; 0/0 only when no cell is free. brett is the same on
  // return. testAnzeige, when set, gets the texts of the test mode.
  virtual void zelleWaehlen(TFeld& brett, TSuchfeld& such, int32_t farbe, Zufall& zufall,
                            uint16_t& zeile, uint16_t& spalte, const TTestAnzeige& testAnzeige) = 0;
  // Whether the answer to the task just drawn is wrong this time.
  virtual bool falschAntworten(Zufall& zufall) = 0;
};

// The computer's own move choice (FeldWaehlen); at "mittel" and "leicht"
// sometimes another free cell and a wrong answer, drawn in this order.
class StandardStrategie : public Zugstrategie {
 public:
  explicit StandardStrategie(Staerke staerke = Staerke::Stark) : staerke_(staerke) {}
  void staerkeSetzen(Staerke staerke) { staerke_ = staerke; }
  Staerke staerke() const { return staerke_; }
  // The move choice's state: its targets and move counts.
  Computerspieler& zustand() { return cs_; }
  const Computerspieler& zustand() const { return cs_; }

  void neuesSpiel() override;
  void zelleWaehlen(TFeld& brett, TSuchfeld& such, int32_t farbe, Zufall& zufall, uint16_t& zeile,
                    uint16_t& spalte, const TTestAnzeige& testAnzeige) override;
  bool falschAntworten(Zufall& zufall) override { return FalschAntworten(staerke_, zufall); }

 private:
  Staerke staerke_;
  Computerspieler cs_;
};

}  // namespace zw
