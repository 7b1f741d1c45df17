#pragma once
// Who plays a colour, as the game asks it: when the turn passes to a player,
// the game calls amZug(); the player reports its move back through the
// game's calls (the child's through the game window, the computer's from its
// own pointer walk, the peer's from the network).
namespace zw {

class Spieler {
 public:
  virtual ~Spieler() = default;
  // It is this player's turn and nothing of the game is open.
  virtual void amZug() = 0;
};

// A player whose moves come from outside when they come: the child at this
// screen (clicks and keys) and the child on the other machine (its messages).
// Being asked changes nothing; the game waits for its input.
class WartenderSpieler : public Spieler {
 public:
  void amZug() override {}
};

}  // namespace zw
