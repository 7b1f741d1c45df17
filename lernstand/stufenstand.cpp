/*
 * Replays answers one at a time into a short window of right and wrong results per kind and number
 * range, from which the step is moved and later read back.
 */
#include "lernstand/stufenstand.h"

#include <algorithm>

#include "tasks/stufen.h"

namespace zw::lernstand {

void Stufenstand::antwort(const Antwort& a) {
  if (!a.id.empty() && !ids_.insert(a.id).second) return;
  // Set before the step check, so an answer to a task of another step still moves the last range.
  letzterBereich_[a.art] = a.bereich;
  Verlauf& v = verlaeufe_[{a.art, a.bereich}];
  if (StufeVon(a.art, a.bereich, a.aufgabe) != v.stufe) return;
  v.letzte.push_back(a.richtig);
  if (v.letzte.size() > kFenster) v.letzte.pop_front();
  const auto richtig = std::count(v.letzte.begin(), v.letzte.end(), true);
  const auto falsch = static_cast<long>(v.letzte.size()) - richtig;
  const int32_t hoechste = static_cast<int32_t>(Stufen(a.art, a.bereich).size()) - 1;
  // Eight right and five wrong cannot both fit in ten answers, so at most one branch applies.
  if (richtig >= kHoch && v.stufe < hoechste) {
    ++v.stufe;
    v.letzte.clear();
  } else if (falsch >= kZurueck && v.stufe > 0) {
    --v.stufe;
    v.letzte.clear();
  }
}

int32_t Stufenstand::stufe(int32_t art, int32_t bereich) const {
  const auto it = verlaeufe_.find({art, bereich});
  return it == verlaeufe_.end() ? 0 : it->second.stufe;
}

std::optional<std::pair<int32_t, int32_t>> Stufenstand::stufeUndBereich(int32_t art) const {
  const auto it = letzterBereich_.find(art);
  if (it == letzterBereich_.end()) return std::nullopt;
  return std::pair{stufe(art, it->second), it->second};
}

}  // namespace zw::lernstand
