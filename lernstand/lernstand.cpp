#include "lernstand/lernstand.h"

#include <fcntl.h>
#include <openssl/rand.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "common/datei.h"
#include "common/uebersetzbar.h"
#include "lernstand/klassenliste.h"

namespace zw::lernstand {

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS antworten("
    " id INTEGER PRIMARY KEY,"
    " zeit TEXT NOT NULL,"
    " name TEXT NOT NULL,"
    " art INTEGER NOT NULL,"
    " bereich INTEGER NOT NULL,"
    " aufgabe TEXT NOT NULL,"
    " loesung TEXT NOT NULL,"
    " antwort TEXT NOT NULL,"
    " richtig INTEGER NOT NULL,"
    " millisekunden INTEGER NOT NULL);"
    "CREATE INDEX IF NOT EXISTS antworten_name ON antworten(name, zeit);"
    "PRAGMA user_version = 1;";

// The children's index: a child's answers (under any spelling of its name)
// are found without reading the others'. Not part of a schema version: a
// file without it is read as well, only slower. A new file gets it with its
// tables, an older one when the schema is brought up, and a file of this
// version made before the index when the Lernstand window first reads it
// (off the window thread): on a large record that takes seconds once, and
// never holds up a game.
constexpr const char* kKindIndex =
    "CREATE INDEX IF NOT EXISTS antworten_kind ON antworten(kind_schluessel(name), id)";

bool hatKindIndex(Datenbank& db) {
  Anweisung s(db,
              "SELECT count(*) FROM sqlite_master WHERE type = 'index' AND"
              " name = 'antworten_kind' AND tbl_name = 'antworten'");
  return s.ok() && s.schritt() == SQLITE_ROW && s.zahl(0) > 0;
}

// Version 2: the file is the outbox for the school's server. Answers of an
// older file get their ids in the same transaction (schemaErneuern).
constexpr const char* kSchema2 =
    "ALTER TABLE antworten ADD COLUMN uid TEXT;"
    "ALTER TABLE antworten ADD COLUMN gesendet INTEGER NOT NULL DEFAULT 0;"
    "CREATE INDEX antworten_offen ON antworten(id) WHERE gesendet = 0;"
    "PRAGMA user_version = 2;";

// Version 3: the game of each answer, so that a task missed in one game can
// come back in a later one. Older answers keep NULL.
constexpr const char* kSchema3 =
    "ALTER TABLE antworten ADD COLUMN partie INTEGER;"
    "PRAGMA user_version = 3;";

// Version 4: the child's class, so that two children of one name in two
// classes are two children, and the child's login where the school's
// directory named the child. Older answers keep NULL in both: no class, and
// the child of their name, as before.
constexpr const char* kSchema4 =
    "ALTER TABLE antworten ADD COLUMN klasse TEXT;"
    "ALTER TABLE antworten ADD COLUMN anmeldung TEXT;"
    "CREATE INDEX antworten_anmeldung ON antworten(anmeldung, id) WHERE anmeldung IS NOT NULL;"
    "PRAGMA user_version = 4;";

constexpr const char* kEinfuegen =
    "INSERT INTO antworten(zeit, name, art, bereich, aufgabe, loesung, antwort, richtig,"
    " millisekunden, uid, partie, klasse, anmeldung)"
    " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, nullif(?12, ''), nullif(?13, ''))";

// A login as the record keeps it: without blanks around it, ASCII letters
// in lower case (directories compare logins without case).
std::string anmeldungBereinigt(std::string_view login) {
  std::string t = ohneRand(login);
  for (char& c : t)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return t;
}

Zustand zustandVon(int rc) {
  switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return Zustand::Gesperrt;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
      return Zustand::Beschaedigt;
    case SQLITE_FULL:
      return Zustand::Voll;
    default:
      return Zustand::NichtSchreibbar;
  }
}

// The file, made empty and readable by its user only; SQLite's write-ahead
// log and index files take the same mode.
bool dateiAnlegen(const std::string& pfad) {
  const std::filesystem::path p(pfad);
  if (p.has_parent_path() && !makeOwnerOnlyFolder(p.parent_path().string())) return false;
  const int fd = ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd >= 0) {
    // Whatever the umask: SQLite gives its log and index the file's mode.
    const bool ok = ::fchmod(fd, 0600) == 0;
    ::close(fd);
    return ok;
  }
  return errno == EEXIST;
}

