#pragma once
// A throw-away PostgreSQL from Debian's postgresql package for the tests: a
// cluster in a temporary folder, run as the postgres user (the tests run as
// root, which PostgreSQL refuses), listening only on 127.0.0.1 at a port the
// test picks, with the Zahlenwabe schema and its two roles. A machine without
// the server fails here: the tests that need it do not skip.
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>

#include "schulserver/schulserver.h"
#include "tests/common/freier_port.h"

namespace zw::lernstand {

class TestServer {
 public:
  static constexpr const char* kKindPasswort = "kind-Passwort";
  static constexpr const char* kLehrkraftPasswort = "lehrkraft-Passwort";

  // Makes the cluster, starts it and sets up the schema; throws
  // std::runtime_error with the server's log when that fails.
  TestServer();
  // Stops the server at once and removes the folder.
  ~TestServer();
  TestServer(const TestServer&) = delete;
  TestServer& operator=(const TestServer&) = delete;

  void starten();
  // `sofort`: pg_ctl stop -m immediate, as a crash.
  void anhalten(bool sofort = false);
  bool laeuft() const { return laeuft_; }

  int port() const { return port_; }
  const std::string& ordner() const { return ordner_; }
  // Runs the shipped schema script as the superuser; false when it stopped
  // on an error (it then changed nothing).
  bool schemaSkript() const;
  // Runs another SQL script file as the superuser; false when it failed.
  bool skript(const std::string& pfad) const;
  // Runs SQL as the superuser in the database; psql's unaligned output.
  std::string sql(const std::string& anweisungen) const;
  // How a machine reaches the server (zw_kind, password from the file).
  Zugang kind() const;
  // How the teacher reaches it, with the typed password.
  Zugang lehrkraft(const std::string& passwort = kLehrkraftPasswort) const;
  // host=127.0.0.1 port=... dbname=zahlenwabe
  std::string verbindung() const;
  // Lets the school's Kerberos in (the server restarted): connections over
  // GSSAPI encryption log in with their ticket (realm `realm`, the server's
  // key from `keytab`, the Kerberos settings from `krb5conf`), a child's
  // principal as zw_kind, a teacher's as zw_lehrkraft_<login> where that role
  // exists; every other connection logs in with its password as before.
  void kerberosEinschalten(const std::string& keytab, const std::string& krb5conf,
                           const std::string& realm);

 private:
  std::string ordner_;
  int port_ = 0;
  bool laeuft_ = false;
  std::string umgebung_;  // the server's environment ("KRB5_CONFIG=... ")
};

// A free port on 127.0.0.1 (bound and released).
using testhilfe::freierPort;

}  // namespace zw::lernstand

namespace zw::lernstand {

// A TCP proxy on 127.0.0.1 (a port it picks) in front of the test server,
// that can stop forwarding while it keeps every connection open: a network
// that stalls in the middle (a black hole), not one that refuses.
class StockenderProxy {
 public:
  explicit StockenderProxy(int zielPort);
  ~StockenderProxy();
  StockenderProxy(const StockenderProxy&) = delete;
  StockenderProxy& operator=(const StockenderProxy&) = delete;

  int port() const { return port_; }
  // host=127.0.0.1 port=<the proxy's> dbname=zahlenwabe
  std::string verbindung() const;
  void stocken(bool ja) { stockt_ = ja; }
  // Connections taken so far.
  int verbindungen() const { return angenommen_; }

 private:
  void laufen();
  int ziel_;
  int port_ = 0;
  int hoerer_ = -1;
  std::atomic<bool> stockt_{false};
  std::atomic<bool> ende_{false};
  std::atomic<int> angenommen_{0};
  std::thread faden_;
};

// A throw-away PgBouncer from Debian's pgbouncer package in front of a test
// server: a folder of its own, a free port on 127.0.0.1, run as the postgres
// user (it refuses root), the two roles' passwords in its user list, stopped
// at the end. `modus` is its pool_mode. A machine without it fails here.
class TestPgBouncer {
 public:
  TestPgBouncer(const TestServer& server, const std::string& modus = "transaction");
  ~TestPgBouncer();
  TestPgBouncer(const TestPgBouncer&) = delete;
  TestPgBouncer& operator=(const TestPgBouncer&) = delete;

  int port() const { return port_; }
  // host=127.0.0.1 port=<PgBouncer's> dbname=zahlenwabe
  std::string verbindung() const;
  // How a machine and the teacher reach the server through it.
  Zugang kind() const;
  Zugang lehrkraft() const;
  // PgBouncer's log.
  std::string log() const;

 private:
  std::string ordner_;
  int port_ = 0;
  int pid_ = 0;
};

}  // namespace zw::lernstand
