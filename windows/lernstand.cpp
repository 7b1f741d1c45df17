/*
 * Shows one child's recorded answers as tables, a diagram and notices, and makes a report, a CSV
 * file, a practice sheet or a view over weeks from them. lesen() opens the source and fetches the
 * names, kindZeigen() fetches the chosen child's answers, and anzeigen() works out the display
 * from the answers in memory. Both fetches go through imHintergrund(), which works on a pool
 * thread and delivers on the window thread, where a running number tells an outdated delivery from
 * the current one. kindGelesen_ names the child whose answers are in alle_; actions that use alle_
 * depend on that match.
 */
#include "windows/lernstand.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QThreadPool>
#include <QVBoxLayout>

#include "lernstand/klassenliste.h"
#include "platform/fensterfolge.h"
#include "platform/modal.h"
#include "platform/sortierung.h"
#include "platform/zugaenglich.h"
#include "tasks/aufgabennamen.h"
#include "tasks/stufen.h"
#include "windows/export_file.h"
#include "windows/wochenverlauf.h"
#include "worksheet/bericht_pdf.h"
#include "worksheet/lernstand_diagramm.h"

namespace zw {

namespace {

constexpr int kDiagrammBreite = 760;
constexpr int kDiagrammHoehe = 260;

QString q(const std::string& s) {
  return QString::fromStdString(s);
}

// A table whose column `breit` takes the room the others leave.
QTableWidget* tabelle(QWidget* parent, const QStringList& spalten, int breit) {
  auto* t = new QTableWidget(0, static_cast<int>(spalten.size()), parent);
  t->setHorizontalHeaderLabels(spalten);
  t->verticalHeader()->setVisible(false);
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setSelectionMode(QAbstractItemView::NoSelection);
  // This sets the mode of all columns, so the single stretched column has to come after it.
  t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  t->horizontalHeader()->setSectionResizeMode(breit, QHeaderView::Stretch);
  return t;
}

// One row; with `zahlen` every field after the first is a number, set flush right.
void zeileSetzen(QTableWidget* t, int zeile, const QStringList& felder, bool zahlen) {
  for (int i = 0; i < felder.size(); ++i) {
    auto* item = new QTableWidgetItem(felder[i]);
    if (zahlen && i > 0) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The table takes ownership of the item and deletes the one that stood there, so refilling a
    // row needs no clearing first.
    t->setItem(zeile, i, item);
  }
}

// A file name made of the child's name: no folder separators.
QString dateiname(const QString& vorne, const std::string& name, const QString& endung) {
  // "Anna/Ben" becomes "Anna_Ben"; left as it is, the slash would make the suggestion point into a
  // folder "Anna". Control characters are replaced in the same way.
  QString n = q(name);
  for (QChar& c : n)
    if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
      c = QLatin1Char('_');
  // The three values go in with one arg() call, so a "%2" or "%3" in the child's name stays as
  // typed and is not filled with the next value.
  return QDir::home().filePath(QStringLiteral("%1 %2.%3").arg(vorne, n, endung));
}

}  // namespace

TLernstand::TLernstand(QWidget* parent)
    : QWidget(parent, Qt::Window), leser_(std::make_unique<QThreadPool>()) {
  // One thread means the reads run one after another in the order they were started, so two of
  // them never use the source at the same time. With more threads, quelle->hinweis() could also
  // tell of another read than the one just done.
  leser_->setMaxThreadCount(1);
  setWindowTitle(tr("Lernstand"));
  auto* haupt = new QVBoxLayout(this);

  auto* auswahl = new QHBoxLayout;
  auto* kindText = new QLabel(tr("&Kind:"), this);
  Kind = new QComboBox(this);
  Kind->setObjectName(QStringLiteral("Kind"));
  Kind->setMinimumContentsLength(16);
  kindText->setBuddy(Kind);
  auto* zeitraumText = new QLabel(tr("&Zeitraum:"), this);
  Zeitraum = new QComboBox(this);
  Zeitraum->setObjectName(QStringLiteral("Zeitraum"));
  // anzeigen() casts the index of this list straight to lernstand::Zeitraum, so the order here has
  // to stay that of the enum. Index 2, chosen below, is "alles".
  Zeitraum->addItems({tr("diese Woche"), tr("dieser Monat"), tr("alles")});
  Zeitraum->setCurrentIndex(2);
  zeitraumText->setBuddy(Zeitraum);
  Aufzeichnen = new QCheckBox(tr("&Aufgaben aufzeichnen"), this);
  Aufzeichnen->setObjectName(QStringLiteral("Aufzeichnen"));
  Aufzeichnen->setChecked(true);
  auswahl->addWidget(kindText);
  auswahl->addWidget(Kind, 1);
  auswahl->addSpacing(12);
  auswahl->addWidget(zeitraumText);
  auswahl->addWidget(Zeitraum);
  Verlauf = new QPushButton(tr("&Verlauf über 12 Wochen…"), this);
  Verlauf->setObjectName(QStringLiteral("Verlauf"));
  auswahl->addWidget(Verlauf);
  auswahl->addStretch();
  auswahl->addWidget(Aufzeichnen);
  haupt->addLayout(auswahl);
  schulserverEinrichten(haupt);

  Hinweis = new QLabel(this);
  Hinweis->setObjectName(QStringLiteral("Hinweis"));
  Hinweis->setWordWrap(true);
  QPalette rot = Hinweis->palette();
  rot.setColor(QPalette::WindowText, QColor(180, 0, 0));
  Hinweis->setPalette(rot);
  Hinweis->hide();
  haupt->addWidget(Hinweis);
  Datenschutz = new QLabel(this);
  Datenschutz->setObjectName(QStringLiteral("Datenschutz"));
  Datenschutz->setWordWrap(true);
  Datenschutz->hide();
  // The child's data on request stands beside what the window says of
  // keeping them (the row of buttons below has no room left).
  auto* datenschutzZeile = new QHBoxLayout;
  datenschutzZeile->addWidget(Datenschutz, 1);
  Auskunft = new QPushButton(tr("Auskunft für dieses Kind…"), this);
  Auskunft->setObjectName(QStringLiteral("Auskunft"));
  datenschutzZeile->addWidget(Auskunft, 0, Qt::AlignTop);
  haupt->addLayout(datenschutzZeile);

  Tabelle = tabelle(
      this,
      {tr("Aufgabenart"), tr("Aufgaben"), tr("richtig"), tr("Median Sekunden"), tr("Stufe"),
       tr("Stand")},
      0);
  Tabelle->setObjectName(QStringLiteral("Tabelle"));
  Tabelle->setMinimumHeight(150);
  haupt->addWidget(Tabelle);

  Diagramm = new PaintBox(this, Qt::white);
  Diagramm->setObjectName(QStringLiteral("Diagramm"));
  Diagramm->setSize(kDiagrammBreite, kDiagrammHoehe);
  Diagramm->setFixedSize(kDiagrammBreite, kDiagrammHoehe);
  haupt->addWidget(Diagramm, 0, Qt::AlignHCenter);

  auto* fehlerZeile = new QHBoxLayout;
  fehlerZeile->addWidget(new QLabel(tr("Am häufigsten falsch:"), this));
  fehlerZeile->addStretch();
  FehlerStand = new QLabel(this);
  FehlerStand->setObjectName(QStringLiteral("FehlerStand"));
  fehlerZeile->addWidget(FehlerStand);
  haupt->addLayout(fehlerZeile);
  Fehler = tabelle(
      this, {tr("Aufgabe"), tr("Antworten des Kindes"), tr("richtige Antwort"), tr("wie oft")}, 1);
  Fehler->setObjectName(QStringLiteral("Fehler"));
  Fehler->setMinimumHeight(150);
  haupt->addWidget(Fehler);

  auto* knoepfe = new QHBoxLayout;
  Bericht = new QPushButton(tr("&Bericht als PDF…"), this);
  Bericht->setObjectName(QStringLiteral("Bericht"));
  Export = new QPushButton(tr("&Tabelle exportieren…"), this);
  Export->setObjectName(QStringLiteral("Export"));
  Uebungsblatt = new QPushButton(tr("Ü&bungsblatt aus Fehlern…"), this);
  Uebungsblatt->setObjectName(QStringLiteral("Uebungsblatt"));
  Loeschen = new QPushButton(tr("Lernstand dieses Kindes &löschen…"), this);
  Loeschen->setObjectName(QStringLiteral("Loeschen"));
  KlassenlisteKnopf = new QPushButton(tr("Klasse&nliste…"), this);
  KlassenlisteKnopf->setObjectName(QStringLiteral("KlassenlisteKnopf"));
  Schliessen = new QPushButton(tr("&Schließen"), this);
  Schliessen->setObjectName(QStringLiteral("Schliessen"));
  for (QPushButton* b : {Bericht, Export, Uebungsblatt, Loeschen}) knoepfe->addWidget(b);
  knoepfe->addWidget(KlassenlisteKnopf);
  PasswortKnopf = new QPushButton(tr("Lehrerpass&wort…"), this);
  PasswortKnopf->setObjectName(QStringLiteral("PasswortKnopf"));
  knoepfe->addWidget(PasswortKnopf);
  knoepfe->addStretch();
  knoepfe->addWidget(Schliessen);
  haupt->addLayout(knoepfe);
  Meldung = new QLabel(this);
  Meldung->setObjectName(QStringLiteral("Meldung"));
  Meldung->setWordWrap(true);
  haupt->addWidget(Meldung);

  // activated comes only from the user's choice, not from setCurrentIndex(). lesen() can therefore
  // clear and refill the list without starting a read for each change, and calls kindZeigen()
  // itself at the end.
  connect(Kind, &QComboBox::activated, this, [this] { kindZeigen(); });
  connect(Zeitraum, &QComboBox::activated, this, [this] { kindZeigen(); });
  // clicked is not sent by setChecked(), so putting the tick back below does not come round to
  // this handler again; toggled would. `ein` is the state after the click.
  connect(Aufzeichnen, &QCheckBox::clicked, this, [this](bool ein) {
    if (!Aufzeichnen->isEnabled()) return;
    // Switching off loses every answer until it is switched on again: only
    // with the right to change, asked first, and Enter keeps it on.
    if (ein) {
      emit aufzeichnenGeaendert(true);
      hinweisZeigen();
      return;
    }
    // Stays on until the answer is "Ja".
    Aufzeichnen->setChecked(true);
    if (!darfAendern()) return;
    modal::question(
        this,
        tr("Sollen wirklich keine Aufgaben mehr aufgezeichnet werden?\n"
           "Bis der Haken wieder gesetzt ist, kommt keine Antwort "
           "in den Lernstand."),
        [this](modal::Answer a) {
          if (a != modal::Answer::Yes) return;
          Aufzeichnen->setChecked(false);
          emit aufzeichnenGeaendert(false);
          hinweisZeigen();
        },
        modal::Answer::No);
  });
  connect(Bericht, &QPushButton::clicked, this, [this] { BerichtClick(); });
  connect(Export, &QPushButton::clicked, this, [this] { ExportClick(); });
  connect(Uebungsblatt, &QPushButton::clicked, this, [this] { UebungsblattClick(); });
  connect(Loeschen, &QPushButton::clicked, this, [this] { LoeschenClick(); });
  connect(Verlauf, &QPushButton::clicked, this, [this] { VerlaufClick(); });
  connect(Auskunft, &QPushButton::clicked, this, [this] { AuskunftClick(); });
  connect(KlassenlisteKnopf, &QPushButton::clicked, this, [this] { emit klassenlisteGewaehlt(); });
  connect(PasswortKnopf, &QPushButton::clicked, this, [this] {
    if (darfAendern()) emit passwortGewaehlt();
  });
  connect(Schliessen, &QPushButton::clicked, this, [this] { close(); });
  zugaenglichMachen();
}

TLernstand::~TLernstand() {
  // A read still running finishes first: it uses the window's source. What
  // it would deliver is dropped with the window.
  leser_->clear();
  leser_->waitForDone();
}

// Runs `arbeit` on the pool thread, then `fertig` on the window thread. `arbeit` may use only what
// it has captured, no controls and no members that the window thread changes. laufend_ is changed
// on the window thread alone, before the start and at the delivery, and so needs no lock.
void TLernstand::imHintergrund(std::function<void()> arbeit, std::function<void()> fertig) {
  ++laufend_;
  hinweisZeigen();
  // mutable, because `fertig` is moved on out of the job's own capture.
  leser_->start([this, arbeit = std::move(arbeit), fertig = std::move(fertig)]() mutable {
    arbeit();
    QMetaObject::invokeMethod(
        this,
        [this, fertig = std::move(fertig)] {
          // Counted down before `fertig`, which may start the next read itself: after the names,
          // kindZeigen() takes the count from 0 back to 1, and the hint shown at the end still
          // says that the window is reading.
          --laufend_;
          fertig();
          anmeldungPruefen();
          hinweisZeigen();
        },
        Qt::QueuedConnection);
  });
}

void TLernstand::Zeigen(QWidget* herkunft) {
  // This only starts the read. The size taken next is that of the window before the names and
  // answers have come.
  lesen();
  adjustSize();
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect s = screen->availableGeometry();
    // Half of what is left over goes to each side: a window 1000 wide in a free area 1920 wide
    // that starts at 0 stands at 460. s.x() and s.y() count because a task bar at the left or top
    // moves the free area's origin.
    move(s.x() + (s.width() - width()) / 2, s.y() + (s.height() - height()) / 2);
  }
  // Closed, the window it was opened from has the focus again.
  herkunftMerken(this, herkunft);
  modal::show(this);
}

