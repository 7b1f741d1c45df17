// The reader of the teacher-password file, on bytes, with any password typed.
//
// Invariants: a file that exists is never "no password"; any bytes give
// right, wrong or unusable, never a crash; a well-formed file made from the
// input's salt and password is right for that password and wrong for another.
// The files are memory files (memfd), reached by their /proc/self/fd path, so
// nothing touches a disk. A file naming many rounds is costly by design
// (the reader caps them): the parse is fuzzed with few rounds.
#include <fuzzer/FuzzedDataProvider.h>
#include <openssl/evp.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "lernstand/lehrerpasswort.h"
#include "settings/konfiguration.h"

namespace {

void pruefe(bool bedingung) {
  if (!bedingung) std::abort();
}

struct Speicherdatei {
  int fd;
  explicit Speicherdatei(const std::string& inhalt) : fd(memfd_create("lehrerpasswort", 0)) {
    pruefe(fd >= 0);
    size_t geschrieben = 0;
    while (geschrieben < inhalt.size()) {
      const ssize_t n = write(fd, inhalt.data() + geschrieben, inhalt.size() - geschrieben);
      pruefe(n > 0);
      geschrieben += static_cast<size_t>(n);
    }
  }
  ~Speicherdatei() { close(fd); }
  std::string pfad() const { return "/proc/self/fd/" + std::to_string(fd); }
};

std::string hex(const unsigned char* b, size_t n) {
  static const char z[] = "0123456789abcdef";
  std::string s;
  for (size_t i = 0; i < n; ++i) {
    s += z[b[i] >> 4];
    s += z[b[i] & 15];
  }
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using zw::lernstand::Passwortpruefung;
  FuzzedDataProvider fdp(data, size);
  const std::string passwort = fdp.ConsumeRandomLengthString(64);
  const std::string inhalt = fdp.ConsumeRemainingBytesAsString();
  // The round count as the reader reads it: only few are worth a run.
  const std::vector<std::string> zeilen = zw::TextLines(inhalt);
  if (!zeilen.empty()) {
    std::istringstream in(zeilen.front());
    std::string verfahren;
    long runden = 0;
    if (in >> verfahren >> runden && runden > 64) return 0;
  }
  {
    const Speicherdatei datei(inhalt);
    const Passwortpruefung p = zw::lernstand::passwortPruefen(datei.pfad(), passwort);
    pruefe(p == Passwortpruefung::Richtig || p == Passwortpruefung::Falsch ||
           p == Passwortpruefung::Unbrauchbar);
  }
  // A well-formed file: right for its password only.
  const std::string salz = inhalt.substr(0, 16).empty() ? std::string("s") : inhalt.substr(0, 16);
  unsigned char hash[32];
  pruefe(PKCS5_PBKDF2_HMAC(passwort.data(), static_cast<int>(passwort.size()),
                           reinterpret_cast<const unsigned char*>(salz.data()),
                           static_cast<int>(salz.size()), 3, EVP_sha256(), sizeof hash, hash) == 1);
  const Speicherdatei gut("pbkdf2-sha256 3 " +
                          hex(reinterpret_cast<const unsigned char*>(salz.data()), salz.size()) +
                          " " + hex(hash, sizeof hash) + "\n");
  pruefe(zw::lernstand::passwortPruefen(gut.pfad(), passwort) == Passwortpruefung::Richtig);
  pruefe(zw::lernstand::passwortPruefen(gut.pfad(), passwort + "x") == Passwortpruefung::Falsch);
  return 0;
}
