/*
 * Asks for a password or takes a new one, in one window whose mode is fragen_. fragen() and
 * neuSetzen() set the mode and the fields, then share oeffnen(). What is typed leaves by signal,
 * and the receiver answers through falsch(), richtig() or fehler(). Wrong tries are counted in
 * sperre_, which outlives closing the window; wartenZeigen() turns its waiting time into the
 * locked field, the message and the countdown.
 */
#include "windows/lehrerpasswort.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <chrono>

#include "platform/fensterfolge.h"
#include "platform/zugaenglich.h"

namespace zw {

namespace {

// A steady clock does not jump when the system time is changed, so a wait can't be shortened that
// way. Its values mean something only as differences.
int64_t jetztMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Wide enough for the explanation to wrap into a few lines.
constexpr int kTextBreite = 420;

}  // namespace

TLehrerpasswort::TLehrerpasswort(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::Dialog), sperre_(&jetztMs) {
  setWindowTitle(tr("Lehrerpasswort"));
  setWindowModality(Qt::ApplicationModal);
  auto* haupt = new QVBoxLayout(this);
  Erklaerung = new QLabel(this);
  Erklaerung->setObjectName(QStringLiteral("Erklaerung"));
  Erklaerung->setWordWrap(true);
  haupt->addWidget(Erklaerung);
  auto* felder = new QFormLayout;
  Passwort = new QLineEdit(this);
  Passwort->setObjectName(QStringLiteral("Passwort"));
  Passwort->setEchoMode(QLineEdit::Password);
  Wiederholung = new QLineEdit(this);
  Wiederholung->setObjectName(QStringLiteral("Wiederholung"));
  Wiederholung->setEchoMode(QLineEdit::Password);
  auto* passwortText = new QLabel(tr("&Passwort:"), this);
  passwortText->setBuddy(Passwort);
  WiederholungText = new QLabel(tr("&Noch einmal:"), this);
  WiederholungText->setObjectName(QStringLiteral("WiederholungText"));
  WiederholungText->setBuddy(Wiederholung);
  felder->addRow(passwortText, Passwort);
  felder->addRow(WiederholungText, Wiederholung);
  haupt->addLayout(felder);
  Meldung = new QLabel(this);
  Meldung->setObjectName(QStringLiteral("Meldung"));
  Meldung->setWordWrap(true);
  haupt->addWidget(Meldung);
  auto* knoepfe = new QHBoxLayout;
  Ok = new QPushButton(this);
  Ok->setObjectName(QStringLiteral("Ok"));
  Ok->setDefault(true);
  Entfernen = new QPushButton(tr("Passwort &entfernen"), this);
  Entfernen->setObjectName(QStringLiteral("Entfernen"));
  Abbrechen = new QPushButton(tr("Abbrechen"), this);
  Abbrechen->setObjectName(QStringLiteral("Abbrechen"));
  knoepfe->addWidget(Entfernen);
  knoepfe->addStretch();
  knoepfe->addWidget(Ok);
  knoepfe->addWidget(Abbrechen);
  haupt->addLayout(knoepfe);
  Passwort->setMinimumWidth(220);
  Erklaerung->setMinimumWidth(kTextBreite);
  Meldung->setMinimumWidth(kTextBreite);
  countdown_ = new QTimer(this);
  // Five ticks a second keep the shown seconds close to the real wait. The timer is started and
  // stopped in wartenZeigen() alone.
  countdown_->setInterval(200);
  connect(countdown_, &QTimer::timeout, this, [this] { wartenZeigen(); });
  alsFensterMelden(this, true);

  connect(Ok, &QPushButton::clicked, this, [this] { okClick(); });
  connect(Passwort, &QLineEdit::returnPressed, this, [this] {
    if (fragen_)
      okClick();
    else
      Wiederholung->setFocus();
  });
  connect(Wiederholung, &QLineEdit::returnPressed, this, [this] { okClick(); });
  connect(Entfernen, &QPushButton::clicked, this, [this] { emit entfernenGewaehlt(); });
  connect(Abbrechen, &QPushButton::clicked, this, [this] { close(); });
}

void TLehrerpasswort::uhrSetzen(lernstand::Passwortsperre::Uhr uhr) {
  // The whole lock is replaced, not just its clock, so wrong tries counted before are gone.
  sperre_ = lernstand::Passwortsperre(std::move(uhr));
}

void TLehrerpasswort::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(e);
}

