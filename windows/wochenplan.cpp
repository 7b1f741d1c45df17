/*
 * Edits a week plan in a table with one row per task kind, and reads and stores it through jobs on
 * the school server. All server work passes through fragen: the function given to it works with
 * the server and returns a second one, which is queued back to the window and may touch the
 * controls. One job runs at a time, and auftragNr_ tells a current answer from one the window has
 * given up. oeffnen fetches classes and children, gespeichertLesen then fills the rows through
 * planZeigen, and plan() reads them back for saving. The plan's first day has no control of its
 * own and is carried in beginn_.
 */
#include "windows/wochenplan.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include "tasks/aufgabenarten.h"
#include "tasks/aufgabennamen.h"

namespace zw {

namespace {

// The furthest last day, counted from today: opened on 1 March, the date field ends at 2 May.
constexpr int kHoechstTage = 62;

// The form in which plans carry their days; planZeigen reads it back as an ISO date.
QString datumText(const QDate& d) {
  return d.toString(QStringLiteral("yyyy-MM-dd"));
}

// The Friday of the week of `tag` (the next one from a Saturday or Sunday).
QDate freitag(const QDate& tag) {
  // Qt counts Monday as 1 and Sunday as 7, and the added 7 keeps the remainder from going
  // negative. Wednesday gives 2 days, Friday 0, Saturday 6 and Sunday 5.
  const int bis = (5 - tag.dayOfWeek() + 7) % 7;
  return tag.addDays(bis);
}

}  // namespace

// Makes the table once, with a fixed row for each task kind; later only the contents of the rows
// change. Everything but "Schließen" stays disabled until the classes have been read.
TWochenplan::TWochenplan(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle(tr("Wochenplan"));
  auto* haupt = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  Klasse = new QComboBox(this);
  Klasse->setObjectName(QStringLiteral("Klasse"));
  Fuer = new QComboBox(this);
  Fuer->setObjectName(QStringLiteral("Fuer"));
  Ende = new QDateEdit(this);
  Ende->setObjectName(QStringLiteral("Ende"));
  Ende->setCalendarPopup(true);
  Ende->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
  form->addRow(tr("&Klasse:"), Klasse);
  form->addRow(tr("&Für:"), Fuer);
  form->addRow(tr("&Bis einschließlich:"), Ende);
  haupt->addLayout(form);

  const auto arten = Aufgabenarten();
  Arten = new QTableWidget(static_cast<int>(arten.size()), kSpalten, this);
  Arten->setObjectName(QStringLiteral("Arten"));
  Arten->setHorizontalHeaderLabels(
      {tr("Aufgabenart"), tr("Zahlenbereich"), tr("Ziel"), tr("Wert")});
  Arten->verticalHeader()->setVisible(false);
  Arten->setSelectionMode(QAbstractItemView::NoSelection);
  Arten->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  Arten->setMinimumSize(720, 340);
  for (int z = 0; z < Arten->rowCount(); ++z) {
    const Aufgabenart& art = arten[static_cast<size_t>(z)];
    auto* name = new QTableWidgetItem(QString::fromStdString(AufgabenartName(art.code)));
    // Can be ticked, but neither selected nor edited as text.
    name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    name->setCheckState(Qt::Unchecked);
    // The row is recognised by this code, not by its name or position, when a plan is shown or
    // read back.
    name->setData(Qt::UserRole, art.code);
    Arten->setItem(z, SpalteArt, name);
    auto* bereich = new QComboBox(Arten);
    // Only the ranges this kind exists in are offered, so an entry's position is not its number:
    // for a kind without range 0 the first entry may be 1. The number therefore goes along as the
    // entry's data.
    for (int32_t b = 0; b <= 3; ++b)
      if (ImZahlenbereich(art, b))
        bereich->addItem(QString::fromStdString(ZahlenbereichName(b)), b);
    Arten->setCellWidget(z, SpalteBereich, bereich);
    auto* ziel = new QComboBox(Arten);
    // The order must match ZielAnzahl, ZielAnteil and ZielStufe, because the chosen position is
    // compared with them.
    ziel->addItems({tr("Anzahl Aufgaben"), tr("richtig in den letzten 20"), tr("Stufe „sicher“")});
    Arten->setCellWidget(z, SpalteZiel, ziel);
    auto* wert = new QSpinBox(Arten);
    Arten->setCellWidget(z, SpalteWert, wert);
    // Called by hand, as the box got its first entry before the signal below was connected.
    wertAnpassen(z);
    connect(ziel, &QComboBox::currentIndexChanged, this, [this, z] { wertAnpassen(z); });
  }
  haupt->addWidget(Arten);

  auto* knoepfe = new QHBoxLayout;
  Speichern = new QPushButton(tr("&Speichern"), this);
  Speichern->setObjectName(QStringLiteral("Speichern"));
  Entfernen = new QPushButton(tr("Plan &entfernen"), this);
  Entfernen->setObjectName(QStringLiteral("Entfernen"));
  Schliessen = new QPushButton(tr("S&chließen"), this);
  Schliessen->setObjectName(QStringLiteral("Schliessen"));
  knoepfe->addWidget(Speichern);
  knoepfe->addWidget(Entfernen);
  knoepfe->addStretch();
  knoepfe->addWidget(Schliessen);
  haupt->addLayout(knoepfe);
  Meldung = new QLabel(this);
  Meldung->setObjectName(QStringLiteral("Meldung"));
  Meldung->setWordWrap(true);
  haupt->addWidget(Meldung);

  connect(Klasse, &QComboBox::currentIndexChanged, this, [this] {
    // Filling the box changes its index too; without this check each refill would ask the server.
    if (fuellen_) return;
    // The children come first: this sets "Für" back to the whole class, and gespeichertLesen asks
    // for whoever stands there.
    kinderZeigen();
    gespeichertLesen();
  });
  connect(Fuer, &QComboBox::currentIndexChanged, this, [this] {
    if (!fuellen_) gespeichertLesen();
  });
  connect(Speichern, &QPushButton::clicked, this, [this] { SpeichernClick(); });
  connect(Entfernen, &QPushButton::clicked, this, [this] { EntfernenClick(); });
  connect(Schliessen, &QPushButton::clicked, this, [this] { close(); });
  zugaenglichMachen();
  bedienbarSetzen(false);
}

TWochenplan::~TWochenplan() = default;

void TWochenplan::zugaenglichMachen() {
  const auto beschreiben = [](QWidget* w, const QString& name, const QString& was) {
    w->setAccessibleName(name);
    w->setAccessibleDescription(was);
  };
  beschreiben(Klasse, tr("Klasse"), tr("Die Klasse, für die der Plan gilt"));
  beschreiben(Fuer, tr("Für"), tr("Die ganze Klasse oder ein einzelnes Kind"));
  beschreiben(Ende, tr("Bis einschließlich"), tr("Der letzte Tag des Plans"));
  beschreiben(Arten, tr("Aufgabenarten der Woche"),
              tr("Angekreuzte Aufgabenarten gehören zum Plan, jede mit Zahlenbereich und Ziel"));
}

// Gives the value field the range and the starting value of the row's goal. A number entered
// before is lost, so whoever wants to show a stored value has to set it after this call.
void TWochenplan::wertAnpassen(int zeile) {
  auto* ziel = qobject_cast<QComboBox*>(Arten->cellWidget(zeile, SpalteZiel));
  auto* wert = qobject_cast<QSpinBox*>(Arten->cellWidget(zeile, SpalteWert));
  if (!ziel || !wert) return;
  switch (ziel->currentIndex()) {
    case ZielAnteil:
      // The range comes before the value, since a spin box forces a value into the range it has at
      // that moment.
      wert->setRange(50, 100);
      wert->setSuffix(QStringLiteral(" %"));
      wert->setValue(90);
      wert->setEnabled(true);
      break;
    case ZielStufe:
      wert->setRange(0, 0);
      wert->setSuffix(QString());
      wert->setSpecialValueText(QStringLiteral("–"));
      wert->setEnabled(false);
      break;
    default:
      wert->setRange(1, 1000);
      wert->setSuffix(tr(" Aufgaben"));
      wert->setValue(40);
      wert->setEnabled(true);
      break;
  }
}

// Starts afresh for the day handed in, on which all later date decisions rest. The window appears
// at once and fills when the server has answered.
void TWochenplan::oeffnen(lernstand::Zugang zugang, QDate heute, QWidget* herkunft) {
  zugang_ = std::move(zugang);
  heute_ = heute;
  beginn_ = datumText(heute);
  // Set before the date, which would otherwise be held to the old range. The Friday is at most 6
  // days away and so always inside.
  Ende->setDateRange(heute, heute.addDays(kHoechstTage));
  Ende->setDate(freitag(heute));
  if (herkunft) move(herkunft->frameGeometry().topLeft() + QPoint(40, 40));
  show();
  raise();
  activateWindow();
  fragen(tr("Die Klassen werden vom Schulserver gelesen …"),
         [this](lernstand::Schulserver& server) -> std::function<void()> {
           std::vector<std::string> klassen;
           std::vector<std::vector<std::string>> kinder;
           // Classes and children are asked for only if the server knows week plans, as they would
           // be of no use otherwise.
           bool kennt = lernstand::kenntWochenplaene(server);
           if (kennt) {
             klassen = lernstand::klassenDerLehrkraft(server);
             for (const std::string& k : klassen)
               kinder.push_back(lernstand::kinderDerKlasse(server, k));
           }
           // Message and state are read while the job still has the server; the function returned
           // works with copies alone.
           const std::string fehler = server.meldung();
           const bool verbunden = server.verbunden();
           return [this, klassen, kinder, kennt, verbunden, fehler] {
             klassen_ = klassen;
             kinder_ = kinder;
             // Keeps the handlers quiet while the list is rebuilt; the stored plan is read once,
             // at the end, if there is a class.
             fuellen_ = true;
             Klasse->clear();
             for (const std::string& k : klassen_) Klasse->addItem(QString::fromStdString(k));
             fuellen_ = false;
             kinderZeigen();
             // Asked before the other cases, because without a connection missing answers say
             // nothing about what the server knows.
             if (!verbunden) {
               meldungZeigen(tr("Die Klassen konnten nicht gelesen werden. %1")
                                 .arg(QString::fromStdString(fehler)));
               // fragen has switched the controls on just before this runs, so each case without
               // usable classes switches them off again.
               bedienbarSetzen(false);
             } else if (!kennt) {
               meldungZeigen(
                   tr("Der Schulserver kennt noch keine Wochenpläne. Bitte dort "
                      "„zahlenwabe-schulserver einrichten“ ausführen."));
               bedienbarSetzen(false);
             } else if (klassen_.empty()) {
               meldungZeigen(
                   tr("Für diese Rolle ist auf dem Schulserver keine Klasse "
                      "eingetragen."));
               bedienbarSetzen(false);
             } else {
               gespeichertLesen();
             }
           };
         });
}

// Entry 0 stands for the whole class and the children follow. kinder_ was filled in the order of
// the classes, so the class's position finds its children; without a class that first entry stands
// alone.
void TWochenplan::kinderZeigen() {
  fuellen_ = true;
  Fuer->clear();
  Fuer->addItem(tr("die ganze Klasse"));
  const int k = Klasse->currentIndex();
  if (k >= 0 && static_cast<size_t>(k) < kinder_.size())
    for (const std::string& name : kinder_[static_cast<size_t>(k)])
      Fuer->addItem(QString::fromStdString(name));
  fuellen_ = false;
}

QString TWochenplan::klasse() const {
  return Klasse->currentText();
}

QString TWochenplan::kind() const {
  // Decided by position, not by text; an empty name stands for the whole class throughout.
  return Fuer->currentIndex() > 0 ? Fuer->currentText() : QString();
}

void TWochenplan::gespeichertLesen() {
  if (Klasse->currentIndex() < 0) return;
  // Taken before the job starts, so that the work itself never has to read a control.
  const std::string klasse = this->klasse().toStdString();
  const std::string kind = this->kind().toStdString();
  fragen(tr("Der Wochenplan wird vom Schulserver gelesen …"),
         [this, klasse, kind](lernstand::Schulserver& server) -> std::function<void()> {
           const std::optional<lernstand::Wochenplan> plan =
               lernstand::wochenplanGespeichert(server, klasse, kind);
           // Having no plan stored is no failure, so the server's error state decides about a
           // message, not whether a plan came back.
           const bool ok = server.fehler() == lernstand::ServerFehler::Keiner;
           const std::string fehler = server.meldung();
           return [this, plan, ok, fehler] {
             planZeigen(plan);
             meldungZeigen(ok ? QString() : QString::fromStdString(fehler));
           };
         });
}

// Sets every row, also those not in the plan, so nothing of the plan shown before remains. Without
// a plan the table goes back to its starting values.
void TWochenplan::planZeigen(const std::optional<lernstand::Wochenplan>& plan) {
  const QDate ende =
      plan ? QDate::fromString(QString::fromStdString(plan->ende), Qt::ISODate) : QDate();
  // A plan that still holds keeps its first day: what was practised since
  // counts on.
  const bool gilt = plan && ende.isValid() && ende >= heute_;
  // A plan that ended last Friday, opened on a Wednesday, keeps its ticks but begins today and
  // ends this Friday, so it can be saved again for the new week.
  beginn_ = gilt ? QString::fromStdString(plan->beginn) : datumText(heute_);
  Ende->setDate(gilt ? ende : freitag(heute_));
  for (int z = 0; z < Arten->rowCount(); ++z) {
    QTableWidgetItem* name = Arten->item(z, SpalteArt);
    const int32_t code = name->data(Qt::UserRole).toInt();
    // Points into the plan, which outlives the loop. If a kind stands there twice, the later entry
    // counts.
    const lernstand::PlanArt* drin = nullptr;
    if (plan)
      for (const lernstand::PlanArt& pa : plan->arten)
        if (pa.art == code) drin = &pa;
    name->setCheckState(drin ? Qt::Checked : Qt::Unchecked);
    auto* bereich = qobject_cast<QComboBox*>(Arten->cellWidget(z, SpalteBereich));
    auto* ziel = qobject_cast<QComboBox*>(Arten->cellWidget(z, SpalteZiel));
    auto* wert = qobject_cast<QSpinBox*>(Arten->cellWidget(z, SpalteWert));
    if (!drin) {
      bereich->setCurrentIndex(0);
      ziel->setCurrentIndex(ZielAnzahl);
      // Needed although the goal box calls it on a change: if the goal was already the count, no
      // signal comes and an old number would stay.
      wertAnpassen(z);
      continue;
    }
    const int b = bereich->findData(drin->bereich);
    // A stored range this kind does not offer falls back to its first one.
    bereich->setCurrentIndex(b < 0 ? 0 : b);
    switch (drin->ziel.art) {
      case lernstand::PlanZiel::Art::Anteil:
        ziel->setCurrentIndex(ZielAnteil);
        wertAnpassen(z);
        // The half rounds to the nearest percent: 0.57 * 100 comes out slightly below 57 in
        // floating point, and the cast alone would make it 56.
        wert->setValue(static_cast<int>(drin->ziel.anteil * 100 + 0.5));
        break;
      case lernstand::PlanZiel::Art::Stufe:
        ziel->setCurrentIndex(ZielStufe);
        wertAnpassen(z);
        break;
      case lernstand::PlanZiel::Art::Anzahl:
        ziel->setCurrentIndex(ZielAnzahl);
        wertAnpassen(z);
        wert->setValue(drin->ziel.anzahl);
        break;
    }
  }
}

// The counterpart of planZeigen: ticked rows become entries in table order, and beginn_ goes in
// unchanged. With nothing ticked the list is empty, which the caller has to check.
lernstand::Wochenplan TWochenplan::plan() const {
  lernstand::Wochenplan plan;
  plan.beginn = beginn_.toStdString();
  plan.ende = datumText(Ende->date()).toStdString();
  for (int z = 0; z < Arten->rowCount(); ++z) {
    const QTableWidgetItem* name = Arten->item(z, SpalteArt);
    if (name->checkState() != Qt::Checked) continue;
    const auto* bereich = qobject_cast<QComboBox*>(Arten->cellWidget(z, SpalteBereich));
    const auto* ziel = qobject_cast<QComboBox*>(Arten->cellWidget(z, SpalteZiel));
    const auto* wert = qobject_cast<QSpinBox*>(Arten->cellWidget(z, SpalteWert));
    lernstand::PlanArt pa;
    pa.art = name->data(Qt::UserRole).toInt();
    pa.bereich = bereich->currentData().toInt();
    switch (ziel->currentIndex()) {
      case ZielAnteil:
        pa.ziel.art = lernstand::PlanZiel::Art::Anteil;
        pa.ziel.anteil = wert->value() / 100.0;
        // Belongs to the words "in den letzten 20" in the goal box; both must change together.
        pa.ziel.letzte = 20;
        break;
      case ZielStufe:
        pa.ziel.art = lernstand::PlanZiel::Art::Stufe;
        pa.ziel.stufe = lernstand::Niveau::Sicher;
        break;
      default:
        pa.ziel.art = lernstand::PlanZiel::Art::Anzahl;
        pa.ziel.anzahl = wert->value();
        break;
    }
    plan.arten.push_back(pa);
  }
  return plan;
}

void TWochenplan::SpeichernClick() {
  if (laedt() || Klasse->currentIndex() < 0) return;
  const lernstand::Wochenplan plan = this->plan();
  // A plan without kinds is what EntfernenClick sends to remove one, so saving must not send it.
  if (plan.arten.empty()) {
    meldungZeigen(tr("Bitte mindestens eine Aufgabenart ankreuzen."));
    return;
  }
  const QString klasse = this->klasse();
  const QString kind = this->kind();
  fragen(tr("Der Wochenplan wird auf dem Schulserver gespeichert …"),
         [this, plan, klasse, kind](lernstand::Schulserver& server) -> std::function<void()> {
           const bool ok =
               lernstand::wochenplanSetzen(server, klasse.toStdString(), kind.toStdString(), plan);
           const std::string fehler = server.meldung();
           return [this, ok, fehler, klasse, kind] {
             // The table is left as entered, so saving can be tried again.
             if (!ok) {
               meldungZeigen(tr("Der Wochenplan konnte nicht gespeichert werden. %1")
                                 .arg(QString::fromStdString(fehler)));
               return;
             }
             meldungZeigen(kind.isEmpty()
                               ? tr("Der Wochenplan der Klasse %1 ist gespeichert.").arg(klasse)
                               : tr("Der Wochenplan für %1 ist gespeichert.").arg(kind));
             emit gespeichert(klasse, kind);
           };
         });
}

// Removes a plan by storing one without kinds whose first and last day are both today, under the
// same class and child.
void TWochenplan::EntfernenClick() {
  if (laedt() || Klasse->currentIndex() < 0) return;
  const QString klasse = this->klasse();
  const QString kind = this->kind();
  lernstand::Wochenplan leer;
  leer.beginn = leer.ende = datumText(heute_).toStdString();
  fragen(tr("Der Wochenplan wird auf dem Schulserver entfernt …"),
         [this, leer, klasse, kind](lernstand::Schulserver& server) -> std::function<void()> {
           const bool ok =
               lernstand::wochenplanSetzen(server, klasse.toStdString(), kind.toStdString(), leer);
           const std::string fehler = server.meldung();
           return [this, ok, fehler, klasse, kind] {
             if (!ok) {
               meldungZeigen(tr("Der Wochenplan konnte nicht entfernt werden. %1")
                                 .arg(QString::fromStdString(fehler)));
               return;
             }
             // The table is emptied here without asking the server again, and only after it has
             // agreed.
             planZeigen(std::nullopt);
             meldungZeigen(tr("Der Wochenplan ist entfernt."));
             emit gespeichert(klasse, kind);
           };
         });
}

// Runs arbeit as a job and its result in the window. The controls are off from here until the
// answer arrives, so the selection cannot change under a running job.
void TWochenplan::fragen(const QString& warten, Arbeit arbeit) {
  // A request made while another runs is dropped, not kept for later.
  if (auftrag_) return;
  bedienbarSetzen(false);
  meldungZeigen(warten);
  // The job carries its own number, to be compared when its answer arrives.
  const int nr = ++auftragNr_;
  auftrag_ = std::make_unique<lernstand::WochenplanAuftrag>(
      zugang_, [this, nr, arbeit = std::move(arbeit)](lernstand::Schulserver& server,
                                                      const std::atomic<bool>& abbruch) {
        std::function<void()> fertig = arbeit(server);
        if (abbruch) return;
        // Queued, so the result runs from the window's event loop, where controls may be changed;
        // Qt drops the call if the window no longer exists.
        QMetaObject::invokeMethod(
            this,
            [this, nr, fertig = std::move(fertig)] {
              // One the window has given up (closed meanwhile) delivers nothing.
              if (nr != auftragNr_ || !auftrag_) return;
              // Released before fertig runs, because fertig may start the next job, as the one
              // from oeffnen does, and fragen refuses while auftrag_ is set.
              auftrag_.reset();
              bedienbarSetzen(true);
              fertig();
            },
            Qt::QueuedConnection);
      });
}

// Needs a class as well as permission, since without one there is nothing to read or store.
// "Schließen" is left out on purpose of the list and works during a job.
void TWochenplan::bedienbarSetzen(bool ja) {
  const bool mitKlasse = ja && Klasse->count() > 0;
  for (QWidget* w :
       std::initializer_list<QWidget*>{Klasse, Fuer, Ende, Arten, Speichern, Entfernen})
    w->setEnabled(mitKlasse);
}

void TWochenplan::meldungZeigen(const QString& text) {
  Meldung->setText(text);
}

void TWochenplan::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TWochenplan::hideEvent(QHideEvent* event) {
  // Raised before the job is dropped, so an answer already queued no longer fits. If job 3 is
  // waiting, hiding makes the number 4 and reopening starts job 5; the late answer of 3 is ignored
  // although auftrag_ is set again.
  ++auftragNr_;
  auftrag_.reset();
  // The password does not outlast the visible window; oeffnen brings a new Zugang each time.
  zugang_.passwortVergessen();
  bedienbarSetzen(false);
  QWidget::hideEvent(event);
}

}  // namespace zw
