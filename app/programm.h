#pragma once
// The program: its state below the windows, the command line, and the
// windows and the network connection, each created once at start. A test
// makes a fresh one.
#include <QStringList>
#include <functional>
#include <memory>

#include "game/programmdaten.h"
#include "lernstand/lernstand.h"
#include "lernstand/schulklassenliste.h"
#include "lernstand/versand.h"
#include "lernstand/wiederholung.h"
#include "settings/konfiguration.h"

namespace zw {

class TTitelbild;
class TBackGr;
class TEinstell;
class Spielfenster;
class Korrekturfenster;
class TSpielregeln;
class TLernstand;
class TKlassenliste;
class TWerSpielt;
class TLehrerpasswort;
class Netzspiel;
class Netzsitzung;
class Suchantwort;
class Spielsuche;

struct Programm : Programmdaten {
  // Command line (without the program name).
  QStringList argumente;

  // The windows, each created once at start.
  TBackGr* BackGr = nullptr;
  TTitelbild* Titelbild = nullptr;
  TEinstell* Einstell = nullptr;
  Spielfenster* Spielfeld = nullptr;
  Korrekturfenster* Korrektur = nullptr;
  TSpielregeln* Spielregeln = nullptr;
  TLernstand* Lernstand = nullptr;
  TKlassenliste* Klassenliste = nullptr;
  // "Wer spielt?", and what follows the children's choice or its Escape.
  TWerSpielt* WerSpielt = nullptr;
  std::function<void(const QStringList&)> nachWerSpielt;
  std::function<void()> nachWerSpieltAbbruch;
  // The teacher password's window; the password was given for the Lernstand
  // window open now.
  TLehrerpasswort* Passwort = nullptr;
  bool lernstandFrei = false;
  // The settings file that may name a class list (Klassenliste=).
  std::string einstellungsDatei = kSettingsFile;
  // Sends the record's answers to the school's server, when kauz.cfg names
  // one (LernstandServer=); made before the record, ended after it.
  std::unique_ptr<lernstand::Versand> versand;
  // With a school server: the class list read from it in the background at
  // start, and the file beside the record that keeps the last list read
  // (empty without a server).
  std::unique_ptr<lernstand::KlassenlisteAbruf> klassenlisteAbruf;
  std::string serverKlassenliste;
  // The record of answered tasks; only the program itself opens one (in the
  // user's data folder), a test one of its own.
  std::unique_ptr<lernstand::Aufzeichnung> aufzeichnung;
  // The children's mistakes that come back in the game, read from the
  // record; made with the record, asked only while FehlerWiederholen is on.
  std::unique_ptr<lernstand::Fehlerwiederholung> fehlerwiederholung;
  // The network connection, and what joins it to the game and the windows.
  Netzspiel* Netz = nullptr;
  Netzsitzung* Sitzung = nullptr;
  // The search for a game in the local network: the server's answers and the
  // client's search.
  Suchantwort* Antwort = nullptr;
  Spielsuche* Suche = nullptr;
};

}  // namespace zw
