#pragma once
// The game window: the board, the status line, the answer keypad and the turn
// cycle of one game as the child sees it. Created once, shown modally for
// every game; each click, key and closed window moves the game on and
// returns.
#include <QImage>
#include <QSize>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/spiel.h"
#include "game/programmdaten.h"
#include "platform/canvas.h"
#include "platform/modal.h"
#include "windows/computerzug.h"

class QGroupBox;
class QKeyEvent;
class QLabel;
class QPushButton;
class QTimer;

namespace zw {

class Korrekturfenster;

// What the game window takes from outside itself: the real mouse pointer,
// how long a wait really lasts, and whether a client's connection to its
// server stands. The defaults are the real pointer and time and a standing
// connection; the program gives the connection's, a test its own.
class Spielumgebung {
 public:
  virtual ~Spielumgebung() = default;
  virtual QPoint zeigerPosition() const;
  virtual void zeigerBewegen(QPoint nach);
  // A wait of ms lasts until more than ms milliseconds have passed, counted
  // in whole milliseconds: a pointer step of "1 ms" shows for 2 ms.
  virtual uint32_t warteDauer(uint32_t ms) const { return ms + 1; }
  virtual bool clientVerbindungSteht() const { return true; }
};

class Spielfenster : public QWidget, private PartieAnzeige, private Computerbuehne {
  Q_OBJECT
 public:
  // How long the computer's wrong answer shows before the child's turn.
  static constexpr uint32_t kVerrechnetMs = 1500;
  // The window sizes itself and the board for a screen of this size.
  Spielfenster(Programmdaten& programm, QSize bildschirm, QWidget* parent = nullptr);
  ~Spielfenster() override;

  // Shows the window modally for one game and starts it.
  void SpielZeigen();

  // Event handlers.
  void aktivieren();
  void neuMalen();
  bool schliessenErlaubt();
  void beimSchliessen();
  void brettGeklickt(int x, int y);
  void BEndeClick();
  void BNeuClick();
  void neustartUhrAbgelaufen() { BNeuClick(); }
  // Draws the status line; a win counts once it has been shown.
  void StatusZeigen();

  // The game this window shows.
  Partie& partie() { return p_.partie; }
  const Partie& partie() const { return p_.partie; }

  // The computer as the player of its colour; its turn runs between the
  // window's events.
  ZeigerComputer& computer() { return *computer_; }
  // Writes a text of the test mode on the board.
  void TestAnzeige(const std::string& text);

  // The server ended the client's game ("X"): the window closes.
  void durchServerSchliessen();
  // Closes the window at once: no question, no message to the peer (the
  // connection is gone). The correction window closes with it.
  void schliessenOhneNachricht();

  // Answer entry: the answer as typed so far.
  const std::string& eingabe() const { return eingabe_; }
  void UserInput(char key);
  void Taste_EnterClick();
  void tasteGedrueckt(char key);

  // Nominal outer size of the window (the client area is smaller by the frame).
  QSize aussenGroesse() const { return {layout_.breite, layout_.hoehe}; }
  const SpielLayout& layout() const { return layout_; }
  Canvas& canvas() { return BrettFlaeche->canvas(); }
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
  // The comma key usable or greyed (the number range has whole numbers only).
  void kommaFreigeben(bool frei);

  // The empty board as drawn at activation.
  QImage BrettBild;

  // Given at start: the correction window; the pointer, the time and the
  // client's connection (not owned; nullptr: the real pointer and time, a
  // standing connection). The client's window has no close box while its
  // connection stands.
  void korrekturSetzen(Korrekturfenster* korrektur) { Korrektur = korrektur; }
  void umgebungSetzen(Spielumgebung* umgebung) {
    umgebung_ = umgebung ? umgebung : &standardUmgebung_;
  }

 protected:
  void closeEvent(QCloseEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  // Controls.
  QLabel* AufzeichnungsMarke = nullptr;
  PaintBox* BrettFlaeche = nullptr;
  QPushButton* BEnde = nullptr;
  QPushButton* BNeu = nullptr;
  QGroupBox* Tastenfeld = nullptr;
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
  QTimer* NeustartUhr = nullptr;
  Korrekturfenster* Korrektur = nullptr;

  // Names and descriptions of the controls for screen readers.
  void zugaenglichMachen();
  void aufbauen(QSize bildschirm);
  void tastenfeldAufbauen();
  void neuesSpielVorbereiten();
  void brettAufbauen();
  void zelleZeichnen(int zeile, int spalte);
  void anzeigeSetzen(const QString& text);
  // In this face, or smaller until the text fits.
  void anzeigeSetzen(const QString& text, QFont schrift);
  // What the game reports; the window draws it and decides nothing.
  void zelleGeaendert(int zeile, int spalte) override;
  void aufgabeGeoeffnet(int zeile, int spalte) override;
  void brettNeu() override;
  void amZugGeaendert() override;
  void aufgabeGeschlossen() override;
  // The correction window for a wrongly answered cell; the move ends when it
  // is closed.
  void korrekturZeigen(int zeile, const std::string& aufgabe, const std::string& loesung) override;
  void gewonnen(Farbe sieger, const std::vector<TZellort>& kette, bool gratulieren) override;
  // What the computer's turn asks of the window (computerzug.cpp).
  bool buehneOffen() const override { return isVisible(); }
  QPoint zellZiel(int zeile, int spalte) const override;
  const QWidget* tasteFuer(char zeichen) const override;
  void anzeigen(const QString& text) override { anzeigeSetzen(text); }
  void verrechnetZeigen(const QString& angezeigt) override;
  void testText(const std::string& text) override { TestAnzeige(text); }
  void zugLaeuft(bool laeuft) override;
  int32_t zeigertempo() const override;
  QPoint zeigerPosition() const override;
  void zeigerBewegen(QPoint nach) override;
  uint32_t warteDauer(uint32_t ms) const override;
  // The status line without counting a win (a repaint).
  void statusZeichnen();
  QString spielerName(Farbe farbe) const;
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
  // The length of the winning chain markenZeichnen last drew (0: none).
  size_t gezeichneteKette_ = 0;

  Programmdaten& p_;
  Spielumgebung standardUmgebung_;
  Spielumgebung* umgebung_ = &standardUmgebung_;
  // The answer being typed.
  std::string eingabe_;
  ZeigerComputer* computer_ = nullptr;
  WartenderSpieler kind_;
  SpielLayout layout_;
  QString statusText_;
  bool serverSchliesst_ = false;
  // "Soll das Spiel wirklich abgebrochen werden?" is open / was answered
  // "Ja": the window closes now.
  bool abbruchFrage_ = false;
  bool abbruchBestaetigt_ = false;
  // The window's frame changes: hidden and shown again, the game goes on.
  bool rahmenWechsel_ = false;
  // Said in the status line instead of whose turn it is (the computer's
  // wrong answer); the display's own description meanwhile.
  QString hinweis_;
  QString anzeigeBeschreibung_;
  // Where the last status text was drawn, glyphs included.
  QRect statusFlaeche_;
  TZellort fokus_{1, 1};
  bool fokusSichtbar_ = false;
  // Repaint after the window was shown or uncovered.
  modal::Deferred malen_{[this] { neuMalen(); }};
};

}  // namespace zw
