#pragma once
// The record of answered tasks as the program runs it: the game's answers
// reach the file, the title menu opens the Lernstand window, the window's
// tick switches recording off and on (kept across starts).
#include <QString>

#include "lernstand/schulserver.h"

namespace zw {

struct Programm;

// The school's server as kauz.cfg names it (LernstandServer=,
// LernstandPasswortDatei=); an empty connection when it names none.
lernstand::Zugang schulserverZugang();
// The record in `ordner` (the user's data folder), switched on or off as the
// user left it; with a school server in kauz.cfg, its sender. Only the program itself calls this; a
// test opens its own.
void aufzeichnungOeffnen(Programm& p, const QString& ordner);
// Joins the game, the record and the windows that exist; fensterVerbinden
// calls it.
void lernstandVerbinden(Programm& p);

}  // namespace zw
