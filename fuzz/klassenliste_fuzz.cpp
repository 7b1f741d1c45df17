// The reader of the class list, on bytes (through the public reader, from a
// memory file reached by its /proc/self/fd path, and from lines in memory).
//
// Invariants: both readers give the same names; every name is non-empty and
// without surrounding blanks; no two names are the same child; each name is
// a line of the file cleaned as every name is (NameBereinigen: no control
// characters, no surrounding blanks, at most 40 characters), in the file's
// order.
#include <fuzzer/FuzzedDataProvider.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "common/spielername.h"
#include "lernstand/klassenliste.h"
#include "settings/konfiguration.h"

namespace {

void pruefe(bool bedingung) {
  if (!bedingung) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string inhalt(reinterpret_cast<const char*>(data), size);
  const int fd = memfd_create("klassenliste", 0);
  pruefe(fd >= 0);
  size_t geschrieben = 0;
  while (geschrieben < inhalt.size()) {
    const ssize_t n = write(fd, inhalt.data() + geschrieben, inhalt.size() - geschrieben);
    pruefe(n > 0);
    geschrieben += static_cast<size_t>(n);
  }
  const std::vector<std::string> ausDatei =
      zw::lernstand::klassenlisteLesen("/proc/self/fd/" + std::to_string(fd));
  close(fd);
  const std::vector<std::string> zeilen = zw::TextLines(inhalt);
  const std::vector<std::string> namen = zw::lernstand::klassenlisteAusZeilen(zeilen);
  pruefe(ausDatei == namen);
  std::set<std::string> schluessel;
  size_t zeile = 0;
  for (const std::string& name : namen) {
    pruefe(!name.empty());
    pruefe(zw::lernstand::ohneRand(name) == name);
    pruefe(schluessel.insert(zw::lernstand::kindSchluessel(name)).second);
    while (zeile < zeilen.size() && zw::NameBereinigen(zeilen[zeile]) != name) ++zeile;
    pruefe(zeile < zeilen.size());
    ++zeile;
  }
  return 0;
}
