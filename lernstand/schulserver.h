#pragma once
// The school's server: a PostgreSQL database that every machine sends its
// answers to and the teacher reads the class from. A small RAII wrapper over
// libpq's C interface; every statement goes with bound values. Nothing else
// of the program talks to libpq.
#include <libpq-fe.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zw::lernstand {

// The schema this program knows on the server (table zw_schema); a server of
// a higher version is neither written nor read. Version 1 (answers only) is
// still used: the class overview then counts the answers themselves, and
// the class list stays on the machines.
inline constexpr int kServerSchemaVersion = 2;
// The longest wait for a connection, in seconds: a larger or missing
// connect_timeout in the connection string is cut to this.
inline constexpr int kVerbindenSekunden = 3;

// Why the server could not be used.
enum class ServerFehler {
  Keiner,
  Ungueltig,         // LernstandServer= is not a connection string libpq reads
  PasswortDatei,     // the password file is missing or others may write it
  FalschesPasswort,  // the server refused the password (or wanted one)
  KeinRecht,         // the role may not do this
  Unerreichbar,      // no answer in time, connection refused or lost
  NeueresSchema,     // the server's schema is newer than this program's
  KeinSchema,        // the database holds no Zahlenwabe schema
  Sonstiges,
};

// The German sentence for the user; empty for Keiner.
std::string serverFehlerText(ServerFehler fehler);

// How to reach the server: the connection string or URI from kauz.cfg, the
// password file named there (may be empty), and for the teacher the role and
// the typed password (kept only in memory).
struct Zugang {
  std::string verbindung;
  std::string passwortDatei;
  std::string benutzer;
  std::string passwort;
};

// Empty when the password file may be used; else why not (in English, for
// the log). Refused: not a regular file, or writable by others than its
// owner, root and its group.
std::string passwortDateiPruefen(const std::string& pfad);

// The result of one statement.
class Ergebnis {
 public:
  explicit Ergebnis(PGresult* r = nullptr) : r_(r) {}
  ~Ergebnis() { PQclear(r_); }
  Ergebnis(Ergebnis&& o) noexcept : r_(o.r_) { o.r_ = nullptr; }
  Ergebnis& operator=(Ergebnis&& o) noexcept;
  Ergebnis(const Ergebnis&) = delete;
  Ergebnis& operator=(const Ergebnis&) = delete;

  bool ok() const;
  int zeilen() const { return r_ ? PQntuples(r_) : 0; }
  std::string text(int zeile, int spalte) const;
  long long zahl(int zeile, int spalte) const;
  bool leer(int zeile, int spalte) const { return PQgetisnull(r_, zeile, spalte) != 0; }
  // The statement's SQLSTATE ("42501"), empty without one.
  std::string sqlState() const;
  long long geaendert() const;

 private:
  PGresult* r_;
};

class Schulserver {
 public:
  Schulserver() = default;
  ~Schulserver() { trennen(); }
  Schulserver(const Schulserver&) = delete;
  Schulserver& operator=(const Schulserver&) = delete;

  // Connects (waiting at most kVerbindenSekunden) and checks the schema
  // version; false with fehler() set when the server cannot be used.
  bool verbinden(const Zugang& zugang);
  void trennen();
  bool verbunden() const;

  // Runs a statement with its values bound ($1, $2, ...). A failure sets
  // fehler(); a lost connection is closed.
  Ergebnis ausfuehren(const char* sql, const std::vector<std::string>& werte = {});

  ServerFehler fehler() const { return fehler_; }
  // The server's schema version once connected (1 or 2), else 0.
  int schemaVersion() const { return version_; }
  // libpq's or the server's own text of the last failure (for the log).
  const std::string& detail() const { return detail_; }

 private:
  void fehlerSetzen(ServerFehler f, std::string detail);

  PGconn* conn_ = nullptr;
  int version_ = 0;
  ServerFehler fehler_ = ServerFehler::Keiner;
  std::string detail_;
};

// An array literal of PostgreSQL ({"a","b"}) holding the texts as they are,
// for one bound value that carries many rows.
std::string feldLiteral(const std::vector<std::string>& werte);

}  // namespace zw::lernstand
