#include "common/zahltext.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace zw {

std::string Spaces(int n) {
  return n > 0 ? std::string(static_cast<size_t>(n), ' ') : std::string();
}

std::string GroupDigits(long long n) {
  std::string d = std::to_string(n);
  std::string out;
  const size_t len = d.size();
  for (size_t i = 0; i < len; ++i) {
    if (i > 0 && (len - i) % 3 == 0 && d[i - 1] != '-') out += ' ';
    out += d[i];
  }
  return out;
}

std::string RemoveChars(std::string_view text, std::string_view zeichen) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text)
    if (zeichen.find(ch) == std::string_view::npos) out += ch;
  return out;
}

int Max(int a, int b) {
  return a > b ? a : b;
}
int Min(int a, int b) {
  return a < b ? a : b;
}
bool HasComma(std::string_view text) {
  return text.find(',') != std::string_view::npos;
}

std::string NormalizeNumber(std::string s) {
  if (s.size() >= 2 && s[0] == '+') s.erase(0, 1);
  s = RemoveChars(s, " ()");
  if (!s.empty()) {
    size_t vorn = 0;
    while (s.size() - vorn >= 2 && s[vorn] == '0' && s[vorn + 1] != ',') ++vorn;
    s.erase(0, vorn);
    if (HasComma(s))
      while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == ',') s.pop_back();
  }
  // One pass: "+-" becomes "-"; a "+-" made by a removal stays.
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    if (s[i] == '+' && i + 1 < s.size() && s[i + 1] == '-') {
      out += '-';
      i += 2;
    } else {
      out += s[i++];
    }
  }
  return out;
}

namespace {

// A text after its first pass of NormalizeNumber, held as a list whose
// characters can be taken out at either end and in the middle at once, so
// that further passes cost only what they take out.
class Normalisierer {
 public:
  explicit Normalisierer(std::string s)
      : z_(std::move(s)), weg_(z_.size(), false), vor_(z_.size()), nach_(z_.size()) {
    const int n = static_cast<int>(z_.size());
    for (int i = 0; i < n; ++i) {
      vor_[i] = i - 1;
      nach_[i] = i + 1 < n ? i + 1 : -1;
      if (z_[i] == ',') ++kommas_;
      if (i + 1 < n && z_[i] == '+' && z_[i + 1] == '-') plusVorMinus_.push_back(i);
    }
    kopf_ = n > 0 ? 0 : -1;
    ende_ = n - 1;
    laenge_ = n;
  }

  // One further pass of NormalizeNumber (its removal of blanks and brackets
  // has nothing left to do). Returns false when the text stayed as it was;
  // every further pass then leaves it so too.
  bool durchgang() {
    const int vorher = laenge_;
    if (laenge_ >= 2 && z_[kopf_] == '+') entfernen(kopf_);
    if (laenge_ > 0) {
      while (laenge_ >= 2 && z_[kopf_] == '0' && z_[nach_[kopf_]] != ',') entfernen(kopf_);
      if (kommas_ > 0)
        while (laenge_ > 0 && z_[ende_] == '0') entfernen(ende_);
      if (laenge_ > 0 && z_[ende_] == ',') entfernen(ende_);
    }
    // "+-" becomes "-": each "+" directly before a "-" goes, and the "+"
    // before it, if any, stands before that "-" in the next pass. A "-" is
    // never taken out, so no other pair can come into being.
    std::vector<int> naechste;
    for (int i : plusVorMinus_) {
      if (weg_[i]) continue;
      const int v = vor_[i];
      entfernen(i);
      if (v >= 0 && z_[v] == '+') naechste.push_back(v);
    }
    plusVorMinus_ = std::move(naechste);
    return laenge_ != vorher;
  }

  std::string text() const {
    std::string out;
    out.reserve(static_cast<size_t>(laenge_));
    for (int i = kopf_; i >= 0; i = nach_[i]) out += z_[i];
    return out;
  }

 private:
  void entfernen(int i) {
    if (z_[i] == ',') --kommas_;
    weg_[i] = true;
    const int v = vor_[i];
    const int n = nach_[i];
    if (v >= 0)
      nach_[v] = n;
    else
      kopf_ = n;
    if (n >= 0)
      vor_[n] = v;
    else
      ende_ = v;
    --laenge_;
  }

  std::string z_;
  std::vector<bool> weg_;
  std::vector<int> vor_, nach_;
  int kopf_ = -1, ende_ = -1, laenge_ = 0, kommas_ = 0;
  std::vector<int> plusVorMinus_;
};

}  // namespace

std::string NormalizeNumberTimes(const std::string& s, size_t times) {
  if (times == 0) return s;
  Normalisierer n(NormalizeNumber(s));
  for (size_t i = 1; i < times && n.durchgang(); ++i) {
  }
  return n.text();
}

std::string UpperAZ(std::string s) {
  for (char& ch : s)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  return s;
}

}  // namespace zw
