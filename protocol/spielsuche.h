#pragma once
// The search for a game in the local network: the datagrams a client sends
// to find the servers that wait for a game, and the servers' answers. UDP
// port 49153, beside the TCP game on the same port number. No sockets here.
//
// Both datagrams are 78 bytes long, so an answer is never longer than the
// request it answers:
//
//   bytes  0..3   "ZWAB"
//          4      version, 1
//          5      'F' request, 'A' answer
//          6..7   the search's number, big-endian (the answer repeats it)
//   request:
//          8..77  zero
//   answer:
//          8      flags: bit 0 busy (a client is connected), bit 1 tempo game,
//                 the other bits zero
//          9..12  the IPv4 address the client should connect to, big-endian
//          13     length n of the name, 0..64
//          14..   the server child's name, n bytes of UTF-8 without control
//                 characters, then zero up to byte 77
//
// Any other datagram is no request or answer of ours and is ignored.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zw::netz {

inline constexpr size_t kSuchLaenge = 78;
inline constexpr uint8_t kSuchVersion = 1;
// Longest name in an answer, in bytes of UTF-8.
inline constexpr size_t kMaxSuchName = 64;

// A server's answer.
struct Angebot {
  uint16_t nummer = 0;   // the number of the search it answers
  uint32_t adresse = 0;  // IPv4, host order: 192.168.1.23 is 0xC0A80117
  bool besetzt = false;  // a client is connected
  bool tempo = false;    // the server chose the tempo game
  std::string name;      // UTF-8
  friend bool operator==(const Angebot&, const Angebot&) = default;
};

std::string AnfrageBauen(uint16_t nummer);
// The search's number, or nothing for any other datagram.
std::optional<uint16_t> AnfrageLesen(std::string_view datagramm);

// The name goes out without control characters, invalid UTF-8 as "?", and
// cut to at most 64 bytes at a character's end.
std::string AngebotBauen(const Angebot& angebot);
// The answer, or nothing for any other datagram: wrong magic, version, kind
// or length, unknown flags, an address no client can connect to (0.x.x.x,
// 127.x.x.x is fine, multicast and above), a name that is too long, no valid
// UTF-8 or holds a control character, or padding that is not zero.
std::optional<Angebot> AngebotLesen(std::string_view datagramm);

// A name as it goes out in an answer (see AngebotBauen).
std::string SuchNameBereinigen(std::string_view nameUtf8);

// An IPv4 address (host order) in dotted decimal: "192.168.1.23".
std::string AdresseText(uint32_t adresse);

// At most `anzahl` answers in any `fensterMs` milliseconds: a server cannot
// be made to send more, however many requests reach it.
class Drossel {
 public:
  static constexpr size_t kAnzahl = 20;
  explicit Drossel(uint64_t fensterMs = 1000, size_t anzahl = kAnzahl);
  // True when an answer may go out at this time (and counts it then).
  // Times come from a monotonic clock.
  bool erlaubt(uint64_t jetztMs);
  // Whether an answer may go out now, without counting it; and counting one.
  bool frei(uint64_t jetztMs) const;
  void zaehlen(uint64_t jetztMs);
  // No answer counted within the window before this time.
  bool ruhig(uint64_t jetztMs) const;

 private:
  uint64_t fensterMs_;
  // The times of the last answers, oldest at `naechste_` once it is full.
  std::vector<uint64_t> zeiten_;
  size_t anzahl_ = 0;
  size_t naechste_ = 0;
  uint64_t letzte_ = 0;
};

// The server's limit: at most Drossel::kAnzahl answers a window to any one
// sender address, so that a machine flooding it with requests uses up only
// its own answers and every other machine's search is still answered; and at
// most kInsgesamt in all, however many addresses the requests come from.
// It keeps a count only for the addresses answered within the window (never
// more than kInsgesamt of them).
class AbsenderDrossel {
 public:
  static constexpr size_t kInsgesamt = 200;
  explicit AbsenderDrossel(uint64_t fensterMs = 1000);
  // True when an answer to this sender (IPv4, host order) may go out at this
  // time, and counts it then.
  bool erlaubt(uint32_t absender, uint64_t jetztMs);
  // How many senders it counts for at present.
  size_t absender() const { return je_.size(); }

 private:
  uint64_t fensterMs_;
  Drossel gesamt_;
  std::unordered_map<uint32_t, Drossel> je_;
};

// One IPv4 address of the machine and its netmask, host order.
struct Schnittstelle {
  uint32_t adresse = 0;
  uint32_t maske = 0;
};

// The own address a client that sent from `absender` can connect to: the
// loopback address for a client on this machine's loopback, else the address
// of the interface whose network holds the sender, else the first address
// that is no loopback address; 0 when there is none.
uint32_t AdresseFuer(uint32_t absender, const std::vector<Schnittstelle>& eigene);

// Where a client sends its request.
struct Suchziel {
  uint32_t adresse = 0;
  uint16_t port = 0;
  friend bool operator==(const Suchziel&, const Suchziel&) = default;
};

// A list of IPv4 addresses, each with an optional ":port", separated by
// commas or blanks ("127.0.0.1", "10.0.0.255, 127.0.0.1:50000"); a target
// without a port gets `port`. Nothing for an empty list or any entry that is
// no such address.
std::optional<std::vector<Suchziel>> SuchzieleLesen(std::string_view text, uint16_t port);

}  // namespace zw::netz