// What the file is before SQLite reads from it. SQLite reads the pages of
// a leftover write-ahead log over whatever the main file holds, so a file
// that is not an SQLite database would be taken for one, written to, and
// its log checkpointed into it and deleted.
//
// The first bytes are read through the connection's own file handle, which
// SQLite opened and keeps: a second handle of this process on the file,
// once closed, would drop every POSIX lock the process holds on it (those
// of the recording's connection too), and another program closing the file
// would then delete the write-ahead log under the recording's feet.
enum class Art { Leer, SQLite, Fremd };

Art dateiArt(const std::string& pfad, Datenbank& db) {
  static constexpr char kKopf[] = "SQLite format 3";  // with its closing zero: 16 bytes
  std::error_code fehler;
  const auto groesse = std::filesystem::file_size(pfad, fehler);
  if (fehler) return Art::Fremd;
  if (groesse == 0) {
    // A file made empty by us and left before SQLite set it up has no log;
    // SQLite would delete one beside an empty file.
    const auto log = std::filesystem::file_size(pfad + "-wal", fehler);
    return !fehler && log > 0 ? Art::Fremd : Art::Leer;
  }
  sqlite3_file* datei = nullptr;
  if (sqlite3_file_control(db.roh(), "main", SQLITE_FCNTL_FILE_POINTER, &datei) != SQLITE_OK ||
      !datei || !datei->pMethods)
    return Art::SQLite;  // SQLite says what is wrong with it
  char kopf[sizeof kKopf] = {};
  if (datei->pMethods->xRead(datei, kopf, sizeof kopf, 0) != SQLITE_OK) return Art::Fremd;
  return std::memcmp(kopf, kKopf, sizeof kopf) == 0 ? Art::SQLite : Art::Fremd;
}

// Whether an SQLite file holds our record: a file without a schema version
// must be empty (one we made), one with a version must have our table and
// nothing else but indexes on it (and SQLite's own tables): a trigger, a view
// or another table planted in it would run with every answer or rewrite
// what is read.
bool unsereDatei(Datenbank& db, int version, int& rc) {
  Anweisung s(db, version == 0
                      ? "SELECT count(*) = 0 FROM sqlite_master"
                      : "SELECT count(*) FILTER (WHERE type = 'table' AND name = 'antworten') = 1"
                        " AND count(*) FILTER (WHERE NOT (type = 'table' AND name = 'antworten')"
                        " AND NOT (type = 'index' AND tbl_name = 'antworten')"
                        " AND NOT (type = 'table' AND name GLOB 'sqlite_*')) = 0"
                        " FROM sqlite_master");
  rc = s.ok() ? s.schritt() : s.status();
  if (rc != SQLITE_ROW) return false;
  rc = SQLITE_OK;
  return s.zahl(0) != 0;
}

// Brings the file from `version` to kSchemaVersion inside the open
// transaction; SQLite's result.
int schemaErneuern(Datenbank& db, int version) {
  int rc = SQLITE_OK;
  if (version < 1) rc = db.ausfuehren(kSchema);
  if (rc == SQLITE_OK && version < 2) rc = db.ausfuehren(kSchema2);
  if (rc == SQLITE_OK && version < 3) rc = db.ausfuehren(kSchema3);
  if (rc == SQLITE_OK && version < 4) rc = db.ausfuehren(kSchema4);
  if (rc == SQLITE_OK) rc = db.ausfuehren(kKindIndex);
  if (rc != SQLITE_OK || version < 1) return rc;
  // Answers recorded before the ids existed get theirs now.
  Anweisung ohne(db, "SELECT id FROM antworten WHERE uid IS NULL");
  Anweisung setzen(db, "UPDATE antworten SET uid = ?2 WHERE id = ?1");
  if (!ohne.ok() || !setzen.ok()) return ohne.ok() ? setzen.status() : ohne.status();
  std::vector<int64_t> zeilen;
  while ((rc = ohne.schritt()) == SQLITE_ROW) zeilen.push_back(ohne.zahl(0));
  if (rc != SQLITE_DONE) return rc;
  for (const int64_t zeile : zeilen) {
    setzen.binde(1, zeile).binde(2, neueAntwortId());
    rc = setzen.schritt();
    setzen.zuruecksetzen();
    if (rc != SQLITE_DONE) return rc;
  }
  return SQLITE_OK;
}

}  // namespace

