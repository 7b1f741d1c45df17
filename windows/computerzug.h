#pragma once
// The computer as a player in the game window: when it is to move it chooses
// its cell, moves the real mouse pointer to it, shows its task, moves over
// the keys of the answer and on to the enter key, and takes the cell. Each
// pointer step and each pause is a tick of a timer; between the ticks the
// window, the peer and the child go on as ever.
#include <QObject>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "game/spieler.h"
#include "platform/mauszeiger.h"

class QTimer;
class QWidget;

namespace zw {

class Partie;

// What the computer's turn needs of the window it plays in: where its cells
// and keys are, its display, the pointer and the time.
class Computerbuehne {
 public:
  virtual ~Computerbuehne() = default;
  // The window is open: a closed one starts no turn.
  virtual bool buehneOffen() const = 0;
  // Screen positions of a cell's centre and of the key that types a
  // character ('0'..'9', ',', '-', '\r' for enter; nullptr: none).
  virtual QPoint zellZiel(int zeile, int spalte) const = 0;
  virtual const QWidget* tasteFuer(char zeichen) const = 0;
  // The display shows the answer as typed so far.
  virtual void anzeigen(const QString& text) = 0;
  // The computer's wrong answer shows, marked; an empty text ends this.
  virtual void verrechnetZeigen(const QString& angezeigt) = 0;
  // A text of the test mode on the board.
  virtual void testText(const std::string& text) = 0;
  // A turn runs: "Neu" waits until it has ended.
  virtual void zugLaeuft(bool laeuft) = 0;
  // The pointer's speed from the settings, 1 (slow) to 7.
  virtual int32_t zeigertempo() const = 0;
  // The pointer, and how long a wait of ms really lasts.
  virtual QPoint zeigerPosition() const = 0;
  virtual void zeigerBewegen(QPoint nach) = 0;
  virtual uint32_t warteDauer(uint32_t ms) const = 0;
};

class ZeigerComputer : public QObject, public Spieler {
  Q_OBJECT
 public:
  ZeigerComputer(QObject* parent, Partie& partie, Computerbuehne& buehne);

  // The computer is to move: its turn begins (not in a closed window, nor
  // while one of its turns runs).
  void amZug() override;
  // The window closed: the turn stops where it is.
  void anhalten();
  // A turn runs, from the choice of its cell to the end of showing its
  // answer.
  bool laeuft() const { return schritt_ != Schritt::Aus; }

 signals:
  // The turn has ended; taken: it reached its answer (false: the board was
  // full).
  void zugFertig(bool genommen);

 private:
  enum class Schritt { Aus, Denkpause, Fahrt, Verrechnet };
  // Where the pointer goes, and what the computer does on arriving there.
  struct Ziel {
    const QWidget* taste = nullptr;  // none: the cell
    char zeichen = 0;                // typed on arriving; '\r' for enter
  };

  void warte(uint32_t ms);
  void takt();
  void naechstesZiel();
  void angekommen(const Ziel& ziel);
  void beenden(bool genommen);
  QPoint zeiger() const;
  void zeigerSetzen(QPoint q) const;

  Partie& partie_;
  Computerbuehne& b_;
  QTimer* uhr_;
  Schritt schritt_ = Schritt::Aus;
  std::vector<Ziel> ziele_;
  size_t ziel_ = 0;
  std::vector<QPoint> weg_;
  size_t wegSchritt_ = 0;
  QString angezeigt_;
  mauszeiger::Form formVorFahrt_;
};

}  // namespace zw
