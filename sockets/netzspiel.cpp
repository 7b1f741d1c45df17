#include "sockets/netzspiel.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <QHostAddress>
#include <QHostInfo>
#include <QNetworkInterface>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>

namespace zw {

namespace {
// A peer that vanished (cable pulled, machine off) is noticed within about
// 20 s even when nobody moves: probes after 10 s of silence, every 3 s, 3 of
// them. The game's bytes are unchanged.
void keepAliveSetzen(QTcpSocket* s) {
  s->setSocketOption(QAbstractSocket::KeepAliveOption, 1);
  const int fd = static_cast<int>(s->socketDescriptor());
  if (fd < 0) return;
  const int leerlauf = kKeepAliveLeerlauf, abstand = kKeepAliveAbstand, proben = kKeepAliveProben;
  setsockopt(fd, IPPROTO_TCP, TCP_KEEPIDLE, &leerlauf, sizeof leerlauf);
  setsockopt(fd, IPPROTO_TCP, TCP_KEEPINTVL, &abstand, sizeof abstand);
  setsockopt(fd, IPPROTO_TCP, TCP_KEEPCNT, &proben, sizeof proben);
}
}  // namespace

bool EigeneAdresse(std::string& hostName, std::string& adresse, std::string& fehler) {
  adresse.clear();
  fehler.clear();
  hostName = QHostInfo::localHostName().toStdString();
  if (hostName.empty()) return false;
  std::vector<std::string> adressen;
  for (const QHostAddress& a : QNetworkInterface::allAddresses())
    if (a.protocol() == QAbstractSocket::IPv4Protocol)
      adressen.push_back(a.toString().toStdString());
  adresse = netz::AdresseWaehlen(adressen);
  return true;
}

Netzspiel::Netzspiel(std::function<TSpielart()> spielart, QObject* parent)
    : QObject(parent), spielart_(std::move(spielart)) {
  SSocket = new QTcpServer(this);
  connect(SSocket, &QTcpServer::newConnection, this, [this] { peerAnnehmen(); });

  CSocket = new QTcpSocket(this);
  connect(CSocket, &QTcpSocket::connected, this, [this] { CSocketConnect(); });
  connect(CSocket, &QTcpSocket::readyRead, this, [this] { CSocketRead(); });
  // Errors and the end of the connection are handled outside the socket's
  // own signal (the handling shows a message box and closes the socket), and
  // only for the connection they came from: the socket serves every
  // connection, and an old one's signal must not end a new one.
  const auto verloren = [this] {
    const uint64_t verbindung = clientVerbindung_;
    QTimer::singleShot(0, this, [this, verbindung] {
      if (clientAn_ && verbindung == clientVerbindung_) TCP_Error(netz::Rolle::Client);
    });
  };
  connect(CSocket, &QTcpSocket::errorOccurred, this, verloren);
  connect(CSocket, &QTcpSocket::disconnected, this, verloren);

  frist_ = new QTimer(this);
  frist_->setSingleShot(true);
  connect(frist_, &QTimer::timeout, this, [this] {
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
  if (SSocket->isListening()) return true;
  return SSocket->listen(QHostAddress::AnyIPv4, port);
}

void Netzspiel::serverAus() {
  SSocket->close();
  while (!anwaerter_.empty()) anwaerterFallen(anwaerter_.front());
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
    // Until it has sent its name it is no peer: a connection that sends
    // nothing is dropped after the wait, and the oldest of too many waiting
    // ones goes, so a client that names itself at once always gets in.
    if (anwaerter_.size() >= kHoechstensAnwaerter) anwaerterFallen(anwaerter_.front());
    anwaerter_.push_back(s);
    connect(s, &QTcpSocket::readyRead, this, [this, s] { anwaerterLesen(s); });
    const auto fallen = [this, s] {
      if (std::find(anwaerter_.begin(), anwaerter_.end(), s) != anwaerter_.end())
        anwaerterFallen(s);
    };
    connect(s, &QTcpSocket::errorOccurred, this, fallen, Qt::QueuedConnection);
    connect(s, &QTcpSocket::disconnected, this, fallen, Qt::QueuedConnection);
    auto* frist = new QTimer(s);
    frist->setSingleShot(true);
    connect(frist, &QTimer::timeout, this, fallen);
    frist->start(namensFrist);
  }
}

void Netzspiel::anwaerterLesen(QTcpSocket* s) {
  const auto it = std::find(anwaerter_.begin(), anwaerter_.end(), s);
  if (it == anwaerter_.end()) return;
  char erstes = 0;
  if (s->peek(&erstes, 1) != 1) return;
  if (erstes != 'N' || peer_) {
    anwaerterFallen(s);
    return;
  }
  anwaerter_.erase(it);
  disconnect(s, nullptr, this, nullptr);
  for (QTimer* frist : s->findChildren<QTimer*>(Qt::FindDirectChildrenOnly)) frist->stop();
  // The peer is found; the others waiting have no place.
  while (!anwaerter_.empty()) anwaerterFallen(anwaerter_.front());
  peerEinsetzen(s);
}

void Netzspiel::anwaerterFallen(QTcpSocket* s) {
  std::erase(anwaerter_, s);
  disconnect(s, nullptr, this, nullptr);
  s->abort();
  s->deleteLater();
}

void Netzspiel::peerEinsetzen(QTcpSocket* s) {
  peer_ = s;
  ++peerNummer_;
  // The messages are a few bytes each: they go out at once instead of
  // waiting for the acknowledgement of the one before.
  s->setSocketOption(QAbstractSocket::LowDelayOption, 1);
  keepAliveSetzen(s);
  serverDecoder_.zuruecksetzen();
  const auto verloren = [this, s] {
    if (peer_ == s) TCP_Error(netz::Rolle::Server);
  };
  connect(s, &QTcpSocket::errorOccurred, this, verloren, Qt::QueuedConnection);
  connect(s, &QTcpSocket::disconnected, this, verloren, Qt::QueuedConnection);
  connect(s, &QTcpSocket::readyRead, this, [this] { SSocketClientRead(); });
  // First the peer is announced, then its name (and whatever came with it)
  // is read; what arrives later is read as it comes.
  emit peerAngenommen();
  if (peer_ == s) SSocketClientRead();
}

void Netzspiel::SSocketClientRead() {
  if (!peer_) return;
  std::vector<netz::Empfangen> empfangen;
  while (peer_->bytesAvailable() > 0) {
    const QByteArray bytes = peer_->readAll();
    for (auto& e : serverDecoder_.lesen(std::string_view(bytes.constData(), bytes.size())))
      empfangen.push_back(std::move(e));
  }
  melden(netz::Rolle::Server, std::move(empfangen));
}

// --- Client ---------------------------------------------------------------

void Netzspiel::clientAn(const QString& adresse) {
  ++clientVerbindung_;
  clientAdresse_ = adresse;
  clientAn_ = true;
  clientDecoder_.zuruecksetzen();
  const auto ip = netz::IPv4Lesen(adresse.toStdString());
  if (!ip) {
    // No dotted number: the attempt fails like an unreachable address.
    QTimer::singleShot(0, this, [this, verbindung = clientVerbindung_] {
      if (clientAn_ && verbindung == clientVerbindung_ && !clientVerbunden())
        TCP_Error(netz::Rolle::Client);
    });
    return;
  }
  CSocket->connectToHost(QHostAddress(*ip), port);
  frist_->start(verbindungsFrist);
}

void Netzspiel::clientStill() {
  frist_->stop();
  clientAn_ = false;
  // What the socket still reports of this connection is old from now on.
  ++clientVerbindung_;
  CSocket->abort();
  clientDecoder_.zuruecksetzen();
}

void Netzspiel::clientAus() {
  if (!clientAn_) return;
  clientStill();
  emit clientBeendet();
}

bool Netzspiel::clientVerbunden() const {
  return CSocket->state() == QAbstractSocket::ConnectedState;
}

void Netzspiel::CSocketConnect() {
  frist_->stop();
  CSocket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
  keepAliveSetzen(CSocket);
  emit clientVerbindungSteht();
}

void Netzspiel::CSocketRead() {
  std::vector<netz::Empfangen> empfangen;
  while (CSocket->bytesAvailable() > 0) {
    const QByteArray bytes = CSocket->readAll();
    for (auto& e : clientDecoder_.lesen(std::string_view(bytes.constData(), bytes.size())))
      empfangen.push_back(std::move(e));
  }
  melden(netz::Rolle::Client, std::move(empfangen));
}

// --- Both -----------------------------------------------------------------

void Netzspiel::TCP_Error(netz::Rolle rolle) {
  if (rolle == netz::Rolle::Client)
    clientStill();
  else
    serverAus();
  emit verloren(rolle);
}

void Netzspiel::senden(const std::string& nachricht) {
  const TSpielart art = spielart_ ? spielart_() : TSpielart::MenschGegenComputer;
  QTcpSocket* s = art == TSpielart::NetzServer   ? peer_
                  : art == TSpielart::NetzClient ? CSocket
                                                 : nullptr;
  if (!s || s->state() != QAbstractSocket::ConnectedState) return;
  s->write(nachricht.data(), static_cast<qint64>(nachricht.size()));
  s->flush();
}

bool Netzspiel::steht(netz::Rolle rolle, uint64_t verbindung) const {
  return rolle == netz::Rolle::Server ? peer_ != nullptr && peerNummer_ == verbindung
                                      : clientAn_ && clientVerbindung_ == verbindung;
}

void Netzspiel::melden(netz::Rolle rolle, std::vector<netz::Empfangen> empfangen) {
  const uint64_t verbindung = rolle == netz::Rolle::Server ? peerNummer_ : clientVerbindung_;
  for (auto& e : empfangen) {
    if (!steht(rolle, verbindung)) return;
    if (auto* a = std::get_if<netz::Ablehnung>(&e))
      emit abgelehnt(a->grund);
    else
      emit nachrichtEmpfangen(rolle, std::get<netz::Nachricht>(e));
  }
}

qintptr Netzspiel::socketDescriptor(netz::Rolle rolle) const {
  const QTcpSocket* s = rolle == netz::Rolle::Server ? peer_ : CSocket;
  return s ? s->socketDescriptor() : -1;
}

}  // namespace zw
