#pragma once
// Helpers for the computer player's tests: boards from text, scripted and
// recording random sources.
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/brett.h"
#include "board/suche.h"
#include "computer/computerspieler.h"
#include "common/zufall.h"

namespace zw::test {

// Ten rows of ten characters: '.' free, 'x' chosen (state 2), 'G' yellow, 'P'
// pink. Blanks are ignored, so rows may be indented like the board.
inline TFeld FeldAus(const std::vector<std::string>& zeilen) {
  TFeld f;
  EXPECT_EQ(zeilen.size(), 10u);
  for (size_t r = 0; r < zeilen.size() && r < 10; ++r) {
    int c = 1;
    for (char ch : zeilen[r]) {
      if (ch == ' ') continue;
      if (c > 10) break;
      f(static_cast<int>(r) + 1, c++) = ch == 'G'   ? kGelb
                                        : ch == 'P' ? kPink
                                        : ch == 'x' ? kGewaehlt
                                                    : kFrei;
    }
    EXPECT_EQ(c, 11) << "row " << r + 1;
  }
  return f;
}

// A cell as one comparable value.
inline std::pair<int, int> RC(int r, int c) {
  return {r, c};
}

// Every cell in state s.
inline TFeld FeldVoll(uint8_t s) {
  TFeld f;
  for (int r = 1; r <= 10; ++r)
    for (int c = 1; c <= 10; ++c) f(r, c) = s;
  return f;
}

// Plays back fixed numbers: each R(n) takes the next number as its result,
// each U the next number as its value. Running out throws.
class SkriptZufall : public Zufall {
 public:
  SkriptZufall(std::initializer_list<double> werte = {}) : werte_(werte) {}
  explicit SkriptZufall(const std::vector<double>& werte) : werte_(werte.begin(), werte.end()) {}
  void dazu(double w) { werte_.push_back(w); }
  int32_t R(int32_t n) override {
    if (n <= 0) return 0;
    ++ziehungen;
    const double w = naechster("R");
    EXPECT_LT(w, n) << "scripted R(" << n << ") out of range";
    return static_cast<int32_t>(w);
  }
  double U() override {
    ++ziehungen;
    return naechster("U");
  }
  size_t uebrig() const { return werte_.size(); }
  int ziehungen = 0;

 private:
  double naechster(const char* art) {
    // Throwing ends the rule at once: a draw loop would never end otherwise.
    if (werte_.empty()) throw std::runtime_error(std::string("unexpected draw ") + art);
    const double w = werte_.front();
    werte_.pop_front();
    return w;
  }
  std::deque<double> werte_;
};

// U always gives the same value; R must not be called.
class KonstantZufall : public Zufall {
 public:
  explicit KonstantZufall(double u) : u_(u) {}
  int32_t R(int32_t n) override {
    if (n > 0) ADD_FAILURE() << "unexpected R(" << n << ")";
    return 0;
  }
  double U() override {
    ++ziehungen;
    return u_;
  }
  int ziehungen = 0;

 private:
  double u_;
};

// Passes every draw on to another source and writes it down.
class MitschriftZufall : public Zufall {
 public:
  explicit MitschriftZufall(Zufall& quelle) : quelle_(quelle) {}
  int32_t R(int32_t n) override {
    const int32_t v = quelle_.R(n);
    protokoll.push_back("R(" + std::to_string(n) + ")=" + std::to_string(v));
    return v;
  }
  double U() override {
    const double v = quelle_.U();
    uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    protokoll.push_back("U=" + std::to_string(b));
    return v;
  }
  std::vector<std::string> protokoll;

 private:
  Zufall& quelle_;
};

}  // namespace zw::test
