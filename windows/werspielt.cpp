/*
 * Lays out a paged grid of large buttons, moves the focus to a name as its letters are typed and
 * reports one chosen name per place. namen_ holds what the present step offers, classes or
 * children, so grid, paging and search serve both, and klassenSchritt_ decides what a press means.
 * A question runs through beginnen, then namenSetzen or klassenSetzen, then schrittZeigen, which
 * builds the grid before filling a page because the number of buttons built is the page size. The
 * buttons carry an index into namen_, so a page has to be filled again whenever that list is
 * replaced. fertig_ sees to it that a question ends in one signal, either gewaehlt or abgebrochen.
 */
#include "windows/werspielt.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "lernstand/klassenliste.h"
#include "platform/schrift.h"
#include "platform/sortierung.h"
#include "platform/zugaenglich.h"

namespace zw {

namespace {

// An upper limit: a narrow screen or fewer names give fewer columns.
constexpr int kSpalten = 4;
// The least width wanted, and the one that decides how many columns fit.
constexpr int kKnopfBreite = 190;
// The widest a button gets for a long name, where the screen has the room.
constexpr int kBreitesterKnopf = 400;
constexpr int kKnopfHoehe = 64;
// Lower than this a button is not made to fit every name on one page.
constexpr int kNiedrigsterGanzerKnopf = 48;
// Lower than this a button is not made, however small the screen.
constexpr int kNiedrigsterKnopf = 40;
constexpr int kAbstand = 10;
constexpr int kSchriftPixel = 22;
// The room a window manager's frame and title bar take from the area.
constexpr int kRahmenBreite = 16;
constexpr int kRahmenHoehe = 48;
// The text's distance from a button's edge.
constexpr int kTextRand = 12;
// How many of the longest names (by letters) are measured for the width.
constexpr size_t kGemesseneNamen = 64;

// The property that ties a button to its entry in namen_; -1 marks a place without a name on this
// page.
constexpr const char* kNameIndex = "zwNameIndex";

}  // namespace

// Builds the lasting controls; the name buttons come later from rasterBauen, because their number
// and size depend on the names. fertig_ starts as true, so closing the window before a first
// question reports nothing.
TWerSpielt::TWerSpielt(QWidget* parent) : QWidget(parent, Qt::Window | Qt::Dialog) {
  setWindowTitle(tr("Wer spielt?"));
  setWindowModality(Qt::ApplicationModal);
  // Holds the focus while the letters typed point to a name that cannot be
  // taken, so that no other name's button is marked.
  setFocusPolicy(Qt::ClickFocus);
  auto* haupt = new QVBoxLayout(this);
  Frage = new QLabel(this);
  Frage->setObjectName(QStringLiteral("Frage"));
  Frage->setFont(pixelSchrift(kSchriftPixel));
  Frage->setWordWrap(true);
  haupt->addWidget(Frage);
  flaeche_ = new QWidget(this);
  raster_ = new QGridLayout(flaeche_);
  raster_->setSpacing(kAbstand);
  raster_->setContentsMargins(0, 0, 0, 0);
  haupt->addWidget(flaeche_);
  Meldung = new QLabel(this);
  Meldung->setObjectName(QStringLiteral("Meldung"));
  Meldung->setWordWrap(true);
  // Room for two lines, so that a message never makes the window grow.
  Meldung->setMinimumHeight(2 * Meldung->fontMetrics().lineSpacing());
  haupt->addWidget(Meldung);
  auto* unten = new QHBoxLayout;
  // Arrows, so that the row fits a narrow screen too.
  Zurueck = new QPushButton(QStringLiteral("◀"), this);
  Zurueck->setObjectName(QStringLiteral("Zurueck"));
  benennen(Zurueck, tr("Vorige Seite"));
  Zurueck->setToolTip(tr("Vorige Seite"));
  SeitenAnzeige = new QLabel(this);
  SeitenAnzeige->setObjectName(QStringLiteral("SeitenAnzeige"));
  Weiter = new QPushButton(QStringLiteral("▶"), this);
  Weiter->setObjectName(QStringLiteral("Weiter"));
  benennen(Weiter, tr("Nächste Seite"));
  Weiter->setToolTip(tr("Nächste Seite"));
  Abbrechen = new QPushButton(tr("Abbrechen"), this);
  Abbrechen->setObjectName(QStringLiteral("Abbrechen"));
  AndereKlasse = new QPushButton(tr("Andere Klasse"), this);
  AndereKlasse->setObjectName(QStringLiteral("AndereKlasse"));
  AndereKlasse->hide();
  for (QPushButton* b : {Zurueck, Weiter, Abbrechen, AndereKlasse}) {
    // Reached by Tab but not by a click, so a click on one of these does not take the focus away
    // from the names.
    b->setFocusPolicy(Qt::TabFocus);
    b->setFont(pixelSchrift(kSchriftPixel * 3 / 4));
  }
  SeitenAnzeige->setFont(pixelSchrift(kSchriftPixel * 3 / 4));
  for (QPushButton* b : {Zurueck, Weiter})
    b->setFixedWidth(2 * b->fontMetrics().height() + kTextRand);
  unten->addWidget(Zurueck);
  unten->addWidget(SeitenAnzeige);
  unten->addWidget(Weiter);
  unten->addStretch();
  unten->addWidget(AndereKlasse);
  unten->addWidget(Abbrechen);
  haupt->addLayout(unten);
  // Goes through closeEvent, which is where abgebrochen is reported.
  connect(Abbrechen, &QPushButton::clicked, this, [this] { close(); });
  connect(AndereKlasse, &QPushButton::clicked, this, [this] {
    if (fertig_ || klassen_.empty()) return;
    // Names already taken came from the class being left, so every place is asked again from the
    // first.
    gewaehlt_.clear();
    suche_.clear();
    gesperrt_ = -1;
    Meldung->clear();
    klassenSetzen();
    schrittZeigen();
  });
  connect(Zurueck, &QPushButton::clicked, this, [this] {
    // seiteZeigen keeps the number within the pages there are. The focus is set anew because the
    // same button now stands for another name, or for none.
    seiteZeigen(seite_ - 1);
    ersterFreierKnopf();
  });
  connect(Weiter, &QPushButton::clicked, this, [this] {
    seiteZeigen(seite_ + 1);
    ersterFreierKnopf();
  });
  alsFensterMelden(this, true);
}

// Clears what an earlier question left behind. The active window has to be noted here, before this
// one is shown and becomes the active window itself.
void TWerSpielt::beginnen(const QStringList& plaetze) {
  herkunft_ = QApplication::activeWindow();
  // Asked again while still in front, the window would otherwise give the focus back to itself.
  if (herkunft_ == this) herkunft_ = nullptr;
  plaetze_ = plaetze;
  gewaehlt_.clear();
  suche_.clear();
  gesperrt_ = -1;
  fertig_ = false;
  Meldung->clear();
}

void TWerSpielt::namenSetzen(const std::vector<std::string>& namen) {
  // Has to be false before the loop below, since warumNicht lets everything pass while classes are
  // shown.
  klassenSchritt_ = false;
  std::vector<QString> texte;
  texte.reserve(namen.size());
  for (const std::string& n : namen) texte.push_back(QString::fromStdString(n));
  namen_ = namenSortieren(std::move(texte));
  // suchen notices outdated search texts by their number alone. Two classes of 25 children each
  // would otherwise be searched with the first one's names.
  suchTexte_.clear();
  // Names that are no child's are shown, and the message says why they
  // cannot be taken.
  for (const QString& n : namen_)
    if (lernstand::reserviert(n.toStdString())) {
      Meldung->setText(tr("„%1“ kann nicht gewählt werden: %2").arg(n, warumNicht(n)));
      // The message has room for one name, so the first such name in the list is the one
      // explained.
      break;
    }
}

// The classes are not sorted: knopfGedrueckt uses a button's index in namen_ as the index in
// klassen_, so both lists must keep the same order.
void TWerSpielt::klassenSetzen() {
  klassenSchritt_ = true;
  klasse_.clear();
  namen_.clear();
  for (const Klasse& k : klassen_) namen_.push_back(k.name);
  suchTexte_.clear();
}

// The order matters: the question's text and the grid set the window's size, the page needs the
// grid, and the focus needs buttons that are already named and enabled.
void TWerSpielt::schrittZeigen() {
  AndereKlasse->setVisible(!klassenSchritt_ && klassen_.size() > 1);
  platzZeigen();
  rasterBauen();
  seiteZeigen(0);
  adjustSize();
  ersterFreierKnopf();
}

// The step is laid out before the move, because centring needs the final width and height.
// std::max keeps a window larger than the screen from starting beyond its left or top edge.
void TWerSpielt::fensterZeigen() {
  schrittZeigen();
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect s = screen->availableGeometry();
    // In the middle; the frame the window manager adds (known once shown)
    // is room kept free above and beside.
    move(s.x() + std::max(0, (s.width() - width()) / 2),
         s.y() + std::max(0, (s.height() - kRahmenHoehe - height()) / 2));
  }
  show();
  raise();
  activateWindow();
  ersterFreierKnopf();
}