void TLernstand::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

// A refusal leaves its reason in the message line, so callers simply return. Ask it last in a
// chain of conditions, or the message appears for an action that had nothing to do anyway.
bool TLernstand::darfAendern() {
  if (aendernErlaubt()) return true;
  Meldung->setText(tr("Dazu ist das Lehrerpasswort nötig."));
  return false;
}

void TLernstand::aufzeichnenSetzen(bool ein) {
  // A locked box stays off, whatever the caller asks for.
  Aufzeichnen->setChecked(ein && Aufzeichnen->isEnabled());
}

void TLernstand::aufzeichnenSperren(const QString& grund) {
  // Kept because hinweisZeigen() builds the privacy text anew at each call and puts this reason
  // first; it has to be set before the call below.
  gesperrtGrund_ = grund;
  Aufzeichnen->setChecked(false);
  Aufzeichnen->setEnabled(false);
  Aufzeichnen->setToolTip(grund);
  hinweisZeigen();
}

std::string TLernstand::kind() const {
  return Kind->currentIndex() >= 0 ? Kind->currentText().toStdString() : std::string();
}

void TLernstand::lesen() {
  // Taken before the list is cleared at the delivery, so that the same child can be chosen again.
  const QString vorher = Kind->currentText();
  auskunft_ = quelleOeffnen();
  Meldung->clear();
  serverStatusZeigen();
  const std::vector<std::string> klasse = umgebung_->klassenliste();
  // The names are read off the window thread; until they are there the
  // window says it is reading.
  struct Gelesen {
    std::vector<std::string> namen;
    std::string hinweis;
    std::string aufbewahrung;
  };
  const auto gelesen = std::make_shared<Gelesen>();
  const int auftrag = ++lesenAuftrag_;
  // Answers still being read come from the source opened before. Raising this number too makes
  // their delivery drop them, so they can't land among the new names.
  ++kindAuftrag_;
  // The job captures the source as it is now; a later lesen() that sets auskunft_ anew does not
  // change what this job reads.
  imHintergrund(
      [quelle = auskunft_, gelesen] {
        gelesen->namen = quelle->namen();
        gelesen->hinweis = quelle->hinweis();
        gelesen->aufbewahrung = quelle->aufbewahrung();
      },
      [this, gelesen, auftrag, klasse, vorher] {
        // A newer read replaces this one.
        if (auftrag != lesenAuftrag_) return;
        leseHinweis_ = gelesen->hinweis;
        quellenAufbewahrung_ = q(gelesen->aufbewahrung);
        Kind->clear();
        for (const std::string& name :
             namenSortieren(lernstand::anzeigeNamen(gelesen->namen, klasse)))
          Kind->addItem(q(name));
        const int wieder = Kind->findText(vorher);
        // The child shown before if the name is still there, else the first one; -1 for an empty
        // list, which kind() turns into an empty name.
        Kind->setCurrentIndex(wieder >= 0 ? wieder : (Kind->count() > 0 ? 0 : -1));
        // Without this, kindZeigen() would take the same child's answers as already read and keep
        // showing those of the old source.
        kindGelesen_.reset();
        kindZeigen();
      });
}

