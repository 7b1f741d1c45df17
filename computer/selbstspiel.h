#pragma once
// Self-play without a window: the computer plays both colours, one game after
// the other, each from an empty board with its own random source.
#include <cstdint>
#include <string>
#include <vector>

#include "computer/computerspieler.h"

namespace zw {

struct TSelbstspielZug {
  int32_t Farbe = 0;
  uint16_t Zeile = 0;
  uint16_t Spalte = 0;
  double Mikrosekunden = 0;  // duration of this FeldWaehlen call
};

struct TSelbstspiel {
  std::vector<TSelbstspielZug> Zuege;
  int32_t Sieger = 0;  // 3 or 4; 0 when a move was no free cell (never in a sound game)
};

using TFeldWahl = void (*)(Computerspieler&, TFeld&, TSuchfeld&, int32_t, Zufall&, uint16_t&,
                           uint16_t&, const TTestAnzeige&);

// One game: a new board (targets cleared, move counters zero), yellow first,
// each move chosen by `wahl` and judged with Gewonnen for its mover, until one
// colour has joined its edges.
TSelbstspiel SpielSpielen(Zufall& zufall, TFeldWahl wahl = &FeldWaehlen);

// The most games one run plays: the tool keeps every move's time for the
// median, about 400 bytes a game.
inline constexpr int64_t kMaxSelbstspiele = 100000;

struct TSelbstspielArgumente {
  int64_t Spiele = 0;
  uint64_t Seed = 0;
  bool SeedGesetzt = false;
};

// Reads "--spiele N [--seed S]" with N from 1 to kMaxSelbstspiele (the
// program name not included). Returns an empty text on success, else a German
// one-line error message.
std::string SelbstspielArgumenteLesen(const std::vector<std::string>& argumente,
                                      TSelbstspielArgumente& a);

}  // namespace zw
