#pragma once
// Windows-1252, the code page of names in files and on the network, to and
// from the program's UTF-8.
#include <string>
#include <string_view>

namespace zw {

// Every byte is a character: 0x80..0x9F as Windows-1252, the rest as Latin-1.
std::string Cp1252ZuUtf8(std::string_view text);
// A character that Windows-1252 lacks, and every byte that is no valid UTF-8,
// becomes "?".
std::string Utf8ZuCp1252(std::string_view text);

}  // namespace zw
