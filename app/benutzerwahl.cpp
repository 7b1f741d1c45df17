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
  return wahl;
}

void BenutzerwahlSchreiben(const Benutzerwahl& wahl) {
  QSettings s = einstellungen();
  s.setValue(kStaerke, QString::fromUtf8(StaerkeName(wahl.staerke).data(),
                                         static_cast<int>(StaerkeName(wahl.staerke).size())));
  s.setValue(kGross, wahl.grosseDarstellung);
  s.setValue(kFehler, wahl.fehlerWiederholen);
  s.sync();
}

void BenutzerwahlUebernehmen(Programm& p, const Benutzerwahl& wahl) {
  p.partie.staerkeSetzen(wahl.staerke);
  p.GrosseDarstellung = wahl.grosseDarstellung;
  if (p.FehlerWiederholen != wahl.fehlerWiederholen && p.fehlerwiederholung)
    p.fehlerwiederholung->vergessen();
  p.FehlerWiederholen = wahl.fehlerWiederholen;
  if (p.Einstell) {
    p.Einstell->staerkeZeigen(wahl.staerke);
    p.Einstell->grosseDarstellungZeigen(wahl.grosseDarstellung);
    p.Einstell->fehlerWiederholenZeigen(wahl.fehlerWiederholen);
  }
}

}  // namespace zw
