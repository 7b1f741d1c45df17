#pragma once
// Windows-1252, the code page of names in files and on the network, to and
// from the program's UTF-8.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zw {

// Every byte is a character: 0x80..0x9F as Windows-1252, the rest as Latin-1.
std::string Cp1252ZuUtf8(std::string_view text);
// A character that Windows-1252 lacks, and every byte that is no valid UTF-8,
// becomes "?".
std::string Utf8ZuCp1252(std::string_view text);
// The length of the valid UTF-8 character at the start of s and its code
// point; 0 for an invalid one (overlong forms, surrogates, beyond U+10FFFF).
size_t Utf8ZeichenLesen(std::string_view s, uint32_t& code);

}  // namespace zw
