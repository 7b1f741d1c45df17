/*
 * Turns a list of answers, oldest first, into summary figures, a practice sheet and a CSV text.
 * One pass in auswerten fills maps by task kind, by day and by wrongly answered task; a second
 * step derives shares, medians and levels from them and ranks the mistakes. The order of the input
 * carries meaning: a later entry counts as newer, in auswerten and in uebungsaufgaben alike.
 * Nothing is kept between calls.
 */
#include "lernstand/auswertung.h"

#include "lernstand/csv.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string_view>
#include <utility>

#include "common/uebersetzbar.h"
#include "tasks/aufgabennamen.h"

namespace zw::lernstand {

namespace {

// Takes milliseconds, gives seconds, and reorders `werte` on the way. For 4000, 1000, 3000, 2000
// the upper middle is 3000 and the largest value before it 2000, so the result is 2.5. An empty
// list gives 0.
double median(std::vector<int64_t>& werte) {
  if (werte.empty()) return 0;
  const size_t mitte = werte.size() / 2;
  std::nth_element(werte.begin(), werte.begin() + static_cast<std::ptrdiff_t>(mitte), werte.end());
  double m = static_cast<double>(werte[mitte]);
  if (werte.size() % 2 == 0) {
    // nth_element leaves the smaller half in front of the middle but unsorted, so the lower middle
    // value is that half's maximum.
    const auto unter =
        *std::max_element(werte.begin(), werte.begin() + static_cast<std::ptrdiff_t>(mitte));
    m = (m + static_cast<double>(unter)) / 2;
  }
  return m / 1000.0;
}

}  // namespace

std::string zeitraumBeginn(Zeitraum zeitraum, std::chrono::year_month_day heute) {
  using namespace std::chrono;
  year_month_day beginn = heute;
  if (zeitraum == Zeitraum::Alles) return {};
  if (zeitraum == Zeitraum::DiesenMonat) {
    beginn = heute.year() / heute.month() / day{1};
  } else {
    // Counting in days lets the step back cross a month or year boundary. The weekday difference
    // runs from 0 to 6, so a Sunday goes back six days.
    const sys_days tag{heute};
    // Days since Monday.
    beginn = year_month_day{tag - (weekday{tag} - Monday)};
  }
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(beginn.year()),
                static_cast<unsigned>(beginn.month()), static_cast<unsigned>(beginn.day()));
  return text;
}

std::string sekundenText(double sekunden) {
  // Rounded before it is split, so that 0.96 becomes 10 tenths and reads "1,0".
  const long long zehntel = std::llround(sekunden * 10);
  return std::to_string(zehntel / 10) + "," + std::to_string(std::llabs(zehntel % 10));
}

Auswertung auswerten(const std::vector<Antwort>& antworten, size_t hoechstensFehler) {
  Auswertung a;
  std::map<int32_t, std::pair<ArtZeile, std::vector<int64_t>>> arten;
  std::map<int32_t, int32_t> letzterBereich;
  std::map<std::string, TagZeile> tage;
  struct Offen {
    Fehler f;
    size_t zuletzt = 0;  // index of the newest wrong answer
  };
  // Keyed by task and solution together: the same task text with another solution is a separate
  // mistake.
  std::map<std::pair<std::string, std::string>, Offen> fehler;
  for (size_t i = 0; i < antworten.size(); ++i) {
    const Antwort& x = antworten[i];
    ++a.anzahl;
    a.richtig += x.richtig;
    auto& [zeile, zeiten] = arten[x.art];
    zeile.art = x.art;
    // Overwritten by each answer, so the newest one's range remains for the niveau call below.
    letzterBereich[x.art] = x.bereich;
    ++zeile.anzahl;
    zeile.richtig += x.richtig;
    zeiten.push_back(x.millisekunden);
    TagZeile& tag = tage[x.zeit.substr(0, 10)];
    tag.tag = x.zeit.substr(0, 10);
    ++tag.anzahl;
    tag.richtig += x.richtig;
    if (!x.richtig) {
      Offen& o = fehler[{x.aufgabe, x.loesung}];
      o.f.aufgabe = x.aufgabe;
      o.f.loesung = x.loesung;
      o.f.art = x.art;
      o.f.bereich = x.bereich;
      ++o.f.anzahl;
      o.zuletzt = i;
      o.f.antworten.push_back(x.antwort);
    }
  }
  for (auto& [art, eintrag] : arten) {
    auto& [zeile, zeiten] = eintrag;
    // anzahl is at least 1 here, since an entry arises only together with its first answer.
    zeile.anteilRichtig = static_cast<double>(zeile.richtig) / zeile.anzahl;
    zeile.medianSekunden = median(zeiten);
    zeile.niveau = niveau(antworten, art, letzterBereich[art]);
    a.arten.push_back(zeile);
  }
  for (auto& [tag, zeile] : tage) a.tage.push_back(zeile);
  std::vector<Offen> liste;
  for (auto& [schluessel, o] : fehler) {
    // Newest first, each wrong answer once.
    std::vector<std::string> einmal;
    // Wrong answers 12, 15, 12 become 12, 15, while anzahl stays 3.
    for (auto it = o.f.antworten.rbegin(); it != o.f.antworten.rend(); ++it)
      if (std::find(einmal.begin(), einmal.end(), *it) == einmal.end()) einmal.push_back(*it);
    o.f.antworten = std::move(einmal);
    liste.push_back(std::move(o));
  }
  std::sort(liste.begin(), liste.end(), [](const Offen& l, const Offen& r) {
    // No two entries share the same zuletzt, so equal counts still have one fixed order.
    return l.f.anzahl != r.f.anzahl ? l.f.anzahl > r.f.anzahl : l.zuletzt > r.zuletzt;
  });
  for (size_t i = 0; i < liste.size() && i < hoechstensFehler; ++i)
    a.fehler.push_back(std::move(liste[i].f));
  return a;
}

std::vector<Antwort> uebungsaufgaben(const std::vector<Antwort>& antworten, size_t hoechstens) {
  std::vector<Antwort> blatt;
  std::set<std::pair<std::string, std::string>> gesehen;
  // Going backwards keeps the newest wrong attempt at each task. A later right answer does not
  // take the task off the sheet.
  for (auto it = antworten.rbegin(); it != antworten.rend() && blatt.size() < hoechstens; ++it)
    if (!it->richtig && gesehen.insert({it->aufgabe, it->loesung}).second) blatt.push_back(*it);
  return blatt;
}

std::string csvText(const std::vector<Antwort>& antworten) {
  std::string t = "\xEF\xBB\xBF";
  t += translate("Lernstand",
                 "Zeit;Name;Aufgabenart;Zahlenbereich;Aufgabe;Antwort;Lösung;Richtig;Sekunden");
  t += "\r\n";
  for (const Antwort& a : antworten) {
    t += csvFeld(a.zeit) + ';' + csvFeld(a.name) + ';' + csvFeld(AufgabenartName(a.art)) + ';' +
         csvFeld(ZahlenbereichName(a.bereich)) + ';' + csvFeld(a.aufgabe) + ';' +
         csvFeld(a.antwort) + ';' + csvFeld(a.loesung) + ';' +
         (a.richtig ? translate("Lernstand", "ja") : translate("Lernstand", "nein")) + ';' +
         sekundenText(static_cast<double>(a.millisekunden) / 1000.0) + "\r\n";
  }
  return t;
}

}  // namespace zw::lernstand
