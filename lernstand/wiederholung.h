#pragma once
// Tasks a child got wrong come back in later games until they are learned.
//
// A mistake is open from a wrong answer until the child has answered the task
// right twice, in two different games, and then once more on each of its
// returns: 1, 3 and 7 days after the one before (Leitner boxes; calendar days
// of the answers' local time). A wrong answer on the way starts it over. An
// open mistake is due in a game in which the task has not been answered yet
// (a task just missed does not come back in the same game) and, while it
// waits for a return, from the return's day on. While a due mistake fits its cell, the first of
// every three of the child's draws asks the oldest due one again; the others
// are new tasks as always.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "lernstand/lernstand.h"
#include "lernstand/stufenstand.h"
#include "tasks/aufgaben.h"

namespace zw::lernstand {

// The game an answer counts for: its game, or for an answer recorded before
// games were told apart, its day (each day counts as one game).
int64_t partieVon(const Antwort& a);

// The day of a local time "YYYY-MM-DD ...": days since 1970-01-01; 0 for a
// text that does not begin with a date.
int64_t tagVon(const std::string& zeit);
// Today by the local clock, as tagVon counts, for a time in milliseconds
// since 1970.
int64_t heuteVon(int64_t uhrMs);

// The days from one step of a learned mistake to its next return.
inline constexpr int64_t kRueckkehrTage[] = {1, 3, 7};

// A task the child has answered wrong at least once.
struct Fehleraufgabe {
  int32_t art = 0;
  int32_t bereich = 0;
  std::string aufgabe;
  std::string loesung;
  bool offen = false;
  // The place of the wrong answer that opened the mistake among all answers:
  // the smaller, the older.
  uint64_t seit = 0;
  // The game the task was last answered in, right or wrong.
  int64_t letztePartie = 0;
  // The games of the right answers since the mistake opened.
  std::set<int64_t> richtigIn;
  // Returns passed: 0 while the game has not yet been learned in games;
  // 1..3 while it waits for the return after kRueckkehrTage[rueckkehr - 1]
  // days from `tag`, the day of the step before.
  int rueckkehr = 0;
  int64_t tag = 0;
};

// One child's mistakes, from its answers in the order they were given.
class Fehlerstand {
 public:
  // Takes the next answer; an answer with an id already taken is skipped.
  void antwort(const Antwort& a);
  // The open mistakes of this kind and number range that are due in game
  // `partie` on day `heute` (as tagVon counts), oldest first.
  std::vector<const Fehleraufgabe*> faellig(int32_t art, int32_t bereich, int64_t partie,
                                            int64_t heute) const;
  // Open mistakes, and mistakes learned since (all kinds and ranges).
  size_t offen() const;
  size_t gelernt() const;
  // The open mistakes, oldest first.
  std::vector<const Fehleraufgabe*> offeneAufgaben() const;

 private:
  using Schluessel = std::tuple<int32_t, int32_t, std::string>;
  std::map<Schluessel, Fehleraufgabe> aufgaben_;
  std::unordered_set<std::string> ids_;
  uint64_t reihe_ = 0;
};

// The decision of each draw for one child.
class Wiederholung {
 public:
  // One in this many draws repeats while a mistake is due.
  static constexpr uint64_t kJedeWievielte = 3;

  // The task to ask again in this draw, or nothing (a new task is drawn).
  // Due mistakes that do not fit the cell (the generator's width rule at
  // this cell size) are passed over for this draw; a draw with none that
  // fits does not count.
  std::optional<Fehleraufgabe> ziehen(const Fehlerstand& stand, int32_t art, int32_t bereich,
                                      int64_t partie, int64_t heute, int32_t feldgroesse,
                                      const TextBreite& breite);

