// Self-play: many whole games, and the command-line tool.
#include "computer/selbstspiel.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "hilfen.h"

namespace zw {
namespace {

TEST(Selbstspiel, JedesSpielEndetMitSiegerUndNurFreienFeldern) {
  JeFarbe<int> siege;
  for (uint64_t seed = 1000; seed < 2000; ++seed) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    Mt64Zufall zufall(seed);
    const TSelbstspiel spiel = SpielSpielen(zufall);
    ASSERT_TRUE(spiel.Sieger == kGelb || spiel.Sieger == kPink);
    ++siege[*farbeVon(spiel.Sieger)];
    // Replay: every move a free cell on the board, colours alternating from
    // yellow, and only the last move joins the mover's edges.
    TFeld brett = TFeld::leer();
    TSuchfeld such;
    for (size_t n = 0; n < spiel.Zuege.size(); ++n) {
      const TSelbstspielZug& z = spiel.Zuege[n];
      ASSERT_EQ(z.Farbe, n % 2 == 0 ? kGelb : kPink);
      ASSERT_TRUE(aufBrett(z.Zeile, z.Spalte)) << "move " << n + 1;
      ASSERT_EQ(brett(z.Zeile, z.Spalte), kFrei) << "move " << n + 1;
      brett(z.Zeile, z.Spalte) = static_cast<uint8_t>(z.Farbe);
      ASSERT_EQ(Gewonnen(brett, such, z.Farbe), n + 1 == spiel.Zuege.size()) << "move " << n + 1;
    }
    EXPECT_EQ(spiel.Zuege.back().Farbe, spiel.Sieger);
  }
  EXPECT_GT(siege[Farbe::Gelb], 0);
  EXPECT_GT(siege[Farbe::Pink], 0);
}

// A move choice that names no free cell ends the game without a winner; the
// failed move is the last one kept and marked as not taken.
TEST(Selbstspiel, ZugAufKeinFreiesFeldEndetOhneSieger) {
  struct Fall {
    TFeldWahl wahl;
    size_t zuege;  // moves kept, the failed one included
  };
  const Fall faelle[] = {
      // Off the board at once.
      {[](Computerspieler&, TFeld&, TSuchfeld&, int32_t, Zufall&, uint16_t& r, uint16_t& c,
          const TTestAnzeige&) { r = c = 0; },
       1},
      // Yellow takes (1, 1); pink names it again.
      {[](Computerspieler&, TFeld&, TSuchfeld&, int32_t, Zufall&, uint16_t& r, uint16_t& c,
          const TTestAnzeige&) { r = c = 1; },
       2},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.zuege << " moves");
    Mt64Zufall zufall(1);
    const TSelbstspiel spiel = SpielSpielen(zufall, f.wahl);
    EXPECT_EQ(spiel.Sieger, 0);
    ASSERT_EQ(spiel.Zuege.size(), f.zuege);
    for (size_t n = 0; n + 1 < f.zuege; ++n) EXPECT_TRUE(spiel.Zuege[n].Richtig);
    EXPECT_FALSE(spiel.Zuege.back().Richtig);
    EXPECT_EQ(spiel.Zuege.back().Farbe, f.zuege % 2 ? kGelb : kPink);
  }
}

struct ArgFall {
  const char* name;
  std::vector<std::string> args;
  bool ok;
  int64_t spiele;
  bool seedGesetzt;
  uint64_t seed;
};

class SelbstspielArgumente : public ::testing::TestWithParam<ArgFall> {};

