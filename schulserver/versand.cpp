#include "schulserver/versand.h"

#include <cstdio>
#include <ctime>
#include <algorithm>
#include <vector>

#include "common/uebersetzbar.h"
#include "lernstand/lernstand.h"
#include "lernstand/vermerke.h"
#include "schulserver/schulklassenliste.h"

namespace zw::lernstand {

struct Versand::Zeile {
  int64_t nr = 0;  // the row in the file
  // uid, zeit, name, art, bereich, aufgabe, loesung, antwort, richtig, ms, the login
  std::string werte[11];
  int gesendet = kWartet;  // what the file gets
  bool neueId = false;     // the file gets werte[0] as the new id
  bool vergeben = false;   // the server said a different answer has the id
  std::string ursprung;    // sent from memory: the id the record gave it
  std::string klasse;      // the child's class; empty: none
  bool geloescht = false;  // the child was deleted since: the row goes from the file
};

namespace {

constexpr const char* kOffen =
    "SELECT id, uid, zeit, name, art, bereich, aufgabe, loesung, antwort, richtig, millisekunden,"
    " '', '' FROM antworten WHERE gesendet = 0 AND id > ?2 ORDER BY id LIMIT ?1";
// A file of version 4 keeps each answer's class and, where the school's
// directory named the child, its login.
constexpr const char* kOffenMitKlasse =
    "SELECT id, uid, zeit, name, art, bereich, aufgabe, loesung, antwort, richtig, millisekunden,"
    " coalesce(klasse, ''), coalesce(anmeldung, '') FROM antworten WHERE gesendet = 0 AND id > ?2"
    " ORDER BY id LIMIT ?1";

// Schema 4: the same with the class of the batch (none: "ohne Klasse").
constexpr const char* kSendenMitKlasse =
    "SELECT ergebnis FROM zw_senden($1, nullif($2, ''), $3::timestamptz, $4::uuid[],"
    " $5::timestamptz[], $6::text[], $7::integer[], $8::integer[], $9::text[], $10::text[],"
    " $11::text[], $12::boolean[], $13::bigint[])";

// Schema 3: the one function the machines' role may call.
constexpr const char* kSenden =
    "SELECT ergebnis FROM zw_senden($1, $2::timestamptz, $3::uuid[], $4::timestamptz[],"
    " $5::text[], $6::integer[], $7::integer[], $8::text[], $9::text[], $10::text[],"
    " $11::boolean[], $12::bigint[])";

// Schema 5: with each answer's login (NULL where no directory named the
// child); over a Kerberos login the server keeps only the connection's own.
constexpr const char* kSendenMitAnmeldung =
    "SELECT ergebnis FROM zw_senden($1, nullif($2, ''), $3::timestamptz, $4::uuid[],"
    " $5::timestamptz[], $6::text[], $7::integer[], $8::integer[], $9::text[], $10::text[],"
    " $11::text[], $12::boolean[], $13::bigint[], $14::text[])";

// Schemas 1 and 2: one statement carries a whole batch, each column one
// bound array.
constexpr const char* kSendenAlt =
    "INSERT INTO antworten(id, rechner, zeit, name, art, bereich, aufgabe, loesung, antwort,"
    " richtig, millisekunden)"
    " SELECT u.id, $1, u.zeit, u.name, u.art, u.bereich, u.aufgabe, u.loesung, u.antwort,"
    " u.richtig, u.millisekunden"
    " FROM unnest($2::uuid[], $3::timestamp[], $4::text[], $5::integer[], $6::integer[],"
    " $7::text[], $8::text[], $9::text[], $10::boolean[], $11::bigint[])"
    " AS u(id, zeit, name, art, bereich, aufgabe, loesung, antwort, richtig, millisekunden)"
    // No conflict target: naming the column would need the right to read it,
    // which the machines' role does not have. The id is the only unique key.
    " ON CONFLICT DO NOTHING";

// The machine's local time of an answer with the machine's zone for that
// time ("2026-12-14 10:00:00+01:00"); as it is when it is no such time.
std::string mitZone(const std::string& zeit) {
  std::tm t{};
  int j, mo, d, h, mi, s;
  char rest;
  if (std::sscanf(zeit.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &j, &mo, &d, &h, &mi, &s, &rest) != 6)
    return zeit;
  t.tm_year = j - 1900;
  t.tm_mon = mo - 1;
  t.tm_mday = d;
  t.tm_hour = h;
  t.tm_min = mi;
  t.tm_sec = s;
  t.tm_isdst = -1;
  if (std::mktime(&t) == static_cast<std::time_t>(-1)) return zeit;
  const long versatz = t.tm_gmtoff;
  char zone[40];
  std::snprintf(zone, sizeof zone, "%c%02ld:%02ld", versatz < 0 ? '-' : '+',
                (versatz < 0 ? -versatz : versatz) / 3600,
                ((versatz < 0 ? -versatz : versatz) % 3600) / 60);
  return zeit + zone;
}

// Seconds since 1970 as a time in UTC.
std::string utc(int64_t sekunden) {
  const std::time_t t = static_cast<std::time_t>(sekunden);
  std::tm u{};
  gmtime_r(&t, &u);
  char text[40];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S+00", &u);
  return text;
}

// The machine's name as the server takes it: no control characters, at most
// 255 bytes of whole characters.
std::string rechnerName(const std::string& roh) {
  std::string name;
  for (unsigned char c : roh)
    if (c >= 0x20 && c != 0x7F) name += static_cast<char>(c);
  if (name.size() > 255) {
    name.resize(255);
    while (!name.empty() && (static_cast<unsigned char>(name.back()) & 0xC0) == 0x80)
      name.pop_back();
    if (!name.empty() && (static_cast<unsigned char>(name.back()) & 0x80)) name.pop_back();
  }
  return name.empty() ? std::string("?") : name;
}

// The logins as an array literal, NULL where an answer has none.
std::string anmeldungsFeld(const std::vector<std::string>& logins) {
  std::string t = "{";
  for (size_t i = 0; i < logins.size(); ++i) {
    if (i) t += ',';
    if (logins[i].empty()) {
      t += "NULL";
    } else {
      const std::string eins = feldLiteral({logins[i]});  // {"..."}
      t += eins.substr(1, eins.size() - 2);
    }
  }
  return t + "}";
}

int grundVon(const std::string& ergebnis) {
  if (ergebnis == "name") return kAbgelehntName;
  if (ergebnis == "art") return kAbgelehntArt;
  if (ergebnis == "bereich") return kAbgelehntBereich;
  if (ergebnis == "zeit") return kAbgelehntZeit;
  if (ergebnis == "dauer") return kAbgelehntDauer;
  if (ergebnis == "text") return kAbgelehntText;
  if (ergebnis == "anmeldung") return kAbgelehntAnmeldung;
  return kAbgelehnt;
}

}  // namespace

std::string ablehnungsText(int grund) {
  switch (grund) {
    case kAbgelehntName:
      return translate("Lernstand", "der Name ist leer, zu lang oder enthält Steuerzeichen");
    case kAbgelehntArt:
      return translate("Lernstand", "die Aufgabenart ist unbekannt");
    case kAbgelehntBereich:
      return translate("Lernstand", "der Zahlenbereich ist unbekannt");
    case kAbgelehntZeit:
      return translate("Lernstand", "die Zeit ist unmöglich");
    case kAbgelehntDauer:
      return translate("Lernstand", "die Dauer ist kleiner als 0 oder länger als eine Stunde");
    case kAbgelehntText:
      return translate("Lernstand", "Aufgabe, Lösung oder Antwort ist zu lang oder fehlerhaft");
    case kAbgelehntAnmeldung:
      return translate("Lernstand",
                       "sie ist für ein anderes Kind als das mit seinem Ticket angemeldete");
    case kAbgelehnt:
      return translate("Lernstand", "der Schulserver hat sie nicht angenommen");
    default:
      return {};
  }
}

Versand::Versand(std::string datei, Zugang zugang, std::string rechner,
                 std::function<int64_t()> uhr, std::chrono::milliseconds abstand, int jeRunde,
                 std::chrono::milliseconds leerlauf)
    : datei_(std::move(datei)),
      zugang_(std::move(zugang)),
      rechner_(rechnerName(rechner)),
      uhr_(std::move(uhr)),
      abstand_(abstand),
      jeRunde_(jeRunde),
      leerlauf_(leerlauf) {
  server_.abbruchSetzen(&abbruch_);
  faden_ = std::thread([this] { laufen(); });
}

Versand::~Versand() {
  {
    std::lock_guard<std::mutex> sperre(mutex_);
    ende_ = true;
  }
  // A connection attempt or statement in flight gives up at once.
  abbruch_ = true;
  wecker_.notify_one();
  faden_.join();
}

void Versand::anstossen() {
  {
    std::lock_guard<std::mutex> sperre(mutex_);
    angestossen_ = true;
  }
  wecker_.notify_one();
}

Versand::Stand Versand::stand() const {
  std::lock_guard<std::mutex> sperre(mutex_);
  return stand_;
}

void Versand::laufen() {
  std::unique_lock<std::mutex> sperre(mutex_);
  while (!ende_) {
    // An open connection is closed once it has been idle for leerlauf_.
    auto warte = abstand_;
    if (server_.verbunden()) {
      const auto frei = std::chrono::duration_cast<std::chrono::milliseconds>(
          benutzt_ + leerlauf_ - std::chrono::steady_clock::now());
      if (frei < warte) warte = std::max(frei, std::chrono::milliseconds(0));
    }
    const bool geweckt = wecker_.wait_for(sperre, warte, [this] { return angestossen_ || ende_; });
    if (ende_) break;
    if (server_.verbunden() && std::chrono::steady_clock::now() >= benutzt_ + leerlauf_) {
      server_.trennen();
      stand_.verbunden = false;
    }
    if (!geweckt && warte < abstand_) continue;
    angestossen_ = false;
    sperre.unlock();
    // Everything this thread touches (the file, the server) is its own.
    try {
      runde();
    } catch (...) {
    }
    sperre.lock();
    ++stand_.runden;
    stand_.verbunden = server_.verbunden();
  }
}

bool Versand::markieren(const std::vector<Zeile>& zeilen, size_t von, size_t bis) {
  // Only what the server committed is marked; a crash between the two
  // sends the batch again, and the server keeps it once.
  int rc = db_.ausfuehren("BEGIN IMMEDIATE");
  {
    Anweisung markieren(db_, "UPDATE antworten SET gesendet = ?2 WHERE id = ?1");
    Anweisung neueId(db_, "UPDATE antworten SET uid = ?2 WHERE id = ?1 AND gesendet = 0");
    Anweisung loeschen(db_, "DELETE FROM antworten WHERE id = ?1");
    if (rc == SQLITE_OK) rc = markieren.status();
    if (rc == SQLITE_OK) rc = neueId.status();
    if (rc == SQLITE_OK) rc = loeschen.status();
    for (size_t i = von; rc == SQLITE_OK && i < bis; ++i) {
      const Zeile& z = zeilen[i];
      if (z.geloescht) {
        loeschen.binde(1, z.nr);
        rc = loeschen.schritt();
        loeschen.zuruecksetzen();
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
        continue;
      }
      if (z.neueId) {
        neueId.binde(1, z.nr).binde(2, z.werte[0]);
        rc = neueId.schritt();
        neueId.zuruecksetzen();
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
      }
      if (rc != SQLITE_OK || z.gesendet == kWartet) continue;
      markieren.binde(1, z.nr).binde(2, int64_t{z.gesendet});
      rc = markieren.schritt();
      markieren.zuruecksetzen();
      if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
  }
  if (rc == SQLITE_OK) rc = db_.ausfuehren("COMMIT");
  if (rc != SQLITE_OK) {
    db_.ausfuehren("ROLLBACK");
    std::lock_guard<std::mutex> sperre(mutex_);
    stand_.fehler = ServerFehler::Keiner;
    stand_.detail = "outbox locked";
    return false;
  }
  std::lock_guard<std::mutex> sperre(mutex_);
  for (size_t i = von; i < bis; ++i) {
    if (zeilen[i].vergeben) ++stand_.neueIds;
    if (zeilen[i].gesendet >= kAbgelehnt) {
      ++stand_.abgelehnt;
      stand_.letzterGrund = zeilen[i].gesendet;
    }
  }
  return true;
}

bool Versand::verbinden() {
  if (server_.verbunden() || server_.verbinden(zugang_)) return true;
  std::lock_guard<std::mutex> sperre(mutex_);
  stand_.fehler = server_.fehler();
  stand_.detail = server_.detail();
  stand_.meldung = server_.meldung();
  return false;
}

bool Versand::vermerkeAnwenden() {
  if (!verbinden()) return false;
  benutzt_ = std::chrono::steady_clock::now();
  // The notes of every class the file has answers of.
  for (const std::string& klasse : lernstand::klassenDerAntworten(db_)) {
    std::vector<Vermerk> vermerke;
    if (!vermerkeVomServer(server_, klasse, vermerke)) {
      std::lock_guard<std::mutex> sperre(mutex_);
      stand_.fehler = server_.fehler();
      stand_.detail = server_.detail();
      stand_.meldung = server_.meldung();
      return false;
    }
    if (!lernstand::vermerkeAnwenden(db_, vermerke, klasse)) {
      std::lock_guard<std::mutex> sperre(mutex_);
      stand_.fehler = ServerFehler::Keiner;
      stand_.detail = "outbox locked";
      return false;
    }
  }
  return true;
}

bool Versand::senden(std::vector<Zeile>& zeilen, size_t von, size_t bis) {
  if (von >= bis) return true;
  if (!verbinden()) return false;
  benutzt_ = std::chrono::steady_clock::now();
  const bool funktion = server_.schemaVersion() >= 3;
  const bool klassen = server_.schemaVersion() >= 4;
  const bool anmeldung = server_.schemaVersion() >= 5;
  std::vector<std::string> werte{rechner_};
  // Every row of [von, bis) has the same class (runde()).
  if (klassen) werte.push_back(zeilen[von].klasse);
  if (funktion) werte.push_back(utc(uhr_ ? uhr_() : std::time(nullptr)));
  for (int s = 0; s < (anmeldung ? 11 : 10); ++s) {
    std::vector<std::string> spalte;
    for (size_t i = von; i < bis; ++i)
      spalte.push_back(s == 1 && funktion ? mitZone(zeilen[i].werte[1]) : zeilen[i].werte[s]);
    werte.push_back(s == 10 ? anmeldungsFeld(spalte) : feldLiteral(spalte));
  }
  const Ergebnis e = server_.ausfuehren(anmeldung  ? kSendenMitAnmeldung
                                        : klassen  ? kSendenMitKlasse
                                        : funktion ? kSenden
                                                   : kSendenAlt,
                                        werte);
  benutzt_ = std::chrono::steady_clock::now();
  if (!e.ok()) {
    // The server refused the content: the refused answer is found by halves
    // and marked, the others go. Anything else stops this round.
    if (server_.fehler() != ServerFehler::Sonstiges) {
      std::lock_guard<std::mutex> sperre(mutex_);
      stand_.fehler = server_.fehler();
      stand_.detail = server_.detail();
      stand_.meldung = server_.meldung();
      return false;
    }
    if (bis - von == 1) {
      zeilen[von].gesendet = kAbgelehnt;
      {
        std::lock_guard<std::mutex> sperre(mutex_);
        stand_.detail = server_.detail();
      }
      return abschliessen(zeilen, von, bis);
    }
    const size_t mitte = von + (bis - von) / 2;
    return senden(zeilen, von, mitte) && senden(zeilen, mitte, bis);
  }
  if (funktion) {
    if (e.zeilen() != static_cast<int>(bis - von)) {
      std::lock_guard<std::mutex> sperre(mutex_);
      stand_.fehler = ServerFehler::Sonstiges;
      stand_.detail = "zw_senden answered " + std::to_string(e.zeilen()) + " rows";
      return false;
    }
    for (size_t i = von; i < bis; ++i) {
      const std::string ergebnis = e.text(static_cast<int>(i - von), 0);
      Zeile& z = zeilen[i];
      if (ergebnis == "neu" || ergebnis == "gleich") {
        z.gesendet = kGesendet;
      } else if (ergebnis == "vergeben") {
        // A different answer took this id first: this one goes again under
        // a new one (in the next round).
        z.werte[0] = neueAntwortId();
        z.neueId = true;
        z.vergeben = true;
      } else if (ergebnis == "geloescht") {
        // The child was deleted with its answers after this one.
        z.geloescht = true;
      } else if (ergebnis == "zuviel" || ergebnis == "rechner") {
        // Waits for a later round.
      } else {
        z.gesendet = grundVon(ergebnis);
      }
    }
  } else {
    for (size_t i = von; i < bis; ++i) zeilen[i].gesendet = kGesendet;
  }
  return abschliessen(zeilen, von, bis);
}

// One call carries one class: the rows go in runs of the same class.
bool Versand::klassenweiseSenden(std::vector<Zeile>& zeilen) {
  for (size_t von = 0; von < zeilen.size();) {
    size_t bis = von + 1;
    while (bis < zeilen.size() && zeilen[bis].klasse == zeilen[von].klasse) ++bis;
    if (!senden(zeilen, von, bis)) return false;
    von = bis;
  }
  return true;
}

bool Versand::abschliessen(std::vector<Zeile>& zeilen, size_t von, size_t bis) {
  if (von >= bis) return true;
  if (zeilen[von].ursprung.empty()) return markieren(zeilen, von, bis);
  std::lock_guard<std::mutex> sperre(mutex_);
  for (size_t i = von; i < bis; ++i) {
    const Zeile& z = zeilen[i];
    if (z.vergeben) ++stand_.neueIds;
    const auto it = std::find_if(festgehalten_.begin(), festgehalten_.end(),
                                 [&](const Zeile& f) { return f.ursprung == z.ursprung; });
    if (it == festgehalten_.end()) continue;
    if (z.geloescht) {
      // A deleted child's: not kept; should the file take it later, the
      // server refuses it again and it goes from there.
      festgehalten_.erase(it);
      continue;
    }
    if (z.gesendet == kWartet) {
      // Over the cap, or under a new id: again in a later round.
      it->werte[0] = z.werte[0];
      continue;
    }
    erledigt_[z.ursprung] = Erledigt{z.gesendet, z.werte[0]};
    festgehalten_.erase(it);
  }
  return true;
}

void Versand::festgehaltenSenden(const Antwort& a) {
  {
    std::lock_guard<std::mutex> sperre(mutex_);
    if (a.id.empty() || erledigt_.count(a.id)) return;
    for (const Zeile& f : festgehalten_)
      if (f.ursprung == a.id) return;
    Zeile z;
    z.ursprung = a.id;
    z.werte[0] = a.id;
    z.werte[1] = a.zeit;
    z.werte[2] = a.name;
    z.werte[3] = std::to_string(a.art);
    z.werte[4] = std::to_string(a.bereich);
    z.werte[5] = a.aufgabe;
    z.werte[6] = a.loesung;
    z.werte[7] = a.antwort;
    z.werte[8].assign(1, a.richtig ? 't' : 'f');
    z.werte[9] = std::to_string(a.millisekunden);
    z.klasse = a.klasse;
    z.werte[10] = a.anmeldung;
    festgehalten_.push_back(std::move(z));
    angestossen_ = true;
  }
  wecker_.notify_one();
}

size_t Versand::vomServerBestaetigt(const std::deque<Antwort>& antworten) const {
  std::lock_guard<std::mutex> sperre(mutex_);
  size_t n = 0;
  for (const Antwort& a : antworten) {
    const auto it = erledigt_.find(a.id);
    if (it != erledigt_.end() && it->second.gesendet == kGesendet) ++n;
  }
  return n;
}

bool Versand::festgehalteneSenden() {
  for (;;) {
    std::vector<Zeile> zeilen;
    {
      std::lock_guard<std::mutex> sperre(mutex_);
      for (const Zeile& f : festgehalten_) {
        if (zeilen.size() >= static_cast<size_t>(jeRunde_)) break;
        zeilen.push_back(f);
      }
    }
    if (zeilen.empty()) return true;
    if (!klassenweiseSenden(zeilen)) return false;
    // What waits for a later round (over the cap) ends this one.
    bool weiter = false;
    for (const Zeile& z : zeilen) weiter = weiter || z.gesendet != kWartet;
    if (!weiter) return true;
  }
}

// The file stays open between rounds; the connection while there is work.
bool Versand::runde() {
  // What only memory holds goes first: the file may not take it for long.
  if (!festgehalteneSenden()) return false;
  if (!db_.offen()) {
    const Zustand z = oeffnen(datei_, false, 1000, db_, version_);
    // Nothing recorded yet, or a file the recording has not brought up to
    // the outbox's version: nothing to send.
    if (z != Zustand::Bereit || version_ < 2) {
      db_.schliessen();
      return true;
    }
  }
  {
    Anweisung abgelehnt(db_, "SELECT count(*), max(gesendet) FROM antworten WHERE gesendet >= 2");
    if (abgelehnt.ok() && abgelehnt.schritt() == SQLITE_ROW) {
      std::lock_guard<std::mutex> sperre(mutex_);
      stand_.abgelehnt = abgelehnt.zahl(0);
      if (stand_.letzterGrund == 0 && stand_.abgelehnt > 0)
        stand_.letzterGrund = static_cast<int>(abgelehnt.zahl(1));
    }
  }
  bool gesendet = false;
  bool vermerkeGelesen = false;
  // Rows left waiting (over the cap, a new id) come in the next round.
  int64_t nach = 0;
  for (;;) {
    std::vector<Zeile> zeilen;
    {
      Anweisung offen(db_, version_ >= 4 ? kOffenMitKlasse : kOffen);
      offen.binde(1, int64_t{jeRunde_});
      offen.binde(2, nach);
      int rc = offen.status();
      while (offen.ok() && (rc = offen.schritt()) == SQLITE_ROW) {
        Zeile z;
        z.nr = offen.zahl(0);
        for (int i = 0; i < 10; ++i)
          z.werte[i] = i == 8 ? std::string(offen.zahl(9) ? "t" : "f") : offen.text(i + 1);
        z.klasse = offen.text(11);
        z.werte[10] = offen.text(12);
        zeilen.push_back(std::move(z));
      }
      if (rc != SQLITE_DONE) {
        db_.schliessen();
        std::lock_guard<std::mutex> sperre(mutex_);
        stand_.fehler = ServerFehler::Keiner;
        stand_.detail = "outbox: " + std::to_string(rc);
        return false;
      }
    }
    if (zeilen.empty()) break;
    // Before the first answer goes: the server's notes of deleted and
    // renamed children change the file, then the waiting answers are read
    // again.
    if (!vermerkeGelesen) {
      if (!vermerkeAnwenden()) return false;
      vermerkeGelesen = true;
      continue;
    }
    nach = zeilen.back().nr;
    // Answers the file took from memory after they were sent from there get
    // the mark (and id) that sending left; those not yet sent go from here.
    std::vector<Zeile> schon;
    {
      std::lock_guard<std::mutex> sperre(mutex_);
      if (!erledigt_.empty() || !festgehalten_.empty()) {
        std::vector<Zeile> offen;
        for (Zeile& z : zeilen) {
          const std::string uid = z.werte[0];
          if (const auto e = erledigt_.find(uid); e != erledigt_.end()) {
            z.gesendet = e->second.gesendet;
            z.neueId = e->second.id != uid;
            z.werte[0] = e->second.id;
            z.ursprung = uid;
            schon.push_back(std::move(z));
            continue;
          }
          const auto f = std::find_if(festgehalten_.begin(), festgehalten_.end(),
                                      [&](const Zeile& x) { return x.ursprung == uid; });
          if (f != festgehalten_.end()) {
            z.neueId = f->werte[0] != uid;
            z.werte[0] = f->werte[0];
            festgehalten_.erase(f);
          }
          offen.push_back(std::move(z));
        }
        zeilen = std::move(offen);
      }
    }
    if (!schon.empty()) {
      if (!markieren(schon, 0, schon.size())) return false;
      std::lock_guard<std::mutex> sperre(mutex_);
      for (const Zeile& z : schon) erledigt_.erase(z.ursprung);
    }
    if (!klassenweiseSenden(zeilen)) return false;
    gesendet = true;
  }
  std::lock_guard<std::mutex> sperre(mutex_);
  stand_.fehler = ServerFehler::Keiner;
  stand_.detail.clear();
  stand_.meldung.clear();
  if (gesendet) stand_.letzterErfolg = uhr_ ? uhr_() : 0;
  return true;
}

}  // namespace zw::lernstand
