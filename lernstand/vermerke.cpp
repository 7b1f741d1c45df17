/*
 * Applies deletions and renames to the answers table of a local SQLite record. The overloads
 * taking a path open the file and pass the handle on; those with a fetch callback go class by
 * class through the answers, fetching and applying each class's list. The changes themselves are
 * made in a single overload that holds the transaction, where notes run oldest first and either
 * all take effect or none.
 */
#include "lernstand/vermerke.h"

#include <algorithm>
#include <ctime>

#include "lernstand/lernstand.h"

namespace zw::lernstand {

// The fixed width makes the texts sort like the times, which lets the SQL compare zeit with them
// as plain text.
std::string ortszeit(int64_t sekunden) {
  const std::time_t t = static_cast<std::time_t>(sekunden);
  std::tm ort{};
  localtime_r(&t, &ort);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &ort);
  return text;
}

namespace {

int dateiVersion(Datenbank& db) {
  Anweisung v(db, "PRAGMA user_version");
  return v.ok() && v.schritt() == SQLITE_ROW ? static_cast<int>(v.zahl(0)) : 0;
}

}  // namespace

std::vector<std::string> klassenDerAntworten(Datenbank& db) {
  // Without classes one empty name stands for the whole record, so the caller's loop still runs
  // once.
  if (dateiVersion(db) < 4) return {std::string()};
  std::vector<std::string> klassen;
  Anweisung s(db, "SELECT DISTINCT coalesce(klasse, '') FROM antworten ORDER BY 1");
  while (s.ok() && s.schritt() == SQLITE_ROW) klassen.push_back(s.text(0));
  return klassen;
}

bool vermerkeAnwenden(Datenbank& db, const std::vector<Vermerk>& vermerke,
                      const std::string& klasse, VermerkeAngewandt* angewandt) {
  if (vermerke.empty()) return true;
  // Before classes every answer is the class's; since, only its own.
  const std::string nurKlasse = dateiVersion(db) >= 4 ? " AND coalesce(klasse, '') = ?4" : "";
  std::vector<Vermerk> folge = vermerke;
  // Later notes may build on earlier ones: A renamed to B at 100, then B deleted at 200, removes
  // A's old answers too. Notes with equal times keep the order given.
  std::stable_sort(folge.begin(), folge.end(),
                   [](const Vermerk& a, const Vermerk& b) { return a.bis < b.bis; });
  VermerkeAngewandt zahl;
  int rc = db.ausfuehren("BEGIN IMMEDIATE");
  if (rc != SQLITE_OK) return false;
  {
    // What the deleted answers held is overwritten in the file.
    db.ausfuehren("PRAGMA secure_delete = ON");
    Anweisung loeschen(
        db, ("DELETE FROM antworten WHERE kind_schluessel(name) = ?1 AND zeit < ?2" + nurKlasse)
                .c_str());
    Anweisung umbenennen(
        db, ("UPDATE antworten SET name = ?3 WHERE kind_schluessel(name) = ?1 AND zeit < ?2" +
             nurKlasse)
                .c_str());
    if (!loeschen.ok()) rc = loeschen.status();
    if (!umbenennen.ok()) rc = umbenennen.status();
    for (const Vermerk& v : folge) {
      if (rc != SQLITE_OK) break;
      if (v.schluessel.empty()) continue;
      Anweisung& a = v.neu ? umbenennen : loeschen;
      a.binde(1, v.schluessel).binde(2, ortszeit(v.bis));
      if (v.neu) a.binde(3, *v.neu);
      // Parameter 4 is in the SQL only when the class condition was appended.
      if (!nurKlasse.empty()) a.binde(4, klasse);
      rc = a.schritt();
      // SQLite refuses new values on a statement that has been stepped but not reset.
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

bool vermerkeAnwenden(Datenbank& db, const VermerkeHolen& holen, VermerkeAngewandt* angewandt) {
  VermerkeAngewandt summe;
  // Each class commits on its own: if the second fails, the first keeps its changes, and angewandt
  // is not written.
  for (const std::string& klasse : klassenDerAntworten(db)) {
    std::vector<Vermerk> vermerke;
    if (!holen(klasse, vermerke)) return false;
    VermerkeAngewandt zahl;
    if (!vermerkeAnwenden(db, vermerke, klasse, &zahl)) return false;
    summe.geloescht += zahl.geloescht;
    summe.umbenannt += zahl.umbenannt;
  }
  if (angewandt) *angewandt = summe;
  return true;
}

bool vermerkeAnwenden(const std::string& pfad, const std::vector<Vermerk>& vermerke,
                      VermerkeAngewandt* angewandt, int warteMs, const std::string& klasse) {
  if (vermerke.empty()) return true;
  Datenbank db;
  int version = 0;
  const Zustand z = oeffnen(pfad, false, warteMs, db, version);
  if (z == Zustand::KeineDatei) return true;
  if (z != Zustand::Bereit) return false;
  return vermerkeAnwenden(db, vermerke, klasse, angewandt);
}

bool vermerkeAnwenden(const std::string& pfad, const VermerkeHolen& holen,
                      VermerkeAngewandt* angewandt, int warteMs) {
  Datenbank db;
  int version = 0;
  const Zustand z = oeffnen(pfad, false, warteMs, db, version);
  if (z == Zustand::KeineDatei) return true;
  if (z != Zustand::Bereit) return false;
  return vermerkeAnwenden(db, holen, angewandt);
}

}  // namespace zw::lernstand
