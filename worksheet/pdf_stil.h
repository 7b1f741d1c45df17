#pragma once
// The look the printed pages share, the worksheet's and the Lernstand
// report's: A4 laid out in millimetres, Liberation Sans, the margins, the
// grey of numbers and footers.
#include <QColor>
#include <QFont>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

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

// A table's column: from x, breite millimetres wide; its text starts at x or
// (rechts) ends at x + breite; in bold where fett.
struct Spalte {
  double x = 0;
  double breite = 0;
  bool rechts = false;
  bool fett = false;
};
// A table's row; fett: the whole row in bold (a sum).
struct Tabellenzeile {
  QStringList zellen;
  bool fett = false;
};

// The painter of every printed page: texts, lines and the footer in the
// pages' look, and tables whose rows never part: a text too wide for its
// column goes on in the next line of the row, and a row that does not fit
// above the footer goes whole to the next page, below the head row again.
class Maler {
 public:
  // Starts painting on `writer` (see seiteEinrichten).
  explicit Maler(QPdfWriter& writer);
  // Whether the painter could start on the writer.
  bool aktiv() const { return p_.isActive(); }
  QPainter& painter() { return p_; }

  void text(double x, double grundlinie, const QString& t, const QFont& f,
            const QColor& farbe = Qt::black);
  // The text ending at rechtsRand.
  void rechts(double rechtsRand, double grundlinie, const QString& t, const QFont& f,
              const QColor& farbe = Qt::black);
  void linie(double x1, double y1, double x2, double y2, double staerke,
             const QColor& farbe = Qt::black);
  // Width of a text in millimetres.
  double breite(const QString& t, const QFont& f) const;
  // The text in lines of at most `breite` millimetres, broken between words
  // (inside a word only where one word alone is wider).
  QStringList umbrechen(const QString& t, const QFont& f, double breite) const;
  // The footer's two texts, grey, left and right.
  void fuss(const QString& links, const QString& rechtsText);

  void neueSeite();
  // Ends the document; false when it could not be written.
  bool ende() { return p_.end(); }

  // The table from the head row's baseline `y` on: the head row in bold on
  // one line with a line below it, then the rows, each kZeile apart (more for a row of
  // several lines). Before a row (or the head row with the first row) that
  // would reach below kInhaltUnten, `seitenwechsel` ends the page and starts
  // the next one, returning the baseline for the head row there. Returns the
  // baseline after the last row.
  double tabelle(double y, const std::vector<Spalte>& spalten, const QStringList& kopf,
                 const std::vector<Tabellenzeile>& zeilen,
                 const std::function<double()>& seitenwechsel);

  // The distance of two rows, and of two lines within a row, in mm.
  static constexpr double kZeile = 7;
  static constexpr double kZeilenabstand = 4.8;

 private:
  std::vector<QStringList> zeilenUmbrechen(const std::vector<Spalte>& spalten,
                                           const Tabellenzeile& zeile, const QFont& f,
                                           const QFont& fett) const;
  void zeileZeichnen(double y, const std::vector<Spalte>& spalten,
                     const std::vector<QStringList>& zellen, const Tabellenzeile& zeile,
                     const QFont& f, const QFont& fett);

  QPdfWriter& writer_;
  QPainter p_;
};

}  // namespace zw::pdf