bool TLernstand::laedt() const {
  return laufend_ > 0;
}

QLocale TLernstand::sprache() const {
  // The language of the window's texts; the English one writes "3.5" and
  // "12/1" where the German one writes "3,5" and "01.12.".
  return QLocale(tr("de_DE", "locale of the report's date"));
}

QString TLernstand::zeitraumText() const {
  return Zeitraum->currentText();
}

void TLernstand::kindZeigen() {
  const std::string name = kind();
  if (name.empty() || !auskunft_) {
    // No child or no source: a read still under way must not fill the window afterwards, so its
    // number is made outdated before the display is emptied.
    ++kindAuftrag_;
    alle_.clear();
    kindGelesen_ = name;
    anzeigen();
    return;
  }
  // Another period of the child shown: nothing to read.
  if (kindGelesen_ == name) {
    // This is also the way back: with A shown, B chosen and then A again before B has arrived,
    // kindGelesen_ is still A. The new number drops B's answers, and anzeigen() switches the
    // buttons on again that choosing B had switched off.
    ++kindAuftrag_;
    anzeigen();
    return;
  }
  // The child's answers are read off the window thread; the buttons that
  // need them wait for them.
  for (QPushButton* b : {Bericht, Export, Uebungsblatt, Loeschen, Auskunft}) b->setEnabled(false);
  struct Gelesen {
    std::vector<lernstand::Antwort> antworten;
    std::string hinweis;
  };
  const auto gelesen = std::make_shared<Gelesen>();
  const int auftrag = ++kindAuftrag_;
  imHintergrund(
      [quelle = auskunft_, gelesen, name] {
        gelesen->antworten = quelle->antworten(name);
        gelesen->hinweis = quelle->hinweis();
      },
      [this, gelesen, auftrag, name] {
        // If A was started as 5 and B as 6, A's delivery finds 5 against 6 and changes nothing.
        // The read itself is not stopped, only its result is dropped.
        if (auftrag != kindAuftrag_) return;
        leseHinweis_ = gelesen->hinweis;
        alle_ = std::move(gelesen->antworten);
        // Set together with alle_ and only here for a finished read. Until then the name in the
        // list and the answers in memory may belong to different children.
        kindGelesen_ = name;
        anzeigen();
      });
}

