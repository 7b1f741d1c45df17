/*
 * Judges a child's recorded answers: a level for each kind and range, a course of weeks, and
 * reasons for help. The levels come from the newest answers of a kind, found by walking the list
 * backwards, so the list has to be oldest first; the course of weeks calls the same judgement once
 * for each week's end. The reasons for help rest on counts per kind and week and on the newest
 * plus and minus answers. Nothing is kept between calls.
 */
#include "lernstand/lernniveau.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "common/uebersetzbar.h"
#include "tasks/aufgabennamen.h"

namespace zw::lernstand {

namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;

// An answer's day from its time "YYYY-MM-DD HH:MM:SS".
std::optional<sys_days> tagVon(const std::string& zeit) {
  int j = 0;
  unsigned m = 0, t = 0;
  // Reads the date only and ignores the time of day; a date that cannot exist, such as 30
  // February, passes here and is refused by ok() below.
  if (std::sscanf(zeit.c_str(), "%4d-%2u-%2u", &j, &m, &t) != 3) return std::nullopt;
  const year_month_day d{std::chrono::year{j}, std::chrono::month{m}, std::chrono::day{t}};
  if (!d.ok()) return std::nullopt;
  return sys_days{d};
}

sys_days montagVon(sys_days tag) {
  const std::chrono::weekday w{tag};
  // iso_encoding counts Monday as 1 and Sunday as 7, so a Wednesday goes back 2 days, a Sunday 6
  // and a Monday none.
  return tag - days{w.iso_encoding() - 1};
}

std::string datumText(sys_days tag) {
  const year_month_day d{tag};
  char puffer[16];
  std::snprintf(puffer, sizeof puffer, "%04d-%02u-%02u", int(d.year()), unsigned(d.month()),
                unsigned(d.day()));
  return puffer;
}

// Takes a copy because it sorts. With an even count it is the mean of the middle two: 4, 6, 8, 20
// give 7. No values give 0.
double median(std::vector<double> werte) {
  if (werte.empty()) return 0;
  std::sort(werte.begin(), werte.end());
  const size_t n = werte.size();
  return n % 2 ? werte[n / 2] : (werte[n / 2 - 1] + werte[n / 2]) / 2;
}

// A whole number as typed or as the solution ("-12"); nothing for another text.
std::optional<long long> ganzeZahl(const std::string& text) {
  // At most 15 characters, so the sum below cannot overflow a long long.
  if (text.empty() || text.size() > 15) return std::nullopt;
  size_t i = text[0] == '-' ? 1 : 0;
  if (i == text.size()) return std::nullopt;
  long long wert = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    wert = wert * 10 + (text[i] - '0');
  }
  return text[0] == '-' ? -wert : wert;
}

Niveau niveauDerLetzten(const std::vector<const Antwort*>& letzte, int32_t art, int32_t bereich,
                        const NiveauRegel& regel) {
  // With the default rule an empty list ends here, before the division by its size.
  if (letzte.size() < regel.mindestens) return Niveau::UebtNoch;
  int richtig = 0;
  std::vector<double> sekunden;
  for (const Antwort* a : letzte) {
    richtig += a->richtig;
    sekunden.push_back(a->millisekunden / 1000.0);
  }
  const double anteil = double(richtig) / double(letzte.size());
  // With 20 answers, 18 right are enough for "sicher" if the median time fits too; the same 18
  // given too slowly fall through to "fast sicher", which asks for 15 right and no time.
  if (anteil >= regel.sicherAnteil && median(sekunden) <= sichereSekunden(art, bereich))
    return Niveau::Sicher;
  if (anteil >= regel.fastAnteil) return Niveau::FastSicher;
  return Niveau::UebtNoch;
}

