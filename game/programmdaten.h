#pragma once
// The program-wide state below the windows: the settings, who is logged in,
// the one random generator and the game. Created once at start; a test makes
// a fresh one.
#include <string>

#include "common/zufall.h"
#include "game/einstellungen.h"
#include "game/partie.h"

namespace zw {

struct Programmdaten {
  Programmdaten() = default;
  Programmdaten(const Programmdaten&) = delete;
  Programmdaten& operator=(const Programmdaten&) = delete;

  // The settings as last chosen; the program is their one owner.
  Einstellungen einstellungen;
  // Who is logged in on this machine; empty when nobody could be read.
  std::string Loginname;

  // The one random generator of the program, seeded once at start.
  Mt64Zufall zufall;

  // The game; it reads the players' names from the settings.
  Partie partie{zufall, einstellungen.spieler1Name, einstellungen.spieler2Name};
};

}  // namespace zw
