#include "app/netzsitzung.h"

#include <QCoreApplication>
#include <QMenu>
#include <QWidget>

#include "common/spielername.h"
#include "sockets/netzspiel.h"
#include "windows/einstellungen.h"
#include "windows/korrektur.h"
#include "windows/spielfeld.h"
#include "windows/titelbild.h"

namespace zw {

namespace {
// Looked up each time (after the language is loaded): the greeting is closed
// again by its text.
QString verbindungsfehler() {
  return QCoreApplication::translate("Netzsitzung", "Verbindungsfehler\nSpielabbruch!");
}
QString verbunden() {
  return QCoreApplication::translate(
      "Netzsitzung",
      "Verbindung hergestellt!\nNach Auswahl einer Aufgabenart wird das Spiel gestartet!");
}
}  // namespace

Netzsitzung::Netzsitzung(Netzspiel& verbindung, netz::PeerSpieler& peer, Partie& partie,
                         Einstellungen& einstellungen, TEinstell& einstell, TTitelbild& titel,
                         std::unique_ptr<Netzfenster> fenster, QObject* parent)
    : QObject(parent),
      netz_(verbindung),
      peer_(peer),
      partie_(partie),
      einstellungen_(einstellungen),
      einstell_(einstell),
      titel_(titel),
      fenster_(std::move(fenster)) {
  Netzspiel* n = &netz_;
  connect(n, &Netzspiel::peerAngenommen, this, [this] { SSocketClientConnect(); });
  connect(n, &Netzspiel::clientVerbindungSteht, this, [this] { CSocketConnect(); });
  connect(n, &Netzspiel::clientBeendet, this, [this] { CSocketDisconnect(); });
  connect(n, &Netzspiel::verloren, this, [this](netz::Rolle r) { verbindungVerloren(r); });
  connect(n, &Netzspiel::nachrichtEmpfangen, this,
          [this](netz::Rolle r, const netz::Nachricht& n) { empfangen(r, n); });
  connect(n, &Netzspiel::abgelehnt, this, [this](const std::string& g) { ablehnen(g); });

  TEinstell* e = &einstell_;
  // With a class list the child at this machine picks its name as its side
  // takes its role, before any connection: the server waits for a client
  // only then, and the name sent is the one picked. Escape: back to a game on
  // this machine.
  connect(e, &TEinstell::serverGewaehlt, this, [this](bool ok) {
    const auto weiter = [this, ok](const QStringList& namen) {
      einstellungen_.spieler1Name = namen.value(0).toStdString();
      einstell_.namenZeigen();
      serverGewaehlt(ok);
    };
    const QString platz = QCoreApplication::translate("Netzsitzung", "1. Spieler (Server)");
    // The client's connection of an earlier choice ends now, not only once
    // the name is picked: this machine is no client any more.
    clientBeenden();
    if (!fenster_->werSpieltFragen({platz}, weiter, [this] { rolleAufgegeben(); }))
      serverGewaehlt(ok);
  });
  connect(e, &TEinstell::clientGewaehlt, n, [this] {
    netz_.serverAus();
    const auto weiter = [this](const QStringList& namen) {
      einstellungen_.spieler1Name = einstellungen_.spieler2Name = namen.value(0).toStdString();
      einstell_.namenZeigen();
    };
    const QString platz = QCoreApplication::translate("Netzsitzung", "2. Spieler (Client)");
    fenster_->werSpieltFragen({platz}, weiter, [this] { rolleAufgegeben(); });
  });
  connect(e, &TEinstell::verbindenGewaehlt, this, [this](const QString& a) { verbinden(a); });
  connect(e, &TEinstell::netzAusGewaehlt, n, [this] {
    netz_.clientAus();
    netz_.serverAus();
  });
}

Netzsitzung::~Netzsitzung() = default;

void Netzsitzung::rolleAufgegeben() {
  einstellungen_.spielart = TSpielart::MenschGegenComputer;
  einstell_.netzBeendet();
}

// --- The connection's reports ----------------------------------------------

void Netzsitzung::SSocketClientConnect() {
  const uint64_t peer = netz_.peerNummer();
  peer_.neuerPeer();
  modal::message(vorne(), verbunden(), [this, peer] {
    // The peer may have gone while the box was open.
    if (netz_.peerNummer() != peer || !netz_.peerVerbunden()) return;
    einstell_.close();
    netz_.senden(netz::NameNachricht(einstellungen_.spieler1Name));
  });
}

void Netzsitzung::CSocketConnect() {
  netz_.senden(netz::NameNachricht(einstellungen_.spieler2Name));
  einstell_.clientVerbunden();
}

void Netzsitzung::CSocketDisconnect() {
  titel_.spielstartFreigeben(true);
  if (Spielfenster* f = fenster_->spielfensterGemacht()) f->schliessenOhneNachricht();
  einstellungen_.spielart = TSpielart::MenschGegenComputer;
  einstell_.netzBeendet();
}

void Netzsitzung::verbindungVerloren(netz::Rolle rolle) {
  if (Spielfenster* f = fenster_->spielfensterGemacht()) f->schliessenOhneNachricht();
  // The peer that was just greeted has gone: only the error is true now.
  if (rolle == netz::Rolle::Server) modal::closeMessages(verbunden());
  modal::message(vorne(), verbindungsfehler(), [this, rolle] {
    if (rolle == netz::Rolle::Client) {
      CSocketDisconnect();
    } else {
      // The server plays into the void no more: back to a game on this machine.
      einstellungen_.spielart = TSpielart::MenschGegenComputer;
      einstell_.netzBeendet();
    }
  });
}

void Netzsitzung::empfangen(netz::Rolle rolle, const netz::Nachricht& n) {
  if (auto grund = peer_.pruefen(n, rolle, spielOffen())) {
    // A move of the game the server has just closed, sent before the peer
    // saw the "X": it has no place in the next game.
    if (!peer_.vielleichtVerspaetet()) ablehnen(*grund);
    return;
  }
  anwenden(rolle, n);
}

void Netzsitzung::ablehnen(const std::string& grund) {
  // One box at a time; what is refused while it shows is dropped as well.
  if (ablehnungOffen_) return;
  ablehnungOffen_ = true;
  modal::message(
      vorne(),
      QCoreApplication::translate("Netzsitzung", "Nachricht vom anderen Rechner abgelehnt:\n%1")
          .arg(QString::fromStdString(grund)),
      [this] { ablehnungOffen_ = false; });
}

void Netzsitzung::anwenden(netz::Rolle rolle, const netz::Nachricht& n) {
  if (Korrekturfenster* k = fenster_->korrektur(); k && k->isVisible()) k->close();
  switch (n.tag) {
    case 'N':
      if (rolle == netz::Rolle::Server) {
        einstellungen_.spieler2Name = NameBereinigen(n.text);
      } else {
        einstellungen_.spieler1Name = NameBereinigen(n.text);
        einstell_.close();
        titel_.spielstartFreigeben(false);
      }
      break;
    case 'S':
    case 'T':
      if (rolle != netz::Rolle::Client) break;
      partie_.aufgabenartSetzen(n.art);
      partie_.tempoSetzen(n.tag == 'T');
      // The client's game window is made for the server's first game.
      if (Spielfenster* f = fenster_->spielfenster())
        f->setWindowTitle(QCoreApplication::translate("Netzsitzung", "Spieler: %1")
                              .arg(QString::fromStdString(einstellungen_.spieler2Name)));
      // The board is set up before the next message is taken.
      clientSpielStarten();
      break;
    case 'W':
    case 'L':
    case 'F':
      // The peer's move, as its player turns it into the game's call.
      peer_.zugAnwenden(n);
      break;
    case 'X':
      if (rolle == netz::Rolle::Client && spielOffen())
        fenster_->spielfensterGemacht()->durchServerSchliessen();
      break;
    default:
      break;
  }
}

void Netzsitzung::clientSpielStarten() {
  Spielfenster* f = fenster_->spielfensterGemacht();
  if (!f || !netz_.clientAktiv() || f->isVisible()) return;
  f->SpielZeigen();
}

// --- The settings dialog's choices -------------------------------------------

void Netzsitzung::clientBeenden() {
  if (netz_.clientAktiv()) {
    netz_.clientStill();
    titel_.spielstartFreigeben(true);
    einstell_.clientBeendet();
  }
}

void Netzsitzung::serverGewaehlt(bool adresseGelesen) {
  // The client's connection of an earlier choice ends.
  clientBeenden();
  if (adresseGelesen && !netz_.serverAn())
    modal::message(&einstell_,
                   QCoreApplication::translate("Netzsitzung",
                                               "Auf Port %1 kann nicht gewartet werden:\nDer Port "
                                               "ist belegt, vielleicht von einem anderen "
                                               "Zahlenwabe.")
                       .arg(netz_.port));
}

void Netzsitzung::verbinden(const QString& adresse) {
  Netzspiel* netz = &netz_;
  if (netz->clientAktiv()) {
    if (adresse != netz->clientAdresse())
      modal::message(&einstell_,
                     QCoreApplication::translate("Netzsitzung",
                                                 "Die Verbindung zu %1 besteht schon oder wird "
                                                 "gerade aufgebaut.")
                         .arg(netz->clientAdresse()));
    return;
  }
  netz->clientAn(adresse);
}

bool Netzsitzung::spielOffen() const {
  const Spielfenster* f = fenster_->spielfensterGemacht();
  return f && f->isVisible();
}

QWidget* Netzsitzung::vorne() const {
  if (spielOffen()) return fenster_->spielfensterGemacht();
  if (einstell_.isVisible()) return &einstell_;
  return &titel_;
}

}  // namespace zw
