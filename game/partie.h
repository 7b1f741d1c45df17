#pragma once
// One game from its start to the win: the board, who plays each colour,
// whose turn it is, the own open task and the peer's open one, tempo, the
// win and the win counts. Every player (the child through the game window,
// the computer, the peer through its messages) moves through the same
// calls; the window draws what the game reports and the peer's player sends
// it. No window, no Qt: the waits of a turn (for an answer, for the pointer,
// for the correction window) happen between the calls, in the window.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "board/brett.h"
#include "board/suche.h"
#include "common/zufall.h"
#include "computer/computerspieler.h"
#include "computer/staerke.h"
#include "computer/strategie.h"
#include "game/spieler.h"
#include "game/zellcode.h"
#include "tasks/aufgaben.h"
#include "tasks/beantwortete_aufgabe.h"

namespace zw {

// The five game modes. The settings keep the mode as the byte Spielart, with
// these values.
enum class TSpielart : uint8_t {
  MenschGegenComputer = 0,
  ComputerGegenMensch = 1,
  MenschGegenMensch = 2,
  NetzServer = 3,
  NetzClient = 4,
};

bool IstNetzspiel(TSpielart art);
// Our colour in a network game: yellow on the server, pink on the client;
// nothing in a game on this machine.
std::optional<Farbe> EigeneFarbe(TSpielart art);

// Who plays a colour.
enum class TSpielerArt : uint8_t {
  Kind,      // a child at this screen
  Computer,  // the computer of this machine
  Peer,      // the child on the other machine
};

// The name the settings give the computer's player, exactly: "pc" is a
// child's name.
inline constexpr std::string_view kComputerName = "PC";
inline bool IstComputerName(std::string_view name) {
  return name == kComputerName;
}

// Who plays this colour in a game of this mode, from the players' names as
// the settings hold them: the peer the other machine's colour; the computer
// a player named "PC", except when two children play at this screen without
// the test mode; every other player a child. The one place that reads a
// name for it.
TSpielerArt SpielerArtFuer(Farbe farbe, TSpielart art, bool testmodus,
                           const std::string& spieler1Name, const std::string& spieler2Name);

// What a game reports to the window that shows it: every change of the
// board, of the player to move, of the own task and of the win, as it
// happens. Nothing else changes them.
class PartieAnzeige {
 public:
  virtual ~PartieAnzeige() = default;
  // The state of a cell changed, or the peer's task in it: draw it again.
  virtual void zelleGeaendert(int zeile, int spalte) = 0;
  // The task of the child or the computer opened in this cell.
  virtual void aufgabeGeoeffnet(int zeile, int spalte) = 0;
  // Every cell is free again (a new game, a board set up afresh).
  virtual void brettNeu() {}
  // A move has ended: the player to move as it stands now, or the winner.
  virtual void amZugGeaendert() {}
  // The own task (the child's or the computer's) is closed: nothing to
  // answer any more.
  virtual void aufgabeGeschlossen() {}
  // The child answered wrongly: the task with its solution shows until the
  // child has seen it (Partie::zugBeenden).
  virtual void korrekturZeigen(int zeile, const std::string& aufgabe, const std::string& loesung) {
    (void)zeile, (void)aufgabe, (void)loesung;
  }
  // The game is won, shown after the moves that followed it; the chain is
  // the winner's shortest one. gratulieren: this side congratulates.
  virtual void gewonnen(Farbe sieger, const std::vector<TZellort>& kette, bool gratulieren) {
    (void)sieger, (void)kette, (void)gratulieren;
  }
  // The answer of this side's move (the child's or the computer's) has been
  // judged: right, the cell is taken; wrong, it is given up.
  virtual void antwortGegeben(const Zellcode& zelle, bool richtig) { (void)zelle, (void)richtig; }
  // A game starts with its players ready (startMelden), and its window
  // closes (schliessen).
  virtual void spielBeginnt() {}
  virtual void spielGeschlossen() {}
};

// Where the own turn of this side stands. The game is won besides (spielEnde()):
// in a tempo game the peer may win while a task of this side is open.
enum class Phase : uint8_t {
  Wartet,        // no own move open: a cell may be picked, the computer may begin
  AufgabeOffen,  // the child's task is open for its answer
  Korrektur,     // the child answered wrongly; the correction shows
  ComputerZug,   // the computer has chosen and moves its pointer
};

// What a source of repeated tasks is asked for a child's draw.
struct Wiederholungsfrage {
  const std::string& name;  // the child's name as shown in the game
  int32_t art = 0;
  int32_t bereich = 0;
  int32_t feldgroesse = 0;
  const TextBreite& breite;  // the width rule's measure
  uint64_t partie = 0;       // the game, counted since the program started
};

// A task asked again.
struct WiederholteAufgabe {
  std::string aufgabe;
  std::string loesung;
};

// Who makes a move, in which cell.
struct Zug {
  Farbe farbe = Farbe::Gelb;
  int zeile = 0;
  int spalte = 0;
};

// A player's answer to its open task: typed at this machine, or judged on
// the peer's (its typed answer never comes over the wire).
struct Zugantwort {
  std::string eingabe;
  std::optional<bool> richtig;
  static Zugantwort getippt(std::string eingabe) { return {std::move(eingabe), std::nullopt}; }
  static Zugantwort beurteilt(bool richtig) { return {std::string(), richtig}; }
};

class Partie {
 public:
  // The players' names are the settings' own: who plays each colour is
  // decided from them when a game starts, and the names shown are read where
  // they are kept.
  Partie(Zufall& zufall, const std::string& spieler1Name, const std::string& spieler2Name);

