#pragma once
// The game window: the board, the status line, the answer keypad and the turn
// cycle of one game. Created once, shown modally for every game.
#include <QImage>
#include <QSize>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "app/programm.h"
#include "board/spiel.h"
#include "net/nachrichten.h"
#include "platform/canvas.h"
#include "platform/modal.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;

namespace zw {

class TForm2 : public QWidget {
  Q_OBJECT
 public:
  // The window sizes itself and the board for a screen of this size.
  TForm2(Programm& programm, QSize bildschirm, QWidget* parent = nullptr);

  // Shows the window modally for one game; returns when it closes.
  void SpielZeigen();

  // Event handlers.
  void FormActivate();
  void FormPaint();
  bool FormCloseQuery();
  void FormClose();
  void PaintBox1MouseDown(int x, int y);
  void BEndeClick();
  void BNeuClick();
  void Timer1Timer() { BNeuClick(); }
  void SpielerWechsel();
  void StatusZeigen();

  // The computer's turn for AktSpieler: it picks a cell, moves the pointer
  // there and over the keys of the answer, and takes the cell.
  void PCZug();
  // Moves the mouse pointer from (x, y) toward (tx, ty) in screen pixels.
  void ZeigerFahren(int32_t x, int32_t y, int32_t tx, int32_t ty);
  // Dispatches events until ms milliseconds have passed.
  void Warten(uint32_t ms);
  // Writes a text of the test mode on the board.
  void TestAnzeige(const std::string& text);

  // The peer's moves in a network game: its chosen cell with the task, and
  // the result of its answer.
  void peerWahl(const netz::Zellcode& zelle, const std::string& aufgabe);
  void peerErgebnis(const netz::Zellcode& zelle, bool richtig);
  // Closes the window at once: no question, no message to the peer (the
  // connection is gone). The correction window closes with it.
  void schliessenOhneNachricht();

  // Answer entry.
  void UserInput(char key);
  void Taste_EnterClick();
  void FormKeyPress(char key);

  // Nominal outer size of the window (the client area is smaller by the frame).
  QSize aussenGroesse() const { return {layout_.breite, layout_.hoehe}; }
  const SpielLayout& layout() const { return layout_; }
  Canvas& canvas() { return PaintBox1->canvas(); }
  QPushButton* zifferTaste(int ziffer) const;
  // The text of the status line as last drawn.
  QString statusText() const { return statusText_; }

  // Controls.
  PaintBox* PaintBox1 = nullptr;
  QPushButton* BEnde = nullptr;
  QPushButton* BNeu = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QLabel* Anzeige = nullptr;
  QPushButton* Taste_0 = nullptr;
  QPushButton* Taste_1 = nullptr;
  QPushButton* Taste_2 = nullptr;
  QPushButton* Taste_3 = nullptr;
  QPushButton* Taste_4 = nullptr;
  QPushButton* Taste_5 = nullptr;
  QPushButton* Taste_6 = nullptr;
  QPushButton* Taste_7 = nullptr;
  QPushButton* Taste_8 = nullptr;
  QPushButton* Taste_9 = nullptr;
  QPushButton* Taste_Komma = nullptr;
  QPushButton* Taste_Enter = nullptr;
  QPushButton* Taste_BS = nullptr;
  QPushButton* Taste_PM = nullptr;
  QTimer* Timer1 = nullptr;

  // State of the game.
  QImage BrettBild;
  int32_t Zahlenbereich = 0;
  uint32_t AktSpieler = kGelb;
  bool AufgabeOffen = false;
  bool Abbruch = false;
  bool TempoSpiel = false;
  bool SpielEnde = false;
  // The peer's chosen cell whose answer has not come yet, and its task.
  std::optional<netz::Zellcode> offenerPeerZug;
  std::string peerAufgabe;

  // Filled in by the part that talks to the network peer.
  // Sends one message to the peer (game modes 3 and 4).
  std::function<void(const std::string&)> netzSenden;
  // Reads the number range chosen in the settings (0..3).
  std::function<int32_t()> zahlenbereichLesen;
  // The pointer as the computer moves it, and the wait of each pointer step;
  // tests replace them.
  std::function<QPoint()> zeigerLesen;
  std::function<void(QPoint)> zeigerSetzen;
  std::function<void(uint32_t)> warten;

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void FormCreate(QSize bildschirm);
  void tastenfeldAufbauen();
  void neuesSpielVorbereiten();
  void brettAufbauen();
  void zelleZeichnen(int zeile, int spalte);
  void senden(const std::string& nachricht);
  void anzeigeSetzen(const QString& text);
  QString spielerName(uint32_t code) const;
  // Screen position of a point of the paint box or of a key's centre.
  QPoint zellZiel(int zeile, int spalte) const;
  static QPoint tastenZiel(const QWidget* taste);
  // SpielEnde := the mover has joined its edges; remembers the winner. A game
  // once won stays won.
  void siegPruefen();
  // Own player code in a network game (3 server, 4 client), else 0.
  uint32_t netzCode() const;
  // The window is closing or closed: a computer turn stops, none starts.
  bool zugAbgebrochen() const;

  Programm& p_;
  SpielLayout layout_;
  // The winner of the current game (0 while nobody has won) and whether the
  // win has been counted already.
  uint32_t sieger_ = 0;
  bool siegGezaehlt_ = false;
  QString statusText_;
  // Where the last status text was drawn, glyphs included.
  QRect statusFlaeche_;
  // A computer turn is between choosing its cell and passing the turn on;
  // no second one may start then.
  bool computerZieht_ = false;
  // Counts the peer's answers; tells whether one came during a local move.
  uint32_t peerErgebnisse_ = 0;
  // Repaint after the window was shown or uncovered.
  modal::Deferred malen_{[this] { FormPaint(); }};
};

}  // namespace zw
