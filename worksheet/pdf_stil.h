#pragma once
// The look the printed pages share, the worksheet's and the Lernstand
// report's: A4 laid out in millimetres, Liberation Sans, the margins, the
// grey of numbers and footers.
#include <QColor>
#include <QFont>
#include <QString>

class QPdfWriter;

namespace zw::pdf {

// The page is laid out in millimetres; the writer counts 10 units per mm.
inline constexpr int kAufloesung = 254;
constexpr double mm(double v) {
  return v * 10.0;
}

inline constexpr double kSeiteBreite = 210;
inline constexpr double kSeiteHoehe = 297;
inline constexpr double kRandLinks = 18;
inline constexpr double kRandRechts = 18;
inline constexpr double kRandOben = 16;
inline constexpr double kInhaltBreite = kSeiteBreite - kRandLinks - kRandRechts;
// Lowest baseline of a row; the footer lies below.
inline constexpr double kInhaltUnten = kSeiteHoehe - 24;
inline constexpr double kFussLinie = kSeiteHoehe - 12;

inline const QColor kGrau{110, 110, 110};
inline const QColor kLinie{150, 150, 150};

// The printed font in points.
QFont schrift(double punkte, bool fett = false);
// A4 portrait without margins at kAufloesung, with title and creator.
void seiteEinrichten(QPdfWriter& writer, const QString& titel);

}  // namespace zw::pdf
