#pragma once
// The child on the other machine as a player of the game: its received
// messages become the game's peer moves, and what the game reports of this
// side's moves becomes messages ("W", "L", "F"; the server's "S"/"T" and
// "X"). The game knows no message and no role beyond "this colour is the
// peer's"; the bytes and their order are kept here. No sockets: the bytes go
// to the function given to sendenUeber.
#include <functional>
#include <optional>
#include <string>

#include "game/partie.h"
#include "game/spieler.h"
#include "protocol/nachrichten.h"

namespace zw::netz {

class PeerSpieler : public Spieler, public PartieAnzeige {
 public:
  // Takes its place in the game as the peer's player and as the game's
  // second observer; leaves it when destroyed.
  explicit PeerSpieler(Partie& partie);
  ~PeerSpieler() override;
  PeerSpieler(const PeerSpieler&) = delete;
  PeerSpieler& operator=(const PeerSpieler&) = delete;

  // Where the messages to the peer go; and that way, as wired.
  void sendenUeber(std::function<void(const std::string&)> senden) { senden_ = std::move(senden); }
  const std::function<void(const std::string&)>& sendeweg() const { return senden_; }

  // Its moves come as messages: being asked changes nothing.
  void amZug() override {}

  // --- Received --------------------------------------------------------
  // Why a message from the peer cannot be taken now, or nothing.
  std::optional<std::string> pruefen(const Nachricht& n, Rolle rolle, bool spielfensterOffen) const;
  // A checked "W", "L" or "F": the peer's move in the game.
  void zugAnwenden(const Nachricht& n);
  // A new peer connected: nothing it sends can be late from an earlier game.
  void neuerPeer() { endeGesendet_ = false; }
  // The server has closed a game ("X") since the peer's last move it took:
  // a message the game cannot take may belong to the ended game.
  bool vielleichtVerspaetet() const { return endeGesendet_; }

  // --- What the game reports, as messages ----------------------------------
  void zelleGeaendert(int, int) override {}
  void aufgabeGeoeffnet(int zeile, int spalte) override;
  void antwortGegeben(const Zellcode& zelle, bool richtig) override;
  void spielBeginnt() override;
  void spielGeschlossen() override;

 private:
  void senden(const std::string& bytes);

  Partie& partie_;
  std::function<void(const std::string&)> senden_;
  bool endeGesendet_ = false;
};

}  // namespace zw::netz