void TWerSpielt::fragen(const std::vector<std::string>& namen, const QStringList& plaetze) {
  beginnen(plaetze);
  // Without classes "Andere Klasse" stays hidden and klasse() is empty.
  klassen_.clear();
  klasse_.clear();
  namenSetzen(namen);
  fensterZeigen();
}

void TWerSpielt::fragenInKlassen(const std::vector<Klasse>& klassen, const QStringList& plaetze) {
  if (klassen.size() == 1) {
    fragen(klassen.front().namen, plaetze);
    // Set after fragen, which clears klasse_.
    klasse_ = klassen.front().name;
    return;
  }
  beginnen(plaetze);
  klassen_ = klassen;
  klassenSetzen();
  fensterZeigen();
}

// Works from the screen's free area rather than the window's present size: first the columns, then
// the button width, then the rows and their height. With no names at all it still builds one
// place, so the page size is never zero.
void TWerSpielt::rasterBauen() {
  for (QPushButton* k : knoepfe_) delete k;
  knoepfe_.clear();
  // Stands in for the free area when no screen is reported.
  QRect frei(0, 0, 1024, 768);
  if (QScreen* screen = QGuiApplication::primaryScreen()) frei = screen->availableGeometry();
  const QMargins rand = layout()->contentsMargins();
  const int breite = frei.width() - kRahmenBreite - rand.left() - rand.right();
  // What stands above and below the names: the question (as many lines as
  // its longest text needs), two lines of message, the row of buttons.
  int frageHoehe = 0;
  const QFontMetrics frageSchrift(Frage->font());
  // One round more than there are places, so that the question without a place is measured too and
  // an empty list still gives a height. Measuring every place now keeps a longer second question
  // from needing room the grid has taken.
  for (int i = 0; i <= plaetze_.size(); ++i) {
    const QString text = klassenSchritt_ ? tr("Welche Klasse? Tippe auf deine Klasse.")
                         : i < plaetze_.size() && plaetze_.size() > 1
                             ? tr("Wer spielt als %1? Tippe auf deinen Namen.").arg(plaetze_[i])
                             : tr("Wer spielt? Tippe auf deinen Namen.");
    frageHoehe = std::max(
        frageHoehe,
        frageSchrift.boundingRect(QRect(0, 0, breite, 10000), Qt::TextWordWrap, text).height());
  }
  const int untenHoehe = std::max(Abbrechen->sizeHint().height(), Zurueck->sizeHint().height());
  // Three gaps, because the main layout stacks four items: question, grid, message and button row.
  const int hoehe = frei.height() - kRahmenHoehe - rand.top() - rand.bottom() - frageHoehe -
                    Meldung->minimumHeight() - untenHoehe - 3 * layout()->spacing();

  const int anzahl = static_cast<int>(namen_.size());
  // n buttons have n - 1 gaps, so one gap is added to the room before dividing. A width of 790
  // gives 800 / 200 = 4 columns, 789 gives 3.
  const int spaltenPlatz = std::max(1, (breite + kAbstand) / (kKnopfBreite + kAbstand));
  const int spalten = std::max(1, std::min({kSpalten, spaltenPlatz, anzahl}));
  // As wide as the longest name needs, as far as the screen allows.
  std::vector<const QString*> lange;
  lange.reserve(namen_.size());
  for (const QString& n : namen_) lange.push_back(&n);
  const size_t gemessen = std::min(kGemesseneNamen, lange.size());
  // Counting letters is cheap, measuring them is not. With more than 64 names, one with few but
  // wide letters can be missed; seiteZeigen then shortens it.
  std::partial_sort(lange.begin(), lange.begin() + static_cast<std::ptrdiff_t>(gemessen),
                    lange.end(),
                    [](const QString* a, const QString* b) { return a->size() > b->size(); });
  const QFontMetrics knopfSchrift(pixelSchrift(kSchriftPixel));
  int textBreite = 0;
  for (size_t i = 0; i < gemessen; ++i)
    textBreite = std::max(textBreite, knopfSchrift.horizontalAdvance(*lange[i]));
  const int spaltenBreite = (breite - (spalten - 1) * kAbstand) / spalten;
  // The column's share has the last word. With 1000 pixels and 4 columns it is (1000 - 30) / 4 =
  // 242: a text of 260 wants 284 and gets 242, a text of 100 wants 124 and gets the 190 of the
  // lower limit.
  knopfBreite_ = std::min(spaltenBreite,
                          std::clamp(textBreite + 2 * kTextRand, kKnopfBreite, kBreitesterKnopf));
  // On a very narrow area the share can fall to zero or below, which is no size for a button.
  knopfBreite_ = std::max(knopfBreite_, 1);
  int knopfHoehe = kKnopfHoehe;
  // Counted with one extra gap, like the columns: a height of 500 holds 510 / 74 = 6 rows.
  int zeilenPlatz = (hoehe + kAbstand) / (knopfHoehe + kAbstand);
  if (zeilenPlatz < 1) {
    // Too low for one row of full height: one row as high as there is room.
    knopfHoehe = std::max(kNiedrigsterKnopf, hoehe);
    zeilenPlatz = 1;
  }
  // Rounded up: 30 names in 4 columns need 33 / 4 = 8 rows.
  const int zeilenNoetig = std::max(1, (anzahl + spalten - 1) / spalten);
  // Every name on one page where somewhat lower buttons allow it.
  if (zeilenNoetig > zeilenPlatz) {
    // Those 8 rows in a height of 500 give 510 / 8 - 10 = 53, which is enough, so all 30 names
    // share one page. 40 names need 10 rows and get 41, which is too low: 6 rows of full height
    // stay, 24 names to a page.
    const int niedriger = (hoehe + kAbstand) / zeilenNoetig - kAbstand;
    if (niedriger >= kNiedrigsterGanzerKnopf) {
      knopfHoehe = niedriger;
      zeilenPlatz = zeilenNoetig;
    }
  }
  const int zeilen = std::min(zeilenPlatz, zeilenNoetig);

  for (int i = 0; i < zeilen * spalten; ++i) {
    auto* k = new QPushButton(flaeche_);
    k->setObjectName(QStringLiteral("Name_%1").arg(i));
    k->setFont(pixelSchrift(kSchriftPixel));
    k->setFixedSize(knopfBreite_, knopfHoehe);
    QSizePolicy politik = k->sizePolicy();
    // A last page with few names keeps the grid's shape, so neither the buttons nor the window's
    // size jump while paging.
    politik.setRetainSizeWhenHidden(true);
    k->setSizePolicy(politik);
    k->installEventFilter(this);
    // The button is passed on, not a name, because paging gives the same button other names; the
    // index is read when it is pressed.
    connect(k, &QPushButton::clicked, this, [this, k] { knopfGedrueckt(k); });
    raster_->addWidget(k, i / spalten, i % spalten);
    knoepfe_.push_back(k);
  }
}

