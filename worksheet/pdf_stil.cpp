/*
 * Sets up the pages and draws the texts, lines and tables of the printed sheets. Callers give
 * positions in millimetres, which are turned into the writer's units only at the moment of
 * drawing, and measured widths are turned back. A table first breaks its cells into lines, then
 * uses the tallest cell to decide whether the row still fits, and only then draws. seiteEinrichten
 * has to run before a Maler is made, since the Maler starts painting at once.
 */
#include "worksheet/pdf_stil.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <algorithm>

#include "common/version.h"
#include "platform/schrift.h"

namespace zw::pdf {

QFont schrift(double punkte, bool fett) {
  QFont f(schriftFamilie());
  f.setPointSizeF(punkte);
  f.setBold(fett);
  // Without hinting the letters are not fitted to a pixel grid, which suits print and keeps
  // measured widths in proportion.
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

void seiteEinrichten(QPdfWriter& writer, const QString& titel) {
  // With no margins the origin is the sheet's corner, so kRandLinks and the other constants count
  // from the paper's edge.
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
  // 254 dots per inch are 10 per millimetre, the factor built into mm(); the two must change
  // together.
  writer.setResolution(kAufloesung);
  writer.setTitle(titel);
  writer.setCreator(QStringLiteral("Zahlenwabe %1").arg(QString::fromUtf8(kVersion)));
}

Maler::Maler(QPdfWriter& writer) : writer_(writer), p_(&writer) {}

void Maler::text(double x, double grundlinie, const QString& t, const QFont& f,
                 const QColor& farbe) {
  p_.setFont(f);
  p_.setPen(farbe);
  p_.drawText(QPointF(mm(x), mm(grundlinie)), t);
}

void Maler::rechts(double rechtsRand, double grundlinie, const QString& t, const QFont& f,
                   const QColor& farbe) {
  text(rechtsRand - breite(t, f), grundlinie, t, f, farbe);
}

void Maler::linie(double x1, double y1, double x2, double y2, double staerke, const QColor& farbe) {
  p_.setPen(QPen(farbe, mm(staerke)));
  p_.drawLine(QPointF(mm(x1), mm(y1)), QPointF(mm(x2), mm(y2)));
}

double Maler::breite(const QString& t, const QFont& f) const {
  // The metrics are taken for the writer, not the screen, so the result fits what is later drawn.
  return QFontMetricsF(f, &writer_).horizontalAdvance(t) / mm(1);
}

// Fills each line with as many words as fit. The parameter breite hides the method of that name,
// hence this->breite in the test.
QStringList Maler::umbrechen(const QString& t, const QFont& f, double breite) const {
  QStringList zeilen;
  QString zeile;
  const auto passt = [&](const QString& s) { return this->breite(s, f) <= breite; };
  // Empty parts are dropped, so several spaces in a row become one.
  for (const QString& wort : t.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const QString laenger = zeile.isEmpty() ? wort : zeile + QLatin1Char(' ') + wort;
    if (passt(laenger)) {
      zeile = laenger;
      continue;
    }
    if (!zeile.isEmpty()) zeilen << zeile;
    // The word that did not fit opens the next line; if it is too wide even alone, the loop below
    // cuts it up.
    zeile = wort;
    // A word wider than the column alone is cut where it must.
    while (!passt(zeile) && zeile.size() > 1) {
      // At least one character is split off each time, even if it is wider than the column, so the
      // loop always ends. The rest stays in zeile, and following words may join it.
      qsizetype n = zeile.size() - 1;
      while (n > 1 && !passt(zeile.left(n))) --n;
      zeilen << zeile.left(n);
      zeile = zeile.mid(n);
    }
  }
  // An empty text still gives one empty line, so no cell is without lines.
  if (!zeile.isEmpty() || zeilen.isEmpty()) zeilen << zeile;
  return zeilen;
}

void Maler::fuss(const QString& links, const QString& rechtsText) {
  const QFont f = schrift(8);
  text(kRandLinks, kFussLinie, links, f, kGrau);
  rechts(kRandLinks + kInhaltBreite, kFussLinie, rechtsText, f, kGrau);
}

void Maler::neueSeite() {
  writer_.newPage();
}

// Gives one entry per column: missing cells count as empty, and cells beyond the last column are
// left out.
std::vector<QStringList> Maler::zeilenUmbrechen(const std::vector<Spalte>& spalten,
                                                const Tabellenzeile& zeile, const QFont& f,
                                                const QFont& fett) const {
  std::vector<QStringList> zellen;
  for (size_t i = 0; i < spalten.size(); ++i) {
    const QString t = i < static_cast<size_t>(zeile.zellen.size()) ? zeile.zellen[i] : QString();
    // The choice of bold must match the one in zeileZeichnen, or a text would be broken for one
    // width and drawn in another.
    zellen.push_back(umbrechen(t, zeile.fett || spalten[i].fett ? fett : f, spalten[i].breite));
  }
  return zellen;
}

void Maler::zeileZeichnen(double y, const std::vector<Spalte>& spalten,
                          const std::vector<QStringList>& zellen, const Tabellenzeile& zeile,
                          const QFont& f, const QFont& fett) {
  for (size_t i = 0; i < spalten.size(); ++i) {
    const Spalte& s = spalten[i];
    const QFont& schrift = zeile.fett || s.fett ? fett : f;
    for (qsizetype z = 0; z < zellen[i].size(); ++z) {
      // Line z stands z * 4.8 mm below the first: a cell of three lines has baselines at y, y +
      // 4.8 and y + 9.6.
      const double grundlinie = y + static_cast<double>(z) * kZeilenabstand;
      if (s.rechts)
        rechts(s.x + s.breite, grundlinie, zellen[i][z], schrift);
      else
        text(s.x, grundlinie, zellen[i][z], schrift);
    }
  }
}

double Maler::tabelle(double y, const std::vector<Spalte>& spalten, const QStringList& kopf,
                      const std::vector<Tabellenzeile>& zeilen,
                      const std::function<double()>& seitenwechsel) {
  const QFont f = schrift(11);
  const QFont fett = schrift(11, true);
  // The head row's words are the program's own: one line, as they stand.
  const Tabellenzeile kopfZeile{kopf, true};
  std::vector<QStringList> kopfZellen;
  for (size_t i = 0; i < spalten.size(); ++i)
    kopfZellen.push_back({i < static_cast<size_t>(kopf.size()) ? kopf[i] : QString()});
  // The extra height of a row of several lines.
  const auto mehr = [](const std::vector<QStringList>& zellen) {
    qsizetype n = 1;
    // The cell with the most lines sets the row's height; a row of one line adds nothing.
    for (const QStringList& z : zellen) n = std::max(n, z.size());
    return static_cast<double>(n - 1) * kZeilenabstand;
  };
  const double kopfMehr = mehr(kopfZellen);
  // Works on the y of tabelle itself and leaves it at the baseline of the first row below the
  // head.
  const auto kopfZeichnen = [&] {
    zeileZeichnen(y, spalten, kopfZellen, kopfZeile, f, fett);
    linie(kRandLinks, y + kopfMehr + 2, kRandLinks + kInhaltBreite, y + kopfMehr + 2, 0.25);
    y += kopfMehr + kZeile;
  };
  // The head row waits until its first row is known to fit, so it is never left alone at the foot
  // of a page.
  bool kopfSteht = false;
  for (const Tabellenzeile& zeile : zeilen) {
    const std::vector<QStringList> zellen = zeilenUmbrechen(spalten, zeile, f, fett);
    // For example, at y = 262 with the head row still to come, a row of two lines ends at 262 +
    // 4.8 + 7 = 273.8, past the limit of 273, so both go to the next page. With the head row
    // already drawn it ends at 266.8 and stays.
    const double zeileMehr = mehr(zellen);
    // The row's last line, below the head row if that is still to come.
    const double unten = y + zeileMehr + (kopfSteht ? 0 : kopfMehr + kZeile);
    if (unten > kInhaltUnten) {
      y = seitenwechsel();
      // The new page has no head row yet, so it is drawn again before this row.
      kopfSteht = false;
    }
    if (!kopfSteht) {
      kopfZeichnen();
      kopfSteht = true;
    }
    zeileZeichnen(y, spalten, zellen, zeile, f, fett);
    y += zeileMehr + kZeile;
  }
  // Reached without a head row only when there are no rows; the head is then drawn alone.
  if (!kopfSteht) kopfZeichnen();
  return y;
}

}  // namespace zw::pdf
