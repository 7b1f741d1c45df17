#pragma once
// The week plan on the school's server (schema version 5): the teacher sets
// the plan of one of her classes or of a single child; a machine of the
// class reads the plan that holds for the child playing. Every read and write
// runs on a thread of its own (WochenplanAuftrag), never on the window thread.
#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "lernstand/wochenplan.h"
#include "schulserver/schulserver.h"

namespace zw::lernstand {

// Whether the connected server keeps week plans.
bool kenntWochenplaene(const Schulserver& server);

// The teacher's classes as the server lets her role see them, by name
// ("ohne Klasse" left out).
std::vector<std::string> klassenDerLehrkraft(Schulserver& server);
// The names on a class's list.
std::vector<std::string> kinderDerKlasse(Schulserver& server, const std::string& klasse);

// Sets the plan of the class (`kind` empty) or of one child of it; a plan
// without kinds removes it. False when the server refused (fehler() says
// why: KeinRecht for a class that is not hers).
bool wochenplanSetzen(Schulserver& server, const std::string& klasse, const std::string& kind,
                      const Wochenplan& plan);
// The plan as kept for the class or the child, whether it still holds or
// not; nothing without one.
std::optional<Wochenplan> wochenplanGespeichert(Schulserver& server, const std::string& klasse,
                                                const std::string& kind);
// What a machine of the class shows the child: its own plan if it has one
// that still holds, else the class's; nothing without one (or on a server
// that keeps none).
std::optional<Wochenplan> wochenplanFuerKind(Schulserver& server, const std::string& klasse,
                                             const std::string& kind);

// A piece of work with the week plans on a thread of its own, with a
// connection of its own. `arbeit` runs on that thread once connected (or
// with a server that is not connected, to report why); it is not run, or
// its statement gives up within a tenth of a second, once the destructor has
// begun, which then waits for the thread.
class WochenplanAuftrag {
 public:
  using Arbeit = std::function<void(Schulserver& server, const std::atomic<bool>& abbruch)>;
  WochenplanAuftrag(Zugang zugang, Arbeit arbeit);
  ~WochenplanAuftrag();
  WochenplanAuftrag(const WochenplanAuftrag&) = delete;
  WochenplanAuftrag& operator=(const WochenplanAuftrag&) = delete;

 private:
  std::atomic<bool> abbruch_{false};
  std::thread faden_;
};

}  // namespace zw::lernstand
