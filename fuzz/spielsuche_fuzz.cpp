// The datagrams of the search for a game on any bytes. Invariants: the
// readers look at nothing past the datagram (each is handed over in a heap
// block of its exact size); a datagram they accept is exactly what our own
// builder makes of what they read; an answer built from any name and flags
// is 78 bytes and reads back with the cleaned name, which is at most 64
// bytes; the rate limit lets through at most 20 answers in any second, and
// the limit per sender at most 20 to one sender and 200 in all, counting for
// at most 201 senders at a time; and
// the target list reader yields only ports above 0.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "protocol/spielsuche.h"

namespace {

using namespace zw::netz;

// The bytes in a heap block of exactly their size.
struct Block {
  explicit Block(const std::string& bytes) : daten(new char[bytes.size() ? bytes.size() : 1]) {
    std::copy(bytes.begin(), bytes.end(), daten.get());
    sicht = std::string_view(daten.get(), bytes.size());
  }
  std::unique_ptr<char[]> daten;
  std::string_view sicht;
};

void datagrammPruefen(const std::string& bytes) {
  const Block b(bytes);
  if (const auto nummer = AnfrageLesen(b.sicht))
    if (AnfrageBauen(*nummer) != bytes) std::abort();
  if (const auto angebot = AngebotLesen(b.sicht)) {
    if (AngebotBauen(*angebot) != bytes) std::abort();
    if (angebot->name.size() > kMaxSuchName) std::abort();
  }
}

void angebotPruefen(FuzzedDataProvider& fdp) {
  Angebot a;
  a.nummer = fdp.ConsumeIntegral<uint16_t>();
  a.adresse = fdp.ConsumeIntegral<uint32_t>();
  a.besetzt = fdp.ConsumeBool();
  a.tempo = fdp.ConsumeBool();
  a.name = fdp.ConsumeRandomLengthString(300);
  const std::string d = AngebotBauen(a);
  if (d.size() != kSuchLaenge) std::abort();
  const Block b(d);
  const auto gelesen = AngebotLesen(b.sicht);
  const bool verbindbar = (a.adresse >> 24) != 0 && a.adresse < 0xE0000000u;
  if (gelesen.has_value() != verbindbar) std::abort();
  if (!gelesen) return;
  a.name = SuchNameBereinigen(a.name);
  if (*gelesen != a || a.name.size() > kMaxSuchName) std::abort();
  // Cleaning is done once: a clean name stays as it is.
  if (SuchNameBereinigen(a.name) != a.name) std::abort();
}

void drosselPruefen(FuzzedDataProvider& fdp) {
  Drossel d;
  AbsenderDrossel je;
  std::vector<uint64_t> erlaubt;
  std::vector<uint64_t> alle;
  std::map<uint32_t, std::vector<uint64_t>> jeAbsender;
  uint64_t t = 0;
  while (fdp.remaining_bytes() > 0 && erlaubt.size() < 1000 && alle.size() < 5000) {
    t += fdp.ConsumeIntegralInRange<uint64_t>(0, 300);
    if (d.erlaubt(t)) erlaubt.push_back(t);
    // A few senders or very many, many requests at one time.
    const uint32_t absender = fdp.ConsumeIntegral<uint16_t>() % (fdp.ConsumeBool() ? 4 : 65536);
    for (int n = fdp.ConsumeIntegralInRange<int>(1, 64); n > 0; --n)
      if (je.erlaubt(absender + static_cast<uint32_t>(n % 3), t)) {
        alle.push_back(t);
        jeAbsender[absender + static_cast<uint32_t>(n % 3)].push_back(t);
      }
    if (je.absender() > AbsenderDrossel::kInsgesamt + 1) std::abort();
  }
  for (size_t i = Drossel::kAnzahl; i < erlaubt.size(); ++i)
    if (erlaubt[i] - erlaubt[i - Drossel::kAnzahl] < 1000) std::abort();
  for (size_t i = AbsenderDrossel::kInsgesamt; i < alle.size(); ++i)
    if (alle[i] - alle[i - AbsenderDrossel::kInsgesamt] < 1000) std::abort();
  for (const auto& [absender, zeiten] : jeAbsender)
    for (size_t i = Drossel::kAnzahl; i < zeiten.size(); ++i)
      if (zeiten[i] - zeiten[i - Drossel::kAnzahl] < 1000) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider fdp(data, size);
  switch (fdp.ConsumeIntegralInRange<int>(0, 3)) {
    case 0:
      datagrammPruefen(fdp.ConsumeRemainingBytesAsString());
      break;
    case 1:
      angebotPruefen(fdp);
      break;
    case 2:
      drosselPruefen(fdp);
      break;
    default: {
      const std::string text = fdp.ConsumeRemainingBytesAsString();
      const Block b(text);
      if (const auto ziele = SuchzieleLesen(b.sicht, 49153))
        for (const Suchziel& z : *ziele)
          if (z.port == 0) std::abort();
      break;
    }
  }
  return 0;
}
