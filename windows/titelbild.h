#pragma once
// The title window: a small decorative board, the title and the menu that
// starts a game, opens the settings, shows the about box or ends the program.
#include <QMainWindow>

#include "game/programmdaten.h"
#include "platform/canvas.h"

class QAction;
class QMenu;

namespace zw {

class TTitelbild : public QMainWindow {
  Q_OBJECT
 public:
  explicit TTitelbild(Programmdaten& programm, QWidget* parent = nullptr);

  // Starts a game of task kind code; caption is the game window's title.
  void StartIt(const QString& caption, int32_t code) { emit spielGewaehlt(caption, code); }
  // Repaint: new board with eight random cells and the title text.
  void FormPaint();
  void EinstellClick() { emit einstellungenGewaehlt(); }
  void InfoClick();
  void Ende1Click();
  // Text of the about box.
  QString infoText() const;

  TBrett& titelBrett() { return TitelBrett; }
  PaintBox* flaeche() { return flaeche_; }

  QMenu* Spielstart1 = nullptr;
  QAction* Additionbis100 = nullptr;
  QAction* ganzeZehneraddieren1 = nullptr;
  QAction* Aufgabenbis1000 = nullptr;
  QAction* Subtraktionbis100 = nullptr;
  QAction* ganzeZehnersubtrahieren1 = nullptr;
  QAction* Kleines1x1 = nullptr;
  QAction* bis20 = nullptr;
  QAction* bis100 = nullptr;
  QAction* einfacheAufgaben = nullptr;
  QAction* groeZahlenteilen = nullptr;
  QAction* Einstell = nullptr;
  QAction* Lernstand = nullptr;
  QAction* Info = nullptr;
  QAction* Spielregeln = nullptr;
  QAction* Ende1 = nullptr;

 signals:
  // A task kind was chosen in the menu / the settings were asked for.
  void spielGewaehlt(const QString& caption, int32_t code);
  void einstellungenGewaehlt();
  // "Info" > "Spielregeln": the rules window is asked for.
  void spielregelnGewaehlt();
  // The Lernstand window was asked for.
  void lernstandGewaehlt();

 private:
  void menueAufbauen();

  Programmdaten& p_;
  TBrett TitelBrett;
  PaintBox* flaeche_ = nullptr;
};

}  // namespace zw