  // --- What the windows read ----------------------------------------------
  // The board, the current task and the computer's state.
  const TBrett& brett() const { return brett_; }
  const TAufgabe& aufgabe() const { return aufgabe_; }
  const Computerspieler& computer() const { return standard_.zustand(); }
  // Games won since the program started.
  int32_t siege(Farbe farbe) const { return siege_[farbe]; }
  TSpielart spielart() const { return spielart_; }
  int32_t zahlenbereich() const { return zahlenbereich_; }  // 0..3
  Farbe aktSpieler() const { return aktSpieler_; }
  bool spielEnde() const { return spielEnde_; }
  // Both sides of a network game move at will.
  bool tempoSpiel() const { return tempoSpiel_; }
  // The computer plays both sides.
  bool testmodus() const { return testmodus_; }
  // How strong the computer plays; "stark" unless the settings say otherwise.
  Staerke staerke() const { return standard_.staerke(); }
  Phase phase() const { return phase_; }
  // The child's task is open, or its correction shows: no further cell can
  // be picked.
  bool aufgabeOffen() const { return phase_ == Phase::AufgabeOffen || phase_ == Phase::Korrektur; }
  bool computerZieht() const { return phase_ == Phase::ComputerZug; }
  // The peer's chosen cell whose answer has not come yet, and its task.
  const std::optional<Zellcode>& offenerPeerZug() const { return offenerPeerZug_; }
  const std::string& peerAufgabe() const { return peerAufgabe_; }

  // --- What the program and the game window set ------------------------------
  // The board's cell size and origin in the game window: a fresh board,
  // every cell free, no target of the computer, yellow to move, not won.
  void brettEinrichten(int32_t feldgroesse, int32_t ursprungX, int32_t ursprungY);
  // The win counts start again from 0.
  void siegeZuruecksetzen();
  // The task kind (100 ... 410) of the games from now on.
  void aufgabenartSetzen(int32_t art) { aufgabe_.Aufgabenart = art; }
  // The number range 0..3 of the tasks from now on.
  void zahlenbereichSetzen(int32_t bereich) { zahlenbereich_ = bereich; }
  void tempoSetzen(bool tempo) { tempoSpiel_ = tempo; }
  void testmodusSetzen(bool an) { testmodus_ = an; }
  void staerkeSetzen(Staerke s) { standard_.staerkeSetzen(s); }
  // How the computer chooses its cells and answers; the standard strategy
  // at the strength set unless another is given (not owned; nullptr: the
  // standard one).
  void strategieSetzen(Zugstrategie* strategie) { strategie_ = strategie ? strategie : &standard_; }

