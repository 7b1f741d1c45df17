#pragma once
// Texts of the rules layer that a window shows (task-kind names, the reasons
// a peer's message is refused, the record's notes) are written in German and
// looked up here, so that the program can show them in another language.
// The rules layer knows no Qt: the Qt layer installs the look-up once at
// start; without one every text stays as written.
#include <initializer_list>
#include <string>
#include <string_view>

namespace zw {

// Looks up text (German, UTF-8) in context; the call is also how the
// translation tools find the text. Returns text itself when no look-up is
// installed or the language has no translation for it.
std::string translate(const char* context, const char* text);

using TranslateFunction = std::string (*)(const char* context, const char* text);
// Installs the look-up; nullptr removes it. Set once at start, before any
// text is looked up.
void setTranslateFunction(TranslateFunction function);

// Replaces %1 … %9 in pattern by values[0] … values[8]; a "%" followed by
// anything else, or by a number with no value, stays as it is.
std::string formatText(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace zw
