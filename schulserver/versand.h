#pragma once
// Sending the Lernstand file's answers to the school's server in the
// background: the file is the outbox. A thread of its own sends at start,
// at once when nudged after an answer, and every `abstand`; each round sends
// in batches through the server's zw_senden() (which checks every answer and
// says for each whether it is stored, was there already, or why not) and
// marks an answer only after the server committed it. An answer the server
// refuses is marked refused with the reason and never holds back the others
// (a batch the server refuses whole is split until the refused one is
// found); one whose id a different answer took first goes again under a new
// id; one over the server's cap for the hour waits for a later round. The
// connection is opened to send and closed after `leerlauf` without work.
// Answers the record holds in memory because its disk is full go to the
// server straight from memory; when the file takes them later, they are
// marked as that sending left them, so that each reaches the server once.
// Before a round's first answer goes, the server's notes of children
// deleted or renamed there are applied to the file; an answer the server
// refuses as a deleted child's is deleted.
// Nothing here waits on the caller's thread except the destructor, which
// ends a connection attempt or statement in flight within a tenth of a
// second.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "lernstand/datenbank.h"
#include "lernstand/lernstand.h"
#include "schulserver/schulserver.h"

namespace zw::lernstand {

// What the column gesendet of an answer in the file holds: waiting, sent, or
// refused by the server for a reason.
inline constexpr int kWartet = 0;
inline constexpr int kGesendet = 1;
inline constexpr int kAbgelehnt = 2;           // the server refused it (no reason of its own)
inline constexpr int kAbgelehntName = 3;       // the name: empty, too long, control characters
inline constexpr int kAbgelehntArt = 4;        // an unknown task kind
inline constexpr int kAbgelehntBereich = 5;    // an unknown number range
inline constexpr int kAbgelehntZeit = 6;       // an impossible time
inline constexpr int kAbgelehntDauer = 7;      // a duration below 0 or over an hour
inline constexpr int kAbgelehntText = 8;       // task, solution or answer too long or broken
inline constexpr int kAbgelehntAnmeldung = 9;  // another child's login than the ticket's

// The German reason for a refusal code; empty for one that is none.
std::string ablehnungsText(int grund);

class Versand {
 public:
  struct Stand {
    ServerFehler fehler = ServerFehler::Keiner;
    std::string detail;         // libpq's text of the last failure (for the log)
    std::string meldung;        // the German sentence about the last failure; empty: none
    int64_t letzterErfolg = 0;  // when a round last emptied the outbox (clock's seconds), 0: never
    uint64_t runden = 0;        // rounds done
    int64_t abgelehnt = 0;      // answers in the file the server refused
    int letzterGrund = 0;       // the reason of the last refusal (kAbgelehnt...), 0: none
    int64_t neueIds = 0;        // answers sent again under a new id in this run
    bool verbunden = false;     // whether a connection is open now
  };

  // `uhr` gives the wall clock in seconds since 1970 (for letzterErfolg).
  Versand(std::string datei, Zugang zugang, std::string rechner, std::function<int64_t()> uhr,
          std::chrono::milliseconds abstand = std::chrono::seconds(30), int jeRunde = 1000,
          std::chrono::milliseconds leerlauf = std::chrono::seconds(60));
  ~Versand();
  Versand(const Versand&) = delete;
  Versand& operator=(const Versand&) = delete;

  // A new answer is in the file: send now.
  void anstossen();
  // An answer the record holds in memory (the disk is full): sent now, from
  // memory, once (an id given before is ignored).
  void festgehaltenSenden(const Antwort& antwort);
  // How many of these answers (by the id the record gave them) the server
  // has stored, or had already, when sent from memory.
  size_t vomServerBestaetigt(const std::deque<Antwort>& antworten) const;
  Stand stand() const;

 private:
  void laufen();
  // Sends everything waiting; false when the server or the file refused.
  bool runde();
  struct Zeile;
  // Sends rows [von, bis) and marks them; splits a batch the server refuses
  // whole. False when sending must stop for this round.
  bool senden(std::vector<Zeile>& zeilen, size_t von, size_t bis);
  bool klassenweiseSenden(std::vector<Zeile>& zeilen);
  bool markieren(const std::vector<Zeile>& zeilen, size_t von, size_t bis);
  // Notes what the server did with rows [von, bis) sent from memory.
  bool abschliessen(std::vector<Zeile>& zeilen, size_t von, size_t bis);
  // Sends what the record holds in memory; false when sending must stop.
  bool festgehalteneSenden();
  // Connects if not connected; false with the reason in stand_.
  bool verbinden();
  // Reads the server's notes of deleted and renamed children and applies
  // them to the file; false when the server or the file refused.
  bool vermerkeAnwenden();

  const std::string datei_;
  const Zugang zugang_;
  const std::string rechner_;
  const std::function<int64_t()> uhr_;
  const std::chrono::milliseconds abstand_;
  const int jeRunde_;
  const std::chrono::milliseconds leerlauf_;

  // Only the thread touches these.
  Datenbank db_;
  Schulserver server_;
  int version_ = 0;
  std::chrono::steady_clock::time_point benutzt_{};
  std::atomic<bool> abbruch_{false};

  mutable std::mutex mutex_;
  std::condition_variable wecker_;
  bool angestossen_ = true;  // the first round runs at start
  // Answers held in memory by the record, not yet settled by the server (by
  // the id the record gave them: their row as sent, perhaps under a new id),
  // and those settled, until the file takes them (what the file's row gets:
  // gesendet and the id).
  std::vector<Zeile> festgehalten_;
  struct Erledigt {
    int gesendet = kGesendet;
    std::string id;
  };
  std::unordered_map<std::string, Erledigt> erledigt_;
  bool ende_ = false;
  Stand stand_;
  std::thread faden_;
};

}  // namespace zw::lernstand
