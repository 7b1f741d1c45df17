// Keyboard play on the board and what is drawn over the cells: the arrow
// keys move a focus ring, Enter or Space choose the focused cell as a click
// would; after a win the winning chain is outlined. Nothing of this is drawn
// before it is needed, so a game played with the mouse looks as always.
#include <QKeyEvent>

#include "board/spiel.h"
#include "windows/spielfeld.h"
#include "windows/zeichnen.h"

namespace zw {

void Spielfenster::tastaturEinrichten() {
  // Tab reaches the board; a click does not move the focus.
  BrettFlaeche->setFocusPolicy(Qt::TabFocus);
}

void Spielfenster::fokusBeschreiben() {
  const TZelle& zelle = p_.partie.brett().Zellen[fokus_.Zeile][fokus_.Spalte];
  BrettFlaeche->setAccessibleDescription(
      QString::fromStdString(ZellBeschreibung(fokus_, zelle.Zustand)) + QStringLiteral(". ") +
      statusText_);
}

bool Spielfenster::brettTaste(const QKeyEvent* k) {
  const auto pfeil = [&]() -> std::optional<Pfeil> {
    switch (k->key()) {
      case Qt::Key_Left:
        return Pfeil::Links;
      case Qt::Key_Right:
        return Pfeil::Rechts;
      case Qt::Key_Up:
        return Pfeil::Hoch;
      case Qt::Key_Down:
        return Pfeil::Runter;
      default:
        return std::nullopt;
    }
  }();
  if (pfeil) {
    // The first key only shows the ring where it is.
    fokusSetzen(fokusSichtbar_ ? FokusSchritt(fokus_, *pfeil) : fokus_);
    return true;
  }
  if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
    BrettFlaeche->setFocus(Qt::TabFocusReason);
    fokusSetzen(fokus_);
    return true;
  }
  const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
  const bool leertaste = k->key() == Qt::Key_Space;
  // While a task is open Enter belongs to the answer; Space does nothing.
  if (!(enter || leertaste) || partie().aufgabeOffen()) return false;
  if (!fokusSichtbar_) {
    if (enter) return false;
    fokusSetzen(fokus_);
    return true;
  }
  // Exactly as a click in the middle of the focused cell.
  const TPunkt m = ZellMitte(p_.partie.brett().Zellen[fokus_.Zeile][fokus_.Spalte]);
  brettGeklickt(m.x, m.y);
  return true;
}

void Spielfenster::fokusSetzen(TZellort zelle) {
  const TZellort alt = fokus_;
  fokus_ = zelle;
  fokusSichtbar_ = true;
  if (!(alt == zelle)) zelleNeuZeichnen(alt.Zeile, alt.Spalte);
  zelleNeuZeichnen(zelle.Zeile, zelle.Spalte);
  fokusBeschreiben();
}

void Spielfenster::zelleNeuZeichnen(int zeile, int spalte) {
  zelleZeichnen(zeile, spalte);
  const Partie& spiel = partie();
  const TZelle& zelle = p_.partie.brett().Zellen[zeile][spalte];
  const auto& peer = spiel.offenerPeerZug();
  if (peer && peer->zeile == zeile && peer->spalte == spalte)
    AufgabeInZelle(zelle, QString::fromStdString(spiel.peerAufgabe()), canvas());
  const bool eigene = (spiel.aufgabeOffen() || spiel.computerZieht()) &&
                      spiel.zugZeile() == zeile && spiel.zugSpalte() == spalte &&
                      zelle.Zustand == kGewaehlt;
  if (eigene)
    AufgabeInZelle(zelle, QString::fromStdString(p_.partie.aufgabe().AufgabeText), canvas());
  markenAufZelle(zeile, spalte);
}

void Spielfenster::markenAufZelle(int zeile, int spalte) {
  const TZelle& zelle = p_.partie.brett().Zellen[zeile][spalte];
  for (const TZellort& z : partie().siegKette())
    if (z.Zeile == zeile && z.Spalte == spalte) SiegKetteUmranden(p_.partie.brett(), {z}, canvas());
  if (fokusSichtbar_ && fokus_.Zeile == zeile && fokus_.Spalte == spalte) {
    FokusRingZeichnen(zelle, canvas());
    fokusBeschreiben();
  }
}

void Spielfenster::markenZeichnen() {
  SiegKetteUmranden(p_.partie.brett(), partie().siegKette(), canvas());
  gezeichneteKette_ = partie().siegKette().size();
  if (!fokusSichtbar_) return;
  FokusRingZeichnen(p_.partie.brett().Zellen[fokus_.Zeile][fokus_.Spalte], canvas());
  fokusBeschreiben();
}

}  // namespace zw
