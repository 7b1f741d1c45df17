#pragma once
// Full-screen background behind the title window (switch "-bkg").
#include <QWidget>

#include "app/programm.h"

namespace zw {

class TBackGr : public QWidget {
  Q_OBJECT
 public:
  explicit TBackGr(Programm& programm);
  // Shows the title window modally, then closes itself (ending the program).
  void FormActivate();

 private:
  Programm& p_;
  bool aktiviert_ = false;
};

// The desktop colour of the background window.
inline const QColor kDesktopFarbe{58, 110, 165};

}  // namespace zw
