/*
 * Shows the names of a class and sends each change of them down one path: a click handler checks
 * that changing is possible, anfragen runs the work on the list, and a continuation reports the
 * result and refills the window. For a file the work runs at once; for a server list it runs on a
 * pool thread, while laedt_ holds back further changes and the counter anfrage_ marks answers that
 * came too late. uebernehmen installs a list and resets this request state, so background mode has
 * to be switched on after it, not before.
 */
#include "windows/klassenliste.h"

#include <cerrno>
#include <utility>

#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/fensterfolge.h"
#include "platform/modal.h"
#include "platform/sortierung.h"
#include "platform/zugaenglich.h"

namespace zw {

namespace {

QString q(const std::string& s) {
  return QString::fromStdString(s);
}

}  // namespace

TKlassenliste::TKlassenliste(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle(tr("Klassenliste"));
  // Above the Lernstand window, which is modal itself.
  setWindowModality(Qt::ApplicationModal);
  auto* haupt = new QVBoxLayout(this);
  Erklaerung = new QLabel(this);
  Erklaerung->setObjectName(QStringLiteral("Erklaerung"));
  Erklaerung->setWordWrap(true);
  haupt->addWidget(Erklaerung);

  auto* mitte = new QHBoxLayout;
  Liste = new QListWidget(this);
  Liste->setObjectName(QStringLiteral("Liste"));
  Liste->setMinimumSize(240, 260);
  Liste->setAccessibleName(tr("Kinder der Klasse"));
  mitte->addWidget(Liste, 1);
  auto* rechts = new QVBoxLayout;
  auto* nameText = new QLabel(tr("&Name:"), this);
  NameFeld = new QLineEdit(this);
  NameFeld->setObjectName(QStringLiteral("NameFeld"));
  nameText->setBuddy(NameFeld);
  Hinzufuegen = new QPushButton(tr("&Hinzufügen"), this);
  Hinzufuegen->setObjectName(QStringLiteral("Hinzufuegen"));
  Umbenennen = new QPushButton(tr("&Umbenennen"), this);
  Umbenennen->setObjectName(QStringLiteral("Umbenennen"));
  Entfernen = new QPushButton(tr("&Entfernen…"), this);
  Entfernen->setObjectName(QStringLiteral("Entfernen"));
  rechts->addWidget(nameText);
  rechts->addWidget(NameFeld);
  for (QPushButton* b : {Hinzufuegen, Umbenennen, Entfernen}) rechts->addWidget(b);
  rechts->addStretch();
  mitte->addLayout(rechts);
  haupt->addLayout(mitte);

  Meldung = new QLabel(this);
  Meldung->setObjectName(QStringLiteral("Meldung"));
  Meldung->setWordWrap(true);
  haupt->addWidget(Meldung);
  auto* unten = new QHBoxLayout;
  Schliessen = new QPushButton(tr("&Schließen"), this);
  Schliessen->setObjectName(QStringLiteral("Schliessen"));
  unten->addStretch();
  unten->addWidget(Schliessen);
  haupt->addLayout(unten);

  connect(Liste, &QListWidget::currentTextChanged, this, [this](const QString& name) {
    // The text is empty when no child is current, for instance after the list was cleared; the
    // field then keeps its content. Otherwise the chosen name is put there, ready to be edited for
    // UmbenennenClick.
    if (!name.isEmpty()) NameFeld->setText(name);
    knoepfeSetzen();
  });
  connect(NameFeld, &QLineEdit::returnPressed, this, [this] { HinzufuegenClick(); });
  connect(Hinzufuegen, &QPushButton::clicked, this, [this] { HinzufuegenClick(); });
  connect(Umbenennen, &QPushButton::clicked, this, [this] { UmbenennenClick(); });
  connect(Entfernen, &QPushButton::clicked, this, [this] { EntfernenClick(); });
  connect(Schliessen, &QPushButton::clicked, this, [this] { close(); });
  alsFensterMelden(this);
}

TKlassenliste::~TKlassenliste() {
  // A change in flight may finish for a while (the program ends); then what
  // still waits on the network gives up.
  ++anfrage_;
  // waitForDone returns false on a timeout, so the abort flag is raised only after 3000 ms. The
  // second wait has no limit, because a job uses `this` until it has queued its answer.
  if (!arbeiter_.waitForDone(3000)) *abbruch_ = true;
  arbeiter_.waitForDone();
}

// Does not check laedt_ itself: the handlers that change the list must do so before calling.
// `arbeit` may run off the window thread, so it must not touch widgets and gets everything it
// needs by copy; `weiter` may use them.
template <class T>
void TKlassenliste::anfragen(const QString& warten,
                             std::function<T(lernstand::Klassenliste&)> arbeit,
                             std::function<void(T)> weiter) {
  // For a file `weiter` has already run when this returns, so laedt_ stays false and `warten` is
  // not shown.
  if (!imHintergrund_) {
    weiter(arbeit(*liste_));
    return;
  }
  laedt_ = true;
  Meldung->setText(warten);
  knoepfeSetzen();
  const uint64_t nummer = ++anfrage_;
  // The job holds its own shared_ptr to the list, which keeps the list alive even if uebernehmen
  // replaces liste_ while the job runs.
  arbeiter_.start([this, nummer, liste = liste_, arbeit = std::move(arbeit),
                   weiter = std::move(weiter)]() mutable {
    T ergebnis = arbeit(*liste);
    // Delivered on the window thread; the destructor waits for this thread
    // first, so the window is still there.
    QMetaObject::invokeMethod(
        this,
        [this, nummer, ergebnis = std::move(ergebnis), weiter = std::move(weiter)]() mutable {
          // Example: request 4 is running when uebernehmen raises anfrage_ to 5; its answer
          // arrives with nummer 4 and is dropped. It leaves laedt_ alone, which may by then belong
          // to a newer request.
          if (nummer != anfrage_) return;
          // Cleared before `weiter`, because a continuation may start the next request: entfernen,
          // called from the one in EntfernenClick, returns at once while laedt_ is set.
          laedt_ = false;
          knoepfeSetzen();
          weiter(std::move(ergebnis));
        },
        Qt::QueuedConnection);
  });
}

void TKlassenliste::oeffnen(const std::string& pfad, const std::string& lernstandPfad,
                            bool nurLesen, QWidget* herkunft) {
  const QString datei = QDir::toNativeSeparators(q(pfad));
  // A list kauz.cfg names is read-only here; that it is missing is a fault.
  ausKonfiguration_ = nurLesen;
  oeffnen(std::make_unique<lernstand::Klassenliste>(pfad, lernstandPfad), nurLesen,
          nurLesen ? tr("Die Klassenliste kommt aus der Datei %1 (in kauz.cfg unter "
                        "„Klassenliste=“ eingetragen) und wird hier nur gezeigt.")
                         .arg(datei)
                   : tr("Die Kinder der Klasse, ein Name je Kind. Zu Beginn eines Spiels wählt "
                        "jedes Kind seinen Namen aus dieser Liste."),
          herkunft);
}

QString TKlassenliste::lesefehlerText(lernstand::Lesestand stand, int fehler,
                                      const std::string& pfad, bool ausKonfiguration) {
  using S = lernstand::Lesestand;
  const QString datei = QDir::toNativeSeparators(q(pfad));
  switch (stand) {
    case S::Gelesen:
      return {};
    case S::Fehlt:
      if (!ausKonfiguration) return {};
      return tr("Die Klassenliste %1 (in kauz.cfg unter „Klassenliste=“ eingetragen) wurde "
                "nicht gefunden.")
          .arg(datei);
    case S::KeineDatei:
      return tr("%1 ist keine gewöhnliche Datei (sondern ein Ordner, ein Gerät oder eine "
                "Pipe) und wird nicht als Klassenliste gelesen.")
          .arg(datei);
    case S::ZuGross:
      // Shifting right by 20 bits divides by 1048576 and drops the remainder, so a limit of
      // 2097152 is shown as 2 MB.
      return tr("Die Klassenliste %1 ist größer als %2 MB und wird nicht gelesen.")
          .arg(datei)
          .arg(lernstand::kKlassenlisteHoechstens >> 20);
    case S::NichtLesbar:
      // Only the two permission errors get a cause of their own; other values of errno share the
      // general text.
      return fehler == EACCES || fehler == EPERM
                 ? tr("Die Klassenliste %1 darf nicht gelesen werden (keine Leseberechtigung).")
                       .arg(datei)
                 : tr("Die Klassenliste %1 kann nicht gelesen werden (Lesefehler).").arg(datei);
  }
  return {};
}

void TKlassenliste::oeffnen(std::unique_ptr<lernstand::Klassenliste> liste, bool nurLesen,
                            const QString& erklaerung, QWidget* herkunft) {
  // The unique_ptr becomes a shared_ptr here, the form that a worker job can hold too.
  uebernehmen(std::move(liste), nurLesen, erklaerung);
  zeigenUeber(herkunft);
}

void TKlassenliste::uebernehmen(std::shared_ptr<lernstand::Klassenliste> liste, bool nurLesen,
                                const QString& erklaerung) {
  // An answer still on its way belongs to the list shown before.
  ++anfrage_;
  // Has to be reset here: the outdated answer returns before it would clear the flag, and the
  // buttons would stay disabled.
  laedt_ = false;
  imHintergrund_ = false;
  liste_ = std::move(liste);
  // A missing file counts as read, so a list that does not exist yet can be filled here, provided
  // the caller allows changes.
  const lernstand::Lesestand stand = liste_->lesestand();
  const bool gelesen =
      stand == lernstand::Lesestand::Gelesen || stand == lernstand::Lesestand::Fehlt;
  // A list not read whole is not changed here: the first change would
  // replace the file with the part shown.
  nurLesen_ = nurLesen || !gelesen;
  Erklaerung->setText(erklaerung);
  NameFeld->setEnabled(!nurLesen_);
  NameFeld->clear();
  // The flag is reset as it is read, so it counts for this one opening; a list opened later by
  // another way is not taken for the one kauz.cfg names.
  Meldung->setText(lesefehlerText(stand, liste_->lesefehler(), liste_->pfad(),
                                  std::exchange(ausKonfiguration_, false)));
  if (!gelesen)
    Meldung->setText(Meldung->text() + QLatin1Char(' ') + tr("Sie wird hier nur gezeigt."));
  // Comes last because zeigen also sets the buttons, which depend on nurLesen_ and laedt_.
  zeigen();
}

void TKlassenliste::zeigenUeber(QWidget* herkunft) {
  // Fits the window to the texts just set, so that it is placed with its final size.
  adjustSize();
  ueberHerkunftPlatzieren(this, herkunft);
  show();
  raise();
  activateWindow();
}

void TKlassenliste::oeffnenVomServer(ListeVerbinden verbinden, const QString& erklaerung,
                                     ListeGelesen gelesen, QWidget* herkunft) {
  // Until the server answers: the explanation, no names, nothing to change.
  uebernehmen(std::make_shared<lernstand::Klassenliste>(std::string(), std::string()), true,
              erklaerung);
  // Set after uebernehmen, which turns it off. Without it anfragen would connect on the window
  // thread and freeze the window until the server answers.
  imHintergrund_ = true;
  zeigenUeber(herkunft);
  // The job gets a copy of the shared pointer, so it reads the flag without going through the
  // window.
  auto abbruch = abbruch_;
  anfragen<std::shared_ptr<lernstand::Klassenliste>>(
      tr("Die Klassenliste wird vom Schulserver gelesen …"),
      [verbinden = std::move(verbinden), abbruch](lernstand::Klassenliste&) {
        return std::shared_ptr<lernstand::Klassenliste>(verbinden(abbruch.get()));
      },
      [this, erklaerung,
       gelesen = std::move(gelesen)](std::shared_ptr<lernstand::Klassenliste> liste) {
        if (!liste) return;
        // `gelesen` looks at the list before it is moved into the window. If it returns nothing,
        // the list is released and the window keeps its read-only placeholder.
        const std::optional<QString> meldung = gelesen(*liste);
        if (!meldung) return;
        // Passing false lifts the placeholder's write lock, unless the new list was not read
        // whole. Background mode is switched on again afterwards, so that later changes also run
        // on the worker.
        uebernehmen(std::move(liste), false, erklaerung);
        imHintergrund_ = true;
        // Written last, since uebernehmen puts its own text into the same label.
        Meldung->setText(*meldung);
      });
}

// A plain QWidget, unlike a QDialog, does not close on Escape by itself.
void TKlassenliste::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(e);
}

