// zahlenwabe-schulserver: the administrator's command for a school's server.
// It connects as the administrator with libpq's usual options (PGHOST,
// PGDATABASE, ~/.pgpass, a service file ...), sets up the schema from the
// script built into it, and keeps the classes, the teachers and the class
// lists. Names reach the server only as bound values (the server quotes
// them as identifiers); passwords only as SCRAM verifiers.
#include <fcntl.h>
#include <libpq-fe.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "lernstand/aufbewahrung.h"
#include "schulserver/klassenimport.h"
#include "schulserver/libpq_loader.h"
#include "schulserver/schulserver.h"

namespace {

// The extern "C" name stays the plain global symbol although it is declared inside the unnamed
// namespace, so it links with the script built in elsewhere. einrichten reads it as one
// null-terminated text.
extern "C" const char* const zw_schulserver_skript;

using zw::lernstand::feldLiteral;

const char* const kHilfe =
    "Aufruf: zahlenwabe-schulserver [--verbindung VERBINDUNG] BEFEHL [--schule NAME] [--klassen "
    "KLASSEN]"
    " [--passwort-datei DATEI] [--mit-antworten] ...\n"
    "Richtet die Datenbank von Zahlenwabe auf dem Schulserver ein und verwaltet Klassen,\n"
    "Lehrkräfte und Klassenlisten. Verbindet sich als Administrator mit den üblichen\n"
    "Angaben von libpq (PGHOST, PGPORT, PGDATABASE, PGUSER, ~/.pgpass), zum Beispiel\n"
    "sudo -u postgres zahlenwabe-schulserver klassen\n"
    "\n"
    "Befehle:\n"
    "  einrichten [--schule NAME]      Datenbank einrichten oder auf den neuesten Stand bringen\n"
    "  klasse-anlegen KLASSE           eine Klasse anlegen\n"
    "  klasse-umbenennen ALT NEU       eine Klasse umbenennen (neues Schuljahr)\n"
    "  klasse-entfernen KLASSE [--mit-antworten]\n"
    "                                  eine Klasse entfernen\n"
    "  lehrkraft-anlegen NAME --klassen KLASSEN [--passwort-datei DATEI]\n"
    "                                  eine Lehrkraft mit eigener Anmeldung anlegen\n"
    "  lehrkraft-klassen NAME KLASSEN  die Klassen einer Lehrkraft festlegen\n"
    "  lehrkraft-entfernen NAME        eine Lehrkraft entfernen\n"
    "  schulleitung-anlegen NAME [--passwort-datei DATEI]\n"
    "                                  eine Schulleitung anlegen (sieht alle Klassen)\n"
    "  klassenliste-einlesen [KLASSE] DATEI\n"
    "                                  eine Klassenliste aus dem Sekretariat einlesen (CSV)\n"
    "  klassen                         die Klassen auflisten\n"
    "  lehrkraefte                     die Lehrkräfte und Schulleitungen auflisten\n"
    "  aufbewahrung [FRIST]            die Aufbewahrung der Antworten zeigen oder festlegen:\n"
    "                                  Monate nach der Antwort (12), schuljahr+1 (bis zum Ende\n"
    "                                  des folgenden Schuljahres; Schuljahre ab 1. August)\n"
    "                                  oder unbegrenzt\n"
    "  aufraeumen                      die Antworten und Vermerke löschen, deren Frist um ist\n"
    "                                  (der Timer zahlenwabe-schulserver-aufraeumen, täglich)\n"
    "\n"
    "Optionen:\n"
    "  --verbindung VERBINDUNG  Verbindungsangabe von libpq (\"host=... dbname=...\")\n"
    "  --schule NAME            Kürzel der Schule, Vorsilbe ihrer Rollen (gs-nord: gs_nord_kind)\n"
    "  --mit-antworten          die Antworten der Klasse mit löschen\n"
    "  --klassen KLASSEN        Klassen, durch Kommas getrennt (3a,3b)\n"
    "  --passwort-datei DATEI   das Passwort aus der ersten Zeile der Datei statt vom Terminal\n"
    "  -h, --help               diese Hilfe zeigen\n"
    "  --version                die Version zeigen\n"
    "\n"
    "Das Passwort einer Lehrkraft wird zweimal am Terminal erfragt (ohne Anzeige) oder aus\n"
    "einer Datei gelesen, nie auf der Befehlszeile; zum Server geht nur sein SCRAM-Prüfwert.\n";

// Carries a German message up to main, which prints it and ends with exit code 1. It does not
// derive from std::exception, so main needs a catch clause of its own for it.
struct Fehler {
  std::string text;
};

// Throws instead of exiting so that the stack unwinds: ~Verbindung then closes the connection, and
// the server rolls back whatever followed a BEGIN without its COMMIT. The commands that work in a
// transaction rely on this and send no ROLLBACK themselves.
[[noreturn]] void scheitern(const std::string& text) {
  throw Fehler{text};
}

using Ergebnis = std::unique_ptr<PGresult, decltype(&PQclear)>;

// Owns the one connection a run uses. It cannot be copied, because two owners would both call
// PQfinish on the same pointer. Results are held apart in Ergebnis, which frees them with PQclear.
class Verbindung {
 public:
  explicit Verbindung(const std::string& angabe) {
    const char* schluessel[] = {"dbname", "connect_timeout", "application_name", nullptr};
    const char* werte[] = {angabe.empty() ? nullptr : angabe.c_str(), "10",
                           "zahlenwabe-schulserver", nullptr};
    // Without a connection string the key dbname is not passed, so libpq takes the database from
    // PGDATABASE or its other defaults. The key put in its place has no effect while
    // application_name is set as well.
    if (angabe.empty()) schluessel[0] = "fallback_application_name", werte[0] = "zahlenwabe";
    // libpq is loaded at run time, so this must come before the first PQ call.
    if (std::string grund; !zw::lernstand::loadLibpq(grund))
      scheitern("Die Bibliothek für den Schulserver fehlt: " + grund);
    // The last argument lets libpq expand the value of dbname as a whole connection string. Later
    // entries win over earlier ones, so the timeout of 10 seconds and the application name here
    // override those in the user's string.
    pg_ = PQconnectdbParams(schluessel, werte, 1);
    if (PQstatus(pg_) != CONNECTION_OK)
      scheitern("Keine Verbindung zum Schulserver: " + std::string(PQerrorMessage(pg_)));
    // Limits for this session: a statement may run for 30 minutes, a wait for a lock ends after 30
    // seconds, and a transaction left idle is ended after 10 minutes, so that a stuck command does
    // not hold up the school's server for long.
    ausfuehren("SET statement_timeout = '30min'");
    ausfuehren("SET lock_timeout = '30s'");
    ausfuehren("SET idle_in_transaction_session_timeout = '10min'");
  }
  ~Verbindung() { PQfinish(pg_); }
  Verbindung(const Verbindung&) = delete;
  Verbindung& operator=(const Verbindung&) = delete;

