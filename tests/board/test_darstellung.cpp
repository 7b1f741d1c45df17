// The factor of the larger view that a screen allows.
#include <gtest/gtest.h>

#include <vector>

#include "board/spiel.h"

namespace zw {
namespace {

TEST(GrosseDarstellung, GroessterFaktorBeiDemAllesPasst) {
  struct Fall {
    const char* was;
    Flaeche frei;
    int32_t hoehe;
    std::vector<Flaeche> fenster;
    int32_t prozent;
  };
  const Flaeche lernstand{782, 686};
  const Fall faelle[] = {
      // The large board (980 x 590) limits the factor: 980 x 1.3 = 1274.
      {"1280x1024", {1280, 1024}, 1024, {}, 130},
      // The board turns small above a factor of 1.28, and 760 x 1.3 = 988.
      {"1024x768 nur das Spiel", {1024, 768}, 768, {}, 130},
      // The record window (686 high) needs 1.1 or less, where the board is
      // large again and needs 1078 pixels: nothing above 100 % fits.
      {"1024x768 mit Lernstand", {1024, 768}, 768, {lernstand}, 100},
      {"1280x1024 mit Leiste", {1280, 994}, 1024, {lernstand}, 130},
      {"1920x1080", {1920, 1050}, 1080, {lernstand}, 150},
      {"800x600", {800, 600}, 600, {}, 105},
      {"640x480", {640, 480}, 480, {}, 100},
      // A window wider than the screen at any factor: 100 %.
      {"zu breit", {1280, 1024}, 1024, {{1500, 300}}, 100},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(ErlaubteProzent(f.frei, f.hoehe, f.fenster, 150), f.prozent) << f.was;
  // Never above the chosen largest factor, in steps of 5.
  EXPECT_EQ(ErlaubteProzent({4000, 3000}, 3000, {}, 150), 150);
  EXPECT_EQ(ErlaubteProzent({4000, 3000}, 3000, {}, 123), 120);
}

}  // namespace
}  // namespace zw
