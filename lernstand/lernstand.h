#pragma once
// The record of every task a child answered: one SQLite file per user
// (lernstand.sqlite). Aufzeichnung writes it during a game and never stops
// or slows one: a missing, unwritable, locked or corrupt file only skips the
// recording and leaves a German note. Auskunft reads it for the Lernstand
// window and the practice sheet.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lernstand/datenbank.h"
#include "tasks/beantwortete_aufgabe.h"

namespace zw::lernstand {

// One answered task, as recorded: the game's report with the record's marks.
struct Antwort : BeantworteteAufgabe {
  // 128 random bits as 32 hexadecimal digits, made when it is recorded: the
  // school's server stores an answer sent twice once.
  std::string id;
  std::string zeit;  // local time "YYYY-MM-DD HH:MM:SS"
  // The game the answer belongs to (its start in milliseconds since 1970);
  // 0 for answers recorded before games were told apart.
  int64_t partie = 0;
  // The child's class, as chosen in "Wer spielt?" or fixed for the machine;
  // empty for answers recorded before classes, or without one.
  std::string klasse;
  // The child's login where the school's directory named the child, else
  // empty: the record then keys the child by its login instead of its name.
  std::string anmeldung;
};

// A child in the record: by its login where the directory named it (the
// name is then the one recorded last), else by its class and its name's key
// (two Annas of two classes are two children; answers without a class, and
// those of a file older than classes, are the child of their name).
struct Kind {
  std::string name;
  std::string anmeldung;
  // Without a login: the class of the child's answers; empty for none.
  std::string klasse = {};
};

// The file's name in the user's data folder.
inline constexpr const char* kDateiname = "lernstand.sqlite";

// The schema this program writes; a file of a higher version is left alone,
// one of a lower version is brought up to it when the first answer comes.
// Version 2 gave each answer its id and the mark that it reached the server,
// version 3 the game it belongs to (kept on this machine only), version 4
// the child's class (sent with the answer) and the child's login from the
// school's directory.
inline constexpr int kSchemaVersion = 4;

// A new answer id: 128 bits from OpenSSL's random source, in hexadecimal.
std::string neueAntwortId();

enum class Zustand {
  Bereit,           // open, or not yet needed
  KeineDatei,       // nothing recorded yet
  NeuereVersion,    // written by a newer program: not read, not changed
  Beschaedigt,      // not an SQLite file, or a damaged one: left as it is
  NichtSchreibbar,  // folder or file not writable, disk full
  Gesperrt,         // another program holds the file longer than we wait
  Voll,             // the disk is full: answers wait in memory and are tried again
};

// The German note for a state, naming the file; empty for Bereit and
// KeineDatei.
std::string hinweisText(Zustand zustand, const std::string& pfad, int version = 0);

// What the end of the program says when `anzahl` answers could not be
// written to the file at `pfad` (a full disk) and are lost with the
// program's memory, unless the school server (`mitServer`) confirmed them:
// `aufDemServer` of them. Empty for none.
std::string nichtEingetragenText(const std::string& pfad, size_t anzahl, size_t aufDemServer,
                                 bool mitServer);

// How SQLite keeps a transaction safe: the write-ahead log (the default), or
// the rollback journal where the folder is on a network file system, which
// cannot hold the write-ahead log's shared memory safely.
enum class Journal { Wal, Ruecksetzung };

// statfs's f_type of a network file system (NFS, SMB/CIFS, AFS, 9P, Ceph,
// FUSE such as sshfs, ...).
bool netzwerkDateisystem(int64_t fType);
// statfs's f_type of the folder, -1 when it cannot be read.
int64_t dateisystemTyp(const std::string& ordner);

// Opens the file. With `anlegen` a missing file (and its folder) is created
// readable by its user only, switched to `journal` and given the schema;
// without, a missing file gives KeineDatei and the journal is left as it is.
// `version` receives the file's schema version.
Zustand oeffnen(const std::string& pfad, bool anlegen, int warteMs, Datenbank& db, int& version,
                Journal journal = Journal::Wal);

class Aufzeichnung {
 public:
  // `uhrMs` is a millisecond clock (steady); it spaces out new attempts
  // while the file is locked.
  Aufzeichnung(std::string pfad, std::function<int64_t()> uhrMs);
  // Writes what is still waiting, once more, waiting longer for a lock.
  ~Aufzeichnung();
  Aufzeichnung(const Aufzeichnung&) = delete;
  Aufzeichnung& operator=(const Aufzeichnung&) = delete;

  // Records and commits the answer at once (the file is made on the first
  // one), under the name without surrounding blanks. An answer under no name
  // (empty, or the placeholder "Mensch"/"Human") is not recorded but counted. Never throws. While
  // the file is locked the answer waits in memory and goes in with the next one that gets through.
  // The same holds while the disk is full.
  void aufzeichnen(const Antwort& a);