  // Runs one statement with its values bound as $1, $2 and so on, sent as text. PQexecParams
  // accepts a single statement per call, which is why the schema script goes through skript().
  // Without `zustand` an error throws; with it the caller gets the SQLSTATE and the failed result,
  // and decides itself.
  Ergebnis ausfuehren(const std::string& sql, const std::vector<std::string>& werte = {},
                      std::string* zustand = nullptr) {
    // These pointers lead into the strings of `werte`, which the caller keeps alive until the call
    // returns.
    std::vector<const char*> w;
    for (const auto& x : werte) w.push_back(x.c_str());
    Ergebnis e(PQexecParams(pg_, sql.c_str(), static_cast<int>(w.size()), nullptr, w.data(),
                            nullptr, nullptr, 0),
               &PQclear);
    const auto s = PQresultStatus(e.get());
    if (s != PGRES_COMMAND_OK && s != PGRES_TUPLES_OK) {
      const char* z = PQresultErrorField(e.get(), PG_DIAG_SQLSTATE);
      if (zustand) {
        *zustand = z ? z : "";
        return e;
      }
      scheitern("Der Schulserver meldet: " + std::string(PQerrorMessage(pg_)));
    }
    if (zustand) zustand->clear();
    return e;
  }
  // Several statements in one (the schema script): no values.
  void skript(const std::string& sql) {
    // PQexec takes many statements in one string, stops at the first that fails and returns the
    // last result, so checking that one result covers the whole script.
    Ergebnis e(PQexec(pg_, sql.c_str()), &PQclear);
    if (PQresultStatus(e.get()) != PGRES_COMMAND_OK && PQresultStatus(e.get()) != PGRES_TUPLES_OK) {
      // Copied before the ROLLBACK, because the next command on the connection replaces the text
      // PQerrorMessage returns.
      const std::string meldung = PQerrorMessage(pg_);
      Ergebnis r(PQexec(pg_, "ROLLBACK"), &PQclear);
      scheitern("Die Einrichtung ist gescheitert, nichts wurde geändert: " + meldung);
    }
  }
  PGconn* pg() const { return pg_; }

