/*
 * Builds and parses the fixed-length search and answer datagrams, limits how many answers go out,
 * and works out which addresses to use. Both builders start from one zero-filled header block and
 * both readers from one header check, so the two directions stay in step. A reader takes a
 * datagram only as a whole: one bad field and it returns nothing. The limit per sender is put
 * together from single-window limiters, which are asked first and counted only when all agree.
 * Times and interface lists come from the caller, so nothing here reads a clock or opens a socket.
 */
#include "protocol/spielsuche.h"

#include <algorithm>

#include "common/zeichensatz.h"

#include "protocol/nachrichten.h"

namespace zw::netz {

namespace {

constexpr char kMagie[4] = {'Z', 'W', 'A', 'B'};
constexpr char kAnfrage = 'F';
constexpr char kAntwort = 'A';
constexpr uint8_t kBesetzt = 0x01;
constexpr uint8_t kTempo = 0x02;
constexpr size_t kKopf = 8;
constexpr size_t kNamenLaenge = 13;
constexpr size_t kNamenAnfang = 14;
// The name field ends exactly where the datagram ends, 14 + 64 = 78; AngebotBauen and AngebotLesen
// rely on this to stay inside it.
static_assert(kNamenAnfang + kMaxSuchName == kSuchLaenge);

// Zero-filled to the full length first, so the padding the readers insist on is already there.
// Number 0x1234 goes out as the bytes 0x12, 0x34.
std::string kopf(char art, uint16_t nummer) {
  std::string d(kSuchLaenge, '\0');
  for (size_t i = 0; i < 4; ++i) d[i] = kMagie[i];
  d[4] = static_cast<char>(kSuchVersion);
  d[5] = art;
  d[6] = static_cast<char>(nummer >> 8);
  d[7] = static_cast<char>(nummer & 0xFF);
  return d;
}

// char may be signed: without the cast a byte such as 0xC0 would be sign-extended and spoil the
// shifts and comparisons.
uint8_t byte(std::string_view d, size_t i) {
  return static_cast<uint8_t>(d[i]);
}

// The search's number of a datagram of this kind, or nothing.
std::optional<uint16_t> kopfLesen(std::string_view d, char art) {
  // Must come first: the fixed offsets read here and later in the callers are only inside the
  // datagram because of it.
  if (d.size() != kSuchLaenge) return std::nullopt;
  for (size_t i = 0; i < 4; ++i)
    if (d[i] != kMagie[i]) return std::nullopt;
  if (byte(d, 4) != kSuchVersion || d[5] != art) return std::nullopt;
  return static_cast<uint16_t>(byte(d, 6) << 8 | byte(d, 7));
}

bool nullenAb(std::string_view d, size_t anfang) {
  for (size_t i = anfang; i < d.size(); ++i)
    if (d[i] != '\0') return false;
  return true;
}

// Takes a decoded code point, not a byte: 0x80 to 0x9F also occur as continuation bytes, as in "Ä"
// (C3 84), which is no control character.
bool steuerzeichen(uint32_t code) {
  return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

bool nameGueltig(std::string_view name) {
  for (size_t pos = 0; pos < name.size();) {
    uint32_t code = 0;
    const size_t laenge = Utf8ZeichenLesen(name.substr(pos), code);
    // Length 0 marks malformed UTF-8; it must end the loop, as pos would no longer advance.
    if (laenge == 0 || steuerzeichen(code)) return false;
    pos += laenge;
  }
  return true;
}

// 0.x.x.x names no machine; 224.0.0.0 and above are multicast, reserved and
// the broadcast address.
bool verbindbar(uint32_t adresse) {
  return (adresse >> 24) != 0 && adresse < 0xE0000000u;
}

}  // namespace

std::string AnfrageBauen(uint16_t nummer) {
  return kopf(kAnfrage, nummer);
}

std::optional<uint16_t> AnfrageLesen(std::string_view datagramm) {
  const auto nummer = kopfLesen(datagramm, kAnfrage);
  if (!nummer || !nullenAb(datagramm, kKopf)) return std::nullopt;
  return nummer;
}

std::string SuchNameBereinigen(std::string_view nameUtf8) {
  std::string name;
  for (size_t pos = 0; pos < nameUtf8.size();) {
    uint32_t code = 0;
    size_t laenge = Utf8ZeichenLesen(nameUtf8.substr(pos), code);
    std::string_view zeichen = nameUtf8.substr(pos, laenge);
    // A byte that starts no valid character is stepped over alone and becomes "?", so the loop
    // advances: "a", 0xFF, "b" gives "a?b".
    if (laenge == 0) {
      laenge = 1;
      zeichen = "?";
    } else if (steuerzeichen(code)) {
      zeichen = {};
    }
    pos += laenge;
    // Tested with the whole character before it is added, so none is cut in half: at 63 bytes a
    // two-byte "ä" would make 65, and the name ends at 63.
    if (name.size() + zeichen.size() > kMaxSuchName) break;
    name += zeichen;
  }
  return name;
}

std::string AngebotBauen(const Angebot& angebot) {
  std::string d = kopf(kAntwort, angebot.nummer);
  d[8] = static_cast<char>((angebot.besetzt ? kBesetzt : 0) | (angebot.tempo ? kTempo : 0));
  // Highest byte first: for 0xC0A80117 the shifts 24, 16, 8, 0 give 192, 168, 1, 23.
  for (size_t i = 0; i < 4; ++i)
    d[9 + i] = static_cast<char>((angebot.adresse >> (8 * (3 - i))) & 0xFF);
  const std::string name = SuchNameBereinigen(angebot.name);
  d[kNamenLaenge] = static_cast<char>(name.size());
  // Replaces as many bytes as it writes, so the datagram keeps its length; the name is at most 64
  // bytes after cleaning.
  d.replace(kNamenAnfang, name.size(), name);
  return d;
}

std::optional<Angebot> AngebotLesen(std::string_view datagramm) {
  const auto nummer = kopfLesen(datagramm, kAntwort);
  if (!nummer) return std::nullopt;
  const uint8_t flags = byte(datagramm, 8);
  if (flags & ~(kBesetzt | kTempo)) return std::nullopt;
  Angebot a;
  a.nummer = *nummer;
  a.besetzt = flags & kBesetzt;
  a.tempo = flags & kTempo;
  for (size_t i = 0; i < 4; ++i) a.adresse = a.adresse << 8 | byte(datagramm, 9 + i);
  if (!verbindbar(a.adresse)) return std::nullopt;
  const size_t laenge = byte(datagramm, kNamenLaenge);
  // Checked before the name is cut out, so that its end, at most 14 + 64, lies within the datagram
  // and the zero check starts right behind it.
  if (laenge > kMaxSuchName) return std::nullopt;
  const std::string_view name = datagramm.substr(kNamenAnfang, laenge);
  if (!nameGueltig(name) || !nullenAb(datagramm, kNamenAnfang + laenge)) return std::nullopt;
  a.name = std::string(name);
  return a;
}

std::string AdresseText(uint32_t adresse) {
  return std::to_string(adresse >> 24) + "." + std::to_string((adresse >> 16) & 0xFF) + "." +
         std::to_string((adresse >> 8) & 0xFF) + "." + std::to_string(adresse & 0xFF);
}

// At least one slot, because frei and zaehlen index the ring and take a remainder by its size; a
// limit of 0 therefore acts as 1.
Drossel::Drossel(uint64_t fensterMs, size_t anzahl)
    : fensterMs_(fensterMs), zeiten_(std::max<size_t>(anzahl, 1)) {}

// With a window of 1000 and the oldest kept time 500, a full ring refuses at 1499 and allows again
// at 1500.
bool Drossel::frei(uint64_t jetztMs) const {
  // Once full, the oldest of the last answers must have left the window.
  return anzahl_ < zeiten_.size() || jetztMs >= zeiten_[naechste_] + fensterMs_;
}

// Does not test the limit itself, so frei must be asked before. The ring fills from slot 0, and
// naechste_ wraps to 0 just when it is full, which is then the oldest entry.
void Drossel::zaehlen(uint64_t jetztMs) {
  if (anzahl_ < zeiten_.size()) ++anzahl_;
  zeiten_[naechste_] = jetztMs;
  naechste_ = (naechste_ + 1) % zeiten_.size();
  letzte_ = jetztMs;
}

bool Drossel::erlaubt(uint64_t jetztMs) {
  if (!frei(jetztMs)) return false;
  zaehlen(jetztMs);
  return true;
}

// Looks at the newest answer where frei looks at the oldest: a limiter can be free again and still
// hold answers that count.
bool Drossel::ruhig(uint64_t jetztMs) const {
  return anzahl_ == 0 || jetztMs >= letzte_ + fensterMs_;
}

AbsenderDrossel::AbsenderDrossel(uint64_t fensterMs)
    : fensterMs_(fensterMs), gesamt_(fensterMs, kInsgesamt) {}

bool AbsenderDrossel::erlaubt(uint32_t absender, uint64_t jetztMs) {
  const auto it = je_.find(absender);
  if (it != je_.end() && !it->second.frei(jetztMs)) return false;
  if (!gesamt_.frei(jetztMs)) return false;
  // Counted only after both limits agreed, so a refusal by one uses up nothing of the other.
  gesamt_.zaehlen(jetztMs);
  if (it != je_.end()) {
    it->second.zaehlen(jetztMs);
    return true;
  }
  // A new sender: the counts of senders not answered within the window go
  // first, so at most kInsgesamt are kept.
  if (je_.size() >= kInsgesamt)
    std::erase_if(je_, [jetztMs](const auto& eintrag) { return eintrag.second.ruhig(jetztMs); });
  // Counted at once, since an entry without an answer would pass as quiet. The total was free, so
  // at most 199 answers lie in the window; the senders left after the clean-up are among those,
  // and this one makes 200 at most.
  je_.emplace(absender, Drossel(fensterMs_)).first->second.zaehlen(jetztMs);
  return true;
}

uint32_t AdresseFuer(uint32_t absender, const std::vector<Schnittstelle>& eigene) {
  const auto loopback = [](uint32_t a) { return (a >> 24) == 127; };
  if (loopback(absender)) return 0x7F000001u;
  for (const Schnittstelle& s : eigene)
    if (!loopback(s.adresse) && s.maske != 0 && (s.adresse & s.maske) == (absender & s.maske))
      return s.adresse;
  for (const Schnittstelle& s : eigene)
    if (!loopback(s.adresse)) return s.adresse;
  return 0;
}

std::optional<std::vector<Suchziel>> SuchzieleLesen(std::string_view text, uint16_t port) {
  std::vector<Suchziel> ziele;
  const auto trenner = [](char c) { return c == ',' || c == ' ' || c == '\t'; };
  while (!text.empty()) {
    if (trenner(text.front())) {
      text.remove_prefix(1);
      continue;
    }
    // The first character is no separator here, so the entry has at least one character and the
    // text shrinks on each round.
    size_t ende = 0;
    while (ende < text.size() && !trenner(text[ende])) ++ende;
    std::string_view eintrag = text.substr(0, ende);
    text.remove_prefix(ende);
    Suchziel ziel{0, port};
    if (const size_t doppelpunkt = eintrag.find(':'); doppelpunkt != std::string_view::npos) {
      const std::string_view zahl = eintrag.substr(doppelpunkt + 1);
      uint32_t wert = 0;
      // At most five digits keep the value at 99999 or less, so the sum cannot overflow before the
      // range check.
      if (zahl.empty() || zahl.size() > 5) return std::nullopt;
      for (char c : zahl) {
        if (c < '0' || c > '9') return std::nullopt;
        wert = wert * 10 + static_cast<uint32_t>(c - '0');
      }
      if (wert == 0 || wert > 65535) return std::nullopt;
      ziel.port = static_cast<uint16_t>(wert);
      eintrag = eintrag.substr(0, doppelpunkt);
    }
    const auto adresse = IPv4Lesen(eintrag);
    if (!adresse) return std::nullopt;
    ziel.adresse = *adresse;
    ziele.push_back(ziel);
  }
  // Reached with no target when the text was empty or held nothing but separators.
  if (ziele.empty()) return std::nullopt;
  return ziele;
}

}  // namespace zw::netz
