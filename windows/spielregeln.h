#pragma once
// The rules on screen: a few sentences for a child of eight and a small board
// with a yellow chain from top to bottom that has stopped a pink one.
#include <QDialog>

#include "board/brett.h"
#include "platform/canvas.h"

class QLabel;
class QPushButton;

namespace zw {

class TSpielregeln : public QDialog {
  Q_OBJECT
 public:
  explicit TSpielregeln(QWidget* parent = nullptr);

  // The rules as shown.
  static QString regelText();
  // The example board: which cells are yellow and pink.
  const TBrett& beispiel() const { return brett_; }

 private:
  // Controls.
  QLabel* Text = nullptr;
  PaintBox* Bild = nullptr;
  QPushButton* OkButton = nullptr;

  // Names and descriptions of the controls for screen readers.
  void zugaenglichMachen();
  void bildZeichnen();

  TBrett brett_;
};

}  // namespace zw
