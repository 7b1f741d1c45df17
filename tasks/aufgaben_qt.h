#pragma once
// The task generator as the game uses it: texts measured in the board font,
// the program's generator reseeded from the clock for every task.
#include <cstdint>

#include "platform/zufall.h"
#include "tasks/aufgaben.h"

namespace zw {

// Width of a text in the board's 8-point font (punktSchrift(8)). Needs a
// QGuiApplication; the returned measure keeps its own font metrics.
TextBreite BrettTextBreite();

// A new task for the game: reseeds zufall from the milliseconds since
// midnight, then makes a task of kind aufgabe.Aufgabenart that fits a cell of
// feldgroesse pixels in the board font. Writes Rechenzeichen, AufgabeText and
// LoesungText (never Richtig). Returns the number of attempts made.
long long NeueAufgabeImSpiel(TAufgabe& aufgabe, int32_t zahlenbereich, int32_t feldgroesse,
                             Mt64Zufall& zufall);

}  // namespace zw
