#pragma once
// Random source of the game. Every rule that draws takes a Zufall&, so a test
// can replay a fixed sequence of draws.
#include <cstdint>
#include <random>

namespace zw {

class Zufall {
 public:
  virtual ~Zufall() = default;
  // Uniform integer 0..n-1; R(0) (and any n <= 0) is 0 without a draw.
  virtual int32_t R(int32_t n) = 0;
  // Uniform real in [0, 1).
  virtual double U() = 0;
};

// The program's generator: one 64-bit Mersenne Twister output per draw.
// U = (x >> 11) * 2^-53, R(n) = ((x >> 32) * n) >> 32.
class Mt64Zufall final : public Zufall {
 public:
  explicit Mt64Zufall(uint64_t seed = 0) : gen_(seed) {}
  void seed(uint64_t s) { gen_.seed(s); }
  int32_t R(int32_t n) override {
    if (n <= 0) return 0;
    const uint64_t x = gen_();
    return static_cast<int32_t>(((x >> 32) * static_cast<uint64_t>(n)) >> 32);
  }
  double U() override { return static_cast<double>(gen_() >> 11) * 0x1.0p-53; }

 private:
  std::mt19937_64 gen_;
};

}  // namespace zw
