#pragma once
// How long the record keeps an answer (Aufbewahrung= in kauz.cfg): a number
// of months after the answer, or until the end of the school year after the
// answer's (schuljahr+1; school years begin on 1 August). The program deletes
// older answers from this machine's file at start, on a thread of its own.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>

namespace zw::lernstand {

struct Aufbewahrung {
  enum class Art { Unbegrenzt, Monate, Schuljahre };
  Art art = Art::Unbegrenzt;
  // Months after the answer; or school years after the answer's (0: until
  // the end of the answer's own school year).
  int anzahl = 0;
  bool operator==(const Aufbewahrung&) const = default;
};

// The most months or school years a period may name.
inline constexpr int kHoechstensMonate = 1200;
inline constexpr int kHoechstensSchuljahre = 100;

// "12" or "12 Monate" (1 to kHoechstensMonate), "schuljahr+1" or "Schuljahr"
// (school years 0 to kHoechstensSchuljahre after the answer's); letter case
// and blanks do not count; empty: unlimited. std::nullopt for anything else.
std::optional<Aufbewahrung> aufbewahrungLesen(const std::string& text);

// The first day ("YYYY-MM-DD") whose answers are still kept on `heute`;
// answers of every earlier day are past their period. An answer's period
// ends on the same day N months on (N months after 31 January: the last day
// of that month), or on 31 July of the N-th school year after the answer's;
// it is deleted from the day after. Empty for an unlimited period.
std::string aufbewahrtAb(const Aufbewahrung& a, std::chrono::year_month_day heute);

// The period in a German sentence, for the Lernstand window.
std::string aufbewahrungText(const Aufbewahrung& a);

// Deletes the answers recorded before the day `ab` ("YYYY-MM-DD") from the
// record, overwriting what they held in the file (secure_delete); waits up to
// `warteMs` for another program's lock. The count deleted; 0 without a file;
// -1 when the file cannot be changed (locked, damaged, newer, not writable).
int64_t aeltereLoeschen(const std::string& pfad, const std::string& ab, int warteMs = 5000);

// aeltereLoeschen on a thread of its own; the destructor waits for it.
class Aufraeumen {
 public:
  Aufraeumen(std::string pfad, std::string ab);
  ~Aufraeumen();
  Aufraeumen(const Aufraeumen&) = delete;
  Aufraeumen& operator=(const Aufraeumen&) = delete;

  bool fertig() const { return fertig_; }
  // Once fertig: what aeltereLoeschen returned.
  int64_t geloescht() const { return geloescht_; }

 private:
  std::atomic<bool> fertig_{false};
  std::atomic<int64_t> geloescht_{0};
  std::thread faden_;
};

}  // namespace zw::lernstand
