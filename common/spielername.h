#pragma once
// A player's name as it enters the program: from the settings dialog's name
// fields, the user file, a class list (a file or the school's server) or the
// other machine of a network game. Each source passes it through
// NameBereinigen once, so that every name the program keeps, shows, sends and
// records is one line of printable text of a bounded length.
#include <cstddef>
#include <string>
#include <string_view>

namespace zw {

// The longest name, in characters (Unicode code points).
inline constexpr size_t kNameHoechstlaenge = 40;

// The name (UTF-8) without control characters (U+0000..U+001F, U+007F..U+009F,
// the line and paragraph separators and the bidirectional controls), without
// bytes that are no valid UTF-8, without surrounding blanks (spaces, no-break
// and other Unicode spaces), and cut to at most kNameHoechstlaenge characters.
std::string NameBereinigen(std::string_view name);

}  // namespace zw
