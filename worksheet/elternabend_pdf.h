#pragma once
// The report for parents' evening: one A4 page per child of the class, in
// the Lernstand report's look: the week plan with the child's progress, the
// level of every task kind, a chart of the last 12 weeks (tasks per week and
// the share right) and the mistakes still open.
#include <QByteArray>
#include <QLocale>
#include <QString>
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "lernstand/lernstand.h"
#include "lernstand/wochenplan.h"

namespace zw {

// What one child's page shows, made from its answers (elternabendKind).
struct ElternabendKind {
  std::string name;
  std::string klasse;                            // empty where the class is not known
  std::vector<lernstand::PlanFortschritt> plan;  // empty: no plan this week
  std::string planEnde;                          // "YYYY-MM-DD"
  std::map<lernstand::ArtBereich, lernstand::Niveau> niveaus;
  std::vector<lernstand::Woche> wochen;  // the last 12, oldest first
  // The open mistakes, oldest first: task and right answer.
  std::vector<std::pair<std::string, std::string>> offeneFehler;
  std::vector<std::string> hilfe;
};

// The child's page from all its answers (oldest first) and the plan that
// holds for it (none: no plan).
ElternabendKind elternabendKind(const std::string& name,
                                const std::vector<lernstand::Antwort>& antworten,
                                const std::optional<lernstand::Wochenplan>& plan,
                                std::chrono::year_month_day heute);

// The pages, one a child; `klasse` and `stand` (the date) in each heading.
// Empty when the PDF could not be made. Needs a QGuiApplication (fonts).
QByteArray elternabendPdf(const std::vector<ElternabendKind>& kinder, const QString& klasse,
                          const QString& stand,
                          const QLocale& sprache = QLocale(QLocale::German, QLocale::Germany));

}  // namespace zw