QStringList TKlassenliste::namen() const {
  QStringList n;
  for (int i = 0; i < Liste->count(); ++i) n << Liste->item(i)->text();
  return n;
}

// Refills the list from the model in sorted order and selects the item whose text equals `waehlen`
// exactly. Without a match no child is selected, which leaves Umbenennen and Entfernen disabled.
void TKlassenliste::zeigen(const QString& waehlen) {
  Liste->clear();
  if (liste_)
    for (const std::string& name : namenSortieren(liste_->namen())) Liste->addItem(q(name));
  const auto treffer = Liste->findItems(waehlen, Qt::MatchExactly);
  if (!treffer.isEmpty()) Liste->setCurrentItem(treffer.first());
  // Called directly, because clearing a list that had no current item sends no signal that would
  // do it.
  knoepfeSetzen();
}

void TKlassenliste::meldungZeigen(const QString& text) {
  Meldung->setText(text);
}

// Derives the state of the three change buttons from nurLesen_, laedt_ and the selection, so it
// must run after each change of one of them. Schliessen is left out and stays usable during a
// request.
void TKlassenliste::knoepfeSetzen() {
  const bool gewaehltesKind = Liste->currentItem() != nullptr;
  const bool frei = !nurLesen_ && !laedt_;
  Hinzufuegen->setEnabled(frei);
  Umbenennen->setEnabled(frei && gewaehltesKind);
  Entfernen->setEnabled(frei && gewaehltesKind);
}

