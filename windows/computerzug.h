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
#include <vector>

#include "game/spieler.h"
#include "platform/mauszeiger.h"

class QTimer;
class QWidget;

namespace zw {

class Spielfenster;

class ZeigerComputer : public QObject, public Spieler {
  Q_OBJECT
 public:
  explicit ZeigerComputer(Spielfenster& fenster);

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

  Spielfenster& f_;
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
