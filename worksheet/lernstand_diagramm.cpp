/*
 * Draws the chart of right and wrong answers and formats its figures for a language.
 * lernstandDiagramm derives every size from the height of the area, then draws the bars, the line
 * per day and the key, with achse supplying the grid of both halves. tagesmarken works out where
 * the days sit and which dates are written, without painting; it gets text widths through a
 * callback. Its marks keep the order of the days, and the drawing code pairs the two by index.
 */
#include "worksheet/lernstand_diagramm.h"

#include <QCoreApplication>
#include <QDate>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "platform/schrift.h"
#include "tasks/aufgabennamen.h"

namespace zw {

namespace {

// Sized in pixels so that text grows with the chart. The size is cut to a whole number and kept at
// 1 or more, since Qt rejects a pixel size of zero.
QFont diagrammSchrift(double hoehe, bool fett = false) {
  QFont f(schriftFamilie());
  f.setPixelSize(std::max(1, static_cast<int>(hoehe)));
  f.setBold(fett);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

// Short names under the bars: the kind's name broken into at most two lines.
QString kurzname(int32_t art) {
  QString name = QString::fromStdString(AufgabenartName(art));
  // Looking from a third of the name onwards avoids a very short first line. In "Addition bis
  // 100", 16 characters, the search starts at 5 and breaks at the space at 8. Without such a space
  // the name stays whole.
  const int leer = name.indexOf(QLatin1Char(' '), name.size() / 3);
  if (leer > 0) name[leer] = QLatin1Char('\n');
  return name;
}

// Five grid lines from bottom to top, the lowest black as the base line, with labels ending just
// left of the area. With prozent set the labels run from 0 to 100 percent and hoechst is not used.
void achse(QPainter& p, const QRectF& r, double linie, const QFont& f, int hoechst, bool prozent,
           const QLocale& sprache) {
  p.setPen(QPen(Qt::gray, linie));
  p.setFont(f);
  const QFontMetricsF fm(f);
  for (int i = 0; i <= 4; ++i) {
    const double y = r.bottom() - r.height() * i / 4;
    p.setPen(QPen(i == 0 ? Qt::black : QColor(215, 215, 215), linie));
    p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    // The whole-number division loses nothing as long as hoechst is a multiple of 4, which the
    // caller's scale ensures: 40 gives 0, 10, 20, 30, 40.
    const QString t =
        prozent ? anteilAnzeige(0.25 * i, sprache) : sprache.toString(hoechst / 4 * i);
    p.setPen(Qt::black);
    p.drawText(QPointF(r.left() - fm.horizontalAdvance(t) - linie * 4, y + fm.ascent() / 3), t);
  }
}

QDate datumVon(const std::string& tag) {
  return QDate::fromString(QString::fromStdString(tag), Qt::ISODate);
}

}  // namespace

QString anteilAnzeige(double anteil, const QLocale& sprache) {
  // Rounds to the nearest whole percent for shares from 0 up: 0.667 becomes 67.
  const QString zahl = sprache.toString(static_cast<int>(anteil * 100 + 0.5));
  // English sets the sign close, German with a space.
  return sprache.language() == QLocale::English ? zahl + sprache.percent()
                                                : zahl + QLatin1Char(' ') + sprache.percent();
}

QString sekundenAnzeige(double sekunden, const QLocale& sprache) {
  return sprache.toString(sekunden, 'f', 1);
}

QString tagAnzeige(const std::string& tag, const QLocale& sprache) {
  const QDate datum = datumVon(tag);
  // Text that is no ISO date is shown as it came.
  if (!datum.isValid()) return QString::fromStdString(tag);
  // The short date without its year: "dd.MM.yy" gives "dd.MM.", "M/d/yy"
  // gives "M/d", "yyyy-MM-dd" gives "MM-dd".
  QString format = sprache.dateFormat(QLocale::ShortFormat);
  format.remove(QLatin1Char('y'));
  while (!format.isEmpty() && !format.front().isLetter()) format.remove(0, 1);
  // A closing dot stays because it belongs to the German day and month; other separators left
  // behind by the year are cut.
  while (!format.isEmpty() && !format.back().isLetter() && format.back() != QLatin1Char('.'))
    format.chop(1);
  if (format.isEmpty()) format = QStringLiteral("dd.MM.");
  return sprache.toString(datum, format);
}

// Expects the days in date order, since the first and last entry set the scale. Between 0 and 100,
// the 1st, 3rd and 11th of a month land at 0, 20 and 100. The result has one mark per day, written
// or not.
std::vector<Tagesmarke> tagesmarken(const std::vector<lernstand::TagZeile>& tage, double links,
                                    double rechts, const QLocale& sprache,
                                    const std::function<double(const QString&)>& breite,
                                    double abstand) {
  std::vector<Tagesmarke> marken;
  if (tage.empty()) return marken;
  const QDate erster = datumVon(tage.front().tag);
  const QDate letzter = datumVon(tage.back().tag);
  // A span of 0 stands for an unreadable first or last date, or for both being the same day;
  // several days are then spread evenly.
  const qint64 spanne = erster.isValid() && letzter.isValid() ? erster.daysTo(letzter) : 0;
  std::vector<double> breiten;
  for (size_t i = 0; i < tage.size(); ++i) {
    Tagesmarke m;
    m.datum = tagAnzeige(tage[i].tag, sprache);
    // A single day goes to the middle; the even spacing below would divide by zero for it.
    if (tage.size() == 1) {
      m.x = (links + rechts) / 2;
    } else if (spanne > 0) {
      const QDate d = datumVon(tage[i].tag);
      m.x = links +
            (rechts - links) * static_cast<double>(erster.daysTo(d)) / static_cast<double>(spanne);
    } else {
      // Without dates to go by: evenly.
      m.x =
          links + (rechts - links) * static_cast<double>(i) / static_cast<double>(tage.size() - 1);
    }
    marken.push_back(m);
    breiten.push_back(breite(m.datum));
  }
  // From the left, each date that keeps its distance from the one before;
  // then the last, for which dates before it give way (never the first).
  std::vector<size_t> mit;
  auto rechtsVon = [&](size_t i) { return marken[i].x + breiten[i] / 2; };
  auto linksVon = [&](size_t i) { return marken[i].x - breiten[i] / 2; };
  // The first date is taken unconditionally. With dates 30 wide, a distance of 5 and marks at 0,
  // 20 and 100, the second would start at 5, before the required 20, and is skipped; the third
  // starts at 85 and is kept.
  for (size_t i = 0; i < marken.size(); ++i)
    if (mit.empty() || linksVon(i) >= rechtsVon(mit.back()) + abstand) mit.push_back(i);
  const size_t letzte = marken.size() - 1;
  // With marks at 0, 80 and 100 and the same widths, the loop above keeps 80, which ends at 95 and
  // blocks the last date, starting at 85. Here 80 is dropped and 100 added. If just the first is
  // left, both are written even when they touch.
  if (mit.back() != letzte) {
    while (mit.size() > 1 && linksVon(letzte) < rechtsVon(mit.back()) + abstand) mit.pop_back();
    mit.push_back(letzte);
  }
  for (size_t i : mit) marken[i].beschriftet = true;
  return marken;
}

void lernstandDiagramm(QPainter& p, const QRectF& flaeche, const lernstand::Auswertung& a,
                       const QLocale& sprache) {
  // Paired with a restore on both ways out, so the caller's pen, brush and font survive.
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.fillRect(flaeche, Qt::white);
  const double h = flaeche.height();
  const double linie = std::max(1.0, h / 300);
  const QFont klein = diagrammSchrift(h / 26);
  const QFont titel = diagrammSchrift(h / 20, true);
  const QFontMetricsF fm(klein);
  p.setPen(Qt::black);
  if (a.anzahl == 0) {
    p.setFont(titel);
    p.drawText(
        flaeche, Qt::AlignCenter,
        QCoreApplication::translate("Lernstanddiagramm", "Keine Antworten in diesem Zeitraum"));
    p.restore();
    return;
  }
  const double rand = h * 0.04;
  // Room for "100 %", the widest percent label. Both halves use the same value, so their plot
  // areas are equally wide.
  const double links = fm.horizontalAdvance(anteilAnzeige(1.0, sprache)) + rand;
  const double halb = flaeche.width() / 2;

  // Left: right and wrong per task kind.
  const QRectF arten(flaeche.left() + links, flaeche.top() + h * 0.14, halb - links - rand,
                     h * 0.60);
  p.setFont(titel);
  p.drawText(QPointF(flaeche.left() + rand, flaeche.top() + h * 0.08),
             QCoreApplication::translate("Lernstanddiagramm", "Richtig und falsch je Aufgabenart"));
  // Starting at 1 keeps the scale above zero, as bar heights are divided by it.
  int hoechst = 1;
  for (const auto& z : a.arten) hoechst = std::max({hoechst, z.richtig, z.anzahl - z.richtig});
  // A round top of the scale: four steps of 1, 2 or 5 times a power of ten.
  int schritt = 1;
  // Steps grow 1, 2, 5, 10, 20 and so on until four of them reach the highest bar. For 37, a step
  // of 5 reaches 20, too low; 10 reaches 40, so the scale ends at 40.
  for (int zehner = 1; schritt * 4 < hoechst; zehner *= 10)
    for (int m : {1, 2, 5})
      if (schritt * 4 < hoechst) schritt = m * zehner;
  hoechst = schritt * 4;
  achse(p, arten, linie, klein, hoechst, false, sprache);
  const double spalte = arten.width() / static_cast<double>(a.arten.size());
  // Two bars take 76 percent of a column and leave a gap to the next; the cap by height keeps them
  // from growing broad when there are few kinds.
  const double balken = std::min(spalte * 0.38, h * 0.12);
  for (size_t i = 0; i < a.arten.size(); ++i) {
    const auto& z = a.arten[i];
    const double mitte = arten.left() + spalte * (static_cast<double>(i) + 0.5);
    const double richtig = arten.height() * z.richtig / hoechst;
    const double falsch = arten.height() * (z.anzahl - z.richtig) / hoechst;
    // The two bars meet at the column's middle, right answers to the left of it and wrong ones to
    // the right.
    p.fillRect(QRectF(mitte - balken, arten.bottom() - richtig, balken, richtig), kDiagrammRichtig);
    p.fillRect(QRectF(mitte, arten.bottom() - falsch, balken, falsch), kDiagrammFalsch);
    p.setPen(Qt::black);
    p.setFont(klein);
    p.drawText(QRectF(mitte - spalte / 2, arten.bottom() + linie * 3, spalte, fm.height() * 2.2),
               Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, kurzname(z.art));
  }

  // Right: the share right per day.
  const QRectF tage(flaeche.left() + halb + links, arten.top(), halb - links - rand,
                    arten.height());
  p.setFont(titel);
  p.setPen(Qt::black);
  p.drawText(QPointF(flaeche.left() + halb + rand, flaeche.top() + h * 0.08),
             QCoreApplication::translate("Lernstanddiagramm", "Anteil richtig je Tag"));
  achse(p, tage, linie, klein, 100, true, sprache);
  // The first and last point leave room for their dates below.
  double innen = 0;
  for (const auto& t : a.tage)
    innen = std::max(innen, fm.horizontalAdvance(tagAnzeige(t.tag, sprache)) / 2);
  // Dates are centred on their points, so half the widest one is kept free at each end. The cap of
  // a quarter per side leaves at least half the width for the line.
  innen = std::min(innen + linie * 4, tage.width() / 4);
  const std::vector<Tagesmarke> marken = tagesmarken(
      a.tage, tage.left() + innen, tage.right() - innen, sprache,
      [&fm](const QString& t) { return fm.horizontalAdvance(t); },
      fm.horizontalAdvance(QStringLiteral("  ")));
  QPainterPath pfad;
  std::vector<QPointF> punkte;
  for (size_t i = 0; i < marken.size(); ++i) {
    const auto& t = a.tage[i];
    const double x = marken[i].x;
    // A day counted with no answers is divided by 1 instead of 0.
    const double y = tage.bottom() - tage.height() * t.richtig / std::max(1, t.anzahl);
    punkte.emplace_back(x, y);
    if (i == 0)
      pfad.moveTo(x, y);
    else
      pfad.lineTo(x, y);
  }
  p.setPen(QPen(kDiagrammTage, linie * 2));
  // drawPath also fills with the current brush, which would colour the area enclosed by the line.
  p.setBrush(Qt::NoBrush);
  p.drawPath(pfad);
  p.setBrush(kDiagrammTage);
  // The dots also make a single day visible, for which the path has no line to draw.
  for (const QPointF& q : punkte) p.drawEllipse(q, linie * 3, linie * 3);
  // The dates under the axis, as many as fit ("14.12.").
  p.setPen(Qt::black);
  p.setFont(klein);
  const double unter = tage.bottom() + linie * 3 + fm.ascent();
  for (const Tagesmarke& m : marken)
    if (m.beschriftet) p.drawText(QPointF(m.x - fm.horizontalAdvance(m.datum) / 2, unter), m.datum);

  // The key.
  const double legendeY = flaeche.bottom() - rand;
  double x = flaeche.left() + rand;
  for (const auto& [farbe, text] :
       {std::pair{kDiagrammRichtig, QCoreApplication::translate("Lernstanddiagramm", "richtig")},
        std::pair{kDiagrammFalsch, QCoreApplication::translate("Lernstanddiagramm", "falsch")},
        std::pair{kDiagrammTage,
                  QCoreApplication::translate("Lernstanddiagramm", "Anteil richtig je Tag")}}) {
    // The square is as high as the letters and stands on their baseline; x then moves past square
    // and text to the next entry.
    p.fillRect(QRectF(x, legendeY - fm.ascent(), fm.ascent(), fm.ascent()), farbe);
    x += fm.ascent() * 1.4;
    p.setPen(Qt::black);
    p.drawText(QPointF(x, legendeY), text);
    x += fm.horizontalAdvance(text) + rand;
  }
  p.restore();
}

}  // namespace zw
