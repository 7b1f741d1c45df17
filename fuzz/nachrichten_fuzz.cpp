// The wire decoder on any bytes, cut into reads at the fuzzer's choice.
// Invariants: every message it yields is one the receiver accepts (cells on
// the board, the peer's colour, a known task kind, a short printable task,
// a short name), and a stream of whole messages decodes to the same
// messages however it is cut.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "net/nachrichten.h"
#include "tasks/aufgaben.h"

namespace {

using namespace zw::netz;

void pruefeNachricht(const Nachricht& n, Rolle rolle) {
  switch (n.tag) {
    case 'W':
    case 'L':
    case 'F':
      if (n.zelle.zeile < 1 || n.zelle.zeile > 10 || n.zelle.spalte < 1 || n.zelle.spalte > 10)
        std::abort();
      if (n.zelle.spieler != peerCode(rolle)) std::abort();
      if (n.tag == 'W') {
        if (n.text.empty() || n.text.size() > kMaxAufgabe || n.text.back() != '=') std::abort();
        if (n.text.find('=') != n.text.size() - 1) std::abort();
        for (unsigned char c : n.text)
          if (c < 0x20 || c > 0x7E) std::abort();
      }
      break;
    case 'S':
    case 'T':
      if (zw::GueltigeAufgabenart(n.art) != n.art) std::abort();
      break;
    case 'N':
      // At most 64 Windows-1252 bytes, each at most three UTF-8 bytes.
      if (n.text.size() > 3 * kMaxName) std::abort();
      for (unsigned char c : n.text)
        if (c < 0x20 || c == 0x7F) std::abort();
      break;
    case 'X':
      break;
    default:
      std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider fdp(data, size);
  const Rolle rolle = fdp.ConsumeBool() ? Rolle::Server : Rolle::Client;
  std::vector<size_t> schnitte;
  const size_t anzahl = fdp.ConsumeIntegralInRange<size_t>(0, 8);
  for (size_t i = 0; i < anzahl; ++i) schnitte.push_back(fdp.ConsumeIntegralInRange<size_t>(0, 64));
  const std::string strom = fdp.ConsumeRemainingBytesAsString();

  Decoder ganz(rolle);
  const std::vector<Empfangen> ganzErgebnis = ganz.lesen(strom);
  bool sauber = true;
  for (const Empfangen& e : ganzErgebnis) {
    if (const auto* n = std::get_if<Nachricht>(&e)) {
      pruefeNachricht(*n, rolle);
      if (n->tag == 'N') sauber = false;
    } else {
      sauber = false;
    }
  }

  Decoder stueckweise(rolle);
  std::vector<Empfangen> teile;
  size_t pos = 0;
  for (size_t laenge : schnitte) {
    if (pos >= strom.size()) break;
    const auto stueck = stueckweise.lesen(std::string_view(strom).substr(pos, laenge));
    teile.insert(teile.end(), stueck.begin(), stueck.end());
    pos += laenge;
  }
  if (pos < strom.size()) {
    const auto rest = stueckweise.lesen(std::string_view(strom).substr(pos));
    teile.insert(teile.end(), rest.begin(), rest.end());
  }
  for (const Empfangen& e : teile)
    if (const auto* n = std::get_if<Nachricht>(&e)) pruefeNachricht(*n, rolle);
  if (sauber && (teile != ganzErgebnis || stueckweise.wartend() != ganz.wartend())) std::abort();
  return 0;
}
