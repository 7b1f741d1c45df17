/*
 * Converts between Windows-1252 and UTF-8 by way of code points. One table serves both directions:
 * it is indexed by byte on the way to UTF-8 and searched by code point on the way back.
 * Utf8ZuCp1252 advances by the length that Utf8ZeichenLesen reports and treats 0 as an invalid
 * byte.
 */
#include "common/zeichensatz.h"

namespace zw {

namespace {

// Windows-1252 bytes 0x80..0x9F; the rest of the upper half is Latin-1.
constexpr char16_t kObereHaelfte[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Three bytes are the most it writes, enough for the table and Latin-1: 0x20AC becomes E2 82 AC. A
// code point above 0xFFFF must not be passed.
void utf8Anhaengen(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

char cp1252Byte(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  // 0x81 maps to itself in the table and is found, but code point 0x80 is not and ends as "?".
  for (int i = 0; i < 32; ++i)
    if (kObereHaelfte[i] == cp) return static_cast<char>(0x80 + i);
  return '?';
}

}  // namespace

std::string Cp1252ZuUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 4);
  for (char ch : text) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c < 0x80)
      out += ch;
    else if (c < 0xA0)
      utf8Anhaengen(out, kObereHaelfte[c - 0x80]);
    else
      utf8Anhaengen(out, c);
  }
  return out;
}

size_t Utf8ZeichenLesen(std::string_view s, uint32_t& code) {
  // s must not be empty, as its first byte is read before any length is checked. After a return of
  // 0, code may hold a partial value.
  const uint8_t b = static_cast<uint8_t>(s[0]);
  size_t laenge;
  uint32_t kleinster;
  if (b < 0x80) {
    code = b;
    return 1;
  } else if (b >= 0xC2 && b <= 0xDF) {
    laenge = 2;
    code = b & 0x1F;
    kleinster = 0x80;
  } else if (b >= 0xE0 && b <= 0xEF) {
    laenge = 3;
    code = b & 0x0F;
    kleinster = 0x800;
  } else if (b >= 0xF0 && b <= 0xF4) {
    laenge = 4;
    code = b & 0x07;
    kleinster = 0x10000;
  } else {
    // Continuation bytes end here, as do C0 and C1, which could only start overlong forms, and F5
    // upwards, which would pass U+10FFFF.
    return 0;
  }
  if (s.size() < laenge) return 0;
  for (size_t i = 1; i < laenge; ++i) {
    const uint8_t f = static_cast<uint8_t>(s[i]);
    if ((f & 0xC0) != 0x80) return 0;
    code = code << 6 | (f & 0x3F);
  }
  // E0 80 80 has valid byte patterns but decodes to 0, below 0x800, and is refused here as
  // overlong.
  if (code < kleinster || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return laenge;
}

std::string Utf8ZuCp1252(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    uint32_t cp = 0;
    const size_t laenge = Utf8ZeichenLesen(text.substr(i), cp);
    if (laenge == 0) {
      out += '?';
      // Only one byte is skipped, so a valid character right after it is still read. A text ending
      // in E2 82 gives two question marks.
      ++i;
      continue;
    }
    out += cp1252Byte(static_cast<char32_t>(cp));
    i += laenge;
  }
  return out;
}

}  // namespace zw
