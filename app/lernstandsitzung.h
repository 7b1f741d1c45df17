#pragma once
// The record of answered tasks as the program runs it: the game's answers
// reach the file, the title menu opens the Lernstand window, the window's
// tick switches recording off and on (kept across starts).
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "lernstand/lernstand.h"
#include "schulserver/schulserver.h"

namespace zw {

struct Programm;
class TKlassenliste;

// The school's server as the settings file that counts names it
// (LernstandServer=, LernstandPasswortDatei=, a relative path taken from that
// file's folder); an empty connection when it names none.
lernstand::Zugang schulserverZugang(const Programm& p);
// A child's answers for the mistakes that come back, read on the
// repetition's own thread: with the directory's login every answer of that
// login, under any name, else those of the name in `klasse` (empty: those of
// the name, in any class, as before classes); nothing when the record is
// locked, damaged or newer (the game then draws new tasks); no file yet, no
// answers.
std::optional<std::vector<lernstand::Antwort>> fehlerLesen(const std::string& pfad,
                                                           const std::string& name,
                                                           const std::string& anmeldung,
                                                           const std::string& klasse = {});
// The record in the folder Lernstand= names (made when missing; none when it
// cannot be used), else in `datenordner` (the user's data folder), switched
// on or off as the user left it unless Aufzeichnen=nein switches it off for
// every user; answers past the period of Aufbewahrung= leave it; with a
// school server in the settings, its sender. Only the program itself calls
// this; a test opens its own.
void aufzeichnungOeffnen(Programm& p, const QString& datenordner);
// The class this machine is fixed to (Klasse= in the settings file that
// counts, cleaned); empty when it names none. The class of the children
// playing now is Programm::klasse (this one, else the one chosen in "Wer
// spielt?").
std::string rechnerKlasse(const Programm& p);
// Where the class list is: the file the settings file names under
// "Klassenliste=" (shown read-only); else, with a school server, the list
// last read from it (once one was read); else klassenliste.txt beside the
// record; empty without a record.
struct KlassenlisteOrt {
  std::string pfad;
  bool nurLesen = false;
  bool vomServer = false;
};
KlassenlisteOrt klassenlisteOrt(const Programm& p);
// The end of the program: writes what the record still holds in memory and
// returns, in German, what could not be written (a full disk) and whether
// the school server got it; empty when nothing is lost.
std::string aufzeichnungBeenden(Programm& p);
// The children of the class list; none when there is no list.
std::vector<std::string> klassenlisteNamen(const Programm& p);
// Opens the class list window on the list the teacher may keep now: the file
// the settings file names (read-only); with a school server and the teacher
// logged in there (`lehrkraft`), the server's list; with a school server
// otherwise, the list last read from it (read-only); else the file beside
// the record. True when the window reads the server's list (on its worker
// thread); `gelesen` then says whether it shows it (false: a server that
// keeps no class list, and the machine's own list is shown instead) and, on a
// server that keeps classes, of which class: `klasse` (the class chosen in
// the Lernstand window; empty: the first the teacher's role may see).
using KlassenlisteGelesen = std::function<void(bool amServer, const std::string& gezeigt)>;
bool klassenlisteOeffnen(Programm& p, TKlassenliste& liste,
                         const std::optional<lernstand::Zugang>& lehrkraft,
                         const std::string& klasse = {}, KlassenlisteGelesen gelesen = {});
// Keeps the server's list as changed by the teacher as this machine's last
// list read.
// With `klasse` (a server that keeps classes) it is that class's list among
// the classes last read.
void klassenlisteMerken(Programm& p, const QStringList& namen, const std::string& klasse = {});

// With a class list and outside the test mode, opens "Wer spielt?" for the
// children playing as `plaetze` and returns true (from a server that keeps
// several classes, and without Klasse=, first the classes, the latest chosen
// here first): `weiter` gets their names,
// or `abbruch` runs on Escape. Without a class list, false and nothing else.
// `namen`, when given, are offered instead of the class list (the classmates
// from the school's directory); without them the child the directory named
// is not asked (false).
bool werSpieltFragen(Programm& p, const QStringList& plaetze,
                     std::function<void(const QStringList&)> weiter, std::function<void()> abbruch,
                     const std::vector<std::string>* namen = nullptr);

// Joins the game, the record and the windows that exist; fensterVerbinden
// calls it.
void lernstandVerbinden(Programm& p);
// Looks at the record once (and shows what it found): lernstandVerbinden
// does it, and the program's start once the record is open.
void aufzeichnungPruefen(Programm& p);
// The joins of one window, made when it is made (start.h): the title menu's
// "Lernstand" (after the teacher password, when one is set); the game
// window's mark of the record and the timer that writes held-up answers;
// the Lernstand window with the record, its class list and its password
// window (made with it); "Wer spielt?" answering the one who asked it; the
// teacher password's window.
void lernstandWahlVerbinden(Programm& p);
void spielfensterAnLernstand(Programm& p);
void lernstandFensterAnLernstand(Programm& p);
void werSpieltVerbinden(Programm& p);
void passwortVerbinden(Programm& p);
// Writes the answers a lock held up, if the lock is gone, and shows what the
// recording found; a timer calls it every second while answers wait.
void aufzeichnungNachholen(Programm& p);

}  // namespace zw
