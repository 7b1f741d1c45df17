#pragma once
// The teacher's plan for the week: the task kinds and number ranges a class
// or a child practises until an end date, with a goal for each kind, and how
// far a child has come towards it, from its recorded answers.
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "lernstand/lernniveau.h"
#include "lernstand/lernstand.h"

namespace zw::lernstand {

// What a kind of the plan asks for.
struct PlanZiel {
  enum class Art : uint8_t {
    Anzahl,  // so many tasks answered during the plan
    Anteil,  // so large a share right in the last `letzte` answers
    Stufe,   // the level "sicher" (or "fast sicher")
  };
  Art art = Art::Anzahl;
  int anzahl = 40;          // Anzahl
  double anteil = 0.9;      // Anteil, 0..1
  int letzte = 20;          // Anteil
  Niveau stufe = Niveau::Sicher;  // Stufe
};

struct PlanArt {
  int32_t art = 0;
  int32_t bereich = 0;
  PlanZiel ziel;
};

struct Wochenplan {
  std::string beginn;  // "YYYY-MM-DD": answers from this day on count
  std::string ende;    // "YYYY-MM-DD": the last day of the plan
  std::vector<PlanArt> arten;
};

// Whether the plan holds on this day (from its beginning to its end, both
// included).
bool planGilt(const Wochenplan& plan, std::chrono::year_month_day heute);

// How far a child has come with one kind of the plan.
struct PlanFortschritt {
  PlanArt art;
  int gemacht = 0;     // answers of the kind and range during the plan
  int richtig = 0;     // of them right
  double anteil = 0;   // the share right in the last `letzte` (Anteil)
  Niveau niveau = Niveau::UebtNoch;
  bool erreicht = false;
  // In the child's words: "Kleines 1x1: 28 von 40", "Kleines 1x1: 85 % richtig
  // (Ziel 90 %)", "Kleines 1x1: fast sicher (Ziel sicher)".
  std::string text;
};

// The child's progress in every kind of the plan, in the plan's order;
// `antworten` are the child's, oldest first.
std::vector<PlanFortschritt> planFortschritt(const Wochenplan& plan,
                                             const std::vector<Antwort>& antworten);

// The task kinds in the order a menu offers them: the plan's kinds first, in
// the plan's order, then every other kind in its own order.
std::vector<int32_t> menueReihenfolge(const std::vector<int32_t>& alle, const Wochenplan& plan);

}  // namespace zw::lernstand