 private:
  PGconn* pg_ = nullptr;
};

std::string text(const Ergebnis& e, int zeile, int spalte) {
  // PQgetvalue gives an empty string for SQL null, so a caller that must tell null from empty asks
  // PQgetisnull first.
  return PQgetvalue(e.get(), zeile, spalte);
}

// Returns the prefix of the school's role names and also serves as the check that the database is
// set up. Several commands call it for that check alone and drop the result, so that the user
// reads a hint to run einrichten instead of a raw SQL error.
std::string praefix(Verbindung& v) {
  std::string zustand;
  // min() without GROUP BY yields one row even from an empty table, with null in it. A missing
  // table shows up as an SQLSTATE instead; both cases lead to the same message.
  Ergebnis e = v.ausfuehren("SELECT min(praefix) FROM zw_schule", {}, &zustand);
  if (!zustand.empty() || PQgetisnull(e.get(), 0, 0))
    scheitern("Die Datenbank ist noch nicht eingerichtet (zahlenwabe-schulserver einrichten).");
  return text(e, 0, 0);
}

// A teacher's name as a part of a role name: lower case, "-" as "_".
std::string rollenTeil(const std::string& name) {
  std::string t;
  for (char c : name)
    t += c == '-' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The length is checked before t[0] is used as a letter. The check goes byte by byte, so an
  // umlaut in UTF-8 fails it: "Anna-Lena" becomes "anna_lena", while "Müller" is refused. As "-"
  // turns into "_", "a-b" and "a_b" name the same login.
  bool gut = !t.empty() && t.size() <= 30 && t[0] >= 'a' && t[0] <= 'z';
  for (char c : t) gut = gut && ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_');
  if (!gut)
    scheitern("„" + name +
              "“ taugt nicht als Anmeldename: erlaubt sind a bis z, Ziffern, „-“ und „_“, "
              "höchstens 30 Zeichen, am Anfang ein Buchstabe.");
  return t;
}

std::vector<std::string> klassenAus(const std::string& liste) {
  std::vector<std::string> klassen;
  std::stringstream s(liste);
  std::string teil;
  // Splits at commas: "3a,3b" gives two parts, and a comma at the very end adds no further part.
  // One bad name refuses the whole list, so no caller works with half of it.
  while (std::getline(s, teil, ',')) {
    const std::string k = zw::schulserver::klassenName(teil);
    if (k.empty()) scheitern("„" + teil + "“ ist kein Klassenname.");
    klassen.push_back(k);
  }
  if (klassen.empty()) scheitern("Keine Klasse angegeben.");
  return klassen;
}

// Overwrites a password before its memory is given back.
void vergessen(std::string& s) {
  // Writing through a volatile pointer keeps the compiler from dropping the loop as stores nobody
  // reads. clear() has to come last, since the loop runs up to size().
  volatile char* p = s.data();
  for (size_t i = 0; i < s.size(); ++i) p[i] = 0;
  s.clear();
}

// Reads a regular file whole, up to and including `hoechstens` bytes; a larger one is refused
// before memory is taken for it. It serves both password files and class lists, each with a limit
// of its own.
std::string dateiLesen(const std::string& pfad, size_t hoechstens) {
  const int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) scheitern("Die Datei „" + pfad + "“ lässt sich nicht lesen: " + std::strerror(errno));
  // The check asks the open descriptor, not the path, so it describes the very file that is read
  // below even if the path is replaced meanwhile. For a regular file st_size is also the length to
  // read.
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    scheitern("„" + pfad + "“ ist keine gewöhnliche Datei.");
  }
  if (static_cast<size_t>(st.st_size) > hoechstens) {
    ::close(fd);
    scheitern("Die Datei „" + pfad + "“ ist zu groß.");
  }
  std::string inhalt(static_cast<size_t>(st.st_size), '\0');
  size_t gelesen = 0;
  // read() may return less than asked for, so the loop goes on from `gelesen` until the buffer is
  // full or the file ends.
  while (gelesen < inhalt.size()) {
    const ssize_t n = ::read(fd, inhalt.data() + gelesen, inhalt.size() - gelesen);
    if (n <= 0) break;
    gelesen += static_cast<size_t>(n);
  }
  ::close(fd);
  // If the file shrank after fstat, this cuts off the zero bytes that were never filled.
  inhalt.resize(gelesen);
  return inhalt;
}

std::string passwortVomTerminal(const char* frage) {
  // Uses the terminal itself instead of standard input, so the question also works while input or
  // output is redirected. Without a terminal, as in a timer or script, the message points to
  // --passwort-datei.
  const int tty = ::open("/dev/tty", O_RDWR | O_CLOEXEC | O_NOCTTY);
  if (tty < 0) scheitern("Kein Terminal für das Passwort; --passwort-datei DATEI angeben.");
  termios alt{};
  ::tcgetattr(tty, &alt);
  termios still = alt;
  // Turns off the echo alone. Line mode stays on, so backspace still works and the password
  // arrives after Enter. As Enter is not shown either, a newline is written afterwards.
  still.c_lflag &= ~static_cast<tcflag_t>(ECHO);
  ::tcsetattr(tty, TCSAFLUSH, &still);
  (void)!::write(tty, frage, std::strlen(frage));
  std::string pw;
  char c = 0;
  while (::read(tty, &c, 1) == 1 && c != '\n' && pw.size() < 1024) pw += c;
  ::tcsetattr(tty, TCSAFLUSH, &alt);
  (void)!::write(tty, "\n", 1);
  ::close(tty);
  return pw;
}

// Gives back a password of at least 8 bytes or throws. The callers wipe it with vergessen() once
// they have used it; on the refusals here that happens before the throw.
std::string passwort(const std::optional<std::string>& datei) {
  std::string pw;
  if (datei) {
    pw = dateiLesen(*datei, 4096);
    // Keeps the first line. Looking for "\r" as well means that a file with Windows line ends does
    // not add a stray character to the password.
    const size_t ende = pw.find_first_of("\r\n");
    if (ende != std::string::npos) pw.resize(ende);
  } else {
    pw = passwortVomTerminal("Passwort: ");
    std::string nochmal = passwortVomTerminal("Passwort wiederholen: ");
    // The comparison is kept in a bool so that the second entry can be wiped before the result is
    // acted on.
    const bool gleich = pw == nochmal;
    vergessen(nochmal);
    if (!gleich) {
      vergessen(pw);
      scheitern("Die beiden Passwörter sind verschieden; nichts wurde angelegt.");
    }
  }
  if (pw.size() < 8) {
    vergessen(pw);
    scheitern("Das Passwort ist zu kurz (mindestens 8 Zeichen); nichts wurde angelegt.");
  }
  return pw;
}

