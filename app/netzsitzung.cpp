#include "app/netzsitzung.h"

#include <QCoreApplication>
#include <QMenu>
#include <QWidget>

#include "app/lernstandsitzung.h"
#include "app/start.h"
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

Netzsitzung::Netzsitzung(Programm& programm, QObject* parent) : QObject(parent), p_(programm) {
  Netzspiel* netz = p_.Netz;
  connect(netz, &Netzspiel::peerAngenommen, this, [this] { SSocketClientConnect(); });
  connect(netz, &Netzspiel::clientVerbindungSteht, this, [this] { CSocketConnect(); });
  connect(netz, &Netzspiel::clientBeendet, this, [this] { CSocketDisconnect(); });
  connect(netz, &Netzspiel::verloren, this, [this](netz::Rolle r) { verbindungVerloren(r); });
  connect(netz, &Netzspiel::nachrichtEmpfangen, this,
          [this](netz::Rolle r, const netz::Nachricht& n) { empfangen(r, n); });
  connect(netz, &Netzspiel::abgelehnt, this, [this](const std::string& g) { ablehnen(g); });

  TEinstell* e = p_.Einstell;
  // With a class list the child at this machine picks its name as its side
  // takes its role, before any connection: the server waits for a client
  // only then, and the name sent is the one picked. Escape: back to a game on
  // this machine.
  connect(e, &TEinstell::serverGewaehlt, this, [this](bool ok) {
    const auto weiter = [this, ok](const QStringList& namen) {
      p_.einstellungen.spieler1Name = namen.value(0).toStdString();
      p_.Einstell->namenZeigen();
      serverGewaehlt(ok);
    };
    const QString platz = QCoreApplication::translate("Netzsitzung", "1. Spieler (Server)");
    // The client's connection of an earlier choice ends now, not only once
    // the name is picked: this machine is no client any more.
    clientBeenden();
    if (!werSpieltFragen(p_, {platz}, weiter, [this] { rolleAufgegeben(); })) serverGewaehlt(ok);
  });
  connect(e, &TEinstell::clientGewaehlt, netz, [this, netz] {
    netz->serverAus();
    const auto weiter = [this](const QStringList& namen) {
      p_.einstellungen.spieler1Name = p_.einstellungen.spieler2Name = namen.value(0).toStdString();
      p_.Einstell->namenZeigen();
    };
    const QString platz = QCoreApplication::translate("Netzsitzung", "2. Spieler (Client)");
    werSpieltFragen(p_, {platz}, weiter, [this] { rolleAufgegeben(); });
  });
  connect(e, &TEinstell::verbindenGewaehlt, this, [this](const QString& a) { verbinden(a); });
  connect(e, &TEinstell::netzAusGewaehlt, netz, [netz] {
    netz->clientAus();
    netz->serverAus();
  });
}

Netzsitzung::~Netzsitzung() = default;

void Netzsitzung::rolleAufgegeben() {
  p_.einstellungen.spielart = TSpielart::MenschGegenComputer;
  p_.Einstell->netzBeendet();
}

// --- The connection's reports ----------------------------------------------

void Netzsitzung::SSocketClientConnect() {
  const uint64_t peer = p_.Netz->peerNummer();
  p_.peer.neuerPeer();
  modal::message(vorne(), verbunden(), [this, peer] {
    // The peer may have gone while the box was open.
    if (p_.Netz->peerNummer() != peer || !p_.Netz->peerVerbunden()) return;
    p_.Einstell->close();
    p_.Netz->senden(netz::NameNachricht(p_.einstellungen.spieler1Name));
  });
}

void Netzsitzung::CSocketConnect() {
  p_.Netz->senden(netz::NameNachricht(p_.einstellungen.spieler2Name));
  p_.Einstell->clientVerbunden();
}

void Netzsitzung::CSocketDisconnect() {
  p_.Titelbild->spielstartFreigeben(true);
  if (p_.Spielfeld) p_.Spielfeld->schliessenOhneNachricht();
  p_.einstellungen.spielart = TSpielart::MenschGegenComputer;
  p_.Einstell->netzBeendet();
}

