#include "lernstand/vermerke.h"

#include <algorithm>
#include <ctime>

#include "lernstand/lernstand.h"

namespace zw::lernstand {

std::string ortszeit(int64_t sekunden) {
  const std::time_t t = static_cast<std::time_t>(sekunden);
  std::tm ort{};
  localtime_r(&t, &ort);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &ort);
  return text;
}

bool vermerkeAnwenden(Datenbank& db, const std::vector<Vermerk>& vermerke,
                      VermerkeAngewandt* angewandt) {
  if (vermerke.empty()) return true;
  std::vector<Vermerk> folge = vermerke;
  std::stable_sort(folge.begin(), folge.end(),
                   [](const Vermerk& a, const Vermerk& b) { return a.bis < b.bis; });
  VermerkeAngewandt zahl;
  int rc = db.ausfuehren("BEGIN IMMEDIATE");
  if (rc != SQLITE_OK) return false;
  {
    // What the deleted answers held is overwritten in the file.
    db.ausfuehren("PRAGMA secure_delete = ON");
    Anweisung loeschen(db, "DELETE FROM antworten WHERE kind_schluessel(name) = ?1 AND zeit < ?2");
    Anweisung umbenennen(
        db, "UPDATE antworten SET name = ?3 WHERE kind_schluessel(name) = ?1 AND zeit < ?2");
    if (!loeschen.ok()) rc = loeschen.status();
    if (!umbenennen.ok()) rc = umbenennen.status();
    for (const Vermerk& v : folge) {
      if (rc != SQLITE_OK) break;
      if (v.schluessel.empty()) continue;
      Anweisung& a = v.neu ? umbenennen : loeschen;
      a.binde(1, v.schluessel).binde(2, ortszeit(v.bis));
      if (v.neu) a.binde(3, *v.neu);
      rc = a.schritt();
      a.zuruecksetzen();
      if (rc == SQLITE_DONE) {
        rc = SQLITE_OK;
        (v.neu ? zahl.umbenannt : zahl.geloescht) += db.geaendert();
      }
    }
  }
  if (rc == SQLITE_OK) rc = db.ausfuehren("COMMIT");
  if (rc != SQLITE_OK) {
    db.ausfuehren("ROLLBACK");
    return false;
  }
  if (angewandt) *angewandt = zahl;
  return true;
}

bool vermerkeAnwenden(const std::string& pfad, const std::vector<Vermerk>& vermerke,
                      VermerkeAngewandt* angewandt, int warteMs) {
  if (vermerke.empty()) return true;
  Datenbank db;
  int version = 0;
  const Zustand z = oeffnen(pfad, false, warteMs, db, version);
  if (z == Zustand::KeineDatei) return true;
  if (z != Zustand::Bereit) return false;
  return vermerkeAnwenden(db, vermerke, angewandt);
}

}  // namespace zw::lernstand