std::string neueAntwortId() {
  unsigned char bytes[16];
  if (RAND_bytes(bytes, sizeof bytes) != 1) {
    // OpenSSL could not seed itself: the kernel's source directly.
    size_t gelesen = 0;
    while (gelesen < sizeof bytes) {
      const ssize_t n = ::getrandom(bytes + gelesen, sizeof bytes - gelesen, 0);
      if (n > 0) gelesen += static_cast<size_t>(n);
    }
  }
  static const char ziffern[] = "0123456789abcdef";
  std::string id(32, '0');
  for (size_t i = 0; i < sizeof bytes; ++i) {
    id[2 * i] = ziffern[bytes[i] >> 4];
    id[2 * i + 1] = ziffern[bytes[i] & 15];
  }
  return id;
}

bool netzwerkDateisystem(int64_t fType) {
  switch (static_cast<uint32_t>(fType)) {
    case 0x6969:      // NFS
    case 0x517B:      // SMB
    case 0xFF534D42:  // CIFS
    case 0xFE534D42:  // SMB2
    case 0x5346414F:  // AFS
    case 0x6B414653:  // kAFS
    case 0x73757245:  // Coda
    case 0x564C:      // NCP (NetWare)
    case 0x01021997:  // 9P
    case 0x00C36400:  // Ceph
    case 0x65735546:  // FUSE (sshfs and others)
    case 0x0BD00BD0:  // Lustre
    case 0x01161970:  // GFS2
    case 0x7461636F:  // OCFS2
      return true;
    default:
      return false;
  }
}

int64_t dateisystemTyp(const std::string& ordner) {
  struct statfs info {};
  if (::statfs(ordner.empty() ? "." : ordner.c_str(), &info) != 0) return -1;
  return static_cast<int64_t>(info.f_type);
}

std::string hinweisText(Zustand zustand, const std::string& pfad, int version) {
  switch (zustand) {
    case Zustand::Bereit:
    case Zustand::KeineDatei:
      return {};
    case Zustand::NeuereVersion:
      return formatText(translate("Lernstand",
                                  "Die Lernstand-Datei %1 stammt von einer neueren Version von "
                                  "Zahlenwabe (Datenstand %2). Dieses Programm zeigt und ändert "
                                  "sie nicht und zeichnet nichts auf."),
                        {pfad, std::to_string(version)});
    case Zustand::Beschaedigt:
      return formatText(translate("Lernstand",
                                  "Die Lernstand-Datei %1 ist beschädigt oder keine "
                                  "Lernstand-Datei. Sie bleibt unverändert; es wird nichts "
                                  "aufgezeichnet, bis sie ersetzt oder entfernt ist."),
                        {pfad});
    case Zustand::NichtSchreibbar:
      return formatText(translate("Lernstand",
                                  "In die Lernstand-Datei %1 kann nicht geschrieben werden "
                                  "(keine Schreibberechtigung oder Datenträger voll). Es wird "
                                  "nichts aufgezeichnet."),
                        {pfad});
    case Zustand::Gesperrt:
      return formatText(
          translate("Lernstand", "Die Lernstand-Datei %1 ist von einem anderen Programm gesperrt."),
          {pfad});
    case Zustand::Voll:
      return formatText(translate("Lernstand",
                                  "Der Datenträger der Lernstand-Datei %1 ist voll. Die Antworten "
                                  "werden eingetragen, sobald wieder Platz ist."),
                        {pfad});
  }
  return {};
}

std::string nichtEingetragenText(const std::string& pfad, size_t anzahl, size_t aufDemServer,
                                 bool mitServer) {
  if (anzahl == 0) return {};
  const std::string n = std::to_string(anzahl);
  std::string text = formatText(
      anzahl == 1 ? translate("Lernstand",
                              "1 Antwort konnte nicht in die Lernstand-Datei %1 eingetragen "
                              "werden: der Datenträger ist voll.")
                  : translate("Lernstand",
                              "%2 Antworten konnten nicht in die Lernstand-Datei %1 eingetragen "
                              "werden: der Datenträger ist voll."),
      {pfad, n});
  text += ' ';
  const size_t verloren = anzahl - std::min(aufDemServer, anzahl);
  if (!mitServer)
    text += anzahl == 1 ? translate("Lernstand", "Sie ist verloren.")
                        : translate("Lernstand", "Sie sind verloren.");
  else if (verloren == 0)
    text += anzahl == 1 ? translate("Lernstand", "Der Schulserver hat sie erhalten.")
                        : translate("Lernstand", "Der Schulserver hat sie alle erhalten.");
  else
    text += formatText(translate("Lernstand",
                                 "Der Schulserver hat %1 davon erhalten, %2 sind verloren."),
                       {std::to_string(anzahl - verloren), std::to_string(verloren)});
  return text;
}

