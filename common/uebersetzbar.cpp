/*
 * Sends texts through an optional look-up kept in one global pointer, and fills numbered
 * placeholders in a single pass, so a "%1" inside an inserted value stays as it is.
 */
#include "common/uebersetzbar.h"

namespace zw {

namespace {
TranslateFunction gLookUp = nullptr;
}

std::string translate(const char* context, const char* text) {
  return gLookUp ? gLookUp(context, text) : std::string(text);
}

void setTranslateFunction(TranslateFunction function) {
  gLookUp = function;
}

std::string formatText(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string out;
  out.reserve(pattern.size() + 16);
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      const size_t n = static_cast<size_t>(pattern[i + 1] - '1');
      // With two values, "%3" gives n = 2 and is copied unchanged.
      if (n < values.size()) {
        out += values.begin()[n];
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

}  // namespace zw
