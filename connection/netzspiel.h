#pragma once
// Network play: the server's listening socket with its one peer, the client's
// socket, and the handlers that apply the peer's messages to the game window
// and the settings dialog. Everything runs on the window thread.
#include <QObject>
#include <QString>
#include <deque>
#include <functional>
#include <string>
#include <utility>

#include "app/programm.h"
#include "net/nachrichten.h"
#include "platform/modal.h"

class QTcpServer;
class QTcpSocket;
class QTimer;
class QWidget;

namespace zw {

// The machine's own host name and IPv4 address ("w.x.y.z"). Prefers the first
// address that is no loopback address, else the loopback address. On failure
// the error text says why.
bool EigeneAdresse(std::string& hostName, std::string& adresse, std::string& fehler);

class Netzspiel : public QObject {
  Q_OBJECT
 public:
  explicit Netzspiel(Programm& programm, QObject* parent = nullptr);
  ~Netzspiel() override;

  // The port the server listens on and the client connects to.
  uint16_t port = netz::kPort;
  // How long a connection attempt may take before it counts as failed.
  int verbindungsFrist = 10000;

  // The server socket: listen on the port / stop listening and drop the peer.
  bool serverAn();
  void serverAus();
  bool hoert() const;
  bool peerVerbunden() const;

  // The client socket: connect to a dotted IPv4 address / close. Switching
  // it off runs the client's disconnect handling when it was on.
  void clientAn(const QString& adresse);
  void clientAus();
  // Closes the client socket without the disconnect handling (the user
  // chose the server role).
  void clientStill();
  // Connecting or connected, and the address it was given.
  bool clientAktiv() const { return clientAn_; }
  bool clientVerbunden() const;
  QString clientAdresse() const { return clientAdresse_; }

  // Sends one message to the peer of the current role (game mode 3 or 4).
  // Without a connection nothing is sent.
  void senden(const std::string& nachricht);

  // Socket events.
  void SSocketClientConnect();
  void SSocketClientRead();
  void CSocketConnect();
  void CSocketRead();
  void CSocketDisconnect();
  void TCP_Error(netz::Rolle rolle);

 private:
  void peerAnnehmen();
  void eingangVerarbeiten();
  void anwenden(netz::Rolle rolle, const netz::Nachricht& n);
  void ablehnen(const std::string& grund);
  void clientSpielStarten();
  void serverVerloren();
  QWidget* vorne() const;
  netz::Lage lage(netz::Rolle rolle) const;

  Programm& p_;
  QTcpServer* SSocket = nullptr;
  QTcpSocket* peer_ = nullptr;
  QTcpSocket* CSocket = nullptr;
  QTimer* frist_ = nullptr;
  bool clientAn_ = false;
  QString clientAdresse_;
  netz::Decoder serverDecoder_{netz::Rolle::Server};
  netz::Decoder clientDecoder_{netz::Rolle::Client};
  // Received and not yet applied, in the order of arrival. Applying runs
  // outside the socket's read signal, so that a message box or the client's
  // game may wait in a nested loop while further bytes keep arriving.
  std::deque<std::pair<netz::Rolle, netz::Empfangen>> eingang_;
  modal::Deferred verarbeiten_{[this] { eingangVerarbeiten(); }};
  modal::Deferred spielStarten_{[this] { clientSpielStarten(); }};
  bool ablehnungOffen_ = false;
  // A start message was applied; the rest of the queue waits for the game.
  bool startWartet_ = false;
};

}  // namespace zw
