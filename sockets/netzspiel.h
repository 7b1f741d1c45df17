#pragma once
// The connection of network play: the server's listening socket with its one
// peer, the client's socket and the stream decoders. It reports what happens
// (connected, a message, a refusal, the connection lost) and sends what it is
// given; it knows no window. Everything runs on the window thread.
#include <QObject>
#include <QString>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/partie.h"
#include "protocol/nachrichten.h"

class QTcpServer;
class QTcpSocket;
class QTimer;

namespace zw {

// The machine's own host name and IPv4 address ("w.x.y.z"). Prefers the first
// address that is no loopback address, else the loopback address. On failure
// the error text says why.
bool EigeneAdresse(std::string& hostName, std::string& adresse, std::string& fehler);

// TCP keep-alive of both sockets: seconds of silence before the first probe,
// seconds between probes, probes before the connection counts as lost.
inline constexpr int kKeepAliveLeerlauf = 10;
inline constexpr int kKeepAliveAbstand = 3;
inline constexpr int kKeepAliveProben = 3;

class Netzspiel : public QObject {
  Q_OBJECT
 public:
  // spielart: the program's game mode, which chooses the socket to send on.
  explicit Netzspiel(std::function<TSpielart()> spielart, QObject* parent = nullptr);
  ~Netzspiel() override;

  // The port the server listens on and the client connects to.
  uint16_t port = netz::kPort;
  // How long a connection attempt may take before it counts as failed.
  int verbindungsFrist = 10000;
  // How long the server waits for a new connection's name ("N", which a
  // client sends as soon as it is connected) before it drops it: a
  // connection that sends nothing never takes the place of the peer.
  int namensFrist = 5000;
  // Connections that have not yet sent their name, at most: a further one
  // drops the oldest of them.
  static constexpr size_t kHoechstensAnwaerter = 8;

  // The server socket: listen on the port / stop listening and drop the peer.
  bool serverAn();
  void serverAus();
  bool hoert() const;
  bool peerVerbunden() const;
  // Connections that have not yet sent their name.
  size_t anwaerter() const { return anwaerter_.size(); }
  // Counts the peers the server has taken: tells one connection from the next.
  // A connection becomes the peer when it has sent its name.
  uint64_t peerNummer() const { return peerNummer_; }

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
  // The socket descriptor of the role's connection, -1 without one.
  qintptr socketDescriptor(netz::Rolle rolle) const;

  // Sends one message to the peer of the current role (game mode 3 or 4).
  // Without a connection nothing is sent.
  void senden(const std::string& nachricht);

  // Socket events.
  void SSocketClientRead();
  void CSocketConnect();
  void CSocketRead();
  void TCP_Error(netz::Rolle rolle);

 signals:
  // A peer connected to the server / the client's connection stands.
  void peerAngenommen();
  void clientVerbindungSteht();
  // One received message, or bytes that are none (the German reason), in the
  // order received. A handler that ends the connection ends the rest of
  // what was read with it.
  void nachrichtEmpfangen(netz::Rolle rolle, const netz::Nachricht& n);
  void abgelehnt(const std::string& grund);
  // The connection of this role broke or the peer closed it; its socket is
  // closed already.
  void verloren(netz::Rolle rolle);
  // The client role was switched off by the user.
  void clientBeendet();

 private:
  void peerAnnehmen();
  // A connection waiting to send its name: its first byte makes it the peer
  // when it is "N" and drops it otherwise.
  void anwaerterLesen(QTcpSocket* s);
  void anwaerterFallen(QTcpSocket* s);
  void peerEinsetzen(QTcpSocket* s);
  // Reports what the decoder made of the bytes read, while the connection
  // they came on stands.
  void melden(netz::Rolle rolle, std::vector<netz::Empfangen> empfangen);
  bool steht(netz::Rolle rolle, uint64_t verbindung) const;

  std::function<TSpielart()> spielart_;
  QTcpServer* SSocket = nullptr;
  QTcpSocket* peer_ = nullptr;
  std::vector<QTcpSocket*> anwaerter_;
  QTcpSocket* CSocket = nullptr;
  QTimer* frist_ = nullptr;
  bool clientAn_ = false;
  QString clientAdresse_;
  netz::Decoder serverDecoder_{netz::Rolle::Server};
  netz::Decoder clientDecoder_{netz::Rolle::Client};
  uint64_t peerNummer_ = 0;
  // Counts the client's connections: tells the socket's signals of one from
  // those of the next.
  uint64_t clientVerbindung_ = 0;
};

}  // namespace zw