Zustand oeffnen(const std::string& pfad, bool anlegen, int warteMs, Datenbank& db, int& version,
                Journal journal) {
  db.schliessen();
  version = 0;
  std::error_code fehler;
  if (!std::filesystem::exists(pfad, fehler)) {
    if (!anlegen) return Zustand::KeineDatei;
    if (!dateiAnlegen(pfad)) return Zustand::NichtSchreibbar;
  }
  int rc = db.oeffnen(pfad, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX);
  if (rc != SQLITE_OK) return zustandVon(rc);
  if (dateiArt(pfad, db) == Art::Fremd) {
    db.schliessen();
    return Zustand::Beschaedigt;
  }
  db.busyTimeout(warteMs);
  // Until the file is known to be ours, closing it checkpoints nothing into it.
  sqlite3_db_config(db.roh(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // The version and the tables are read from one snapshot: another copy
  // setting up the file in between must not make it look foreign.
  rc = db.ausfuehren("BEGIN");
  if (rc != SQLITE_OK) {
    db.schliessen();
    return zustandVon(rc);
  }
  {
    // The version is read before anything could change the file.
    Anweisung v(db, "PRAGMA user_version");
    rc = v.ok() ? v.schritt() : v.status();
    if (rc != SQLITE_ROW) {
      db.schliessen();
      return zustandVon(rc);
    }
    version = static_cast<int>(v.zahl(0));
  }
  if (version > kSchemaVersion) {
    db.schliessen();
    return Zustand::NeuereVersion;
  }
  if (!unsereDatei(db, version, rc)) {
    db.schliessen();
    return rc == SQLITE_OK ? Zustand::Beschaedigt : zustandVon(rc);
  }
  rc = db.ausfuehren("COMMIT");
  if (rc != SQLITE_OK) {
    db.schliessen();
    return zustandVon(rc);
  }
  sqlite3_db_config(db.roh(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  if (!anlegen) return Zustand::Bereit;
  if (sqlite3_db_readonly(db.roh(), "main") == 1) {
    db.schliessen();
    return Zustand::NichtSchreibbar;
  }
  // The tables are made before the write-ahead log is switched on, so a new
  // file has its first page and its tables before any log exists. Switched
  // on while the file was still empty, the log met another copy setting up
  // the same file with a lock that did not clear again: its answers waited
  // until the program ended and were lost.
  if (version < kSchemaVersion) {
    rc = db.ausfuehren("BEGIN IMMEDIATE");
    // Another copy may have brought the file up meanwhile: the version is
    // read again under the write lock.
    if (rc == SQLITE_OK) {
      Anweisung v(db, "PRAGMA user_version");
      rc = v.ok() ? v.schritt() : v.status();
      if (rc == SQLITE_ROW) {
        version = static_cast<int>(v.zahl(0));
        rc = SQLITE_OK;
      }
    }
    if (rc == SQLITE_OK && version > kSchemaVersion) {
      db.ausfuehren("ROLLBACK");
      db.schliessen();
      return Zustand::NeuereVersion;
    }
    if (rc == SQLITE_OK) rc = schemaErneuern(db, version);
    if (rc == SQLITE_OK) rc = db.ausfuehren("COMMIT");
    if (rc != SQLITE_OK) {
      db.ausfuehren("ROLLBACK");
      db.schliessen();
      return zustandVon(rc);
    }
    version = kSchemaVersion;
  }
  const bool wal = journal == Journal::Wal;
  {
    Anweisung modus(db, wal ? "PRAGMA journal_mode=WAL" : "PRAGMA journal_mode=DELETE");
    rc = modus.ok() ? modus.schritt() : modus.status();
    if (rc != SQLITE_ROW || modus.text(0) != (wal ? "wal" : "delete")) {
      db.schliessen();
      return rc == SQLITE_ROW ? Zustand::NichtSchreibbar : zustandVon(rc);
    }
  }
  // A killed program loses nothing committed with NORMAL in the write-ahead
  // log; only a power cut may take the last answers. The rollback journal
  // needs FULL for the same.
  db.ausfuehren(wal ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL");
  return Zustand::Bereit;
}

// --- Aufzeichnung -----------------------------------------------------------

Aufzeichnung::Aufzeichnung(std::string pfad, std::function<int64_t()> uhrMs)
    : pfad_(std::move(pfad)), uhrMs_(std::move(uhrMs)) {}

Aufzeichnung::~Aufzeichnung() {
  abschliessen();
}

void Aufzeichnung::abschliessen() {
  if (abgeschlossen_) return;
  abgeschlossen_ = true;
  // The program ends: no game waits any more, so a lock may be waited for
  // longer, each try up to kWarteMs. Some locks SQLite reports at once,
  // without waiting (two copies setting up a new file meet each other): the
  // next try, on a fresh connection, waits for the other copy's lock.
  for (int versuch = 0; !wartend_.empty() && versuch < kWarteAmEndeMs / kWarteMs; ++versuch) {
    if (bereit() && nachtragen()) break;
    if (zustand_ != Zustand::Gesperrt) break;
  }
  schliessen();
}

void Aufzeichnung::festgehaltenMelden() {
  if (wartend_.size() < gemeldet_) gemeldet_ = 0;
  if (zustand_ != Zustand::Voll) return;
  for (; gemeldet_ < wartend_.size(); ++gemeldet_)
    if (festgehalten) festgehalten(wartend_[gemeldet_]);
}

void Aufzeichnung::schliessen() {
  einfuegen_.reset();
  db_.schliessen();
}

bool Aufzeichnung::bereit(int warteMs) {
  if (db_.offen() && einfuegen_) return true;
  const std::string ordner = std::filesystem::path(pfad_).parent_path().string();
  const Journal journal = dateisystem && netzwerkDateisystem(dateisystem(ordner))
                              ? Journal::Ruecksetzung
                              : Journal::Wal;
  zustand_ = oeffnen(pfad_, true, warteMs, db_, version_, journal);
  if (zustand_ != Zustand::Bereit) return false;
  einfuegen_ = std::make_unique<Anweisung>(db_, kEinfuegen);
  if (!einfuegen_->ok()) {
    zustand_ = zustandVon(einfuegen_->status());
    schliessen();
    return false;
  }
  return true;
}

void Aufzeichnung::aufzeichnen(const Antwort& antwort) {
  if (!ein) return;
  // Nobody's answers are no child's: not recorded, only counted.
  if (namenlos(antwort.name)) {
    ++ohneName_;
    return;
  }
  Antwort a = antwort;
  a.name = ohneRand(a.name);
  a.anmeldung = anmeldungBereinigt(a.anmeldung);
  const int64_t jetzt = uhrMs_ ? uhrMs_() : 0;
  if (wartend_.size() < kHoechstensWartend) {
    wartend_.push_back(a);
    // The id is made once: an answer that waits for a lock keeps it.
    if (wartend_.back().id.empty()) wartend_.back().id = neueAntwortId();
  }
  // A lock that outlasted the wait is not waited for again at every answer.
  if (zustand_ == Zustand::Gesperrt && jetzt < gesperrtBis_) return;
  if (!bereit() || !nachtragen()) {
    if (zustand_ == Zustand::Gesperrt) {
      // SQLite reports some locks at once, without waiting (another copy
      // setting up a new file): the next answer tries again.
      const int64_t danach = uhrMs_ ? uhrMs_() : 0;
      if (danach - jetzt >= kWarteMs) gesperrtBis_ = danach + kPauseNachSperreMs;
    } else if (zustand_ != Zustand::Voll) {
      // Nothing waits for a file that cannot take it: recording is skipped.
      // On a full disk the answers wait: the program tries again every
      // second (nachholen) and with every answer.
      wartend_.clear();
    }
  }
  festgehaltenMelden();
}

bool Aufzeichnung::nachholen() {
  if (wartend_.empty()) return true;
  bool ok = bereit(0);
  if (ok) {
    db_.busyTimeout(0);
    ok = nachtragen();
  }
  if (db_.offen()) db_.busyTimeout(kWarteMs);
  // As in aufzeichnen: only a lock or a full disk keeps the answers waiting.
  if (!ok && zustand_ != Zustand::Gesperrt && zustand_ != Zustand::Voll) wartend_.clear();
  festgehaltenMelden();
  return wartend_.empty();
}

void Aufzeichnung::pruefen() {
  std::error_code fehler;
  if (ein && std::filesystem::exists(pfad_, fehler)) bereit();
}

bool Aufzeichnung::nachtragen() {
  const bool einzeln = wartend_.size() == 1;
  int rc = einzeln ? SQLITE_OK : db_.ausfuehren("BEGIN IMMEDIATE");
  for (auto it = wartend_.begin(); rc == SQLITE_OK && it != wartend_.end(); ++it) {
    Anweisung& s = *einfuegen_;
    s.binde(1, it->zeit)
        .binde(2, it->name)
        .binde(3, int64_t{it->art})
        .binde(4, int64_t{it->bereich})
        .binde(5, it->aufgabe)
        .binde(6, it->loesung)
        .binde(7, it->antwort)
        .binde(8, int64_t{it->richtig})
        .binde(9, it->millisekunden)
        .binde(10, it->id)
        .binde(11, it->partie)
        .binde(12, it->klasse)
        .binde(13, it->anmeldung);
    rc = s.schritt();
    s.zuruecksetzen();
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
  }
  if (!einzeln) {
    if (rc == SQLITE_OK) rc = db_.ausfuehren("COMMIT");
    // Nothing half-written stays open: the answers wait for the next try.
    if (rc != SQLITE_OK) db_.ausfuehren("ROLLBACK");
  }
  if (rc != SQLITE_OK) {
    zustand_ = zustandVon(rc);
    // A full disk may show as an I/O error (the index file cannot grow).
    const int systemFehler = sqlite3_system_errno(db_.roh());
    if (zustand_ == Zustand::NichtSchreibbar && (systemFehler == ENOSPC || systemFehler == EDQUOT))
      zustand_ = Zustand::Voll;
    // A locked file stays open; anything else is opened afresh next time.
    if (zustand_ != Zustand::Gesperrt) schliessen();
    return false;
  }
  wartend_.clear();
  gemeldet_ = 0;
  zustand_ = Zustand::Bereit;
  if (eingetragen) eingetragen();
  return true;
}

std::string Aufzeichnung::hinweis() const {
  if (!ein) return {};
  std::string text = hinweisText(zustand_, pfad_, version_);
  if ((zustand_ == Zustand::Gesperrt || zustand_ == Zustand::Voll) && !wartend_.empty()) {
    text += ' ';
    text += formatText(
        wartend_.size() == 1
            ? translate("Lernstand", "%1 Antwort wartet darauf, eingetragen zu werden.")
            : translate("Lernstand", "%1 Antworten warten darauf, eingetragen zu werden."),
        {std::to_string(wartend_.size())});
  }
  return text;
}

// --- Auskunft -----------------------------------------------------------------

Auskunft::Auskunft(std::string pfad, int warteMs) : pfad_(std::move(pfad)) {
  zustand_ = oeffnen(pfad_, false, warteMs, db_, version_);
  if (zustand_ != Zustand::Bereit || version_ < 1) return;
  kindIndex_ = hatKindIndex(db_);
}

void Auskunft::kindIndexAnlegen() {
  // A file that cannot take the index (read-only, locked) is read without it.
  if (!lesbar() || version_ < 1 || kindIndex_ || sqlite3_db_readonly(db_.roh(), "main") != 0)
    return;
  kindIndex_ = db_.ausfuehren(kKindIndex) == SQLITE_OK;
}

void Auskunft::fehler(int rc) {
  zustand_ = zustandVon(rc);
  db_.schliessen();
}

std::vector<std::string> Auskunft::namen() {
  std::vector<std::string> namen;
  if (!lesbar() || version_ == 0) return namen;
  // One name per child: the spelling recorded first.
  if (!kindIndex_) {
    Anweisung s(db_,
                "SELECT name, MIN(id) FROM antworten GROUP BY kind_schluessel(name)"
                " ORDER BY kind_schluessel(name)");
    int rc = s.status();
    while (s.ok() && (rc = s.schritt()) == SQLITE_ROW) namen.push_back(s.text(0));
    if (rc != SQLITE_DONE) fehler(rc);
    return namen;
  }
  // With the children's index: from one child to the next in the index,
  // each a single look-up, however many answers each has.
  Anweisung erstes(db_,
                   "SELECT kind_schluessel(name), name FROM antworten"
                   " ORDER BY kind_schluessel(name), id LIMIT 1");
  Anweisung naechstes(
      db_,
      "SELECT kind_schluessel(name), name FROM antworten"
      " WHERE kind_schluessel(name) > ?1 ORDER BY kind_schluessel(name), id LIMIT 1");
  if (!erstes.ok() || !naechstes.ok()) {
    fehler(erstes.ok() ? naechstes.status() : erstes.status());
    return namen;
  }
  int rc = erstes.schritt();
  std::string schluessel;
  if (rc == SQLITE_ROW) {
    schluessel = erstes.text(0);
    namen.push_back(erstes.text(1));
    for (;;) {
      naechstes.binde(1, schluessel);
      rc = naechstes.schritt();
      if (rc != SQLITE_ROW) break;
      schluessel = naechstes.text(0);
      namen.push_back(naechstes.text(1));
      naechstes.zuruecksetzen();
    }
  }
  if (rc != SQLITE_DONE) fehler(rc);
  return namen;
}

std::vector<Antwort> Auskunft::antworten(const std::string& name, const std::string& vonTag) {
  if (!lesbar() || version_ == 0) return {};
  // A file of version 1 (not yet written by this program) has no ids, one
  // of version 2 no games.
  const char* const sql =
      version_ >= 4   ? "SELECT zeit, name, art, bereich, aufgabe, loesung, antwort, richtig,"
                        " millisekunden, uid, partie, coalesce(klasse, ''), coalesce(anmeldung, '')"
                        " FROM antworten"
                        " WHERE kind_schluessel(name) = ?1 AND zeit >= ?2 ORDER BY zeit, id"
      : version_ >= 3 ? "SELECT zeit, name, art, bereich, aufgabe, loesung, antwort, richtig,"
                        " millisekunden, uid, partie, '', '' FROM antworten"
                        " WHERE kind_schluessel(name) = ?1 AND zeit >= ?2 ORDER BY zeit, id"
      : version_ >= 2 ? "SELECT zeit, name, art, bereich, aufgabe, loesung, antwort, richtig,"
                        " millisekunden, uid, 0, '', '' FROM antworten"
                        " WHERE kind_schluessel(name) = ?1 AND zeit >= ?2 ORDER BY zeit, id"
                      : "SELECT zeit, name, art, bereich, aufgabe, loesung, antwort, richtig,"
                        " millisekunden, '', 0, '', '' FROM antworten"
                        " WHERE kind_schluessel(name) = ?1 AND zeit >= ?2 ORDER BY zeit, id";
  Anweisung s(db_, sql);
  s.binde(1, kindSchluessel(name)).binde(2, vonTag);
  return antwortenLesen(s);
}

std::vector<Antwort> Auskunft::antwortenLesen(Anweisung& s) {
  std::vector<Antwort> liste;
  int rc = s.status();
  while (s.ok() && (rc = s.schritt()) == SQLITE_ROW) {
    Antwort a;
    a.zeit = s.text(0);
    a.name = s.text(1);
    a.art = static_cast<int32_t>(s.zahl(2));
    a.bereich = static_cast<int32_t>(s.zahl(3));
    a.aufgabe = s.text(4);
    a.loesung = s.text(5);
    a.antwort = s.text(6);
    a.richtig = s.zahl(7) != 0;
    a.millisekunden = s.zahl(8);
    a.id = s.text(9);
    a.partie = s.zahl(10);
    a.klasse = s.text(11);
    a.anmeldung = s.text(12);
    liste.push_back(std::move(a));
  }
  if (rc != SQLITE_DONE) fehler(rc);
  return liste;
}

int Auskunft::loeschen(const std::string& name) {
  if (!lesbar() || version_ == 0) return version_ == 0 && lesbar() ? 0 : -1;
  Anweisung s(db_, "DELETE FROM antworten WHERE kind_schluessel(name) = ?1");
  s.binde(1, kindSchluessel(name));
  const int rc = s.ok() ? s.schritt() : s.status();
  if (rc != SQLITE_DONE) {
    fehler(rc);
    return -1;
  }
  return db_.geaendert();
}

int Auskunft::umbenennen(const std::string& alt, const std::string& neu) {
  if (zustand_ == Zustand::KeineDatei) return 0;
  if (!lesbar() || version_ == 0) return version_ == 0 && lesbar() ? 0 : -1;
  Anweisung s(db_, "UPDATE antworten SET name = ?2 WHERE kind_schluessel(name) = ?1");
  s.binde(1, kindSchluessel(alt)).binde(2, ohneRand(neu));
  const int rc = s.ok() ? s.schritt() : s.status();
  if (rc != SQLITE_DONE) {
    fehler(rc);
    return -1;
  }
  return db_.geaendert();
}

int64_t Auskunft::ungesendet() {
  if (!lesbar() || version_ == 0) return 0;
  Anweisung s(db_, version_ >= 2 ? "SELECT count(*) FROM antworten WHERE gesendet = 0"
                                 : "SELECT count(*) FROM antworten");
  const int rc = s.ok() ? s.schritt() : s.status();
  if (rc != SQLITE_ROW) {
    fehler(rc);
    return 0;
  }
  return s.zahl(0);
}

std::vector<Kind> Auskunft::kinder() {
  std::vector<Kind> kinder;
  if (!lesbar() || version_ == 0) return kinder;
  if (version_ < 4) {
    for (std::string& name : namen()) kinder.push_back({std::move(name), {}});
    return kinder;
  }
  // A login's newest name, and one name per class and key of the answers
  // without a login.
  Anweisung s(db_,
              "SELECT name, anmeldung, '' FROM antworten a WHERE anmeldung IS NOT NULL"
              " AND id = (SELECT max(id) FROM antworten b WHERE b.anmeldung = a.anmeldung)"
              " UNION ALL"
              " SELECT name, NULL, coalesce(klasse, '') FROM (SELECT name, klasse, min(id)"
              " FROM antworten WHERE anmeldung IS NULL GROUP BY klasse, kind_schluessel(name))");
  int rc = s.status();
  while (s.ok() && (rc = s.schritt()) == SQLITE_ROW)
    kinder.push_back({s.text(0), s.text(1), s.text(2)});
  if (rc != SQLITE_DONE) {
    fehler(rc);
    return {};
  }
  std::sort(kinder.begin(), kinder.end(), [](const Kind& a, const Kind& b) {
    const std::string ka = kindSchluessel(a.name), kb = kindSchluessel(b.name);
    if (ka != kb) return ka < kb;
    return a.anmeldung != b.anmeldung ? a.anmeldung < b.anmeldung : a.klasse < b.klasse;
  });
  return kinder;
}

std::vector<Antwort> Auskunft::antworten(const Kind& kind, const std::string& vonTag) {
  if (kind.anmeldung.empty() && version_ >= 4 && lesbar()) {
    Anweisung s(db_,
                "SELECT zeit, name, art, bereich, aufgabe, loesung, antwort, richtig,"
                " millisekunden, uid, partie, coalesce(klasse, ''), '' FROM antworten"
                " WHERE anmeldung IS NULL AND kind_schluessel(name) = ?1"
                " AND klasse IS nullif(?3, '') AND zeit >= ?2 ORDER BY zeit, id");
    s.binde(1, kindSchluessel(kind.name)).binde(2, vonTag).binde(3, kind.klasse);
    return antwortenLesen(s);
  }
  // A file older than classes has no answer of a class.
  if (kind.anmeldung.empty() && !kind.klasse.empty()) return {};
  if (kind.anmeldung.empty()) return antworten(kind.name, vonTag);
  if (!lesbar() || version_ < 4) return {};
  Anweisung s(db_,
              "SELECT zeit, name, art, bereich, aufgabe, loesung, antwort, richtig,"
              " millisekunden, uid, partie, coalesce(klasse, ''), anmeldung FROM antworten"
              " WHERE anmeldung = ?1"
              " AND zeit >= ?2 ORDER BY zeit, id");
  s.binde(1, anmeldungBereinigt(kind.anmeldung)).binde(2, vonTag);
  return antwortenLesen(s);
}

int Auskunft::loeschen(const Kind& kind) {
  if (version_ < 4 || !lesbar()) {
    if (kind.anmeldung.empty() && kind.klasse.empty()) return loeschen(kind.name);
    return lesbar() || zustand_ == Zustand::KeineDatei ? 0 : -1;
  }
  Anweisung s(db_, kind.anmeldung.empty()
                       ? "DELETE FROM antworten WHERE anmeldung IS NULL AND"
                         " kind_schluessel(name) = ?1 AND klasse IS nullif(?2, '')"
                       : "DELETE FROM antworten WHERE anmeldung = ?1");
  s.binde(1,
          kind.anmeldung.empty() ? kindSchluessel(kind.name) : anmeldungBereinigt(kind.anmeldung));
  if (kind.anmeldung.empty()) s.binde(2, kind.klasse);
  const int rc = s.ok() ? s.schritt() : s.status();
  if (rc != SQLITE_DONE) {
    fehler(rc);
    return -1;
  }
  return db_.geaendert();
}

}  // namespace zw::lernstand
