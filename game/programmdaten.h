#pragma once
// The program-wide state below the windows: the settings, the answer being
// typed, the one random generator and the game. Created once at start; a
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
  // Game mode, the values of TSpielart: 0 human vs computer, 1 computer vs
  // human, 2 human vs human, 3 network server, 4 network client.
  uint8_t Spielart = 0;
  TSpielart art() const { return static_cast<TSpielart>(Spielart); }
  void setzeArt(TSpielart art) { Spielart = static_cast<uint8_t>(art); }

  // The answer being typed.
  std::string Eingabe;

  // The one random generator of the program, seeded once at start.
  Mt64Zufall zufall;

  // The game, and its records under the names the whole program uses.
  Partie partie{zufall, Spieler1Name, Spieler2Name};
  TBrett& Brett = partie.Brett;
  TSuchfeld& Suchfeld = partie.Suchfeld;
  TAufgabe& Aufgabe = partie.Aufgabe;
  Computerspieler& computer = partie.computer;
  int32_t& SiegeGelb = partie.SiegeGelb;
  int32_t& SiegePink = partie.SiegePink;
  bool& Testmodus = partie.Testmodus;
};

}  // namespace zw