// Replaces a teacher's classes with exactly this list. It needs an open transaction, which both
// callers begin: between the DELETE and the INSERT the teacher has no class, and an error there
// must bring the old rows back.
void klassenSetzen(Verbindung& v, const std::string& rolle,
                   const std::vector<std::string>& klassen) {
  // Asks for the missing names first, as the INSERT below would silently pass over a class that
  // does not exist. string_agg over no rows is null, so null means that every name was found.
  Ergebnis fehlt = v.ausfuehren(
      "SELECT string_agg(n, ', ') FROM unnest($1::text[]) n"
      " WHERE NOT EXISTS (SELECT FROM klassen k WHERE k.name = n)",
      {feldLiteral(klassen)});
  if (!PQgetisnull(fehlt.get(), 0, 0))
    scheitern("Diese Klassen gibt es nicht: " + text(fehlt, 0, 0) +
              " (zahlenwabe-schulserver klasse-anlegen); nichts wurde geändert.");
  // The INSERT picks rows from klassen, so a name given twice, as in "3a,3a", still selects its
  // class once.
  v.ausfuehren("DELETE FROM lehrkraft_klassen WHERE rolle = $1", {rolle});
  v.ausfuehren(
      "INSERT INTO lehrkraft_klassen(rolle, klasse) SELECT $1, klasse FROM klassen"
      " WHERE name = ANY($2::text[])",
      {rolle, feldLiteral(klassen)});
}

void rolleAnlegen(Verbindung& v, const std::string& gruppe, const std::string& name,
                  const std::vector<std::string>& klassen,
                  const std::optional<std::string>& datei) {
  // With the prefix gs_nord, the group lehrkraft and the name Anna-Lena this gives
  // gs_nord_lehrkraft_anna_lena. The server function below gets the group and the name part and
  // not this string, so both sides must build the same name for klassenSetzen to meet the new
  // role.
  const std::string rolle = praefix(v) + "_" + gruppe + "_" + rollenTeil(name);
  {
    // Checked before the password is asked for, so nobody types one twice for a login that is
    // already there.
    Ergebnis da = v.ausfuehren("SELECT FROM pg_roles WHERE rolname = $1", {rolle});
    if (PQntuples(da.get()) > 0) scheitern("Die Anmeldung „" + rolle + "“ gibt es schon.");
  }
  // Asked before BEGIN, so no transaction stands open while someone is typing.
  std::string pw = passwort(datei);
  // The verifier is computed here by libpq, so the password itself does not go to the server.
  // libpq allocates the result, which is why it is released with PQfreemem and not with delete.
  char* verifier = PQencryptPasswordConn(v.pg(), pw.c_str(), rolle.c_str(), "scram-sha-256");
  vergessen(pw);
  if (!verifier)
    scheitern("Das Passwort ließ sich nicht verschlüsseln: " + std::string(PQerrorMessage(v.pg())));
  std::string pruefwert = verifier;
  PQfreemem(verifier);
  // The role and its classes belong together: if a class is missing, klassenSetzen throws and the
  // role created a moment earlier is rolled back with it.
  v.ausfuehren("BEGIN");
  v.ausfuehren("SELECT zw_rolle_anlegen($1, $2, $3)", {gruppe, rollenTeil(name), pruefwert});
  if (!klassen.empty()) klassenSetzen(v, rolle, klassen);
  v.ausfuehren("COMMIT");
  std::cout << "Angelegt: " << rolle << " (Anmeldename im Lernstand-Fenster)\n";
}

// The command line after parsing. `werte` holds the arguments after the command in their order;
// the optional fields tell an option that was not given from one given with an empty value.
struct Aufruf {
  std::string befehl;
  std::vector<std::string> werte;
  std::string verbindung;
  std::optional<std::string> schule, klassen, passwortDatei;
  bool mitAntworten = false;
};

Aufruf lesen(int argc, char** argv) {
  Aufruf a;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    std::optional<std::string> wert;
    // Splits at the first "=", so a value may contain further ones: "--verbindung=host=db
    // dbname=x" gives the option --verbindung and the value "host=db dbname=x".
    if (arg.rfind("--", 0) == 0 && arg.find('=') != std::string::npos) {
      wert = arg.substr(arg.find('=') + 1);
      arg = arg.substr(0, arg.find('='));
    }
    // Returns the value after "=", or else takes the next argument and moves `i` past it, so that
    // the loop does not read it again as a command or option. An argument beginning with "-" is
    // accepted as a value here too.
    const auto naechster = [&]() -> std::string {
      if (wert) return *wert;
      if (i + 1 >= argc) scheitern(arg + " braucht einen Wert.");
      return argv[++i];
    };
    if (arg == "-h" || arg == "--help") {
      std::cout << kHilfe;
      // Ends before a Verbindung is made, so help and version need neither libpq nor a server.
      std::exit(0);
    } else if (arg == "--version") {
      // ZW_VERSION must be a string literal, because it is joined with its neighbours at compile
      // time.
      std::cout << "zahlenwabe-schulserver " ZW_VERSION "\n";
      std::exit(0);
    } else if (arg == "--verbindung") {
      a.verbindung = naechster();
    } else if (arg == "--schule") {
      a.schule = naechster();
    } else if (arg == "--klassen") {
      a.klassen = naechster();
    } else if (arg == "--passwort-datei") {
      a.passwortDatei = naechster();
    } else if (arg == "--mit-antworten" && !wert) {
      a.mitAntworten = true;
    } else if (arg == "--passwort") {
      // By now the text after "=" has been split off, so a password typed there does not appear in
      // the message.
      scheitern(
          "Ein Passwort gehört nicht auf die Befehlszeile; --passwort-datei DATEI oder "
          "ohne Angabe am Terminal.");
    } else if (!arg.empty() && arg[0] == '-') {
      scheitern("Unbekannte Option „" + arg + "“ (--help zeigt alle).");
    } else if (a.befehl.empty()) {
      // The first argument that is no option is the command and later ones are its values, so
      // options may stand before, between or after them.
      a.befehl = arg;
    } else {
      a.werte.push_back(arg);
    }
  }
  return a;
}

