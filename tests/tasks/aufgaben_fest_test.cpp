// The generator's output for fixed seeds: the same seed gives the same tasks
// from the same draws in the same order, for every kind and number range.
// The expected values were taken from the generator as it stood before the
// task kinds became one table; any change in the draws shows here.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "common/zufall.h"
#include "tasks/aufgaben.h"

namespace zw {
namespace {

// The program's generator, counting its draws.
class ZaehlZufall final : public Zufall {
 public:
  explicit ZaehlZufall(uint64_t seed) : mt_(seed) {}
  int32_t R(int32_t n) override {
    if (n > 0) ++zuege;
    return mt_.R(n);
  }
  double U() override {
    ++zuege;
    return mt_.U();
  }
  long long zuege = 0;

 private:
  Mt64Zufall mt_;
};

// FNV-1a, continued over all texts of a run.
uint64_t fingerabdruck(uint64_t h, const std::string& s) {
  for (unsigned char c : s) {
    h ^= c;
    h *= 1099511628211ULL;
  }
  return h;
}

struct Lauf {
  int32_t art;
  int32_t bereich;
  std::string ersteAufgabe;
  std::string ersteLoesung;
  uint64_t abdruck;  // of all tasks of the run with their answers
  long long zuege;   // random draws of the run
};

constexpr int kAufgaben = 200;

// 5 pixels a character on the large board: texts of 13 characters and more
// are too wide, so attempts that start again are part of the run.
int fuenfJeZeichen(const std::string& t) {
  return static_cast<int>(5 * t.size());
}

Lauf laufen(int32_t art, int32_t bereich) {
  ZaehlZufall zufall(static_cast<uint64_t>(art) * 10 + static_cast<uint64_t>(bereich) + 12345);
  TAufgabe a;
  a.Aufgabenart = art;
  Lauf l{art, bereich, "", "", 14695981039346656037ULL, 0};
  for (int i = 0; i < kAufgaben; ++i) {
    NeueAufgabe(a, bereich, 32, fuenfJeZeichen, zufall);
    if (i == 0) {
      l.ersteAufgabe = a.AufgabeText;
      l.ersteLoesung = a.LoesungText;
    }
    l.abdruck = fingerabdruck(l.abdruck, a.AufgabeText + '\t' + a.LoesungText + '\n');
  }
  l.zuege = zufall.zuege;
  return l;
}

const Lauf kErwartet[] = {
    {100, 0, "23+42=", "65", 0x52925d2c2b665833ULL, 600},
    {100, 1, "40+(-28)=", "12", 0xab0dd2886da5a33fULL, 997},
    {100, 2, "0,85+1,3=", "2,15", 0xcd42e1f1e45ac7a4ULL, 2553},
    {100, 3, "-0,071+0,5=", "0,429", 0xc12a8137ec36f1efULL, 4958},
    {110, 0, "230+610=", "840", 0x1e834ba639618d26ULL, 599},
    {110, 1, "600+250=", "850", 0xa8674a439f650d40ULL, 999},
    {110, 2, "0,23+6,0=", "6,23", 0xb6c4620e030d9afdULL, 2752},
    {110, 3, "-0,82+1,6=", "0,78", 0x26221c13b3eb53e3ULL, 3274},
    {120, 0, "568+126=", "694", 0x82f1de5a683e2d2bULL, 600},
    {120, 1, "-425+(-6)=", "-431", 0xce630a44e983359fULL, 999},
    {120, 2, "0,248+25,3=", "25,548", 0x13e68afbc843a32dULL, 2611},
    {120, 3, "5,26+40,2=", "45,46", 0x156b623c594b0352ULL, 5871},
    {200, 0, "96-12=", "84", 0xdb4604d8bed9d7deULL, 600},
    {200, 1, "44-3=", "41", 0x16f0ea8883ffa0f9ULL, 1000},
    {200, 2, "0,23-0,064=", "0,166", 0xd8ab300408870a83ULL, 2485},
    {200, 3, "0,13-0,4=", "-0,27", 0xa2c6cb12266773dbULL, 5063},
    {210, 0, "410-350=", "60", 0xca5593b445310029ULL, 600},
    {210, 1, "220-190=", "30", 0xea9df8ef147ee9f2ULL, 1000},
    {210, 2, "9,0-0,91=", "8,09", 0x8fa95f68a28ebc7cULL, 2321},
    {210, 3, "-8,2-32,0=", "-40,2", 0x67a2276f6e17700cULL, 4117},
    {300, 0, "10 x 5=", "50", 0xf7bab9e74c0a84c7ULL, 800},
    {300, 1, "10 x 2=", "20", 0xa65f8cfbabfb193cULL, 1200},
    {300, 2, "0,8 x 8=", "6,4", 0xad751408d4bf0180ULL, 1171},
    {300, 3, "0,09 x 10=", "0,9", 0x928e8c6d582cef32ULL, 1948},
    {310, 0, "3 x 7=", "21", 0xebf1e8734ca4b0b9ULL, 800},
    {310, 1, "15 x (-9)=", "-135", 0xf2dd249a4b713ab5ULL, 1200},
    {310, 2, "0,4 x 0,8=", "0,32", 0xcdb076f1698a8a97ULL, 1179},
    {310, 3, "-1,9 x 8=", "-15,2", 0xbffcf1c5583c6d4aULL, 2099},
    {320, 0, "72 x 2=", "144", 0x7ccd6119479c4c9dULL, 800},
    {320, 1, "14 x 9=", "126", 0x2aa89e197157072eULL, 1200},
    {320, 2, "3,0 x 0,2=", "0,6", 0x28dc604ba729cae0ULL, 1227},
    {320, 3, "8,2 x 0,8=", "6,56", 0x29a03048737f27dbULL, 2192},
    {400, 0, "56 : 8=", "7", 0x38d5801c72200482ULL, 884},
    {400, 1, "-30 : (-3)=", "10", 0xb34ea79654700643ULL, 1212},
    {400, 2, "0,06 : 3=", "0,02", 0x0ca58d8201c33f58ULL, 1163},
    {400, 3, "2,2 : 11=", "0,2", 0xadd43b3d4fc37a39ULL, 2337},
    {410, 0, "126 : 7=", "18", 0x78405f32174deb83ULL, 800},
    {410, 1, "-91 : 13=", "-7", 0x020b8358c37e1f62ULL, 1320},
    {410, 2, "1,26 : 0,9=", "1,4", 0xd5e9e8fe71563071ULL, 1113},
    {410, 3, "-0,68 : 1,7=", "-0,4", 0xe1c39b63ef09ef20ULL, 2650},
};

TEST(AufgabenFestTest, GleicherStartwertGibtDieselbenAufgaben) {
  for (const Lauf& soll : kErwartet) {
    SCOPED_TRACE(std::to_string(soll.art) + "/" + std::to_string(soll.bereich));
    const Lauf ist = laufen(soll.art, soll.bereich);
    EXPECT_EQ(ist.ersteAufgabe, soll.ersteAufgabe);
    EXPECT_EQ(ist.ersteLoesung, soll.ersteLoesung);
    EXPECT_EQ(ist.abdruck, soll.abdruck);
    EXPECT_EQ(ist.zuege, soll.zuege);
  }
}

}  // namespace
}  // namespace zw
