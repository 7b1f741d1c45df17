/*
 * Builds the class table as PDF bytes in memory. klassenuebersichtPdf sets up a writer over a
 * buffer and hands it to Seiten, whose zeilen draws a heading, then row after row, and starts a
 * new page once the next baseline would fall too low. kopf raises the page counter and fuss reads
 * it, so a page's footer has to be drawn before the next heading. The bytes are read after painter
 * and writer are gone.
 */
#include "worksheet/klassen_pdf.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>

#include "common/version.h"
#include "tasks/aufgabennamen.h"
#include "worksheet/pdf_stil.h"

namespace zw {

namespace {

using namespace pdf;

constexpr double kZeile = 7;

// Adding 0.5 before the cut to int rounds to the nearest whole percent: 2 of 3 gives 67.17 and so
// 67. Without answers the result is 0, which avoids dividing by zero.
QString prozent(int64_t richtig, int64_t anzahl) {
  return QStringLiteral("%1 %").arg(
      anzahl ? static_cast<int>(static_cast<double>(richtig) * 100 / anzahl + 0.5) : 0);
}

// The painter opens on the writer during construction, so the page must be set up before that.
// zeilen ends the painter, so one object prints one document.
class Seiten {
 public:
  Seiten(QPdfWriter& writer, const QString& zeitraum, const QString& stand)
      : writer_(writer), zeitraum_(zeitraum), stand_(stand), p_(&writer) {}

  bool zeilen(const std::vector<lernstand::KindZeile>& zeilen) {
    if (!p_.isActive()) return false;
    double y = kopf();
    const QFont zelle = schrift(11);
    // The note takes the place of the first row; heading and footer are still drawn, so an empty
    // list gives a one-page PDF.
    if (zeilen.empty())
      text(kRandLinks, y,
           QCoreApplication::translate("Lernstandbericht", "keine Antworten im Zeitraum"), zelle);
    for (const auto& z : zeilen) {
      // The first row sits at 53 mm and rows are 7 mm apart, so 32 fit, the last at 270 mm; the
      // next, at 277, is past the limit of 273.
      if (y > kInhaltUnten) {
        fuss();
        writer_.newPage();
        y = kopf();
      }
      text(kSpalten[0], y, QString::fromStdString(z.name), zelle);
      rechts(kSpalten[1] + 18, y, QString::number(z.anzahl), zelle);
      rechts(kSpalten[2] + 16, y, prozent(z.richtig, z.anzahl), zelle);
      text(kSpalten[3], y, QString::fromStdString(z.zuletzt.substr(0, 16)), zelle);
      if (z.schwaechsteArt >= 0)
        text(
            kSpalten[4], y,
            QStringLiteral("%1 (%2)").arg(QString::fromStdString(AufgabenartName(z.schwaechsteArt)),
                                          prozent(z.schwaechsteRichtig, z.schwaechsteAnzahl)),
            zelle);
      y += kZeile;
    }
    fuss();
    return p_.end();
  }

 private:
  // Left edges in mm: 18, 68, 90, 112 and 146. The two number columns are set flush right instead,
  // at 86 and 106.
  static constexpr double kSpalten[] = {kRandLinks, kRandLinks + 50, kRandLinks + 72,
                                        kRandLinks + 94, kRandLinks + 128};

  // The heading of a page; the first row's baseline.
  double kopf() {
    ++seiten_;
    text(kRandLinks, kRandOben + 7,
         seiten_ == 1
             ? QCoreApplication::translate("Lernstandbericht", "Klassenübersicht")
             : QCoreApplication::translate("Lernstandbericht", "Klassenübersicht (Fortsetzung)"),
         schrift(20, true));
    text(kRandLinks, kRandOben + 16,
         QCoreApplication::translate("Lernstandbericht", "Zeitraum: %1 · Stand: %2")
             .arg(zeitraum_, stand_),
         schrift(12));
    linie(kRandLinks, kRandOben + 20, kRandLinks + kInhaltBreite, kRandOben + 20, 0.5);
    double y = kRandOben + 30;
    const QFont f = schrift(11, true);
    text(kSpalten[0], y, QCoreApplication::translate("Lernstandbericht", "Kind"), f);
    rechts(kSpalten[1] + 18, y, QCoreApplication::translate("Lernstandbericht", "Aufgaben"), f);
    rechts(kSpalten[2] + 16, y, QCoreApplication::translate("Lernstandbericht", "richtig"), f);
    text(kSpalten[3], y, QCoreApplication::translate("Lernstandbericht", "zuletzt geübt"), f);
    text(kSpalten[4], y, QCoreApplication::translate("Lernstandbericht", "schwächste Aufgabenart"),
         f);
    linie(kRandLinks, y + 2, kRandLinks + kInhaltBreite, y + 2, 0.25);
    return y + kZeile;
  }
  void text(double x, double grundlinie, const QString& t, const QFont& f,
            const QColor& farbe = Qt::black) {
    p_.setFont(f);
    p_.setPen(farbe);
    p_.drawText(QPointF(mm(x), mm(grundlinie)), t);
  }
  void rechts(double rechtsRand, double grundlinie, const QString& t, const QFont& f) {
    // Measured for the writer, the width comes in its units, 10 to the mm: 120 units are 12 mm,
    // and the text starts that far left of the edge.
    const double b = QFontMetricsF(f, &writer_).horizontalAdvance(t) / mm(1);
    text(rechtsRand - b, grundlinie, t, f);
  }
  void linie(double x1, double y1, double x2, double y2, double staerke) {
    p_.setPen(QPen(Qt::black, mm(staerke)));
    p_.drawLine(QPointF(mm(x1), mm(y1)), QPointF(mm(x2), mm(y2)));
  }
  void fuss() {
    const QFont f = schrift(8);
    text(kRandLinks, kFussLinie,
         QCoreApplication::translate("Lernstandbericht", "Zahlenwabe %1 · Lernstand")
             .arg(QString::fromUtf8(kVersion)),
         f, kGrau);
    const QString seite = QCoreApplication::translate("Lernstandbericht", "Seite %1").arg(seiten_);
    const double b = QFontMetricsF(f, &writer_).horizontalAdvance(seite) / mm(1);
    text(kRandLinks + kInhaltBreite - b, kFussLinie, seite, f, kGrau);
  }

  QPdfWriter& writer_;
  QString zeitraum_;
  QString stand_;
  QPainter p_;
  int seiten_ = 0;
};

}  // namespace

QByteArray klassenuebersichtPdf(const std::vector<lernstand::KindZeile>& zeilen,
                                const QString& zeitraum, const QString& stand) {
  // Declared outside the block because the writer writes into it until its own end.
  QBuffer puffer;
  puffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&puffer);
    seiteEinrichten(writer, QCoreApplication::translate("Lernstandbericht", "Klassenübersicht"));
    Seiten seiten(writer, zeitraum, stand);
    // A painter that could not start or finish gives an empty array.
    if (!seiten.zeilen(zeilen)) return {};
  }
  return puffer.data();
}

}  // namespace zw
