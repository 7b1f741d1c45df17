#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "computer/zeiger.h"

namespace zw {
namespace {

using Punkte = std::vector<std::pair<int, int>>;

// The start itself is not in the list, so size() is the number of steps and element n - 1 is the
// position after step n.
Punkte weg(int x, int y, int tx, int ty, int tempo) {
  Punkte p;
  ZeigerWeg(
      x, y, tx, ty, [tempo] { return tempo; },
      [&p](int32_t px, int32_t py) {
        p.push_back({px, py});
      });
  return p;
}

TEST(ZeigerWeg, Waagerecht) {
  // On a straight path the step count follows the distance, not the speed.
  for (int tempo = 1; tempo <= 7; ++tempo) EXPECT_EQ(weg(100, 100, 400, 100, tempo).size(), 300u);
  EXPECT_EQ(weg(100, 100, 400, 100, 1).back(), std::make_pair(400, 100));
  const Punkte t4 = weg(100, 100, 400, 100, 4);
  EXPECT_EQ(t4[74], std::make_pair(400, 100));  // reached after 75 steps, then it stays
  EXPECT_EQ(t4.back(), std::make_pair(400, 100));
  const Punkte t7 = weg(100, 100, 400, 100, 7);
  EXPECT_EQ(t7[41], std::make_pair(394, 100));
  EXPECT_EQ(t7[42], std::make_pair(401, 100));  // then back and forth around the target
  EXPECT_EQ(t7[43], std::make_pair(394, 100));
  // From index 42 on, even indices hold 401 and odd ones 394, so the last one, index 299, holds
  // 394.
  EXPECT_EQ(t7.back(), std::make_pair(394, 100));
}

TEST(ZeigerWeg, Schraeg) {
  const Punkte t1 = weg(0, 0, 300, 200, 1);
  EXPECT_EQ(Punkte(t1.begin(), t1.begin() + 4), (Punkte{{1, 0}, {2, 1}, {3, 2}, {4, 3}}));
  EXPECT_EQ(t1.size(), 294u);
  EXPECT_EQ(t1.back(), std::make_pair(294, 196));
  const Punkte t7 = weg(0, 0, 300, 200, 7);
  EXPECT_EQ(Punkte(t7.begin(), t7.begin() + 4), (Punkte{{7, 0}, {14, 1}, {21, 2}, {28, 3}}));
  EXPECT_EQ(t7.size(), 60u);
  EXPECT_EQ(t7.back(), std::make_pair(287, 192));
}

TEST(ZeigerWeg, Nahziel) {
  EXPECT_TRUE(weg(500, 300, 503, 310, 7).empty());
  EXPECT_EQ(weg(500, 300, 503, 310, 1),
            (Punkte{{500, 301}, {500, 302}, {500, 303}, {501, 304}, {501, 305}, {501, 306}}));
}

TEST(ZeigerWeg, TempoWirdBeiJedemSchrittGelesen) {
  // A speed changed during the movement takes effect at once.
  int tempo = 1;
  int schritte = 0;
  ZeigerWeg(
      0, 0, 600, 0, [&] { return tempo; },
      [&](int32_t, int32_t) {
        if (++schritte == 10) tempo = 7;
      });
  EXPECT_EQ(schritte, 600);  // k is the whole distance on a straight path
}

TEST(ZeigerWeg, TempoAusserhalbVonEinsBisSiebenEndet) {
  // An unset speed (0), a negative one and one beyond the slider move like the
  // nearest speed of the slider; the walk ends instead of running on in place.
  struct Fall {
    int tempo;
    int wie;
  };
  for (const Fall f : {Fall{0, 1}, Fall{-3, 1}, Fall{INT32_MIN, 1}, Fall{8, 7}, Fall{1000, 7},
                       Fall{INT32_MAX, 7}}) {
    Punkte p;
    ZeigerWeg(
        100, 100, 400, 250, [&] { return f.tempo; },
        [&p](int32_t px, int32_t py) {
          p.push_back({px, py});
        },
        [&p] { return p.size() > 100000; });  // only so that a failure does not hang
    EXPECT_EQ(p, weg(100, 100, 400, 250, f.wie)) << f.tempo;
  }
  EXPECT_EQ(ZeigertempoBegrenzt(0), 1);
  EXPECT_EQ(ZeigertempoBegrenzt(4), 4);
  EXPECT_EQ(ZeigertempoBegrenzt(9), 7);
}

TEST(ZeigerWeg, ZielAusserhalbDesBildschirmsEndet) {
  const Punkte p = weg(10, 10, -5000, 9000, 7);
  ASSERT_FALSE(p.empty());
  EXPECT_LE(std::abs(p.back().first + 5000), 12 + 1);
  EXPECT_LE(std::abs(p.back().second - 9000), 12 + 1);
}

}  // namespace
}  // namespace zw
