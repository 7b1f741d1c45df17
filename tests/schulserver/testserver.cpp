#include "testserver.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#ifndef ZW_SCHULSERVER_SQL
#error "ZW_SCHULSERVER_SQL names the schema script"
#endif

namespace zw::lernstand {

namespace {

// The trailing slash matters, as program names are appended directly.
const std::string kBin = "/usr/lib/postgresql/15/bin/";

// Runs the command through the shell and returns its standard output; error output is included
// when the command itself says 2>&1. The status is the wait status from pclose, not the plain exit
// code: exit 1 arrives as 256. Callers therefore compare it with 0 and nothing else.
std::string ausgabe(const std::string& befehl, int& status) {
  std::string text;
  FILE* p = ::popen(befehl.c_str(), "r");
  if (!p) {
    status = -1;
    return text;
  }
  char puffer[4096];
  size_t n;
  while ((n = std::fread(puffer, 1, sizeof puffer, p)) > 0) text.append(puffer, n);
  status = ::pclose(p);
  return text;
}

// A file that cannot be opened gives an empty text, so error messages can include a log that may
// not exist yet.
std::string dateiText(const std::string& pfad) {
  std::ifstream f(pfad);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

}  // namespace

// The order is fixed: the cluster must exist before it starts, the database before the schema
// script connects to it, and the roles before their passwords are set.
TestServer::TestServer() {
  char muster[] = "/tmp/zw_pg_XXXXXX";
  if (!::mkdtemp(muster)) throw std::runtime_error("mkdtemp failed");
  ordner_ = muster;
  port_ = freierPort();
  int status = 0;
  // initdb refuses to run as root, and mkdtemp's folder belongs to the caller with mode 0700, so
  // it goes to postgres first. Socket connections are trusted, which lets psql log in without a
  // password; TCP connections must use SCRAM.
  const std::string log = ausgabe(
      "chown postgres: " + ordner_ + " && runuser -u postgres -- " + kBin + "initdb -D " + ordner_ +
          "/data -U postgres -A trust --auth-host=scram-sha-256 -E UTF8 --no-locale" +
          " --no-sync 2>&1",
      status);
  if (status != 0) {
    // The destructor does not run for an object whose constructor throws, so the folder is removed
    // here.
    std::filesystem::remove_all(ordner_);
    throw std::runtime_error("initdb failed (is Debian's postgresql installed?):\n" + log);
  }
  starten();
  sql("CREATE DATABASE zahlenwabe");
  if (!schemaSkript()) throw std::runtime_error("the schema script failed");
  // A new cluster has no such roles, so the script must have created them; ALTER ROLE on a missing
  // role makes sql() throw.
  sql(std::string("ALTER ROLE zw_kind PASSWORD '") + kKindPasswort + "';" +
      "ALTER ROLE zw_lehrkraft PASSWORD '" + kLehrkraftPasswort + "';");
  // One line in libpq's format host:port:database:user:password. The temporary stream closes at
  // the end of the statement, so the text is on file before the mode changes. libpq ignores a
  // password file that group or others can access.
  std::ofstream(ordner_ + "/passwoerter")
      << "127.0.0.1:" << port_ << ":zahlenwabe:zw_kind:" << kKindPasswort << "\n";
  std::filesystem::permissions(ordner_ + "/passwoerter", std::filesystem::perms::owner_read |
                                                             std::filesystem::perms::owner_write);
}

TestServer::~TestServer() {
  if (laeuft_) {
    try {
      // The data is thrown away, so the quick stop will do. An exception leaving a destructor
      // would end the test program, hence the catch.
      anhalten(true);
    } catch (...) {
    }
  }
  std::error_code f;
  std::filesystem::remove_all(ordner_, f);
}

bool TestServer::schemaSkript() const {
  return skript(ZW_SCHULSERVER_SQL);
}

// Reports failure as false instead of throwing. Without ON_ERROR_STOP psql would carry on after a
// failed statement and still exit with 0. A host that begins with a slash is the folder of the
// Unix socket.
bool TestServer::skript(const std::string& pfad) const {
  return std::system(("psql -X -q -v ON_ERROR_STOP=1 -h " + ordner_ + " -p " +
                      std::to_string(port_) + " -U postgres -d zahlenwabe -f '" + pfad +
                      "' >/dev/null 2>&1")
                         .c_str()) == 0;
}

// Returns when the server accepts connections, or throws after at most 60 seconds of waiting. The
// -l option also matters for ausgabe(): without it the server would inherit the pipe and the read
// would not end while it runs. umgebung_ is either empty or ends in a blank, which separates it
// from the program path.
void TestServer::starten() {
  int status = 0;
  const std::string log =
      ausgabe("runuser -u postgres -- env " + umgebung_ + kBin + "pg_ctl -D " + ordner_ +
                  "/data -l " + ordner_ + "/log -w -t 60 -o '-p " + std::to_string(port_) +
                  " -c listen_addresses=127.0.0.1 -k " + ordner_ + " -c fsync=off' start 2>&1",
              status);
  if (status != 0)
    throw std::runtime_error("pg_ctl start failed:\n" + log + dateiText(ordner_ + "/log"));
  laeuft_ = true;
}

// Immediate mode skips the shutdown checkpoint, so a later start goes through crash recovery; fast
// mode disconnects the clients and shuts down in order.
void TestServer::anhalten(bool sofort) {
  int status = 0;
  const std::string log =
      ausgabe("runuser -u postgres -- " + kBin + "pg_ctl -D " + ordner_ + "/data -w -t 60 " +
                  (sofort ? "-m immediate " : "-m fast ") + "stop 2>&1",
              status);
  // Cleared before the check, so that the destructor does not try a second stop after a failed
  // one.
  laeuft_ = false;
  if (status != 0) throw std::runtime_error("pg_ctl stop failed:\n" + log);
}

// Returns bare rows, columns separated by a bar: SELECT 1, 'a' gives "1|a". Server notices land in
// the text too, because error output is merged in. Every call overwrites the same script file, so
// calls on one server must not overlap. Text that begins exactly with CREATE DATABASE runs in the
// postgres database, since zahlenwabe does not exist at that point.
std::string TestServer::sql(const std::string& anweisungen) const {
  const std::string datei = ordner_ + "/anweisung.sql";
  std::ofstream(datei) << anweisungen;
  int status = 0;
  std::string text =
      ausgabe("psql -X -q -At -v ON_ERROR_STOP=1 -h " + ordner_ + " -p " + std::to_string(port_) +
                  " -U postgres -d " +
                  (anweisungen.rfind("CREATE DATABASE", 0) == 0 ? "postgres" : "zahlenwabe") +
                  " -f " + datei + " 2>&1",
              status);
  if (status != 0) throw std::runtime_error("psql failed:\n" + text);
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

std::string TestServer::verbindung() const {
  return "host=127.0.0.1 port=" + std::to_string(port_) + " dbname=zahlenwabe";
}

// Lets clients log in by Kerberos ticket over GSS-encrypted connections, while other TCP
// connections keep using SCRAM. The server must be running when this is called, and it is
// restarted, which cuts existing connections.
void TestServer::kerberosEinschalten(const std::string& keytab, const std::string& krb5conf,
                                     const std::string& realm) {
  namespace fs = std::filesystem;
  const std::string schluessel = ordner_ + "/postgres.keytab",
                    einstellungen = ordner_ + "/krb5.conf";
  // The server reads its own copies, which can be given to postgres without touching the caller's
  // files.
  fs::copy_file(keytab, schluessel, fs::copy_options::overwrite_existing);
  fs::copy_file(krb5conf, einstellungen, fs::copy_options::overwrite_existing);
  int status = 0;
  ausgabe("chown postgres: " + schluessel + " " + einstellungen + " && chmod 0600 " + schluessel,
          status);
  if (status != 0) throw std::runtime_error("keytab for the test server");
  std::string punkte;
  // The realm becomes part of a regular expression, where a bare dot would match any character:
  // A.B turns into A\.B.
  for (char c : realm) punkte += c == '.' ? std::string("\\.") : std::string(1, c);
  {
    // A principal may ask for either of two roles: anna in the realm can become zw_kind or
    // zw_lehrkraft_anna, with \1 standing for the captured name. Capitals or other characters in
    // the name match neither line.
    std::ofstream(ordner_ + "/data/pg_ident.conf")
        << "schule /^[a-z0-9]+@" << punkte << "$ zw_kind\n"
        << "schule /^([a-z0-9]+)@" << punkte << "$ zw_lehrkraft_\\1\n";
  }
  const std::string hba = ordner_ + "/data/pg_hba.conf";
  // Must be read before the next statement opens the file for writing and empties it.
  const std::string alt = dateiText(hba);
  // PostgreSQL uses the first line that fits a connection, so the new rules stand ahead of the old
  // ones.
  std::ofstream(hba) << "local all postgres trust\n"
                     << "hostgssenc zahlenwabe all 127.0.0.1/32 gss include_realm=1 krb_realm="
                     << realm << " map=schule\n"
                     << "hostnogssenc all all 127.0.0.1/32 scram-sha-256\n"
                     << alt;
  // Needs the running server, so it comes before the stop.
  sql("ALTER SYSTEM SET krb_server_keyfile = 'FILE:" + schluessel + "'");
  anhalten();
  // A process gets its environment at start, so a mere reload would not bring in the new Kerberos
  // settings.
  umgebung_ = "KRB5_CONFIG=" + einstellungen + " ";
  starten();
}

Zugang TestServer::kind() const {
  Zugang z;
  z.verbindung = verbindung() + " user=zw_kind";
  z.passwortDatei = ordner_ + "/passwoerter";
  return z;
}

// The password travels in the Zugang itself, and the caller chooses it, so a wrong one can be
// passed as well.
Zugang TestServer::lehrkraft(const std::string& passwort) const {
  Zugang z;
  z.verbindung = verbindung();
  z.benutzer = "zw_lehrkraft";
  z.passwort = passwort;
  return z;
}

}  // namespace zw::lernstand

namespace zw::lernstand {

// The address leaves the port at 0, so the kernel picks a free one and getsockname reads it back.
// The thread starts last because it uses the listening socket at once.
StockenderProxy::StockenderProxy(int zielPort) : ziel_(zielPort) {
  hoerer_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t laenge = sizeof a;
  if (hoerer_ < 0 || ::bind(hoerer_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
      ::listen(hoerer_, 16) != 0 ||
      ::getsockname(hoerer_, reinterpret_cast<sockaddr*>(&a), &laenge) != 0)
    throw std::runtime_error("proxy: no port on 127.0.0.1");
  port_ = ntohs(a.sin_port);
  faden_ = std::thread([this] { laufen(); });
}

StockenderProxy::~StockenderProxy() {
  // An idle loop wakes from poll within 50 ms and sees the flag. The listener is closed after the
  // join, as the thread still polls it until then.
  ende_ = true;
  faden_.join();
  ::close(hoerer_);
}

std::string StockenderProxy::verbindung() const {
  return "host=127.0.0.1 port=" + std::to_string(port_) + " dbname=zahlenwabe";
}

// One thread forwards bytes both ways for all pairs. While stalled it still accepts clients and
// connects them to the target, but reads nothing: connections stay open, and bytes wait in the
// socket buffers until the stall ends.
void StockenderProxy::laufen() {
  // Pairs of sockets: [client, server].
  std::vector<std::pair<int, int>> paare;
  while (!ende_) {
    // One look at the switch per round: the pairs polled are the pairs read.
    const bool stockt = stockt_;
    std::vector<pollfd> p;
    p.push_back({hoerer_, POLLIN, 0});
    if (!stockt)
      for (const auto& [c, s] : paare) {
        // Entry 0 is the listener; pair i has its client at 1 + 2i and its server at 2 + 2i.
        p.push_back({c, POLLIN, 0});
        p.push_back({s, POLLIN, 0});
      }
    if (::poll(p.data(), p.size(), 50) <= 0) continue;
    // Fixed before accept can add a pair, since a new pair has no entry in p.
    const size_t gepollt = stockt ? 0 : paare.size();
    if (p[0].revents & POLLIN) {
      const int c = ::accept(hoerer_, nullptr, nullptr);
      if (c >= 0) {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(static_cast<uint16_t>(ziel_));
        if (::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
          paare.push_back({c, s});
          // Counts clients whose connection to the target succeeded, not every accept.
          ++angenommen_;
        } else {
          ::close(c);
          ::close(s);
        }
      }
    }
    if (stockt) continue;
    std::vector<std::pair<int, int>> weiter;
    for (size_t i = 0; i < paare.size(); ++i) {
      // A pair accepted in this round is read from the next one.
      if (i >= gepollt) {
        weiter.push_back(paare[i]);
        continue;
      }
      bool offen = true;
      for (int seite = 0; seite < 2 && offen; ++seite) {
        // For pair 1 and side 1 the index is 1 + 2 + 1 = 4, that pair's server socket.
        const pollfd& f = p[1 + 2 * i + static_cast<size_t>(seite)];
        // Hang-ups and errors are let through as well, so that read reports them and the pair gets
        // closed.
        if (!(f.revents & (POLLIN | POLLHUP | POLLERR))) continue;
        char puffer[16384];
        const ssize_t n = ::read(f.fd, puffer, sizeof puffer);
        const int nach = seite == 0 ? paare[i].second : paare[i].first;
        // A read of 0 means that side has finished; this ends both directions, not just one.
        if (n <= 0 || ::write(nach, puffer, static_cast<size_t>(n)) != n) offen = false;
      }
      if (offen) {
        weiter.push_back(paare[i]);
      } else {
        ::close(paare[i].first);
        ::close(paare[i].second);
      }
    }
    paare = std::move(weiter);
  }
  for (const auto& [c, s] : paare) {
    ::close(c);
    ::close(s);
  }
}

}  // namespace zw::lernstand

namespace zw::lernstand {

// Takes the port from a server that is already running. The pool mode goes into the settings file
// as given.
TestPgBouncer::TestPgBouncer(const TestServer& server, const std::string& modus) {
  char muster[] = "/tmp/zw_pgb_XXXXXX";
  if (!::mkdtemp(muster)) throw std::runtime_error("mkdtemp failed");
  ordner_ = muster;
  port_ = freierPort();
  std::ofstream(ordner_ + "/pgbouncer.ini")
      << "[databases]\n"
      << "zahlenwabe = host=127.0.0.1 port=" << server.port() << " dbname=zahlenwabe\n"
      << "[pgbouncer]\n"
      << "listen_addr = 127.0.0.1\n"
      << "listen_port = " << port_ << "\n"
      << "unix_socket_dir =\n"
      << "auth_type = scram-sha-256\n"
      << "auth_file = " << ordner_ << "/benutzer.txt\n"
      << "pool_mode = " << modus << "\n"
      << "default_pool_size = 4\n"
      << "max_client_conn = 200\n"
      << "pidfile = " << ordner_ << "/pgbouncer.pid\n"
      << "logfile = " << ordner_ << "/pgbouncer.log\n";
  // Plain passwords let PgBouncer both check its clients and log in to the server with SCRAM.
  std::ofstream(ordner_ + "/benutzer.txt")
      << "\"zw_kind\" \"" << TestServer::kKindPasswort << "\"\n"
      << "\"zw_lehrkraft\" \"" << TestServer::kLehrkraftPasswort << "\"\n";
  // Needs its own password file because libpq matches the port too, and this one differs from the
  // server's.
  std::ofstream(ordner_ + "/passwoerter")
      << "127.0.0.1:" << port_ << ":zahlenwabe:zw_kind:" << TestServer::kKindPasswort << "\n";
  std::filesystem::permissions(ordner_ + "/passwoerter", std::filesystem::perms::owner_read |
                                                             std::filesystem::perms::owner_write);
  int status = 0;
  const std::string text =
      ausgabe("chown -R postgres: " + ordner_ + " && chown root: " + ordner_ + "/passwoerter" +
                  " && runuser -u postgres -- pgbouncer -d -q " + ordner_ + "/pgbouncer.ini 2>&1",
              status);
  if (status != 0) {
    // Read before the folder that holds the log is deleted.
    const std::string l = log();
    std::filesystem::remove_all(ordner_);
    throw std::runtime_error("pgbouncer did not start (is Debian's pgbouncer installed?):\n" +
                             text + l);
  }
  // Running once it takes connections.
  for (int i = 0; i < 500 && pid_ == 0; ++i) {
    // Up to 500 tries 10 ms apart, about 5 seconds. The pid file may still be missing or empty,
    // which leaves n at 0 and leads to another try.
    std::ifstream pid(ordner_ + "/pgbouncer.pid");
    int n = 0;
    if (pid >> n && n > 0) {
      const int s = ::socket(AF_INET, SOCK_STREAM, 0);
      sockaddr_in a{};
      a.sin_family = AF_INET;
      a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      a.sin_port = htons(static_cast<uint16_t>(port_));
      // The process id is stored once a connection succeeds, and that ends the loop.
      if (::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) pid_ = n;
      ::close(s);
    }
    if (pid_ == 0) ::usleep(10000);
  }
  if (pid_ == 0) throw std::runtime_error("pgbouncer did not listen:\n" + log());
}

TestPgBouncer::~TestPgBouncer() {
  if (pid_ > 0) {
    ::kill(pid_, SIGTERM);
    // Signal 0 sends nothing and just tests whether the process exists. PgBouncer runs as a daemon
    // and is no child of this process, so it cannot be waited for; after about 5 seconds it is
    // killed outright.
    for (int i = 0; i < 500 && ::kill(pid_, 0) == 0; ++i) ::usleep(10000);
    if (::kill(pid_, 0) == 0) ::kill(pid_, SIGKILL);
  }
  std::error_code f;
  std::filesystem::remove_all(ordner_, f);
}

std::string TestPgBouncer::verbindung() const {
  return "host=127.0.0.1 port=" + std::to_string(port_) + " dbname=zahlenwabe";
}

Zugang TestPgBouncer::kind() const {
  Zugang z;
  z.verbindung = verbindung() + " user=zw_kind";
  z.passwortDatei = ordner_ + "/passwoerter";
  return z;
}

Zugang TestPgBouncer::lehrkraft() const {
  Zugang z;
  z.verbindung = verbindung();
  z.benutzer = "zw_lehrkraft";
  z.passwort = TestServer::kLehrkraftPasswort;
  return z;
}

std::string TestPgBouncer::log() const {
  return dateiText(ordner_ + "/pgbouncer.log");
}

}  // namespace zw::lernstand
