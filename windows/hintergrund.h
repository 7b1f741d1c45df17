#pragma once
// Full-screen background behind the title window (switch "-bkg").
#include <QWidget>

namespace zw {

class TBackGr : public QWidget {
  Q_OBJECT
 public:
  TBackGr();

  // The title window it shows.
  void titelfensterSetzen(QWidget* fenster) { Titelfenster = fenster; }
  // Shows the title window modally, then closes itself (ending the program).
  void aktivieren();

 private:
  QWidget* Titelfenster = nullptr;
  bool aktiviert_ = false;
};

// The desktop colour of the background window.
inline const QColor kDesktopFarbe{58, 110, 165};

}  // namespace zw
