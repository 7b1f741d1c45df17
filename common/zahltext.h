#pragma once
// Number texts: the small helpers that write, group and compare the numbers
// of tasks and answers. All strings are UTF-8; only ASCII characters are ever
// looked at or changed.
#include <cstddef>
#include <string>
#include <string_view>

namespace zw {

std::string Spaces(int n);
// Decimal digits of n >= 0 with a blank between groups of three from the right.
std::string GroupDigits(long long n);
std::string RemoveChars(std::string_view text, std::string_view zeichen);
int Max(int a, int b);
int Min(int a, int b);
bool HasComma(std::string_view text);
// Canonical form of a number text; decides whether a typed answer is right.
std::string NormalizeNumber(std::string s);
// NormalizeNumber applied `times` times over, in time linear in the length of s.
std::string NormalizeNumberTimes(const std::string& s, size_t times);
// Upper case for the letters a to z only.
std::string UpperAZ(std::string s);

}  // namespace zw
