#include "app/verzeichnissitzung.h"

#include <QDir>
#include <cstdio>
#include <mutex>
#include <thread>

#include "app/programm.h"
#include "settings/systemdatei.h"
#include "verzeichnis/zwischenspeicher.h"
#include "windows/einstellungen.h"
#include "windows/spielfeld.h"

namespace zw {

// What the thread shares with its owner: the owner while it lives.
struct Verzeichnisabfrage::Zustand {
  std::mutex mutex;
  Verzeichnisabfrage* besitzer = nullptr;
};

Verzeichnisabfrage::Verzeichnisabfrage(verzeichnis::Einstellungen einstellungen, std::string login,
                                       std::string speicherDatei)
    : zustand_(std::make_shared<Zustand>()) {
  zustand_->besitzer = this;
  std::thread([z = zustand_, e = std::move(einstellungen), login = std::move(login),
               datei = std::move(speicherDatei)] {
    verzeichnis::Antwort a = verzeichnis::auskunftHolen(e, login, datei);
    // Posted while the owner lives (its destructor waits for the lock);
    // Qt drops the call if the owner goes before it runs.
    std::lock_guard<std::mutex> sperre(z->mutex);
    if (Verzeichnisabfrage* b = z->besitzer)
      QMetaObject::invokeMethod(
          b,
          [b, a = std::move(a)] {
            b->antwort_ = a;
            emit b->beantwortet();
          },
          Qt::QueuedConnection);
  }).detach();
}

Verzeichnisabfrage::~Verzeichnisabfrage() {
  std::lock_guard<std::mutex> sperre(zustand_->mutex);
  zustand_->besitzer = nullptr;
}

bool verzeichnisFragen(Programm& p, const QString& ordner) {
  // The settings file that counts; the machine's when it names a directory,
  // so that a kauz.cfg in a working folder cannot point the program at
  // another one.
  const SettingsChoice wahl = ChooseSettingsFile(p.einstellungsDatei, p.systemEinstellungsDatei);
  std::string einstellungen = wahl.path();
  if (wahl.origin == SettingsOrigin::WorkingFolder && wahl.systemProblem.empty() &&
      !CfgRawValue(wahl.systemFile, "Verzeichnis").empty())
    einstellungen = wahl.systemFile;
  const verzeichnis::Konfiguration k = verzeichnis::konfigurationLesen(einstellungen);
  if (!k.aktiv) return false;
  if (!k.fehler.empty()) {
    std::fprintf(stderr, "Zahlenwabe: %s\n", k.fehler.c_str());
    return false;
  }
  const std::string speicher =
      ordner.isEmpty()
          ? std::string()
          : QDir(ordner).filePath(QString::fromUtf8(verzeichnis::kSpeicherDatei)).toStdString();
  auto* abfrage =
      p.besitzen(std::make_unique<Verzeichnisabfrage>(k.einstellungen, p.Loginname, speicher));
  p.Verzeichnis = abfrage;
  QObject::connect(abfrage, &Verzeichnisabfrage::beantwortet, abfrage,
                   [&p, abfrage] { verzeichnisUebernehmen(p, abfrage->antwort()); });
  return true;
}

void verzeichnisUebernehmen(Programm& p, const verzeichnis::Antwort& antwort) {
  if (antwort.ausgang != verzeichnis::Ausgang::Gefunden) {
    // No box: the program goes on as without a directory.
    std::fprintf(stderr, "Zahlenwabe: %s\n", antwort.fehler.c_str());
    p.verzeichnisAuskunft.reset();
    return;
  }
  p.verzeichnisAuskunft = antwort.auskunft;
  if (antwort.auskunft.rolle != verzeichnis::Rolle::Kind || antwort.auskunft.name.empty() ||
      p.partie.testmodus())
    return;
  // A late answer does not rename a child in the middle of a game.
  if (p.Spielfeld && p.Spielfeld->isVisible()) return;
  p.einstellungen.spieler1Name = antwort.auskunft.name;
  if (p.Einstell) p.Einstell->namenZeigen();
}

bool verzeichnisKind(const Programm& p) {
  return p.verzeichnisAuskunft && p.verzeichnisAuskunft->rolle == verzeichnis::Rolle::Kind &&
         !p.verzeichnisAuskunft->name.empty() &&
         p.einstellungen.spieler1Name == p.verzeichnisAuskunft->name;
}

bool verzeichnisLehrkraft(const Programm& p) {
  return p.verzeichnisAuskunft && p.verzeichnisAuskunft->rolle == verzeichnis::Rolle::Lehrkraft &&
         p.verzeichnisAuskunft->perTicket;
}

std::string verzeichnisAnmeldung(const Programm& p, const std::string& name) {
  if (!p.verzeichnisAuskunft || name.empty()) return {};
  const verzeichnis::Auskunft& k = *p.verzeichnisAuskunft;
  if (verzeichnisKind(p) && name == k.name) return k.login;
  std::string login;
  for (const verzeichnis::Person& m : k.mitschueler) {
    if (m.name != name || m.login == k.login) continue;
    // Two classmates of one shown name: which one plays is not known.
    if (!login.empty()) return {};
    login = m.login;
  }
  return login;
}

std::vector<std::string> verzeichnisMitschueler(const Programm& p) {
  std::vector<std::string> namen;
  if (!p.verzeichnisAuskunft) return namen;
  const verzeichnis::Auskunft& k = *p.verzeichnisAuskunft;
  for (const verzeichnis::Person& m : k.mitschueler)
    if (m.login != k.login && !m.name.empty()) namen.push_back(m.name);
  return namen;
}

}  // namespace zw
