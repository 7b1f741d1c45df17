#pragma once
// What each user keeps across starts, in the user's settings (QSettings):
// the computer's strength, the larger view and whether mistakes come back.
// Nothing stored: "stark", the normal size and new tasks only, as the
// program always was.
#include "computer/staerke.h"

namespace zw {

struct Programm;

struct Benutzerwahl {
  Staerke staerke = Staerke::Stark;
  bool grosseDarstellung = false;
  bool fehlerWiederholen = false;
  friend bool operator==(const Benutzerwahl&, const Benutzerwahl&) = default;
};

Benutzerwahl BenutzerwahlLesen();
void BenutzerwahlSchreiben(const Benutzerwahl& wahl);

// The stored choice into the game and the settings dialog.
void BenutzerwahlUebernehmen(Programm& p, const Benutzerwahl& wahl);

}  // namespace zw
