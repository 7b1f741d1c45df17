#pragma once
// Names in the order a German reader looks for them: by the rules of the
// German language (QCollator, de_DE), so that "Łukasz" stands beside
// "Lukas", "Ärne" beside "Arne" and "Kind 2" before "Kind 10", whatever
// the language the program shows.
#include <QString>
#include <string>
#include <vector>

namespace zw {

std::vector<std::string> namenSortieren(std::vector<std::string> namen);
std::vector<QString> namenSortieren(std::vector<QString> namen);

}  // namespace zw
