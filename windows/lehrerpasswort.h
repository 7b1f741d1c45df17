#pragma once
// The teacher password's window: asks for the password before the Lernstand
// window opens, or takes a new one (typed twice) and removes it. It only
// takes what is typed; whether it is right, and storing it, is the
// program's; after three wrong ones in a row the next waits, shown as a
// countdown, the window still answering. Opens over the window it comes
// from; Escape closes it like "Abbrechen". Opened with show(); reports by
// signals.
#include <QWidget>

#include "lernstand/lehrerpasswort.h"

class QKeyEvent;
class QLabel;
class QTimer;
class QLineEdit;
class QPushButton;

namespace zw {

class TLehrerpasswort : public QWidget {
  Q_OBJECT
 public:
  explicit TLehrerpasswort(QWidget* parent = nullptr);

  // Asks for the password; `herkunft`: the window it is opened from (else
  // the active one).
  void fragen(QWidget* herkunft = nullptr);
  // Takes a new password; `gesetzt`: one is set now and may be removed.
  void neuSetzen(bool gesetzt, QWidget* herkunft = nullptr);
  // Storing failed, or the file is damaged: says so, the fields are emptied.
  void fehler(const QString& text);
  // The password typed was wrong: says so and counts it; from the third in a
  // row the next try waits.
  void falsch(const QString& text);
  // The password was right: the wrong ones are forgotten, the window closes.
  void richtig();
  bool fragtPasswort() const { return fragen_; }
  // The clock the waiting is measured with (milliseconds, steady); for tests.
  void uhrSetzen(lernstand::Passwortsperre::Uhr uhr);
  const lernstand::Passwortsperre& sperre() const { return sperre_; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 signals:
  // The password typed to open the Lernstand window.
  void eingegeben(const QString& passwort);
  // A new password, typed the same twice.
  void neuesPasswort(const QString& passwort);
  void entfernenGewaehlt();

 private:
  // Controls.
  QLabel* Erklaerung = nullptr;
  QLineEdit* Passwort = nullptr;
  QLabel* WiederholungText = nullptr;
  QLineEdit* Wiederholung = nullptr;
  QLabel* Meldung = nullptr;
  QPushButton* Ok = nullptr;
  QPushButton* Entfernen = nullptr;
  QPushButton* Abbrechen = nullptr;

  void okClick();
  void leeren();
  void oeffnen(QWidget* herkunft);
  // The countdown while a try waits; Ok and the field are locked meanwhile.
  void wartenZeigen();
  bool fragen_ = true;
  lernstand::Passwortsperre sperre_;
  QTimer* countdown_ = nullptr;
  QString falschText_;
};

}  // namespace zw
