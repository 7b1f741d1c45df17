#pragma once
// Difficulty steps within a task kind and number range ("Aufgaben passend
// wählen"), which the child never sees:
// - addition and subtraction: by the size of the numbers (up to 20, 50,
//   100, 500, beyond) and whether a carry or a borrow is needed;
// - the 1x1 and division: by the rows, 2, 5 and 10 (and 1) first, then 3, 4
//   (and 11), then 6 to 9; a factor beyond 11 (the 1x1 up to 20 and 100,
//   large quotients) makes a block of three steps above those.
// A kind's steps are those its own generator makes often enough (3 in 100
// of its tasks or more); the tasks of a step are the generator's own tasks,
// drawn until one of the step comes.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/zufall.h"
#include "tasks/aufgaben.h"

namespace zw {

// The difficulty of a task text: 0..9, higher is harder; nothing for a
// text that cannot be read.
std::optional<int32_t> Schwierigkeit(const std::string& aufgabeText);

// The difficulties the generator makes for the kind in the number range,
// easiest first (at least one).
const std::vector<int32_t>& Stufen(int32_t aufgabenart, int32_t zahlenbereich);

// The step (index into Stufen) a task text belongs to: its difficulty's, or
// the nearest one below (the lowest when none is below).
int32_t StufeVon(int32_t aufgabenart, int32_t zahlenbereich, const std::string& aufgabeText);

// The most draws of the generator for one task of a step.
inline constexpr int kStufenZiehungen = 200;

// A new task of kind aufgabe.Aufgabenart as NeueAufgabe makes it, of step
// `stufe`: the first of up to kStufenZiehungen of the generator's tasks
// that is of the step, else the one nearest to it. Returns the generator's
// draws.
int NeueAufgabeInStufe(TAufgabe& aufgabe, int32_t zahlenbereich, int32_t feldgroesse,
                       const TextBreite& breite, Zufall& zufall, int32_t stufe);

}  // namespace zw
