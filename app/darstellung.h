#pragma once
// The larger view: the largest factor up to 150 % at which every window of the
// program fits this screen, measured on the windows as they are built.
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "board/spiel.h"

class QApplication;

namespace zw {

struct Programm;

// The largest factor of the larger view, in percent.
inline constexpr int32_t kGrosseDarstellungProzent = 150;

// The outer sizes at 100 % of p's windows other than the game window (whose
// size follows the screen), with an estimated frame; the settings dialog as
// it is with the list of found games.
std::vector<Flaeche> fensterFlaechen(const Programm& p);

// The percentage this screen allows for p's windows; `faktor` is the scale
// factor in force.
int32_t erlaubteProzent(const Programm& p, double faktor);

// The scale factor in force as QT_SCALE_FACTOR sets it; 1 without one.
double aktuellerFaktor();

// Before the application object exists: true when the user keeps the larger
// view and the environment sets no scale factor of its own.
bool grosseDarstellungMessen();
// Sets QT_SCALE_FACTOR for this percentage; 100 sets none.
void grosseDarstellungSetzen(int32_t prozent);
// Measures what this screen allows with a short start of the program that
// shows nothing: an application object on a copy of the arguments, set up by
// `einrichten` as the program's own, and its windows built and released.
int32_t erlaubteProzentMessen(int argc, char** argv,
                              const std::function<void(QApplication&)>& einrichten);

}  // namespace zw
