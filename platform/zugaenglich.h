#pragma once
// What screen readers and magnifiers learn about a control: each window names
// its controls where it builds them, in the program's language.
#include <QString>

class QLabel;
class QWidget;

namespace zw {

// The control's accessible name and, where it helps, a description.
void benennen(QWidget* w, const QString& name, const QString& beschreibung = {});

// A label whose text changes while the program runs (the keypad display, the
// own address): its accessible name is `wort` followed by the current text,
// so that a screen reader tells what it is and what it shows.
void anzeigeBenennen(QLabel* label, const QString& wort);

// A window built on a plain QWidget is announced as a window with its title,
// not as a client area; with `dialog` as a dialog (a window that asks
// something and closes).
void alsFensterMelden(QWidget* w, bool dialog = false);

}  // namespace zw
