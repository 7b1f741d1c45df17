#pragma once
// What the settings choose: the players' names, the game mode, the number
// range, the speed of the computer's pointer, the computer's strength, the
// view, whether mistakes come back, the correction's picture and tasks that
// fit the child. The program keeps one value of it; the
// settings dialog reads it and reports a changed one, and whoever else needs
// a setting reads it there or is given it.
#include <cstdint>
#include <string>

#include "computer/staerke.h"
#include "computer/zeiger.h"
#include "game/partie.h"

namespace zw {

struct Einstellungen {
  // The players' names; "PC" is the computer.
  std::string spieler1Name;
  std::string spieler2Name;
  // A game starts in this mode; the network roles are modes of their own.
  TSpielart spielart = TSpielart::MenschGegenComputer;
  // 0..3: natural numbers, integers, positive decimals, signed decimals.
  int32_t zahlenbereich = 0;
  // How fast the computer's pointer moves: 1 (slow) to 7 (fast). The pointer's
  // walk brings any other value into that range.
  int32_t zeigertempo = kZeigertempoLangsam;
  Staerke staerke = Staerke::Stark;
  // The windows are shown at 150 % from the next start on (kept per user).
  bool grosseDarstellung = false;
  // Tasks a child got wrong come back in later games (kept per user).
  bool fehlerWiederholen = false;
  // After a wrong answer the correction also shows the task as a picture
  // (kept per user).
  bool rechenhilfe = false;
  // A child's tasks come at the difficulty step its record shows (kept per
  // user).
  bool aufgabenPassend = false;

  bool operator==(const Einstellungen&) const = default;
};

}  // namespace zw
