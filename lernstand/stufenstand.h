#pragma once
// The difficulty step of a child per task kind and number range
// ("Aufgaben passend wählen"), from its answers in the order they were
// given: every child starts at the lowest step (tasks/stufen.h); among its
// last 10 answers to tasks of its step, 8 right move it one step up, 5 wrong
// one step back (the count starts afresh at the new step). Answers to tasks
// of another step leave it where it is.
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>

#include "lernstand/lernstand.h"

namespace zw::lernstand {

class Stufenstand {
 public:
  static constexpr size_t kFenster = 10;
  static constexpr int kHoch = 8;
  static constexpr int kZurueck = 5;

  // Takes the next answer; an answer with an id already taken is skipped.
  void antwort(const Antwort& a);
  // The step (index into zw::Stufen) for the kind and number range.
  int32_t stufe(int32_t art, int32_t bereich) const;
  // The kind's step in the number range it was last answered in; nothing
  // before any answer of the kind.
  std::optional<std::pair<int32_t, int32_t>> stufeUndBereich(int32_t art) const;

 private:
  struct Verlauf {
    int32_t stufe = 0;
    std::deque<bool> letzte;  // right or wrong, at the step, newest last
  };
  std::map<std::pair<int32_t, int32_t>, Verlauf> verlaeufe_;
  std::map<int32_t, int32_t> letzterBereich_;
  std::unordered_set<std::string> ids_;
};

}  // namespace zw::lernstand
