/*
 * Places a window over the one it was opened from and hands the focus back when it hides. The link
 * is a Rueckgabe object, a child of the opened window that filters its events. Both placing and
 * remembering go through merken, which settles on the origin and creates or updates that object.
 */
#include "platform/fensterfolge.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>

namespace zw {

namespace {

constexpr const char* kFolgeName = "zwFensterfolge";

// Gives the focus back to the window remembered when its window hides.
class Rueckgabe : public QObject {
 public:
  Rueckgabe(QWidget* fenster, QWidget* herkunft) : QObject(fenster), herkunft_(herkunft) {
    setObjectName(QString::fromLatin1(kFolgeName));
    fenster->installEventFilter(this);
  }
  void setzen(QWidget* herkunft) { herkunft_ = herkunft; }
  QWidget* herkunft() const { return herkunft_; }

  bool eventFilter(QObject* o, QEvent* e) override {
    // Qt also sends a hide event when a window is minimised, but isVisible() then stays true, so
    // the focus goes back only on a real hide.
    if (e->type() == QEvent::Hide && o == parent() && herkunft_ && herkunft_->isVisible() &&
        !static_cast<QWidget*>(o)->isVisible()) {
      QWidget* ziel = herkunft_;
      ziel->raise();
      ziel->activateWindow();
    }
    return false;
  }

 private:
  // Becomes null by itself when the origin is destroyed, so a late hide finds no dangling pointer.
  QPointer<QWidget> herkunft_;
};

Rueckgabe* rueckgabe(const QWidget* fenster) {
  // Direct children only, since a dialog that is a child of this window can carry a Rueckgabe of
  // its own.
  return fenster->findChild<Rueckgabe*>(QString::fromLatin1(kFolgeName),
                                        Qt::FindDirectChildrenOnly);
}

QWidget* merken(QWidget* fenster, QWidget* herkunft) {
  if (!herkunft) herkunft = QApplication::activeWindow();
  if (herkunft) herkunft = herkunft->window();
  // A window cannot be its own origin, and a hidden one could not take the focus. The null also
  // replaces an origin remembered earlier.
  if (herkunft == fenster || (herkunft && !herkunft->isVisible())) herkunft = nullptr;
  if (Rueckgabe* r = rueckgabe(fenster))
    r->setzen(herkunft);
  else
    new Rueckgabe(fenster, herkunft);
  return herkunft;
}

}  // namespace

void herkunftMerken(QWidget* fenster, QWidget* herkunft) {
  merken(fenster, herkunft);
}

void ueberHerkunftPlatzieren(QWidget* fenster, QWidget* herkunft) {
  herkunft = merken(fenster, herkunft);

  QScreen* screen = herkunft ? herkunft->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect frei = screen->availableGeometry();
  const QRect ueber = herkunft ? herkunft->frameGeometry() : frei;
  // The frame the window manager adds is known only once it is shown; the
  // window's own size stands for it before.
  const QSize groesse = fenster->isVisible() ? fenster->frameGeometry().size() : fenster->size();
  QPoint ecke = ueber.center() - QPoint(groesse.width() / 2, groesse.height() / 2);
  // right() is the last pixel inside, hence the + 1: on an area 0 to 1919, a window 400 wide
  // starts at 1520 at most. The outer max lets the left edge win when the window is too wide.
  ecke.setX(std::max(frei.left(), std::min(ecke.x(), frei.right() + 1 - groesse.width())));
  ecke.setY(std::max(frei.top(), std::min(ecke.y(), frei.bottom() + 1 - groesse.height())));
  fenster->move(ecke);
}

QWidget* herkunftVon(const QWidget* fenster) {
  const Rueckgabe* r = rueckgabe(fenster);
  return r ? r->herkunft() : nullptr;
}

}  // namespace zw
