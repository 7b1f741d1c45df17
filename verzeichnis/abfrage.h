#pragma once
// Who the logged-in user is, asked of the school's directory: the role, the
// shown name, the class, a teacher's classes and the children of a class.
// Runs on a worker thread: it may wait on the network up to the time limit.
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "verzeichnis/einstellungen.h"

namespace zw::verzeichnis {

enum class Rolle { Keine, Kind, Lehrkraft };

struct Person {
  std::string login;
  std::string name;
};

struct Auskunft {
  // The login looked up: with the user's ticket the ticket's name, else the
  // login the program was started under.
  std::string login;
  Rolle rolle = Rolle::Keine;
  std::string name;
  std::string klasse;
  // A teacher's classes (VerzeichnisLehrkraftKlassen=ja).
  std::vector<std::string> klassen;
  // The children of the child's class, this child included, by name.
  std::vector<Person> mitschueler;
  // Bound with the user's own Kerberos ticket: the directory vouches that
  // the user is `login`. Not so with the bind user or from the kept answer.
  bool perTicket = false;
};

enum class Ausgang {
  Gefunden,
  Unbekannt,  // the directory answered and knows no such login
  Fehler,     // not reached, refused, or the time ran out
};

struct Antwort {
  Ausgang ausgang = Ausgang::Fehler;
  Auskunft auskunft;
  // What went wrong, in German (also with Unbekannt); no secret in it.
  std::string fehler;
  // The answer is the one kept from an earlier start.
  bool ausSpeicher = false;
};

// Asks the directory about `login`, all addresses together within
// e.zeitlimitMs.
Antwort nachschlagen(const Einstellungen& e, const std::string& login);

// The directory's login of the child that plays under `name`: the child
// looked up (role student), or the one classmate of that name; empty for a
// name of no child or of two classmates, and for a teacher's answer.
std::string anmeldungVon(const Auskunft& a, const std::string& name);

// The answer kept for readers on other threads (the record's reading of a
// child's answers): anmeldungVon of the answer set last.
class Anmeldungen {
 public:
  void setzen(std::optional<Auskunft> auskunft);
  std::string von(const std::string& name) const;

 private:
  mutable std::mutex mutex_;
  std::optional<Auskunft> auskunft_;
};

// The bind user's password: the first line of a regular file that grants no
// rights to its group or to others; else empty, and `fehler` says why.
std::string passwortLesen(const std::string& datei, std::string& fehler);

}  // namespace zw::verzeichnis
