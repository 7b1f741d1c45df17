#pragma once
// Network play as the program runs it: what the connection reports reaches
// the game and the windows, and the settings dialog's choices reach the
// connection. Everything runs on the window thread.
#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>

#include "game/einstellungen.h"
#include "platform/modal.h"
#include "protocol/nachrichten.h"
#include "protocol/peerspieler.h"

class QWidget;

namespace zw {

class Korrekturfenster;
class Netzspiel;
class Spielfenster;
class TEinstell;
class TTitelbild;

// What the network session reaches of the windows the program makes when
// they are first needed.
class Netzfenster {
 public:
  virtual ~Netzfenster() = default;
  // The game window, made now if it is not yet (nullptr: it cannot be).
  virtual Spielfenster* spielfenster() = 0;
  // The game window and the correction window as far as they are made.
  virtual Spielfenster* spielfensterGemacht() const = 0;
  virtual Korrekturfenster* korrektur() const = 0;
  // "Wer spielt?" for these places with a class list: `weiter` with the
  // names picked, `abbruch` on Escape; false (and nothing else) without one.
  virtual bool werSpieltFragen(const QStringList& plaetze,
                               std::function<void(const QStringList&)> weiter,
                               std::function<void()> abbruch) = 0;
};

class Netzsitzung : public QObject {
  Q_OBJECT
 public:
  // Joins the connection to the peer's player, the game and its settings,
  // the settings dialog, the title window and the windows made on demand.
  Netzsitzung(Netzspiel& verbindung, netz::PeerSpieler& peer, Partie& partie,
              Einstellungen& einstellungen, TEinstell& einstell, TTitelbild& titel,
              std::unique_ptr<Netzfenster> fenster, QObject* parent = nullptr);
  ~Netzsitzung() override;

  // A peer connected to the server: it is told so, and gets the server's name.
  void SSocketClientConnect();
  // The client's connection stands: it sends its name and waits for the game.
  void CSocketConnect();
  // The client connection has ended: back to a game on this machine.
  void CSocketDisconnect();
  // The connection of this role broke.
  void verbindungVerloren(netz::Rolle rolle);

 private:
  void empfangen(netz::Rolle rolle, const netz::Nachricht& n);
  void anwenden(netz::Rolle rolle, const netz::Nachricht& n);
  void ablehnen(const std::string& grund);
  void clientSpielStarten();
  void serverGewaehlt(bool adresseGelesen);
  // Ends this machine's connection as a client, if it has one.
  void clientBeenden();
  void verbinden(const QString& adresse);
  // Escape in "Wer spielt?" as a role was taken: back to a game on this machine.
  void rolleAufgegeben();
  // The game window is made and shows.
  bool spielOffen() const;
  QWidget* vorne() const;

  Netzspiel& netz_;
  netz::PeerSpieler& peer_;
  Partie& partie_;
  Einstellungen& einstellungen_;
  TEinstell& einstell_;
  TTitelbild& titel_;
  std::unique_ptr<Netzfenster> fenster_;
  // A refusal shows; what is refused meanwhile is dropped.
  bool ablehnungOffen_ = false;
};

}  // namespace zw
