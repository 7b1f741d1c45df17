#pragma once
// The program: its state below the windows, the command line, and the
// windows and the network connection, each created once (the title window at
// start, the others when first needed). A test makes a fresh one.
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/programmdaten.h"
#include "lernstand/aufbewahrung.h"
#include "lernstand/lernstand.h"
#include "schulserver/schulklassenliste.h"
#include "schulserver/versand.h"
#include "lernstand/wiederholung.h"
#include "protocol/peerspieler.h"
#include "settings/konfiguration.h"
#include "settings/systemdatei.h"
#include "verzeichnis/abfrage.h"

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
class Verzeichnisabfrage;

struct Programm : Programmdaten {
  // Command line (without the program name).
  QStringList argumente;

  // The child on the other machine as the player of its colour: the game's
  // peer moves from its messages, and its messages from the game's reports.
  netz::PeerSpieler peer{partie};

  // The windows, each created once (a test may point these at windows of its
  // own); each is empty until its window is made and once it is gone.
  // fensterBeiBedarf: the program's start has run, and a window that is
  // needed and missing is made then (start.h).
  bool fensterBeiBedarf = false;
  QPointer<TBackGr> BackGr;
  QPointer<TTitelbild> Titelbild;
  QPointer<TEinstell> Einstell;
  QPointer<Spielfenster> Spielfeld;
  QPointer<Korrekturfenster> Korrektur;
  QPointer<TSpielregeln> Spielregeln;
  QPointer<TLernstand> Lernstand;
  QPointer<TKlassenliste> Klassenliste;
  // "Wer spielt?", and what follows the children's choice or its Escape.
  QPointer<TWerSpielt> WerSpielt;
  std::function<void(const QStringList&)> nachWerSpielt;
  std::function<void()> nachWerSpieltAbbruch;
  // Why the class list could not be read was said once already, when "Wer
  // spielt?" would have been asked (the file's path).
  std::string klassenlisteFehlerGesagt;
  // The teacher password's window; the password was given for the Lernstand
  // window open now.
  QPointer<TLehrerpasswort> Passwort;
  bool lernstandFrei = false;
  // The working folder's settings file (it may name a class list,
  // Klassenliste=), and the machine's one that counts where the working
  // folder has none; the machine's Aufzeichnen= and Aufbewahrung= bind every
  // user.
  std::string einstellungsDatei = kSettingsFile;
  std::string systemEinstellungsDatei = kSystemSettingsFile;
  // Why nothing is recorded whatever the tick says (Aufzeichnen=nein, or a
  // folder named by Lernstand= that cannot be used: then there is no
  // record); empty otherwise.
  std::string aufzeichnungGesperrt;
  // Answers past their period (Aufbewahrung=) leave the record at start, on
  // a thread of their own; the period as the Lernstand window says it.
  std::unique_ptr<lernstand::Aufraeumen> aufraeumen;
  std::string aufbewahrung;
  // The first day whose answers are kept ("YYYY-MM-DD"); empty: all.
  std::string aufbewahrtAb;
  // Sends the record's answers to the school's server, when kauz.cfg names
  // one (LernstandServer=); made before the record, ended after it.
  std::unique_ptr<lernstand::Versand> versand;
  // With a school server: the class list read from it in the background at
  // start, and the file beside the record that keeps the last list read
  // (empty without a server).
  std::unique_ptr<lernstand::KlassenlisteAbruf> klassenlisteAbruf;
  std::string serverKlassenliste;
  // From a server that keeps classes: the file beside the record with the
  // classes and their lists last read from it (empty without a server).
  std::string serverKlassen;
  // The class of the children at this screen, recorded and sent with each
  // of their answers: Klasse= in kauz.cfg, else the one chosen in "Wer
  // spielt?" for the game; empty: none.
  std::string klasse;
  // The record of answered tasks; only the program itself opens one (in the
  // user's data folder), a test one of its own.
  std::unique_ptr<lernstand::Aufzeichnung> aufzeichnung;
  // The children's mistakes that come back in the game, read from the
  // record; made with the record, asked only while FehlerWiederholen is on.
  std::unique_ptr<lernstand::Fehlerwiederholung> fehlerwiederholung;
  // The network connection, and what joins it to the game and the windows.
  QPointer<Netzspiel> Netz;
  QPointer<Netzsitzung> Sitzung;
  // The search for a game in the local network: the server's answers and the
  // client's search.
  QPointer<Suchantwort> Antwort;
  QPointer<Spielsuche> Suche;
  // The school's directory (Verzeichnis= in kauz.cfg): the lookup of the
  // login started at start, and its answer once it came (none without a
  // directory, or when it neither answered nor had an answer kept).
  QPointer<Verzeichnisabfrage> Verzeichnis;
  std::optional<verzeichnis::Auskunft> verzeichnisAuskunft;

  // The windows and sessions the program made (fensterErzeugen,
  // fensterVerbinden), owned here and released the last made first: by
  // fensterFreigeben, or with the program.
  template <class T>
  T* besitzen(std::unique_ptr<T> objekt) {
    T* zeiger = objekt.get();
    besitz_.push_back(std::move(objekt));
    return zeiger;
  }
  void freigeben() {
    while (!besitz_.empty()) besitz_.pop_back();
  }
  ~Programm() { freigeben(); }

 private:
  std::vector<std::unique_ptr<QObject>> besitz_;
};

}  // namespace zw
