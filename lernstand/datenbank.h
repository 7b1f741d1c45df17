#pragma once
// A small RAII wrapper over SQLite's C interface: a connection and prepared
// statements with bound values. Nothing else of the program goes to SQLite
// directly.
#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace zw::lernstand {

class Anweisung;

class Datenbank {
 public:
  Datenbank() = default;
  ~Datenbank();
  Datenbank(const Datenbank&) = delete;
  Datenbank& operator=(const Datenbank&) = delete;
  Datenbank(Datenbank&& o) noexcept : db_(o.db_) { o.db_ = nullptr; }
  Datenbank& operator=(Datenbank&& o) noexcept;

  // Opens the file with sqlite3_open_v2's flags, defensive and without trust
  // in the file's schema; returns SQLite's result code.
  int oeffnen(const std::string& pfad, int flags);
  void schliessen();
  bool offen() const { return db_ != nullptr; }
  sqlite3* roh() const { return db_; }

  // Runs SQL without values (schema, pragmas, transactions).
  int ausfuehren(const char* sql);
  int busyTimeout(int ms) { return sqlite3_busy_timeout(db_, ms); }
  // SQLite's own text of the last error (English; for logs, not for users).
  std::string fehlerText() const;
  int64_t letzteId() const { return sqlite3_last_insert_rowid(db_); }
  int geaendert() const { return sqlite3_changes(db_); }

 private:
  sqlite3* db_ = nullptr;
};

// A prepared statement. Values are bound, never pasted into the SQL.
class Anweisung {
 public:
  Anweisung(Datenbank& db, const char* sql);
  ~Anweisung();
  Anweisung(const Anweisung&) = delete;
  Anweisung& operator=(const Anweisung&) = delete;

  // SQLite's result of preparing (SQLITE_OK when usable).
  int status() const { return status_; }
  bool ok() const { return status_ == SQLITE_OK; }

  // Binding counts from 1, as in SQLite.
  Anweisung& binde(int i, int64_t wert);
  Anweisung& binde(int i, std::string_view text);
  // SQLITE_ROW, SQLITE_DONE or an error.
  int schritt();
  // Ready for the next run with new values.
  void zuruecksetzen();

  int64_t zahl(int spalte) const { return sqlite3_column_int64(stmt_, spalte); }
  std::string text(int spalte) const;

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int status_ = SQLITE_OK;
};

}  // namespace zw::lernstand
