#pragma once
// The correction window: shows a wrongly answered task with its solution.
#include <QDialog>

class QLabel;
class QPushButton;

namespace zw {

class Korrekturfenster : public QDialog {
  Q_OBJECT
 public:
  explicit Korrekturfenster(QWidget* parent = nullptr);
  // Shows text in the second line and sizes the window to its contents, the
  // button centred below.
  void setzeText(const QString& text);
  void schliessenGeklickt() { close(); }

 private:
  // Controls.
  QLabel* Ueberschrift = nullptr;
  QLabel* Loesungszeile = nullptr;
  QPushButton* SchliessenKnopf = nullptr;

  // Names and descriptions of the controls for screen readers.
  void zugaenglichMachen();
};

}  // namespace zw
