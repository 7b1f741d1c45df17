#pragma once
// Program start: command-line switches, creation of the windows, event loop.
#include <QStringList>

class QApplication;

namespace zw {

struct Programm;

// "-bkg" exactly, as the first argument.
bool mitHintergrund(const QStringList& argumente);
// "test" in any letter case, as the first argument.
bool istTestmodus(const QStringList& argumente);

// Creates the windows in their order; they live as long as the Programm.
void fensterErzeugen(Programm& p);
// Releases the windows made by fensterErzeugen.
void fensterFreigeben(Programm& p);
// Shows the main window and runs the event loop until it closes.
int programmAusfuehren(QApplication& app, Programm& p);

}  // namespace zw
