#pragma once
// How far a child has come with a kind of tasks, from its recorded answers:
// the level of each kind ("übt noch", "fast sicher", "sicher"), the weeks
// one after the other, and the reasons a child may need help.
#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "lernstand/lernstand.h"

namespace zw::lernstand {

enum class Niveau : uint8_t { UebtNoch, FastSicher, Sicher };

// "übt noch", "fast sicher", "sicher".
std::string niveauText(Niveau niveau);

// What a level is judged on: the last `letzte` answers of a kind in a number
// range. Fewer than `mindestens` of them: still practising. "sicher": at
// least `sicherAnteil` right and a median time up to the kind's time;
// "fast sicher": at least `fastAnteil` right.
struct NiveauRegel {
  size_t letzte = 20;
  size_t mindestens = 10;
  double sicherAnteil = 0.9;
  double fastAnteil = 0.75;
};

// The median time in seconds up to which answers of a kind count as sure:
// a few seconds for the 1x1, more for larger numbers; half as long again in
// the decimal number ranges.
double sichereSekunden(int32_t art, int32_t bereich);

// The level of one kind in one range; `antworten` oldest first, any kinds
// (only those of `art` and `bereich` count).
Niveau niveau(const std::vector<Antwort>& antworten, int32_t art, int32_t bereich,
              const NiveauRegel& regel = {});

// The level of every kind and range the child has answered.
struct ArtBereich {
  int32_t art = 0;
  int32_t bereich = 0;
  auto operator<=>(const ArtBereich&) const = default;
};
std::map<ArtBereich, Niveau> niveaus(const std::vector<Antwort>& antworten,
                                     const NiveauRegel& regel = {});

// One week (Monday to Sunday) of a child's practice.
struct Woche {
  std::string beginn;  // its Monday, "YYYY-MM-DD"
  int anzahl = 0;
  int richtig = 0;
  // The levels at the week's end, of every kind answered until then.
  std::map<ArtBereich, Niveau> niveaus;
};

// The last `wochen` weeks up to the one that holds `heute`, oldest first,
// weeks without answers included.
std::vector<Woche> wochenVerlauf(const std::vector<Antwort>& antworten,
                                 std::chrono::year_month_day heute, int wochen = 12);

// Why the child may need help, in German words, one reason a line: a kind
// answered under 60 % right for three weeks or more in a row ("Kleines 1x1:
// seit 3 Wochen unter 60 %"), and many answers off by one with long times in
// addition and subtraction ("zählt vermutlich: viele Fehler um 1, lange
// Zeiten"). Empty when nothing points to it.
std::vector<std::string> hilfeGruende(const std::vector<Antwort>& antworten,
                                      std::chrono::year_month_day heute);

// The same from what the reasons look at, for a source that keeps counts:
// the answers and right ones per kind and week, and the newest answers.
//
// The weeks: those of the last kHilfeWochen up to the one that holds `heute`
// (its Monday hilfeBeginn(heute)), the days up to `heute`.
constexpr int kHilfeWochen = 12;
// Counting instead of calculating is judged on the last kZaehltLetzte answers
// of addition and subtraction (plusOderMinus).
constexpr size_t kZaehltLetzte = 40;
bool plusOderMinus(int32_t art);

struct WochenZahl {
  int anzahl = 0;
  int richtig = 0;
  bool operator==(const WochenZahl&) const = default;
};
// Per kind, per week back from the week of `heute` (0: that week).
using WochenZahlen = std::map<int32_t, std::map<int, WochenZahl>>;
WochenZahlen hilfeWochen(const std::vector<Antwort>& antworten, std::chrono::year_month_day heute);
// `letzte`: the child's newest answers, oldest first; the reasons are those of
// all its answers when they hold at least its last kZaehltLetzte answers of
// addition and subtraction (the levels, niveaus(), need the last
// NiveauRegel::letzte of each kind and range).
std::vector<std::string> hilfeGruende(const WochenZahlen& wochen,
                                      const std::vector<Antwort>& letzte);

}  // namespace zw::lernstand
