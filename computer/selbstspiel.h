#pragma once
// Self-play without a window: the computer plays both colours, one game after
// the other, each from an empty board with its own random source.
#include <cstdint>
#include <string>
#include <vector>

#include "computer/computerspieler.h"
#include "computer/staerke.h"
#include "computer/strategie.h"

namespace zw {

struct TSelbstspielZug {
  int32_t Farbe = 0;
  uint16_t Zeile = 0;
  uint16_t Spalte = 0;
  double Mikrosekunden = 0;  // duration of this FeldWaehlen call
  bool Richtig = true;       // a wrong answer leaves the cell free
};

struct TSelbstspiel {
  std::vector<TSelbstspielZug> Zuege;
  int32_t Sieger = 0;  // 3 or 4; 0 when a move was no free cell (never in a sound game)
};

using TFeldWahl = void (*)(Computerspieler&, TFeld&, TSuchfeld&, int32_t, Zufall&, uint16_t&,
                           uint16_t&, const TTestAnzeige&);

// One game of the two-player self-play below in which `wahl` plays both
// colours with one state for both (targets cleared, move counters zero at the
// start) and every answer is right: each move takes its cell, so the game ends
// within 100 moves.
TSelbstspiel SpielSpielen(Zufall& zufall, TFeldWahl wahl = &FeldWaehlen);

// A player of a self-play game: chooses a free cell for its colour and
// answers its task right or wrong.
class TSelbstspieler {
 public:
  virtual ~TSelbstspieler() = default;
  // A new game begins.
  virtual void neuesSpiel() {}
  virtual void waehlen(TFeld& brett, TSuchfeld& such, int32_t farbe, Zufall& zufall,
                       uint16_t& zeile, uint16_t& spalte) = 0;
  virtual bool richtig(Zufall& zufall) = 0;
};

// The computer as the game plays it: the standard strategy at a strength
// (at "mittel" and "leicht" sometimes another free cell and a wrong answer,
// in the order the game draws them).
class TComputerSelbstspieler : public TSelbstspieler {
 public:
  explicit TComputerSelbstspieler(Staerke staerke) : strategie_(staerke) {}
  void neuesSpiel() override { strategie_.neuesSpiel(); }
  void waehlen(TFeld& brett, TSuchfeld& such, int32_t farbe, Zufall& zufall, uint16_t& zeile,
               uint16_t& spalte) override {
    strategie_.zelleWaehlen(brett, such, farbe, zufall, zeile, spalte, {});
  }
  bool richtig(Zufall& zufall) override { return !strategie_.falschAntworten(zufall); }

 private:
  StandardStrategie strategie_;
};

// The most moves of one game between two players who may answer wrong.
inline constexpr int kMaxZuegeMitFehlern = 100000;

// One game of two players, yellow first, until one has joined its edges; a
// wrongly answered cell stays free and the turn passes. Sieger 0 after
// kMaxZuegeMitFehlern moves or when a player chose no free cell; that move is
// the last one kept, not Richtig and without a time.
TSelbstspiel SpielSpielen(Zufall& zufall, TSelbstspieler& gelb, TSelbstspieler& pink);

// The most games one run plays: the tool keeps every move's time for the
// median, about 400 bytes a game.
inline constexpr int64_t kMaxSelbstspiele = 100000;

struct TSelbstspielArgumente {
  int64_t Spiele = 0;
  uint64_t Seed = 0;
  bool SeedGesetzt = false;
  Staerke StaerkeGelb = Staerke::Stark;
  Staerke StaerkePink = Staerke::Stark;
};

// Reads "--spiele N [--seed S] [--staerke S] [--staerke-gelb S] [--staerke-pink S]" with N from 1
// to kMaxSelbstspiele (the program name not included). Returns an empty text on success, else a
// German one-line error message.
std::string SelbstspielArgumenteLesen(const std::vector<std::string>& argumente,
                                      TSelbstspielArgumente& a);

}  // namespace zw
