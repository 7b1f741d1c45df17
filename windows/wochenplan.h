#pragma once
// The week plan window: the teacher logged in at the school's server sets
// for one of her classes, or for a single child of it, the task kinds of the
// week with their number range and goal (so many tasks, a share right in the
// last 20 answers, or the level "sicher") and the plan's last day. Everything
// the server is asked runs off the window thread; the window says meanwhile
// that it waits. Opened with show(); Escape closes it like "Schließen".
#include <QDate>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lernstand/wochenplan.h"
#include "schulserver/schulserver.h"
#include "schulserver/schulwochenplan.h"

class QComboBox;
class QDateEdit;
class QKeyEvent;
class QLabel;
class QPushButton;
class QTableWidget;

namespace zw {

class TWochenplan : public QWidget {
  Q_OBJECT
 public:
  explicit TWochenplan(QWidget* parent = nullptr);
  ~TWochenplan() override;

  // Shows the window for the teacher's role and reads her classes and their
  // lists; `heute` is the first day of a new plan. `herkunft`: the window it
  // is opened from (else the active one).
  void oeffnen(lernstand::Zugang zugang, QDate heute, QWidget* herkunft = nullptr);

  void SpeichernClick();
  void EntfernenClick();

  // The plan as the window holds it now (kinds ticked, in the table's order).
  lernstand::Wochenplan plan() const;
  // Sets the table to the plan (kinds not in it unticked).
  void planZeigen(const std::optional<lernstand::Wochenplan>& plan);
  // The class and the child chosen (empty: the whole class).
  QString klasse() const;
  QString kind() const;
  // Whether the server is being asked now.
  bool laedt() const { return auftrag_ != nullptr; }

  // Columns of the table.
  enum Spalte { SpalteArt, SpalteBereich, SpalteZiel, SpalteWert, kSpalten };
  // The goals offered, in the order of the column "Ziel".
  enum Ziel { ZielAnzahl, ZielAnteil, ZielStufe };

 signals:
  // A plan was kept on the server (or removed).
  void gespeichert(const QString& klasse, const QString& kind);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // Closing forgets the password and ends what is still being asked.
  void hideEvent(QHideEvent* event) override;

 private:
  // Controls.
  QComboBox* Klasse = nullptr;
  QComboBox* Fuer = nullptr;
  QDateEdit* Ende = nullptr;
  QTableWidget* Arten = nullptr;
  QPushButton* Speichern = nullptr;
  QPushButton* Entfernen = nullptr;
  QPushButton* Schliessen = nullptr;
  QLabel* Meldung = nullptr;

  void zugaenglichMachen();
  // Runs `arbeit` with a connection of its own off the window thread; the
  // controls are greyed until `fertig` has run on the window thread.
  using Arbeit = std::function<std::function<void()>(lernstand::Schulserver& server)>;
  void fragen(const QString& warten, Arbeit arbeit);
  void bedienbarSetzen(bool ja);
  void kinderZeigen();
  // Reads the plan kept for the chosen class or child.
  void gespeichertLesen();
  // The value column of a row fits its goal.
  void wertAnpassen(int zeile);
  void meldungZeigen(const QString& text);

  lernstand::Zugang zugang_;
  QDate heute_;
  // The kept plan's first day while it still holds, else today.
  QString beginn_;
  std::vector<std::string> klassen_;
  std::vector<std::vector<std::string>> kinder_;
  std::unique_ptr<lernstand::WochenplanAuftrag> auftrag_;
  int auftragNr_ = 0;     // the newest question; older ones deliver nothing
  bool fuellen_ = false;  // the controls are being filled, not changed by the teacher
};

}  // namespace zw
