#pragma once
// Sending the Lernstand file's answers to the school's server in the
// background: the file is the outbox. A thread of its own sends at start,
// at once when nudged after an answer, and every `abstand`; each round sends
// in batches (INSERT ... ON CONFLICT DO NOTHING, so an answer sent twice is
// stored once) and marks a batch as sent only after the server committed it.
// Nothing here waits on the caller's thread except the destructor, which
// waits for a connection attempt in flight (at most kVerbindenSekunden).
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "lernstand/datenbank.h"
#include "lernstand/schulserver.h"

namespace zw::lernstand {

class Versand {
 public:
  struct Stand {
    ServerFehler fehler = ServerFehler::Keiner;
    std::string detail;         // libpq's text of the last failure (for the log)
    int64_t letzterErfolg = 0;  // when a round last emptied the outbox (clock's seconds), 0: never
    uint64_t runden = 0;        // rounds done
  };

  // `uhr` gives the wall clock in seconds since 1970 (for letzterErfolg).
  Versand(std::string datei, Zugang zugang, std::string rechner, std::function<int64_t()> uhr,
          std::chrono::milliseconds abstand = std::chrono::seconds(30), int jeRunde = 1000);
  ~Versand();
  Versand(const Versand&) = delete;
  Versand& operator=(const Versand&) = delete;

  // A new answer is in the file: send now.
  void anstossen();
  Stand stand() const;

 private:
  void laufen();
  // Sends everything waiting; false when the server or the file refused.
  bool runde();

  const std::string datei_;
  const Zugang zugang_;
  const std::string rechner_;
  const std::function<int64_t()> uhr_;
  const std::chrono::milliseconds abstand_;
  const int jeRunde_;

  // Only the thread touches these.
  Datenbank db_;
  Schulserver server_;
  int version_ = 0;

  mutable std::mutex mutex_;
  std::condition_variable wecker_;
  bool angestossen_ = true;  // the first round runs at start
  bool ende_ = false;
  Stand stand_;
  std::thread faden_;
};

}  // namespace zw::lernstand