// Rounded up and at least one: 25 names on 24 places give 48 / 24 = 2 pages, an empty list gives
// 1. The lower limit of proSeite allows the call before any grid exists.
int TWerSpielt::seiten() const {
  const int proSeite = std::max<int>(1, static_cast<int>(knoepfe_.size()));
  return std::max(1, (static_cast<int>(namen_.size()) + proSeite - 1) / proSeite);
}

// Refills the existing buttons instead of making new ones. Calling it with the present page brings
// greyed names and their reasons up to date after a choice.
void TWerSpielt::seiteZeigen(int seite) {
  seite_ = std::clamp(seite, 0, seiten() - 1);
  const int proSeite = static_cast<int>(knoepfe_.size());
  for (int i = 0; i < proSeite; ++i) {
    QPushButton* k = knoepfe_[static_cast<size_t>(i)];
    const int index = seite_ * proSeite + i;
    if (index >= static_cast<int>(namen_.size())) {
      // The old index must go, or knoepfe, knopf and ersterFreierKnopf would still find the hidden
      // button under its former name.
      k->setProperty(kNameIndex, -1);
      k->hide();
      continue;
    }
    const QString& name = namen_[static_cast<size_t>(index)];
    const QString text =
        k->fontMetrics().elidedText(name, Qt::ElideRight, knopfBreite_ - 2 * kTextRand);
    const QString warum = warumNicht(name);
    k->setProperty(kNameIndex, index);
    k->setText(text);
    // A shortened name is shown whole here; otherwise the tooltip is free for the reason. Screen
    // readers get both in any case.
    k->setToolTip(text != name ? name : warum);
    k->setAccessibleName(name);
    k->setAccessibleDescription(warum);
    k->setEnabled(warum.isEmpty());
    k->show();
  }
  const bool mehrere = seiten() > 1;
  Zurueck->setVisible(mehrere);
  Weiter->setVisible(mehrere);
  SeitenAnzeige->setVisible(mehrere);
  Zurueck->setEnabled(seite_ > 0);
  Weiter->setEnabled(seite_ + 1 < seiten());
  SeitenAnzeige->setText(tr("Seite %1 von %2").arg(seite_ + 1).arg(seiten()));
}

