#pragma once
// The messages two copies of the program exchange over TCP, as bytes: one tag
// letter, then the fields, with no length and no end mark. Building them, and
// a stream decoder that cuts the received bytes back into messages and
// refuses what no peer of ours sends. No sockets here.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/zellcode.h"

namespace zw::netz {

// The TCP port of the game.
inline constexpr uint16_t kPort = 49153;

// A cell on the wire: row (1..10), column (1..10), player code (3 or 4),
// each as one byte.
using Zellcode = zw::Zellcode;

// Longest task text accepted in a "W", up to and including its "=".
inline constexpr size_t kMaxAufgabe = 40;
// Longest name kept from an "N", in bytes.
inline constexpr size_t kMaxName = 64;

// Building. Names go out in Windows-1252 (a character that code page lacks
// becomes "?"); task texts are ASCII.
std::string NameNachricht(std::string_view nameUtf8);
// "S" or "T" (tempo game) and the task kind as three digits.
std::string StartNachricht(bool tempo, int32_t aufgabenart);
std::string WahlNachricht(Zellcode zelle, std::string_view aufgabe);  // "W"
std::string LoesungNachricht(Zellcode zelle);                         // "L"
std::string FehlerNachricht(Zellcode zelle);                          // "F"
std::string EndeNachricht();                                          // "X"

// One received message.
struct Nachricht {
  char tag = 0;      // 'N', 'S', 'T', 'W', 'L', 'F' or 'X'
  Zellcode zelle;    // W, L, F
  std::string text;  // N: the name (UTF-8); W: the task text
  int32_t art = 0;   // S, T: the task kind
  friend bool operator==(const Nachricht&, const Nachricht&) = default;
};

// Bytes that are no message of ours; the German reason says why.
struct Ablehnung {
  std::string grund;
  friend bool operator==(const Ablehnung&, const Ablehnung&) = default;
};

using Empfangen = std::variant<Nachricht, Ablehnung>;

// Who receives: the server accepts moves of pink (4), the client of yellow (3).
enum class Rolle { Server, Client };
uint8_t eigenerCode(Rolle rolle);
uint8_t peerCode(Rolle rolle);

// Cuts a byte stream into messages. TCP keeps no message boundaries, so a
// message may arrive in pieces or several in one read: "L", "F", "S", "T"
// are four bytes, "X" one, "W" four and the task text up to its "=". "N" has
// no end mark: it takes every byte of its read. Only on the client, while it
// waits for the first start of its connection, the server's name ends before
// the first "S" or "T" followed by one of the ten task-kind codes, and until
// then every byte of later reads belongs to it, too (the name is reported
// again each time it grows). Once a game has started on the connection, an
// "N" ends with its read again: no later move is taken for a name. An
// incomplete message waits for the rest. Bytes that start no message, or a
// "W" whose text passes 40 bytes without "=", are refused, and the rest of
// that read is dropped.
class Decoder {
 public:
  explicit Decoder(Rolle rolle) : rolle_(rolle) {}
  // The messages and refusals that the bytes of one read complete, in order.
  std::vector<Empfangen> lesen(std::string_view bytes);
  // Bytes of an incomplete message held back.
  size_t wartend() const { return puffer_.size(); }
  void zuruecksetzen() {
    puffer_.clear();
    imNamen_ = false;
    nameRoh_.clear();
    nameGemeldet_.clear();
    gemeldet_ = false;
    startGesehen_ = false;
  }

 private:
  // The client's name of the server so far; reports it when it has changed
  // and, once a start message follows, hands the rest back to the stream.
  void nameWeiter(std::vector<Empfangen>& aus);

  Rolle rolle_;
  std::string puffer_;
  bool imNamen_ = false;
  std::string nameRoh_;
  std::string nameGemeldet_;
  bool gemeldet_ = false;
  // A start message has come on this connection (client).
  bool startGesehen_ = false;
};

// What the receiver knows when it checks a message against the game.
struct Lage {
  Rolle rolle = Rolle::Server;
  // Cell states of the board, [row][column] 1..10.
  uint8_t zustand[11][11]{};
  // The cell of the peer's "W" that is still waiting for its "L" or "F".
  std::optional<Zellcode> offenerPeerZug;
  bool spielfensterOffen = false;
};

// Checks a decoded message against the game: an "L" or "F" must name the
// peer's open cell, a "W" a cell nobody owns, and "S" or "T" may not come
// while a game is open. Returns the German reason for a refusal.
std::optional<std::string> pruefen(const Nachricht& n, const Lage& lage);

// The address to show as the machine's own among its IPv4 addresses: the
// first that is no loopback address (127.x.y.z), else "127.0.0.1".
std::string AdresseWaehlen(const std::vector<std::string>& ipv4Adressen);

// A numeric IPv4 address in dotted decimal ("192.168.0.7"); blanks around it
// are allowed. Host names and any other form give nothing.
std::optional<uint32_t> IPv4Lesen(std::string_view text);
// The own address as the client offers it: cut back to its last ".", so
// w.x.y.z becomes "w.x.y."; an address without "." gives an empty text.
std::string AdressPraefix(std::string_view adresse);

}  // namespace zw::netz
