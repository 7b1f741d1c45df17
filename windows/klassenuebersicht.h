#pragma once
// The class overview: one row per child in the period (tasks answered,
// share right, last played, the task kind with the lowest share right), the
// children who need help first; saved as PDF or CSV. The Lernstand window
// fills it.
#include <QDate>
#include <QWidget>
#include <vector>

#include "lernstand/quelle.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace zw {

class TKlassenuebersicht : public QWidget {
  Q_OBJECT
 public:
  explicit TKlassenuebersicht(QWidget* parent = nullptr);

  // Shows the rows (already in order) of the period `zeitraum`; `stand` is
  // the date printed on the PDF.
  void zeigen(const std::vector<lernstand::KindZeile>& zeilen, const QString& zeitraum,
              const QDate& stand);

  // The classes to choose from and the one shown; none: no chooser (the
  // record of this machine, a server without classes).
  void klassenZeigen(const QStringList& klassen, const QString& gewaehlt);

  void PdfClick();
  void CsvClick();

  const std::vector<lernstand::KindZeile>& zeilen() const { return zeilen_; }

 signals:
  // The teacher chose another class.
  void klasseGewaehlt(const QString& klasse);

 private:
  // Controls.
  QLabel* Titel = nullptr;
  QLabel* KlasseText = nullptr;
  QComboBox* KlassenWahl = nullptr;
  QTableWidget* Tabelle = nullptr;
  QPushButton* Pdf = nullptr;
  QPushButton* Csv = nullptr;
  QPushButton* Schliessen = nullptr;
  QLabel* Meldung = nullptr;

  void speichern(const QString& titel, const QString& vorschlag, const QString& filter,
                 const QByteArray& inhalt);

  std::vector<lernstand::KindZeile> zeilen_;
  QString zeitraum_;
  QDate stand_;
};

}  // namespace zw
