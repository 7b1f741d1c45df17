/*
 * Switches the answering and searching sides of the local game search from the settings dialog's
 * signals, and hands what a search finds back to the dialog. The offer is built from the program's
 * state when asked for, so nothing has to be updated here as names, tempo or peer change. Where
 * the search sends is set separately.
 */
#include "app/spielsuche.h"

#include <QObject>
#include <cstdio>

#include "app/programm.h"
#include "sockets/netzspiel.h"
#include "sockets/netzsuche.h"
#include "windows/einstellungen.h"

namespace zw {

void spielsucheVerbinden(Programm& p) {
  Suchantwort* antwort = p.Antwort;
  Spielsuche* suche = p.Suche;
  TEinstell* e = p.Einstell;
  // At a start with only the title window there is no dialog yet, so this call joins nothing;
  // einstellungsfenster calls again once it has made the dialog and the session.
  if (!antwort || !suche || !e || !p.Netz) return;

  // Only the server role answers, and only while its socket listens.
  antwort->angebot = [&p]() -> std::optional<netz::Angebot> {
    // The role is checked here too because the session can set spielart back, after a lost
    // connection for example, without any of the dialog's signals below.
    if (!p.Netz || p.einstellungen.spielart != TSpielart::NetzServer || !p.Netz->hoert())
      return std::nullopt;
    netz::Angebot a;
    a.name = p.einstellungen.spieler1Name;
    a.besetzt = p.Netz->peerVerbunden();
    a.tempo = p.partie.tempoSpiel();
    return a;
  };
  // The dialog's choices, after the connection has acted on them (the
  // session joined the same signals before).
  QObject::connect(e, &TEinstell::serverGewaehlt, antwort, [&p, antwort, suche] {
    suche->aus();
    if (p.Netz && p.Netz->hoert()) antwort->an();
  });
  QObject::connect(e, &TEinstell::clientGewaehlt, antwort, [antwort] { antwort->aus(); });
  QObject::connect(e, &TEinstell::netzAusGewaehlt, antwort, [antwort, suche] {
    antwort->aus();
    suche->aus();
  });
  QObject::connect(e, &TEinstell::suchenGewaehlt, suche, [suche] { suche->suchen(); });
  QObject::connect(suche, &Spielsuche::gefunden, e, &TEinstell::spielGefunden);
  QObject::connect(suche, &Spielsuche::nichtsGefunden, e, &TEinstell::nichtsGefunden);
}

void spielsucheInsNetz(Programm& p) {
  if (p.Antwort) p.Antwort->adresse = QHostAddress::AnyIPv4;
  if (!p.Suche) return;
  const QByteArray umgebung = qgetenv("ZAHLENWABE_SUCHZIEL");
  if (!umgebung.isEmpty()) {
    if (auto ziele = netz::SuchzieleLesen(umgebung.toStdString(), netz::kPort)) {
      // The lambda keeps its own copy of the list, since the parsed result ends with this block.
      p.Suche->ziele = [ziele = *ziele] { return ziele; };
      return;
    }
    std::fprintf(stderr,
                 "ZAHLENWABE_SUCHZIEL=%s ist keine Liste von IPv4-Adressen; gesucht wird im "
                 "ganzen lokalen Netz.\n",
                 umgebung.constData());
  }
  // Reached with the variable unset, empty or unreadable; the targets are worked out anew at each
  // call.
  p.Suche->ziele = [] { return Rundrufziele(netz::kPort); };
}

}  // namespace zw
