#pragma once
// The program's fonts. One family, loaded from its file at start, so that
// text widths (which decide which tasks fit a cell) are the same on every
// machine. Liberation Sans stands in for the small sans serif of the boards
// and controls and, in bold, for the title font.
#include <QFont>
#include <QString>
#include <functional>
#include <string>

namespace zw {

// Font files installed by the set-up scripts.
inline constexpr const char* kSchriftDatei =
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";
inline constexpr const char* kSchriftDateiFett =
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf";
inline constexpr const char* kSymbolDatei = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Loads the font files once. Returns an empty text on success, else a German
// description of what is missing (the program then runs with a fallback font).
QString ladeSchriften();
// Family of the program font ("Liberation Sans").
QString schriftFamilie();
// Point sizes are turned into pixels as on a 96 dpi screen (8 pt = 11 px).
int punktZuPixel(int punkte);
QFont punktSchrift(int punkte, bool fett = false);
QFont pixelSchrift(int pixel, bool fett = false);
// A font that has the return arrow U+21B5 (DejaVu Sans).
QFont symbolSchrift(int pixel);

// Width in pixels of a UTF-8 text in the board's 8-point font (punktSchrift(8)):
// the measure that decides which tasks fit a cell. Needs a QGuiApplication;
// the returned measure keeps its own font metrics.
std::function<int(const std::string&)> BrettTextBreite();

}  // namespace zw
