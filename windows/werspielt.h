#pragma once
// "Wer spielt?": before a game, each child at this screen picks its name from
// the class list. The names are large buttons in alphabetical order (German
// order); the window fits the screen's available area: what does not fit
// goes on further pages, the buttons are as large as the space allows, a
// long name ends in "…". Typing the first letters moves to the name (a blank
// between letters is part of it), Enter or Space takes it; with two children
// the second cannot take the first one's name; the computer's name "PC"
// (and the placeholder) is shown but cannot be taken. Opened with fragen()
// (show(), no loop of its own); the choice or Escape is reported by a
// signal. Opened with fragenInKlassen() for a school of several classes, it
// first shows the classes as the same large buttons (in the order given),
// then the chosen class's names ("Andere Klasse" goes back).
#include <QPointer>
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
  // A class and its children.
  struct Klasse {
    QString name;
    std::vector<std::string> namen;
  };
  // First the class, then the names of its children; with one class, its
  // names at once.
  void fragenInKlassen(const std::vector<Klasse>& klassen, const QStringList& plaetze);
  // The class chosen (empty when none was offered).
  const QString& klasse() const { return klasse_; }
  // Whether the buttons are the classes now.
  bool klassenWahl() const { return klassenSchritt_; }

  // Every name in the order shown.
  const std::vector<QString>& namen() const { return namen_; }
  // The buttons of the page shown, each with a name, in the order shown;
  // the one of a name, if it is on this page.
  std::vector<QPushButton*> knoepfe() const;
  QPushButton* knopf(const QString& name) const;
  // The page shown (from 0) and how many there are.
  int seite() const { return seite_; }
  int seiten() const;
  void seiteZeigen(int seite);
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
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  // Controls.
  QLabel* Frage = nullptr;
  QLabel* Meldung = nullptr;
  QPushButton* Zurueck = nullptr;
  QPushButton* Weiter = nullptr;
  QLabel* SeitenAnzeige = nullptr;
  QPushButton* Abbrechen = nullptr;
  QPushButton* AndereKlasse = nullptr;

  // The start of a question (fragen, fragenInKlassen).
  void beginnen(const QStringList& plaetze);
  // The names of the class (or list) as buttons, in German order.
  void namenSetzen(const std::vector<std::string>& namen);
  void klassenSetzen();
  // Shows the buttons of the step now (classes or names).
  void schrittZeigen();
  void fensterZeigen();

  // The grid of buttons for as many names as fit on a page, made for the
  // screen's available area.
  void rasterBauen();
  void knopfGedrueckt(QPushButton* knopf);
  void platzZeigen();
  void suchen(const QString& text);
  // Why the name cannot be taken, or empty when it can.
  QString warumNicht(const QString& name) const;
  // The index of the name on a button, or -1.
  int nameVon(const QPushButton* knopf) const;
  // Moves to the page of the name and gives its button the focus, with the
  // focus mark drawn at once.
  void zeigeAuf(int index);
  void fokusSetzen(QPushButton* k);
  void ersterFreierKnopf();

  QWidget* flaeche_ = nullptr;
  QGridLayout* raster_ = nullptr;
  std::vector<QPushButton*> knoepfe_;  // the page's places
  std::vector<QString> namen_;
  std::vector<std::string> suchTexte_;  // made when the first letter is typed
  int seite_ = 0;
  int knopfBreite_ = 0;
  QStringList plaetze_;
  QStringList gewaehlt_;
  QString suche_;
  // The name the letters typed point to, when it cannot be taken (-1: none).
  int gesperrt_ = -1;
  bool fertig_ = true;
  // The window active when it was asked: it has the focus again after
  // Escape.
  QPointer<QWidget> herkunft_;
  std::vector<Klasse> klassen_;
  QString klasse_;
  bool klassenSchritt_ = false;
};

}  // namespace zw
