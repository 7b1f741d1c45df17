#include "worksheet/lernstand_diagramm.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "platform/schrift.h"
#include "tasks/aufgabennamen.h"

namespace zw {

namespace {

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
  const int leer = name.indexOf(QLatin1Char(' '), name.size() / 3);
  if (leer > 0) name[leer] = QLatin1Char('\n');
  return name;
}

void achse(QPainter& p, const QRectF& r, double linie, const QFont& f, int hoechst, bool prozent) {
  p.setPen(QPen(Qt::gray, linie));
  p.setFont(f);
  const QFontMetricsF fm(f);
  for (int i = 0; i <= 4; ++i) {
    const double y = r.bottom() - r.height() * i / 4;
    p.setPen(QPen(i == 0 ? Qt::black : QColor(215, 215, 215), linie));
    p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    const QString t =
        prozent ? QStringLiteral("%1 %").arg(25 * i) : QString::number(hoechst / 4 * i);
    p.setPen(Qt::black);
    p.drawText(QPointF(r.left() - fm.horizontalAdvance(t) - linie * 4, y + fm.ascent() / 3), t);
  }
}

}  // namespace

void lernstandDiagramm(QPainter& p, const QRectF& flaeche, const lernstand::Auswertung& a) {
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
  const double links = fm.horizontalAdvance(QStringLiteral("100 %")) + rand;
  const double halb = flaeche.width() / 2;

  // Left: right and wrong per task kind.
  const QRectF arten(flaeche.left() + links, flaeche.top() + h * 0.14, halb - links - rand,
                     h * 0.60);
  p.setFont(titel);
  p.drawText(QPointF(flaeche.left() + rand, flaeche.top() + h * 0.08),
             QCoreApplication::translate("Lernstanddiagramm", "Richtig und falsch je Aufgabenart"));
  int hoechst = 1;
  for (const auto& z : a.arten) hoechst = std::max({hoechst, z.richtig, z.anzahl - z.richtig});
  // A round top of the scale: four steps of 1, 2 or 5 times a power of ten.
  int schritt = 1;
  for (int zehner = 1; schritt * 4 < hoechst; zehner *= 10)
    for (int m : {1, 2, 5})
      if (schritt * 4 < hoechst) schritt = m * zehner;
  hoechst = schritt * 4;
  achse(p, arten, linie, klein, hoechst, false);
  const double spalte = arten.width() / static_cast<double>(a.arten.size());
  const double balken = std::min(spalte * 0.38, h * 0.12);
  for (size_t i = 0; i < a.arten.size(); ++i) {
    const auto& z = a.arten[i];
    const double mitte = arten.left() + spalte * (static_cast<double>(i) + 0.5);
    const double richtig = arten.height() * z.richtig / hoechst;
    const double falsch = arten.height() * (z.anzahl - z.richtig) / hoechst;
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
  achse(p, tage, linie, klein, 100, true);
  const size_t n = a.tage.size();
  QPainterPath pfad;
  std::vector<QPointF> punkte;
  for (size_t i = 0; i < n; ++i) {
    const auto& t = a.tage[i];
    // The first and last point leave room for their dates below.
    const double innen = fm.horizontalAdvance(QStringLiteral("00.00.")) / 2 + linie * 4;
    const double x = n == 1 ? tage.center().x()
                            : tage.left() + innen +
                                  (tage.width() - 2 * innen) * static_cast<double>(i) / (n - 1);
    const double y = tage.bottom() - tage.height() * t.richtig / std::max(1, t.anzahl);
    punkte.emplace_back(x, y);
    if (i == 0)
      pfad.moveTo(x, y);
    else
      pfad.lineTo(x, y);
  }
  p.setPen(QPen(kDiagrammTage, linie * 2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(pfad);
  p.setBrush(kDiagrammTage);
  for (const QPointF& q : punkte) p.drawEllipse(q, linie * 3, linie * 3);
  // The first and the last day under the axis ("14.12.").
  p.setPen(Qt::black);
  p.setFont(klein);
  auto datum = [](const std::string& tag) {
    return QStringLiteral("%1.%2.").arg(QString::fromStdString(tag.substr(8, 2)),
                                        QString::fromStdString(tag.substr(5, 2)));
  };
  const double unter = tage.bottom() + linie * 3 + fm.ascent();
  p.drawText(
      QPointF(punkte.front().x() - fm.horizontalAdvance(datum(a.tage.front().tag)) / 2, unter),
      datum(a.tage.front().tag));
  if (n > 1)
    p.drawText(
        QPointF(punkte.back().x() - fm.horizontalAdvance(datum(a.tage.back().tag)) / 2, unter),
        datum(a.tage.back().tag));

  // The key.
  const double legendeY = flaeche.bottom() - rand;
  double x = flaeche.left() + rand;
  for (const auto& [farbe, text] :
       {std::pair{kDiagrammRichtig, QCoreApplication::translate("Lernstanddiagramm", "richtig")},
        std::pair{kDiagrammFalsch, QCoreApplication::translate("Lernstanddiagramm", "falsch")},
        std::pair{kDiagrammTage,
                  QCoreApplication::translate("Lernstanddiagramm", "Anteil richtig je Tag")}}) {
    p.fillRect(QRectF(x, legendeY - fm.ascent(), fm.ascent(), fm.ascent()), farbe);
    x += fm.ascent() * 1.4;
    p.setPen(Qt::black);
    p.drawText(QPointF(x, legendeY), text);
    x += fm.horizontalAdvance(text) + rand;
  }
  p.restore();
}

}  // namespace zw
