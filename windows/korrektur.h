#pragma once
// The correction window: shows a wrongly answered task with its solution.
#include <QDialog>

class QLabel;
class QPushButton;

namespace zw {

class TForm1 : public QDialog {
  Q_OBJECT
 public:
  explicit TForm1(QWidget* parent = nullptr);
  // Shows text in the second line and sizes the window to its contents.
  void setzeText(const QString& text);
  void Button1Click() { close(); }

  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QPushButton* Button1 = nullptr;
};

}  // namespace zw