 private:
  uint64_t faelligeZiehungen_ = 0;
};

// The mistakes of the children at this screen, for the game, and their
// difficulty steps ("Aufgaben passend wählen"): each child's answers are
// read from the record once, on a thread of this object's own,
// and followed answer by answer from then on. Nothing here waits for the
// record: a child whose record is still being read, or could not be read,
// gets new tasks as always; a record that could not be read is tried again
// in the next game.
class Fehlerwiederholung {
 public:
  // Reads the answers of the child of that name in that class (empty: none
  // chosen), oldest first; nothing when the record cannot be read. Runs on
  // the thread.
  using Leser = std::function<std::optional<std::vector<Antwort>>(const std::string& name,
                                                                  const std::string& klasse)>;

  // `uhrMs`: the wall clock in milliseconds since 1970, for the games' numbers.
  // `heute`: today as tagVon counts; without it, heuteVon(uhrMs()).
  Fehlerwiederholung(Leser lesen, std::function<int64_t()> uhrMs,
                     std::function<int64_t()> heute = {});
  ~Fehlerwiederholung();
  Fehlerwiederholung(const Fehlerwiederholung&) = delete;
  Fehlerwiederholung& operator=(const Fehlerwiederholung&) = delete;

  // The number the record keeps for the game the program counts as
  // `laufendeNummer`: its start, rising from game to game.
  int64_t partie(uint64_t laufendeNummer);

  // The task for the child's draw in game `partie`, or nothing.
  std::optional<Fehleraufgabe> ziehen(const std::string& name, int32_t art, int32_t bereich,
                                      int64_t partie, int32_t feldgroesse,
                                      const TextBreite& breite);
  // The child's difficulty step for the kind and number range, or nothing
  // while its record is not read (the first call starts the read).
  std::optional<int32_t> stufe(const std::string& name, int32_t art, int32_t bereich);
  // A child's answer as it went to the record (with its id and game).
  void beantwortet(const Antwort& a);
  // Starts reading the child's record unless it is read or being read.
  void vorbereiten(const std::string& name);
  // Forgets everything read: the next draw reads again.
  void vergessen();
  // Reads the record again for every child read so far (it was changed
  // outside the game: a record deleted or renamed).
  void neuLesen();
  // The class of the children at this screen: a child without a login is
  // the child of its name in this class. Another class than before reads
  // every child again, as neuLesen.
  void klasseSetzen(const std::string& klasse);

  // Blocks until no read is waiting or running: for tests and the benchmark.
  void abwarten();

 private:
  enum class Stand { Liest, Bereit, Unlesbar };
  struct Kind {
    Stand stand = Stand::Liest;
    int64_t versuchtIn = 0;  // the game of a read that failed
    Fehlerstand fehler;
    Stufenstand stufen;
    Wiederholung regel;
    std::vector<Antwort> spaeter;  // answers given while reading
    std::string name;              // as first given
    uint64_t auftrag = 0;          // the read whose result counts
  };
  struct Auftrag {
    std::string schluessel;
    std::string name;
    std::string klasse;
    uint64_t nummer = 0;
  };
  struct Ergebnis {
    std::string schluessel;
    uint64_t nummer = 0;
    std::optional<std::vector<Antwort>> antworten;
  };

  void laufen();
  void uebernehmen();
  void lesenLassen(Kind& k, const std::string& schluessel, const std::string& name);

  const Leser lesen_;
  const std::function<int64_t()> uhrMs_;
  const std::function<int64_t()> heute_;
  std::unordered_map<std::string, Kind> kinder_;
  uint64_t letzteNummer_ = 0;
  int64_t letztePartie_ = 0;
  bool partieBekannt_ = false;
  std::string klasse_;
  uint64_t auftraegeBisher_ = 0;

  std::mutex mutex_;
  std::condition_variable wecker_;
  std::condition_variable fertigWecker_;
  std::deque<Auftrag> auftraege_;
  std::vector<Ergebnis> fertig_;
  bool laeuft_ = false;
  bool ende_ = false;
  std::thread faden_;
};

}  // namespace zw::lernstand
