/*
 * Prepares single values for export: csvFeld first defuses formulas and then quotes, and
 * prozentGerundet rounds shares without floating point.
 */
#include "lernstand/csv.h"

#include <string_view>

namespace zw::lernstand {

namespace {

// "-3,5", "+7", "12": a number as typed, with a decimal comma.
bool istZahl(const std::string& s) {
  size_t i = s.empty() || (s[0] != '-' && s[0] != '+') ? 0 : 1;
  const size_t ziffern = i;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
  if (i == ziffern) return false;
  if (i == s.size()) return true;
  // Steps over the comma and demands a digit after it, so "3," is no number.
  if (s[i] != ',' || ++i == s.size()) return false;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
  return i == s.size();
}

}  // namespace

std::string csvFeld(const std::string& roh) {
  const bool formel = !roh.empty() &&
                      std::string_view("=+-@\t\r").find(roh[0]) != std::string_view::npos &&
                      !istZahl(roh);
  // The apostrophe goes on before quoting and so ends up inside the quotes: =A;B becomes "'=A;B".
  const std::string s = formel ? "'" + roh : roh;
  if (s.find_first_of(";\"\r\n") == std::string::npos) return s;
  std::string q = "\"";
  for (char c : s) {
    if (c == '"') q += '"';
    q += c;
  }
  return q + "\"";
}

int prozentGerundet(int64_t richtig, int64_t anzahl) {
  // 2 of 3 gives (400 + 3) / 6 = 67.
  if (anzahl <= 0) return 0;
  // In whole numbers: (100 r / n) + 1/2, rounded down.
  return static_cast<int>((200 * richtig + anzahl) / (2 * anzahl));
}

}  // namespace zw::lernstand
