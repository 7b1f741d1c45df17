/*
 * Catches windows' show events through an application-wide filter, fits the outer frame axis by
 * axis into the free area of the screen under its centre, and moves the window by the difference.
 */
#include "platform/bildschirm.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace zw {

namespace {

class AufBildschirmFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show && o->isWidgetType()) {
      auto* w = static_cast<QWidget*>(o);
      const Qt::WindowType art = w->windowType();
      if (w->isWindow() && art != Qt::ToolTip && art != Qt::Popup) fensterAufBildschirm(w);
    }
    return false;
  }
};

int eingepasst(int anfang, int laenge, int freiAnfang, int freiLaenge) {
  // Larger than the free area: at its start, never before it.
  if (laenge >= freiLaenge) return freiAnfang;
  // The upper bound keeps the far edge inside: start 1900 and length 200 in a free range from 0 to
  // 1920 give 1720. The return above also keeps the two bounds in order, which std::clamp needs.
  return std::clamp(anfang, freiAnfang, freiAnfang + freiLaenge - laenge);
}

}  // namespace

QRect aufBildschirm(const QRect& rahmen, const QRect& frei) {
  QRect r = rahmen;
  r.moveTo(eingepasst(rahmen.x(), rahmen.width(), frei.x(), frei.width()),
           eingepasst(rahmen.y(), rahmen.height(), frei.y(), frei.height()));
  return r;
}

void fensterAufBildschirm(QWidget* fenster) {
  // A window's position is its frame's top-left corner. Before the first
  // showing the frame is not known yet.
  const QRect innen = fenster->geometry();
  QRect rahmen = fenster->frameGeometry();
  // Equal rectangles mean that no frame is known, so an estimate stands in: 400 by 300 becomes 406
  // by 328.
  if (rahmen == innen) rahmen = QRect(fenster->pos(), innen.size().grownBy(kGeschaetzterRahmen));
  QScreen* screen = QGuiApplication::screenAt(rahmen.center());
  if (!screen) screen = fenster->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect ziel = aufBildschirm(rahmen, screen->availableGeometry());
  if (ziel.topLeft() != rahmen.topLeft())
    fenster->move(fenster->pos() + (ziel.topLeft() - rahmen.topLeft()));
}

void fensterAufBildschirmHalten(QApplication& app) {
  // The application owns the filter; a second call would install a second one.
  app.installEventFilter(new AufBildschirmFilter(&app));
}

}  // namespace zw