  // Wiring, each optional: who shows the game; the peer player, told every
  // change after the window; the width of a task text in the board font.
  void anzeigeSetzen(PartieAnzeige* anzeige) { anzeige_ = anzeige; }
  void peerBeobachterSetzen(PartieAnzeige* peer) { peerBeobachter_ = peer; }
  void textBreiteSetzen(TextBreite breite) { textBreite_ = std::move(breite); }
  // A child's answer at this screen has been judged (called from
  // antwortAuswerten); the millisecond clock that times it. The computer's
  // answers, the peer's and those of the test mode are not reported.
  void beantwortetMeldenAn(std::function<void(const BeantworteteAufgabe&)> melden) {
    aufgabeBeantwortet_ = std::move(melden);
  }
  const std::function<void(const BeantworteteAufgabe&)>& beantwortetMeldung() const {
    return aufgabeBeantwortet_;
  }
  void uhrSetzen(std::function<int64_t()> uhrMs) { uhrMs_ = std::move(uhrMs); }
  // A task to ask a child at this screen again instead of a new one; asked
  // in aufgabeStellen for the child's own draws only, never for the
  // computer's, the peer's or the test mode's. Nothing (or unset): the
  // generator draws as always.
  void wiederholungSetzen(
      std::function<std::optional<WiederholteAufgabe>(const Wiederholungsfrage&)> wiederholen) {
    aufgabeWiederholen_ = std::move(wiederholen);
  }
  // Counts the games since the program started; the first is 1.
  uint64_t partieNummer() const { return partieNummer_; }

  // --- The game --------------------------------------------------------
  // A new game in this mode: every cell free, the computer's counters and
  // targets cleared, no task open, yellow to move.
  void starten(TSpielart art);
  // The game starts with its players ready: told to the observers (the
  // server's peer player tells the client the task kind).
  void startMelden();
  // The game's window closes: told to the observers.
  void schliessen();
  // The game's window closed: an open task or computer turn ends where it
  // is (its cell stays chosen until the next game).
  void abbrechen();
  // The players: who is asked when the turn passes to a child at this
  // screen, the computer or the peer. Not owned.
  void spielerSetzen(TSpielerArt art, Spieler* spieler);
  // The turn goes to the player to move now, unless the game is over or a
  // move is open.
  void weiter();
  // Who plays this colour in the game, as decided at its start.
  TSpielerArt spielerArt(Farbe farbe) const { return spielerArten_[farbe]; }
  // This colour is played by a computer: this machine's, or the other
  // machine's (the peer's player is named "PC" there). Decided at the start.
  bool vomComputerGespielt(Farbe farbe) const { return vomComputer_[farbe]; }
  const std::string& spielerName(Farbe farbe) const;
  // Not a tempo game and the peer is to move: this side waits.
  bool peerAmZug() const;
  // The comma belongs to answers in the decimal number ranges.
  bool kommaErlaubt() const { return zahlenbereich_ == 2 || zahlenbereich_ == 3; }
  // The winner of this game; nothing while nobody has won.
  std::optional<Farbe> sieger() const { return sieger_; }

  // --- The moves of every player ------------------------------------------
  // The same calls for the child at this screen, the computer (its pointer
  // walk reaching the cell and the enter key) and the peer (its messages).
  // The peer's move may run beside this side's own in a tempo game.
  //
  // The player of zug.farbe chooses this cell: the child's cell turns chosen
  // and its task is drawn and shown; the computer's chosen cell shows its
  // task; the peer's cell turns chosen with the task its machine drew
  // (`aufgabe`), and an earlier one of its whose answer has not come is set
  // free. False when the cell cannot be chosen now, or that colour's player
  // is not the one to choose it.
  bool waehlen(const Zug& zug, const std::string& aufgabe = {});
  // The answer of zug.farbe's player to its open task in that cell: judged
  // (the peer's comes judged), the cell taken or the correction shown, the
  // move ended and the next player asked. False when no such task is open.
  bool antworten(const Zug& zug, const Zugantwort& antwort);
  // The child has seen the correction of its wrong answer (zugBeenden).
  bool korrekturGesehen() { return zugBeenden(); }

