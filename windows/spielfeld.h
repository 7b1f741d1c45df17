#pragma once
// The game window: the board, the status line, the answer keypad and the turn
// cycle of one game. Created once, shown modally for every game.
#include <QImage>
#include <QSize>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

#include "board/spiel.h"
#include "game/programmdaten.h"
#include "platform/canvas.h"
#include "platform/modal.h"

class QGroupBox;
class QKeyEvent;
class QLabel;
class QPushButton;
class QTimer;

namespace zw {

class TForm1;

class TForm2 : public QWidget, private PartieAnzeige {
  Q_OBJECT
 public:
  // How long the computer's wrong answer shows before the child's turn.
  static constexpr uint32_t kVerrechnetMs = 1500;
  // The window sizes itself and the board for a screen of this size.
  TForm2(Programmdaten& programm, QSize bildschirm, QWidget* parent = nullptr);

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
  void SpielerWechsel() { partie().SpielerWechsel(); }
  // Draws the status line; a win counts once it has been shown.
  void StatusZeigen();

  // The game this window shows.
  Partie& partie() { return p_.partie; }
  const Partie& partie() const { return p_.partie; }

  // The computer's turn for AktSpieler: it picks a cell, moves the pointer
  // there and over the keys of the answer, and takes the cell. In the test
  // mode the computer answers itself, turn after turn, until the game is won.
  void PCZug();
  // Moves the mouse pointer from (x, y) toward (tx, ty) in screen pixels.
  void ZeigerFahren(int32_t x, int32_t y, int32_t tx, int32_t ty);
  // Dispatches events until ms milliseconds have passed.
  void Warten(uint32_t ms);
  // Writes a text of the test mode on the board.
  void TestAnzeige(const std::string& text);

  // The peer's answer has been applied to the game: the status line shows
  // whose turn it is.
  void peerErgebnisGezeigt();
  // The server ended the client's game ("X"): the window closes.
  void durchServerSchliessen();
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
  // Keyboard play: the focused cell, and whether its ring shows (only once
  // the keyboard has been used on the board).
  TZellort fokus() const { return fokus_; }
  bool fokusSichtbar() const { return fokusSichtbar_; }

  // The text of the status line as last drawn.
  QString statusText() const { return statusText_; }

  // Why the answers are not recorded although recording is on (empty: they
  // are): a small quiet mark in the corner with the reason as its tooltip
  // and accessible description; nothing to click, nothing that stops play.
  void aufzeichnungsHinweisSetzen(const QString& grund);
  QLabel* AufzeichnungsMarke = nullptr;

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

  // The empty board as drawn at activation; the window is closing.
  QImage BrettBild;
  bool Abbruch = false;

  // Filled in at start: the correction window; the number range chosen in
  // the settings (0..3); whether the connection to the server stands (the
  // client's window has no close box then).
  TForm1* Korrektur = nullptr;
  std::function<int32_t()> zahlenbereichLesen;
  std::function<bool()> clientVerbindungSteht;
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
  void anzeigeSetzen(const QString& text);
  // In this face, or smaller until the text fits.
  void anzeigeSetzen(const QString& text, QFont schrift);
  // What the game reports.
  void zelleGeaendert(int zeile, int spalte) override;
  void aufgabeGeoeffnet(int zeile, int spalte) override;
  // The correction window for a wrongly answered cell, until it is closed.
  void korrekturZeigen(int zeile, const std::string& aufgabe);
  // The status line without counting a win (a repaint).
  void statusZeichnen();
  // The computer's wrong answer in the display, marked, and the status line
  // saying so; an empty text ends this.
  void verrechnetZeigen(const QString& angezeigt);
  // One turn of the computer; false when it stopped before taking its cell.
  bool computerZiehen();
  QString spielerName(uint32_t code) const;
  // Screen position of a point of the paint box or of a key's centre.
  QPoint zellZiel(int zeile, int spalte) const;
  static QPoint tastenZiel(const QWidget* taste);
  // The window is closing or closed: a computer turn stops, none starts.
  bool zugAbgebrochen() const;
  // Keyboard play: the board takes focus by Tab; a key for the board is
  // handled and true returned, any other left to the answer keys.
  void tastaturEinrichten();
  bool brettTaste(const QKeyEvent* k);
  void fokusSetzen(TZellort zelle);
  // The board's accessible description: the focused cell and the status.
  void fokusBeschreiben();
  // A cell drawn anew with what belongs on it: the open tasks' texts, the
  // winning chain's outline and the focus ring.
  void zelleNeuZeichnen(int zeile, int spalte);
  // The winning chain and the focus ring on the cell, if it has them.
  void markenAufZelle(int zeile, int spalte);
  // The winning chain and the focus ring on the whole board; the board's
  // accessible description names the focused cell.
  void markenZeichnen();

  Programmdaten& p_;
  SpielLayout layout_;
  QString statusText_;
  bool serverSchliesst_ = false;
  // Said in the status line instead of whose turn it is (the computer's
  // wrong answer); the display's own description meanwhile.
  QString hinweis_;
  QString anzeigeBeschreibung_;
  // Where the last status text was drawn, glyphs included.
  QRect statusFlaeche_;
  TZellort fokus_{1, 1};
  bool fokusSichtbar_ = false;
  // Repaint after the window was shown or uncovered.
  modal::Deferred malen_{[this] { FormPaint(); }};
};

}  // namespace zw
