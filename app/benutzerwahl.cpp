/*
 * Carries five of the user's settings between the settings file and the running program.
 * BenutzerwahlLesen and BenutzerwahlSchreiben deal with the file alone, while
 * BenutzerwahlUebernehmen and EinstellungenUebernehmen change the program and share setzen for it.
 * Taking over a stored choice writes nothing back; settings from the dialog are written only when
 * one of the five differs.
 */
#include "app/benutzerwahl.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QString>

#include "app/programm.h"
#include "platform/modal.h"
#include "settings/ini.h"
#include "windows/einstellungen.h"

namespace zw {

namespace {

const std::string kStaerke = "Computer/Staerke";
const std::string kGross = "Anzeige/GrosseDarstellung";
const std::string kFehler = "Lernstand/FehlerWiederholen";
const std::string kRechenhilfe = "Lernstand/Rechenhilfe";
const std::string kPassend = "Lernstand/AufgabenPassend";

// Where QSettings keeps the user's settings of "zahlenwabe" on this platform.
std::string einstellungsDatei() {
  // GenericConfigLocation carries no program name, so the folder is added here. The path is in the
  // file system's encoding, which is why EinstellungenUebernehmen turns it back with decodeName
  // for its message.
  return QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                           QStringLiteral("/zahlenwabe/zahlenwabe.conf"))
      .toStdString();
}

}  // namespace

Benutzerwahl BenutzerwahlLesen() {
  // Only a regular file of sane size is read: anything else counts as
  // nothing stored.
  IniValues s;
  ReadIniFile(einstellungsDatei(), s);
  Benutzerwahl wahl;
  // An unknown text (an older or newer program's) counts as nothing stored.
  if (const auto it = s.find(kStaerke); it != s.end())
    if (const auto staerke = StaerkeAusName(it->second)) wahl.staerke = *staerke;
  wahl.grosseDarstellung = IniBool(s, kGross, false);
  wahl.fehlerWiederholen = IniBool(s, kFehler, false);
  wahl.rechenhilfe = IniBool(s, kRechenhilfe, false);
  wahl.aufgabenPassend = IniBool(s, kPassend, false);
  return wahl;
}

bool BenutzerwahlSchreiben(const Benutzerwahl& wahl) {
  const std::string datei = einstellungsDatei();
  // What else the file holds stays.
  IniValues s;
  ReadIniFile(datei, s);
  s[kStaerke] = std::string(StaerkeName(wahl.staerke));
  s[kGross] = wahl.grosseDarstellung ? "true" : "false";
  s[kFehler] = wahl.fehlerWiederholen ? "true" : "false";
  s[kRechenhilfe] = wahl.rechenhilfe ? "true" : "false";
  s[kPassend] = wahl.aufgabenPassend ? "true" : "false";
  return WriteIniFile(datei, s);
}

namespace {

// The values reach Benutzerwahl's fields by position, and four of them are bool: a changed order
// in the struct would still compile with the values swapped.
Benutzerwahl wahlIn(const Einstellungen& e) {
  return {e.staerke, e.grosseDarstellung, e.fehlerWiederholen, e.rechenhilfe, e.aufgabenPassend};
}

// The settings become the program's; the game and the record follow.
void setzen(Programm& p, const Einstellungen& neu) {
  // Compared before the assignment below overwrites the old values. A change of strength alone
  // leaves the remembered mistakes as they are; without a folder for the record fehlerwiederholung
  // is null.
  if ((p.einstellungen.fehlerWiederholen != neu.fehlerWiederholen ||
       p.einstellungen.aufgabenPassend != neu.aufgabenPassend) &&
      p.fehlerwiederholung)
    p.fehlerwiederholung->vergessen();
  p.einstellungen = neu;
  p.partie.staerkeSetzen(neu.staerke);
}

}  // namespace

void BenutzerwahlUebernehmen(Programm& p, const Benutzerwahl& wahl) {
  // Starts from the settings in force, so that those outside Benutzerwahl keep their values.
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
  // Taken before setzen, which makes both sides equal: afterwards no change would be found and
  // nothing stored. If only a setting outside the five changed, this is false and the file is left
  // alone. A failed write takes nothing back; the new settings stay in force.
  const bool gewaehlt = wahlIn(neu) != wahlIn(p.einstellungen);
  setzen(p, neu);
  if (gewaehlt && !BenutzerwahlSchreiben(wahlIn(neu)))
    modal::message(
        p.Einstell,
        QCoreApplication::translate(
            "Benutzerwahl",
            "Die Einstellungen konnten nicht in %1 gespeichert werden (keine "
            "Schreibberechtigung oder Datenträger voll). Sie gelten nur bis zum Ende "
            "des Programms.")
            .arg(QDir::toNativeSeparators(QFile::decodeName(einstellungsDatei().c_str()))));
}

}  // namespace zw
