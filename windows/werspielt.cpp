/*
 * Asks the children at this screen for their names, one place after another. fragen rebuilds the
 * buttons, resets the state and shows the window; a click or Enter leads to knopfGedrueckt, which
 * stores the name and either moves to the next place or finishes. Typed letters only move the
 * focus. fertig_ is false just while a question is open, so each question ends in one signal,
 * gewaehlt or abgebrochen.
 */
#include "windows/werspielt.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "lernstand/klassenliste.h"
#include "platform/schrift.h"

namespace zw {

namespace {

constexpr int kSpalten = 4;
constexpr int kKnopfBreite = 190;
constexpr int kKnopfHoehe = 64;
constexpr int kSchriftPixel = 22;

}  // namespace

TWerSpielt::TWerSpielt(QWidget* parent) : QWidget(parent, Qt::Window | Qt::Dialog) {
  setWindowTitle(tr("Wer spielt?"));
  // Blocks the program's other windows although fragen returns at once.
  setWindowModality(Qt::ApplicationModal);
  auto* haupt = new QVBoxLayout(this);
  Frage = new QLabel(this);
  Frage->setObjectName(QStringLiteral("Frage"));
  Frage->setFont(pixelSchrift(kSchriftPixel));
  Frage->setWordWrap(true);
  haupt->addWidget(Frage);
  flaeche_ = new QWidget(this);
  raster_ = new QGridLayout(flaeche_);
  raster_->setSpacing(10);
  haupt->addWidget(flaeche_);
  Meldung = new QLabel(this);
  Meldung->setObjectName(QStringLiteral("Meldung"));
  Meldung->setWordWrap(true);
  haupt->addWidget(Meldung);
  auto* unten = new QHBoxLayout;
  Abbrechen = new QPushButton(tr("Abbrechen"), this);
  Abbrechen->setObjectName(QStringLiteral("Abbrechen"));
  // A mouse click on this button does not take the focus from the names.
  Abbrechen->setFocusPolicy(Qt::TabFocus);
  unten->addStretch();
  unten->addWidget(Abbrechen);
  haupt->addLayout(unten);
  connect(Abbrechen, &QPushButton::clicked, this, [this] { close(); });
}

void TWerSpielt::fragen(const std::vector<std::string>& namen, const QStringList& plaetze) {
  // Deleting a button also removes it from its parent and from the grid.
  for (QPushButton* k : knoepfe_) delete k;
  knoepfe_.clear();
  int i = 0;
  for (const std::string& name : lernstand::alphabetisch(namen)) {
    auto* k = new QPushButton(QString::fromStdString(name), flaeche_);
    k->setFont(pixelSchrift(kSchriftPixel));
    k->setMinimumSize(kKnopfBreite, kKnopfHoehe);
    k->setAccessibleName(k->text());
    connect(k, &QPushButton::clicked, this, [this, k] { knopfGedrueckt(k); });
    // Fills row by row: with four columns, i = 5 lands in row 1, column 1, counted from 0.
    raster_->addWidget(k, i / kSpalten, i % kSpalten);
    knoepfe_.push_back(k);
    ++i;
  }
  plaetze_ = plaetze;
  gewaehlt_.clear();
  suche_.clear();
  // Arms closeEvent. Until the first question fertig_ is true, so closing the window reports
  // nothing.
  fertig_ = false;
  Meldung->clear();
  platzZeigen();
  // Takes the size the new buttons need; the centring below depends on it.
  adjustSize();
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect s = screen->availableGeometry();
    move(s.x() + (s.width() - width()) / 2, s.y() + (s.height() - height()) / 2);
  }
  show();
  raise();
  activateWindow();
  if (!knoepfe_.empty()) knoepfe_.front()->setFocus();
}

QPushButton* TWerSpielt::knopf(const QString& name) const {
  for (QPushButton* k : knoepfe_)
    if (k->text() == name) return k;
  return nullptr;
}

void TWerSpielt::platzZeigen() {
  // The number of names chosen is also the index of the place being asked: after one choice it is
  // plaetze_[1].
  const int nr = static_cast<int>(gewaehlt_.size());
  const QString platz = nr < plaetze_.size() ? plaetze_[nr] : QString();
  Frage->setText(plaetze_.size() > 1 ? tr("Wer spielt als %1? Tippe auf deinen Namen.").arg(platz)
                                     : tr("Wer spielt? Tippe auf deinen Namen."));
  setAccessibleDescription(Frage->text());
  for (QPushButton* k : knoepfe_) {
    const bool vergeben = gewaehlt_.contains(k->text());
    k->setEnabled(!vergeben);
    k->setAccessibleDescription(vergeben ? tr("schon gewählt") : QString());
  }
}

void TWerSpielt::knopfGedrueckt(QPushButton* knopf) {
  if (fertig_ || !knopf) return;
  const QString name = knopf->text();
  // Two children, two names: the second cannot take the first one's.
  for (const QString& schon : gewaehlt_)
    if (lernstand::gleichesKind(schon.toStdString(), name.toStdString())) {
      Meldung->setText(tr("„%1“ ist schon gewählt. Bitte einen anderen Namen wählen.").arg(name));
      return;
    }
  gewaehlt_ << name;
  suche_.clear();
  Meldung->clear();
  if (gewaehlt_.size() < plaetze_.size()) {
    // Must run before the focus is moved: it disables the button just taken, so the search below
    // passes over it.
    platzZeigen();
    for (QPushButton* k : knoepfe_)
      if (k->isEnabled()) {
        k->setFocus();
        break;
      }
    return;
  }
  // Set before the signal, so that a receiver closing the window does not also trigger
  // abgebrochen.
  fertig_ = true;
  hide();
  emit gewaehlt(gewaehlt_);
}

void TWerSpielt::suchen(const QString& text) {
  const auto passt = [](const QString& name, const QString& anfang) {
    return lernstand::beginntMit(name.toStdString(), anfang.toStdString());
  };
  // First tries to extend the search, then starts over with the new letter. With Anna and Bernd,
  // "a", "n" leads to Anna; "b" then fails as "anb" but fits alone, so Bernd gets the focus and
  // suche_ is "b". If neither fits, focus and search stay as they were.
  for (const QString& versuch : {suche_ + text, text}) {
    for (QPushButton* k : knoepfe_)
      if (k->isEnabled() && passt(k->text(), versuch)) {
        suche_ = versuch;
        k->setFocus();
        return;
      }
  }
}

void TWerSpielt::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Escape:
      close();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (auto* k = qobject_cast<QPushButton*>(focusWidget()); k && k != Abbrechen)
        knopfGedrueckt(k);
      else if (k == Abbrechen)
        close();
      return;
    case Qt::Key_Backspace:
      // Shortens the search only; the focus stays where it is, and an empty search stays empty.
      suche_.chop(1);
      return;
    default:
      break;
  }
  const QString text = e->text();
  if (!text.isEmpty() && text.at(0).isLetterOrNumber()) {
    suchen(text);
    return;
  }
  QWidget::keyPressEvent(e);
}

void TWerSpielt::closeEvent(QCloseEvent* e) {
  QWidget::closeEvent(e);
  // Escape, Abbrechen and the window's close box all arrive here. After a finished choice the
  // window closes silently.
  if (fertig_) return;
  fertig_ = true;
  emit abgebrochen();
}

}  // namespace zw
