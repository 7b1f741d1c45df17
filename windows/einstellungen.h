#pragma once
// The settings dialog: players' names, game mode, number range and the speed
// of the computer's pointer. Created once, shown modally. It shows the
// program's settings and reports a changed value by einstellungenGeaendert;
// the program keeps it.
#include <QDialog>
#include <functional>
#include <string>

#include "game/programmdaten.h"
#include "platform/steuerelemente.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QSlider;

namespace zw {

// Where the settings dialog reads the machine's own host name and address
// (shown for the server role, the client's address begun with): the program
// gives the network's, a test its own.
class Adressquelle {
 public:
  virtual ~Adressquelle() = default;
  // False, with the reason in fehler, when there is none.
  virtual bool eigeneAdresse(std::string& hostName, std::string& adresse,
                             std::string& fehler) const = 0;
};

class TEinstell : public QDialog {
  Q_OBJECT
 public:
  explicit TEinstell(const Programmdaten& programm, QWidget* parent = nullptr);

  // Shows the dialog modally and returns; it reports its closing by
  // geschlossen().
  void Zeigen();
  // The name a player field holds until a child types one ("Mensch" in
  // German); while a player is called so, "Ok" asks once for a name.
  static std::string platzhalterName();
  // The settings at the program's start for the user logged in as loginname
  // (empty: nobody could be read): the first player's name from the users
  // file, else the placeholder, its first letter capitalised; the computer as
  // the second player.
  static Einstellungen anfangsEinstellungen(const std::string& loginname);
  // The name fields show the players' names as the program holds them now
  // (after the children chose theirs in "Wer spielt?").
  void namenZeigen();

  void aufbauen();
  void SpielArtClick(int index);
  void zahlenbereichGeklickt(int index);
  void OkButtonClick();
  void EscButtonClick() { close(); }
  void TempoBoxClick();
  // Switches the network group on or off.
  void NetGame(bool an);
  void ServerButtonClick();
  void ClientButtonClick();
  void ConnectButtonClick();
  // The client's connection stands: the dialog waits for the server's name.
  void clientVerbunden();
  // The network game has ended (connection closed or broken): names, the
  // network group and the dialog's buttons as for a game on this machine.
  void netzBeendet();
  // The client connection of an earlier choice has ended: the dialog can be
  // left again.
  void clientBeendet();

  // The search for games in the client role: "Suchen" empties the list and
  // asks the program to search; what the search finds is added (an entry per
  // address, updated when it answers again); a click on an entry fills the
  // address field, a double click connects.
  void SuchenButtonClick();
  void SpieleListeClick(QListWidgetItem* eintrag);
  void SpieleListeDoppelklick(QListWidgetItem* eintrag);
  void spielGefunden(const QString& name, const QString& adresse, bool besetzt, bool tempo);
  // The search had no answer in time: the list says what to check; after
  // the client role was chosen, a box says how to finish the address.
  void nichtsGefunden();

  // Given at start (not owned); none: no address is known.
  void adressquelleSetzen(const Adressquelle* quelle) { adressquelle_ = quelle; }

  // The computer's strength and the larger view as the dialog shows them; the
  // dialog takes them over on "Ok".
  Staerke staerke() const;
  void staerkeZeigen(Staerke staerke);
  bool grosseDarstellung() const;
  void grosseDarstellungZeigen(bool an);
  // Whether mistakes come back in the game, as the dialog shows it.
  bool fehlerWiederholen() const;
  void fehlerWiederholenZeigen(bool an);
  bool rechenhilfe() const;
  void rechenhilfeZeigen(bool an);
  bool aufgabenPassend() const;
  void aufgabenPassendZeigen(bool an);
  // The factor of the larger view this screen allows, in percent, as the
  // dialog names it.
  void erlaubteProzentZeigen(int32_t prozent);
  // The dialog's size with the list of found games, its largest.
  QSize groessteGroesse() const;
  // The dialog's height without and with the list of found games.
  static constexpr int kHoeheOhneSpiele = 452;
  static constexpr int kHoeheMitSpielen = 583;

  // The chosen number range (0..3) as the dialog shows it.
  int32_t zahlenbereich() const { return ZahlenbereichWahl->itemIndex(); }

