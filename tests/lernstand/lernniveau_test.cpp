// Levels, weeks and the reasons a child may need help, from hand-made
// records: at the thresholds and just beside them.
#include "lernstand/lernniveau.h"

#include "lernstand/auswertung.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zw::lernstand {
namespace {

using namespace std::chrono;

// Builds small answer records and checks the levels, weekly counts and help reasons computed from
// them. antwort makes one answer, reihe a run of one kind on one day, and wochenMit five answers a
// week over several weeks. The lists run from oldest to newest, which matters because levels look
// at the latest answers. Where weeks count, the tests pass a fixed Thursday as today, so results
// do not depend on the clock.
Antwort antwort(int32_t art, bool richtig, int64_t ms, const std::string& tag = "2027-01-04",
                int32_t bereich = 0, const std::string& loesung = "12",
                const std::string& eingabe = "") {
  Antwort a;
  a.name = "Anna";
  a.art = art;
  a.bereich = bereich;
  a.richtig = richtig;
  a.millisekunden = ms;
  a.loesung = loesung;
  // Without an explicit eingabe a wrong answer is 99, far from the default solution 12, so it
  // never looks like an error of one.
  a.antwort = eingabe.empty() ? (richtig ? loesung : "99") : eingabe;
  a.zeit = tag + " 10:00:00";
  return a;
}

// `richtig` right answers of `n`, the wrong ones first, each taking `ms`.
std::vector<Antwort> reihe(int32_t art, int n, int richtig, int64_t ms, int32_t bereich = 0) {
  std::vector<Antwort> r;
  // For n = 20 and richtig = 18 the answers 0 and 1 are wrong and 2 to 19 right.
  for (int i = 0; i < n; ++i) r.push_back(antwort(art, i >= n - richtig, ms, "2027-01-04", bereich));
  return r;
}

// Sicher needs at least 10 answers, 90 % right and, for this kind, at most 5 s. Right often enough
// but too slow gives FastSicher, as does 75 % and more: 15 of 20 passes, 14 of 20 (70 %) does not.
TEST(LernniveauTest, StufenAnDenSchwellen) {
  struct Fall {
    const char* was;
    std::vector<Antwort> antworten;
    Niveau soll;
  } const faelle[] = {
      {"keine Antwort", {}, Niveau::UebtNoch},
      {"9 Antworten, alle richtig und schnell", reihe(300, 9, 9, 1000), Niveau::UebtNoch},
      {"10 Antworten, alle richtig und schnell", reihe(300, 10, 10, 1000), Niveau::Sicher},
      {"18 von 20 richtig, 5 s", reihe(300, 20, 18, 5000), Niveau::Sicher},
      {"18 von 20 richtig, 5,1 s", reihe(300, 20, 18, 5100), Niveau::FastSicher},
      {"17 von 20 richtig, schnell", reihe(300, 20, 17, 1000), Niveau::FastSicher},
      {"15 von 20 richtig", reihe(300, 20, 15, 1000), Niveau::FastSicher},
      {"14 von 20 richtig", reihe(300, 20, 14, 1000), Niveau::UebtNoch},
      // Only the last 20 count: 20 wrong long ago, then 20 right.
      {"alte Fehler zählen nicht", [] {
         // All 40 together would be 50 % right and so UebtNoch; the last 20 alone are all right.
         auto r = reihe(300, 20, 0, 1000);
         auto neu = reihe(300, 20, 20, 1000);
         r.insert(r.end(), neu.begin(), neu.end());
         return r;
       }(),
       Niveau::Sicher},
      // The decimal ranges allow half as long again: 7,5 s for the 1x1.
      {"Dezimalzahlen, 7,5 s", reihe(300, 20, 20, 7500, 2), Niveau::Sicher},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    // Each case holds one range only, so its first answer tells which to ask for; the empty case
    // has no first answer and takes 0.
    const int32_t bereich = f.antworten.empty() ? 0 : f.antworten.front().bereich;
    EXPECT_EQ(niveau(f.antworten, 300, bereich), f.soll);
  }
  EXPECT_EQ(niveauText(Niveau::UebtNoch), "übt noch");
  EXPECT_EQ(niveauText(Niveau::FastSicher), "fast sicher");
  EXPECT_EQ(niveauText(Niveau::Sicher), "sicher");
}

TEST(LernniveauTest, ArtenUndBereicheGetrennt) {
  std::vector<Antwort> a = reihe(300, 20, 20, 1000);
  const auto plus = reihe(100, 20, 10, 1000);
  const auto dezimal = reihe(300, 20, 16, 1000, 2);
  a.insert(a.end(), plus.begin(), plus.end());
  a.insert(a.end(), dezimal.begin(), dezimal.end());
  // Levels are kept per pair of kind and range: 20 of 20, 10 of 20 and 16 of 20 stay apart, though
  // two of them share kind 300.
  const auto n = niveaus(a);
  ASSERT_EQ(n.size(), 3u);
  EXPECT_EQ(n.at({300, 0}), Niveau::Sicher);
  EXPECT_EQ(n.at({100, 0}), Niveau::UebtNoch);
  EXPECT_EQ(n.at({300, 2}), Niveau::FastSicher);
  // The table per kind shows the level of the range answered last.
  const Auswertung w = auswerten(a);
  // Three levels but two rows: both ranges of kind 300 share one, and the rows are sorted by kind,
  // 100 first.
  ASSERT_EQ(w.arten.size(), 2u);
  EXPECT_EQ(w.arten[0].niveau, Niveau::UebtNoch);    // 100
  EXPECT_EQ(w.arten[1].niveau, Niveau::FastSicher);  // 300, decimals last
  std::vector<Antwort> zurueck = a;
  // One more answer in range 0 makes it the range answered last, so the row for 300 changes from
  // FastSicher to Sicher.
  const auto ganz = reihe(300, 1, 1, 1000);
  zurueck.insert(zurueck.end(), ganz.begin(), ganz.end());
  EXPECT_EQ(auswerten(zurueck).arten[1].niveau, Niveau::Sicher);
}

TEST(LernniveauTest, WochenVerlaufZaehltJedeAntwortEinmal) {
  // Thursday 2027-01-14; its week begins on Monday 2027-01-11.
  const year_month_day heute{year{2027}, January, day{14}};
  std::vector<Antwort> a;
  a.push_back(antwort(300, true, 1000, "2026-10-01"));  // before the 12 weeks
  a.push_back(antwort(300, true, 1000, "2026-10-26"));  // Monday of the first week
  a.push_back(antwort(300, false, 1000, "2027-01-03"));  // Sunday
  a.push_back(antwort(300, true, 1000, "2027-01-04"));   // Monday
  a.push_back(antwort(300, true, 1000, "2027-01-11"));
  a.push_back(antwort(300, true, 1000, "2027-01-14"));
  // Twelve weeks including the current one: 2027-01-11 less 77 days is 2026-10-26, the oldest
  // Monday counted.
  const std::vector<Woche> w = wochenVerlauf(a, heute);
  ASSERT_EQ(w.size(), 12u);
  EXPECT_EQ(w.front().beginn, "2026-10-26");
  EXPECT_EQ(w.back().beginn, "2027-01-11");
  int summe = 0;
  for (const Woche& x : w) summe += x.anzahl;
  // Six answers went in; the one of 2026-10-01 falls before the first week and is left out.
  EXPECT_EQ(summe, 5);
  EXPECT_EQ(w[0].anzahl, 1);
  EXPECT_EQ(w[9].anzahl, 1);   // 2026-12-28 .. 2027-01-03
  EXPECT_EQ(w[9].richtig, 0);
  EXPECT_EQ(w[10].anzahl, 1);  // 2027-01-04 ..
  EXPECT_EQ(w[11].anzahl, 2);
  EXPECT_EQ(w[11].richtig, 2);
  EXPECT_EQ(w[11].niveaus.at({300, 0}), Niveau::UebtNoch);  // fewer than 10 answers
  EXPECT_TRUE(wochenVerlauf(a, heute, 0).empty());
}

// Five answers of a kind on the Monday of each of the weeks before `heute`
// (weeks back: 0 is this week), `richtig` of them right.
std::vector<Antwort> wochenMit(const std::vector<std::pair<int, int>>& zurueckUndRichtig,
                               int32_t art = 300) {
  const sys_days montag{year{2027} / January / day{11}};
  std::vector<Antwort> a;
  // The cases list the newest week first; walking them backwards puts the oldest answers first, as
  // in a real record.
  for (auto it = zurueckUndRichtig.rbegin(); it != zurueckUndRichtig.rend(); ++it) {
    // Subtracting from sys_days carries over months and years: 3 weeks back from 2027-01-11 is
    // 2026-12-21.
    const year_month_day tag{montag - days{7 * it->first}};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", int(tag.year()), unsigned(tag.month()),
                  unsigned(tag.day()));
    // A second value of 2 makes 40 % right, 3 exactly 60 % and 4 makes 80 %.
    for (int i = 0; i < 5; ++i) a.push_back(antwort(art, i < it->second, 2000, text));
  }
  return a;
}

