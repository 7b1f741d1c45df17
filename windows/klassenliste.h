#pragma once
// The class list window: the teacher adds, renames and removes children.
// A renamed child's record goes under the new name; removing asks (default
// "Nein") and then whether the child's record goes too (default "Nein"). A
// list named in the settings file is shown read-only, and so is a list that
// could not be read whole (with the reason). Opens over the window it comes
// from; Escape closes it like "Schließen". Opened with show(); what changed
// is reported by a signal. A list on the school's server is read and changed
// on a worker thread, one request at a time: the window says what it waits
// for and stays free; a request still runs when the window is closed.
#include <QThreadPool>
#include <QWidget>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "lernstand/klassenliste.h"
#include "windows/aenderungsrecht.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace zw {

class TKlassenliste : public QWidget {
  Q_OBJECT
 public:
  explicit TKlassenliste(QWidget* parent = nullptr);
  ~TKlassenliste() override;

  // Reads the list in `pfad` (the record in `lernstandPfad` follows it) and
  // shows the window; `nurLesen` for a list the settings file names.
  // `herkunft`: the window it is opened from (else the active one).
  void oeffnen(const std::string& pfad, const std::string& lernstandPfad, bool nurLesen,
               QWidget* herkunft = nullptr);
  // Shows a list kept elsewhere (the school's server) with the explanation
  // above it.
  void oeffnen(std::unique_ptr<lernstand::Klassenliste> liste, bool nurLesen,
               const QString& erklaerung, QWidget* herkunft = nullptr);
  // Shows a list on the school's server: `verbinden` connects and reads it
  // on the worker thread (giving up when *abbruch turns true) while the
  // window says it reads. `gelesen` then gets it on the window thread:
  // nothing, and the window leaves it (the caller opens another); else the
  // window shows it with that message (empty: none). Every change of it
  // runs on the worker thread too.
  using ListeVerbinden =
      std::function<std::unique_ptr<lernstand::Klassenliste>(const std::atomic<bool>* abbruch)>;
  using ListeGelesen = std::function<std::optional<QString>(lernstand::Klassenliste& liste)>;
  void oeffnenVomServer(ListeVerbinden verbinden, const QString& erklaerung, ListeGelesen gelesen,
                        QWidget* herkunft = nullptr);
  // Whether a request to the server is under way.
  bool laedt() const { return laedt_; }

  // Why a class list file could not be read, in German; empty when it was
  // read. `ausKonfiguration`: the file kauz.cfg names, where a missing file
  // is a fault too.
  static QString lesefehlerText(lernstand::Lesestand stand, int fehler, const std::string& pfad,
                                bool ausKonfiguration);

  void HinzufuegenClick();
  void UmbenennenClick();
  void EntfernenClick();
  // Removes the child, asked, with or without its record.
  void entfernen(const std::string& name, bool loeschen);

  // Whether a change is allowed now (the teacher password); asked before
  // each change. None set: always.
  void aenderungsrechtSetzen(const Aenderungsrecht* recht) { recht_ = recht; }
  bool aendernErlaubt() const { return !recht_ || recht_->aendernErlaubt(); }

  // The names in the order shown.
  QStringList namen() const;
  bool nurLesen() const { return nurLesen_; }
  // Says in the message line what has happened (or why nothing can change).
  void meldungZeigen(const QString& text);

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 signals:
  // A child was added, renamed or removed (and its record changed).
  void geaendert();

 private:
  const Aenderungsrecht* recht_ = nullptr;
  // Controls.
  QLabel* Erklaerung = nullptr;
  QListWidget* Liste = nullptr;
  QLineEdit* NameFeld = nullptr;
  QPushButton* Hinzufuegen = nullptr;
  QPushButton* Umbenennen = nullptr;
  QPushButton* Entfernen = nullptr;
  QPushButton* Schliessen = nullptr;
  QLabel* Meldung = nullptr;

  void zeigen(const QString& waehlen = {});
  // The result's message; true for Ok.
  bool ergebnisMelden(lernstand::Klassenliste::Ergebnis e, const QString& name);
  std::string gewaehlt() const;
  void knoepfeSetzen();
  // False, with a note, when the teacher password is needed and not given.
  bool darfAendern();

  // Runs `arbeit` with the list: at once for a file, on the worker thread
  // for the server's list (saying `warten` meanwhile); `weiter` gets the
  // result on the window thread, unless the window opened another list.
  template <class T>
  void anfragen(const QString& warten, std::function<T(lernstand::Klassenliste&)> arbeit,
                std::function<void(T)> weiter);
  void uebernehmen(std::shared_ptr<lernstand::Klassenliste> liste, bool nurLesen,
                   const QString& erklaerung);
  void zeigenUeber(QWidget* herkunft);

  std::shared_ptr<lernstand::Klassenliste> liste_;
  // The list is on the server: requests go to the worker thread, one at a
  // time; the number tells a stale answer from the list shown now.
  bool imHintergrund_ = false;
  bool laedt_ = false;
  uint64_t anfrage_ = 0;
  QThreadPool arbeiter_;
  std::shared_ptr<std::atomic<bool>> abbruch_ = std::make_shared<std::atomic<bool>>(false);
  bool nurLesen_ = false;
  // The list being opened is the file kauz.cfg names.
  bool ausKonfiguration_ = false;
};

}  // namespace zw
