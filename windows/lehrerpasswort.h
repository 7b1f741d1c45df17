#pragma once
// The teacher password's window: asks for the password before the Lernstand
// window opens, or takes a new one (typed twice) and removes it. It only
// takes what is typed; whether it is right, and storing it, is the
// program's. Opened with show(); reports by signals.
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zw {

class TLehrerpasswort : public QWidget {
  Q_OBJECT
 public:
  explicit TLehrerpasswort(QWidget* parent = nullptr);

  // Asks for the password.
  void fragen();
  // Takes a new password; `gesetzt`: one is set now and may be removed.
  void neuSetzen(bool gesetzt);
  // The password typed was wrong, or storing failed: says so, the fields
  // are emptied.
  void fehler(const QString& text);
  bool fragtPasswort() const { return fragen_; }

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
  bool fragen_ = true;
};

}  // namespace zw
