/*
 * Joins a running game to the other computer in both directions. Received messages are tested by
 * pruefen and carried into partie_ by zugAnwenden; what the game reports through the observer
 * methods is built into messages and leaves through senden. The object registers itself with the
 * Partie as player and as observer, so the Partie has to outlive it.
 */
#include "protocol/peerspieler.h"

#include "common/uebersetzbar.h"

namespace zw::netz {

PeerSpieler::PeerSpieler(Partie& partie) : partie_(partie) {
  partie_.spielerSetzen(TSpielerArt::Peer, this);
  partie_.peerBeobachterSetzen(this);
}

// Takes back both registrations, so that the Partie is not left with pointers to a destroyed
// object.
PeerSpieler::~PeerSpieler() {
  partie_.spielerSetzen(TSpielerArt::Peer, nullptr);
  partie_.peerBeobachterSetzen(nullptr);
}

void PeerSpieler::senden(const std::string& bytes) {
  // While no function is set in senden_, messages are dropped silently.
  if (senden_) senden_(bytes);
}

// --- Received ------------------------------------------------------------------

std::optional<std::string> PeerSpieler::pruefen(const Nachricht& n, Rolle rolle,
                                                bool spielfensterOffen) const {
  Lage l;
  l.rolle = rolle;
  const TBrett& brett = partie_.brett();
  for (int r = 1; r <= 10; ++r)
    for (int c = 1; c <= 10; ++c) l.zustand[r][c] = brett.Zellen[r][c].Zustand;
  l.offenerPeerZug = partie_.offenerPeerZug();
  l.spielfensterOffen = spielfensterOffen;
  // The qualifier is needed: inside the class, plain pruefen names the member with its other
  // parameters.
  if (auto grund = netz::pruefen(n, l)) return grund;
  // Turn by turn the peer chooses when it is to move: after this side's
  // answer has gone out, even while the correction window is still open.
  const TSpielart art = partie_.spielart();
  if (n.tag == 'W' && !partie_.tempoSpiel() && IstNetzspiel(art) &&
      partie_.aktSpieler() == EigeneFarbe(art))
    return formatText(translate("Partie", "Der andere Rechner ist nicht am Zug (%1, %2)."),
                      {std::to_string(n.zelle.zeile), std::to_string(n.zelle.spalte)});
  return std::nullopt;
}

void PeerSpieler::zugAnwenden(const Nachricht& n) {
  endeGesendet_ = false;
  const std::optional<Farbe> eigene = EigeneFarbe(partie_.spielart());
  if (!eigene) return;
  // The peer moves for its own colour, whatever colour its message names.
  const Zug zug{andereFarbe(*eigene), n.zelle.zeile, n.zelle.spalte};
  if (n.tag == 'W')
    partie_.waehlen(zug, n.text);
  else if (n.tag == 'L' || n.tag == 'F')
    partie_.antworten(zug, Zugantwort::beurteilt(n.tag == 'L'));
}

// --- What the game reports -------------------------------------------------------

void PeerSpieler::aufgabeGeoeffnet(int zeile, int spalte) {
  if (!IstNetzspiel(partie_.spielart())) return;
  // The cell must carry this side's own player code, because the receiving decoder refuses any
  // code but that of its peer.
  const Zellcode zelle{static_cast<uint8_t>(zeile), static_cast<uint8_t>(spalte),
                       static_cast<uint8_t>(farbCode(partie_.zugFarbe()))};
  senden(WahlNachricht(zelle, partie_.aufgabe().AufgabeText));
}

void PeerSpieler::antwortGegeben(const Zellcode& zelle, bool richtig) {
  if (!IstNetzspiel(partie_.spielart())) return;
  senden(richtig ? LoesungNachricht(zelle) : FehlerNachricht(zelle));
}

void PeerSpieler::spielBeginnt() {
  // Only the server announces a start. The task kind is read from the current task, which must
  // therefore be set before this call.
  if (partie_.spielart() == TSpielart::NetzServer)
    senden(StartNachricht(partie_.tempoSpiel(), partie_.aufgabe().Aufgabenart));
}

void PeerSpieler::spielGeschlossen() {
  if (partie_.spielart() != TSpielart::NetzServer) return;
  senden(EndeNachricht());
  // Remembers that the "X" has gone out, until zugAnwenden clears it with the next message.
  endeGesendet_ = true;
}

}  // namespace zw::netz
