#pragma once
// libzip is loaded when a ZIP is first made or read, not at the start.
#include <string>

namespace zw::lernstand {

// Loads libzip once (from any thread); false with the loader's reason when
// it is missing. Every libzip call of the program works after it.
bool loadLibzip(std::string& error);

}  // namespace zw::lernstand
