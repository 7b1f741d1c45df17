#pragma once
// The school's server: a PostgreSQL database that every machine sends its
// answers to and the teacher reads the class from. A small RAII wrapper over
// libpq's C interface; every statement goes with bound values. Nothing else
// of the program talks to libpq.
#include <libpq-fe.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zw::lernstand {

// The schema this program knows on the server (table zw_schema); a server of
// a higher version is neither written nor read. Versions 1 and 2 are still
// used: a machine then adds its answers itself, the views go by the name as
// written; on version 1 the class overview counts the answers themselves,
// and the class list stays on the machines.
inline constexpr int kServerSchemaVersion = 5;
// The longest wait for a connection, in seconds: a larger or missing
// connect_timeout in the connection string is cut to this.
inline constexpr int kVerbindenSekunden = 3;
// Every connection's limits on the server (statement_timeout, lock_timeout,
// idle_in_transaction_session_timeout), in seconds.
inline constexpr int kAnweisungSekunden = 10;
inline constexpr int kSperreSekunden = 3;
inline constexpr int kOffeneTransaktionSekunden = 10;
// The longest this program waits for the server's answer to a statement;
// then the connection counts as dead and is closed.
inline constexpr int kAntwortSekunden = kAnweisungSekunden + 3;
// A dead connection is noticed by TCP within this (keep-alive and
// tcp_user_timeout), in seconds.
inline constexpr int kTcpSekunden = 10;

// Why the server could not be used.
enum class ServerFehler {
  Keiner,
  Ungueltig,         // LernstandServer= is not a connection string libpq reads
  PasswortDatei,     // the password file is missing or others may write it
  PasswortUnlesbar,  // the password file cannot be read by this user
  FalschesPasswort,  // the server refused the password (or wanted one)
  KeinTicket,        // gssencmode=require, but no valid Kerberos ticket to log in with
  KeinRecht,         // the role may not do this
  Unerreichbar,      // no answer in time, connection refused or lost
  Voll,              // the server takes no more connections now
  TlsZertifikat,     // the server's certificate is not signed by the CA named
  TlsName,           // the certificate is not for the name in host=
  TlsDatei,          // the CA file named (or ~/.postgresql/root.crt) is missing
  NeueresSchema,     // the server's schema is newer than this program's
  KeinSchema,        // the database holds no Zahlenwabe schema
  Sonstiges,
};

// The German sentence for the user; empty for Keiner. `pfad` is the file the
// failure is about (the password file, the CA file), where there is one.
std::string serverFehlerText(ServerFehler fehler, const std::string& pfad = {});

// How to reach the server: the connection string or URI from kauz.cfg, the
// password file named there (may be empty), and for the teacher the role and
// the typed password (kept only in memory, overwritten when it goes).
struct Zugang {
  std::string verbindung;
  std::string passwortDatei;
  std::string benutzer;
  std::string passwort;
  ~Zugang() { passwortVergessen(); }
  Zugang() = default;
  Zugang(const Zugang&) = default;
  Zugang& operator=(const Zugang& o);
  Zugang(Zugang&& o) noexcept;
  Zugang& operator=(Zugang&& o) noexcept;
  // Overwrites the password's memory and empties it.
  void passwortVergessen();
};

// Overwrites a secret's memory (also the part past its length) and empties it.
void geheimVergessen(std::string& geheim);

// Keiner when the password file may be used; else why not (the detail in
// English, for the log). Refused: not a regular file, writable by others
// (PasswortDatei); not readable by this user (PasswortUnlesbar). A file that
// group or others may read is used: the program reads it itself, libpq would
// not.
ServerFehler passwortDateiPruefen(const std::string& pfad, std::string& detail);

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
  // Whether the server answered at all.
  bool gueltig() const { return r_ != nullptr; }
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
  // While *abbruch is true, a connection attempt or a statement in flight
  // gives up within a tenth of a second (Unerreichbar); nullptr: none.
  void abbruchSetzen(const std::atomic<bool>* abbruch) { abbruch_ = abbruch; }

  // Runs a statement with its values bound ($1, $2, ...). A failure sets
  // fehler(); a lost connection is closed.
  Ergebnis ausfuehren(const char* sql, const std::vector<std::string>& werte = {});

  ServerFehler fehler() const { return fehler_; }
  // The server's schema version once connected (1 to 3), else 0.
  int schemaVersion() const { return version_; }
  // libpq's or the server's own text of the last failure (for the log).
  const std::string& detail() const { return detail_; }
  // The sentence for the user about the last failure (with the file's path
  // where it is about a file); empty without one.
  std::string meldung() const { return serverFehlerText(fehler_, pfad_); }

 private:
  void fehlerSetzen(ServerFehler f, std::string detail, std::string pfad = {});
  bool abgebrochen() const { return abbruch_ && abbruch_->load(); }
  // ausfuehren with bound values, or (werte nullptr) SQL of several
  // statements without values.
  Ergebnis ausfuehrenRoh(const char* sql, const std::vector<std::string>* werte);
  // Waits until the socket is readable or writable (lesen), or the time or
  // *abbruch_ runs out; false then.
  bool warten(bool lesen, std::chrono::steady_clock::time_point bis) const;

  const std::atomic<bool>* abbruch_ = nullptr;
  std::string pfad_;
  PGconn* conn_ = nullptr;
  int version_ = 0;
  ServerFehler fehler_ = ServerFehler::Keiner;
  std::string detail_;
};

// An array literal of PostgreSQL ({"a","b"}) holding the texts as they are,
// for one bound value that carries many rows.
std::string feldLiteral(const std::vector<std::string>& werte);

}  // namespace zw::lernstand
