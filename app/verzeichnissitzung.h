#pragma once
// The school's directory as the program runs it: at start the login is
// looked up on a worker thread (no box, at most the lookup's time limit);
// the answer names the child at this screen, gives the second child its
// class to pick from, and lets a teacher her ticket proves into the
// Lernstand window without the local teacher password. Without Verzeichnis=
// in kauz.cfg nothing of this happens.
#include <QObject>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "verzeichnis/abfrage.h"

namespace zw {

struct Programm;

// The lookup on its own thread; `beantwortet` reaches the window thread
// queued. Destroying it does not wait: a thread still in the lookup (a KDC
// that never answers holds the ticket's step for Kerberos' own timeouts) is
// let go and its answer dropped.
class Verzeichnisabfrage : public QObject {
  Q_OBJECT

 public:
  Verzeichnisabfrage(verzeichnis::Einstellungen einstellungen, std::string login,
                     std::string speicherDatei);
  ~Verzeichnisabfrage() override;
  const verzeichnis::Antwort& antwort() const { return antwort_; }

 signals:
  void beantwortet();

 private:
  struct Zustand;
  verzeichnis::Antwort antwort_;
  std::shared_ptr<Zustand> zustand_;
};

// Starts the lookup of p.Loginname when the settings file that counts
// names a directory (the machine's file first when it names one); `ordner` is the user's data
// folder, where the last answer is kept. False (and nothing started) without a directory or with
// unusable settings (said on stderr).
bool verzeichnisFragen(Programm& p, const QString& ordner);
// Takes the directory's answer: a child's shown name becomes the first
// player's.
void verzeichnisUebernehmen(Programm& p, const verzeichnis::Antwort& antwort);
// The first player is the child the directory named.
bool verzeichnisKind(const Programm& p);
// The user is a teacher, proven by her own ticket (not a kept answer, not
// the bind user: the login alone proves nothing).
bool verzeichnisLehrkraft(const Programm& p);
// The directory's login of the child playing under `name`: the logged-in
// child, or a classmate of that name (one only); empty otherwise.
std::string verzeichnisAnmeldung(const Programm& p, const std::string& name);
// The names of the child's classmates, the child itself left out.
std::vector<std::string> verzeichnisMitschueler(const Programm& p);

}  // namespace zw
