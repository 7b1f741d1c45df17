#pragma once
// The one writer of CSV fields and shares for every export (the answers, the
// class overview): a field that a spreadsheet program would run as a formula
// stays text, and a share is rounded the same way as in the windows and the
// PDF (half up).
#include <cstdint>
#include <string>

namespace zw::lernstand {

// A field quoted when it holds a separator, a quote or a line break. A text
// a spreadsheet program would run as a formula ("-17+(-37)=", "=SUMME(…)",
// "@…") gets a leading apostrophe and stays text; numbers stay numbers.
std::string csvFeld(const std::string& roh);

// The share richtig / anzahl in whole per cent, half up (113 of 200: 57); 0
// for no answers.
int prozentGerundet(int64_t richtig, int64_t anzahl);

}  // namespace zw::lernstand