std::vector<QPushButton*> TWerSpielt::knoepfe() const {
  std::vector<QPushButton*> mitName;
  for (QPushButton* k : knoepfe_)
    if (nameVon(k) >= 0) mitName.push_back(k);
  return mitName;
}

// The arrows and "Abbrechen" lack the property and give -1 as well, which is how Enter tells them
// from name buttons.
int TWerSpielt::nameVon(const QPushButton* knopf) const {
  if (!knopf) return -1;
  const QVariant v = knopf->property(kNameIndex);
  return v.isValid() ? v.toInt() : -1;
}

// Compares the full name from the list, since the text on the button may be shortened.
QPushButton* TWerSpielt::knopf(const QString& name) const {
  for (QPushButton* k : knoepfe_)
    if (const int i = nameVon(k); i >= 0 && namen_[static_cast<size_t>(i)] == name) return k;
  return nullptr;
}

// The one place that decides whether a name is free: greying, search, Enter and the press itself
// all ask here, so they cannot disagree.
QString TWerSpielt::warumNicht(const QString& name) const {
  // Every class can be chosen.
  if (klassenSchritt_) return {};
  const std::string n = name.toStdString();
  if (lernstand::reserviert(n))
    return lernstand::kindSchluessel(n) == "pc" ? tr("So heißt der Computer.")
                                                : tr("Das steht für „kein Name“.");
  for (const QString& schon : gewaehlt_)
    if (lernstand::gleichesKind(schon.toStdString(), n)) return tr("schon gewählt");
  return {};
}

