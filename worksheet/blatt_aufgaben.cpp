/*
 * Fills a worksheet by drawing tasks one after another into a single reused TAufgabe and
 * remembering their texts to avoid repeats. Once the draws seem exhausted, that stays so for the
 * rest of the sheet.
 */
#include "worksheet/blatt_aufgaben.h"

#include <algorithm>
#include <string>
#include <unordered_set>

namespace zw {

std::vector<BlattEintrag> blattAufgaben(int32_t art, int32_t bereich, int32_t anzahl,
                                        int32_t feldgroesse, const TextBreite& breite,
                                        Zufall& zufall) {
  std::vector<BlattEintrag> eintraege;
  // A negative count would turn into a huge size_t.
  eintraege.reserve(static_cast<size_t>(std::max(anzahl, 0)));
  std::unordered_set<std::string> gesehen;
  bool erschoepft = false;
  TAufgabe aufgabe;
  aufgabe.Aufgabenart = art;
  for (int32_t i = 0; i < anzahl; ++i) {
    NeueAufgabe(aufgabe, bereich, feldgroesse, breite, zufall);
    // The first draw counts as attempt 1, so 199 redraws follow before erschoepft is set.
    for (int versuch = 1; !erschoepft && gesehen.count(aufgabe.AufgabeText); ++versuch) {
      if (versuch == kNeueAufgabeVersuche) {
        erschoepft = true;
        break;
      }
      NeueAufgabe(aufgabe, bereich, feldgroesse, breite, zufall);
    }
    if (!erschoepft) gesehen.insert(aufgabe.AufgabeText);
    eintraege.push_back({aufgabe.AufgabeText, aufgabe.LoesungText});
  }
  return eintraege;
}

}  // namespace zw
