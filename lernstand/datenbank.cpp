#include "lernstand/datenbank.h"

#include "lernstand/klassenliste.h"

namespace zw::lernstand {

namespace {

// kind_schluessel(name) in SQL: the child's key, so that the record's
// queries (and the children's index) find "Tom", " tom " and "TOM" as one
// child.
void schluesselFunktion(sqlite3_context* ctx, int, sqlite3_value** werte) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(werte[0]));
  if (!text) {
    sqlite3_result_null(ctx);
    return;
  }
  const std::string k =
      kindSchluessel(std::string_view(text, static_cast<size_t>(sqlite3_value_bytes(werte[0]))));
  sqlite3_result_text(ctx, k.data(), static_cast<int>(k.size()), SQLITE_TRANSIENT);
}

}  // namespace

Datenbank::~Datenbank() {
  schliessen();
}

Datenbank& Datenbank::operator=(Datenbank&& o) noexcept {
  if (this != &o) {
    schliessen();
    db_ = o.db_;
    o.db_ = nullptr;
  }
  return *this;
}

int Datenbank::oeffnen(const std::string& pfad, int flags) {
  schliessen();
  int rc = sqlite3_open_v2(pfad.c_str(), &db_, flags, nullptr);
  // A file is outside input: its schema may hold anything. Defensive, SQL
  // cannot corrupt the file on purpose (writable_schema and the like), and
  // without trust in the schema its triggers, views and defaults may call
  // no function with side effects.
  if (rc == SQLITE_OK) rc = sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  // Innocuous: the children's index may use it in a schema not trusted.
  if (rc == SQLITE_OK)
    rc = sqlite3_create_function_v2(db_, "kind_schluessel", 1,
                                    SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS, nullptr,
                                    &schluesselFunktion, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) schliessen();
  return rc;
}

void Datenbank::schliessen() {
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

int Datenbank::ausfuehren(const char* sql) {
  if (!db_) return SQLITE_MISUSE;
  return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
}

std::string Datenbank::fehlerText() const {
  return db_ ? sqlite3_errmsg(db_) : "keine Verbindung";
}

Anweisung::Anweisung(Datenbank& db, const char* sql) {
  status_ = db.offen() ? sqlite3_prepare_v2(db.roh(), sql, -1, &stmt_, nullptr) : SQLITE_MISUSE;
}

Anweisung::~Anweisung() {
  sqlite3_finalize(stmt_);
}

Anweisung& Anweisung::binde(int i, int64_t wert) {
  if (stmt_) sqlite3_bind_int64(stmt_, i, wert);
  return *this;
}

Anweisung& Anweisung::binde(int i, std::string_view text) {
  if (stmt_)
    sqlite3_bind_text(stmt_, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  return *this;
}

int Anweisung::schritt() {
  return stmt_ ? sqlite3_step(stmt_) : status_;
}

void Anweisung::zuruecksetzen() {
  if (!stmt_) return;
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

std::string Anweisung::text(int spalte) const {
  const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, spalte));
  // The byte count is asked for after the text, so it belongs to the UTF-8 form; NULL becomes an
  // empty string.
  return t ? std::string(t, static_cast<size_t>(sqlite3_column_bytes(stmt_, spalte))) : "";
}

}  // namespace zw::lernstand