// An empty string stands for no selection; the click handlers stop on it.
std::string TKlassenliste::gewaehlt() const {
  const QListWidgetItem* i = Liste->currentItem();
  return i ? i->text().toStdString() : std::string();
}

// Ok writes no text, because each caller has its own success message. Any other result leaves its
// reason in the message line, and the caller then stops without refilling the list or emitting
// geaendert.
bool TKlassenliste::ergebnisMelden(lernstand::Klassenliste::Ergebnis e, const QString& name) {
  using E = lernstand::Klassenliste::Ergebnis;
  switch (e) {
    case E::Ok:
      return true;
    case E::LeererName:
      Meldung->setText(tr("Bitte einen Namen eintragen."));
      break;
    case E::Reserviert:
      Meldung->setText(
          lernstand::kindSchluessel(name.toStdString()) == "pc"
              ? tr("„%1“ ist der Name des Computers und kann kein Kind der Klasse sein.").arg(name)
              : tr("„%1“ steht für „kein Name“ und kann kein Kind der Klasse sein.").arg(name));
      break;
    case E::NichtGelesen:
      Meldung->setText(
          lesefehlerText(liste_->lesestand(), liste_->lesefehler(), liste_->pfad(), false) +
          QLatin1Char(' ') + tr("Sie wird hier nur gezeigt."));
      break;
    case E::SchonDa:
      Meldung->setText(tr("„%1“ steht schon in der Klassenliste.").arg(name));
      break;
    case E::NichtDa:
      Meldung->setText(tr("Bitte ein Kind in der Liste wählen."));
      break;
    case E::NichtGespeichert:
      Meldung->setText(tr("Die Klassenliste %1 konnte nicht gespeichert werden "
                          "(keine Schreibberechtigung oder Datenträger voll).")
                           .arg(QDir::toNativeSeparators(q(liste_->pfad()))));
      break;
    case E::LernstandFehler:
      Meldung->setText(
          tr("Der Lernstand konnte nicht geändert werden; die Klassenliste "
             "bleibt, wie sie war."));
      break;
    case E::Server:
      // Here the list object supplies the reason itself, as a ready text.
      Meldung->setText(q(liste_->hinweis()));
      break;
  }
  return false;
}