// Reads nothing from the source: a change of period only filters alle_ again. It needs
// kindGelesen_ and alle_ set beforehand, and it leaves antworten_ and auswertung_ behind for the
// report and the export.
void TLernstand::anzeigen() {
  const std::string name = kindGelesen_.value_or(std::string());
  const auto zeitraum = static_cast<lernstand::Zeitraum>(Zeitraum->currentIndex());
  const QDate tag = umgebung_->heute();
  const std::chrono::year_month_day ymd{std::chrono::year{tag.year()},
                                        std::chrono::month{static_cast<unsigned>(tag.month())},
                                        std::chrono::day{static_cast<unsigned>(tag.day())}};
  // All of the child's answers tell which mistakes are open; the period's
  // are shown.
  fehlerstand_ = lernstand::Fehlerstand();
  // The steps of "Aufgaben passend wählen", from all answers as well.
  stufenstand_ = lernstand::Stufenstand();
  for (const lernstand::Antwort& a : alle_) {
    fehlerstand_.antwort(a);
    stufenstand_.antwort(a);
  }
  const std::string beginn = lernstand::zeitraumBeginn(zeitraum, ymd);
  // The times are compared as text, which puts them in the right order only while a.zeit and
  // beginn are written in the same form with the larger units first. An answer exactly at the
  // beginning counts as inside the period.
  antworten_.clear();
  for (const lernstand::Antwort& a : alle_)
    if (a.zeit >= beginn) antworten_.push_back(a);
  auswertung_ = lernstand::auswerten(antworten_);
  FehlerStand->setText(name.empty()
                           ? QString()
                           : tr("offene Fehler: %1   gelernt: %2")
                                 .arg(sprache().toString(qulonglong(fehlerstand_.offen())),
                                      sprache().toString(qulonglong(fehlerstand_.gelernt()))));

  // The rows must exist before they are filled, as the table takes no item outside its row count.
  // Fewer kinds than before cut off the old rows at the end.
  Tabelle->setRowCount(static_cast<int>(auswertung_.arten.size()));
  for (int i = 0; i < Tabelle->rowCount(); ++i) {
    const auto& z = auswertung_.arten[static_cast<size_t>(i)];
    zeileSetzen(Tabelle, i,
                {q(AufgabenartName(z.art)), sprache().toString(z.anzahl),
                 anteilAnzeige(z.anteilRichtig, sprache()),
                 sekundenAnzeige(z.medianSekunden, sprache()), stufeAnzeige(z.art),
                 QString::fromStdString(lernstand::niveauText(z.niveau))},
                true);
  }
  Fehler->setRowCount(static_cast<int>(auswertung_.fehler.size()));
  for (int i = 0; i < Fehler->rowCount(); ++i) {
    const auto& f = auswertung_.fehler[static_cast<size_t>(i)];
    QStringList antworten;
    for (const auto& a : f.antworten) antworten << q(a);
    zeileSetzen(Fehler, i,
                {q(f.aufgabe), antworten.join(QStringLiteral(", ")), q(f.loesung),
                 sprache().toString(f.anzahl)},
                false);
  }
  const bool mitKind = !name.empty();
  // Ends the lock that kindZeigen() sets for the time of a read; without a child the buttons stay
  // off.
  for (QPushButton* b : {Bericht, Export, Uebungsblatt, Loeschen, Auskunft}) b->setEnabled(mitKind);
  diagrammZeichnen();
  hinweisZeigen();
}

