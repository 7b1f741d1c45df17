// Names from every source are cleaned the same way: no control characters, no
// surrounding blanks, at most 40 characters, never a broken character.
#include <gtest/gtest.h>

#include <string>

#include "common/spielername.h"
#include "common/zeichensatz.h"

namespace zw {
namespace {

std::string mal(const std::string& s, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

TEST(NameBereinigen, Tabelle) {
  struct Fall {
    std::string ein;
    std::string aus;
  };
  const Fall faelle[] = {
      {"Anna", "Anna"},
      {"", ""},
      {"  Anna  ", "Anna"},
      {"Anna Lena", "Anna Lena"},                  // inner blanks stay
      {std::string("An\0na", 5), "Anna"},          // NUL
      {std::string("\0", 1), ""},                  // nothing but a NUL
      {"\tBen\r\n", "Ben"},                        // tab, CR, LF
      {"Ben\x1b[31m", "Ben[31m"},                  // ESC of a terminal colour
      {"Eva\x7f", "Eva"},                          // DEL
      {"Eva\xc2\x85", "Eva"},                      // U+0085, a C1 control
      {"Tom\xe2\x80\xa8Tim", "TomTim"},            // U+2028 line separator
      {"\xe2\x80\xaeoT", "oT"},                    // U+202E right-to-left override
      {"\xc2\xa0\xe3\x80\x80Mia\xc2\xa0", "Mia"},  // no-break space, ideographic space
      {"\xef\xbb\xbfMia\xef\xbb\xbf", "Mia"},          // zero-width no-break space (a BOM)
      {std::string(" \t \0 Mia", 8), "Mia"},       // blanks around a control
      {"M\xe4x", "Mx"},                            // a byte that is no UTF-8
      {"Özgür", "Özgür"},                          // umlauts stay
      {"Zoë 😀", "Zoë 😀"},                          // four-byte characters stay
      {mal("a", 40), mal("a", 40)},
      {mal("a", 41), mal("a", 40)},
      {mal("a", 9000), mal("a", 40)},  // the 9 KB name
      {mal("ü", 41), mal("ü", 40)},    // characters, not bytes
      {mal("😀", 50), mal("😀", 40)},
      {"  " + mal("b", 40) + "c", mal("b", 40)},  // counted after the blanks
      {mal("b", 39) + " c", mal("b", 39)},        // no blank left at the cut
      {mal("\x01", 100) + "Kim", "Kim"},          // counted after the controls
      {"PC", "PC"},
  };
  for (const Fall& f : faelle) {
    const std::string aus = NameBereinigen(f.ein);
    EXPECT_EQ(aus, f.aus) << "ein: " << f.ein;
    // Cleaning twice changes nothing more.
    EXPECT_EQ(NameBereinigen(aus), aus);
  }
}

TEST(NameBereinigen, ImmerGueltigUndKurz) {
  // Every byte value in every place: the result is valid UTF-8 of at most 40
  // characters without a control character.
  const auto mit = [](std::string vor, int b, const char* nach) {
    vor.push_back(static_cast<char>(b));
    return vor.append(nach);
  };
  for (int b = 0; b < 256; ++b)
    for (const std::string& ein :
         {mit("", b, ""), mit("x", b, "y"), mit(mal("é", 39), b, "\xa9")}) {
      const std::string aus = NameBereinigen(ein);
      size_t zeichen = 0;
      for (std::string_view rest = aus; !rest.empty(); ++zeichen) {
        uint32_t code = 0;
        const size_t n = Utf8ZeichenLesen(rest, code);
        ASSERT_GT(n, 0u) << b;
        EXPECT_FALSE(code < 0x20 || (code >= 0x7F && code <= 0x9F)) << b;
        rest.remove_prefix(n);
      }
      EXPECT_LE(zeichen, kNameHoechstlaenge) << b;
    }
}

}  // namespace
}  // namespace zw
