#pragma once
// Windows stay on the screen: no window of the program is placed with a part
// left of, above, right of or below the screen's free area (without the
// desktop's panels).
#include <QMargins>
#include <QRect>

class QApplication;
class QWidget;

namespace zw {

// The frame a window manager puts around a window before its first showing
// tells it: a border of 3 pixels and a title bar of 25.
inline constexpr QMargins kGeschaetzterRahmen{3, 25, 3, 3};

// Where a window whose outer rectangle (frame included) is `rahmen` goes so
// that it lies inside `frei`: moved as little as possible; a window larger
// than the free area starts at its left or top edge.
QRect aufBildschirm(const QRect& rahmen, const QRect& frei);

// Moves a window into its screen's free area, frame included.
void fensterAufBildschirm(QWidget* fenster);

// From now on every window of the application is moved onto its screen's
// free area as it is shown.
void fensterAufBildschirmHalten(QApplication& app);

}  // namespace zw