QString TLernstand::stufeAnzeige(int32_t art) const {
  const auto stufe = stufenstand_.stufeUndBereich(art);
  // No step for this kind of task leaves the cell empty. Steps count from 0 inside and from 1 in
  // the window: a stored 2 out of five steps reads "3 von 5". How many there are depends on the
  // number range as well, the second half of the pair.
  if (!stufe) return QString();
  return tr("%1 von %2")
      .arg(sprache().toString(stufe->first + 1),
           sprache().toString(static_cast<int>(Stufen(art, stufe->second).size())));
}

void TLernstand::diagrammZeichnen() {
  Diagramm->clear();
  {
    // The inner block ends the painter before update(), so nothing is still drawing on the image
    // when the widget shows it.
    QPainter p(&Diagramm->image());
    lernstandDiagramm(p, QRectF(0, 0, kDiagrammBreite, kDiagrammHoehe), auswertung_, sprache());
  }
  Diagramm->update();
}

QString TLernstand::hinweisText() const {
  QStringList teile;
  if (laedt()) teile << tr("Der Lernstand wird gelesen …");
  const std::string lesen = leseHinweis_;
  if (!lesen.empty()) teile << q(lesen);
  const std::string schreiben = umgebung_->aufzeichnungsHinweis();
  // Reading and recording may report the same trouble; the same sentence is then shown once.
  if (!schreiben.empty() && schreiben != lesen) teile << q(schreiben);
  // Said only when nothing else is: while names are being read the list may be empty too, and then
  // the reading line already stands in `teile`. The count of answers without a name is added after
  // this test, so both can appear together.
  if (teile.isEmpty() && Kind->count() == 0 && auskunft_)
    teile << tr("Noch keine Antworten aufgezeichnet.");
  if (const size_t ohneName = umgebung_->ohneNameAnzahl(); ohneName > 0)
    teile << (ohneName == 1
                  ? tr("In diesem Programmlauf wurde 1 Antwort ohne Namen nicht aufgezeichnet.")
                  : tr("In diesem Programmlauf wurden %1 Antworten ohne Namen nicht "
                       "aufgezeichnet.")
                        .arg(ohneName));
  return teile.join(QLatin1Char('\n'));
}

