/*
 * Does exact integer arithmetic on a sign flag and a vector of limbs. The public operators settle
 * the sign and leave the magnitudes to the private betrag functions, whose results start out
 * non-negative. Zero has one form, no limbs and a clear flag, and comparison and text() depend on
 * it.
 */
#pragma once
// Exact signed integers of any size, as much as the fuzz targets need: built
// from a 64-bit value, multiplied by a power of ten, added and compared.
// Magnitude in base 10^9, least significant limb first, no leading zero limbs.
#include <cstdint>
#include <string>
#include <vector>

namespace zw::fuzz {

class Grosszahl {
 public:
  Grosszahl() = default;
  explicit Grosszahl(long long wert) {
    negativ_ = wert < 0;
    // Negating in unsigned arithmetic gives even the smallest long long its magnitude, 2^63,
    // without signed overflow.
    unsigned long long b = negativ_ ? 0ULL - static_cast<unsigned long long>(wert)
                                    : static_cast<unsigned long long>(wert);
    while (b != 0) {
      limbs_.push_back(static_cast<uint32_t>(b % kBasis));
      b /= kBasis;
    }
  }

  // this x 10^k, k >= 0.
  Grosszahl mal10(int k) const {
    Grosszahl r = *this;
    // Nine decimal places are exactly one limb, so a zero limb at the low end is enough; zero
    // itself must stay empty.
    for (; k >= 9; k -= 9)
      if (!r.limbs_.empty()) r.limbs_.insert(r.limbs_.begin(), 0);
    uint32_t faktor = 1;
    for (int i = 0; i < k; ++i) faktor *= 10;
    uint64_t uebertrag = 0;
    for (uint32_t& l : r.limbs_) {
      // The factor is at most 10^8, so the product fits 64 bits and the carry one limb: 999999999
      // x 10 leaves 999999990 and carries 9.
      const uint64_t p = static_cast<uint64_t>(l) * faktor + uebertrag;
      l = static_cast<uint32_t>(p % kBasis);
      uebertrag = p / kBasis;
    }
    if (uebertrag != 0) r.limbs_.push_back(static_cast<uint32_t>(uebertrag));
    return r;
  }

  Grosszahl operator-() const {
    Grosszahl r = *this;
    // Zero keeps its flag clear; a negative zero would compare as less than zero.
    if (!r.limbs_.empty()) r.negativ_ = !r.negativ_;
    return r;
  }

  friend Grosszahl operator+(const Grosszahl& a, const Grosszahl& b) {
    if (a.negativ_ == b.negativ_) {
      Grosszahl r = betragPlus(a, b);
      r.negativ_ = a.negativ_ && !r.limbs_.empty();
      return r;
    }
    // Different signs: the larger magnitude less the smaller.
    const int v = betragVergleich(a, b);
    if (v == 0) return Grosszahl();
    Grosszahl r = v > 0 ? betragMinus(a, b) : betragMinus(b, a);
    r.negativ_ = (v > 0 ? a.negativ_ : b.negativ_) && !r.limbs_.empty();
    return r;
  }
  friend Grosszahl operator-(const Grosszahl& a, const Grosszahl& b) { return a + (-b); }

  // -1, 0 or 1.
  friend int vergleich(const Grosszahl& a, const Grosszahl& b) {
    if (a.negativ_ != b.negativ_) return a.negativ_ ? -1 : 1;
    const int v = betragVergleich(a, b);
    // Of two negative numbers the one with the larger magnitude is smaller: -5 against -3 gives
    // -1.
    return a.negativ_ ? -v : v;
  }
  friend bool operator==(const Grosszahl& a, const Grosszahl& b) { return vergleich(a, b) == 0; }

  std::string text() const {
    if (limbs_.empty()) return "0";
    std::string t = std::to_string(limbs_.back());
    for (size_t i = limbs_.size() - 1; i-- > 0;) {
      const std::string teil = std::to_string(limbs_[i]);
      // Lower limbs need their leading zeros: the limbs 7 and 1 read 1000000007, not 17.
      t += std::string(9 - teil.size(), '0') + teil;
    }
    return negativ_ ? "-" + t : t;
  }

 private:
  static constexpr uint32_t kBasis = 1000000000;

  static int betragVergleich(const Grosszahl& a, const Grosszahl& b) {
    // Counting limbs is enough here only because the top limb is never zero.
    if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
    for (size_t i = a.limbs_.size(); i-- > 0;)
      if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    return 0;
  }
  static Grosszahl betragPlus(const Grosszahl& a, const Grosszahl& b) {
    Grosszahl r;
    uint32_t uebertrag = 0;
    // A carry left after the top limbs gets its own limb: 999999999 + 1 gives the limbs 0 and 1.
    for (size_t i = 0; i < a.limbs_.size() || i < b.limbs_.size() || uebertrag; ++i) {
      uint64_t s = uebertrag;
      if (i < a.limbs_.size()) s += a.limbs_[i];
      if (i < b.limbs_.size()) s += b.limbs_[i];
      r.limbs_.push_back(static_cast<uint32_t>(s % kBasis));
      uebertrag = static_cast<uint32_t>(s / kBasis);
    }
    return r;
  }
  // |a| - |b| for |a| >= |b|.
  static Grosszahl betragMinus(const Grosszahl& a, const Grosszahl& b) {
    Grosszahl r;
    int64_t borg = 0;
    for (size_t i = 0; i < a.limbs_.size(); ++i) {
      int64_t d =
          static_cast<int64_t>(a.limbs_[i]) - borg - (i < b.limbs_.size() ? b.limbs_[i] : 0);
      // In 10^9 - 1 the low limb borrows and becomes 999999999; the high limb becomes 0 and is
      // dropped at the end.
      borg = d < 0 ? 1 : 0;
      if (d < 0) d += kBasis;
      r.limbs_.push_back(static_cast<uint32_t>(d));
    }
    while (!r.limbs_.empty() && r.limbs_.back() == 0) r.limbs_.pop_back();
    return r;
  }

  bool negativ_ = false;
  std::vector<uint32_t> limbs_;
};

}  // namespace zw::fuzz
