#pragma once
// What each user keeps across starts, in the user's settings (QSettings):
// the computer's strength and the larger view. Nothing stored: "stark" and
// the normal size, as the program always was.
#include "computer/staerke.h"

namespace zw {

struct Programm;

struct Benutzerwahl {
  Staerke staerke = Staerke::Stark;
  bool grosseDarstellung = false;
  friend bool operator==(const Benutzerwahl&, const Benutzerwahl&) = default;
};

Benutzerwahl BenutzerwahlLesen();
void BenutzerwahlSchreiben(const Benutzerwahl& wahl);

// The stored choice into the game and the settings dialog.
void BenutzerwahlUebernehmen(Programm& p, const Benutzerwahl& wahl);

}  // namespace zw
