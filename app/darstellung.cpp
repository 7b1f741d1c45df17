/*
 * Works out how far the windows can be enlarged on the primary screen and hands the factor to Qt
 * through QT_SCALE_FACTOR. Window sizes with an estimated frame and the screen's size go into
 * ErlaubteProzent, both as they are at 100 %. Qt reads the variable when the application object is
 * made, so it has to be set before that; measuring uses a temporary application object of its own.
 */
#include "app/darstellung.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

#include "app/benutzerwahl.h"
#include "app/programm.h"
#include "app/start.h"
#include "platform/bildschirm.h"
#include "windows/einstellungen.h"
#include "windows/korrektur.h"
#include "windows/lernstand.h"
#include "windows/spielregeln.h"
#include "windows/titelbild.h"

namespace zw {

namespace {

Flaeche aussen(QSize innen) {
  const QSize s = innen.grownBy(kGeschaetzterRahmen);
  return {s.width(), s.height()};
}

// A window opens at its size, or at the least its layout allows.
QSize groesse(const QWidget* w) {
  // Equal limits mean a fixed size, which the layout's hint must not enlarge.
  if (w->minimumSize() == w->maximumSize()) return w->size();
  return w->size().expandedTo(w->minimumSizeHint());
}

}  // namespace

std::vector<Flaeche> fensterFlaechen(const Programm& p) {
  std::vector<Flaeche> f;
  for (const QWidget* w :
       {static_cast<const QWidget*>(p.Titelbild), static_cast<const QWidget*>(p.Korrektur),
        static_cast<const QWidget*>(p.Spielregeln), static_cast<const QWidget*>(p.Lernstand)})
    if (w) f.push_back(aussen(groesse(w)));
  if (p.Einstell) f.push_back(aussen(p.Einstell->groessteGroesse()));
  return f;
}

int32_t erlaubteProzent(const Programm& p, double faktor) {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return 100;
  // The screen in pixels at 100 %.
  const QRect frei = screen->availableGeometry();
  // Qt gives screen sizes already divided by the factor, so this multiplies them back: 1280 at 1.5
  // becomes 1920.
  const auto bei100 = [faktor](int pixel) {
    return static_cast<int32_t>(std::lround(pixel * faktor));
  };
  return ErlaubteProzent({bei100(frei.width()), bei100(frei.height())},
                         bei100(screen->size().height()), fensterFlaechen(p),
                         kGrosseDarstellungProzent);
}

double aktuellerFaktor() {
  bool ok = false;
  // An unset variable reads as empty text, which fails to convert and so gives 1.0, as do zero and
  // negative numbers.
  const double f = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
  return ok && f > 0 ? f : 1.0;
}

bool grosseDarstellungMessen() {
  return !qEnvironmentVariableIsSet("QT_SCALE_FACTOR") && BenutzerwahlLesen().grosseDarstellung;
}

void grosseDarstellungSetzen(int32_t prozent) {
  // Dividing by 100.0 keeps the fraction: 125 becomes "1.25", where whole numbers would give 1.
  if (prozent > 100) qputenv("QT_SCALE_FACTOR", QByteArray::number(prozent / 100.0));
}

int32_t erlaubteProzentMessen(int argc, char** argv,
                              const std::function<void(QApplication&)>& einrichten) {
  // The application takes its own options out of the arguments it is given.
  std::vector<char*> kopie(argv, argv + argc);
  kopie.push_back(nullptr);
  // QApplication keeps a reference to this count and uses the array behind it, so both are
  // declared before messung and outlive it.
  int anzahl = argc;
  QApplication messung(anzahl, kopie.data());
  if (einrichten) einrichten(messung);
  Programm p;
  fensterErzeugen(p);
  const int32_t prozent = erlaubteProzent(p, 1.0);
  // Releases the windows while messung still exists, because widgets need an application object.
  fensterFreigeben(p);
  return prozent;
}

}  // namespace zw
