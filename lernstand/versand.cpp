#include "lernstand/versand.h"

#include <vector>

#include "lernstand/lernstand.h"

namespace zw::lernstand {

namespace {

constexpr const char* kOffen =
    "SELECT id, uid, zeit, name, art, bereich, aufgabe, loesung, antwort, richtig, millisekunden"
    " FROM antworten WHERE gesendet = 0 ORDER BY id LIMIT ?1";

// One statement carries a whole batch: each column is one bound array.
constexpr const char* kSenden =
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

}  // namespace

Versand::Versand(std::string datei, Zugang zugang, std::string rechner,
                 std::function<int64_t()> uhr, std::chrono::milliseconds abstand, int jeRunde)
    : datei_(std::move(datei)),
      zugang_(std::move(zugang)),
      rechner_(std::move(rechner)),
      uhr_(std::move(uhr)),
      abstand_(abstand),
      jeRunde_(jeRunde) {
  faden_ = std::thread([this] { laufen(); });
}

Versand::~Versand() {
  {
    std::lock_guard<std::mutex> sperre(mutex_);
    ende_ = true;
  }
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
    wecker_.wait_for(sperre, abstand_, [this] { return angestossen_ || ende_; });
    if (ende_) break;
    angestossen_ = false;
    sperre.unlock();
    // Everything this thread touches (the file, the server) is its own.
    try {
      runde();
    } catch (...) {
    }
    sperre.lock();
    ++stand_.runden;
  }
}

// The file and the connection stay open between rounds.
bool Versand::runde() {
  Datenbank& db = db_;
  Schulserver& server = server_;
  int& version = version_;
  const auto fehler = [&](ServerFehler f, std::string detail) {
    std::lock_guard<std::mutex> sperre(mutex_);
    stand_.fehler = f;
    stand_.detail = std::move(detail);
    return false;
  };
  if (!db.offen()) {
    const Zustand z = oeffnen(datei_, false, 1000, db, version);
    // Nothing recorded yet, or a file the recording has not brought up to
    // the outbox's version: nothing to send.
    if (z != Zustand::Bereit || version < 2) {
      db.schliessen();
      return true;
    }
  }
  bool gesendet = false;
  for (;;) {
    std::vector<int64_t> zeilen;
    std::vector<std::string> spalten[10];
    {
      Anweisung offen(db, kOffen);
      offen.binde(1, int64_t{jeRunde_});
      int rc = offen.status();
      while (offen.ok() && (rc = offen.schritt()) == SQLITE_ROW) {
        zeilen.push_back(offen.zahl(0));
        for (int i = 0; i < 10; ++i)
          spalten[i].push_back(i == 8 ? std::string(offen.zahl(9) ? "t" : "f") : offen.text(i + 1));
      }
      if (rc != SQLITE_DONE) {
        db.schliessen();
        return fehler(ServerFehler::Keiner, "outbox: " + std::to_string(rc));
      }
    }
    if (zeilen.empty()) break;
    if (!server.verbunden() && !server.verbinden(zugang_))
      return fehler(server.fehler(), server.detail());
    std::vector<std::string> werte{rechner_};
    for (const auto& spalte : spalten) werte.push_back(feldLiteral(spalte));
    const Ergebnis e = server.ausfuehren(kSenden, werte);
    if (!e.ok()) return fehler(server.fehler(), server.detail());
    // Only what the server committed is marked; a crash between the two
    // sends the batch again, and the server keeps it once.
    int rc = db.ausfuehren("BEGIN IMMEDIATE");
    {
      Anweisung markieren(db, "UPDATE antworten SET gesendet = 1 WHERE id = ?1");
      if (rc == SQLITE_OK) rc = markieren.status();
      for (size_t i = 0; rc == SQLITE_OK && i < zeilen.size(); ++i) {
        markieren.binde(1, zeilen[i]);
        rc = markieren.schritt();
        markieren.zuruecksetzen();
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
      }
    }
    if (rc == SQLITE_OK) rc = db.ausfuehren("COMMIT");
    if (rc != SQLITE_OK) {
      db.ausfuehren("ROLLBACK");
      return fehler(ServerFehler::Keiner, "outbox locked");
    }
    gesendet = true;
  }
  std::lock_guard<std::mutex> sperre(mutex_);
  stand_.fehler = ServerFehler::Keiner;
  stand_.detail.clear();
  if (gesendet) stand_.letzterErfolg = uhr_ ? uhr_() : 0;
  return true;
}

}  // namespace zw::lernstand
