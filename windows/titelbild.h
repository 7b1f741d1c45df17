#pragma once
// The title window: a small decorative board, the title and the menu that
// starts a game, opens the settings, shows the about box or ends the program.
#include <QMainWindow>
#include <map>
#include <vector>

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
  void neuMalen();
  void EinstellClick() { emit einstellungenGewaehlt(); }
  void InfoClick();
  void endeGewaehlt();
  // Text of the about box.
  QString infoText() const;

  TBrett& titelBrett() { return TitelBrett; }
  PaintBox* flaeche() { return flaeche_; }

  // The menu entry that starts a game of the task kind with this code;
  // nullptr for a code that is no kind.
  QAction* aufgabenartEintrag(int32_t code) const;
  // Offers the task kinds of the number range, the others greyed.
  void zahlenbereichZeigen(int32_t zahlenbereich);
  // Whether a game may be started from the menu: "Spielstart" offered or
  // greyed (greyed while the server starts the games or a game is open).
  void spielstartFreigeben(bool frei);
  bool spielstartFrei() const;

  // The child's week plan: its task kinds (codes, in the plan's order) come
  // first in "Spielstart", each marked "Wochenplan", and `fortschritt`, the
  // child's progress in a few words, stands in a small line under the title.
  // Every kind stays in its group as before. No kinds: neither shows.
  void wochenplanZeigen(const std::vector<int32_t>& arten, const QString& fortschritt);
  // The plan's entries at the top of "Spielstart", in order.
  const std::vector<QAction*>& wochenplanEintraege() const { return planEintraege_; }
  // The progress line as drawn (shortened to the window's width).
  const QString& fortschrittZeile() const { return fortschritt_; }

 signals:
  // A task kind was chosen in the menu / the settings were asked for.
  void spielGewaehlt(const QString& caption, int32_t code);
  void einstellungenGewaehlt();
  // "Info" > "Spielregeln": the rules window is asked for.
  void spielregelnGewaehlt();
  // The Lernstand window was asked for.
  void lernstandGewaehlt();

 private:
  // Controls.
  QMenu* SpielstartMenue = nullptr;
  QAction* Einstell = nullptr;
  QAction* Lernstand = nullptr;
  QAction* Info = nullptr;
  QAction* Spielregeln = nullptr;
  QAction* Ende = nullptr;

  // Names and descriptions of the controls for screen readers.
  void zugaenglichMachen();
  void menueAufbauen();

  Programmdaten& p_;
  // The menu entries of the task kinds by code.
  std::map<int32_t, QAction*> aufgabenartEintraege_;
  // The week plan's entries and the line below them; the progress line.
  std::vector<QAction*> planEintraege_;
  QAction* planTrenner_ = nullptr;
  QString fortschritt_;
  // The number range the menu offers now (zahlenbereichZeigen).
  int32_t zahlenbereich_ = -1;
  // Draws the progress line into the board's image.
  void fortschrittZeichnen();
  TBrett TitelBrett;
  PaintBox* flaeche_ = nullptr;
};

}  // namespace zw