void TLernstand::meldungZeigen(const QString& text) {
  Meldung->setText(text);
}

void TLernstand::hinweisZeigen() {
  const QString text = hinweisText();
  Hinweis->setText(text);
  Hinweis->setVisible(!text.isEmpty());
  QStringList datenschutz;
  if (!gesperrtGrund_.isEmpty()) datenschutz << gesperrtGrund_;
  if (const QString frist = umgebung_->aufbewahrung(); !frist.isEmpty()) datenschutz << frist;
  if (!quellenAufbewahrung_.isEmpty()) datenschutz << quellenAufbewahrung_;
  Datenschutz->setText(datenschutz.join(QLatin1Char('\n')));
  Datenschutz->setVisible(!datenschutz.isEmpty());
}

void TLernstand::speichern(const QString& titel, const QString& vorschlag, const QString& filter,
                           const QByteArray& inhalt) {
  // "Gespeichert" is set in the callback that receives the path, not after the call, so the line
  // names the file really chosen and not the suggestion.
  saveExportAs(this, titel, vorschlag, filter, inhalt, [this](const QString& pfad) {
    Meldung->setText(tr("Gespeichert: %1").arg(QDir::toNativeSeparators(pfad)));
  });
}

void TLernstand::BerichtClick() {
  const std::string name = kind();
  if (name.empty()) return;
  // The report covers the period chosen, as auswertung_ was worked out from antworten_. The
  // practice sheet and the view over weeks use alle_ instead.
  const QByteArray pdf =
      berichtPdf({{name, zeitraumText(), auswertung_}},
                 sprache().toString(umgebung_->heute(), tr("d. MMMM yyyy")), sprache());
  speichern(tr("Bericht als PDF speichern"),
            dateiname(tr("Lernstand"), name, QStringLiteral("pdf")), tr("PDF-Dateien (*.pdf)"),
            pdf);
}

