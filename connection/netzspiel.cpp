/*
 * Connects two machines for a game and turns the bytes of either socket into actions on the
 * windows. The read handlers decode bytes into one shared queue, a deferred step checks each entry
 * against the current board and window state, and accepted messages are applied. Outgoing messages
 * take the socket that the game mode selects. Message boxes and the client's game run nested event
 * loops, so state can change across such a call; the role flag, the peer pointer and the start
 * flag are therefore tested again afterwards.
 */
#include "connection/netzspiel.h"

#include <QHostAddress>
#include <QHostInfo>
#include <QMenu>
#include <QNetworkInterface>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWidget>

#include "windows/titelbild.h"
#include "windows/korrektur.h"
#include "windows/spielfeld.h"
#include "windows/einstellungen.h"

namespace zw {

namespace {
const QString kVerbindungsfehler = QStringLiteral("Verbindungsfehler\nSpielabbruch!");
}

bool EigeneAdresse(std::string& hostName, std::string& adresse, std::string& fehler) {
  adresse.clear();
  fehler.clear();
  hostName = QHostInfo::localHostName().toStdString();
  // Success depends on the host name alone; whatever AdresseWaehlen gives for the IPv4 list, even
  // an empty one, is passed on.
  if (hostName.empty()) return false;
  std::vector<std::string> adressen;
  for (const QHostAddress& a : QNetworkInterface::allAddresses())
    if (a.protocol() == QAbstractSocket::IPv4Protocol)
      adressen.push_back(a.toString().toStdString());
  adresse = netz::AdresseWaehlen(adressen);
  return true;
}

Netzspiel::Netzspiel(Programm& programm, QObject* parent) : QObject(parent), p_(programm) {
  SSocket = new QTcpServer(this);
  connect(SSocket, &QTcpServer::newConnection, this, [this] { peerAnnehmen(); });

  CSocket = new QTcpSocket(this);
  connect(CSocket, &QTcpSocket::connected, this, [this] { CSocketConnect(); });
  connect(CSocket, &QTcpSocket::readyRead, this, [this] { CSocketRead(); });
  // Errors and the end of the connection are handled outside the socket's
  // own signal: the handling shows a message box and closes the socket.
  connect(
      CSocket, &QTcpSocket::errorOccurred, this,
      [this] {
        // A lost connection can raise both errorOccurred and disconnected. TCP_Error clears
        // clientAn_ before it shows its box, so the second queued call does nothing and the user
        // sees one box.
        if (clientAn_) TCP_Error(netz::Rolle::Client);
      },
      Qt::QueuedConnection);
  connect(
      CSocket, &QTcpSocket::disconnected, this,
      [this] {
        if (clientAn_) TCP_Error(netz::Rolle::Client);
      },
      Qt::QueuedConnection);

  frist_ = new QTimer(this);
  frist_->setSingleShot(true);
  connect(frist_, &QTimer::timeout, this, [this] {
    // The attempt may have succeeded or been switched off by the time this runs, so both are
    // tested before it counts as failed.
    if (clientAn_ && !clientVerbunden()) TCP_Error(netz::Rolle::Client);
  });
}

Netzspiel::~Netzspiel() {
  // No handling of the sockets' last signals once the windows are gone.
  disconnect(CSocket, nullptr, this, nullptr);
  if (peer_) disconnect(peer_, nullptr, this, nullptr);
}

// --- Server ---------------------------------------------------------------

bool Netzspiel::serverAn() {
  // Calling this again while listening is a success and changes nothing; a new port value takes
  // effect only after serverAus.
  if (SSocket->isListening()) return true;
  return SSocket->listen(QHostAddress::AnyIPv4, port);
}

void Netzspiel::serverAus() {
  SSocket->close();
  // Closing the listener leaves an accepted connection open, so the peer is dropped separately.
  // peer_ is cleared before abort, because queued loss handlers compare against it and must find
  // that this socket is no longer current.
  if (QTcpSocket* s = peer_) {
    peer_ = nullptr;
    disconnect(s, nullptr, this, nullptr);
    s->abort();
    s->deleteLater();
  }
  serverDecoder_.zuruecksetzen();
}

bool Netzspiel::hoert() const {
  return SSocket->isListening();
}

bool Netzspiel::peerVerbunden() const {
  // The pointer alone is not enough: after a loss it stays set until the queued handler has run.
  return peer_ && peer_->state() == QAbstractSocket::ConnectedState;
}

void Netzspiel::peerAnnehmen() {
  while (QTcpSocket* s = SSocket->nextPendingConnection()) {
    if (peer_) {
      // One peer only: a further connection is closed at once.
      s->abort();
      s->deleteLater();
      continue;
    }
    peer_ = s;
    // The messages are a few bytes each: they go out at once instead of
    // waiting for the acknowledgement of the one before.
    s->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // The decoder is shared by successive peers, so it is reset before this one's first read.
    serverDecoder_.zuruecksetzen();
    connect(s, &QTcpSocket::readyRead, this, [this] { SSocketClientRead(); });
    const auto verloren = [this, s] {
      if (peer_ == s) TCP_Error(netz::Rolle::Server);
    };
    connect(s, &QTcpSocket::errorOccurred, this, verloren, Qt::QueuedConnection);
    connect(s, &QTcpSocket::disconnected, this, verloren, Qt::QueuedConnection);
    // The connect handler opens a message box. Deferring it lets this loop take the remaining
    // pending connections first, and the comparison skips it if the peer has been replaced or
    // dropped since.
    QTimer::singleShot(0, this, [this, s] {
      if (peer_ == s) SSocketClientConnect();
    });
  }
}

void Netzspiel::SSocketClientConnect() {
  QTcpSocket* s = peer_;
  modal::message(vorne(), QStringLiteral("Verbindung hergestellt!\nNach Auswahl einer "
                                         "Aufgabenart wird das Spiel gestartet!"));
  // The peer may have gone while the box was open.
  if (peer_ != s || !peerVerbunden()) return;
  if (p_.Einstell) p_.Einstell->close();
  // This goes out only in game mode 3, since senden picks the socket by mode.
  senden(netz::NameNachricht(p_.Spieler1Name));
}

void Netzspiel::SSocketClientRead() {
  if (!peer_) return;
  while (peer_->bytesAvailable() > 0) {
    const QByteArray bytes = peer_->readAll();
    for (auto& e : serverDecoder_.lesen(std::string_view(bytes.constData(), bytes.size())))
      eingang_.emplace_back(netz::Rolle::Server, std::move(e));
  }
  verarbeiten_.schedule(this);
}

// --- Client ---------------------------------------------------------------

void Netzspiel::clientAn(const QString& adresse) {
  clientAdresse_ = adresse;
  // Set before connecting, because the error, disconnect and timeout handlers ignore the socket
  // while this is false.
  clientAn_ = true;
  clientDecoder_.zuruecksetzen();
  const auto ip = netz::IPv4Lesen(adresse.toStdString());
  if (!ip) {
    // No dotted number: the attempt fails like an unreachable address.
    QTimer::singleShot(0, this, [this] {
      if (clientAn_ && !clientVerbunden()) TCP_Error(netz::Rolle::Client);
    });
    return;
  }
  CSocket->connectToHost(QHostAddress(*ip), port);
  frist_->start(verbindungsFrist);
}

void Netzspiel::clientStill() {
  frist_->stop();
  // Releases the queue if a start message was still pending; otherwise messages of a later
  // connection would stay blocked.
  startWartet_ = false;
  clientAn_ = false;
  CSocket->abort();
  clientDecoder_.zuruecksetzen();
}

void Netzspiel::clientAus() {
  // The second of two calls does nothing, so the disconnect handling runs once per connection.
  if (!clientAn_) return;
  clientStill();
  CSocketDisconnect();
}

bool Netzspiel::clientVerbunden() const {
  return CSocket->state() == QAbstractSocket::ConnectedState;
}

void Netzspiel::CSocketConnect() {
  frist_->stop();
  CSocket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
  senden(netz::NameNachricht(p_.Spieler2Name));
  if (p_.Einstell) p_.Einstell->clientVerbunden();
}

void Netzspiel::CSocketRead() {
  while (CSocket->bytesAvailable() > 0) {
    const QByteArray bytes = CSocket->readAll();
    for (auto& e : clientDecoder_.lesen(std::string_view(bytes.constData(), bytes.size())))
      eingang_.emplace_back(netz::Rolle::Client, std::move(e));
  }
  verarbeiten_.schedule(this);
}

void Netzspiel::CSocketDisconnect() {
  if (p_.Titelbild) p_.Titelbild->Spielstart1->menuAction()->setEnabled(true);
  if (p_.Form2) p_.Form2->schliessenOhneNachricht();
  p_.Spielart = 0;
  if (p_.Einstell) p_.Einstell->netzBeendet();
}

// --- Both -----------------------------------------------------------------

void Netzspiel::TCP_Error(netz::Rolle rolle) {
  // The connection is shut down before the box opens, so nothing more is read from it while the
  // user is looking. The windows and game mode are reset after the box closes.
  if (rolle == netz::Rolle::Client) {
    clientStill();
  } else {
    serverAus();
  }
  if (p_.Form2) p_.Form2->schliessenOhneNachricht();
  modal::message(vorne(), kVerbindungsfehler);
  if (rolle == netz::Rolle::Client)
    CSocketDisconnect();
  else
    serverVerloren();
}

void Netzspiel::serverVerloren() {
  // The server plays into the void no more: back to a game on this machine.
  p_.Spielart = 0;
  if (p_.Einstell) p_.Einstell->netzBeendet();
}

void Netzspiel::senden(const std::string& nachricht) {
  // Mode 3 plays as server and writes to the peer, mode 4 plays as client; in any other mode the
  // message is dropped.
  QTcpSocket* s = p_.Spielart == 3 ? peer_ : p_.Spielart == 4 ? CSocket : nullptr;
  if (!s || s->state() != QAbstractSocket::ConnectedState) return;
  s->write(nachricht.data(), static_cast<qint64>(nachricht.size()));
  s->flush();
}

netz::Lage Netzspiel::lage(netz::Rolle rolle) const {
  netz::Lage l;
  l.rolle = rolle;
  for (int r = 1; r <= 10; ++r)
    for (int c = 1; c <= 10; ++c) l.zustand[r][c] = p_.Brett.Zellen[r][c].Zustand;
  if (p_.Form2) {
    l.offenerPeerZug = p_.Form2->offenerPeerZug;
    l.spielfensterOffen = p_.Form2->isVisible();
  }
  return l;
}

void Netzspiel::eingangVerarbeiten() {
  // Runs nested when a message box or the client's game waits inside it; the
  // queue keeps the order.
  // What follows a start message waits until the client's new game has
  // set up its board: a move that came in the same read belongs to it.
  while (!eingang_.empty() && !startWartet_) {
    // The entry is taken out before it is handled, since a nested run of this function must start
    // with the next one.
    auto [rolle, e] = std::move(eingang_.front());
    eingang_.pop_front();
    const bool aktiv = rolle == netz::Rolle::Server ? peer_ != nullptr : clientAn_;
    // Entries left over from a connection that has been switched off are discarded here.
    if (!aktiv) continue;
    if (auto* a = std::get_if<netz::Ablehnung>(&e)) {
      ablehnen(a->grund);
      continue;
    }
    const auto& n = std::get<netz::Nachricht>(e);
    // The state is gathered anew for each message, because the one before may have changed the
    // board or closed the window.
    if (auto grund = netz::pruefen(n, lage(rolle))) {
      ablehnen(*grund);
      continue;
    }
    anwenden(rolle, n);
  }
}

void Netzspiel::ablehnen(const std::string& grund) {
  // One box at a time; what is refused while it shows is dropped as well.
  if (ablehnungOffen_) return;
  ablehnungOffen_ = true;
  modal::message(vorne(), QStringLiteral("Nachricht vom anderen Rechner abgelehnt:\n") +
                              QString::fromStdString(grund));
  ablehnungOffen_ = false;
}

void Netzspiel::anwenden(netz::Rolle rolle, const netz::Nachricht& n) {
  if (p_.Form1 && p_.Form1->isVisible()) p_.Form1->close();
  TForm2* f = p_.Form2;
  switch (n.tag) {
    case 'N':
      if (rolle == netz::Rolle::Server) {
        // Player 1 is the server's side and player 2 the client's on both machines, so each role
        // stores the name of the other.
        p_.Spieler2Name = n.text;
      } else {
        p_.Spieler1Name = n.text;
        if (p_.Einstell) p_.Einstell->close();
        if (p_.Titelbild) p_.Titelbild->Spielstart1->menuAction()->setEnabled(false);
      }
      break;
    case 'S':
    case 'T':
      // Only the server starts a game; as server this machine ignores a start message.
      if (rolle != netz::Rolle::Client) break;
      p_.Aufgabe.Aufgabenart = n.art;
      if (f) {
        f->TempoSpiel = n.tag == 'T';
        f->setWindowTitle(QStringLiteral("Spieler: ") + QString::fromStdString(p_.Spieler2Name));
      }
      // The game runs in the window's own loop, after this handler.
      startWartet_ = true;
      spielStarten_.schedule(this);
      break;
    case 'W':
      if (f) f->peerWahl(n.zelle, n.text);
      break;
    case 'L':
    case 'F':
      if (f) f->peerErgebnis(n.zelle, n.tag == 'L');
      break;
    case 'X':
      if (rolle == netz::Rolle::Client && f && f->isVisible()) f->close();
      break;
    default:
      break;
  }
}

void Netzspiel::clientSpielStarten() {
  const auto weiter = [this] {
    // Called from inside the game's loop and again after it ends. The first call clears the flag
    // and resumes the queue, the later one finds it false and returns.
    if (!startWartet_) return;
    startWartet_ = false;
    verarbeiten_.schedule(this);
  };
  // When no game can be opened, the queue must still be released, or later messages would wait
  // forever.
  if (!clientAn_ || !p_.Form2 || p_.Form2->isVisible()) return weiter();
  TForm2* f = p_.Form2;
  modal::run(f, [f, weiter] {
    f->FormActivate();
    weiter();
  });
  weiter();
}

QWidget* Netzspiel::vorne() const {
  // The frontmost visible window becomes the parent of message boxes: game, then settings, then
  // title.
  if (p_.Form2 && p_.Form2->isVisible()) return p_.Form2;
  if (p_.Einstell && p_.Einstell->isVisible()) return p_.Einstell;
  return p_.Titelbild;
}

}  // namespace zw
