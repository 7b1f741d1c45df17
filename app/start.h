#pragma once
// Program start: command-line switches, creation of the windows, event loop.
#include <QStringList>
#include <cstdint>

class QApplication;

namespace zw {

struct Programm;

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
void fensterErzeugen(Programm& p);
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
