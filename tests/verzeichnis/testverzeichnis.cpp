/*
 * Runs a directory server and a Kerberos server for as long as one object lives. The constructor
 * makes a folder, picks three different ports and hands them to the set-up script; the destructor
 * ends both servers through the pid files in that folder and then deletes it. Tickets are chosen
 * through environment variables, so a call of ticket() or keinTicket() holds for the whole process
 * until the next one.
 */
#include "testverzeichnis.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#ifndef ZW_TESTVERZEICHNIS
#error "ZW_TESTVERZEICHNIS names the set-up script"
#endif

namespace zw::verzeichnis {

namespace {

// Returns the standard output only, so callers add 2>&1 to see errors too. status is what pclose
// gives, 0 for success, or -1 when the command could not be started.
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

// A missing file gives an empty text, which beenden relies on.
std::string dateiText(const std::string& pfad) {
  std::ifstream f(pfad);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

void beenden(const std::string& pidDatei) {
  const std::string text = dateiText(pidDatei);
  const int pid = std::atoi(text.c_str());
  // An empty or missing pid file gives 0. kill would take 0 or a negative number as a whole group
  // of processes, and 1 is the init process.
  if (pid <= 1) return;
  ::kill(pid, SIGTERM);
  // Up to five seconds for it to go, then at once.
  for (int i = 0; i < 50 && ::kill(pid, 0) == 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  if (::kill(pid, 0) == 0) ::kill(pid, SIGKILL);
}

}  // namespace

TestVerzeichnis::TestVerzeichnis() {
  char muster[] = "/tmp/zw_ldap_XXXXXX";
  if (!::mkdtemp(muster)) throw std::runtime_error("mkdtemp failed");
  ordner_ = muster;
  kdcPort_ = freierPort();
  // A port is free again once it has been picked, so the same one can come twice; the loops repeat
  // until all three differ.
  do ldapPort_ = freierPort();
  while (ldapPort_ == kdcPort_);
  do ldapsPort_ = freierPort();
  while (ldapsPort_ == kdcPort_ || ldapsPort_ == ldapPort_);
  ::setenv("KRB5_CONFIG", (ordner_ + "/krb5.conf").c_str(), 1);
  keinTicket();
  int status = 0;
  const std::string log =
      ausgabe(std::string(ZW_TESTVERZEICHNIS) + " " + ordner_ + " " + std::to_string(kdcPort_) +
                  " " + std::to_string(ldapPort_) + " " + std::to_string(ldapsPort_) + " 2>&1",
              status);
  if (status != 0) {
    // The destructor does not run when the constructor throws, so everything is cleared up here.
    // The log is read first because it lies in the folder about to go.
    const std::string alles = log + dateiText(ordner_ + "/kdc.log");
    beenden(ordner_ + "/slapd.pid");
    beenden(ordner_ + "/kdc.pid");
    std::filesystem::remove_all(ordner_);
    throw std::runtime_error(
        "the test directory did not start (are slapd, krb5-kdc, krb5-admin-server and "
        "krb5-user installed?):\n" +
        alles);
  }
}

TestVerzeichnis::~TestVerzeichnis() {
  beenden(ordner_ + "/slapd.pid");
  beenden(ordner_ + "/kdc.pid");
  // With an error code remove_all reports a failure instead of throwing, which a destructor must
  // not do.
  std::error_code f;
  std::filesystem::remove_all(ordner_, f);
}

std::string TestVerzeichnis::starttls() const {
  return "ldap://127.0.0.1:" + std::to_string(ldapPort_);
}

std::string TestVerzeichnis::ldaps() const {
  return "ldaps://127.0.0.1:" + std::to_string(ldapsPort_);
}

void TestVerzeichnis::ticket(const std::string& wer) const {
  const std::string cache = "FILE:" + ordner_ + "/cc_" + wer;
  ::setenv("KRB5CCNAME", cache.c_str(), 1);
  int status = 0;
  const std::string log =
      ausgabe("kinit -k -t " + ordner_ + "/" + wer + ".keytab " + wer + " 2>&1", status);
  if (status != 0) throw std::runtime_error("kinit " + wer + " failed:\n" + log);
}

void TestVerzeichnis::keinTicket() const {
  ::setenv("KRB5CCNAME", ("FILE:" + ordner_ + "/cc_niemand").c_str(), 1);
}

std::string TestVerzeichnis::passwortDatei(unsigned modus) const {
  // The mode appears in decimal, so 0600 gives "leser-384". Each mode has a file of its own.
  const std::string pfad = ordner_ + "/leser-" + std::to_string(modus);
  std::ofstream(pfad) << "leser-Passwort\n";
  ::chmod(pfad.c_str(), modus);
  return pfad;
}

}  // namespace zw::verzeichnis
