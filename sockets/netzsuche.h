#pragma once
// The search for a game in the local network over UDP: the server's side
// answers requests while it waits for a game, the client's side sends one
// request to each target and reports the answers. The datagrams are those of
// protocol/spielsuche.h. Everything runs on the window thread.
//
// Both sides start closed and safe: the server answers only requests that
// reach the loopback address, and the client has no targets. The program
// opens them to the network at start (app/); tests keep them on 127.0.0.1.
#include <QElapsedTimer>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "protocol/nachrichten.h"
#include "protocol/spielsuche.h"

class QTimer;
class QUdpSocket;

namespace zw {

// The machine's IPv4 addresses with their netmasks.
std::vector<netz::Schnittstelle> EigeneSchnittstellen();
// The broadcast address of every IPv4 interface that is up and has one, and
// 255.255.255.255, each with this port.
std::vector<netz::Suchziel> Rundrufziele(uint16_t port);

// The server's side: answers requests, at most 20 a second to one sender
// address and 200 in all, each by unicast to its sender, with an answer of
// the request's length.
class Suchantwort : public QObject {
  Q_OBJECT
 public:
  explicit Suchantwort(QObject* parent = nullptr);

  // The UDP port requests come to (0: a free one, for tests) and the
  // address they are taken from.
  uint16_t port = netz::kPort;
  QHostAddress adresse = QHostAddress::LocalHost;
  // What an answer says at the time of the request (name, busy, tempo), or
  // nothing while the server does not wait for a game: then no answer goes
  // out. Without it nothing is answered.
  std::function<std::optional<netz::Angebot>()> angebot;
  // The own addresses, from which the one the sender can reach is chosen.
  std::function<std::vector<netz::Schnittstelle>()> schnittstellen = EigeneSchnittstellen;

  // Starts answering; false when the port is taken (then nobody finds this
  // server, the game by typed address still works).
  bool an();
  void aus();
  bool antwortet() const;
  // The port it answers on, 0 when off.
  uint16_t gebundenerPort() const;
  // Requests taken and answers sent since the start (for tests and figures).
  uint64_t anfragen() const { return anfragen_; }
  uint64_t antworten() const { return antworten_; }

 private:
  void lesen();

  QUdpSocket* socket_ = nullptr;
  netz::AbsenderDrossel drossel_;
  QElapsedTimer uhr_;
  uint64_t anfragen_ = 0;
  uint64_t antworten_ = 0;
};

// The client's side: one request to each target per search; reports each
// answer to it and, when none came in time, that nothing was found.
class Spielsuche : public QObject {
  Q_OBJECT
 public:
  explicit Spielsuche(QObject* parent = nullptr);

  // Where the requests go, read at each search. Without it nothing is sent.
  std::function<std::vector<netz::Suchziel>()> ziele;
  // How long a search waits before it reports that nothing was found.
  int stilleMs = 2000;

  // A new search: answers to earlier ones no longer count.
  void suchen();
  // No more answers; nothing more is reported.
  void aus();
  bool sucht() const;

 signals:
  // An answer to the current search; the address is dotted decimal.
  void gefunden(const QString& name, const QString& adresse, bool besetzt, bool tempo);
  // No answer came within stilleMs of the search.
  void nichtsGefunden();

 private:
  void lesen();

  QUdpSocket* socket_ = nullptr;
  QTimer* stille_ = nullptr;
  uint16_t nummer_ = 0;
  bool beantwortet_ = false;
};

}  // namespace zw