void TLehrerpasswort::oeffnen(QWidget* herkunft) {
  Meldung->clear();
  leeren();
  // The label's height follows its wrapped text at the window's width.
  adjustSize();
  // Placed only after adjustSize(), so that the final size counts.
  ueberHerkunftPlatzieren(this, herkunft);
  show();
  raise();
  activateWindow();
  // A wait from an earlier opening may still run; this locks the window again, or unlocks it for a
  // new password.
  wartenZeigen();
}

void TLehrerpasswort::leeren() {
  Passwort->clear();
  Wiederholung->clear();
  Passwort->setFocus();
}

void TLehrerpasswort::fragen(QWidget* herkunft) {
  fragen_ = true;
  Erklaerung->setText(tr("Der Lernstand ist mit einem Lehrerpasswort geschützt."));
  Ok->setText(tr("&Öffnen"));
  WiederholungText->hide();
  Wiederholung->hide();
  Entfernen->hide();
  oeffnen(herkunft);
}

void TLehrerpasswort::neuSetzen(bool gesetzt, QWidget* herkunft) {
  fragen_ = false;
  Erklaerung->setText(
      tr("Mit einem Lehrerpasswort öffnet sich das Lernstand-Fenster erst nach dem Passwort; "
         "Löschen, das Abschalten der Aufzeichnung und Änderungen der Klassenliste brauchen es "
         "dann. Die Lernstand-Datei selbst schützt es nicht."));
  Ok->setText(tr("&Speichern"));
  WiederholungText->show();
  Wiederholung->show();
  Entfernen->setVisible(gesetzt);
  oeffnen(herkunft);
}

void TLehrerpasswort::fehler(const QString& text) {
  // An older "wrong" text must go, or wartenZeigen() would put it back over this message.
  falschText_.clear();
  Meldung->setText(text);
  leeren();
  // A longer message wraps into more lines: the window grows to show them.
  adjustSize();
}

void TLehrerpasswort::falsch(const QString& text) {
  // Counted first, so that wartenZeigen() below already sees the new wait. falschText_ is set
  // after fehler(), which clears it.
  sperre_.falsch();
  fehler(text);
  falschText_ = text;
  wartenZeigen();
}

void TLehrerpasswort::richtig() {
  sperre_.richtig();
  falschText_.clear();
  hide();
}

void TLehrerpasswort::wartenZeigen() {
  // Only asking waits. Setting a new password gets 0 here and so finds Ok and the field unlocked.
  const int64_t ms = fragen_ ? sperre_.wartezeit() : 0;
  const bool warten = ms > 0;
  Ok->setEnabled(!warten);
  // Read-only leaves the field its focus, which disabling it would take away.
  Passwort->setReadOnly(warten);
  if (!warten) {
    countdown_->stop();
    // The wait is over: the message loses its countdown sentence and keeps the wrong-password
    // text.
    if (!falschText_.isEmpty()) Meldung->setText(falschText_);
    return;
  }
  // Rounded up, so a running wait never shows 0 seconds: 1 ms and 1000 ms give 1, 1001 ms gives 2.
  const int sekunden = static_cast<int>((ms + 999) / 1000);
  Meldung->setText((falschText_.isEmpty() ? QString() : falschText_ + QLatin1Char(' ')) +
                   (sekunden == 1
                        ? tr("Das nächste Passwort wird in 1 Sekunde geprüft.")
                        : tr("Das nächste Passwort wird in %1 Sekunden geprüft.").arg(sekunden)));
  // Starting a running timer again would begin its interval anew.
  if (!countdown_->isActive()) countdown_->start();
}

void TLehrerpasswort::okClick() {
  const QString passwort = Passwort->text();
  if (fragen_) {
    // While a try waits nothing is checked.
    if (sperre_.wartezeit() > 0) {
      wartenZeigen();
      return;
    }
    // The field keeps nothing of an entry, right or wrong.
    leeren();
    // Sent from the local copy after the fields are emptied, as the receiver may answer with
    // falsch() or richtig() during this call.
    emit eingegeben(passwort);
    return;
  }
  // size() counts UTF-16 units, so a character outside the basic plane counts as two.
  if (static_cast<size_t>(passwort.size()) < lernstand::kPasswortMindestlaenge) {
    fehler(
        tr("Das Passwort braucht mindestens %1 Zeichen.").arg(lernstand::kPasswortMindestlaenge));
    return;
  }
  if (passwort != Wiederholung->text()) {
    fehler(tr("Die beiden Eingaben sind verschieden. Bitte noch einmal."));
    return;
  }
  leeren();
  // The window stays open here; the receiver closes it or reports a failure with fehler().
  emit neuesPasswort(passwort);
}

}  // namespace zw