 signals:
  // The dialog has closed: with "Ok" (true), or with "Abbruch", its close box
  // or from outside (false).
  void geschlossen(bool ok);
  // The settings changed: on "Ok" (names, pointer speed, strength, view,
  // mistakes), and at once when a game mode, a network role or a number range
  // is clicked (the network and the title menu act on them at once). Only
  // the changed value is reported; the program keeps it.
  void einstellungenGeaendert(const Einstellungen& einstellungen);
  // The user's choices; the program acts on them.
  // The server role: an earlier client connection ends; listening starts when
  // the own address could be read.
  void serverGewaehlt(bool adresseGelesen);
  // The client role: an earlier server stops listening.
  void clientGewaehlt();
  // "Verbinden" in the client role with this address.
  void verbindenGewaehlt(const QString& adresse);
  // The network group switched off: both roles end.
  void netzAusGewaehlt();
  void zahlenbereichGewaehlt(int32_t bereich);
  void tempoGewaehlt(bool tempo);
  // The client role was chosen or "Suchen" pressed: a new search for games.
  void suchenGewaehlt();

 protected:
  void hideEvent(QHideEvent* e) override;

 private:
  // Names and descriptions of the controls for screen readers, and the
  // order Tab goes through them.
  void zugaenglichMachen();
  void spielartUndNetzBenennen();
  void rechteSpalteBenennen();
  void tabReihenfolgeSetzen();
  void netzBoxAufbauen();
  // The strength of the computer and the larger view, below the other groups.
  void wahlAufbauen();
  void spieleBoxAufbauen();
  // The list of found games shown (client role) or hidden and emptied.
  void spieleZeigen(bool an);
  // A line of the list that is no game: "searching" or the hint.
  void spieleHinweis(const QString& text);
  // An edit field that the player types into, or one that shows a fixed name.
  void feldAktiv(QLineEdit* feld, bool aktiv);
  // The name a name field holds, cleaned as every name that enters.
  static std::string feldName(const QLineEdit* feld);
  // With or without the title bar's buttons.
  void titelKnoepfe(bool an);
  // The settings as the program keeps them, with this change: reported when
  // they differ.
  void aendern(const std::function<void(Einstellungen&)>& aenderung);

  // The controls; each has its member's name as object name.
  RadioGroup* SpielArt = nullptr;
  QGroupBox* NamenBox = nullptr;
  QLabel* Name1Beschriftung = nullptr;
  QLineEdit* Name1Feld = nullptr;
  QLabel* Name2Beschriftung = nullptr;
  QLineEdit* Name2Feld = nullptr;
  QGroupBox* NetzBox = nullptr;
  QRadioButton* ServerButton = nullptr;
  QRadioButton* ClientButton = nullptr;
  QCheckBox* TempoBox = nullptr;
  Shape* GelbMarke = nullptr;
  Shape* PinkMarke = nullptr;
  QLabel* IPLabel = nullptr;
  QLineEdit* IPEdit = nullptr;
  QLabel* IP_Label = nullptr;
  QPushButton* ConnectButton = nullptr;
  QLabel* IPStatus = nullptr;
  RadioGroup* ZahlenbereichWahl = nullptr;
  QGroupBox* SpeedBox = nullptr;
  QSlider* ZeigerRegler = nullptr;
  QLabel* ReglerLangsam = nullptr;
  QLabel* ReglerMittel = nullptr;
  QLabel* ReglerSchnell = nullptr;
  RadioGroup* StaerkeBox = nullptr;
  QGroupBox* DarstellungBox = nullptr;
  QCheckBox* GrossBox = nullptr;
  QLabel* GrossHinweis = nullptr;
  QCheckBox* FehlerBox = nullptr;
  QCheckBox* RechenhilfeBox = nullptr;
  QCheckBox* PassendBox = nullptr;
  QPushButton* EscButton = nullptr;
  QPushButton* OkButton = nullptr;
  // Shown below the network group in the client role only; the dialog grows
  // for it.
  QGroupBox* SpieleBox = nullptr;
  QListWidget* SpieleListe = nullptr;
  QPushButton* SuchenButton = nullptr;

  const Programmdaten& p_;
  const Adressquelle* adressquelle_ = nullptr;
  bool adresseLesen(std::string& hostName, std::string& adresse, std::string& fehler) const {
    return adressquelle_ && adressquelle_->eigeneAdresse(hostName, adresse, fehler);
  }
  // The client role was chosen with the own address's first part filled in:
  // a search that finds nothing says how to finish the address.
  bool adressHinweis_ = false;
  // "Ok" closes the dialog now; its frame changes (hidden and shown again).
  bool ok_ = false;
  bool rahmenWechsel_ = false;
  // "Ok" asked for a name in this opening of the dialog: the next "Ok" keeps
  // the placeholder.
  bool nameGefragt_ = false;
};

}  // namespace zw