void Netzsitzung::verbindungVerloren(netz::Rolle rolle) {
  if (p_.Spielfeld) p_.Spielfeld->schliessenOhneNachricht();
  // The peer that was just greeted has gone: only the error is true now.
  if (rolle == netz::Rolle::Server) modal::closeMessages(verbunden());
  modal::message(vorne(), verbindungsfehler(), [this, rolle] {
    if (rolle == netz::Rolle::Client) {
      CSocketDisconnect();
    } else {
      // The server plays into the void no more: back to a game on this machine.
      p_.einstellungen.spielart = TSpielart::MenschGegenComputer;
      p_.Einstell->netzBeendet();
    }
  });
}

void Netzsitzung::empfangen(netz::Rolle rolle, const netz::Nachricht& n) {
  if (auto grund = p_.peer.pruefen(n, rolle, spielOffen())) {
    // A move of the game the server has just closed, sent before the peer
    // saw the "X": it has no place in the next game.
    if (!p_.peer.vielleichtVerspaetet()) ablehnen(*grund);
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
  if (p_.Korrektur && p_.Korrektur->isVisible()) p_.Korrektur->close();
  switch (n.tag) {
    case 'N':
      if (rolle == netz::Rolle::Server) {
        p_.einstellungen.spieler2Name = NameBereinigen(n.text);
      } else {
        p_.einstellungen.spieler1Name = NameBereinigen(n.text);
        p_.Einstell->close();
        p_.Titelbild->spielstartFreigeben(false);
      }
      break;
    case 'S':
    case 'T':
      if (rolle != netz::Rolle::Client) break;
      p_.partie.aufgabenartSetzen(n.art);
      p_.partie.tempoSetzen(n.tag == 'T');
      // The client's game window is made for the server's first game.
      if (Spielfenster* f = spielfenster(p_))
        f->setWindowTitle(QCoreApplication::translate("Netzsitzung", "Spieler: %1")
                              .arg(QString::fromStdString(p_.einstellungen.spieler2Name)));
      // The board is set up before the next message is taken.
      clientSpielStarten();
      break;
    case 'W':
    case 'L':
    case 'F':
      // The peer's move, as its player turns it into the game's call.
      p_.peer.zugAnwenden(n);
      break;
    case 'X':
      if (rolle == netz::Rolle::Client && spielOffen()) p_.Spielfeld->durchServerSchliessen();
      break;
    default:
      break;
  }
}

void Netzsitzung::clientSpielStarten() {
  Spielfenster* f = p_.Spielfeld;
  if (!f || !p_.Netz->clientAktiv() || f->isVisible()) return;
  f->SpielZeigen();
}

// --- The settings dialog's choices -------------------------------------------

void Netzsitzung::clientBeenden() {
  if (p_.Netz->clientAktiv()) {
    p_.Netz->clientStill();
    p_.Titelbild->spielstartFreigeben(true);
    p_.Einstell->clientBeendet();
  }
}

void Netzsitzung::serverGewaehlt(bool adresseGelesen) {
  // The client's connection of an earlier choice ends.
  clientBeenden();
  if (adresseGelesen && !p_.Netz->serverAn())
    modal::message(p_.Einstell,
                   QCoreApplication::translate("Netzsitzung",
                                               "Auf Port %1 kann nicht gewartet werden:\nDer Port "
                                               "ist belegt, vielleicht von einem anderen "
                                               "Zahlenwabe.")
                       .arg(p_.Netz->port));
}

void Netzsitzung::verbinden(const QString& adresse) {
  Netzspiel* netz = p_.Netz;
  if (netz->clientAktiv()) {
    if (adresse != netz->clientAdresse())
      modal::message(p_.Einstell,
                     QCoreApplication::translate("Netzsitzung",
                                                 "Die Verbindung zu %1 besteht schon oder wird "
                                                 "gerade aufgebaut.")
                         .arg(netz->clientAdresse()));
    return;
  }
  netz->clientAn(adresse);
}

bool Netzsitzung::spielOffen() const {
  return p_.Spielfeld && p_.Spielfeld->isVisible();
}

QWidget* Netzsitzung::vorne() const {
  if (spielOffen()) return p_.Spielfeld;
  if (p_.Einstell->isVisible()) return p_.Einstell;
  return p_.Titelbild;
}

}  // namespace zw
