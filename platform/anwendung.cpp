#include "platform/anwendung.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include "platform/schrift.h"

namespace zw {

QString anwendungEinrichten(QApplication& app) {
  if (QStyle* stil = QStyleFactory::create(QStringLiteral("Fusion"))) {
    QApplication::setStyle(stil);
    QApplication::setPalette(stil->standardPalette());
  }
  const QString fehler = ladeSchriften();
  app.setFont(punktSchrift(8));
  return fehler;
}

namespace farbe {
// Reduced to 8 bits per channel, as they land in the board images.
QColor dunklerSchatten() {
  return QColor(QApplication::palette().color(QPalette::Active, QPalette::Shadow).rgb());
}
QColor hell3D() {
  return QColor(QApplication::palette().color(QPalette::Active, QPalette::Midlight).rgb());
}
}  // namespace farbe

}  // namespace zw
