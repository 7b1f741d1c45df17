#pragma once
// The printed Lernstand report and the practice sheet from a child's own
// mistakes, in the worksheet's look.
#include <QByteArray>
#include <QLocale>
#include <QString>
#include <string>
#include <vector>

#include "lernstand/auswertung.h"

namespace zw {

struct BerichtKind {
  std::string name;
  QString zeitraum;  // "diese Woche", "alles", ...
  lernstand::Auswertung auswertung;
};

// One or two A4 pages per child: the table per task kind, the chart and the
// tasks most often wrong. `stand` is printed under the heading (the date).
// Numbers and the chart's dates as `sprache` writes them. Needs a
// QGuiApplication (fonts).
QByteArray berichtPdf(const std::vector<BerichtKind>& kinder, const QString& stand,
                      const QLocale& sprache = QLocale(QLocale::German, QLocale::Germany));

// The worksheet of the child's wrongly answered tasks among `antworten`
// (oldest first, as recorded): newest first, each once, at most
// `hoechstens`, with its answer key. Empty when there is none.
QByteArray uebungsblattPdf(const std::string& name,
                           const std::vector<lernstand::Antwort>& antworten,
                           size_t hoechstens = 40);

}  // namespace zw