void TLernstand::ExportClick() {
  const std::string name = kind();
  if (name.empty()) return;
  // antworten_ holds the chosen period only, so the file has the same answers as the table on
  // screen.
  const std::string csv = lernstand::csvText(antworten_);
  speichern(tr("Tabelle exportieren"), dateiname(tr("Lernstand"), name, QStringLiteral("csv")),
            tr("CSV-Dateien (*.csv)"), QByteArray::fromStdString(csv));
}

void TLernstand::UebungsblattClick() {
  const std::string name = kind();
  // alle_ has to be this child's: with another name in the list than in kindGelesen_, the sheet
  // would carry one child's name and another's mistakes.
  if (name.empty() || !auskunft_ || kindGelesen_ != name) return;
  // The same sheet as zahlenwabe-blatt --fehler-von makes: from all the
  // child's answers, whatever the period shown.
  const QByteArray pdf = uebungsblattPdf(name, alle_);
  // An empty result means there was no mistake to practise, so no file dialog is opened.
  if (pdf.isEmpty()) {
    modal::message(this, tr("%1 hat keine Aufgabe falsch gelöst: "
                            "es gibt nichts für ein Übungsblatt.")
                             .arg(q(name)));
    return;
  }
  speichern(tr("Übungsblatt speichern"), dateiname(tr("Übungsblatt"), name, QStringLiteral("pdf")),
            tr("PDF-Dateien (*.pdf)"), pdf);
}

