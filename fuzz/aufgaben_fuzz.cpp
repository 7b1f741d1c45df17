// The task generator for any kind code, number range and the board's two cell
// sizes, with its random draws taken from the fuzzer's bytes (and, once those
// run out, from a generator seeded by them) and widths from a fixed table of
// the board font's character widths.
//
// Invariants: the task fits its cell; the answer recomputed from the task
// text equals LoesungText, and text and answer keep the rules of their kind
// and range (the independent check of the generator tests); any other cell
// size is refused before a single draw.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "common/zufall.h"
#include "tasks/aufgaben.h"
#include "tasks/aufgabenarten.h"
#include "tests/tasks/pruefung.h"

namespace {

void pruefe(bool bedingung) {
  if (!bedingung) std::abort();
}

// Draws from the fuzzer's bytes while they last, then from the program's
// generator.
class SkriptZufall final : public zw::Zufall {
 public:
  SkriptZufall(FuzzedDataProvider& fdp, uint64_t seed) : fdp_(fdp), ersatz_(seed) {}
  int32_t R(int32_t n) override {
    if (n <= 0) return 0;
    ++zuege_;
    if (fdp_.remaining_bytes() == 0) return ersatz_.R(n);
    return fdp_.ConsumeIntegralInRange<int32_t>(0, n - 1);
  }
  double U() override {
    ++zuege_;
    if (fdp_.remaining_bytes() == 0) return ersatz_.U();
    return fdp_.ConsumeIntegral<uint32_t>() * 0x1.0p-32;
  }
  long long zuege() const { return zuege_; }

 private:
  FuzzedDataProvider& fdp_;
  zw::Mt64Zufall ersatz_;
  long long zuege_ = 0;
};

// Advance widths of Liberation Sans at 11 px, rounded to whole pixels.
int breiteVon(const std::string& text) {
  int b = 0;
  for (char ch : text) {
    switch (ch) {
      case ',':
      case ' ':
      case ':':
        b += 3;
        break;
      case '(':
      case ')':
      case '-':
        b += 4;
        break;
      case 'x':
        b += 5;
        break;
      default:  // digits, "+", "="
        b += 6;
        break;
    }
  }
  return b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider fdp(data, size);
  const auto arten = zw::Aufgabenarten();
  zw::TAufgabe aufgabe;
  aufgabe.Aufgabenart = fdp.ConsumeBool()
                            ? arten[fdp.ConsumeIntegralInRange<size_t>(0, arten.size() - 1)].code
                            : fdp.ConsumeIntegral<int32_t>();
  const int32_t bereich = fdp.ConsumeBool() ? fdp.ConsumeIntegralInRange<int32_t>(0, 3)
                                            : fdp.ConsumeIntegral<int32_t>();
  int32_t feldgroesse = fdp.ConsumeBool() ? 32 : 24;
  if (fdp.ConsumeIntegralInRange<int>(0, 15) == 0) feldgroesse = fdp.ConsumeIntegral<int32_t>();
  const uint64_t seed = fdp.ConsumeIntegral<uint64_t>();
  SkriptZufall zufall(fdp, seed);
  const int32_t art = aufgabe.Aufgabenart;
  aufgabe.Richtig = fdp.ConsumeBool();
  const bool richtig = aufgabe.Richtig;

  long long versuche = 0;
  try {
    versuche = zw::NeueAufgabe(aufgabe, bereich, feldgroesse, breiteVon, zufall);
  } catch (const std::invalid_argument&) {
    pruefe(feldgroesse != 24 && feldgroesse != 32 && zufall.zuege() == 0);
    return 0;
  }
  pruefe(feldgroesse == 24 || feldgroesse == 32);
  pruefe(versuche >= 1);
  pruefe(aufgabe.Aufgabenart == art && aufgabe.Richtig == richtig);
  pruefe(breiteVon(aufgabe.AufgabeText) < 2 * feldgroesse);
  const int32_t gemacht = zw::GueltigeAufgabenart(art);
  pruefe(aufgabe.Rechenzeichen == zw::Rechenzeichen(zw::AufgabenartVon(gemacht)->rechenart));
  const int32_t geprueft = bereich >= 0 && bereich <= 3 ? bereich : 0;
  if (!zw::pruefung::pruefeAufgabe(gemacht, geprueft, aufgabe.AufgabeText, aufgabe.LoesungText)
           .empty())
    std::abort();
  return 0;
}
