#pragma once
// What reached the screen of a window: QScreen::grabWindow returns the pixels
// last flushed to the window (on the offscreen platform too), so a change the
// window drew into its backing image but never asked to repaint does not show
// here. A widget's own grab() or its paint box's image would show it.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QString>
#include <QWidget>
#include <optional>

#include "board/brett.h"
#include "platform/anwendung.h"
#include "platform/canvas.h"
#include "windows/spielfeld.h"

namespace zw::testhilfe {

// The window's pixels as last flushed, in device pixels.
inline QImage bildschirmBild(const QWidget* w) {
  const QWidget* fenster = w->window();
  QScreen* screen = fenster->screen();
  if (!screen || !fenster->isVisible()) return {};
  return screen->grabWindow(fenster->winId()).toImage();
}

// The cell state whose colour the screen shows at a point of the cell above
// its task text, or nothing when that pixel has none of the four colours.
inline std::optional<uint8_t> zustandAufDemBildschirm(const QImage& bild, const Spielfenster& f,
                                                      int zeile, int spalte) {
  const TBrett& brett = f.partie().brett();
  const TPunkt m = ZellMitte(brett.Zellen[zeile][spalte]);
  const QWidget* flaeche = f.findChild<const PaintBox*>(QStringLiteral("BrettFlaeche"));
  if (!flaeche || bild.isNull()) return std::nullopt;
  const QPoint imFenster = flaeche->mapTo(f.window(), QPoint(m.x, m.y - brett.Feldgroesse / 2));
  const QPoint p = imFenster * bild.devicePixelRatio();
  if (!bild.rect().contains(p)) return std::nullopt;
  const QColor c = bild.pixelColor(p);
  if (c == farbe::kFrei) return kFrei;
  if (c == farbe::kGewaehlt) return kGewaehlt;
  if (c == farbe::kGelb) return kGelb;
  if (c == farbe::kPink) return kPink;
  return std::nullopt;
}

inline QString zustandsName(std::optional<uint8_t> z) {
  if (!z) return QStringLiteral("keine Zellfarbe");
  switch (*z) {
    case kFrei:
      return QStringLiteral("frei");
    case kGewaehlt:
      return QStringLiteral("gewählt");
    case kGelb:
      return QStringLiteral("gelb");
    case kPink:
      return QStringLiteral("pink");
    default:
      return QStringLiteral("Zustand %1").arg(*z);
  }
}

// The first cell whose colour on the screen differs from the game's state,
// described; nothing when the screen shows every cell as the game has it.
inline std::optional<QString> bildschirmAbweichung(const Spielfenster& f) {
  const QImage bild = bildschirmBild(&f);
  if (bild.isNull()) return QStringLiteral("das Spielfenster ist nicht auf dem Bildschirm");
  for (int r = 1; r <= 10; ++r)
    for (int c = 1; c <= 10; ++c) {
      const uint8_t soll = f.partie().brett().Zellen[r][c].Zustand;
      const std::optional<uint8_t> ist = zustandAufDemBildschirm(bild, f, r, c);
      if (ist != soll)
        return QStringLiteral("Feld (%1, %2) ist auf dem Bildschirm %3, im Spiel %4")
            .arg(r)
            .arg(c)
            .arg(zustandsName(ist), zustandsName(soll));
    }
  return std::nullopt;
}

// Lets events run until the screen shows every cell as the game has it, at
// most ms; the difference that remains, or nothing.
inline std::optional<QString> bildschirmWieSpiel(const Spielfenster& f, int ms = 2000) {
  QElapsedTimer uhr;
  uhr.start();
  std::optional<QString> abweichung;
  do {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    abweichung = bildschirmAbweichung(f);
  } while (abweichung && uhr.elapsed() < ms);
  return abweichung;
}

}  // namespace zw::testhilfe