void TLernstand::LoeschenClick() {
  const std::string name = kind();
  if (name.empty() || !auskunft_ || kindGelesen_ != name || !darfAendern()) return;
  const size_t anzahl = alle_.size();
  // The name may hold a "%2" itself: both values go in at once.
  const QString frage = anzahl == 1
                            ? tr("Soll der Lernstand von „%1“ wirklich gelöscht werden?\n"
                                 "Die eine aufgezeichnete Antwort dieses Kindes geht verloren.")
                                  .arg(q(name))
                            : tr("Soll der Lernstand von „%1“ wirklich gelöscht werden?\n"
                                 "Alle %2 aufgezeichneten Antworten dieses Kindes gehen verloren.")
                                  .arg(q(name), QString::number(anzahl));
  // Enter keeps the record.
  modal::question(
      this, frage,
      [this, name](modal::Answer a) {
        // Deletes the child named in the question; the name was captured then and is not read from
        // the list again.
        if (a == modal::Answer::Yes) loeschen(name);
      },
      modal::Answer::No);
}

void TLernstand::AuskunftClick() {
  const std::string name = kind();
  if (name.empty()) return;
  // The teacher's or the school leader's: behind the teacher password.
  if (!darfAendern()) return;
  emit auskunftGewaehlt(q(name));
}

void TLernstand::loeschen(const std::string& name) {
  // Not while a read uses the source (the buttons wait for it too).
  if (!auskunft_ || laedt()) return;
  // When this returns true the deletion is dealt with there, and the source in auskunft_ is not
  // asked to delete.
  if (amServerLoeschen(name)) return;
  // Only a negative result is a failure; 0 goes on like a deletion. The reason is fetched from the
  // source right after the failed call.
  if (auskunft_->loeschen(name) < 0) {
    modal::message(this, tr("Der Lernstand von „%1“ konnte nicht gelöscht werden.\n%2")
                             .arg(q(name), q(auskunft_->hinweis())));
    return;
  }
  // lesen() clears the message line, so the success text has to follow it. The read's later
  // delivery leaves that line alone, and the text stays.
  lesen();
  Meldung->setText(tr("Der Lernstand von „%1“ ist gelöscht.").arg(q(name)));
  emit geloescht(q(name));
}

void TLernstand::zugaenglichMachen() {
  alsFensterMelden(this);
  benennen(Kind, QCoreApplication::translate("Zugaenglichkeit", "Kind"));
  benennen(Zeitraum, QCoreApplication::translate("Zugaenglichkeit", "Zeitraum"));
  benennen(Tabelle, QCoreApplication::translate("Zugaenglichkeit", "Aufgaben je Aufgabenart"),
           QCoreApplication::translate("Zugaenglichkeit",
                                       "Anzahl, Anteil richtig und Median der Sekunden"));
  benennen(Diagramm, QCoreApplication::translate("Zugaenglichkeit", "Diagramm"),
           QCoreApplication::translate("Zugaenglichkeit",
                                       "Richtig und falsch je Aufgabenart, Anteil richtig je Tag"));
  benennen(Fehler, QCoreApplication::translate("Zugaenglichkeit", "Am häufigsten falsch"),
           QCoreApplication::translate("Zugaenglichkeit",
                                       "Aufgabe, Antworten des Kindes, richtige Antwort, wie oft"));
  benennen(Hinweis, QCoreApplication::translate("Zugaenglichkeit", "Hinweis"));
  benennen(Datenschutz, QCoreApplication::translate("Zugaenglichkeit", "Datenschutz"));
}

void TLernstand::VerlaufClick() {
  // The name comes from kindGelesen_ and not from the list, so it fits alle_. While a read is
  // under way nothing opens, since both may be about to change.
  if (laedt() || !kindGelesen_ || kindGelesen_->empty()) return;
  const QDate tag = umgebung_->heute();
  const std::chrono::year_month_day ymd{std::chrono::year{tag.year()},
                                        std::chrono::month{static_cast<unsigned>(tag.month())},
                                        std::chrono::day{static_cast<unsigned>(tag.day())}};
  // One such window is kept as a child of this one and found again by its object name. A second
  // click fills it anew instead of opening another, and it is deleted together with this window.
  auto* fenster = findChild<TWochenverlauf*>(QStringLiteral("Wochenverlauf"));
  if (!fenster) {
    fenster = new TWochenverlauf(this);
    fenster->setObjectName(QStringLiteral("Wochenverlauf"));
  }
  fenster->zeigen(QString::fromStdString(*kindGelesen_), lernstand::wochenVerlauf(alle_, ymd));
}

}  // namespace zw
