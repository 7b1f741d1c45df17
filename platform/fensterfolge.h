#pragma once
// A window opened from another one (the class list from the Lernstand
// window, the teacher password from the title window) opens over it, not in
// a corner of the screen, and gives the focus back to it when it closes.
#include <QWidget>

namespace zw {

// Moves `fenster` (sized already) to the middle of `herkunft`'s window,
// inside the available area of its screen, and remembers `herkunft`: when
// `fenster` is hidden, `herkunft`'s window is active again. Without
// `herkunft` the window active now is taken; without one, the middle of the
// primary screen.
void ueberHerkunftPlatzieren(QWidget* fenster, QWidget* herkunft = nullptr);
// Only remembers `herkunft` (or the window active now) for `fenster`.
void herkunftMerken(QWidget* fenster, QWidget* herkunft = nullptr);

// The window remembered for `fenster`, if it still exists.
QWidget* herkunftVon(const QWidget* fenster);

}  // namespace zw
