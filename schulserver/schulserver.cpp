/*
 * Carries the program's conversation with the school's PostgreSQL server through libpq.
 * Schulserver::verbinden turns a Zugang into libpq options, connects step by step, sets the
 * session's time limits and accepts the connection once the schema version is known to fit. After
 * that ausfuehren passes statements to ausfuehrenRoh, which sends and reads against one deadline
 * and hands back an Ergebnis owning the PGresult. Failures are kept as a ServerFehler with detail
 * and path, and serverFehlerText turns them into a sentence for the user. Losing the connection
 * also closes it, so verbinden has to run again before the next statement.
 */
#include "schulserver/schulserver.h"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "common/uebersetzbar.h"
#include "schulserver/libpq_loader.h"
#include "settings/passwortdatei.h"

namespace zw::lernstand {

// Only PasswortUnlesbar and TlsDatei put `pfad` into their sentence; the other cases ignore it.
// Keiner gives an empty text.
std::string serverFehlerText(ServerFehler fehler, const std::string& pfad) {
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
    case ServerFehler::PasswortUnlesbar:
      return formatText(translate("Lernstand",
                                  "Die Passwortdatei für den Schulserver (%1) kann nicht gelesen "
                                  "werden: Sie gehört einem anderen Benutzer oder ist für diesen "
                                  "Benutzer gesperrt."),
                        {pfad});
    case ServerFehler::Voll:
      return translate("Lernstand",
                       "Der Schulserver nimmt gerade keine Verbindung an (zu viele Verbindungen). "
                       "Die Antworten werden später gesendet.");
    case ServerFehler::TlsZertifikat:
      return translate("Lernstand",
                       "Der Schulserver ist nicht erreichbar: Sein Zertifikat ist nicht von der "
                       "angegebenen Zertifizierungsstelle unterschrieben.");
    case ServerFehler::TlsName:
      return translate("Lernstand",
                       "Der Schulserver ist nicht erreichbar: Sein Zertifikat gilt nicht für den "
                       "Namen in host=.");
    case ServerFehler::TlsDatei:
      return formatText(translate("Lernstand",
                                  "Der Schulserver ist nicht erreichbar: Die Datei der "
                                  "Zertifizierungsstelle (%1) fehlt."),
                        {pfad});
    case ServerFehler::FalschesPasswort:
      return translate("Lernstand",
                       "Der Schulserver hat die Anmeldung abgelehnt: Benutzer oder "
                       "Passwort ist falsch.");
    case ServerFehler::KeinTicket:
      return translate("Lernstand",
                       "Der Schulserver verlangt die Anmeldung mit Kerberos, aber es gibt kein "
                       "gültiges Ticket. Bitte neu anmelden; die Antworten werden später "
                       "gesendet.");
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
  // Reached only by a value that none of the cases names.
  return {};
}

// Overwrites the whole capacity, not just the current length: after a long secret was replaced by
// a shorter one, the tail of the long one still lies behind the end. OPENSSL_cleanse is used
// because a plain memset on memory about to be dropped may be optimised away.
void geheimVergessen(std::string& geheim) {
  if (geheim.capacity()) OPENSSL_cleanse(geheim.data(), geheim.capacity());
  geheim.clear();
}

void Zugang::passwortVergessen() {
  geheimVergessen(passwort);
}

// The old password is wiped before the new one is assigned, since the assignment may free the old
// buffer with its characters still in it. Without the self-check, assigning an object to itself
// would erase its password.
Zugang& Zugang::operator=(const Zugang& o) {
  if (this != &o) {
    verbindung = o.verbindung;
    passwortDatei = o.passwortDatei;
    benutzer = o.benutzer;
    passwortVergessen();
    passwort = o.passwort;
  }
  return *this;
}

// The password is copied and then wiped in the source, not moved: moving a short std::string, held
// inside the object itself, may leave its characters behind in `o`.
Zugang::Zugang(Zugang&& o) noexcept
    : verbindung(std::move(o.verbindung)),
      passwortDatei(std::move(o.passwortDatei)),
      benutzer(std::move(o.benutzer)),
      passwort(o.passwort) {
  o.passwortVergessen();
}

Zugang& Zugang::operator=(Zugang&& o) noexcept {
  if (this != &o) {
    verbindung = std::move(o.verbindung);
    passwortDatei = std::move(o.passwortDatei);
    benutzer = std::move(o.benutzer);
    passwortVergessen();
    passwort = o.passwort;
    o.passwortVergessen();
  }
  return *this;
}

// Checks the file in the order existence, kind, write permission, readability, and stops at the
// first failure. `detail` gets the technical reason and is emptied on success.
ServerFehler passwortDateiPruefen(const std::string& pfad, std::string& detail) {
  struct stat info {};
  if (::stat(pfad.c_str(), &info) != 0) {
    // errno is saved first, because building the text may change it. EACCES here means that a
    // directory on the way is closed to this user, so the file may well exist; other errors count
    // as a missing file.
    const int fehler = errno;
    detail = "cannot read " + pfad + ": " + std::strerror(fehler);
    return fehler == EACCES ? ServerFehler::PasswortUnlesbar : ServerFehler::PasswortDatei;
  }
  if (!S_ISREG(info.st_mode)) {
    detail = pfad + " is not a regular file";
    return ServerFehler::PasswortDatei;
  }
  if (info.st_mode & S_IWOTH) {
    detail = pfad + " may be written by others";
    return ServerFehler::PasswortDatei;
  }
  // Group and others may read it: the program reads the file itself (one
  // file for every login of a computer room, readable by the pupils' group).
  const int fd = ::open(pfad.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  // Opening is the real test of readability, as the mode bits alone do not tell what this user may
  // do. The descriptor is closed again at once; the content is read later by PasswordFromFile or
  // libpq.
  if (fd < 0) {
    const int fehler = errno;
    detail = "cannot read " + pfad + ": " + std::strerror(fehler);
    return ServerFehler::PasswortUnlesbar;
  }
  ::close(fd);
  detail.clear();
  return ServerFehler::Keiner;
}

namespace {

bool enthaelt(const std::string& text, std::initializer_list<const char*> teile) {
  for (const char* t : teile)
    if (text.find(t) != std::string::npos) return true;
  return false;
}

// Why a connection failed, from libpq's text (in English or, with Debian's
// translations, in German).
ServerFehler verbindungsFehler(const std::string& text, bool passwort) {
  // The texts are tried before the password flag, so a full server is not reported as a wrong
  // password: "sorry, too many clients already" gives Voll even when a password was sent.
  if (enthaelt(text, {"too many clients", "too many connections", "connection slots are reserved",
                      "zu viele Verbindungen", "Verbindungsslots"}))
    return ServerFehler::Voll;
  // GSSAPI encryption required, and no ticket (or an expired one) to do it.
  if (enthaelt(text, {"GSSAPI encryption required", "GSSAPI-Verschlüsselung",
                      "No Kerberos credentials", "credential cache", "Credential-Cache"}))
    return ServerFehler::KeinTicket;
  if (enthaelt(text, {"does not match host name", "stimmt nicht mit dem Hostnamen"}))
    return ServerFehler::TlsName;
  if (enthaelt(text, {"root certificate file", "Root-Zertifikat-Datei"}))
    return ServerFehler::TlsDatei;
  if (enthaelt(text, {"certificate verify failed", "self-signed certificate",
                      "self signed certificate", "unable to get local issuer"}))
    return ServerFehler::TlsZertifikat;
  // No known text matched: if a password was used or asked for, the login is blamed, otherwise the
  // network.
  return passwort ? ServerFehler::FalschesPasswort : ServerFehler::Unerreichbar;
}

}  // namespace

// An Ergebnis is the one owner of its PGresult. The held result is freed first and the source left
// empty, so that the same pointer is not cleared twice; PQclear accepts null.
Ergebnis& Ergebnis::operator=(Ergebnis&& o) noexcept {
  if (this != &o) {
    PQclear(r_);
    r_ = o.r_;
    o.r_ = nullptr;
  }
  return *this;
}

// An empty Ergebnis, as returned when the connection is lost, counts as failed. Both a command
// without rows and a query with zero rows count as success.
bool Ergebnis::ok() const {
  if (!r_) return false;
  const ExecStatusType s = PQresultStatus(r_);
  return s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK;
}

// A row or column past the end gives an empty text, and so does an SQL NULL; callers that must
// tell NULL apart ask leer first.
std::string Ergebnis::text(int zeile, int spalte) const {
  if (!r_ || zeile >= PQntuples(r_) || spalte >= PQnfields(r_)) return {};
  return std::string(PQgetvalue(r_, zeile, spalte),
                     static_cast<size_t>(PQgetlength(r_, zeile, spalte)));
}

// Gives 0 for a missing field, a NULL or a text that does not begin with a number, so 0 alone does
// not prove that the server sent a zero.
long long Ergebnis::zahl(int zeile, int spalte) const {
  return std::atoll(text(zeile, spalte).c_str());
}

// Empty when there is no result or when the error carries no SQLSTATE, as with errors raised by
// libpq itself.
std::string Ergebnis::sqlState() const {
  const char* s = r_ ? PQresultErrorField(r_, PG_DIAG_SQLSTATE) : nullptr;
  return s ? s : "";
}

// PQcmdTuples gives an empty string for commands that count no rows, which becomes 0 here.
long long Ergebnis::geaendert() const {
  return r_ ? std::atoll(PQcmdTuples(r_)) : 0;
}

// The parameters are taken by value, so a caller may pass detail_ itself, as verbinden does,
// without it being overwritten while in use.
void Schulserver::fehlerSetzen(ServerFehler f, std::string detail, std::string pfad) {
  fehler_ = f;
  detail_ = std::move(detail);
  pfad_ = std::move(pfad);
}

// Waits in slices of at most 100 ms so that a cancellation is noticed soon: with 250 ms left it
// polls about 100, 100 and 50 ms, then returns false. True also covers an error or hang-up on the
// socket, which the libpq call that follows then reports. A signal (EINTR) merely starts another
// round.
bool Schulserver::warten(bool lesen, std::chrono::steady_clock::time_point bis) const {
  for (;;) {
    if (abgebrochen()) return false;
    const auto jetzt = std::chrono::steady_clock::now();
    if (jetzt >= bis) return false;
    pollfd p{};
    p.fd = PQsocket(conn_);
    if (p.fd < 0) return false;
    p.events = lesen ? POLLIN : POLLOUT;
    const auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(bis - jetzt).count();
    const int n = ::poll(&p, 1, static_cast<int>(std::min<long long>(rest, 100)));
    if (n > 0) return true;
    if (n < 0 && errno != EINTR) return false;
  }
}

// PQstatus tells what libpq last knew and does not ask the server; a connection that has died
// since shows itself at the next statement.
bool Schulserver::verbunden() const {
  return conn_ && PQstatus(conn_) == CONNECTION_OK;
}

// Leaves fehler_, detail_ and pfad_ alone, so that the reason for closing can be set beforehand
// and still be read afterwards. May be called again without a connection.
void Schulserver::trennen() {
  if (conn_) PQfinish(conn_);
  conn_ = nullptr;
  version_ = 0;
}

// On every failure the object ends up without a connection, with version_ 0 and the reason set.
// The steps depend on each other: options from the string, then the program's own limits, then
// user and password, then the pointers handed to libpq.
bool Schulserver::verbinden(const Zugang& zugang) {
  trennen();
  if (std::string grund; !loadLibpq(grund)) {
    fehlerSetzen(ServerFehler::Sonstiges, grund);
    return false;
  }
  char* fehlerText = nullptr;
  PQconninfoOption* optionen = PQconninfoParse(zugang.verbindung.c_str(), &fehlerText);
  if (!optionen) {
    fehlerSetzen(ServerFehler::Ungueltig, fehlerText ? fehlerText : "");
    PQfreemem(fehlerText);
    return false;
  }
  std::vector<std::string> schluessel, werte;
  // Keeps each keyword once; a later call replaces the earlier value. This is how the limits and
  // the user given in `zugang` win over the connection string.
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
      // Zero or a negative value, which libpq would take as no limit, and values above
      // kVerbindenSekunden are ignored; a shorter wait is respected.
      if (n > 0 && n < sekunden) sekunden = n;
    }
  setzen("connect_timeout", std::to_string(sekunden));
  // A dead connection is noticed in seconds: TCP keep-alive probes, and a
  // limit on data that the other side does not acknowledge.
  setzen("keepalives", "1");
  // A silent connection is given up after about 3 + 3 * 2 = 9 seconds.
  setzen("keepalives_idle", "3");
  setzen("keepalives_interval", "2");
  setzen("keepalives_count", "3");
  // libpq expects this limit in milliseconds.
  setzen("tcp_user_timeout", std::to_string(kTcpSekunden * 1000));
  if (!zugang.passwortDatei.empty()) {
    std::string warum;
    const ServerFehler f = passwortDateiPruefen(zugang.passwortDatei, warum);
    if (f != ServerFehler::Keiner) {
      fehlerSetzen(f, warum, zugang.passwortDatei);
      return false;
    }
  }
  // A CA file that is not there is named as such.
  std::string modus, wurzel;
  for (size_t i = 0; i < schluessel.size(); ++i) {
    if (schluessel[i] == "sslmode") modus = werte[i];
    if (schluessel[i] == "sslrootcert") wurzel = werte[i];
  }
  // Only the verifying modes need a CA file. "system" is libpq's word for the system's own
  // certificate store, not a path, and without sslrootcert libpq's default place in the home
  // directory is checked.
  if ((modus == "verify-ca" || modus == "verify-full") && wurzel != "system") {
    if (wurzel.empty()) {
      const char* heim = std::getenv("HOME");
      wurzel = std::string(heim ? heim : "") + "/.postgresql/root.crt";
    }
    struct stat info {};
    if (::stat(wurzel.c_str(), &info) != 0) {
      fehlerSetzen(ServerFehler::TlsDatei, "no CA file " + wurzel, wurzel);
      return false;
    }
  }
  // Set before the password file is searched, because its lines are matched by user as well.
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
    // The host name is preferred for the match in the file; the numeric address serves when no
    // name is given.
    const std::string host = wert("host").empty() ? wert("hostaddr") : wert("host");
    std::string passwort =
        PasswordFromFile(zugang.passwortDatei, host, wert("port"), wert("dbname"), wert("user"));
    // No line for this connection: libpq looks for one as it always did.
    if (!passwort.empty())
      setzen("password", passwort);
    else
      setzen("passfile", zugang.passwortDatei);
    EraseSecret(passwort);
  } else if (!zugang.passwortDatei.empty()) {
    setzen("passfile", zugang.passwortDatei);
  }
  setzen("application_name", "zahlenwabe");
  // The pointers are collected after the last setzen: a further push_back could move the strings
  // and leave them dangling. libpq reads both lists up to the null entry.
  std::vector<const char*> k, w;
  for (size_t i = 0; i < schluessel.size(); ++i) {
    k.push_back(schluessel[i].c_str());
    w.push_back(werte[i].c_str());
  }
  k.push_back(nullptr);
  w.push_back(nullptr);
  // Connected step by step, so that the wait ends at the time or when
  // *abbruch_ says so.
  conn_ = PQconnectStartParams(k.data(), w.data(), 0);
  // libpq has made its own copies by now, so the values, the password among them, can be wiped;
  // `w` must not be used after this.
  for (std::string& wert : werte) geheimVergessen(wert);
  if (!conn_) {
    fehlerSetzen(ServerFehler::Sonstiges, "out of memory");
    return false;
  }
  // The step-by-step calls do not apply connect_timeout themselves, so this deadline enforces it
  // over the whole handshake.
  const auto bis = std::chrono::steady_clock::now() + std::chrono::seconds(sekunden);
  // libpq's protocol asks for the first wait to be for writing, before PQconnectPoll is called at
  // all.
  PostgresPollingStatusType schritt = PGRES_POLLING_WRITING;
  while (PQstatus(conn_) != CONNECTION_BAD && schritt != PGRES_POLLING_OK &&
         schritt != PGRES_POLLING_FAILED) {
    if (!warten(schritt == PGRES_POLLING_READING, bis)) {
      fehlerSetzen(ServerFehler::Unerreichbar, abgebrochen() ? "cancelled" : "timeout");
      trennen();
      return false;
    }
    schritt = PQconnectPoll(conn_);
  }
  if (PQstatus(conn_) != CONNECTION_OK) {
    // The server answered a password with a refusal, or wanted one that no
    // one gave: the teacher's typo or a wrong password file. A full server
    // and a refused certificate are named as such.
    const bool passwort = PQconnectionUsedPassword(conn_) || PQconnectionNeedsPassword(conn_);
    // Copied before trennen, which frees the connection together with its message.
    const std::string text = PQerrorMessage(conn_);
    fehlerSetzen(verbindungsFehler(text, passwort), text);
    trennen();
    return false;
  }
  // The limits of every statement on this connection.
  {
    const std::string grenzen = "SET statement_timeout = '" + std::to_string(kAnweisungSekunden) +
                                "s'; SET lock_timeout = '" + std::to_string(kSperreSekunden) +
                                "s'; SET idle_in_transaction_session_timeout = '" +
                                std::to_string(kOffeneTransaktionSekunden) + "s'";
    // Goes through ausfuehrenRoh without parameters, as the extended protocol used with parameters
    // takes a single statement and this text holds three. The error is already set there.
    if (!ausfuehrenRoh(grenzen.c_str(), nullptr).ok()) {
      trennen();
      return false;
    }
  }
  Ergebnis v = ausfuehren("SELECT max(version) FROM zw_schema");
  if (!v.ok()) {
    if (v.sqlState() == "42P01") fehlerSetzen(ServerFehler::KeinSchema, detail_);
    trennen();
    return false;
  }
  // max() over an empty table still returns one row, holding NULL; zahl would make it 0 and let it
  // pass as an old schema.
  if (v.leer(0, 0)) {
    fehlerSetzen(ServerFehler::KeinSchema, "zw_schema is empty");
    trennen();
    return false;
  }
  // An older schema is accepted; its number stays in version_ so that callers can see what the
  // server offers.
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
  return ausfuehrenRoh(sql, &werte);
}

