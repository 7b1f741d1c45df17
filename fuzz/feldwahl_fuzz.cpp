// The computer's move choice on any board: cell states from the fuzzer's bytes
// (the four states of a game, or any byte at all), either player code or any
// other, move counters and bridge targets of any game, a stale rating, and
// random draws from the fuzzer's bytes (then from a generator seeded by them).
//
// Invariants: the cell given is free, and it is 0/0 only when no cell is; the
// board is the same as before; the counter of the colour that moved goes up
// by one and nothing else of the other colour changes; a player code other
// than 3 or 4 gives 0/0 and changes nothing; every test-mode text names a
// cell on the board.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "common/zufall.h"
#include "computer/computerspieler.h"

namespace {

void pruefe(bool bedingung) {
  if (!bedingung) std::abort();
}

class SkriptZufall final : public zw::Zufall {
 public:
  SkriptZufall(FuzzedDataProvider& fdp, uint64_t seed) : fdp_(fdp), ersatz_(seed) {}
  int32_t R(int32_t n) override {
    if (n <= 0) return 0;
    if (fdp_.remaining_bytes() == 0) return ersatz_.R(n);
    return fdp_.ConsumeIntegralInRange<int32_t>(0, n - 1);
  }
  double U() override {
    if (fdp_.remaining_bytes() == 0) return ersatz_.U();
    return fdp_.ConsumeIntegral<uint32_t>() * 0x1.0p-32;
  }

 private:
  FuzzedDataProvider& fdp_;
  zw::Mt64Zufall ersatz_;
};

// "Rand-Sicherung: Z=5 S=1" or "Do-Zug: Z=8 S=4" with a cell on the board.
bool anzeigeGueltig(const std::string& text) {
  for (const char* vorn : {"Rand-Sicherung: Z=", "Do-Zug: Z="}) {
    const size_t l = std::strlen(vorn);
    if (text.compare(0, l, vorn) != 0) continue;
    int z = 0, s = 0;
    char rest = 0;
    if (std::sscanf(text.c_str() + l, "%d S=%d%c", &z, &s, &rest) != 2) return false;
    return text == std::string(vorn) + std::to_string(z) + " S=" + std::to_string(s) &&
           zw::aufBrett(z, s);
  }
  return false;
}

zw::TZiel zielZiehen(FuzzedDataProvider& fdp) {
  // The targets a game leaves: unset, or a cell, or a column without a row;
  // a little beyond the board too.
  zw::TZiel z;
  z.Spalte = fdp.ConsumeIntegralInRange<int32_t>(-2, 12);
  z.Zeile = fdp.ConsumeIntegralInRange<int32_t>(-2, 12);
  return z;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider fdp(data, size);
  const bool roh = fdp.ConsumeIntegralInRange<int>(0, 7) == 0;
  zw::TFeld brett = zw::TFeld::leer();
  for (int r = 1; r <= 10; ++r)
    for (int c = 1; c <= 10; ++c) {
      const uint8_t b = fdp.ConsumeIntegral<uint8_t>();
      // Many free cells make the rules work hardest: half the bytes free.
      brett(r, c) = roh ? b : (b < 128 ? zw::kFrei : static_cast<uint8_t>(1 + b % 4));
    }
  int32_t spieler = fdp.ConsumeBool() ? zw::kGelb : zw::kPink;
  if (fdp.ConsumeIntegralInRange<int>(0, 31) == 0) spieler = fdp.ConsumeIntegral<int32_t>();

  zw::Computerspieler cs;
  for (zw::Farbe p : {zw::Farbe::Gelb, zw::Farbe::Pink}) {
    cs.ZugNummer[p] = fdp.ConsumeIntegralInRange<int32_t>(0, 60);
    cs.Ziel1[p] = zielZiehen(fdp);
    cs.Ziel2[p] = zielZiehen(fdp);
  }
  cs.Gegner = fdp.ConsumeIntegral<int32_t>();
  zw::TSuchfeld such;
  for (int r = 1; r <= 10; ++r)
    for (int c = 1; c <= 10; ++c) {
      such(r, c).Angriff = fdp.ConsumeIntegralInRange<int32_t>(-10, 10);
      such(r, c).Abwehr = fdp.ConsumeIntegralInRange<int32_t>(-10, 10);
    }
  SkriptZufall zufall(fdp, fdp.ConsumeIntegral<uint64_t>());

  const zw::TFeld vorher = brett;
  const zw::Computerspieler csVorher = cs;
  bool anzeigenGut = true;
  const zw::TTestAnzeige anzeige = [&](const std::string& text) {
    anzeigenGut = anzeigenGut && anzeigeGueltig(text);
  };
  uint16_t zeile = 77, spalte = 77;
  zw::FeldWaehlen(cs, brett, such, spieler, zufall, zeile, spalte, anzeige);

  pruefe(brett == vorher);
  pruefe(anzeigenGut);
  bool freiesFeld = false;
  for (int r = 1; r <= 10; ++r)
    for (int c = 1; c <= 10; ++c) freiesFeld = freiesFeld || brett(r, c) == zw::kFrei;
  if (spieler != zw::kGelb && spieler != zw::kPink) {
    pruefe(zeile == 0 && spalte == 0);
    pruefe(cs.ZugNummer == csVorher.ZugNummer && cs.Gegner == csVorher.Gegner);
    pruefe(cs.Ziel1 == csVorher.Ziel1 && cs.Ziel2 == csVorher.Ziel2);
    return 0;
  }
  if (freiesFeld)
    pruefe(zw::aufBrett(zeile, spalte) && brett(zeile, spalte) == zw::kFrei);
  else
    pruefe(zeile == 0 && spalte == 0);
  const zw::Farbe mover = *zw::farbeVon(spieler);
  const zw::Farbe gegner = zw::andereFarbe(mover);
  pruefe(cs.Gegner == zw::farbCode(gegner));
  pruefe(cs.ZugNummer[mover] == csVorher.ZugNummer[mover] + 1);
  pruefe(cs.ZugNummer[gegner] == csVorher.ZugNummer[gegner]);
  // Only yellow follows its targets up, and only the mover plans its own.
  pruefe(cs.Ziel1[gegner] == csVorher.Ziel1[gegner] && cs.Ziel2[gegner] == csVorher.Ziel2[gegner]);
  return 0;
}
