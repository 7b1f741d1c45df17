#pragma once
// The program-wide state below the windows: the settings, the one random
// generator and the game. Created once at start; a
// test makes a fresh one.
#include <cstdint>
#include <string>

#include "common/zufall.h"
#include "game/partie.h"

namespace zw {

struct Programmdaten {
  Programmdaten() = default;
  Programmdaten(const Programmdaten&) = delete;
  Programmdaten& operator=(const Programmdaten&) = delete;

  // Settings: names ("PC" is the computer), pointer speed, login name.
  std::string Spieler1Name;
  std::string Spieler2Name;
  int32_t Zeigertempo = 0;
  std::string Loginname;
  // The windows are shown at 150 % from the next start on (kept per user).
  bool GrosseDarstellung = false;
  // Tasks a child got wrong come back in later games (kept per user).
  bool FehlerWiederholen = false;
  // The game mode chosen in the settings; a game starts in it.
  TSpielart Spielart = TSpielart::MenschGegenComputer;

  // The one random generator of the program, seeded once at start.
  Mt64Zufall zufall;

  // The game.
  Partie partie{zufall, Spieler1Name, Spieler2Name};
};

}  // namespace zw
