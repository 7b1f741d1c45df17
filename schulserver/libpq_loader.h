#pragma once
// libpq is loaded when the school's server is first used, not at the start.
#include <string>

namespace zw::lernstand {

// Loads libpq once; false with the loader's reason when it is missing. Every
// libpq call of the program works after it.
bool loadLibpq(std::string& error);

}  // namespace zw::lernstand
