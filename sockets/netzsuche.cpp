/*
 * Finds games on the local network over UDP. The searching side sends a numbered request to its
 * targets; the serving side answers a readable one with an offer that carries the same number and
 * one of its own addresses, and the searcher reports offers whose number is that of its current
 * search. Both sides work from their socket's readyRead signal and empty the socket each time.
 * What to offer, which own addresses exist and where to ask come from callbacks, and without an
 * offer nothing is answered.
 */
#include "sockets/netzsuche.h"

#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QRandomGenerator>
#include <QTimer>
#include <QUdpSocket>
#include <algorithm>
#include <string_view>

namespace zw {

namespace {

// The view points into the array's own bytes, so the array must outlive it; both readers keep it
// in a local variable for that reason.
std::string_view sicht(const QByteArray& bytes) {
  return {bytes.constData(), static_cast<size_t>(bytes.size())};
}

// Reads one datagram, cut after one byte more than ours: a longer one is
// refused for its length without being read whole.
QNetworkDatagram datagrammLesen(QUdpSocket* s) {
  return s->receiveDatagram(static_cast<qint64>(netz::kSuchLaenge) + 1);
}

}  // namespace

std::vector<netz::Schnittstelle> EigeneSchnittstellen() {
  std::vector<netz::Schnittstelle> eigene;
  for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
    // Only interfaces that are up count. Loopback stays in here, unlike in Rundrufziele().
    if (!(i.flags() & QNetworkInterface::IsUp)) continue;
    for (const QNetworkAddressEntry& e : i.addressEntries())
      if (e.ip().protocol() == QAbstractSocket::IPv4Protocol)
        eigene.push_back({e.ip().toIPv4Address(), e.netmask().toIPv4Address()});
  }
  return eigene;
}

std::vector<netz::Suchziel> Rundrufziele(uint16_t port) {
  std::vector<netz::Suchziel> ziele;
  const auto dazu = [&](uint32_t adresse) {
    const netz::Suchziel z{adresse, port};
    if (std::find(ziele.begin(), ziele.end(), z) == ziele.end()) ziele.push_back(z);
  };
  for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
    const auto f = i.flags();
    if (!(f & QNetworkInterface::IsUp) || !(f & QNetworkInterface::IsRunning) ||
        !(f & QNetworkInterface::CanBroadcast) || (f & QNetworkInterface::IsLoopBack))
      continue;
    for (const QNetworkAddressEntry& e : i.addressEntries())
      if (e.ip().protocol() == QAbstractSocket::IPv4Protocol && !e.broadcast().isNull())
        dazu(e.broadcast().toIPv4Address());
  }
  dazu(0xFFFFFFFFu);
  return ziele;
}

// --- The server's side -------------------------------------------------------

Suchantwort::Suchantwort(QObject* parent) : QObject(parent) {
  socket_ = new QUdpSocket(this);
  connect(socket_, &QUdpSocket::readyRead, this, [this] { lesen(); });
  uhr_.start();
}

bool Suchantwort::an() {
  // A socket that is already bound is left as it is, so a repeated call succeeds without a second
  // bind.
  if (antwortet()) return true;
  // One server per port: a second copy on this machine does not share it.
  return socket_->bind(adresse, port, QAbstractSocket::DontShareAddress);
}

void Suchantwort::aus() {
  socket_->close();
}

bool Suchantwort::antwortet() const {
  return socket_->state() == QAbstractSocket::BoundState;
}

uint16_t Suchantwort::gebundenerPort() const {
  return antwortet() ? socket_->localPort() : 0;
}

void Suchantwort::lesen() {
  while (socket_->hasPendingDatagrams()) {
    const QNetworkDatagram d = datagrammLesen(socket_);
    const QByteArray bytes = d.data();
    const auto nummer = netz::AnfrageLesen(sicht(bytes));
    if (!nummer) continue;
    bool ipv4 = false;
    const uint32_t absender = d.senderAddress().toIPv4Address(&ipv4);
    if (!ipv4 || d.senderPort() <= 0) continue;
    // Counts readable requests, including those that then get no answer; antworten_ grows only
    // when a datagram was really sent.
    ++anfragen_;
    std::optional<netz::Angebot> a = angebot ? angebot() : std::nullopt;
    if (!a) continue;
    // Counted per sender before the look-up of the own addresses, so that a
    // flood of requests costs little more than reading it.
    if (!drossel_.erlaubt(absender, static_cast<uint64_t>(uhr_.elapsed()))) continue;
    // The request's number goes back unchanged, since the searcher drops an offer with any other
    // number.
    a->nummer = *nummer;
    a->adresse = netz::AdresseFuer(
        absender, schnittstellen ? schnittstellen() : std::vector<netz::Schnittstelle>{});
    if (a->adresse == 0) continue;
    const std::string antwort = netz::AngebotBauen(*a);
    if (socket_->writeDatagram(antwort.data(), static_cast<qint64>(antwort.size()),
                               QHostAddress(absender), static_cast<quint16>(d.senderPort())) > 0)
      ++antworten_;
  }
}

// --- The client's side -------------------------------------------------------

Spielsuche::Spielsuche(QObject* parent) : QObject(parent) {
  socket_ = new QUdpSocket(this);
  connect(socket_, &QUdpSocket::readyRead, this, [this] { lesen(); });
  stille_ = new QTimer(this);
  stille_->setSingleShot(true);
  connect(stille_, &QTimer::timeout, this, [this] {
    if (!beantwortet_) emit nichtsGefunden();
  });
  nummer_ = static_cast<uint16_t>(QRandomGenerator::global()->bounded(0x10000));
}

void Spielsuche::suchen() {
  // The 16-bit number wraps from 65535 to 0. Raising it makes late answers to the previous search
  // count as foreign.
  ++nummer_;
  beantwortet_ = false;
  // Port 0 lets the system pick a free port, to which the answers return. A further search keeps
  // the bound socket.
  if (socket_->state() != QAbstractSocket::BoundState) socket_->bind(QHostAddress::AnyIPv4, 0);
  const std::string anfrage = netz::AnfrageBauen(nummer_);
  if (ziele)
    for (const netz::Suchziel& z : ziele())
      socket_->writeDatagram(anfrage.data(), static_cast<qint64>(anfrage.size()),
                             QHostAddress(z.adresse), z.port);
  // Starting again restarts a running wait, so the silence is measured from the latest search.
  stille_->start(stilleMs);
}

void Spielsuche::aus() {
  stille_->stop();
  socket_->close();
  ++nummer_;
}

bool Spielsuche::sucht() const {
  return socket_->state() == QAbstractSocket::BoundState;
}

void Spielsuche::lesen() {
  while (socket_->hasPendingDatagrams()) {
    const QNetworkDatagram d = datagrammLesen(socket_);
    const QByteArray bytes = d.data();
    const auto a = netz::AngebotLesen(sicht(bytes));
    if (!a || a->nummer != nummer_) continue;
    // Set before the signal, and the timer runs on: when it fires, this flag alone holds back
    // nichtsGefunden().
    beantwortet_ = true;
    emit gefunden(QString::fromStdString(a->name),
                  QString::fromStdString(netz::AdresseText(a->adresse)), a->besetzt, a->tempo);
    // A handler may have ended the search.
    if (!sucht()) return;
  }
}

}  // namespace zw
