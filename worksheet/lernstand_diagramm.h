#pragma once
// The Lernstand chart, drawn with QPainter on any paint device: the window's
// backing image and the PDF report use this one function.
#include <QColor>
#include <QLocale>
#include <QRectF>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "lernstand/auswertung.h"

class QPainter;

namespace zw {

// Bars of right answers, of wrong ones, and the line of the share right per day.
inline const QColor kDiagrammRichtig{46, 155, 70};
inline const QColor kDiagrammFalsch{214, 64, 52};
inline const QColor kDiagrammTage{38, 99, 196};

// The Lernstand's figures as the language writes them (the window, the chart
// and the report): "25 %" or "25%"; "3,5" or "3.5"; a day "YYYY-MM-DD" as
// "01.12." or "12/1" (the language's short date without the year).
QString anteilAnzeige(double anteil, const QLocale& sprache);
QString sekundenAnzeige(double sekunden, const QLocale& sprache);
QString tagAnzeige(const std::string& tag, const QLocale& sprache);

// A day on the chart's axis: where it sits, and its date if that is written
// under the axis.
struct Tagesmarke {
  double x = 0;
  QString datum;
  bool beschriftet = false;
};
// The days between `links` and `rechts`, each placed by its date (a day
// without answers leaves its gap). As many dates are written as fit side by
// side with `abstand` between them, measured with `breite`; the first and
// the last always.
std::vector<Tagesmarke> tagesmarken(const std::vector<lernstand::TagZeile>& tage, double links,
                                    double rechts, const QLocale& sprache,
                                    const std::function<double(const QString&)>& breite,
                                    double abstand);

// Left: right and wrong answers per task kind as bars side by side; right:
// the share right per day of the period (days with answers). Text sizes
// follow the height of `flaeche`, so the chart looks the same at any
// resolution. With no answers it says so. Numbers and dates as `sprache`
// writes them.
void lernstandDiagramm(QPainter& p, const QRectF& flaeche, const lernstand::Auswertung& a,
                       const QLocale& sprache = QLocale(QLocale::German, QLocale::Germany));

}  // namespace zw
