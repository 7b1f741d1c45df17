#pragma once
// The Lernstand chart, drawn with QPainter on any paint device: the window's
// backing image and the PDF report use this one function.
#include <QColor>
#include <QRectF>

#include "lernstand/auswertung.h"

class QPainter;

namespace zw {

// Bars of right answers, of wrong ones, and the line of the share right per day.
inline const QColor kDiagrammRichtig{46, 155, 70};
inline const QColor kDiagrammFalsch{214, 64, 52};
inline const QColor kDiagrammTage{38, 99, 196};

// Left: right and wrong answers per task kind as bars side by side; right:
// the share right per day of the period (days with answers). Text sizes
// follow the height of `flaeche`, so the chart looks the same at any
// resolution. With no answers it says so.
void lernstandDiagramm(QPainter& p, const QRectF& flaeche, const lernstand::Auswertung& a);

}  // namespace zw