  // --- The child's move ------------------------------------------------
  // A click on the board: false when it is ignored (game over, the computer
  // or the peer to move). In a network game the mover is this side's colour.
  bool klickAnnehmen();
  // A click taken chose no free cell: the game goes on as after the child's
  // move (the computer answers, a win shows).
  void klickDaneben() { nachDemKind(); }
  // The status line has shown the state; a win counts now, once.
  void siegGezeigt();

  // --- The computer's move -----------------------------------------------
  // The computer's turn begins unless the game is over or a move is open.
  bool computerBeginnen();
  // Its cell and task; false on a full board (the turn ends).
  bool computerWaehlen(const TTestAnzeige& testAnzeige);
  // The computer's move has ended on the screen (its wrong answer shown);
  // taken: it reached its answer (false: the board was full). The game goes
  // on: in the test mode and in a tempo game the computer moves again, after
  // a child's move the win shows.
  void computerZugFertig(bool genommen);
  // What the computer types for its task: the solution, or at "mittel" and
  // "leicht" sometimes a wrong answer, which frees its cell again.
  const std::string& computerEingabe() const { return computerEingabe_; }
  // What the computer types is not the solution: it miscalculated.
  bool computerVerrechnet() const { return computerEingabe_ != aufgabe_.LoesungText; }
  // The cell of the own move, the child's or the computer's.
  int zugZeile() const { return zeile_; }
  int zugSpalte() const { return spalte_; }

  // The colour of the own move, the child's or the computer's.
  Farbe zugFarbe() const { return ziehender_; }

  // The cells of the winner's shortest chain from edge to edge; empty while
  // nobody has won. The next game clears it.
  const std::vector<TZellort>& siegKette() const { return siegKette_; }

  // How many cells are chosen (state 2).
  int gewaehlteZellen() const;
  // A chosen cell belongs to an open task: the child's, the computer's turn
  // or the peer's "W". Says in German what is wrong, or nothing. Holds while
  // the game's window is open (a window closed during a task leaves its cell
  // chosen until the next game).
  std::optional<std::string> zustandFehler() const;

 private:
  // The steps of the move calls.
  // The child picks this cell: only a free one while no move is open. Its
  // task is open from now on.
  bool zelleWaehlen(int zeile, int spalte);
  // The task for the picked cell: made, shown and told to the peer ("W").
  bool aufgabeStellen();
  // The typed answer is right when its number equals the solution's; sets
  // aufgabe().Richtig. False as well when no task is open.
  bool antwortPruefen(const std::string& eingabe);
  // After the answer: a right one takes the cell ("L") and ends the move; a
  // wrong one is told ("F") and leaves the cell chosen while the correction
  // shows. In a network game the turn passes at once: the peer may move.
  // Returns whether it was right (false as well when no task is open).
  bool antwortAuswerten();
  // The correction is closed: the wrongly answered cell is set free unless
  // the peer chose it meanwhile, and the move ends. False when no correction
  // shows.
  bool zugBeenden();
  // The computer is to move now.
  bool computerAmZug() const;
  // The game is won: the turn shows the winner. Returns whether this side
  // congratulates (in a network game only the winner's side does).
  bool siegMelden();
  // The pointer has reached the cell: the cell shows the task.
  bool computerZelleZeigen();
  // The pointer has pressed enter: the cell is taken, the win checked, the
  // turn passed on (not after a win in the test mode).
  bool computerAntworten();
  // The peer's moves (waehlen, antworten).
  // The peer's chosen cell; an earlier one of its whose answer has not come
  // is set free (the peer has one open task at most).
  void peerWahl(const Zug& zug, const std::string& aufgabe);
  // The peer's answer: its cell taken or free again, the turn shown, and the
  // player of this side asked.
  void peerErgebnis(const Zug& zug, bool richtig);

