#pragma once
// The record of answered tasks as the program runs it: the game's answers
// reach the file, the title menu opens the Lernstand window, the window's
// tick switches recording off and on (kept across starts).
#include <QString>

namespace zw {

struct Programm;

// The record in `ordner` (the user's data folder), switched on or off as the
// user left it. Only the program itself calls this; a test opens its own.
void aufzeichnungOeffnen(Programm& p, const QString& ordner);
// Joins the game, the record and the windows that exist; fensterVerbinden
// calls it.
void lernstandVerbinden(Programm& p);
// Writes the answers a lock held up, if the lock is gone, and shows what the
// recording found; a timer calls it every second while answers wait.
void aufzeichnungNachholen(Programm& p);

}  // namespace zw
