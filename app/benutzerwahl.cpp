#include "app/benutzerwahl.h"

#include <QSettings>
#include <QString>

#include "app/programm.h"
#include "windows/einstellungen.h"

namespace zw {

namespace {

const QString kStaerke = QStringLiteral("Computer/Staerke");
const QString kGross = QStringLiteral("Anzeige/GrosseDarstellung");
const QString kFehler = QStringLiteral("Lernstand/FehlerWiederholen");
const QString kRechenhilfe = QStringLiteral("Lernstand/Rechenhilfe");
const QString kPassend = QStringLiteral("Lernstand/AufgabenPassend");

QSettings einstellungen() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("zahlenwabe"),
                   QStringLiteral("zahlenwabe"));
}

}  // namespace

Benutzerwahl BenutzerwahlLesen() {
  const QSettings s = einstellungen();
  Benutzerwahl wahl;
  const std::string name = s.value(kStaerke).toString().toStdString();
  // An unknown text (an older or newer program's) counts as nothing stored.
  if (const auto staerke = StaerkeAusName(name)) wahl.staerke = *staerke;
  wahl.grosseDarstellung = s.value(kGross, false).toBool();
  wahl.fehlerWiederholen = s.value(kFehler, false).toBool();
  wahl.rechenhilfe = s.value(kRechenhilfe, false).toBool();
  wahl.aufgabenPassend = s.value(kPassend, false).toBool();
  return wahl;
}

void BenutzerwahlSchreiben(const Benutzerwahl& wahl) {
  QSettings s = einstellungen();
  s.setValue(kStaerke, QString::fromUtf8(StaerkeName(wahl.staerke).data(),
                                         static_cast<int>(StaerkeName(wahl.staerke).size())));
  s.setValue(kGross, wahl.grosseDarstellung);
  s.setValue(kFehler, wahl.fehlerWiederholen);
  s.setValue(kRechenhilfe, wahl.rechenhilfe);
  s.setValue(kPassend, wahl.aufgabenPassend);
  s.sync();
}

namespace {

Benutzerwahl wahlIn(const Einstellungen& e) {
  return {e.staerke, e.grosseDarstellung, e.fehlerWiederholen, e.rechenhilfe, e.aufgabenPassend};
}

// The settings become the program's; the game and the record follow.
void setzen(Programm& p, const Einstellungen& neu) {
  if ((p.einstellungen.fehlerWiederholen != neu.fehlerWiederholen ||
       p.einstellungen.aufgabenPassend != neu.aufgabenPassend) &&
      p.fehlerwiederholung)
    p.fehlerwiederholung->vergessen();
  p.einstellungen = neu;
  p.partie.staerkeSetzen(neu.staerke);
}

}  // namespace

void BenutzerwahlUebernehmen(Programm& p, const Benutzerwahl& wahl) {
  Einstellungen neu = p.einstellungen;
  neu.staerke = wahl.staerke;
  neu.grosseDarstellung = wahl.grosseDarstellung;
  neu.fehlerWiederholen = wahl.fehlerWiederholen;
  neu.rechenhilfe = wahl.rechenhilfe;
  neu.aufgabenPassend = wahl.aufgabenPassend;
  setzen(p, neu);
  if (p.Einstell) {
    p.Einstell->staerkeZeigen(wahl.staerke);
    p.Einstell->grosseDarstellungZeigen(wahl.grosseDarstellung);
    p.Einstell->fehlerWiederholenZeigen(wahl.fehlerWiederholen);
    p.Einstell->rechenhilfeZeigen(wahl.rechenhilfe);
    p.Einstell->aufgabenPassendZeigen(wahl.aufgabenPassend);
  }
}

void EinstellungenUebernehmen(Programm& p, const Einstellungen& neu) {
  const bool gewaehlt = wahlIn(neu) != wahlIn(p.einstellungen);
  setzen(p, neu);
  if (gewaehlt) BenutzerwahlSchreiben(wahlIn(neu));
}

}  // namespace zw
