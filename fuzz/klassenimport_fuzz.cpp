// The class lists a school office exports, on bytes.
//
// Invariants: whatever the bytes, alsUtf8 gives well-formed UTF-8, and a file
// read as a class list gives either a reason and no child, or children whose
// names are 1 to 40 characters of well-formed UTF-8 without control
// characters or surrounding blanks, none of them reserved, in classes that
// are class names, no two of one class with the same key, each in a line of
// its own, in the file's order; every refusal names a line and a reason.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <set>
#include <string>

#include "lernstand/klassenliste.h"
#include "schulserver/klassenimport.h"

namespace {

void pruefe(bool bedingung) {
  if (!bedingung) std::abort();
}

size_t zeichenZahl(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

bool ohneSteuerzeichen(const std::string& s) {
  for (unsigned char c : s)
    if (c < 0x20 || c == 0x7F) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  FuzzedDataProvider fdp(daten, groesse);
  const std::string klasse = fdp.ConsumeRandomLengthString(24);
  const std::string datei = fdp.ConsumeRemainingBytesAsString();
  using namespace zw;
  pruefe(schulserver::gueltigesUtf8(schulserver::alsUtf8(datei)));
  const schulserver::Klassenimport e = schulserver::klassenlisteEinlesen(datei, klasse);
  if (!e.fehler.empty()) {
    pruefe(e.kinder.empty() && e.abgelehnt.empty());
    return 0;
  }
  std::set<std::pair<std::string, std::string>> schluessel;
  int vorige = 0;
  for (const schulserver::ImportKind& k : e.kinder) {
    pruefe(!k.name.empty() && zeichenZahl(k.name) <= 40);
    pruefe(schulserver::gueltigesUtf8(k.name) && ohneSteuerzeichen(k.name));
    pruefe(lernstand::ohneRand(k.name) == k.name);
    pruefe(!lernstand::reserviert(k.name) && !lernstand::namenlos(k.name));
    pruefe(schulserver::klassenName(k.klasse) == k.klasse && !k.klasse.empty());
    pruefe(schluessel
               .insert({lernstand::kindSchluessel(k.klasse), lernstand::kindSchluessel(k.name)})
               .second);
    pruefe(k.zeile > vorige);
    vorige = k.zeile;
  }
  for (const schulserver::ImportAblehnung& a : e.abgelehnt)
    pruefe(a.zeile >= 2 && !a.grund.empty() && schulserver::gueltigesUtf8(a.grund));
  return 0;
}