void TWerSpielt::platzZeigen() {
  // The number of names taken is also the index of the place to ask next: after the first of two
  // children it is 1, the second entry.
  const int nr = static_cast<int>(gewaehlt_.size());
  const QString platz = nr < plaetze_.size() ? plaetze_[nr] : QString();
  Frage->setText(klassenSchritt_       ? tr("Welche Klasse? Tippe auf deine Klasse.")
                 : plaetze_.size() > 1 ? tr("Wer spielt als %1? Tippe auf deinen Namen.").arg(platz)
                                       : tr("Wer spielt? Tippe auf deinen Namen."));
  setAccessibleDescription(Frage->text());
}

void TWerSpielt::fokusSetzen(QPushButton* k) {
  // The mark is drawn at once, as after Tab, not only once Tab was pressed.
  setAttribute(Qt::WA_KeyboardFocusChange);
  k->setFocus(Qt::ShortcutFocusReason);
  k->update();
}

// Looks at the page shown only. If nothing there can be taken, the focus stays where it is.
void TWerSpielt::ersterFreierKnopf() {
  for (QPushButton* k : knoepfe_)
    if (nameVon(k) >= 0 && k->isEnabled()) {
      fokusSetzen(k);
      return;
    }
}

// With 24 places, index 27 is place 3 on page 1, counted from 0. The page must be turned first, as
// the button's state is that of the name it carries. The index has to be a valid one of namen_.
void TWerSpielt::zeigeAuf(int index) {
  const int proSeite = std::max<int>(1, static_cast<int>(knoepfe_.size()));
  if (index / proSeite != seite_) seiteZeigen(index / proSeite);
  QPushButton* k = knoepfe_[static_cast<size_t>(index % proSeite)];
  if (k->isEnabled())
    fokusSetzen(k);
  else
    setFocus(Qt::OtherFocusReason);
}

