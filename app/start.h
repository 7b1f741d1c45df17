#pragma once
// Program start: command-line switches, creation of the windows, event loop.
#include <QStringList>
#include <cstdint>

class QApplication;

namespace zw {

struct Programm;
class TEinstell;
class Spielfenster;
class Korrekturfenster;
class TSpielregeln;
class TLernstand;
class TKlassenliste;
class TWerSpielt;
class TLehrerpasswort;

// "-bkg" exactly, as the first argument.
bool mitHintergrund(const QStringList& argumente);
// "test" in any letter case, as the first argument.
bool istTestmodus(const QStringList& argumente);

// The settings at start: the name of the user logged in (from the users
// file), the computer as the second player, the pointer at its slowest.
void anmelden(Programm& p);
// The test mode as the command line says: on, the computer plays both sides
// ("PC" for both players) with its pointer at speed 5.
void testmodusEinrichten(Programm& p);

// A task kind chosen in the title menu: the game window opens for it.
void spielStarten(Programm& p, const QString& caption, int32_t code);
// Creates the windows in their order; they live as long as the Programm.
// Tests and the larger view's measurement use it: every window is made.
void fensterErzeugen(Programm& p);
// The program's start: the title window (behind it the background window
// with "-bkg") and the settings it shows; every other window is made when it
// is first needed, through the functions below, and joined to what exists
// then. The connection and the search for a game are made here, unlistening.
void titelfensterErzeugen(Programm& p);
// Each window as it is needed: the one that exists, else, once
// titelfensterErzeugen has run, a new one joined to the others; else none.
// The settings dialog makes the windows its allowed percentage is measured
// on (correction, rules, Lernstand); the game window makes the correction
// window; the Lernstand window the class list and the teacher password.
TEinstell* einstellungsfenster(Programm& p);
Spielfenster* spielfenster(Programm& p);
Korrekturfenster* korrekturfenster(Programm& p);
TSpielregeln* spielregelnfenster(Programm& p);
TLernstand* lernstandfenster(Programm& p);
TKlassenliste* klassenlistenfenster(Programm& p);
TWerSpielt* werSpieltFenster(Programm& p);
TLehrerpasswort* passwortfenster(Programm& p);
// Joins the windows that exist, the connection and the game: what one
// reports reaches the others. fensterErzeugen does it; a test that builds
// some windows itself calls it once they are made.
void fensterVerbinden(Programm& p);
// Releases the windows and sessions the program made, the last made first
// (the program does it as well when it ends).
void fensterFreigeben(Programm& p);
// Shows the main window and runs the event loop until it closes.
int programmAusfuehren(QApplication& app, Programm& p);

}  // namespace zw
