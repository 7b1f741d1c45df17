#pragma once
// What the school's server notes about children deleted with their answers
// or renamed in a class list, applied to this machine's record before it
// sends: the answers a child gave before it was deleted go from the file
// (sent or still waiting), those given before a rename take the new name.
// An answer given after the note stays as it is (a new child of that name).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "lernstand/datenbank.h"

namespace zw::lernstand {

struct Vermerk {
  std::string schluessel;          // the child's name key (kindSchluessel)
  std::optional<std::string> neu;  // the new name; none: deleted
  int64_t bis = 0;                 // seconds since 1970: the answers given before
  bool operator==(const Vermerk&) const = default;
};

struct VermerkeAngewandt {
  int64_t geloescht = 0;
  int64_t umbenannt = 0;
};

// The notes are the server's per class: those of `klasse` apply to the
// answers recorded in that class ("" for answers without one, which the
// server keeps as "ohne Klasse"), and in a file older than classes to every
// answer.
//
// Applies the notes in the order of their time, in one transaction; false
// (nothing changed) when the file refused. The record's times are the
// machine's local time, as its answers are written.
bool vermerkeAnwenden(Datenbank& db, const std::vector<Vermerk>& vermerke,
                      const std::string& klasse = {}, VermerkeAngewandt* angewandt = nullptr);

// The same on the record at `pfad` (waiting up to `warteMs` for its lock);
// true without a file.
bool vermerkeAnwenden(const std::string& pfad, const std::vector<Vermerk>& vermerke,
                      VermerkeAngewandt* angewandt = nullptr, int warteMs = 5000,
                      const std::string& klasse = {});

// The classes the record's answers were given in ("" for none), each once.
std::vector<std::string> klassenDerAntworten(Datenbank& db);

// Fetches a class's notes; false when they could not be read.
using VermerkeHolen = std::function<bool(const std::string& klasse, std::vector<Vermerk>&)>;

// For every class of the record's answers at `pfad`, its notes fetched with
// `holen` and applied (waiting up to `warteMs` for the file's lock); true
// without a file; false when a class's notes could not be read or applied.
bool vermerkeAnwenden(Datenbank& db, const VermerkeHolen& holen,
                      VermerkeAngewandt* angewandt = nullptr);
bool vermerkeAnwenden(const std::string& pfad, const VermerkeHolen& holen,
                      VermerkeAngewandt* angewandt = nullptr, int warteMs = 5000);

// The local time "YYYY-MM-DD HH:MM:SS" of seconds since 1970, as answers are
// recorded.
std::string ortszeit(int64_t sekunden);

}  // namespace zw::lernstand
