#include "app/lernstandsitzung.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QSysInfo>
#include <chrono>

#include "app/programm.h"
#include "settings/konfiguration.h"
#include "windows/lernstand.h"
#include "windows/titelbild.h"

namespace zw {

namespace {

// The switch lives beside the record, in a file of its own: it holds even
// when the record cannot be read.
QString schalterDatei(const Programm& p) {
  return QFileInfo(QString::fromStdString(p.aufzeichnung->pfad()))
      .dir()
      .filePath(QStringLiteral("lernstand.ini"));
}

}  // namespace

void aufzeichnungOeffnen(Programm& p, const QString& ordner) {
  const QString datei = QDir(ordner).filePath(QString::fromUtf8(lernstand::kDateiname));
  p.aufzeichnung = std::make_unique<lernstand::Aufzeichnung>(datei.toStdString(), [] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  });
  const QSettings schalter(schalterDatei(p), QSettings::IniFormat);
  p.aufzeichnung->ein = schalter.value(QStringLiteral("aufzeichnen"), true).toBool();
  p.versand.reset();
  const lernstand::Zugang zugang = schulserverZugang();
  if (zugang.verbindung.empty()) return;
  // The file is the outbox: its answers go to the server in the background,
  // the first time at once.
  p.versand = std::make_unique<lernstand::Versand>(
      datei.toStdString(), zugang, QSysInfo::machineHostName().toStdString(), [] {
        return std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
      });
  p.aufzeichnung->eingetragen = [&p] {
    if (p.versand) p.versand->anstossen();
  };
}

lernstand::Zugang schulserverZugang() {
  lernstand::Zugang z;
  z.verbindung = CfgRawValue(kSettingsFile, "LernstandServer");
  const std::string datei = CfgRawValue(kSettingsFile, "LernstandPasswortDatei");
  if (!datei.empty()) z.passwortDatei = NativePath(datei);
  return z;
}

void lernstandVerbinden(Programm& p) {
  p.partie.uhrMs = [] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  };
  p.partie.aufgabeBeantwortet = [&p](const BeantworteteAufgabe& b) {
    if (!p.aufzeichnung) return;
    lernstand::Antwort a;
    a.zeit =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
    a.name = b.name;
    a.art = b.art;
    a.bereich = b.bereich;
    a.aufgabe = b.aufgabe;
    a.loesung = b.loesung;
    a.antwort = b.antwort;
    a.richtig = b.richtig;
    a.millisekunden = b.millisekunden;
    // The record never stops a game: what goes wrong shows in the window.
    try {
      p.aufzeichnung->aufzeichnen(a);
    } catch (...) {
    }
  };
  TLernstand* fenster = p.Lernstand;
  if (!fenster) return;
  if (p.aufzeichnung) {
    fenster->datei = p.aufzeichnung->pfad();
    fenster->aufzeichnungsHinweis = [&p] {
      return p.aufzeichnung ? p.aufzeichnung->hinweis() : std::string();
    };
    fenster->aufzeichnenSetzen(p.aufzeichnung->ein);
  }
  fenster->schulserver = schulserverZugang();
  if (p.versand)
    fenster->versandStand = [&p] {
      return p.versand ? p.versand->stand() : lernstand::Versand::Stand{};
    };
  QObject::connect(fenster, &TLernstand::aufzeichnenGeaendert, fenster, [&p](bool ein) {
    if (!p.aufzeichnung) return;
    p.aufzeichnung->ein = ein;
    QSettings schalter(schalterDatei(p), QSettings::IniFormat);
    schalter.setValue(QStringLiteral("aufzeichnen"), ein);
  });
  if (TTitelbild* t = p.Titelbild)
    QObject::connect(t, &TTitelbild::lernstandGewaehlt, fenster, [fenster] { fenster->Zeigen(); });
}

}  // namespace zw
