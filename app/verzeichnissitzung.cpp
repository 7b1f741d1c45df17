#include "app/verzeichnissitzung.h"

#include <QDir>
#include <cstdio>

#include "app/programm.h"
#include "verzeichnis/zwischenspeicher.h"
#include "windows/einstellungen.h"

namespace zw {

Verzeichnisabfrage::Verzeichnisabfrage(verzeichnis::Einstellungen einstellungen, std::string login,
                                       std::string speicherDatei) {
  thread_ = std::thread([this, e = std::move(einstellungen), login = std::move(login),
                         datei = std::move(speicherDatei)] {
    verzeichnis::Antwort a = verzeichnis::auskunftHolen(e, login, datei);
    // Posted to this object on the window thread; dropped if it is gone.
    QMetaObject::invokeMethod(
        this,
        [this, a = std::move(a)] {
          antwort_ = a;
          emit beantwortet();
        },
        Qt::QueuedConnection);
  });
}

Verzeichnisabfrage::~Verzeichnisabfrage() {
  if (thread_.joinable()) thread_.join();
}

bool verzeichnisFragen(Programm& p, const QString& ordner) {
  const verzeichnis::Konfiguration k = verzeichnis::konfigurationLesen(p.einstellungsDatei);
  if (!k.aktiv) return false;
  if (!k.fehler.empty()) {
    std::fprintf(stderr, "Zahlenwabe: %s\n", k.fehler.c_str());
    return false;
  }
  const std::string datei =
      ordner.isEmpty()
          ? std::string()
          : QDir(ordner).filePath(QString::fromUtf8(verzeichnis::kSpeicherDatei)).toStdString();
  auto* abfrage =
      p.besitzen(std::make_unique<Verzeichnisabfrage>(k.einstellungen, p.Loginname, datei));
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

std::vector<std::string> verzeichnisMitschueler(const Programm& p) {
  std::vector<std::string> namen;
  if (!p.verzeichnisAuskunft) return namen;
  const verzeichnis::Auskunft& k = *p.verzeichnisAuskunft;
  for (const verzeichnis::Person& m : k.mitschueler)
    if (m.login != k.login && !m.name.empty()) namen.push_back(m.name);
  return namen;
}

}  // namespace zw