bool TKlassenliste::darfAendern() {
  if (aendernErlaubt()) return true;
  Meldung->setText(tr("Dazu ist das Lehrerpasswort nötig."));
  return false;
}

void TKlassenliste::HinzufuegenClick() {
  // darfAendern stands last, so its password note appears only when nothing else prevents the
  // change.
  if (!liste_ || nurLesen_ || laedt_ || !darfAendern()) return;
  const QString name = NameFeld->text().trimmed();
  using E = lernstand::Klassenliste::Ergebnis;
  // A blank name is not caught here; the list decides, and ergebnisMelden has the message for it.
  // The name is copied into the job, because NameFeld may only be read on the window thread.
  anfragen<E>(
      tr("„%1“ wird auf dem Schulserver eingetragen …").arg(name),
      [n = name.toStdString()](lernstand::Klassenliste& l) { return l.hinzufuegen(n); },
      [this, name](E e) {
        if (!ergebnisMelden(e, name)) return;
        Meldung->setText(tr("„%1“ ist hinzugefügt.").arg(name));
        // What was typed meanwhile stays; the name added goes.
        if (NameFeld->text().trimmed() == name) NameFeld->clear();
        zeigen(name);
        NameFeld->setFocus();
        emit geaendert();
      });
}

void TKlassenliste::UmbenennenClick() {
  // The old name comes from the selection and the new one from the edit field. Both are copied
  // now, so selecting or typing during the request does not alter it.
  const std::string alt = gewaehlt();
  if (!liste_ || nurLesen_ || laedt_ || alt.empty() || !darfAendern()) return;
  const QString neu = NameFeld->text().trimmed();
  using E = lernstand::Klassenliste::Ergebnis;
  anfragen<E>(
      tr("„%1“ wird auf dem Schulserver umbenannt …").arg(q(alt)),
      [alt, n = neu.toStdString()](lernstand::Klassenliste& l) { return l.umbenennen(alt, n); },
      [this, alt, neu](E e) {
        if (!ergebnisMelden(e, neu)) return;
        // Both names go into a single arg call, so a "%2" inside the first name is not taken for a
        // placeholder.
        Meldung->setText(
            tr("„%1“ heißt jetzt „%2“; der Lernstand ist mit umbenannt.").arg(q(alt), neu));
        zeigen(neu);
        emit geaendert();
      });
}

