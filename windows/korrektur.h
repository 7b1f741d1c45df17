#pragma once
// The correction window: shows a wrongly answered task with its solution,
// and with "Rechenhilfe zeigen" the task as a picture below.
#include <QDialog>

#include "game/einstellungen.h"

class QLabel;
class QPushButton;

namespace zw {

class Korrekturfenster : public QDialog {
  Q_OBJECT
 public:
  explicit Korrekturfenster(QWidget* parent = nullptr);
  // Shows text ("36+7= 43": the task and its solution) in the second line
  // and sizes the window to its contents, the button centred below. When
  // the settings' "Rechenhilfe zeigen" is ticked, the task's picture comes between the text
  // and the button, made smaller where the screen's free area needs it.
  void setzeText(const QString& text);
  // The settings read at each correction (not owned); none: no picture.
  void einstellungenSetzen(const Einstellungen* einstellungen) { einstellungen_ = einstellungen; }
  void schliessenGeklickt() { close(); }

 private:
  const Einstellungen* einstellungen_ = nullptr;
  // Controls.
  QLabel* Ueberschrift = nullptr;
  QLabel* Loesungszeile = nullptr;
  QLabel* Rechenhilfe = nullptr;
  QPushButton* SchliessenKnopf = nullptr;

  // Names and descriptions of the controls for screen readers.
  void zugaenglichMachen();
  // The picture of the task in text, or hidden; its height (0 when hidden).
  int rechenhilfeSetzen(const QString& text);
};

}  // namespace zw
