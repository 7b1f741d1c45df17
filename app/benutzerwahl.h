#pragma once
// What each user keeps across starts, in the user's settings file (where
// QSettings keeps it: ~/.config/zahlenwabe/zahlenwabe.conf): the computer's
// strength, the larger view, whether mistakes come back, the correction's
// picture and tasks that fit the child. Nothing stored: "stark", the normal
// size, new tasks only, no picture and the generator's tasks, as the program
// always was.
#include "computer/staerke.h"
#include "game/einstellungen.h"

namespace zw {

struct Programm;

struct Benutzerwahl {
  Staerke staerke = Staerke::Stark;
  bool grosseDarstellung = false;
  bool fehlerWiederholen = false;
  bool rechenhilfe = false;
  bool aufgabenPassend = false;
  friend bool operator==(const Benutzerwahl&, const Benutzerwahl&) = default;
};

Benutzerwahl BenutzerwahlLesen();
// False when the file could not be written (no right, disk full).
bool BenutzerwahlSchreiben(const Benutzerwahl& wahl);

// The stored choice into the program's settings, the game and the settings
// dialog.
void BenutzerwahlUebernehmen(Programm& p, const Benutzerwahl& wahl);

// The settings the dialog chose become the program's: the game is given the
// computer's strength, the mistakes remembered are forgotten when their
// repetition or the choice of tasks is switched, and the user's choice is stored when it changed
// (with nothing chosen nothing is written).
void EinstellungenUebernehmen(Programm& p, const Einstellungen& neu);

}  // namespace zw
