#pragma once
// One task a child answered: what the game reports when the answer is given
// and what the record keeps of it, besides the record's own marks.
#include <cstdint>
#include <string>

namespace zw {

struct BeantworteteAufgabe {
  std::string name;     // the child's name as shown in the game
  int32_t art = 100;    // the code of a kind of tasks/aufgabenarten.h
  int32_t bereich = 0;  // the number range, 0..3
  std::string aufgabe;  // the task text ("7 · 8 =")
  std::string loesung;  // the right answer
  std::string antwort;  // the child's answer as typed
  bool richtig = false;
  int64_t millisekunden = 0;  // from the task appearing to the answer
};

}  // namespace zw
