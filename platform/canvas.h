#pragma once
// A drawing surface in the manner of the program's boards: a backing image
// that is drawn into at once, with a current fill colour, outline colour and
// font that stay set between calls. The widget only copies the image when Qt
// asks it to paint.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QWidget>
#include <functional>
#include <span>

class QPainter;

namespace zw {

class Canvas {
 public:
  explicit Canvas(QImage* image = nullptr) : image_(image) {}
  void setImage(QImage* image) { image_ = image; }
  QImage* image() const { return image_; }
  // Called with the changed area after every drawing operation.
  void setOnChange(std::function<void(const QRect&)> f) { onChange_ = std::move(f); }

  QColor brushColor = Qt::white;  // fill of polygons and the background of text
  QColor penColor = Qt::black;    // outlines and lines
  QColor fontColor = Qt::black;
  QFont font;

  // Filled polygon outlined in the pen colour.
  void polygon(std::span<const QPoint> punkte);
  // Closed outline, not filled, in the pen colour with a pen this many
  // drawing pixels wide.
  void umriss(std::span<const QPoint> punkte, int breite);
  void moveTo(QPoint p) { pos_ = p; }
  // Line from the current position to p, without p's own pixel; p becomes the
  // current position.
  void lineTo(QPoint p);
  void setPixel(QPoint p, const QColor& farbe);
  // Text with its top-left corner at (x, y) on an opaque background in the
  // brush colour.
  void textOut(int x, int y, const QString& text);
  // Everything textOut(x, y, text) paints: its opaque box and the glyphs
  // that reach beyond it (descenders, overhangs, their smoothed edges).
  QRect textRect(int x, int y, const QString& text) const;
  int textWidth(const QString& text) const;
  int textHeight(const QString& text) const;
  void fillRect(const QRect& r, const QColor& farbe);
  void drawImage(int x, int y, const QImage& bild);

 private:
  void changed(const QRect& r) const;
  // The image's area in drawing pixels (its own pixels divided by its
  // device pixel ratio).
  QRect logischeFlaeche() const;
  // Sets one drawing pixel.
  void bildpunkt(int x, int y, QRgb farbe);
  // The image has more pixels than the drawing (device pixel ratio above 1).
  bool hochaufgeloest() const;
  // Pen for outlines and lines in the given colour.
  void linienStift(QPainter& p, const QColor& farbe) const;

  QImage* image_ = nullptr;
  QPoint pos_{};
  std::function<void(const QRect&)> onChange_;
};

// A widget that shows its backing image; drawing goes through canvas().
class PaintBox : public QWidget {
  Q_OBJECT
 public:
  explicit PaintBox(QWidget* parent = nullptr, const QColor& grund = Qt::white);
  Canvas& canvas() { return canvas_; }
  QImage& image() { return image_; }
  // Resizes the widget and its image; the image is filled with the ground colour.
  void setSize(int breite, int hoehe);
  void clear();

 signals:
  void mousePressed(int x, int y);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  QImage image_;
  Canvas canvas_;
  QColor grund_;
};

}  // namespace zw
