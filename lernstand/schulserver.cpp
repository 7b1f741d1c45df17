/*
 * Keeps the libpq connection to the school's PostgreSQL server and turns its failures into a
 * ServerFehler and a German sentence. verbinden collects the connection values, connects and
 * checks the schema version; it has to succeed before ausfuehren can run statements. Ergebnis owns
 * a libpq result and gives its fields as text or numbers. The last failure stays in fehler_ and
 * detail_ after the connection is dropped, so the reason can still be shown.
 */
#include "lernstand/schulserver.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "common/uebersetzbar.h"
#include "settings/passwortdatei.h"

namespace zw::lernstand {

std::string serverFehlerText(ServerFehler fehler) {
  switch (fehler) {
    case ServerFehler::Keiner:
      return {};
    case ServerFehler::Ungueltig:
      return translate("Lernstand",
                       "Die Angabe LernstandServer in kauz.cfg ist keine gültige Verbindung.");
    case ServerFehler::PasswortDatei:
      return translate("Lernstand",
                       "Die Passwortdatei für den Schulserver fehlt oder darf von anderen "
                       "geändert werden; sie wird nicht benutzt.");
    case ServerFehler::FalschesPasswort:
      return translate("Lernstand",
                       "Der Schulserver hat die Anmeldung abgelehnt: Benutzer oder "
                       "Passwort ist falsch.");
    case ServerFehler::KeinRecht:
      return translate("Lernstand",
                       "Der Schulserver hat abgelehnt: Diese Rolle hat dazu kein Recht.");
    case ServerFehler::Unerreichbar:
      return translate("Lernstand", "Der Schulserver ist nicht erreichbar.");
    case ServerFehler::NeueresSchema:
      return translate("Lernstand",
                       "Die Datenbank auf dem Schulserver stammt von einer neueren Version von "
                       "Zahlenwabe. Dieses Programm liest und schreibt sie nicht.");
    case ServerFehler::KeinSchema:
      return translate("Lernstand",
                       "Auf dem Schulserver ist die Datenbank für Zahlenwabe nicht eingerichtet.");
    case ServerFehler::Sonstiges:
      return translate("Lernstand", "Der Schulserver hat die Anfrage abgelehnt.");
  }
  // Reached only by a value outside the cases above. Without a default label the compiler can warn
  // when a new ServerFehler has no sentence.
  return {};
}

// Returns the reason for refusing the file, or an empty text when it passes. stat follows symbolic
// links, so the target's type and mode count. Of the permissions only writing by others is tested:
// mode 0640 passes, 0642 does not.
std::string passwortDateiPruefen(const std::string& pfad) {
  struct stat info {};
  if (::stat(pfad.c_str(), &info) != 0) return "cannot read " + pfad + ": " + std::strerror(errno);
  if (!S_ISREG(info.st_mode)) return pfad + " is not a regular file";
  if (info.st_mode & S_IWOTH) return pfad + " may be written by others";
  return {};
}

Ergebnis& Ergebnis::operator=(Ergebnis&& o) noexcept {
  // Without this test, assigning an object to itself would clear the very result it is to keep.
  if (this != &o) {
    PQclear(r_);
    r_ = o.r_;
    // Leaves a single owner, so the result is not cleared twice.
    o.r_ = nullptr;
  }
  return *this;
}

bool Ergebnis::ok() const {
  if (!r_) return false;
  const ExecStatusType s = PQresultStatus(r_);
  // A SELECT that finds no rows also ends with PGRES_TUPLES_OK, so ok() does not promise a first
  // row.
  return s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK;
}

std::string Ergebnis::text(int zeile, int spalte) const {
  // A row or column past the end gives an empty text, and so does an SQL NULL; the text alone
  // cannot tell them apart.
  if (!r_ || zeile >= PQntuples(r_) || spalte >= PQnfields(r_)) return {};
  return std::string(PQgetvalue(r_, zeile, spalte),
                     static_cast<size_t>(PQgetlength(r_, zeile, spalte)));
}

long long Ergebnis::zahl(int zeile, int spalte) const {
  // atoll gives 0 for an empty text, so a missing value looks like a real 0. verbinden therefore
  // checks for an empty field before it compares the version.
  return std::atoll(text(zeile, spalte).c_str());
}

std::string Ergebnis::sqlState() const {
  const char* s = r_ ? PQresultErrorField(r_, PG_DIAG_SQLSTATE) : nullptr;
  // libpq gives null where a result carries no SQLSTATE, and a std::string must not be made from
  // null.
  return s ? s : "";
}

long long Ergebnis::geaendert() const {
  // For statements that report no row count libpq gives an empty text, which becomes 0.
  return r_ ? std::atoll(PQcmdTuples(r_)) : 0;
}

// The detail comes by value, so a caller can pass detail_ itself.
void Schulserver::fehlerSetzen(ServerFehler f, std::string detail) {
  fehler_ = f;
  detail_ = std::move(detail);
}

bool Schulserver::verbunden() const {
  // This is the state libpq last noticed; the server is not asked, so a broken line shows only
  // after the next statement.
  return conn_ && PQstatus(conn_) == CONNECTION_OK;
}

// Can be called again without harm, as conn_ is null afterwards. The stored error is left alone
// for the caller to read.
void Schulserver::trennen() {
  if (conn_) PQfinish(conn_);
  conn_ = nullptr;
  version_ = 0;
}

// Values are collected by rising priority: the connection text first, then what zugang gives
// separately. Every failure leaves the object unconnected with the reason set.
bool Schulserver::verbinden(const Zugang& zugang) {
  trennen();
  char* fehlerText = nullptr;
  PQconninfoOption* optionen = PQconninfoParse(zugang.verbindung.c_str(), &fehlerText);
  if (!optionen) {
    fehlerSetzen(ServerFehler::Ungueltig, fehlerText ? fehlerText : "");
    // The message was allocated by libpq and is released here, after fehlerSetzen has taken its
    // copy.
    PQfreemem(fehlerText);
    return false;
  }
  std::vector<std::string> schluessel, werte;
  // Replaces the value of a key already there, so each key occurs once and the later value wins:
  // user=a in the connection text and b as benutzer leave just b.
  const auto setzen = [&](const std::string& k, const std::string& w) {
    for (size_t i = 0; i < schluessel.size(); ++i)
      if (schluessel[i] == k) {
        werte[i] = w;
        return;
      }
    schluessel.push_back(k);
    werte.push_back(w);
  };
  for (PQconninfoOption* o = optionen; o->keyword; ++o)
    if (o->val && *o->val) setzen(o->keyword, o->val);
  PQconninfoFree(optionen);
  // A connection never waits longer than kVerbindenSekunden.
  int sekunden = kVerbindenSekunden;
  for (size_t i = 0; i < schluessel.size(); ++i)
    if (schluessel[i] == "connect_timeout") {
      const int n = std::atoi(werte[i].c_str());
      // Only a shorter limit is accepted. Zero and negative values mean waiting without end to
      // libpq, and atoi gives 0 for text that is no number.
      if (n > 0 && n < sekunden) sekunden = n;
    }
  setzen("connect_timeout", std::to_string(sekunden));
  if (!zugang.passwortDatei.empty()) {
    const std::string warum = passwortDateiPruefen(zugang.passwortDatei);
    if (!warum.empty()) {
      fehlerSetzen(ServerFehler::PasswortDatei, warum);
      return false;
    }
    setzen("passfile", zugang.passwortDatei);
  }
  if (!zugang.benutzer.empty()) setzen("user", zugang.benutzer);
  if (!zugang.passwort.empty()) setzen("password", zugang.passwort);
  // libpq reads only a password file of mode 0600 of the reading user; the
  // machine's one file for every login (readable by the pupils' group) is
  // read here and its password handed over in memory.
  if (!zugang.passwortDatei.empty() && zugang.passwort.empty()) {
    const auto wert = [&](const char* k) {
      for (size_t i = 0; i < schluessel.size(); ++i)
        if (schluessel[i] == k) return werte[i];
      return std::string();
    };
    // The lookup also needs the user, so it has to come after zugang.benutzer has been entered
    // above.
    const std::string host = wert("host").empty() ? wert("hostaddr") : wert("host");
    std::string passwort =
        PasswordFromFile(zugang.passwortDatei, host, wert("port"), wert("dbname"), wert("user"));
    // When no entry matches, no password is set and the passfile entered above is left to libpq.
    if (!passwort.empty()) setzen("password", passwort);
    EraseSecret(passwort);
  }
  setzen("application_name", "zahlenwabe");
  // These pointers refer to the strings in schluessel and werte, so no setzen may follow before
  // the connection is made. libpq finds the end by the null key.
  std::vector<const char*> k, w;
  for (size_t i = 0; i < schluessel.size(); ++i) {
    k.push_back(schluessel[i].c_str());
    w.push_back(werte[i].c_str());
  }
  k.push_back(nullptr);
  w.push_back(nullptr);
  // The final 0 keeps libpq from reading a dbname as a whole connection text of its own.
  conn_ = PQconnectdbParams(k.data(), w.data(), 0);
  // libpq keeps its own copy: none of the password stays here.
  for (size_t i = 0; i < schluessel.size(); ++i)
    if (schluessel[i] == "password") EraseSecret(werte[i]);
  if (!conn_) {
    fehlerSetzen(ServerFehler::Sonstiges, "out of memory");
    return false;
  }
  if (PQstatus(conn_) != CONNECTION_OK) {
    // The server answered a password with a refusal, or wanted one that no
    // one gave: the teacher's typo or a wrong password file.
    const bool passwort = PQconnectionUsedPassword(conn_) || PQconnectionNeedsPassword(conn_);
    fehlerSetzen(passwort ? ServerFehler::FalschesPasswort : ServerFehler::Unerreichbar,
                 PQerrorMessage(conn_));
    trennen();
    return false;
  }
  Ergebnis v = ausfuehren("SELECT max(version) FROM zw_schema");
  if (!v.ok()) {
    if (v.sqlState() == "42P01") fehlerSetzen(ServerFehler::KeinSchema, detail_);
    trennen();
    return false;
  }
  // max() over an empty table still gives one row, holding NULL. Without this check it would be
  // read as version 0 and pass the comparison below.
  if (v.leer(0, 0)) {
    fehlerSetzen(ServerFehler::KeinSchema, "zw_schema is empty");
    trennen();
    return false;
  }
  // Older and equal versions are accepted: a program that knows version 3 takes 2 and 3 and
  // refuses 4.
  if (v.zahl(0, 0) > kServerSchemaVersion) {
    fehlerSetzen(ServerFehler::NeueresSchema, "schema version " + v.text(0, 0));
    trennen();
    return false;
  }
  version_ = static_cast<int>(v.zahl(0, 0));
  fehlerSetzen(ServerFehler::Keiner, {});
  return true;
}

Ergebnis Schulserver::ausfuehren(const char* sql, const std::vector<std::string>& werte) {
  if (!conn_) {
    // An error already stored, such as a refused password, says more than "not connected" and is
    // kept.
    if (fehler_ == ServerFehler::Keiner) fehlerSetzen(ServerFehler::Unerreichbar, "not connected");
    return Ergebnis();
  }
  std::vector<const char*> w;
  // Values travel apart from the SQL text as $1, $2 and so on, and need no quoting. They are
  // passed as zero-terminated text, so an empty string arrives as empty, not as NULL.
  for (const std::string& s : werte) w.push_back(s.c_str());
  Ergebnis e(
      PQexecParams(conn_, sql, static_cast<int>(w.size()), nullptr, w.data(), nullptr, nullptr, 0));
  if (!e.ok()) {
    const std::string zustand = e.sqlState();
    ServerFehler f = ServerFehler::Sonstiges;
    // The connection is tested before the SQLSTATE, since a lost one has to be closed whatever the
    // statement reported.
    if (PQstatus(conn_) != CONNECTION_OK)
      f = ServerFehler::Unerreichbar;
    else if (zustand == "42501")
      f = ServerFehler::KeinRecht;
    else if (zustand == "42P01")
      f = ServerFehler::KeinSchema;
    // The message belongs to the connection, so it is copied before trennen frees it.
    fehlerSetzen(f, PQerrorMessage(conn_));
    if (f == ServerFehler::Unerreichbar) trennen();
  }
  return e;
}

// Builds a PostgreSQL array literal: the values a"b and c become {"a\"b","c"}, and an empty list
// becomes {}. Quoting each element keeps commas, braces, empty texts and the word NULL as plain
// values.
std::string feldLiteral(const std::vector<std::string>& werte) {
  std::string t = "{";
  for (size_t i = 0; i < werte.size(); ++i) {
    if (i) t += ',';
    t += '"';
    for (char c : werte[i]) {
      if (c == '"' || c == '\\') t += '\\';
      t += c;
    }
    t += '"';
  }
  return t + "}";
}

}  // namespace zw::lernstand
