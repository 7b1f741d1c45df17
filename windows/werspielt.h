#pragma once
// "Wer spielt?": before a game, each child at this screen picks its name from
// the class list. The names are large buttons in alphabetical order; typing
// the first letters moves to the name, Enter or Space takes it; with two
// children the second cannot take the first one's name. Opened with
// fragen() (show(), no loop of its own); the choice or Escape is reported
// by a signal.
#include <QStringList>
#include <QWidget>
#include <string>
#include <vector>

class QGridLayout;
class QLabel;
class QPushButton;

namespace zw {

class TWerSpielt : public QWidget {
  Q_OBJECT
 public:
  explicit TWerSpielt(QWidget* parent = nullptr);

  // Asks one child per entry of `plaetze` (what the child plays, e.g.
  // "1. Spieler (gelb)") for its name among `namen`.
  void fragen(const std::vector<std::string>& namen, const QStringList& plaetze);

  // The buttons in the order shown, and the one of a name.
  const std::vector<QPushButton*>& knoepfe() const { return knoepfe_; }
  QPushButton* knopf(const QString& name) const;
  // The first letters typed so far.
  const QString& suche() const { return suche_; }

 signals:
  // Every child has chosen: the names in the order of `plaetze`.
  void gewaehlt(const QStringList& namen);
  // Escape, "Abbrechen" or the window closed: no game.
  void abgebrochen();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  // Controls.
  QLabel* Frage = nullptr;
  QLabel* Meldung = nullptr;
  QPushButton* Abbrechen = nullptr;

  void knopfGedrueckt(QPushButton* knopf);
  void platzZeigen();
  void suchen(const QString& text);

  QWidget* flaeche_ = nullptr;
  QGridLayout* raster_ = nullptr;
  std::vector<QPushButton*> knoepfe_;
  QStringList plaetze_;
  QStringList gewaehlt_;
  QString suche_;
  bool fertig_ = true;
};

}  // namespace zw
