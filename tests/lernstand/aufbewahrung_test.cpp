// How long the record keeps an answer: the first day kept at the boundaries
// (31 July / 1 August, month ends, leap years) with the day passed in, the
// rule against every answer day over years, the values of Aufbewahrung=,
// and the deletion in the file.
#include "lernstand/aufbewahrung.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "lernstand/lernstand.h"

namespace zw::lernstand {
namespace {

using namespace std::chrono;
using Art = Aufbewahrung::Art;

// Builds the date without checking that it exists; the tables pass real calendar days.
year_month_day tag(int j, unsigned m, unsigned d) {
  return year{j} / month{m} / day{d};
}

// Each row gives the first day still kept as ISO text. A setting without a limit gives the empty
// string, which sorts before every date, so no answer counts as older.
TEST(Aufbewahrung, ErsterBehaltenerTagAnDenGrenzen) {
  struct Fall {
    Aufbewahrung a;
    year_month_day heute;
    const char* ab;
  };
  const Aufbewahrung monat{Art::Monate, 1}, jahr{Art::Monate, 12}, drei{Art::Monate, 3};
  // The number counts earlier school years kept beside the running one. On 31 July 2027 the
  // running year began on 2026-08-01, so 0 gives that day and 1 gives 2025-08-01; one day later
  // both move on by a year.
  const Aufbewahrung schuljahr1{Art::Schuljahre, 1}, schuljahr0{Art::Schuljahre, 0};
  // Months are counted back to the same day number; where the target month lacks that day, the
  // first of the next month is taken. Three months before 31 May would be 31 February, so the
  // result is 1 March, while 28 May still finds 28 February.
  const Fall faelle[] = {
      {monat, tag(2027, 3, 1), "2027-02-01"},
      {monat, tag(2027, 2, 28), "2027-01-28"},
      // February is too short for 29 to 31: those answers of January are past.
      {monat, tag(2027, 3, 29), "2027-03-01"},
      {monat, tag(2027, 3, 31), "2027-03-01"},
      {monat, tag(2028, 3, 29), "2028-02-29"},  // a leap year
      {monat, tag(2028, 3, 30), "2028-03-01"},
      {monat, tag(2027, 1, 15), "2026-12-15"},
      {jahr, tag(2028, 2, 29), "2027-03-01"},
      {jahr, tag(2029, 2, 28), "2028-02-28"},
      {drei, tag(2027, 5, 31), "2027-03-01"},
      {drei, tag(2027, 5, 30), "2027-03-01"},
      {drei, tag(2027, 5, 28), "2027-02-28"},
      {schuljahr1, tag(2027, 7, 31), "2025-08-01"},
      {schuljahr1, tag(2027, 8, 1), "2026-08-01"},
      {schuljahr1, tag(2027, 1, 1), "2025-08-01"},
      {schuljahr1, tag(2026, 12, 31), "2025-08-01"},
      {schuljahr0, tag(2027, 7, 31), "2026-08-01"},
      {schuljahr0, tag(2027, 8, 1), "2027-08-01"},
      {Aufbewahrung{}, tag(2027, 8, 1), ""},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(aufbewahrtAb(f.a, f.heute), f.ab)
        << static_cast<int>(f.a.art) << " " << f.a.anzahl << " " << static_cast<int>(f.heute.year())
        << "-" << static_cast<unsigned>(f.heute.month()) << "-"
        << static_cast<unsigned>(f.heute.day());
}

// The day an answer's period ends, worked out from the answer's day alone.
year_month_day endeDerFrist(const Aufbewahrung& a, year_month_day antwort) {
  // The month is moved first and the day then cut to that month's length, as 31 January plus one
  // month would otherwise be an invalid date. It becomes 28 February 2027, so the answer goes from
  // 1 March. Every kind other than Monate is taken as school years below, so an unlimited setting
  // must not be passed in.
  if (a.art == Art::Monate) {
    const year_month ym = antwort.year() / antwort.month() + months{a.anzahl};
    const day letzter = year_month_day_last(ym.year(), month_day_last(ym.month())).day();
    return ym / std::min(antwort.day(), letzter);
  }
  // From August on the school year began in the answer's own year, before that in the year before.
  // An answer of 4 March 2027 with one extra year has beginn 2026 and ends on 31 July 2028.
  const int beginn = static_cast<int>(antwort.year()) - (antwort.month() >= August ? 0 : 1);
  return year{beginn + 1 + a.anzahl} / July / day{31};
}

// Zero-padded to a fixed width, so that comparing two of these texts as strings orders them by
// date for four-digit years.
std::string text(year_month_day t) {
  char s[16];
  std::snprintf(s, sizeof s, "%04d-%02u-%02u", static_cast<int>(t.year()),
                static_cast<unsigned>(t.month()), static_cast<unsigned>(t.day()));
  return s;
}

// Every answer day of 2027 against every day of four years: an answer is
// deleted exactly from the day after its period ended, never earlier.
TEST(Aufbewahrung, JedeAntwortGenauNachIhrerFrist) {
  // Thirteen months forces a carry past a whole year, and 0 school years is the shortest
  // school-year period.
  for (const Aufbewahrung a :
       {Aufbewahrung{Art::Monate, 1}, Aufbewahrung{Art::Monate, 6}, Aufbewahrung{Art::Monate, 13},
        Aufbewahrung{Art::Schuljahre, 0}, Aufbewahrung{Art::Schuljahre, 1}}) {
    // The loops count in sys_days because year_month_day has no day arithmetic. The answer days
    // run from 1 December 2026 to 4 March 2027, across the new year and the end of February.
    for (sys_days heute = sys_days{tag(2027, 1, 1)}; heute < sys_days{tag(2031, 1, 1)};
         heute += days{1}) {
      const std::string ab = aufbewahrtAb(a, year_month_day{heute});
      for (sys_days antwort = sys_days{tag(2026, 12, 1)}; antwort < sys_days{tag(2027, 3, 5)};
           antwort += days{1}) {
        // The two sides are worked out independently: aufbewahrtAb counts back from today,
        // endeDerFrist forward from the answer. Both comparisons are strict, so an answer is still
        // there on the last day of its period. With one month, an answer of 31 January stays on 28
        // February (first day kept 2027-01-28) and is gone on 1 March (2027-02-01).
        const bool geloescht = text(year_month_day{antwort}) < ab;
        const bool vorbei = heute > sys_days{endeDerFrist(a, year_month_day{antwort})};
        ASSERT_EQ(geloescht, vorbei)
            << static_cast<int>(a.art) << "+" << a.anzahl << " heute "
            << text(year_month_day{heute}) << " Antwort " << text(year_month_day{antwort});
      }
    }
  }
}

// A bare number means months, and case and spaces do not matter. An empty value is valid and gives
// the default setting, whereas nullopt marks a value that is refused, such as 0 or 1201 months, or
// a number too large for 32 bits.
TEST(Aufbewahrung, WerteInKauzCfg) {
  const std::pair<const char*, std::optional<Aufbewahrung>> faelle[] = {
      {"", Aufbewahrung{}},
      {"12", Aufbewahrung{Art::Monate, 12}},
      {"12 Monate", Aufbewahrung{Art::Monate, 12}},
      {"1monat", Aufbewahrung{Art::Monate, 1}},
      {"1200", Aufbewahrung{Art::Monate, 1200}},
      {"schuljahr+1", Aufbewahrung{Art::Schuljahre, 1}},
      {"Schuljahr + 2", Aufbewahrung{Art::Schuljahre, 2}},
      {"SCHULJAHR", Aufbewahrung{Art::Schuljahre, 0}},
      {"0", std::nullopt},
      {"1201", std::nullopt},
      {"-3", std::nullopt},
      {"zwölf", std::nullopt},
      {"12 Wochen", std::nullopt},
      {"schuljahr-1", std::nullopt},
      {"schuljahr+", std::nullopt},
      {"schuljahr+101", std::nullopt},
      {"99999999999", std::nullopt},
  };
  for (const auto& [wert, erwartet] : faelle) EXPECT_EQ(aufbewahrungLesen(wert), erwartet) << wert;
  EXPECT_EQ(aufbewahrungText({Art::Schuljahre, 1}),
            "Aufbewahrung: Jede Antwort wird am Ende des folgenden Schuljahres gelöscht "
            "(Schuljahre beginnen am 1. August).");
  EXPECT_EQ(aufbewahrungText({Art::Monate, 6}),
            "Aufbewahrung: Jede Antwort wird 6 Monate nach ihrem Tag gelöscht.");
}

TEST(Aufbewahrung, AeltereAntwortenVerlassenDieDatei) {
  // The process id keeps test runs at the same time out of each other's folder; remove_all clears
  // what an earlier run with the same id may have left.
  const std::string ordner =
      std::filesystem::temp_directory_path() / ("zw_aufbewahrung_" + std::to_string(::getpid()));
  std::filesystem::remove_all(ordner);
  std::filesystem::create_directories(ordner);
  const std::string datei = ordner + "/lernstand.sqlite";
  EXPECT_EQ(aeltereLoeschen(datei, "2026-08-01"), 0);  // no file yet
  EXPECT_FALSE(std::filesystem::exists(datei));
  {
    // The block destroys the recorder before the clean-up below opens the same file.
    Aufzeichnung auf(datei, [] { return int64_t{0}; });
    // The second and third times lie on either side of the school-year boundary, and the first is
    // its last second.
    for (const char* zeit : {"2026-07-31 23:59:59", "2026-07-31 08:00:00", "2026-08-01 00:00:00",
                             "2027-01-10 10:00:00"}) {
      Antwort a;
      a.name = "Anna";
      a.zeit = zeit;
      a.aufgabe = "Geheimaufgabe 7 x 8 =";
      a.loesung = "56";
      a.antwort = "54";
      auf.aufzeichnen(a);
    }
    ASSERT_EQ(auf.zustand(), Zustand::Bereit) << auf.hinweis();
  }
  {
    // On 1 August 2027 the first day kept is 2026-08-01, so just the two July answers go. The
    // count is read only after fertig() reports the end.
    Aufraeumen aufraeumen(datei, aufbewahrtAb({Art::Schuljahre, 1}, tag(2027, 8, 1)));
    while (!aufraeumen.fertig()) std::this_thread::yield();
    EXPECT_EQ(aufraeumen.geloescht(), 2);
  }
  // A separate reader checks what is really left in the file, not just the count reported.
  Auskunft auskunft(datei);
  const std::vector<Antwort> rest = auskunft.antworten("Anna");
  ASSERT_EQ(rest.size(), 2u);
  EXPECT_EQ(rest[0].zeit, "2026-08-01 00:00:00");
  // The empty day is what an unlimited setting yields, and it must delete nothing.
  EXPECT_EQ(aeltereLoeschen(datei, ""), 0);
  EXPECT_EQ(aeltereLoeschen(datei, "2027-01-11"), 2);
  // Not a record: left alone.
  std::ofstream(ordner + "/fremd.sqlite") << "kein SQLite";
  // A failure gives -1, so that it can be told from 0, nothing to delete.
  EXPECT_EQ(aeltereLoeschen(ordner + "/fremd.sqlite", "2027-01-11"), -1);
  std::filesystem::remove_all(ordner);
}

}  // namespace
}  // namespace zw::lernstand
