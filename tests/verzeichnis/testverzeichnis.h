#pragma once
// The tests' throw-away school directory from Debian's packages: an MIT
// Kerberos KDC (realm ZW.TEST, a principal and keytab for every child and
// teacher, ldap/127.0.0.1 for the directory, postgres/127.0.0.1 for a test
// PostgreSQL in postgres.keytab) and an OpenLDAP slapd with SASL
// GSSAPI, StartTLS on one port and ldaps on another, both on 127.0.0.1 at
// ports the test picks, all in a temporary folder. The tree (testbaum.ldif)
// holds classes 3a and 4b, the children anna, ben (3a), cem, dana (4b), emil
// (no class) and the teachers berg (3a, 4b) and kunz (4b), in the
// linuxmuster.net layout under ou=lmn and the UCS@school one under ou=ucs.
// A machine without the packages fails here: the tests do not skip.
#include <string>

#include "tests/common/freier_port.h"

namespace zw::verzeichnis {

class TestVerzeichnis {
 public:
  static constexpr const char* kBasis = "dc=zw,dc=test";
  static constexpr const char* kLeserDN = "cn=leser,dc=zw,dc=test";
  // Sets KRB5_CONFIG for the process; throws std::runtime_error with the
  // servers' logs when they do not start.
  TestVerzeichnis();
  // Stops both servers and removes the folder.
  ~TestVerzeichnis();
  TestVerzeichnis(const TestVerzeichnis&) = delete;
  TestVerzeichnis& operator=(const TestVerzeichnis&) = delete;

  const std::string& ordner() const { return ordner_; }
  std::string starttls() const;  // ldap://127.0.0.1:port
  std::string ldaps() const;     // ldaps://127.0.0.1:port
  std::string zertifikate() const { return ordner_ + "/ca.crt"; }
  std::string fremdeZertifikate() const { return ordner_ + "/fremd-ca.crt"; }
  // Fetches a ticket for `wer` with its keytab into a cache of its own and
  // points KRB5CCNAME at it.
  void ticket(const std::string& wer) const;
  // Points KRB5CCNAME at an empty cache: no ticket.
  void keinTicket() const;
  // A file with the bind user's password and the given mode.
  std::string passwortDatei(unsigned modus = 0600) const;

 private:
  std::string ordner_;
  int kdcPort_ = 0, ldapPort_ = 0, ldapsPort_ = 0;
};

// A free port on 127.0.0.1 (bound and released).
using testhilfe::freierPort;

}  // namespace zw::verzeichnis
