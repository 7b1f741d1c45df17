#pragma once
// What the school's server notes about children deleted with their answers
// or renamed in a class list, applied to this machine's record before it
// sends: the answers a child gave before it was deleted go from the file
// (sent or still waiting), those given before a rename take the new name.
// An answer given after the note stays as it is (a new child of that name).
#include <cstdint>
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

// Applies the notes in the order of their time, in one transaction; false
// (nothing changed) when the file refused. The record's times are the
// machine's local time, as its answers are written.
bool vermerkeAnwenden(Datenbank& db, const std::vector<Vermerk>& vermerke,
                      VermerkeAngewandt* angewandt = nullptr);

// The same on the record at `pfad` (waiting up to `warteMs` for its lock);
// true without a file.
bool vermerkeAnwenden(const std::string& pfad, const std::vector<Vermerk>& vermerke,
                      VermerkeAngewandt* angewandt = nullptr, int warteMs = 5000);

// The local time "YYYY-MM-DD HH:MM:SS" of seconds since 1970, as answers are
// recorded.
std::string ortszeit(int64_t sekunden);

}  // namespace zw::lernstand
