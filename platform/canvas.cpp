/*
 * Draws shapes, lines, text and images straight into a QImage and reports the touched area through
 * a callback. Callers work in drawing pixels; where the image has a device pixel ratio above 1,
 * one of them covers a block of image pixels. PaintBox owns such an image, ties the callback to
 * its own repaint and copies only the exposed part to the screen. Its setSize creates the pixels,
 * so it has to come before any drawing, and a later call discards what was drawn.
 */
#include "platform/canvas.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zw {

void Canvas::changed(const QRect& r) const {
  if (onChange_) onChange_(r);
}

// Needs an image; the drawing methods test for one before they get here.
QRect Canvas::logischeFlaeche() const {
  return QRect(QPoint(0, 0), image_->deviceIndependentSize().toSize());
}

void Canvas::bildpunkt(int x, int y, QRgb farbe) {
  const qreal dpr = image_->devicePixelRatio();
  if (dpr == 1.0) {
    image_->setPixel(x, y, farbe);
    return;
  }
  // One pixel of the drawing is a small block of the image's own pixels.
  const int x0 = static_cast<int>(std::floor(x * dpr));
  const int y0 = static_cast<int>(std::floor(y * dpr));
  // Each block ends where the next begins, so they leave no gap and do not overlap: at ratio 1.5,
  // x = 0 covers image column 0 and x = 1 covers columns 1 and 2. The limit matters because the
  // logical size is rounded: 3 columns at ratio 2 count as 2, and the second block would reach
  // past the image.
  const int x1 = std::min(static_cast<int>(std::floor((x + 1) * dpr)), image_->width());
  const int y1 = std::min(static_cast<int>(std::floor((y + 1) * dpr)), image_->height());
  for (int py = y0; py < y1; ++py)
    for (int px = x0; px < x1; ++px) image_->setPixel(px, py, farbe);
}

bool Canvas::hochaufgeloest() const {
  return image_->devicePixelRatio() > 1.0;
}

