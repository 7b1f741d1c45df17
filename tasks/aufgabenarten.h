#pragma once
// The task kinds of the game: one table that the generator, the names, the
// title menu, the worksheet command and the record all read. A new kind is
// one row there and, where no step fits, its own drawing step.
#include <cstdint>
#include <span>
#include <string>

#include "common/zufall.h"
#include "tasks/rechenschritte.h"

namespace zw {

// The operation of a kind: its sign in the task and its group in the menu.
enum class Rechenart { Plus, Minus, Mal, Geteilt };

// Draws the numbers of one attempt of a kind.
using Erzeuger = void (*)(Rechnung& r, Bereich b, Zufall& zf);

struct Aufgabenart {
  // 100 … 999: what the record stores and the network sends (three digits).
  int32_t code;
  // German; shown through translate("Aufgabenart", name) (AufgabenartName).
  const char* name;
  Rechenart rechenart;
  // The menu entry, German with its accelerator; shown through
  // translate("Aufgabenmenue", menuetext) (AufgabenartMenuetext).
  const char* menuetext;
  // Offered in the whole-number ranges (0 and 1) only.
  bool nurGanzeZahlen;
  Erzeuger erzeugen;
};

// All kinds in the order of the menu.
std::span<const Aufgabenart> Aufgabenarten();
// The kind with this code; nullptr for an unknown code.
const Aufgabenart* AufgabenartVon(int32_t code);

// Whether the kind is offered in the number range (0..3; any other counts as
// natural numbers, as the generator takes it).
bool ImZahlenbereich(const Aufgabenart& art, int32_t zahlenbereich);

// The sign in the task text: '+', '-', 'x' or ':'.
char Rechenzeichen(Rechenart r);
// The menu entry of a kind and the title of its group, as shown (with the
// accelerator's "&").
std::string AufgabenartMenuetext(const Aufgabenart& art);
std::string RechenartMenuetext(Rechenart r);

}  // namespace zw
