#pragma once
// Where the program keeps the user's data: the same folder for the game and
// its tools (QStandardPaths::AppDataLocation of "zahlenwabe", under
// $XDG_DATA_HOME, by default ~/.local/share/zahlenwabe).
#include <QString>

namespace zw {

QString datenOrdner();

}  // namespace zw