// Runs in steps, each started from the callback of the one before: confirm, count the child's
// recorded answers, ask about the record if there are any, remove. `name` is copied from step to
// step, so a selection changed in between does not redirect the removal.
void TKlassenliste::EntfernenClick() {
  const std::string name = gewaehlt();
  if (!liste_ || nurLesen_ || laedt_ || name.empty() || !darfAendern()) return;
  modal::question(
      this, tr("Soll „%1“ aus der Klassenliste entfernt werden?").arg(q(name)),
      [this, name](modal::Answer a) {
        // Checked again, because a request may have started while the question was open.
        if (a != modal::Answer::Yes || !liste_ || laedt_) return;
        anfragen<size_t>(
            tr("Der Schulserver wird nach dem Lernstand von „%1“ gefragt …").arg(q(name)),
            [name](lernstand::Klassenliste& l) { return l.antworten(name); },
            [this, name](size_t anzahl) {
              Meldung->clear();
              // Without recorded answers there is nothing to lose, so the second question is
              // skipped. One answer gets the singular text; from two on the number is named.
              if (anzahl == 0) {
                entfernen(name, false);
                return;
              }
              // Default "Nein": the record stays unless the teacher chooses otherwise.
              modal::question(
                  this,
                  anzahl == 1 ? tr("Soll auch der Lernstand von „%1“ gelöscht werden?\n"
                                   "Mit „Ja“ geht die eine aufgezeichnete Antwort dieses Kindes "
                                   "verloren, mit „Nein“ bleibt sie erhalten.")
                                    .arg(q(name))
                              : tr("Soll auch der Lernstand von „%1“ gelöscht werden?\n"
                                   "Mit „Ja“ gehen alle %2 aufgezeichneten Antworten dieses "
                                   "Kindes verloren, mit „Nein“ bleiben sie erhalten.")
                                    .arg(q(name), QString::number(anzahl)),
                  [this, name](modal::Answer loeschen) {
                    // "Nein" at this point does not cancel: the child is still removed, only its
                    // record stays.
                    if (liste_ && !laedt_) entfernen(name, loeschen == modal::Answer::Yes);
                  },
                  modal::Answer::No);
            });
      },
      modal::Answer::No);
}

// Asks nothing itself: the confirmation and the right to change must be settled before the call.
// Only an absent list or a running request stops it here.
void TKlassenliste::entfernen(const std::string& name, bool loeschen) {
  if (!liste_ || laedt_) return;
  using E = lernstand::Klassenliste::Ergebnis;
  anfragen<E>(
      tr("„%1“ wird auf dem Schulserver entfernt …").arg(q(name)),
      [name, loeschen](lernstand::Klassenliste& l) { return l.entfernen(name, loeschen); },
      [this, name, loeschen](E e) {
        if (!ergebnisMelden(e, q(name))) return;
        Meldung->setText(loeschen ? tr("„%1“ ist entfernt, sein Lernstand gelöscht.").arg(q(name))
                                  : tr("„%1“ ist entfernt.").arg(q(name)));
        NameFeld->clear();
        // Called without a name, so no child is selected afterwards and the field just cleared is
        // not filled again.
        zeigen();
        emit geaendert();
      });
}

}  // namespace zw
