// Mistakes that come back: which are open and due, in what order, how often
// a draw repeats one, the width rule, and the reading of the record beside
// the game.
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

#include "lernstand/wiederholung.h"

namespace zw::lernstand {
namespace {

// One answer of Anna: kind 300, natural numbers unless told otherwise.
Antwort a(const std::string& aufgabe, bool richtig, int64_t partie, int32_t art = 300,
          int32_t bereich = 0) {
  Antwort x;
  x.zeit = "2026-12-01 09:00:00";
  x.name = "Anna";
  x.art = art;
  x.bereich = bereich;
  x.aufgabe = aufgabe;
  x.loesung = std::string("?");  // GCC 12 warns falsely (-Wrestrict) on the bare literal
  x.richtig = richtig;
  x.partie = partie;
  return x;
}

// The day of every answer of a().
const int64_t kTag = tagVon("2026-12-01 09:00:00");

std::vector<std::string> texte(const std::vector<const Fehleraufgabe*>& liste) {
  std::vector<std::string> t;
  for (const Fehleraufgabe* f : liste) t.push_back(f->aufgabe);
  return t;
}

// Six pixels a character: at cell size 32 a text fits with at most 10.
int breite(const std::string& t) {
  return static_cast<int>(t.size()) * 6;
}

// A small hand-made record per case and what is due in a game of kind 300,
// natural numbers.
TEST(WiederholungTest, OffenUndFaellig) {
  struct Fall {
    const char* name;
    std::vector<Antwort> antworten;
    int64_t partie;
    std::vector<std::string> faellig;
    size_t offen;
    size_t gelernt;
  };
  const Fall faelle[] = {
      {"in derselben Partie falsch: nicht fällig", {a("7 x 8=", false, 1)}, 1, {}, 1, 0},
      {"in einer früheren Partie falsch: fällig", {a("7 x 8=", false, 1)}, 2, {"7 x 8="}, 1, 0},
      {"einmal richtig: noch offen, in dieser Partie nicht mehr",
       {a("7 x 8=", false, 1), a("7 x 8=", true, 2)},
       2,
       {},
       1,
       0},
      {"einmal richtig: in der nächsten Partie wieder",
       {a("7 x 8=", false, 1), a("7 x 8=", true, 2)},
       3,
       {"7 x 8="},
       1,
       0},
      {"zweimal richtig in derselben Partie: noch offen",
       {a("7 x 8=", false, 1), a("7 x 8=", true, 2), a("7 x 8=", true, 2)},
       3,
       {"7 x 8="},
       1,
       0},
      {"zweimal richtig in zwei Partien: wartet auf den nächsten Tag",
       {a("7 x 8=", false, 1), a("7 x 8=", true, 2), a("7 x 8=", true, 3)},
       4,
       {},
       1,
       0},
      {"wieder falsch: die richtigen davor zählen nicht",
       {a("7 x 8=", false, 1), a("7 x 8=", true, 2), a("7 x 8=", false, 3), a("7 x 8=", true, 4)},
       5,
       {"7 x 8="},
       1,
       0},
      {"gelernt und wieder falsch: wieder offen",
       {a("7 x 8=", false, 1), a("7 x 8=", true, 2), a("7 x 8=", true, 3), a("7 x 8=", false, 4)},
       5,
       {"7 x 8="},
       1,
       0},
      {"nur richtig: kein Fehler", {a("7 x 8=", true, 1)}, 2, {}, 0, 0},
      {"andere Art und anderer Zahlenbereich: nicht fällig, aber offen",
       {a("7 + 8=", false, 1, 100), a("7 x 8=", false, 1, 300, 1)},
       2,
       {},
       2,
       0},
      {"älteste zuerst (nach dem Fehler, der sie öffnete)",
       {a("3 x 4=", false, 1), a("9 x 9=", false, 1), a("6 x 7=", false, 2), a("3 x 4=", false, 2)},
       3,
       {"3 x 4=", "9 x 9=", "6 x 7="},
       3,
       0},
      {"gelernt und wieder falsch: hinten an",
       {a("3 x 4=", false, 1), a("9 x 9=", false, 1), a("3 x 4=", true, 2), a("3 x 4=", true, 3),
        a("3 x 4=", false, 4)},
       5,
       {"9 x 9=", "3 x 4="},
       2,
       0},
  };
  for (const Fall& f : faelle) {
    Fehlerstand stand;
    for (const Antwort& x : f.antworten) stand.antwort(x);
    EXPECT_EQ(texte(stand.faellig(300, 0, f.partie, kTag)), f.faellig) << f.name;
    EXPECT_EQ(stand.offen(), f.offen) << f.name;
    EXPECT_EQ(stand.gelernt(), f.gelernt) << f.name;
  }
}

// Answers recorded before games were told apart count a day as one game.
TEST(WiederholungTest, AlteAntwortenZaehlenJeTagEinePartie) {
  auto alt = [](const char* zeit, bool richtig) {
    Antwort x = a("7 x 8=", richtig, 0);
    x.zeit = zeit;
    return x;
  };
  Fehlerstand gleicherTag;
  for (const Antwort& x : {alt("2026-11-02 08:00:00", false), alt("2026-11-03 08:00:00", true),
                           alt("2026-11-03 09:00:00", true)})
    gleicherTag.antwort(x);
  EXPECT_EQ(gleicherTag.offen(), 1u);
  EXPECT_EQ(texte(gleicherTag.faellig(300, 0, 5, kTag)), std::vector<std::string>{"7 x 8="});

  Fehlerstand zweiTage;
  for (const Antwort& x : {alt("2026-11-02 08:00:00", false), alt("2026-11-03 08:00:00", true),
                           alt("2026-11-04 08:00:00", true)})
    zweiTage.antwort(x);
  // Learned in the games of two days: it waits for its first return.
  EXPECT_EQ(zweiTage.offen(), 1u);
  EXPECT_TRUE(zweiTage.faellig(300, 0, 5, tagVon("2026-11-04")).empty());
  EXPECT_EQ(texte(zweiTage.faellig(300, 0, 5, tagVon("2026-11-05"))),
            std::vector<std::string>{"7 x 8="});
}

// A mistake learned in the games returns 1, 3 and 7 days after the step
// before, from midnight of that day on; a wrong answer starts it over; it
// counts as learned after the last return only.
TEST(WiederholungTest, RueckkehrNachTagen) {
  auto am = [](const char* zeit, bool richtig, int64_t partie) {
    Antwort x = a("7 x 8=", richtig, partie);
    x.zeit = zeit;
    return x;
  };
  // Learned in the games on 1 December, in the last second of the day.
  const std::vector<Antwort> gelerntAm1 = {am("2026-11-30 10:00:00", false, 1),
                                           am("2026-11-30 11:00:00", true, 2),
                                           am("2026-12-01 23:59:59", true, 3)};
  auto mit = [&gelerntAm1](std::vector<Antwort> danach) {
    std::vector<Antwort> alle = gelerntAm1;
    alle.insert(alle.end(), danach.begin(), danach.end());
    return alle;
  };
  struct Fall {
    const char* name;
    std::vector<Antwort> antworten;
    const char* heute;
    bool faellig;
    size_t offen;
    size_t gelernt;
  };
  const Fall faelle[] = {
      {"am Tag des Lernens nicht", gelerntAm1, "2026-12-01", false, 1, 0},
      {"ab Mitternacht des nächsten Tages", gelerntAm1, "2026-12-02", true, 1, 0},
      {"erste Rückkehr richtig: nicht nach 2 Tagen", mit({am("2026-12-02 00:00:00", true, 4)}),
       "2026-12-04", false, 1, 0},
      {"erste Rückkehr richtig: nach 3 Tagen", mit({am("2026-12-02 00:00:00", true, 4)}),
       "2026-12-05", true, 1, 0},
      {"zu früh richtig (vom Zufall gezogen): zählt nicht",
       mit({am("2026-12-02 08:00:00", true, 4), am("2026-12-04 08:00:00", true, 5)}), "2026-12-05",
       true, 1, 0},
      {"zweite Rückkehr richtig: nicht nach 6 Tagen",
       mit({am("2026-12-02 08:00:00", true, 4), am("2026-12-05 08:00:00", true, 5)}), "2026-12-11",
       false, 1, 0},
      {"zweite Rückkehr richtig: nach 7 Tagen",
       mit({am("2026-12-02 08:00:00", true, 4), am("2026-12-05 08:00:00", true, 5)}), "2026-12-12",
       true, 1, 0},
      {"letzte Rückkehr richtig: gelernt",
       mit({am("2026-12-02 08:00:00", true, 4), am("2026-12-05 08:00:00", true, 5),
            am("2026-12-12 08:00:00", true, 6)}),
       "2027-01-30", false, 0, 1},
      {"bei einer Rückkehr falsch: von vorn, in der nächsten Partie",
       mit({am("2026-12-02 08:00:00", true, 4), am("2026-12-05 08:00:00", false, 5)}), "2026-12-05",
       true, 1, 0},
      {"von vorn: wieder zweimal richtig in zwei Partien, dann 1 Tag",
       mit({am("2026-12-02 08:00:00", true, 4), am("2026-12-05 08:00:00", false, 5),
            am("2026-12-05 09:00:00", true, 6), am("2026-12-05 10:00:00", true, 7)}),
       "2026-12-05", false, 1, 0},
      {"nach dem Lernen wieder falsch: wieder offen",
       mit({am("2026-12-02 08:00:00", true, 4), am("2026-12-05 08:00:00", true, 5),
            am("2026-12-12 08:00:00", true, 6), am("2026-12-20 08:00:00", false, 7)}),
       "2026-12-20", true, 1, 0},
  };
  for (const Fall& f : faelle) {
    Fehlerstand stand;
    for (const Antwort& x : f.antworten) stand.antwort(x);
    EXPECT_EQ(stand.faellig(300, 0, 100, tagVon(f.heute)).size(), f.faellig ? 1u : 0u) << f.name;
    EXPECT_EQ(stand.offen(), f.offen) << f.name;
    EXPECT_EQ(stand.gelernt(), f.gelernt) << f.name;
  }
}

// The game's draws follow the clock passed in: the day changes at local
// midnight of the day it gives.
TEST(WiederholungTest, RueckkehrMitUhrImSpiel) {
  std::vector<Antwort> antworten;
  for (const auto& [zeit, richtig, partie] :
       {std::tuple{"2026-11-30 10:00:00", false, 1}, std::tuple{"2026-11-30 11:00:00", true, 2},
        std::tuple{"2026-12-01 12:00:00", true, 3}}) {
    Antwort x = a("7 x 8=", richtig, partie);
    x.zeit = zeit;
    antworten.push_back(x);
  }
  int64_t heute = tagVon("2026-12-01");
  Fehlerwiederholung w(
      [&](const std::string&, const std::string&) { return std::optional(antworten); },
      [] { return int64_t{1000}; }, [&heute] { return heute; });
  const int64_t p = w.partie(10);
  EXPECT_FALSE(w.ziehen("Anna", 300, 0, p, 32, breite));
  w.abwarten();
  EXPECT_FALSE(w.ziehen("Anna", 300, 0, p, 32, breite)) << "still the day it was learned";
  heute = tagVon("2026-12-02");
  const auto f = w.ziehen("Anna", 300, 0, p, 32, breite);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->aufgabe, "7 x 8=");
}

// Dates as the record writes them, and the local day of a clock.
TEST(WiederholungTest, Tage) {
  EXPECT_EQ(tagVon("1970-01-01 00:00:00"), 0);
  EXPECT_EQ(tagVon("2026-12-01") + 1, tagVon("2026-12-02 23:59:59"));
  EXPECT_EQ(tagVon("2024-02-28") + 2, tagVon("2024-03-01"));
  EXPECT_EQ(tagVon("2026-12-31") + 1, tagVon("2027-01-01"));
  for (const char* falsch : {"", "2026-13-01", "2026-02-30", "heute", "2026/12/01"})
    EXPECT_EQ(tagVon(falsch), 0) << falsch;
  setenv("TZ", "UTC", 1);
  tzset();
  EXPECT_EQ(heuteVon(0), 0);
  EXPECT_EQ(heuteVon(86400000LL * 20000 - 1), 19999);
  EXPECT_EQ(heuteVon(86400000LL * 20000), 20000);
}

// An answer read twice (from the record and as given in the game) counts
// once: the wrong one read again after the two right ones does not reopen
// the mistake.
TEST(WiederholungTest, EineAntwortZaehltEinmal) {
  Antwort falsch = a("7 x 8=", false, 1);
  falsch.id = "f1";
  Fehlerstand stand;
  for (const Antwort& x : {falsch, a("7 x 8=", true, 2), a("7 x 8=", true, 3), falsch})
    stand.antwort(x);
  // Learned in the games and waiting for its return, not open again.
  EXPECT_EQ(stand.offen(), 1u);
  EXPECT_TRUE(stand.faellig(300, 0, 4, kTag).empty());
}

// While a mistake is due, exactly the first of every three draws repeats it;
// draws with nothing due do not count.
TEST(WiederholungTest, JedeDritteZiehungWiederholt) {
  Fehlerstand stand;
  stand.antwort(a("7 x 8=", false, 1));
  Wiederholung regel;
  // Nothing due in game 1: no repetition, the count does not move.
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(regel.ziehen(stand, 300, 0, 1, kTag, 32, breite));
  std::vector<int> wiederholt;
  for (int i = 0; i < 3000; ++i)
    if (regel.ziehen(stand, 300, 0, 2, kTag, 32, breite)) wiederholt.push_back(i);
  ASSERT_EQ(wiederholt.size(), 1000u);
  for (size_t k = 0; k < wiederholt.size(); ++k) ASSERT_EQ(wiederholt[k], int(3 * k));
}

// A due mistake that does not fit its cell at this size is passed over for
// this draw; the next one that fits is taken. With none that fits, the draw
// neither repeats nor counts.
TEST(WiederholungTest, BreitenregelJeZiehung) {
  Fehlerstand stand;
  stand.antwort(a("100 x 100=", false, 1));  // 10 characters: 60 px
  stand.antwort(a("7 x 8=", false, 1));
  struct Fall {
    int32_t feldgroesse;
    const char* erwartet;
  };
  const Fall faelle[] = {{32, "100 x 100="}, {24, "7 x 8="}};
  for (const Fall& f : faelle) {
    Wiederholung regel;
    const auto w = regel.ziehen(stand, 300, 0, 2, kTag, f.feldgroesse, breite);
    ASSERT_TRUE(w) << f.feldgroesse;
    EXPECT_EQ(w->aufgabe, f.erwartet);
  }
  Fehlerstand breit;
  breit.antwort(a("100 x 100=", false, 1));
  Wiederholung regel;
  EXPECT_FALSE(regel.ziehen(breit, 300, 0, 2, kTag, 24, breite));
  // The draw at size 24 did not count: the next one at size 32 repeats.
  EXPECT_TRUE(regel.ziehen(breit, 300, 0, 2, kTag, 32, breite));
}

// The record is read beside the game: nothing until it is read; what it
// holds and what the child answered meanwhile both count (once); a record
// that cannot be read gives nothing and is tried again in the next game.
TEST(WiederholungTest, LesenNebenDemSpiel) {
  std::atomic<int> gelesen{0};
  std::atomic<bool> lesbar{true};
  Antwort imLernstand = a("7 x 8=", false, 1);
  imLernstand.id = "alt";
  Fehlerwiederholung w(
      [&](const std::string& name, const std::string&) -> std::optional<std::vector<Antwort>> {
        ++gelesen;
        if (!lesbar || name != "anna ") return std::nullopt;
        return std::vector<Antwort>{imLernstand};
      },
      [] { return int64_t{1000}; });
  const int64_t p1 = w.partie(1);
  const int64_t p2 = w.partie(2);
  EXPECT_EQ(w.partie(1), p2 + 1) << "a game number never comes back";
  EXPECT_GT(p2, p1);

  // The first draw starts the read and gets nothing.
  EXPECT_FALSE(w.ziehen("anna ", 300, 0, p2, 32, breite));
  // Given while the record is read; the read finds it too.
  Antwort neu = a("6 x 7=", false, p2);
  neu.id = "neu";
  neu.name = "anna ";
  w.beantwortet(neu);
  w.abwarten();
  const auto erste = w.ziehen("ANNA", 300, 0, p2, 32, breite);
  ASSERT_TRUE(erste);
  EXPECT_EQ(erste->aufgabe, "7 x 8=");
  EXPECT_EQ(gelesen, 1);

  // Another child whose record cannot be read: nothing, once per game.
  lesbar = false;
  EXPECT_FALSE(w.ziehen("Ben", 300, 0, p2, 32, breite));
  w.abwarten();
  EXPECT_FALSE(w.ziehen("Ben", 300, 0, p2, 32, breite));
  w.abwarten();
  EXPECT_EQ(gelesen, 2);
  const int64_t p3 = w.partie(3);
  EXPECT_FALSE(w.ziehen("Ben", 300, 0, p3, 32, breite));
  w.abwarten();
  EXPECT_EQ(gelesen, 3);

  // Nobody's draws are nobody's mistakes.
  EXPECT_FALSE(w.ziehen("Mensch", 300, 0, p3, 32, breite));
  w.abwarten();
  EXPECT_EQ(gelesen, 3);
}

// Without a login a child is the child of its name in the class at this
// screen: the mistakes of Anna of 2a come back for Anna of 2a, those of
// Anna of 4c once the class is 4c, and a read of the class before that ends
// after the change does not count.
TEST(WiederholungTest, KlasseAmBildschirm) {
  std::mutex mutex;
  std::vector<std::string> gelesen;
  std::promise<void> freigabe;
  const std::shared_future<void> frei = freigabe.get_future().share();
  Fehlerwiederholung w(
      [&](const std::string& name,
          const std::string& klasse) -> std::optional<std::vector<Antwort>> {
        {
          std::lock_guard<std::mutex> sperre(mutex);
          gelesen.push_back(name + "/" + klasse);
        }
        // The first read of 2a ends only after the class changed.
        if (klasse == "2a") frei.wait();
        Antwort x = a(klasse == "2a" ? "7 x 8=" : klasse == "4c" ? "6 x 7=" : "3 x 4=", false, 1);
        x.id = klasse;
        x.klasse = klasse;
        return std::vector<Antwort>{x};
      },
      [] { return int64_t{1000}; });
  const int64_t p = w.partie(10);
  w.klasseSetzen("2a");
  EXPECT_FALSE(w.ziehen("Anna", 300, 0, p, 32, breite));
  w.klasseSetzen("4c");
  freigabe.set_value();
  w.abwarten();
  const auto vierC = w.ziehen("Anna", 300, 0, p, 32, breite);
  ASSERT_TRUE(vierC);
  EXPECT_EQ(vierC->aufgabe, "6 x 7=");
  // The same class again reads nothing.
  w.klasseSetzen("4c");
  w.abwarten();
  {
    std::lock_guard<std::mutex> sperre(mutex);
    EXPECT_EQ(gelesen, (std::vector<std::string>{"Anna/2a", "Anna/4c"}));
  }
  w.klasseSetzen("2a");
  w.abwarten();
  const auto zweiA = w.ziehen("Anna", 300, 0, p, 32, breite);
  ASSERT_TRUE(zweiA);
  EXPECT_EQ(zweiA->aufgabe, "7 x 8=");
  w.klasseSetzen("");
  w.abwarten();
  const auto ohne = w.ziehen("Anna", 300, 0, p, 32, breite);
  ASSERT_TRUE(ohne);
  EXPECT_EQ(ohne->aufgabe, "3 x 4=");
}

}  // namespace
}  // namespace zw::lernstand
