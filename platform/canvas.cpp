#include "platform/canvas.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <cstdlib>

namespace zw {

void Canvas::changed(const QRect& r) const {
  if (onChange_) onChange_(r);
}

void Canvas::polygon(std::span<const TPunkt> punkte) {
  if (!image_ || punkte.empty()) return;
  QPolygon poly;
  for (const TPunkt& p : punkte) poly << QPoint(p.x, p.y);
  QPainter p(image_);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(penColor, 0));
  p.setBrush(brushColor);
  p.drawPolygon(poly);
  p.end();
  changed(poly.boundingRect().adjusted(-1, -1, 1, 1));
}

void Canvas::lineTo(TPunkt ziel) {
  if (!image_) return;
  // Bresenham from the current position, leaving out the end pixel.
  int x0 = pos_.x, y0 = pos_.y;
  const int x1 = ziel.x, y1 = ziel.y;
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  const QRgb farbe = penColor.rgb();
  while (!(x0 == x1 && y0 == y1)) {
    if (image_->rect().contains(x0, y0)) image_->setPixel(x0, y0, farbe);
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
  changed(QRect(QPoint(std::min(pos_.x, ziel.x), std::min(pos_.y, ziel.y)),
                QPoint(std::max(pos_.x, ziel.x), std::max(pos_.y, ziel.y))));
  pos_ = ziel;
}

void Canvas::setPixel(TPunkt p, const QColor& farbe) {
  if (!image_ || !image_->rect().contains(p.x, p.y)) return;
  image_->setPixel(p.x, p.y, farbe.rgb());
  changed(QRect(p.x, p.y, 1, 1));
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
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(x, y, bild);
  p.end();
  changed(QRect(QPoint(x, y), bild.size()));
}

PaintBox::PaintBox(QWidget* parent, const QColor& grund) : QWidget(parent), grund_(grund) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  canvas_.setImage(&image_);
  canvas_.setOnChange([this](const QRect& r) { update(r); });
}

void PaintBox::setSize(int breite, int hoehe) {
  resize(breite, hoehe);
  image_ = QImage(breite, hoehe, QImage::Format_RGB32);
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
  p.drawImage(e->rect(), image_, e->rect());
}

void PaintBox::mousePressEvent(QMouseEvent* e) {
  const QPoint pos = e->position().toPoint();
  emit mousePressed(pos.x(), pos.y());
}

}  // namespace zw
