/*
 * Reads and sets the pointer's position and its application-wide shape through Qt's override
 * cursor.
 */
#include "platform/mauszeiger.h"

#include <QCursor>
#include <QGuiApplication>

namespace zw::mauszeiger {

Form form() {
  if (const QCursor* c = QGuiApplication::overrideCursor()) return c->shape();
  return std::nullopt;
}

void setzeForm(Form form) {
  // Override cursors nest, so all of them must go before the controls' own shapes return.
  if (!form) {
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    return;
  }
  // Changing the top entry keeps the stack from growing.
  if (QGuiApplication::overrideCursor())
    QGuiApplication::changeOverrideCursor(QCursor(*form));
  else
    QGuiApplication::setOverrideCursor(QCursor(*form));
}

QPoint position() {
  return QCursor::pos();
}
void setzePosition(QPoint p) {
  QCursor::setPos(p);
}

}  // namespace zw::mauszeiger
