/*
 * Runs one password form in two modes, told apart by fragen_: asking for the password in use, or
 * taking a new one typed twice. fragen and neuSetzen set the mode, show or hide the second field
 * and the remove button, empty the form and bring it to the front. okClick then checks only the
 * form of a new password and hands the text out by signal. Sending a signal does not close the
 * window here, so the receiver can still answer with fehler.
 */
#include "windows/lehrerpasswort.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "lernstand/lehrerpasswort.h"

namespace zw {

TLehrerpasswort::TLehrerpasswort(QWidget* parent) : QWidget(parent, Qt::Window | Qt::Dialog) {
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

  connect(Ok, &QPushButton::clicked, this, [this] { okClick(); });
  // Qt gives a default button its Enter key only inside a QDialog, and this is a plain QWidget, so
  // Enter is wired by hand. With two fields showing it moves on to the second instead of
  // submitting.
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

// Leaves Meldung alone, so fehler can set its text first and still have it showing afterwards.
void TLehrerpasswort::leeren() {
  Passwort->clear();
  Wiederholung->clear();
  Passwort->setFocus();
}

void TLehrerpasswort::fragen() {
  fragen_ = true;
  Erklaerung->setText(tr("Der Lernstand ist mit einem Lehrerpasswort geschützt."));
  Ok->setText(tr("&Öffnen"));
  WiederholungText->hide();
  Wiederholung->hide();
  Entfernen->hide();
  Meldung->clear();
  leeren();
  // Sized after the rows are hidden, so that the window fits the single field.
  adjustSize();
  show();
  // show() changes nothing on a window that is already visible; raise and activateWindow bring it
  // forward in that case too.
  raise();
  activateWindow();
}

void TLehrerpasswort::neuSetzen(bool gesetzt) {
  fragen_ = false;
  Erklaerung->setText(
      tr("Mit einem Lehrerpasswort öffnet sich das Lernstand-Fenster erst nach dem Passwort; "
         "Löschen, das Abschalten der Aufzeichnung und Änderungen der Klassenliste brauchen es "
         "dann. Die Lernstand-Datei selbst schützt es nicht."));
  Ok->setText(tr("&Speichern"));
  WiederholungText->show();
  Wiederholung->show();
  // There is something to remove only while a password is set.
  Entfernen->setVisible(gesetzt);
  Meldung->clear();
  leeren();
  adjustSize();
  show();
  raise();
  activateWindow();
}

void TLehrerpasswort::fehler(const QString& text) {
  Meldung->setText(text);
  leeren();
}

void TLehrerpasswort::okClick() {
  const QString passwort = Passwort->text();
  // When asking, the text goes out unchecked, even if it is empty or short: the length rule
  // applies to new passwords only.
  if (fragen_) {
    emit eingegeben(passwort);
    return;
  }
  // Length comes before equality, so a short entry is reported as short even when the repetition
  // differs too. Exactly the minimum length passes. The cast is there because size() is signed.
  if (static_cast<size_t>(passwort.size()) < lernstand::kPasswortMindestlaenge) {
    fehler(
        tr("Das Passwort braucht mindestens %1 Zeichen.").arg(lernstand::kPasswortMindestlaenge));
    return;
  }
  if (passwort != Wiederholung->text()) {
    fehler(tr("Die beiden Eingaben sind verschieden. Bitte noch einmal."));
    return;
  }
  emit neuesPasswort(passwort);
}

}  // namespace zw
