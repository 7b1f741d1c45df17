// The plan for the week against a child's answers: what counts (the kind,
// the range, the plan's days), each kind of goal at its threshold, and the
// menu's order.
#include "lernstand/wochenplan.h"

#include <gtest/gtest.h>

namespace zw::lernstand {
namespace {

using namespace std::chrono;

// Range 0 is the default because plan() sets its goal to range 0, so an answer counts there unless
// a test passes another range.
Antwort antwort(int32_t art, bool richtig, const std::string& tag, int32_t bereich = 0) {
  Antwort a;
  a.name = "Anna";
  a.art = art;
  a.bereich = bereich;
  a.richtig = richtig;
  a.millisekunden = 2000;
  // The time of day follows the date, so an answer on the plan's last day sorts after the bare
  // text "2027-01-15". Comparing the whole strings would lose that day.
  a.zeit = tag + " 09:30:00";
  return a;
}

Wochenplan plan(PlanZiel ziel, int32_t art = 300) {
  return {"2027-01-11", "2027-01-15", {{art, 0, ziel}}};
}

TEST(WochenplanTest, AnzahlZaehltNurArtBereichUndTageDesPlans) {
  std::vector<Antwort> a;
  a.push_back(antwort(300, true, "2027-01-10"));      // before the plan
  // i % 3 == 0 makes 9 of the 27 wrong, leaving 18 right. With the one on the last day that gives
  // 28 done and 19 right.
  for (int i = 0; i < 27; ++i) a.push_back(antwort(300, i % 3 != 0, "2027-01-11"));
  a.push_back(antwort(300, true, "2027-01-15"));      // its last day
  a.push_back(antwort(300, true, "2027-01-16"));      // after it
  a.push_back(antwort(100, true, "2027-01-12"));      // another kind
  a.push_back(antwort(300, true, "2027-01-12", 2));   // another range
  const auto f = planFortschritt(plan({PlanZiel::Art::Anzahl, 40}), a);
  // ASSERT ends the test here if the size is wrong, so f[0] is never read from an empty result.
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(f[0].gemacht, 28);
  EXPECT_EQ(f[0].richtig, 19);
  EXPECT_FALSE(f[0].erreicht);
  EXPECT_EQ(f[0].text, "Kleines 1x1: 28 von 40");
  // Wrong answers count toward a number goal too: 28 + 12 reaches 40 exactly, and exactly 40 is
  // enough.
  for (int i = 0; i < 12; ++i) a.push_back(antwort(300, false, "2027-01-14"));
  const auto g = planFortschritt(plan({PlanZiel::Art::Anzahl, 40}), a);
  EXPECT_TRUE(g[0].erreicht);
  EXPECT_EQ(g[0].text, "Kleines 1x1: 40 von 40");
}

TEST(WochenplanTest, AnteilUndStufeAnDerSchwelle) {
  struct Fall {
    const char* was;
    // 25 answers with 18 right at the end start with 7 wrong ones. The last 20 then hold 2 wrong
    // and 18 right, 90 %, while all 25 would give only 72 %. With 19 answers the text shows 100 %,
    // but the goal stays open because 20 are required.
    int antworten, richtigAmEnde;
    PlanZiel ziel;
    // A level goal is also met by a higher level: "sicher" satisfies the goal "fast sicher", but
    // not the reverse.
    bool erreicht;
    std::string text;
  } const faelle[] = {
      {"18 von 20", 25, 18, {PlanZiel::Art::Anteil, 0, 0.9, 20}, true,
       "Kleines 1x1: 90 % richtig (Ziel 90 %)"},
      {"17 von 20", 25, 17, {PlanZiel::Art::Anteil, 0, 0.9, 20}, false,
       "Kleines 1x1: 85 % richtig (Ziel 90 %)"},
      {"zu wenige Antworten", 19, 19, {PlanZiel::Art::Anteil, 0, 0.9, 20}, false,
       "Kleines 1x1: 100 % richtig (Ziel 90 %)"},
      {"sicher", 20, 20, {PlanZiel::Art::Stufe, 0, 0, 0, Niveau::Sicher}, true,
       "Kleines 1x1: sicher (Ziel sicher)"},
      {"fast sicher reicht nicht", 20, 16, {PlanZiel::Art::Stufe, 0, 0, 0, Niveau::Sicher}, false,
       "Kleines 1x1: fast sicher (Ziel sicher)"},
      {"fast sicher als Ziel", 20, 20, {PlanZiel::Art::Stufe, 0, 0, 0, Niveau::FastSicher}, true,
       "Kleines 1x1: sicher (Ziel fast sicher)"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    std::vector<Antwort> a;
    // The wrong ones first: the last answers hold every right one.
    for (int i = 0; i < f.antworten; ++i)
      a.push_back(antwort(300, i >= f.antworten - f.richtigAmEnde, "2027-01-12"));
    const auto p = planFortschritt(plan(f.ziel), a);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].erreicht, f.erreicht);
    EXPECT_EQ(p[0].text, f.text);
  }
}

TEST(WochenplanTest, GiltVomBeginnBisZumEnde) {
  const Wochenplan p = plan({});
  EXPECT_FALSE(planGilt(p, year{2027} / January / day{10}));
  EXPECT_TRUE(planGilt(p, year{2027} / January / day{11}));
  EXPECT_TRUE(planGilt(p, year{2027} / January / day{15}));
  EXPECT_FALSE(planGilt(p, year{2027} / January / day{16}));
  // A plan without goals does not apply, even on a day between its two dates.
  EXPECT_FALSE(planGilt(Wochenplan{"2027-01-11", "2027-01-15", {}}, year{2027} / January / day{12}));
}

TEST(WochenplanTest, MenueZeigtDenPlanZuerst) {
  const std::vector<int32_t> alle = {100, 110, 120, 200, 210, 300, 310, 320, 400, 410};
  // The goals are deliberately not in menu order: 400 must come before 300. Kind 300 has two
  // ranges but appears once, and 999 is left out because the menu does not have it.
  Wochenplan p{"2027-01-11", "2027-01-15", {{400, 0, {}}, {300, 0, {}}, {300, 2, {}}, {999, 0, {}}}};
  EXPECT_EQ(menueReihenfolge(alle, p),
            (std::vector<int32_t>{400, 300, 100, 110, 120, 200, 210, 310, 320, 410}));
  // An empty plan leaves the menu's order unchanged.
  EXPECT_EQ(menueReihenfolge(alle, {}), alle);
}

}  // namespace
}  // namespace zw::lernstand