// The levels of every kind and range from the answers [0, bis).
std::map<ArtBereich, Niveau> niveausBis(const std::vector<Antwort>& antworten, size_t bis,
                                        const NiveauRegel& regel) {
  std::map<ArtBereich, std::vector<const Antwort*>> letzte;
  // Backwards from bis - 1, so each list fills with the newest answers first. The walk goes on to
  // the oldest answer, since a kind seldom practised may lie far back. The pointers hold only
  // while antworten is unchanged.
  for (size_t i = bis; i-- > 0;) {
    const Antwort& a = antworten[i];
    std::vector<const Antwort*>& l = letzte[{a.art, a.bereich}];
    if (l.size() < regel.letzte) l.push_back(&a);
  }
  std::map<ArtBereich, Niveau> ergebnis;
  for (const auto& [ab, l] : letzte) ergebnis[ab] = niveauDerLetzten(l, ab.art, ab.bereich, regel);
  return ergebnis;
}

}  // namespace

bool plusOderMinus(int32_t art) {
  return art >= 100 && art < 300;
}

std::string niveauText(Niveau niveau) {
  switch (niveau) {
    case Niveau::Sicher:
      return translate("Lernniveau", "sicher");
    case Niveau::FastSicher:
      return translate("Lernniveau", "fast sicher");
    case Niveau::UebtNoch:
    default:
      return translate("Lernniveau", "übt noch");
  }
}

double sichereSekunden(int32_t art, int32_t bereich) {
  double s = 10;
  switch (art) {
    case 100: s = 8; break;
    case 110: s = 6; break;
    case 120: s = 12; break;
    case 200: s = 10; break;
    case 210: s = 6; break;
    case 300: s = 5; break;
    case 310: s = 8; break;
    case 320: s = 15; break;
    case 400: s = 7; break;
    case 410: s = 20; break;
    default: break;
  }
  // For example kind 120 has 12 s, and 18 s from range 2 on.
  return bereich >= 2 ? s * 1.5 : s;
}

Niveau niveau(const std::vector<Antwort>& antworten, int32_t art, int32_t bereich,
              const NiveauRegel& regel) {
  std::vector<const Antwort*> letzte;
  for (auto a = antworten.rbegin(); a != antworten.rend() && letzte.size() < regel.letzte; ++a)
    if (a->art == art && a->bereich == bereich) letzte.push_back(&*a);
  return niveauDerLetzten(letzte, art, bereich, regel);
}

std::map<ArtBereich, Niveau> niveaus(const std::vector<Antwort>& antworten,
                                     const NiveauRegel& regel) {
  return niveausBis(antworten, antworten.size(), regel);
}

std::vector<Woche> wochenVerlauf(const std::vector<Antwort>& antworten, year_month_day heute,
                                 int wochen) {
  std::vector<Woche> verlauf;
  if (wochen <= 0 || !heute.ok()) return verlauf;
  // The week of heute is one of the weeks asked for: 12 weeks start 11 Mondays, 77 days, before
  // its Monday.
  const sys_days ersterMontag = montagVon(sys_days{heute}) - days{7 * (wochen - 1)};
  // One index runs through the answers once, across all weeks; an answer out of order by date
  // would land in a wrong week.
  size_t i = 0;
  // Answers before the first week count for the levels only.
  auto vor = [&](sys_days grenze) {
    while (i < antworten.size()) {
      const std::optional<sys_days> tag = tagVon(antworten[i].zeit);
      if (tag && *tag >= grenze) break;
      ++i;
    }
  };
  vor(ersterMontag);
  for (int w = 0; w < wochen; ++w) {
    const sys_days montag = ersterMontag + days{7 * w};
    const sys_days naechster = montag + days{7};
    Woche woche;
    woche.beginn = datumText(montag);
    while (i < antworten.size()) {
      const std::optional<sys_days> tag = tagVon(antworten[i].zeit);
      // An answer whose time cannot be read does not stop the loop and counts in the week being
      // filled.
      if (tag && *tag >= naechster) break;
      ++woche.anzahl;
      woche.richtig += antworten[i].richtig;
      ++i;
    }
    // i now stands behind the week's last answer, so the levels take in everything up to there,
    // also what came before the first week.
    woche.niveaus = niveausBis(antworten, i, {});
    verlauf.push_back(std::move(woche));
  }
  return verlauf;
}