  // Writes what waits, without waiting for a lock: the program calls it on
  // a timer while anything waits, so that answers held up by another
  // program's lock reach the file soon after the lock ends. True when
  // nothing waits any more.
  bool nachholen();
  // Opens an existing file, so that one that cannot be written to shows
  // before the first answer. Makes no file.
  void pruefen();

  // Switched off, aufzeichnen does nothing.
  bool ein = true;
  // Called after answers were committed: the outbox holds new ones.
  std::function<void()> eingetragen;
  // Called once for each answer that waits in memory because the disk is
  // full, so that it can go to the school server without the file.
  std::function<void(const Antwort&)> festgehalten;
  // The file system type of the file's folder (statfs); a test feeds others.
  std::function<int64_t(const std::string& ordner)> dateisystem = dateisystemTyp;

  Zustand zustand() const { return zustand_; }
  // What is wrong, in German; empty when recording works.
  std::string hinweis() const;
  size_t wartend() const { return wartend_.size(); }
  const std::deque<Antwort>& wartende() const { return wartend_; }
  // What the end of the program does (the destructor calls it): what still
  // waits is written, waiting longer for a lock. What cannot be written
  // stays in wartende().
  void abschliessen();
  // The answers not recorded since the start for want of a name.
  size_t ohneName() const { return ohneName_; }
  const std::string& pfad() const { return pfad_; }

  // How long one answer waits for a lock held by another copy of the program.
  static constexpr int kWarteMs = 100;
  // When the program ends, what still waits waits this long for a lock.
  static constexpr int kWarteAmEndeMs = 2000;
  // After a lock that outlasted the wait, the next attempt comes this much later.
  static constexpr int64_t kPauseNachSperreMs = 10000;
  // At most this many answers wait in memory.
  static constexpr size_t kHoechstensWartend = 10000;

 private:
  bool bereit(int warteMs = kWarteMs);
  void schliessen();
  // Writes the waiting answers in one transaction; false when they still wait.
  bool nachtragen();
  // Hands the answers held for a full disk to festgehalten, each once.
  void festgehaltenMelden();

  std::string pfad_;
  std::function<int64_t()> uhrMs_;
  Datenbank db_;
  std::unique_ptr<Anweisung> einfuegen_;
  Zustand zustand_ = Zustand::Bereit;
  int version_ = 0;
  std::deque<Antwort> wartend_;
  size_t gemeldet_ = 0;  // the first of wartend_ handed to festgehalten already
  bool abgeschlossen_ = false;
  int64_t gesperrtBis_ = 0;
  size_t ohneName_ = 0;
};

// Reading the record for the Lernstand window and the practice sheet.
class Auskunft {
 public:
  // `warteMs`: how long a read waits for another program's lock.
  explicit Auskunft(std::string pfad, int warteMs = 2000);

  Zustand zustand() const { return zustand_; }
  std::string hinweis() const { return hinweisText(zustand_, pfad_, version_); }

  // The children in the record, one name each (names with the same key are
  // one child, shown as first recorded), sorted by key.
  std::vector<std::string> namen();
  // The child's answers (under any spelling of the name) from the day `vonTag` ("YYYY-MM-DD";
  // empty: all), oldest first.
  std::vector<Antwort> antworten(const std::string& name, const std::string& vonTag = {});
  // Deletes everything recorded of this child; the count, or -1 on failure.
  int loeschen(const std::string& name);
  // The children, each once: one per login (two children of one name are
  // two, a renamed one is one, shown under its newest name), and one per
  // class and name's key for answers without a login; sorted by name.
  std::vector<Kind> kinder();
  // The child's answers: with a login every answer of that login, whatever
  // its name; without, as antworten(name) for the answers without a login
  // of the child's class (with no class: those without one).
  std::vector<Antwort> antworten(const Kind& kind, const std::string& vonTag = {});
  // Deletes what `antworten(kind)` would read; the count, or -1 on failure.
  int loeschen(const Kind& kind);
  // The child's answers under the new name; the count, or -1 on failure
  // (no file: nothing to rename, 0).
  int umbenennen(const std::string& alt, const std::string& neu);
  // How many answers have not reached the school's server yet.
  int64_t ungesendet();
  // Gives a file made before the children's index that index (seconds on a
  // large record, once: only off the window thread). Without it every read
  // works, only slower.
  void kindIndexAnlegen();

 private:
  bool lesbar() const { return zustand_ == Zustand::Bereit && db_.offen(); }
  void fehler(int rc);
  // The answers a prepared statement reads (the columns of antworten(name)).
  std::vector<Antwort> antwortenLesen(Anweisung& s);

  std::string pfad_;
  Datenbank db_;
  Zustand zustand_ = Zustand::Bereit;
  int version_ = 0;
  bool kindIndex_ = false;  // the file has the children's index
};

}  // namespace zw::lernstand
