// The wire decoder on any bytes, cut into reads at the fuzzer's choice.
// Invariants: every message it yields is one the receiver accepts (cells on
// the board, the peer's colour, a known task kind, a short printable task,
// a short name); each read is handed over in a buffer of its exact size, so
// that a read past its end is caught; a stream of whole messages decodes to
// the same messages however it is cut; and a stream built from messages our
// own sender makes decodes to exactly those messages.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "protocol/nachrichten.h"
#include "tasks/aufgaben.h"
#include "tasks/aufgabenarten.h"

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
      } else if (!n.text.empty()) {
        std::abort();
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

// One read of the socket: the bytes in a heap block of exactly their size.
std::vector<Empfangen> lesen(Decoder& d, std::string_view stueck) {
  const std::unique_ptr<char[]> block(new char[stueck.size() ? stueck.size() : 1]);
  std::copy(stueck.begin(), stueck.end(), block.get());
  return d.lesen(std::string_view(block.get(), stueck.size()));
}

// The stream in one read, and cut at the given lengths (the rest in a last read).
std::vector<Empfangen> stueckweise(Decoder& d, std::string_view strom,
                                   const std::vector<size_t>& schnitte) {
  std::vector<Empfangen> teile;
  size_t pos = 0;
  for (size_t laenge : schnitte) {
    if (pos >= strom.size()) break;
    const auto stueck = lesen(d, strom.substr(pos, laenge));
    teile.insert(teile.end(), stueck.begin(), stueck.end());
    pos += laenge;
  }
  if (pos < strom.size()) {
    const auto rest = lesen(d, strom.substr(pos));
    teile.insert(teile.end(), rest.begin(), rest.end());
  }
  return teile;
}

// Messages as the peer's sender makes them, from the fuzzer's choices: a cell
// of the peer's colour with a printable task ending in "=", "L", "F", "S",
// "T" and "X". Gives the bytes and the messages the receiver must see.
std::string gesendet(FuzzedDataProvider& fdp, Rolle rolle, std::vector<Empfangen>& erwartet) {
  std::string strom;
  const size_t anzahl = fdp.ConsumeIntegralInRange<size_t>(1, 12);
  for (size_t i = 0; i < anzahl && fdp.remaining_bytes() > 0; ++i) {
    Nachricht n;
    const Zellcode zelle{fdp.ConsumeIntegralInRange<uint8_t>(1, 10),
                         fdp.ConsumeIntegralInRange<uint8_t>(1, 10), peerCode(rolle)};
    switch (fdp.ConsumeIntegralInRange<int>(0, 5)) {
      case 0: {
        n.tag = 'W';
        n.zelle = zelle;
        const size_t laenge = fdp.ConsumeIntegralInRange<size_t>(0, kMaxAufgabe - 1);
        for (size_t k = 0; k < laenge; ++k) {
          char ch = static_cast<char>(fdp.ConsumeIntegralInRange<int>(0x20, 0x7E));
          n.text += ch == '=' ? ' ' : ch;
        }
        n.text += '=';
        strom += WahlNachricht(zelle, n.text);
        break;
      }
      case 1:
        n.tag = 'L';
        n.zelle = zelle;
        strom += LoesungNachricht(zelle);
        break;
      case 2:
        n.tag = 'F';
        n.zelle = zelle;
        strom += FehlerNachricht(zelle);
        break;
      case 3:
      case 4: {
        const bool tempo = fdp.ConsumeBool();
        n.tag = tempo ? 'T' : 'S';
        n.art = zw::Aufgabenarten()[fdp.ConsumeIntegralInRange<size_t>(
                                        0, zw::Aufgabenarten().size() - 1)]
                    .code;
        strom += StartNachricht(tempo, n.art);
        break;
      }
      default:
        n.tag = 'X';
        strom += EndeNachricht();
        break;
    }
    erwartet.emplace_back(std::move(n));
  }
  return strom;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider fdp(data, size);
  const Rolle rolle = fdp.ConsumeBool() ? Rolle::Server : Rolle::Client;
  const bool gebaut = fdp.ConsumeIntegralInRange<int>(0, 3) == 0;
  std::vector<size_t> schnitte;
  const size_t anzahl = fdp.ConsumeIntegralInRange<size_t>(0, 8);
  for (size_t i = 0; i < anzahl; ++i) schnitte.push_back(fdp.ConsumeIntegralInRange<size_t>(0, 64));

  std::vector<Empfangen> erwartet;
  const std::string strom =
      gebaut ? gesendet(fdp, rolle, erwartet) : fdp.ConsumeRemainingBytesAsString();

  Decoder ganz(rolle);
  const std::vector<Empfangen> ganzErgebnis = lesen(ganz, strom);
  bool sauber = true;
  for (const Empfangen& e : ganzErgebnis) {
    if (const auto* n = std::get_if<Nachricht>(&e)) {
      pruefeNachricht(*n, rolle);
      if (n->tag == 'N') sauber = false;
    } else {
      sauber = false;
    }
  }
  if (gebaut && (ganzErgebnis != erwartet || ganz.wartend() != 0)) std::abort();

  Decoder teilweise(rolle);
  const std::vector<Empfangen> teile = stueckweise(teilweise, strom, schnitte);
  for (const Empfangen& e : teile)
    if (const auto* n = std::get_if<Nachricht>(&e)) pruefeNachricht(*n, rolle);
  if (sauber && (teile != ganzErgebnis || teilweise.wartend() != ganz.wartend())) std::abort();
  return 0;
}