WochenZahlen hilfeWochen(const std::vector<Antwort>& antworten, year_month_day heute) {
  WochenZahlen jeArt;
  if (!heute.ok()) return jeArt;
  const sys_days dieserMontag = montagVon(sys_days{heute});
  for (const Antwort& a : antworten) {
    const std::optional<sys_days> tag = tagVon(a.zeit);
    // Leaving out days after heute also keeps the week number below from going negative.
    if (!tag || *tag > sys_days{heute}) continue;
    // Counts calendar weeks, not spans of seven days: if heute is a Monday, the Sunday before it
    // is already week 1.
    const int zurueck = int((dieserMontag - montagVon(*tag)).count() / 7);
    if (zurueck >= kHilfeWochen) continue;
    WochenZahl& w = jeArt[a.art][zurueck];
    ++w.anzahl;
    w.richtig += a.richtig;
  }
  return jeArt;
}

std::vector<std::string> hilfeGruende(const std::vector<Antwort>& antworten, year_month_day heute) {
  if (!heute.ok()) return {};
  return hilfeGruende(hilfeWochen(antworten, heute), antworten);
}

std::vector<std::string> hilfeGruende(const WochenZahlen& jeArt,
                                      const std::vector<Antwort>& antworten) {
  std::vector<std::string> gruende;
  // A kind under 60 % right in the weeks one after the other.
  constexpr int kMindestensJeWoche = 5;
  for (const auto& eintrag : jeArt) {
    const int32_t art = eintrag.first;
    const auto& wochen = eintrag.second;
    // A week without an entry counts as 0 answers, which ends a run below.
    auto woche = [&](int zurueck) {
      const auto it = wochen.find(zurueck);
      return it == wochen.end() ? WochenZahl{} : it->second;
    };
    // This week may not have been practised yet.
    int zurueck = woche(0).anzahl >= kMindestensJeWoche ? 0 : 1;
    int schwach = 0;
    for (; zurueck < kHilfeWochen; ++zurueck) {
      const auto [n, richtig] = woche(zurueck);
      // Whole numbers keep the limit exact: 6 right of 10 is 60 against 60 and ends the run, 5 of
      // 10 goes on. A week with fewer than 5 answers ends it too.
      if (n < kMindestensJeWoche || richtig * 10 >= n * 6) break;
      ++schwach;
    }
    if (schwach >= 3)
      gruende.push_back(formatText(translate("Lernniveau", "%1: seit %2 Wochen unter 60 %"),
                                   {AufgabenartName(art), std::to_string(schwach)}));
  }

  // Counting instead of calculating: in the last 40 answers of addition and
  // subtraction, many wrong answers one off the solution, and slow answers.
  std::vector<const Antwort*> letzte;
  for (auto a = antworten.rbegin(); a != antworten.rend() && letzte.size() < kZaehltLetzte; ++a)
    if (plusOderMinus(a->art)) letzte.push_back(&*a);
  int falsch = 0, umEins = 0;
  std::vector<double> zeitAnteil;
  for (const Antwort* a : letzte) {
    // Time as a share of the kind's own limit, so that different kinds share one median: 12 s
    // where 8 s are allowed is 1.5. Right answers count here as well.
    zeitAnteil.push_back(a->millisekunden / 1000.0 / sichereSekunden(a->art, a->bereich));
    if (a->richtig) continue;
    ++falsch;
    const auto antwort = ganzeZahl(a->antwort);
    const auto loesung = ganzeZahl(a->loesung);
    // A wrong answer that is no whole number still counts in falsch, but never as one off.
    if (antwort && loesung && std::llabs(*antwort - *loesung) == 1) ++umEins;
  }
  // At least 5 errors by one, and at least two fifths of all wrong answers: 5 of 12 pass (25
  // against 24), 5 of 13 do not (25 against 26). The median time must also lie above one and a
  // half times the limit.
  if (umEins >= 5 && umEins * 5 >= falsch * 2 && median(zeitAnteil) > 1.5)
    gruende.push_back(translate("Lernniveau", "zählt vermutlich: viele Fehler um 1, lange Zeiten"));
  return gruende;
}

}  // namespace zw::lernstand
