#include "settings/passwortdatei.h"

#include <fcntl.h>
#include <pwd.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace zw {

namespace {

std::string umgebung(const char* name) {
  const char* w = std::getenv(name);
  return w ? std::string(w) : std::string();
}

// The first of a list of hosts or ports ("a,b").
std::string erstes(const std::string& s) {
  return s.substr(0, s.find(','));
}

// Reads a regular file of at most kMaxPasswordFileSize bytes; false for any other.
bool laden(const std::string& pfad, std::string& inhalt) {
  const int fd = ::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info {};
  bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
            info.st_size <= static_cast<off_t>(kMaxPasswordFileSize);
  if (ok) {
    // Room for the whole file at once, so that no copy is left behind by a
    // growing buffer.
    inhalt.assign(kMaxPasswordFileSize + 1, '\0');
    size_t gelesen = 0;
    while (gelesen < inhalt.size()) {
      const ssize_t n = ::read(fd, inhalt.data() + gelesen, inhalt.size() - gelesen);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        ok = n == 0;
        break;
      }
      gelesen += static_cast<size_t>(n);
    }
    if (gelesen > kMaxPasswordFileSize) ok = false;
    inhalt.resize(ok ? gelesen : 0);
  }
  ::close(fd);
  return ok;
}

// One field of a line from `i` to the next unescaped ":", without its
// escapes (the password ends there too, as libpq reads it).
std::string feld(const std::string& zeile, size_t& i) {
  std::string f;
  while (i < zeile.size()) {
    const char c = zeile[i];
    if (c == ':') {
      ++i;
      return f;
    }
    if (c == '\\' && i + 1 < zeile.size()) {
      f += zeile[i + 1];
      i += 2;
      continue;
    }
    f += c;
    ++i;
  }
  return f;
}

}  // namespace

void EraseSecret(std::string& secret) {
  if (!secret.empty()) ::explicit_bzero(secret.data(), secret.size());
  secret.clear();
}

std::string PasswordFromFile(const std::string& path, std::string host, std::string port,
                             std::string dbname, std::string user) {
  host = erstes(host);
  port = erstes(port);
  if (host.empty()) host = erstes(umgebung("PGHOST"));
  if (host.empty() || host == "/var/run/postgresql" || host == "/run/postgresql")
    host = "localhost";
  if (port.empty()) port = erstes(umgebung("PGPORT"));
  if (port.empty()) port = "5432";
  if (user.empty()) user = umgebung("PGUSER");
  if (user.empty())
    if (const passwd* pw = ::getpwuid(::geteuid())) user = pw->pw_name;
  if (dbname.empty()) dbname = umgebung("PGDATABASE");
  if (dbname.empty()) dbname = user;
  const std::string gesucht[4] = {host, port, dbname, user};

  std::string inhalt;
  std::string passwort;
  if (!laden(path, inhalt)) {
    EraseSecret(inhalt);
    return passwort;
  }
  size_t anfang = 0;
  while (anfang < inhalt.size() && passwort.empty()) {
    size_t ende = inhalt.find('\n', anfang);
    if (ende == std::string::npos) ende = inhalt.size();
    size_t laenge = ende - anfang;
    if (laenge > 0 && inhalt[anfang + laenge - 1] == '\r') --laenge;
    std::string zeile = inhalt.substr(anfang, laenge);
    anfang = ende + 1;
    if (zeile.empty() || zeile[0] == '#') {
      EraseSecret(zeile);
      continue;
    }
    size_t i = 0;
    bool passt = true;
    for (const std::string& wert : gesucht) {
      const std::string f = feld(zeile, i);
      if (f != "*" && f != wert) passt = false;
    }
    if (passt) passwort = feld(zeile, i);
    EraseSecret(zeile);
  }
  EraseSecret(inhalt);
  return passwort;
}

}  // namespace zw
