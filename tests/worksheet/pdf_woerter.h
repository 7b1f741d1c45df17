#pragma once
// The words of a PDF as pdftotext -bbox places them, for tests of the
// printed pages.
#include <QFile>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>
#include <vector>

namespace zw::testhilfe {

// A word on its page (counted from 1), in points from the page's top left.
struct PdfWort {
  int seite;
  QRectF rahmen;
  QString text;
};

inline QString pdfSpeichernIn(const QTemporaryDir& ordner, const QByteArray& pdf) {
  static int nummer = 0;
  const QString pfad = ordner.filePath(QStringLiteral("seiten%1.pdf").arg(++nummer));
  QFile f(pfad);
  if (!f.open(QIODevice::WriteOnly) || f.write(pdf) != pdf.size()) return {};
  return pfad;
}

inline std::vector<PdfWort> pdfWoerter(const QString& pdf) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
  const QString html = QString::fromUtf8(p.readAllStandardOutput());
  static const QRegularExpression muster(QString::fromLatin1(
      R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
  std::vector<PdfWort> liste;
  int seite = 0;
  for (auto it = muster.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    if (m.captured(0) == QLatin1String("<page ")) {
      ++seite;
      continue;
    }
    const QPointF oben(m.captured(1).toDouble(), m.captured(2).toDouble());
    const QPointF unten(m.captured(3).toDouble(), m.captured(4).toDouble());
    liste.push_back({seite, QRectF(oben, unten), m.captured(5)});
  }
  return liste;
}

// Millimetres on the page in points, pdftotext's unit.
inline double punkte(double millimeter) {
  return millimeter * 72 / 25.4;
}

}  // namespace zw::testhilfe