// Null `werte` means the simple protocol, which allows several statements in `sql`; otherwise the
// values are bound as text, even when the list is empty. A success leaves fehler_ as it was, so
// the error has a meaning only after a failed result.
Ergebnis Schulserver::ausfuehrenRoh(const char* sql, const std::vector<std::string>* werte) {
  if (!conn_) {
    // An earlier reason, such as a wrong password, is kept, as it says more than "not connected".
    if (fehler_ == ServerFehler::Keiner) fehlerSetzen(ServerFehler::Unerreichbar, "not connected");
    return Ergebnis();
  }
  // Sent and read without blocking: a server that stops answering is given
  // up after kAntwortSekunden, or at once when *abbruch_ says so.
  std::vector<const char*> w;
  if (werte)
    for (const std::string& s : *werte) w.push_back(s.c_str());
  const bool gesendet = werte ? PQsendQueryParams(conn_, sql, static_cast<int>(w.size()), nullptr,
                                                  w.data(), nullptr, nullptr, 0) == 1
                              : PQsendQuery(conn_, sql) == 1;
  // One deadline for sending and reading together, not a new one for each result.
  const auto bis = std::chrono::steady_clock::now() + std::chrono::seconds(kAntwortSekunden);
  bool tot = !gesendet || PQsetnonblocking(conn_, 1) != 0;
  while (!tot) {
    // 0 means that everything has gone out, 1 that data is still waiting for the socket, and a
    // negative value an error.
    const int rest = PQflush(conn_);
    if (rest == 0) break;
    if (rest < 0 || !warten(false, bis)) tot = true;
  }
  Ergebnis letztes;
  while (!tot) {
    // PQgetResult would block while libpq is busy, so input is taken in until a result is
    // complete.
    while (!tot && PQisBusy(conn_)) {
      if (!warten(true, bis) || PQconsumeInput(conn_) != 1) tot = true;
    }
    if (tot) break;
    PGresult* r = PQgetResult(conn_);
    // Null marks the end of the statement; reading up to it is needed before the connection takes
    // the next one.
    if (!r) break;
    // Of several statements, the first failure or else the last result.
    if (letztes.ok() || !letztes.gueltig())
      letztes = Ergebnis(r);
    else
      PQclear(r);
  }
  // With replies possibly still outstanding, the connection cannot be used again and is closed,
  // after its message has been read. The server may have carried out the statement all the same,
  // so the empty result does not prove that nothing changed.
  if (tot) {
    fehlerSetzen(ServerFehler::Unerreichbar,
                 abgebrochen() ? std::string("cancelled") : std::string(PQerrorMessage(conn_)));
    trennen();
    return Ergebnis();
  }
  if (!letztes.ok()) {
    // The SQLSTATE is used here because, unlike the message, it does not depend on the server's
    // language.
    const std::string zustand = letztes.sqlState();
    ServerFehler f = ServerFehler::Sonstiges;
    if (PQstatus(conn_) != CONNECTION_OK)
      f = ServerFehler::Unerreichbar;
    else if (zustand == "42501")
      f = ServerFehler::KeinRecht;
    else if (zustand == "42P01")
      f = ServerFehler::KeinSchema;
    else if (zustand == "53300")
      f = ServerFehler::Voll;
    else if (zustand == "57014" || zustand == "55P03" || zustand == "25P03" ||
             zustand.rfind("08", 0) == 0)
      // A statement cut off by its limit or a lost connection: tried again later.
      f = ServerFehler::Unerreichbar;
    fehlerSetzen(f, PQerrorMessage(conn_));
    // Also closes a connection that still works, for instance after a lock timeout (55P03), so the
    // retry begins with verbinden.
    if (f == ServerFehler::Unerreichbar) trennen();
  }
  return letztes;
}

// Builds a PostgreSQL array literal to be passed as one bound value: the names a"b and c become
// {"a\"b","c"}, and an empty list becomes {}. Every element is quoted, so commas, braces, an empty
// name or the word NULL stay plain text. Single quotes are not escaped, so the result is not meant
// to be pasted into SQL.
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