// The half-pixel shift stays in the painter, so a fill drawn with it moves too.
void Canvas::linienStift(QPainter& p, const QColor& farbe) const {
  p.setRenderHint(QPainter::Antialiasing, false);
  if (!hochaufgeloest()) {
    p.setPen(QPen(farbe, 0));
    return;
  }
  // On a high-resolution image a line keeps the width of one pixel of the
  // drawing and runs through the middle of the pixels it passes, so that
  // the outlines and the light edges drawn over them meet exactly.
  p.translate(0.5, 0.5);
  p.setPen(QPen(farbe, 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
}

void Canvas::polygon(std::span<const QPoint> punkte) {
  if (!image_ || punkte.empty()) return;
  QPolygon poly;
  for (const QPoint& p : punkte) poly << p;
  QPainter p(image_);
  linienStift(p, penColor);
  p.setBrush(brushColor);
  p.drawPolygon(poly);
  // The painter ends before the callback, so the receiver finds the image free to read or paint.
  p.end();
  changed(poly.boundingRect().adjusted(-1, -1, 1, 1));
}

void Canvas::umriss(std::span<const QPoint> punkte, int breite) {
  if (!image_ || punkte.empty()) return;
  QPolygon poly;
  for (const QPoint& p : punkte) poly << p;
  QPainter p(image_);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(QPen(penColor, breite, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPolygon(poly);
  p.end();
  // Half the pen width reaches outside the points; the full width leaves room for smoothed edges.
  changed(poly.boundingRect().adjusted(-breite, -breite, breite, breite));
}

void Canvas::lineTo(QPoint ziel) {
  if (!image_) return;
  if (hochaufgeloest()) {
    QPainter p(image_);
    linienStift(p, penColor);
    p.drawLine(pos_, ziel);
    p.end();
    changed(QRect(QPoint(std::min(pos_.x(), ziel.x()), std::min(pos_.y(), ziel.y())),
                  QPoint(std::max(pos_.x(), ziel.x()), std::max(pos_.y(), ziel.y()))));
    pos_ = ziel;
    return;
  }
  // Bresenham from the current position, leaving out the end pixel.
  int x0 = pos_.x(), y0 = pos_.y();
  const int x1 = ziel.x(), y1 = ziel.y();
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  const QRgb farbe = penColor.rgb();
  const QRect flaeche = logischeFlaeche();
  // From (0,0) to (3,1) err starts at 2 and the pixels set are (0,0), (1,0) and (2,1); equal ends
  // set none. Points outside the image are skipped but the walk goes on, so the visible part keeps
  // its course.
  while (!(x0 == x1 && y0 == y1)) {
    if (flaeche.contains(x0, y0)) bildpunkt(x0, y0, farbe);
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
  changed(QRect(QPoint(std::min(pos_.x(), ziel.x()), std::min(pos_.y(), ziel.y())),
                QPoint(std::max(pos_.x(), ziel.x()), std::max(pos_.y(), ziel.y()))));
  pos_ = ziel;
}

void Canvas::setPixel(QPoint p, const QColor& farbe) {
  if (!image_ || !logischeFlaeche().contains(p)) return;
  bildpunkt(p.x(), p.y(), farbe.rgb());
  changed(QRect(p, QSize(1, 1)));
}

int Canvas::textWidth(const QString& text) const {
  return QFontMetrics(font).horizontalAdvance(text);
}

int Canvas::textHeight(const QString& text) const {
  Q_UNUSED(text);
  return QFontMetrics(font).height();
}

void Canvas::textOut(int x, int y, const QString& text) {
  if (!image_) return;
  const QFontMetrics fm(font);
  const QRect box(x, y, fm.horizontalAdvance(text), fm.height());
  QPainter p(image_);
  p.fillRect(box, brushColor);
  p.setFont(font);
  p.setPen(fontColor);
  // drawText wants the baseline, which lies one ascent below the top edge.
  p.drawText(QPoint(x, y + fm.ascent()), text);
  p.end();
  changed(textRect(x, y, text));
}

QRect Canvas::textRect(int x, int y, const QString& text) const {
  const QFontMetrics fm(font);
  const QRect box(x, y, fm.horizontalAdvance(text), fm.height());
  const QRect tinte = fm.boundingRect(text).translated(x, y + fm.ascent()).adjusted(-1, -1, 1, 1);
  return box.united(tinte);
}

void Canvas::fillRect(const QRect& r, const QColor& farbe) {
  if (!image_) return;
  QPainter p(image_);
  p.fillRect(r, farbe);
  p.end();
  changed(r);
}

void Canvas::drawImage(int x, int y, const QImage& bild) {
  if (!image_) return;
  QPainter p(image_);
  // Source mode replaces the pixels, even with transparent ones, instead of blending.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(x, y, bild);
  p.end();
  changed(QRect(QPoint(x, y), bild.deviceIndependentSize().toSize()));
}

PaintBox::PaintBox(QWidget* parent, const QColor& grund) : QWidget(parent), grund_(grund) {
  // Qt no longer clears the background, so paintEvent has to cover the whole exposed area itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  canvas_.setImage(&image_);
  canvas_.setOnChange([this](const QRect& r) { update(r); });
}

void PaintBox::setSize(int breite, int hoehe) {
  resize(breite, hoehe);
  // The image has as many pixels as the screen shows for this area, so that
  // text and edges stay sharp on a screen with a scale factor above 1.
  const qreal dpr = devicePixelRatioF();
  image_ = QImage(static_cast<int>(std::ceil(breite * dpr)),
                  static_cast<int>(std::ceil(hoehe * dpr)), QImage::Format_RGB32);
  image_.setDevicePixelRatio(dpr);
  image_.fill(grund_);
  canvas_.setImage(&image_);
  update();
}

void PaintBox::clear() {
  image_.fill(grund_);
  update();
}

void PaintBox::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  const qreal dpr = image_.devicePixelRatio();
  const QRectF ziel(e->rect());
  // The source rectangle counts in image pixels: at ratio 2, x = 10 and width 20 become 20 and 40.
  p.drawImage(ziel, image_,
              QRectF(ziel.x() * dpr, ziel.y() * dpr, ziel.width() * dpr, ziel.height() * dpr));
}

void PaintBox::mousePressEvent(QMouseEvent* e) {
  const QPoint pos = e->position().toPoint();
  emit mousePressed(pos.x(), pos.y());
}

}  // namespace zw