// A reason needs at least three weeks in a row below 60 %. The run may start last week if this
// week has no answers yet, but a gap further back or a week at exactly 60 % ends it. In the first
// case the week at 80 % stops the count at 3; in the second, weeks 1 to 4 give 4.
TEST(LernniveauTest, HilfeGruende) {
  const year_month_day heute{year{2027}, January, day{14}};
  struct Fall {
    const char* was;
    std::vector<Antwort> antworten;
    std::vector<std::string> soll;
  } const faelle[] = {
      {"drei Wochen unter 60 %", wochenMit({{0, 2}, {1, 2}, {2, 2}, {3, 4}}),
       {"Kleines 1x1: seit 3 Wochen unter 60 %"}},
      {"diese Woche noch nicht geübt", wochenMit({{1, 2}, {2, 2}, {3, 2}, {4, 1}}),
       {"Kleines 1x1: seit 4 Wochen unter 60 %"}},
      {"genau 60 % ist nicht darunter", wochenMit({{0, 2}, {1, 3}, {2, 2}}), {}},
      {"zwei Wochen sind zu wenig", wochenMit({{0, 2}, {1, 2}, {2, 4}}), {}},
      {"eine Woche Pause unterbricht", wochenMit({{0, 2}, {1, 2}, {3, 2}}), {}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    EXPECT_EQ(hilfeGruende(f.antworten, heute), f.soll);
  }
}

TEST(LernniveauTest, ZaehltVermutlich) {
  const year_month_day heute{year{2027}, January, day{14}};
  // Addition up to 100 (8 s counts as sure): wrong answers one off, 13 s each.
  auto kind = [](int umEins, int andere, int64_t ms) {
    std::vector<Antwort> a;
    for (int i = 0; i < umEins; ++i)
      a.push_back(antwort(100, false, ms, "2027-01-13", 0, "47", i % 2 ? "46" : "48"));
    for (int i = 0; i < andere; ++i)
      a.push_back(antwort(100, false, ms, "2027-01-13", 0, "47", "57"));
    for (int i = 0; i < 10; ++i) a.push_back(antwort(100, true, ms, "2027-01-13", 0, "47"));
    return a;
  };
  const std::string zaehlt = "zählt vermutlich: viele Fehler um 1, lange Zeiten";
  // Five errors of one are enough, provided the times exceed 12 s, one and a half times 8 s;
  // exactly 12 s is not slow.
  EXPECT_EQ(hilfeGruende(kind(5, 0, 13000), heute), std::vector<std::string>{zaehlt});
  EXPECT_TRUE(hilfeGruende(kind(4, 0, 13000), heute).empty());   // too few
  EXPECT_TRUE(hilfeGruende(kind(5, 0, 12000), heute).empty());   // not slow: 1,5 x 8 s
  EXPECT_TRUE(hilfeGruende(kind(5, 8, 13000), heute).empty());   // most errors elsewhere
  // The errors of one need not be the majority: 6 of 15 (40 %) still gives the reason, while 5 of
  // 13 (about 38 %) above does not.
  EXPECT_EQ(hilfeGruende(kind(6, 9, 13000), heute), std::vector<std::string>{zaehlt});
}

}  // namespace
}  // namespace zw::lernstand
