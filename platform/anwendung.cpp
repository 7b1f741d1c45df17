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
QColor dunklerSchatten() { return QApplication::palette().color(QPalette::Active, QPalette::Shadow); }
QColor hell3D() { return QApplication::palette().color(QPalette::Active, QPalette::Midlight); }
}  // namespace farbe

}  // namespace zw