void TWerSpielt::knopfGedrueckt(QPushButton* knopf) {
  const int index = nameVon(knopf);
  if (fertig_ || index < 0) return;
  // A copy, because namenSetzen replaces namen_ while the name is still needed.
  const QString name = namen_[static_cast<size_t>(index)];
  if (klassenSchritt_) {
    // The class's children next.
    klasse_ = name;
    suche_.clear();
    gesperrt_ = -1;
    Meldung->clear();
    namenSetzen(klassen_[static_cast<size_t>(index)].namen);
    klasse_ = name;
    schrittZeigen();
    return;
  }
  // Two children, two names: the second cannot take the first one's; the
  // computer's name is no child's.
  if (const QString warum = warumNicht(name); !warum.isEmpty()) {
    Meldung->setText(tr("„%1“ kann nicht gewählt werden: %2").arg(name, warum));
    return;
  }
  gewaehlt_ << name;
  suche_.clear();
  gesperrt_ = -1;
  Meldung->clear();
  if (gewaehlt_.size() < plaetze_.size()) {
    platzZeigen();
    // Same page again, now with the name just taken greyed for the next child.
    seiteZeigen(seite_);
    ersterFreierKnopf();
    return;
  }
  // Set before the signal goes out, so that closing the window afterwards is not reported as a
  // cancelled question too.
  fertig_ = true;
  hide();
  emit gewaehlt(gewaehlt_);
}

