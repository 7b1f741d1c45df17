#pragma once
// Places a position in a game for a test: cells taken, a given player to
// move, a won game, a task text to draw. Tests only; the program changes a
// game through its own calls.
#include <string>

#include "game/partie.h"

namespace zw {

struct PartieStellung {
  static TBrett& brett(Partie& s) { return s.brett_; }
  static TAufgabe& aufgabe(Partie& s) { return s.aufgabe_; }
  static Computerspieler& computer(Partie& s) { return s.standard_.zustand(); }
  static Farbe& aktSpieler(Partie& s) { return s.aktSpieler_; }
  static bool& spielEnde(Partie& s) { return s.spielEnde_; }
  // The steps the move calls are made of, one at a time.
  static bool zelleWaehlen(Partie& s, int zeile, int spalte) {
    return s.zelleWaehlen(zeile, spalte);
  }
  static bool aufgabeStellen(Partie& s) { return s.aufgabeStellen(); }
  static bool antwortPruefen(Partie& s, const std::string& eingabe) {
    return s.antwortPruefen(eingabe);
  }
  static bool antwortAuswerten(Partie& s) { return s.antwortAuswerten(); }
  static bool zugBeenden(Partie& s) { return s.zugBeenden(); }
  static bool computerAmZug(const Partie& s) { return s.computerAmZug(); }
  static bool siegMelden(Partie& s) { return s.siegMelden(); }
  static bool computerZelleZeigen(Partie& s) { return s.computerZelleZeigen(); }
  static bool computerAntworten(Partie& s) { return s.computerAntworten(); }
  static void SpielerWechsel(Partie& s) { s.SpielerWechsel(); }
  // The peer's messages as its player passes them on.
  static void peerWahl(Partie& s, const Zellcode& z, const std::string& aufgabe) {
    s.waehlen(peerZug(s, z), aufgabe);
  }
  static void peerErgebnis(Partie& s, const Zellcode& z, bool richtig) {
    s.antworten(peerZug(s, z), Zugantwort::beurteilt(richtig));
  }
  static Zug peerZug(const Partie& s, const Zellcode& z) {
    return {andereFarbe(*EigeneFarbe(s.spielart())), z.zeile, z.spalte};
  }
};

}  // namespace zw
