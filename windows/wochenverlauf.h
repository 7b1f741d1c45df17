#pragma once
// A child's last 12 weeks: per week (Monday to Sunday) the tasks answered,
// the share right and the level of every kind at the week's end, oldest week
// first. The Lernstand window fills it from the child's answers.
#include <QString>
#include <QWidget>
#include <vector>

#include "lernstand/lernniveau.h"

class QKeyEvent;
class QLabel;
class QTableWidget;

namespace zw {

class TWochenverlauf : public QWidget {
  Q_OBJECT
 public:
  explicit TWochenverlauf(QWidget* parent = nullptr);

  // Shows the weeks of the child `kind`.
  void zeigen(const QString& kind, const std::vector<lernstand::Woche>& wochen);
  const std::vector<lernstand::Woche>& wochen() const { return wochen_; }

  // The levels of a week in words: "Kleines 1x1: sicher, ...".
  static QString stufenText(const std::map<lernstand::ArtBereich, lernstand::Niveau>& niveaus);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QLabel* Titel = nullptr;
  QTableWidget* Tabelle = nullptr;
  std::vector<lernstand::Woche> wochen_;
};

}  // namespace zw
