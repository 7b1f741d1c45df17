#pragma once
// What the Lernstand window, the report and the practice sheet make of one
// child's recorded answers.
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "lernstand/lernniveau.h"
#include "lernstand/lernstand.h"

namespace zw::lernstand {

// One row of the table: a task kind.
struct ArtZeile {
  int32_t art = 0;
  int anzahl = 0;
  int richtig = 0;
  double anteilRichtig = 0;  // 0..1
  double medianSekunden = 0;
  // The level in the number range the kind was last answered in.
  Niveau niveau = Niveau::UebtNoch;
};

// The answers of one day ("YYYY-MM-DD").
struct TagZeile {
  std::string tag;
  int anzahl = 0;
  int richtig = 0;
};

// A task the child got wrong, with its wrong answers (newest first, each once).
struct Fehler {
  std::string aufgabe;
  std::string loesung;
  int32_t art = 0;
  int32_t bereich = 0;
  int anzahl = 0;
  std::vector<std::string> antworten;
};

struct Auswertung {
  int anzahl = 0;
  int richtig = 0;
  std::vector<ArtZeile> arten;  // by task kind code
  std::vector<TagZeile> tage;   // by day, only days with answers
  std::vector<Fehler> fehler;   // most often wrong first, then the newest
};

// `antworten` oldest first, as Auskunft gives them.
Auswertung auswerten(const std::vector<Antwort>& antworten, size_t hoechstensFehler = 10);

// The practice sheet: the wrongly answered tasks, newest first, each once,
// at most `hoechstens`.
std::vector<Antwort> uebungsaufgaben(const std::vector<Antwort>& antworten, size_t hoechstens = 40);

// The answers as a CSV text for German spreadsheet programs: UTF-8 with a
// byte-order mark, ";" between fields, decimal comma, one row per answer.
std::string csvText(const std::vector<Antwort>& antworten);

enum class Zeitraum { DieseWoche, DiesenMonat, Alles };
// The first day of the period that holds `heute`, as "YYYY-MM-DD" (a week
// begins on Monday); empty for everything.
std::string zeitraumBeginn(Zeitraum zeitraum, std::chrono::year_month_day heute);

// "12,5": seconds with one decimal and a decimal comma.
std::string sekundenText(double sekunden);

}  // namespace zw::lernstand
