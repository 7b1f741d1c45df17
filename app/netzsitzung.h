#pragma once
// Network play as the program runs it: what the connection reports reaches
// the game and the windows, and the settings dialog's choices reach the
// connection. Everything runs on the window thread.
#include <QObject>
#include <string>

#include "app/programm.h"
#include "protocol/nachrichten.h"
#include "platform/modal.h"

class QWidget;

namespace zw {

class Netzsitzung : public QObject {
  Q_OBJECT
 public:
  // Connects the program's connection, game window and settings dialog.
  explicit Netzsitzung(Programm& programm, QObject* parent = nullptr);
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

  Programm& p_;
  // A refusal shows; what is refused meanwhile is dropped.
  bool ablehnungOffen_ = false;
};

}  // namespace zw
