#pragma once
// The program's answers on the command line and its identity on the desktop.
#include <optional>

class QApplication;

namespace zw {

// Answers the command line before any window is made, on standard output:
// "--help" (also "-h"), "--version" and "--konfiguration" (which settings
// file counts and every key's value and origin) end the program with 0. A first
// argument that starts with "-" and is neither "-bkg" (any letter case) nor one
// of Qt's own options (which Qt takes out, see qt6options(7)) ends it with a
// message naming the argument and the usage line on standard error and exit
// code 2. Otherwise (no argument, "-bkg", "test" or another word) the program
// starts: std::nullopt. Only the first argument after Qt's options counts.
std::optional<int> befehlszeileBeantworten(int argc, char** argv);

// Name, version and desktop entry of the program.
void programmAngabenSetzen(QApplication& app);
// The window icon of every window (its six pictures are read when a window
// takes it: the start sets it once the first window shows).
void programmSymbolSetzen(QApplication& app);

}  // namespace zw