TEST_P(SelbstspielArgumente, Lesen) {
  const ArgFall& f = GetParam();
  TSelbstspielArgumente a;
  const std::string fehler = SelbstspielArgumenteLesen(f.args, a);
  EXPECT_EQ(fehler.empty(), f.ok) << fehler;
  if (f.ok) {
    EXPECT_EQ(a.Spiele, f.spiele);
    EXPECT_EQ(a.SeedGesetzt, f.seedGesetzt);
    EXPECT_EQ(a.Seed, f.seed);
  } else {
    EXPECT_EQ(fehler.find('\n'), std::string::npos);
    EXPECT_EQ(fehler.rfind("Fehler: ", 0), 0u) << fehler;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, SelbstspielArgumente,
    ::testing::Values(
        ArgFall{"Spiele", {"--spiele", "5"}, true, 5, false, 0},
        ArgFall{"MitSeed", {"--spiele", "2", "--seed", "99"}, true, 2, true, 99},
        ArgFall{"SeedZuerst", {"--seed", "0", "--spiele", "1"}, true, 1, true, 0},
        ArgFall{"GroessterSeed",
                {"--spiele", "1", "--seed", "18446744073709551615"},
                true,
                1,
                true,
                18446744073709551615ull},
        ArgFall{"Nichts", {}, false, 0, false, 0},
        ArgFall{"NurSeed", {"--seed", "3"}, false, 0, false, 0},
        ArgFall{"SpieleOhneZahl", {"--spiele"}, false, 0, false, 0},
        ArgFall{"SpieleNull", {"--spiele", "0"}, false, 0, false, 0},
        ArgFall{"SpieleNegativ", {"--spiele", "-3"}, false, 0, false, 0},
        ArgFall{"SpieleKeineZahl", {"--spiele", "viele"}, false, 0, false, 0},
        ArgFall{"SpieleMitRest", {"--spiele", "3x"}, false, 0, false, 0},
        // Every move's time is kept for the median: the count is bounded.
        ArgFall{"SpieleHoechstens", {"--spiele", "100000"}, true, 100000, false, 0},
        ArgFall{"SpieleZuViele", {"--spiele", "100001"}, false, 0, false, 0},
        ArgFall{"SpieleGroesstesInt64", {"--spiele", "9223372036854775807"}, false, 0, false, 0},
        ArgFall{
            "SeedZuGross", {"--spiele", "1", "--seed", "18446744073709551616"}, false, 0, false, 0},
        ArgFall{"SeedNegativ", {"--spiele", "1", "--seed", "-1"}, false, 0, false, 0},
        ArgFall{"Doppelt", {"--spiele", "1", "--spiele", "2"}, false, 0, false, 0},
        ArgFall{"Unbekannt", {"--spiele", "1", "--schnell"}, false, 0, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs the tool; returns its exit code and fills stdout and stderr. The
// files are named per process and test, as tests run in parallel.
int Aufrufen(const std::string& args, std::string& aus, std::string& fehler) {
  const std::string pfad = ::testing::TempDir() + "selbstspiel_" +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                           std::to_string(::getpid()) + "_";
  const std::string befehl =
      std::string(ZW_SELBSTSPIEL) + " " + args + " >" + pfad + "aus 2>" + pfad + "fehler";
  const int status = std::system(befehl.c_str());
  auto lesen = [](const std::string& datei) {
    std::ifstream in(datei);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  };
  aus = lesen(pfad + "aus");
  fehler = lesen(pfad + "fehler");
  std::remove((pfad + "aus").c_str());
  std::remove((pfad + "fehler").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::vector<std::string>> Zeilen(const std::string& text) {
  std::vector<std::vector<std::string>> zeilen;
  std::istringstream in(text);
  for (std::string zeile; std::getline(in, zeile);) {
    std::istringstream w(zeile);
    std::vector<std::string> woerter;
    for (std::string wort; w >> wort;) woerter.push_back(wort);
    zeilen.push_back(woerter);
  }
  return zeilen;
}

// The moves of the output without their times, one text per move.
std::vector<std::string> ZuegeOhneZeit(const std::vector<std::vector<std::string>>& zeilen,
                                       const std::string& spiel) {
  std::vector<std::string> zuege;
  for (const auto& z : zeilen)
    if (z.size() == 7 && z[0] == "zug" && z[1] == spiel) zuege.push_back(z[3] + z[4] + " " + z[5]);
  return zuege;
}

TEST(SelbstspielWerkzeug, AusgabeJeZugJeSpielUndZusammenfassung) {
  std::string aus, fehler;
  ASSERT_EQ(Aufrufen("--spiele 3 --seed 7", aus, fehler), 0) << fehler;
  EXPECT_EQ(fehler, "");
  const auto zeilen = Zeilen(aus);
  ASSERT_FALSE(zeilen.empty());
  int spiel = 1, zug = 0, gelb = 0, pink = 0;
  for (size_t i = 0; i + 1 < zeilen.size(); ++i) {
    const auto& z = zeilen[i];
    ASSERT_FALSE(z.empty());
    if (z[0] == "zug") {
      ASSERT_EQ(z.size(), 7u);
      EXPECT_EQ(std::stoi(z[1]), spiel);
      EXPECT_EQ(std::stoi(z[2]), ++zug);
      EXPECT_EQ(std::stoi(z[3]), zug % 2 ? kGelb : kPink);
      EXPECT_TRUE(aufBrett(std::stoi(z[4]), std::stoi(z[5])));
      EXPECT_GE(std::stod(z[6]), 0.0);
    } else {
      ASSERT_EQ(z.size(), 4u);
      ASSERT_EQ(z[0], "sieg");
      EXPECT_EQ(std::stoi(z[1]), spiel);
      EXPECT_EQ(std::stoi(z[2]), zug % 2 ? kGelb : kPink);  // the last mover
      EXPECT_EQ(std::stoi(z[3]), zug);
      (std::stoi(z[2]) == kGelb ? gelb : pink)++;
      ++spiel;
      zug = 0;
    }
  }
  EXPECT_EQ(spiel, 4);
  const auto& letzte = zeilen.back();
  ASSERT_EQ(letzte.size(), 10u);
  EXPECT_EQ(letzte[0], "spiele");
  EXPECT_EQ(letzte[1], "3");
  EXPECT_EQ(letzte[2], "gelb");
  EXPECT_EQ(std::stoi(letzte[3]), gelb);
  EXPECT_EQ(letzte[4], "pink");
  EXPECT_EQ(std::stoi(letzte[5]), pink);
  EXPECT_EQ(letzte[6], "median_us");
  EXPECT_EQ(letzte[8], "max_us");
  EXPECT_LE(std::stod(letzte[7]), std::stod(letzte[9]));

  // Game k is seeded with S + k - 1: the second game from seed 7 is the
  // first from seed 8, and the same seed plays the same games.
  std::string aus8, aus7;
  ASSERT_EQ(Aufrufen("--seed 8 --spiele 1", aus8, fehler), 0);
  ASSERT_EQ(Aufrufen("--spiele 3 --seed 7", aus7, fehler), 0);
  EXPECT_EQ(ZuegeOhneZeit(zeilen, "2"), ZuegeOhneZeit(Zeilen(aus8), "1"));
  EXPECT_FALSE(ZuegeOhneZeit(zeilen, "2").empty());
  for (const char* k : {"1", "2", "3"})
    EXPECT_EQ(ZuegeOhneZeit(zeilen, k), ZuegeOhneZeit(Zeilen(aus7), k));
}

// A wrong argument: a line with the tool's name that names the argument, the
// usage line, nothing on standard output, exit code 2.
TEST(SelbstspielWerkzeug, FalscheArgumenteGebenMeldungUndAufruf) {
  struct Fall {
    const char* args;
    const char* genannt;  // what the message must name
  };
  for (const Fall& f : {Fall{"", "--spiele N"}, Fall{"--spiele", "--spiele"},
                        Fall{"--spiele zwei", "'zwei'"}, Fall{"--spiele 1 --seed x", "'x'"},
                        Fall{"--hilfe", "'--hilfe'"}, Fall{"-x --spiele 1", "'-x'"},
                        Fall{"--spiele 1 2", "'2'"}, Fall{"--spiele 1 --spiele 2", "--spiele"}}) {
    SCOPED_TRACE(f.args);
    std::string aus, fehler;
    EXPECT_EQ(Aufrufen(f.args, aus, fehler), 2);
    EXPECT_EQ(aus, "");
    const size_t zeile = fehler.find('\n');
    ASSERT_NE(zeile, std::string::npos) << fehler;
    const std::string meldung = fehler.substr(0, zeile);
    EXPECT_EQ(meldung.rfind("zahlenwabe-selbstspiel: ", 0), 0u) << meldung;
    EXPECT_NE(meldung.find(f.genannt), std::string::npos) << meldung;
    EXPECT_EQ(meldung.find("Aufruf"), std::string::npos) << meldung;
    EXPECT_EQ(fehler.substr(zeile + 1),
              "Aufruf: zahlenwabe-selbstspiel --spiele N [--seed S] [--staerke S] "
              "[--staerke-gelb S] [--staerke-pink S]\n");
  }
}

}  // namespace
}  // namespace zw
