// The settings dialog's choices for each user: the computer's strength, the
// larger view, whether mistakes come back, the correction's picture and
// tasks that fit the child.
#include <QCheckBox>
#include <QLabel>

#include "windows/einstellungen.h"

namespace zw {

void TEinstell::wahlAufbauen() {
  StaerkeBox = new RadioGroup(tr("Stärke des Computers"),
                              {tr("star&k"), tr("m&ittel"), tr("leic&ht")}, this);
  StaerkeBox->setObjectName(QStringLiteral("StaerkeBox"));
  StaerkeBox->setGeometry(3, 291, 219, 80);
  StaerkeBox->setItemIndex(static_cast<int>(Staerke::Stark));

  DarstellungBox = new QGroupBox(tr("Darstellung"), this);
  DarstellungBox->setObjectName(QStringLiteral("DarstellungBox"));
  DarstellungBox->setGeometry(230, 291, 296, 80);
  GrossBox = new QCheckBox(tr("G&roße Darstellung (150 %)"), DarstellungBox);
  GrossBox->setObjectName(QStringLiteral("GrossBox"));
  GrossBox->setGeometry(10, 22, 276, 20);
  GrossHinweis = new QLabel(tr("Gilt ab dem nächsten Start des Programms."), DarstellungBox);
  GrossHinweis->setObjectName(QStringLiteral("GrossHinweis"));
  // Two lines: the factor this screen allows, and when it applies.
  GrossHinweis->setGeometry(10, 42, 276, 34);
  GrossHinweis->setWordWrap(true);

  // Beside the buttons, where the list of found games begins in the client
  // role (the list starts below it).
  FehlerBox = new QCheckBox(tr("Fehleraufgaben &wiederholen"), this);
  FehlerBox->setObjectName(QStringLiteral("FehlerBox"));
  FehlerBox->setGeometry(13, 380, 335, 20);
  RechenhilfeBox = new QCheckBox(tr("Rechenhilfe zeigen"), this);
  RechenhilfeBox->setObjectName(QStringLiteral("RechenhilfeBox"));
  RechenhilfeBox->setGeometry(13, 400, 335, 20);
  PassendBox = new QCheckBox(tr("Aufgaben &passend wählen"), this);
  PassendBox->setObjectName(QStringLiteral("PassendBox"));
  PassendBox->setGeometry(13, 420, 335, 20);
}

void TEinstell::erlaubteProzentZeigen(int32_t prozent) {
  GrossHinweis->setText(
      prozent > 100 ? tr("Dieser Bildschirm erlaubt %1 %. Gilt ab dem nächsten Start.").arg(prozent)
                    : tr("Dieser Bildschirm erlaubt keine größere Darstellung."));
}

QSize TEinstell::groessteGroesse() const {
  return {width(), kHoeheMitSpielen};
}

Staerke TEinstell::staerke() const {
  const int i = StaerkeBox->itemIndex();
  return i == 1 ? Staerke::Mittel : i == 2 ? Staerke::Leicht : Staerke::Stark;
}

void TEinstell::staerkeZeigen(Staerke staerke) {
  StaerkeBox->setItemIndex(static_cast<int>(staerke));
}

bool TEinstell::grosseDarstellung() const {
  return GrossBox->isChecked();
}

void TEinstell::grosseDarstellungZeigen(bool an) {
  GrossBox->setChecked(an);
}

bool TEinstell::fehlerWiederholen() const {
  return FehlerBox->isChecked();
}

void TEinstell::fehlerWiederholenZeigen(bool an) {
  FehlerBox->setChecked(an);
}

bool TEinstell::rechenhilfe() const {
  return RechenhilfeBox->isChecked();
}

void TEinstell::rechenhilfeZeigen(bool an) {
  RechenhilfeBox->setChecked(an);
}

bool TEinstell::aufgabenPassend() const {
  return PassendBox->isChecked();
}

void TEinstell::aufgabenPassendZeigen(bool an) {
  PassendBox->setChecked(an);
}

}  // namespace zw
