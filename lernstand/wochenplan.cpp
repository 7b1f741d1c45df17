/*
 * Measures a child's answers against a plan and puts the planned kinds first in a menu. For each
 * entry of the plan, planFortschritt picks the answers by kind, range and day, judges them by that
 * entry's goal and builds the line to show. Days are compared as text, so the plan's dates must be
 * zero-padded like those of datumText. Nothing is kept between calls.
 */
#include "lernstand/wochenplan.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/uebersetzbar.h"
#include "tasks/aufgabennamen.h"

namespace zw::lernstand {

namespace {

std::string datumText(std::chrono::year_month_day d) {
  char puffer[16];
  std::snprintf(puffer, sizeof puffer, "%04d-%02u-%02u", int(d.year()), unsigned(d.month()),
                unsigned(d.day()));
  return puffer;
}

// Rounds halves up: 0.125 gives "13 %".
std::string prozent(double anteil) {
  return std::to_string(static_cast<int>(std::floor(anteil * 100 + 0.5))) + " %";
}

}  // namespace

bool planGilt(const Wochenplan& plan, std::chrono::year_month_day heute) {
  if (!heute.ok() || plan.arten.empty()) return false;
  const std::string tag = datumText(heute);
  return plan.beginn <= tag && tag <= plan.ende;
}

std::vector<PlanFortschritt> planFortschritt(const Wochenplan& plan,
                                             const std::vector<Antwort>& antworten) {
  std::vector<PlanFortschritt> ergebnis;
  for (const PlanArt& pa : plan.arten) {
    PlanFortschritt f;
    f.art = pa;
    std::vector<const Antwort*> waehrend;
    for (const Antwort& a : antworten) {
      if (a.art != pa.art || a.bereich != pa.bereich) continue;
      // "YYYY-MM-DD HH:MM:SS" compares as its day.
      const std::string tag = a.zeit.substr(0, 10);
      if (tag < plan.beginn || tag > plan.ende) continue;
      waehrend.push_back(&a);
      ++f.gemacht;
      f.richtig += a.richtig;
    }
    // A goal over 0 or fewer answers is taken over one, so the window is never empty once there is
    // an answer.
    const size_t letzte = static_cast<size_t>(std::max(1, pa.ziel.letzte));
    // With 25 answers and `letzte` 20, `ab` is 5 and the answers 5 to 24 count; this relies on
    // `antworten` being oldest first.
    const size_t ab = waehrend.size() > letzte ? waehrend.size() - letzte : 0;
    int richtigZuletzt = 0;
    for (size_t i = ab; i < waehrend.size(); ++i) richtigZuletzt += waehrend[i]->richtig;
    f.anteil = waehrend.size() > ab ? double(richtigZuletzt) / double(waehrend.size() - ab) : 0;
    // The level is worked out from all the answers, also those from before the plan began.
    f.niveau = niveau(antworten, pa.art, pa.bereich);
    const std::string name = AufgabenartName(pa.art);
    switch (pa.ziel.art) {
      case PlanZiel::Art::Anzahl:
        f.erreicht = f.gemacht >= pa.ziel.anzahl;
        // The text stops at the goal (45 answers show as 40 of 40), while `gemacht` keeps the full
        // count.
        f.text = formatText(translate("Wochenplan", "%1: %2 von %3"),
                            {name, std::to_string(std::min(f.gemacht, pa.ziel.anzahl)),
                             std::to_string(pa.ziel.anzahl)});
        break;
      // The goal is compared with the unrounded share: 26 right of 29 shows as 90 % but misses
      // 0.9. The 1e-9 only absorbs floating-point error.
      case PlanZiel::Art::Anteil:
        // The share counts once there are as many answers as it is taken over.
        f.erreicht = waehrend.size() >= letzte && f.anteil + 1e-9 >= pa.ziel.anteil;
        f.text = formatText(translate("Wochenplan", "%1: %2 richtig (Ziel %3)"),
                            {name, prozent(f.anteil), prozent(pa.ziel.anteil)});
        break;
      case PlanZiel::Art::Stufe:
        f.erreicht = f.niveau >= pa.ziel.stufe;
        f.text = formatText(translate("Wochenplan", "%1: %2 (Ziel %3)"),
                            {name, niveauText(f.niveau), niveauText(pa.ziel.stufe)});
        break;
    }
    ergebnis.push_back(std::move(f));
  }
  return ergebnis;
}

std::vector<int32_t> menueReihenfolge(const std::vector<int32_t>& alle, const Wochenplan& plan) {
  std::vector<int32_t> reihe;
  // A kind planned for two ranges appears once, and one that `alle` lacks is left out: `alle` 1,
  // 2, 3 with plan 3, 9, 3 gives 3, 1, 2.
  for (const PlanArt& pa : plan.arten)
    if (std::find(alle.begin(), alle.end(), pa.art) != alle.end() &&
        std::find(reihe.begin(), reihe.end(), pa.art) == reihe.end())
      reihe.push_back(pa.art);
  for (int32_t a : alle)
    if (std::find(reihe.begin(), reihe.end(), a) == reihe.end()) reihe.push_back(a);
  return reihe;
}

}  // namespace zw::lernstand