void genau(const Aufruf& a, size_t n) {
  if (a.werte.size() != n)
    scheitern(a.befehl + " braucht " + std::to_string(n) + " Angabe(n) (--help zeigt den Aufruf).");
}

std::string klasseGeprueft(const std::string& name) {
  // The callers go on with the name klassenName returns and not with the one typed, so that
  // looking up, creating and renaming a class compare the same spelling.
  const std::string k = zw::schulserver::klassenName(name);
  if (k.empty())
    scheitern("„" + name +
              "“ ist kein Klassenname (1 bis 20 Zeichen: Buchstaben, Ziffern, "
              "Leerzeichen, „-“, „.“, „_“).");
  if (k == "ohne Klasse") scheitern("„ohne Klasse“ ist für Antworten ohne Klasse vorbehalten.");
  return k;
}

// Runs the one command and returns the exit code; failures leave by exception. The command name is
// checked before connecting, the number of its values afterwards in its branch.
int ausfuehren(const Aufruf& a) {
  if (a.befehl.empty()) scheitern("Kein Befehl angegeben (--help zeigt alle).");
  // The names are used and the numbers are not. The end of this function handles lehrkraefte
  // without asking for its name, so a command added here without a branch of its own would print
  // the list of teachers. The help text needs the new command as well.
  static const std::map<std::string, int> bekannt = {{"einrichten", 0},
                                                     {"klasse-anlegen", 0},
                                                     {"klasse-umbenennen", 0},
                                                     {"klasse-entfernen", 0},
                                                     {"lehrkraft-anlegen", 0},
                                                     {"lehrkraft-klassen", 0},
                                                     {"lehrkraft-entfernen", 0},
                                                     {"schulleitung-anlegen", 0},
                                                     {"klassenliste-einlesen", 0},
                                                     {"klassen", 0},
                                                     {"lehrkraefte", 0},
                                                     {"aufbewahrung", 0},
                                                     {"aufraeumen", 0}};
  if (!bekannt.count(a.befehl))
    scheitern("Unbekannter Befehl „" + a.befehl + "“ (--help zeigt alle).");
  Verbindung v(a.verbindung);

  if (a.befehl == "einrichten") {
    genau(a, 0);
    // The third argument, false, sets the value for the session. Set for the transaction alone, it
    // would be gone when this statement ends, before the script runs. Without --schule it is
    // empty.
    v.ausfuehren("SELECT set_config('zahlenwabe.schule', $1, false)", {a.schule.value_or("")});
    std::string sql;
    std::stringstream s(zw_schulserver_skript);
    // Drops lines that begin with a backslash, such as "\set ON_ERROR_STOP on": these are commands
    // to psql, and the server, which gets the script directly here, understands SQL alone.
    for (std::string zeile; std::getline(s, zeile);)
      if (zeile.empty() || zeile[0] != '\\') sql += zeile + "\n";
    v.skript(sql);
    Ergebnis e = v.ausfuehren(
        "SELECT (SELECT max(version) FROM zw_schema), (SELECT min(praefix) FROM zw_schule)");
    std::cout << "Eingerichtet: Schema " << text(e, 0, 0) << ", Rollen " << text(e, 0, 1)
              << "_kind, " << text(e, 0, 1) << "_lehrkraft, " << text(e, 0, 1)
              << "_schulleitung.\n";
    return 0;
  }
  if (a.befehl == "aufbewahrung" || a.befehl == "aufraeumen") {
    // Comes first so that a database not yet set up gives the hint from praefix() and not an error
    // about the missing table zw_schema.
    praefix(v);
    Ergebnis version = v.ausfuehren("SELECT max(version) FROM zw_schema");
    if (std::stoi(text(version, 0, 0)) < 5)
      scheitern(
          "Die Datenbank kennt noch keine Aufbewahrung; zuerst zahlenwabe-schulserver "
          "einrichten.");
  }
  if (a.befehl == "aufbewahrung") {
    // Without a value the command just shows the period; with one it stores it and then shows what
    // the server now holds.
    if (a.werte.size() > 1) genau(a, 1);
    if (a.werte.size() == 1) {
      std::string wert = a.werte[0];
      // The lower-case copy lets "Unbegrenzt" match in any spelling; aufbewahrungLesen gets the
      // argument as it was typed.
      for (char& c : wert) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      const auto frist =
          wert == "unbegrenzt"
              ? std::optional<zw::lernstand::Aufbewahrung>(zw::lernstand::Aufbewahrung{})
              : zw::lernstand::aufbewahrungLesen(a.werte[0]);
      // An empty or blank argument is refused whatever aufbewahrungLesen makes of it, so an unset
      // variable in a script cannot change the period by accident.
      if (!frist || (wert.find_first_not_of(" \t") == std::string::npos))
        scheitern("„" + a.werte[0] +
                  "“ ist keine Frist: eine Zahl von Monaten (1 bis 1200), schuljahr+N "
                  "(0 bis 100) oder unbegrenzt.");
      using Art = zw::lernstand::Aufbewahrung::Art;
      // At most one of the two strings is filled, and nullif turns the empty one into null. Twelve
      // months give "12" and "", stored as 12 and null; unbegrenzt stores null twice. An earlier
      // period of the other kind is thus cleared in the same UPDATE.
      const std::string monate =
          frist->art == Art::Monate ? std::to_string(frist->anzahl) : std::string();
      const std::string schuljahre =
          frist->art == Art::Schuljahre ? std::to_string(frist->anzahl) : std::string();
      v.ausfuehren(
          "UPDATE zw_grenzen SET aufbewahrung_monate = nullif($1, '')::integer,"
          " aufbewahrung_schuljahre = nullif($2, '')::integer",
          {monate, schuljahre});
    }
    // Read back from the server, so the output shows what is in force there. Without a limit the
    // cut-off date is null, the comparison with it is never true, and the count is 0.
    Ergebnis e = v.ausfuehren(
        "SELECT min(aufbewahrung_monate), min(aufbewahrung_schuljahre),"
        " zw_aufbewahrt_ab(current_date),"
        " (SELECT count(*) FROM antworten WHERE wann < zw_aufbewahrt_ab(current_date))"
        " FROM zw_grenzen");
    // Stays at its default, which stands for unlimited as in the branch above, when both columns
    // are null.
    zw::lernstand::Aufbewahrung frist;
    if (!PQgetisnull(e.get(), 0, 0))
      frist = {zw::lernstand::Aufbewahrung::Art::Monate, std::stoi(text(e, 0, 0))};
    else if (!PQgetisnull(e.get(), 0, 1))
      frist = {zw::lernstand::Aufbewahrung::Art::Schuljahre, std::stoi(text(e, 0, 1))};
    std::string satz = zw::lernstand::aufbewahrungText(frist);
    if (frist.art == zw::lernstand::Aufbewahrung::Art::Unbegrenzt)
      satz = "Aufbewahrung: unbegrenzt.";
    std::cout << "Schulserver: " << satz << "\n";
    if (!PQgetisnull(e.get(), 0, 2))
      std::cout << "Heute aufbewahrt: die Antworten ab dem " << text(e, 0, 2)
                << "; älter und beim nächsten Aufräumen gelöscht: " << text(e, 0, 3) << ".\n";
    return 0;
  }
  if (a.befehl == "aufraeumen") {
    genau(a, 0);
    // The cut-off date comes from the same statement that deletes, so the date printed belongs to
    // this run. A null date means that no period is set.
    Ergebnis e = v.ausfuehren(
        "SELECT zw_aufbewahrt_ab(current_date), r.geloeschte_antworten, r.geloeschte_vermerke"
        " FROM zw_aufraeumen() r");
    if (PQgetisnull(e.get(), 0, 0)) {
      std::cout << "Aufbewahrung unbegrenzt: nichts gelöscht.\n";
      return 0;
    }
    std::cout << "Gelöscht: " << text(e, 0, 1) << " Antworten und " << text(e, 0, 2)
              << " Vermerke von vor dem " << text(e, 0, 0) << ".\n";
    return 0;
  }
  if (a.befehl == "klasse-anlegen") {
    genau(a, 1);
    const std::string k = klasseGeprueft(a.werte[0]);
    praefix(v);
    std::string zustand;
    // Takes the SQLSTATE itself in order to name the usual case: 23505 is PostgreSQL's code for a
    // violated unique constraint, here a class of that name. Looking first and inserting
    // afterwards would leave a gap for a second administrator.
    v.ausfuehren("INSERT INTO klassen(name) VALUES ($1)", {k}, &zustand);
    if (zustand == "23505") scheitern("Die Klasse „" + k + "“ gibt es schon.");
    if (!zustand.empty())
      scheitern("Der Schulserver meldet: " + std::string(PQerrorMessage(v.pg())));
    std::cout << "Klasse „" << k << "“ angelegt.\n";
    return 0;
  }
  if (a.befehl == "klasse-umbenennen") {
    genau(a, 2);
    const std::string alt = klasseGeprueft(a.werte[0]), neu = klasseGeprueft(a.werte[1]);
    std::string zustand;
    // Answers, class list and teachers refer to the class by its number, so changing the name in
    // this one row is enough. The row with number 0 is kept out of renaming, as it is out of
    // removal.
    Ergebnis e = v.ausfuehren("UPDATE klassen SET name = $2 WHERE name = $1 AND klasse <> 0",
                              {alt, neu}, &zustand);
    if (zustand == "23505") scheitern("Die Klasse „" + neu + "“ gibt es schon.");
    if (!zustand.empty())
      scheitern("Der Schulserver meldet: " + std::string(PQerrorMessage(v.pg())));
    // PQcmdTuples gives the number of changed rows as text. An UPDATE that finds no row is no
    // error in SQL, so this is where an unknown class is noticed.
    if (std::string(PQcmdTuples(e.get())) != "1")
      scheitern("Die Klasse „" + alt + "“ gibt es nicht.");
    std::cout << "Klasse „" << alt << "“ heißt jetzt „" << neu
              << "“; ihre Antworten, ihre Liste und ihre Lehrkräfte bleiben.\n";
    return 0;
  }
  if (a.befehl == "klasse-entfernen") {
    genau(a, 1);
    const std::string k = klasseGeprueft(a.werte[0]);
    v.ausfuehren("BEGIN");
    // FOR UPDATE locks the class row until COMMIT, so a rename or a second removal of the same
    // class has to wait. The count decides below whether --mit-antworten is needed.
    Ergebnis e = v.ausfuehren(
        "SELECT klasse, (SELECT count(*) FROM antworten a WHERE a.klasse = k.klasse)"
        " FROM klassen k WHERE name = $1 AND klasse <> 0 FOR UPDATE",
        {k});
    if (PQntuples(e.get()) != 1) scheitern("Die Klasse „" + k + "“ gibt es nicht.");
    const std::string id = text(e, 0, 0), anzahl = text(e, 0, 1);
    if (anzahl != "0" && !a.mitAntworten)
      scheitern("Die Klasse „" + k + "“ hat " + anzahl +
                " Antworten; sie bleibt. Mit --mit-antworten werden sie gelöscht.");
    // The rows that carry the class number go first and the class itself last, in one transaction,
    // so an error on the way leaves the class whole. The two tables of totals are emptied even
    // when the count of answers is 0.
    v.ausfuehren("DELETE FROM antworten WHERE klasse = $1", {id});
    v.ausfuehren("DELETE FROM antworten_je_tag WHERE klasse = $1", {id});
    v.ausfuehren("DELETE FROM antworten_je_kind WHERE klasse = $1", {id});
    v.ausfuehren("DELETE FROM klassen WHERE klasse = $1", {id});
    v.ausfuehren("COMMIT");
    std::cout << "Klasse „" << k << "“ entfernt (" << anzahl << " Antworten gelöscht).\n";
    return 0;
  }
  if (a.befehl == "lehrkraft-anlegen") {
    genau(a, 1);
    if (!a.klassen) scheitern("lehrkraft-anlegen braucht --klassen KLASSEN.");
    rolleAnlegen(v, "lehrkraft", a.werte[0], klassenAus(*a.klassen), a.passwortDatei);
    return 0;
  }
  if (a.befehl == "schulleitung-anlegen") {
    genau(a, 1);
    rolleAnlegen(v, "schulleitung", a.werte[0], {}, a.passwortDatei);
    return 0;
  }
  if (a.befehl == "lehrkraft-klassen") {
    genau(a, 2);
    const std::string rolle = praefix(v) + "_lehrkraft_" + rollenTeil(a.werte[0]);
    Ergebnis da = v.ausfuehren("SELECT FROM pg_roles WHERE rolname = $1", {rolle});
    // Checked here because lehrkraft_klassen would otherwise get rows for a mistyped name. The
    // role is built with the group lehrkraft, so a Schulleitung, which sees all classes anyway, is
    // not found.
    if (PQntuples(da.get()) != 1) scheitern("Die Lehrkraft „" + rolle + "“ gibt es nicht.");
    v.ausfuehren("BEGIN");
    klassenSetzen(v, rolle, klassenAus(a.werte[1]));
    v.ausfuehren("COMMIT");
    std::cout << rolle << ": " << a.werte[1] << "\n";
    return 0;
  }
  if (a.befehl == "lehrkraft-entfernen") {
    genau(a, 1);
    const std::string p = praefix(v), teil = rollenTeil(a.werte[0]);
    // The same name part can exist in both groups, and both logins are then removed. The result
    // has one row per role found, so the loop runs once or twice.
    Ergebnis e = v.ausfuehren("SELECT rolname FROM pg_roles WHERE rolname IN ($1, $2)",
                              {p + "_lehrkraft_" + teil, p + "_schulleitung_" + teil});
    if (PQntuples(e.get()) == 0) scheitern("Die Lehrkraft „" + a.werte[0] + "“ gibt es nicht.");
    for (int i = 0; i < PQntuples(e.get()); ++i) {
      v.ausfuehren("SELECT zw_rolle_entfernen($1)", {text(e, i, 0)});
      std::cout << "Entfernt: " << text(e, i, 0) << "\n";
    }
    return 0;
  }
  if (a.befehl == "klassenliste-einlesen") {
    if (a.werte.size() != 1 && a.werte.size() != 2)
      scheitern("klassenliste-einlesen braucht [KLASSE] DATEI.");
    // With two values the first is the class and the file comes last; with one, back() is still
    // the file and the class stays empty.
    const std::string klasse = a.werte.size() == 2 ? klasseGeprueft(a.werte[0]) : "";
    const std::string datei =
        dateiLesen(a.werte.back(), zw::schulserver::kKlassenimportHoechstBytes);
    const auto import = zw::schulserver::klassenlisteEinlesen(datei, klasse);
    // The file is judged before the database is touched. An error of the file as a whole ends
    // here, while single rejected rows are kept in import.abgelehnt and listed at the end.
    if (!import.fehler.empty()) scheitern(import.fehler + " Nichts wurde eingelesen.");
    praefix(v);
    std::vector<std::string> namen, klassen;
    // The two arrays must stay the same length, since unnest pairs them by position. Within the
    // statement `dazu` returns the rows really inserted: a child found there is "neu", one whose
    // class is unknown is "klasse", and the rest were on the list before.
    for (const auto& k : import.kinder) namen.push_back(k.name), klassen.push_back(k.klasse);
    // All rows in one statement: one answer per row, in the file's order.
    Ergebnis e = v.ausfuehren(
        "WITH z AS (SELECT * FROM unnest($1::text[], $2::text[]) WITH ORDINALITY AS z(name, kl, "
        "nr)),"
        " dazu AS (INSERT INTO klassenliste(klasse, schluessel, name)"
        "  SELECT DISTINCT ON (k.klasse, zw_schluessel(z.name)) k.klasse, zw_schluessel(z.name), "
        "z.name"
        "  FROM z JOIN klassen k ON k.name = z.kl"
        "  ON CONFLICT DO NOTHING RETURNING klasse, schluessel)"
        " SELECT z.nr, CASE WHEN k.klasse IS NULL THEN 'klasse'"
        "  WHEN EXISTS (SELECT FROM dazu d WHERE d.klasse = k.klasse"
        "   AND d.schluessel = zw_schluessel(z.name)) THEN 'neu' ELSE 'da' END"
        " FROM z LEFT JOIN klassen k ON k.name = z.kl ORDER BY z.nr",
        {feldLiteral(namen), feldLiteral(klassen)});
    int neu = 0, da = 0;
    std::vector<std::string> zeilen;
    std::ostringstream schon, abgelehnt;
    // Starts with the rows the parser rejected; the loop adds those whose class the server does
    // not know, so the total covers both lists printed below it.
    int abgelehntZahl = static_cast<int>(import.abgelehnt.size());
    for (int i = 0; i < PQntuples(e.get()); ++i) {
      // WITH ORDINALITY counts from 1 and the vector from 0, so row number 1 belongs to kinder[0].
      // This leads back to the line in the file, which the server was never sent.
      const auto& kind = import.kinder[static_cast<size_t>(std::stoi(text(e, i, 0)) - 1)];
      const std::string r = text(e, i, 1);
      if (r == "neu") {
        ++neu;
      } else if (r == "da") {
        ++da;
        schon << "  Zeile " << kind.zeile << ": " << kind.name << " (" << kind.klasse << ")\n";
      } else {
        ++abgelehntZahl;
        abgelehnt << "  Zeile " << kind.zeile << ": " << kind.name << " – die Klasse „"
                  << kind.klasse << "“ gibt es auf dem Schulserver nicht\n";
      }
    }
    for (const auto& x : import.abgelehnt)
      abgelehnt << "  Zeile " << x.zeile << ": " << x.name << " – " << x.grund << "\n";
    std::cout << "Hinzugefügt: " << neu << "\nSchon da: " << da << "\n"
              << schon.str() << "Abgelehnt: " << abgelehntZahl << "\n"
              << abgelehnt.str();
    return 0;
  }
  if (a.befehl == "klassen") {
    genau(a, 0);
    praefix(v);
    // false sorts before true, so ordering by "klasse = 0" first puts the class with number 0 at
    // the end of the list. coalesce gives 0 and an empty text for a class without answers or
    // teachers.
    Ergebnis e = v.ausfuehren(
        "SELECT k.name, (SELECT count(*) FROM klassenliste l WHERE l.klasse = k.klasse),"
        " (SELECT coalesce(sum(anzahl), 0) FROM antworten_je_kind j WHERE j.klasse = k.klasse),"
        " coalesce((SELECT string_agg(rolle, ', ' ORDER BY rolle) FROM lehrkraft_klassen t"
        "  WHERE t.klasse = k.klasse), '')"
        " FROM klassen k ORDER BY k.klasse = 0, k.name");
    std::cout << "Klasse\tKinder\tAntworten\tLehrkräfte\n";
    for (int i = 0; i < PQntuples(e.get()); ++i)
      std::cout << text(e, i, 0) << "\t" << text(e, i, 1) << "\t" << text(e, i, 2) << "\t"
                << text(e, i, 3) << "\n";
    return 0;
  }
  // lehrkraefte
  genau(a, 0);
  // Reached for lehrkraefte, the one known command without a branch above.
  const std::string p = praefix(v);
  // PostgreSQL counts a superuser as a member of every role and a role as a member of itself, so
  // superusers and the two group roles are excluded by name or flag. Someone in both groups is
  // listed as Schulleitung.
  Ergebnis e = v.ausfuehren(
      "SELECT r.rolname, CASE WHEN pg_has_role(r.oid, $2::name, 'MEMBER') THEN 'Schulleitung'"
      " ELSE 'Lehrkraft' END, coalesce((SELECT string_agg(k.name, ',' ORDER BY k.name)"
      " FROM lehrkraft_klassen t JOIN klassen k USING (klasse) WHERE t.rolle = r.rolname), '')"
      " FROM pg_roles r WHERE r.rolcanlogin AND NOT r.rolsuper AND r.rolname NOT IN ($1, $2)"
      " AND (pg_has_role(r.oid, $1::name, 'MEMBER')"
      " OR pg_has_role(r.oid, $2::name, 'MEMBER')) ORDER BY 1",
      {p + "_lehrkraft", p + "_schulleitung"});
  std::cout << "Anmeldung\tRolle\tKlassen\n";
  for (int i = 0; i < PQntuples(e.get()); ++i)
    std::cout << text(e, i, 0) << "\t" << text(e, i, 1) << "\t" << text(e, i, 2) << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Reading the arguments also happens inside the try, so a wrong option is reported like a failed
  // command. The second clause catches what the standard library throws, such as std::stoi on text
  // that is no number.
  try {
    return ausfuehren(lesen(argc, argv));
  } catch (const Fehler& f) {
    std::cerr << "zahlenwabe-schulserver: " << f.text << "\n";
    return 1;
  } catch (const std::exception& f) {
    std::cerr << "zahlenwabe-schulserver: " << f.what() << "\n";
    return 1;
  }
}
