#pragma once
// The program's answers on the command line and its identity on the desktop.
#include <optional>

class QApplication;

namespace zw {

// "--help" (also "-h") and "--version" as the first argument are answered on
// standard output before any window is made; the program then ends with the
// returned exit code. Every other first argument starts the program.
std::optional<int> befehlszeileBeantworten(int argc, char** argv);

// Name, version, desktop entry and window icon of the program.
void programmAngabenSetzen(QApplication& app);

}  // namespace zw
