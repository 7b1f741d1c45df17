/*
 * Covers the primary screen with a frameless, single-colour window and shows the title window
 * modally in front of it. The title window has to be set before the single effective activation,
 * and its hiding closes the background.
 */
#include "windows/hintergrund.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "platform/modal.h"

namespace zw {

TBackGr::TBackGr() : QWidget(nullptr) {
  setWindowTitle(QStringLiteral("BackGround"));
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, kDesktopFarbe);
  setPalette(pal);
  setAutoFillBackground(true);
  if (QScreen* screen = QGuiApplication::primaryScreen()) setGeometry(screen->geometry());
}

void TBackGr::aktivieren() {
  if (aktiviert_) return;
  aktiviert_ = true;
  // With no title window, nothing would ever trigger the close below.
  if (!Titelfenster) {
    close();
    return;
  }
  // The background goes when the title window has closed.
  modal::afterHidden(Titelfenster, [this] { close(); });
  modal::show(Titelfenster);
}

}  // namespace zw
