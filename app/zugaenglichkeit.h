#pragma once
// What screen readers and magnifiers learn about the windows: a name in the
// program's language for every control and, where it helps, a description.
// Set once on a window that is already built; the settings dialog also gets
// its focus order.
class QLabel;
class QString;

namespace zw {

class TTitelbild;
class TEinstell;
class Spielfenster;
class Korrekturfenster;
class TSpielregeln;
class TLernstand;

void zugaenglichMachen(TTitelbild& titel);
void zugaenglichMachen(TEinstell& einstell);
void zugaenglichMachen(Spielfenster& spiel);
void zugaenglichMachen(Korrekturfenster& korrektur);
void zugaenglichMachen(TSpielregeln& regeln);
void zugaenglichMachen(TLernstand& lernstand);

// A label whose text changes while the program runs (the keypad display, the
// own address): its accessible name is `wort` followed by the current text,
// so that a screen reader tells what it is and what it shows.
void anzeigeBenennen(QLabel* label, const QString& wort);

}  // namespace zw
