/*
 * Decodes a name into code points paired with their source bytes, filters them, then trims and
 * cuts by index, so that no multi-byte character is split.
 */
#include "common/spielername.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "common/zeichensatz.h"

namespace zw {

namespace {

bool steuerzeichen(uint32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0x200E ||
         c == 0x200F || c == 0x061C;
}

// Unicode's space separators, and the zero-width no-break space (a
// byte-order mark a file may carry in front of a line).
bool leerzeichen(uint32_t c) {
  return c == 0x20 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F ||
         c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

}  // namespace

std::string NameBereinigen(std::string_view name) {
  struct Zeichen {
    uint32_t code;
    std::string_view text;
  };
  std::vector<Zeichen> zeichen;
  while (!name.empty()) {
    uint32_t code = 0;
    const size_t laenge = Utf8ZeichenLesen(name, code);
    if (laenge == 0) {
      // Dropping a single byte lets decoding resume at the next one: "a\xFFb" becomes "ab".
      name.remove_prefix(1);
      continue;
    }
    if (!steuerzeichen(code)) zeichen.push_back({code, name.substr(0, laenge)});
    name.remove_prefix(laenge);
  }
  size_t anfang = 0;
  while (anfang < zeichen.size() && leerzeichen(zeichen[anfang].code)) ++anfang;
  // The limit counts from the first non-blank: with 2 leading blanks among 50 characters, ende is
  // 42. The end is trimmed after the cut, which may itself leave a blank last.
  size_t ende = std::min(zeichen.size(), anfang + kNameHoechstlaenge);
  while (ende > anfang && leerzeichen(zeichen[ende - 1].code)) --ende;
  std::string ergebnis;
  for (size_t i = anfang; i < ende; ++i) ergebnis += zeichen[i].text;
  return ergebnis;
}

}  // namespace zw