// Tries the letters so far plus the new one, then the new one alone. After "an", an "x" looks for
// "anx" and then for "x"; if neither begins a name, search and focus stay as they were.
void TWerSpielt::suchen(const QString& text) {
  if (suchTexte_.size() != namen_.size()) {
    suchTexte_.clear();
    suchTexte_.reserve(namen_.size());
    for (const QString& n : namen_) suchTexte_.push_back(lernstand::suchText(n.toStdString()));
  }
  // A blank belongs to the name typed; a letter that continues no name
  // starts a new search.
  QStringList versuche{suche_ + text};
  // A blank alone is no beginning, so it can only continue a search.
  if (text.trimmed() == text) versuche << text;
  for (const QString& versuch : versuche) {
    const std::string anfang = lernstand::suchText(versuch.toStdString());
    int genau = -1, frei = -1, irgendeiner = -1;
    for (size_t i = 0; i < suchTexte_.size() && genau < 0; ++i) {
      if (suchTexte_[i].compare(0, anfang.size(), anfang) != 0) continue;
      const int index = static_cast<int>(i);
      // A whole match wins even if it cannot be taken: "jan" stays on a Jan already chosen and
      // does not slip on to Jana, whom Enter would then take by mistake.
      if (suchTexte_[i].size() == anfang.size()) genau = index;
      if (irgendeiner < 0) irgendeiner = index;
      if (frei < 0 && warumNicht(namen_[i]).isEmpty()) frei = index;
    }
    // The name typed whole, else the first that can be taken.
    const int ziel = genau >= 0 ? genau : (frei >= 0 ? frei : irgendeiner);
    if (ziel < 0) continue;
    suche_ = versuch;
    const QString& name = namen_[static_cast<size_t>(ziel)];
    const QString warum = warumNicht(name);
    if (warum.isEmpty()) {
      // Cleared only if the search itself had put a refusal there; the note namenSetzen may have
      // left stays readable.
      if (gesperrt_ >= 0) Meldung->clear();
      gesperrt_ = -1;
    } else {
      gesperrt_ = ziel;
      Meldung->setText(tr("„%1“ kann nicht gewählt werden: %2").arg(name, warum));
    }
    zeigeAuf(ziel);
    return;
  }
}

bool TWerSpielt::eventFilter(QObject* o, QEvent* e) {
  // While letters are being typed a blank is part of the name, not the
  // button's Space.
  if ((e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) && !suche_.isEmpty()) {
    const auto* taste = static_cast<QKeyEvent*>(e);
    if (taste->key() == Qt::Key_Space && taste->modifiers() == Qt::NoModifier) {
      if (e->type() == QEvent::KeyPress) suchen(QStringLiteral(" "));
      // The release is swallowed along with the press, so the button sees neither half of the key,
      // while the blank is searched for once.
      return true;
    }
  }
  return QWidget::eventFilter(o, e);
}

void TWerSpielt::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Escape:
      close();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (gesperrt_ >= 0) {
        // The name typed cannot be taken: nothing is taken, the message
        // says why again.
        const QString& name = namen_[static_cast<size_t>(gesperrt_)];
        Meldung->setText(tr("„%1“ kann nicht gewählt werden: %2").arg(name, warumNicht(name)));
        return;
      }
      // Enter acts on whatever has the focus: a name is taken directly, another button is clicked.
      if (auto* k = qobject_cast<QPushButton*>(focusWidget()); k && nameVon(k) >= 0)
        knopfGedrueckt(k);
      else if (k)
        k->click();
      return;
    case Qt::Key_Backspace:
      // The focus does not move back with the text; the next letter typed searches with what is
      // left.
      suche_.chop(1);
      if (suche_.isEmpty() && gesperrt_ >= 0) {
        gesperrt_ = -1;
        Meldung->clear();
      }
      return;
    case Qt::Key_PageDown:
    case Qt::Key_PageUp:
      seiteZeigen(seite_ + (e->key() == Qt::Key_PageDown ? 1 : -1));
      suche_.clear();
      gesperrt_ = -1;
      ersterFreierKnopf();
      return;
    default:
      break;
  }
  const QString text = e->text();
  if (!text.isEmpty() &&
      (text.at(0).isLetterOrNumber() || (text == QLatin1String(" ") && !suche_.isEmpty()))) {
    suchen(text);
    return;
  }
  QWidget::keyPressEvent(e);
}

// Handles Escape, "Abbrechen" and the window's own close button alike. After a finished question
// fertig_ is already true and nothing is reported.
void TWerSpielt::closeEvent(QCloseEvent* e) {
  QWidget::closeEvent(e);
  if (fertig_) return;
  fertig_ = true;
  // The QPointer is null if that window was destroyed in the meantime.
  if (herkunft_ && herkunft_->isVisible()) herkunft_->activateWindow();
  emit abgebrochen();
}

}  // namespace zw