  // The turn passes to the other colour; in a tempo game each side keeps its own.
  void SpielerWechsel();

  // The one writer of each kind of change, each reporting it: a cell; every
  // cell free; the player to move (reported when a move ends, by
  // zugAnsagen); the phase; the own task drawn and closed; the win.
  void zelleSetzen(int zeile, int spalte, uint8_t zustand);
  void brettLeeren();
  void amZugSetzen(Farbe farbe);
  void phaseSetzen(Phase phase) { phase_ = phase; }
  void aufgabeZiehen();
  void aufgabeSchliessen(bool textBehalten = false);
  // Each observer in turn: the window, then the peer player.
  template <typename Meldung>
  void melden(Meldung&& meldung) {
    if (anzeige_) meldung(*anzeige_);
    if (peerBeobachter_) meldung(*peerBeobachter_);
  }
  // The game is won when the mover has joined its edges; a game once won stays won.
  void siegPruefen();
  // A move has ended: the turn as it stands is shown, a win counts.
  void zugAnsagen();
  // After the child's move: the computer answers; the win shows once the
  // moves are done.
  void nachDemKind();
  void siegZeigen();
  // After a computer move: the computer moves again at once.
  bool computerZiehtWeiter() const;
  // The computer answered wrong.
  void computerFalschBeenden();
  // The own move ends: the task closes and, in a game on this machine, the
  // turn passes on from the mover.
  void zugAbschliessen();
  // The mover's answer has been given: the win is checked and the turn
  // passes on.
  void zugWeitergeben();
  Zellcode zellCode() const;

  // Tests place positions through it.
  friend struct PartieStellung;

  TBrett brett_;
  TSuchfeld suchfeld_;
  TAufgabe aufgabe_;
  StandardStrategie standard_;
  Zugstrategie* strategie_ = &standard_;
  JeFarbe<int32_t> siege_;
  // Who plays each colour, decided at the start (SpielerArtFuer).
  JeFarbe<TSpielerArt> spielerArten_;
  JeFarbe<bool> vomComputer_;
  TSpielart spielart_ = TSpielart::MenschGegenComputer;
  int32_t zahlenbereich_ = 0;
  Farbe aktSpieler_ = Farbe::Gelb;
  bool spielEnde_ = false;
  bool tempoSpiel_ = false;
  bool testmodus_ = false;
  std::optional<Zellcode> offenerPeerZug_;
  std::string peerAufgabe_;
  PartieAnzeige* anzeige_ = nullptr;
  PartieAnzeige* peerBeobachter_ = nullptr;
  TextBreite textBreite_;
  std::function<void(const BeantworteteAufgabe&)> aufgabeBeantwortet_;
  std::function<int64_t()> uhrMs_;
  std::function<std::optional<WiederholteAufgabe>(const Wiederholungsfrage&)> aufgabeWiederholen_;

  Zufall& zufall_;
  const std::string& spieler1Name_;
  const std::string& spieler2Name_;
  // The cell of the own move (child or computer) and its mover.
  int zeile_ = 0;
  int spalte_ = 0;
  Farbe ziehender_ = Farbe::Gelb;
  bool richtig_ = false;
  Phase phase_ = Phase::Wartet;
  Spieler* spieler_[3] = {nullptr, nullptr, nullptr};
  std::optional<Farbe> sieger_;
  bool siegGezaehlt_ = false;
  // A child's move handed the turn to the computer: the win shows once the
  // computer's moves are done.
  bool siegNachComputer_ = false;
  std::string computerEingabe_;
  std::vector<TZellort> siegKette_;
  // The own task's answer as typed, and when the task was shown and answered.
  void beantwortetMelden();
  std::string eingabe_;
  int64_t gestelltMs_ = 0;
  int64_t beantwortetMs_ = 0;
  // The task from aufgabeWiederholen, when it gives one.
  bool wiederholteAufgabeStellen();
  uint64_t partieNummer_ = 0;
};

}  // namespace zw
