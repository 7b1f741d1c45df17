#pragma once
// The class list on the school's server (schema version 2): the teacher
// keeps it once for every machine, and each machine reads it for "Wer
// spielt?" in the background and keeps the last list read in a file of its
// own, so that a machine without the server still shows it.
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "lernstand/klassen.h"
#include "lernstand/klassenliste.h"
#include "lernstand/vermerke.h"
#include "schulserver/schulserver.h"

namespace zw::lernstand {

// The file beside the record that holds the list last read from the server.
inline constexpr const char* kServerKlassenlisteDatei = "klassenliste_schulserver.txt";

// The names of the class list on a connected server (sorted by key); false
// when the server refused or knows no class list (schema version 1).
bool klassenlisteVomServer(Schulserver& server, std::vector<std::string>& namen);

// The server's notes of the children deleted with their answers or renamed
// in the class `klasse` (empty: the answers without a class), oldest first;
// false when the server refused. A server before schema 5 keeps none (true,
// none).
bool vermerkeVomServer(Schulserver& server, const std::string& klasse,
                       std::vector<Vermerk>& vermerke);

// The class list on the server, changed with the teacher's role: renaming a
// child renames its answers on the server, removing deletes them if chosen
// (the answers of every spelling of the child's name, in one statement with
// the change of the list). On a server that keeps classes (schema 4) it is
// the list of one class, whose answers alone follow.
class Schulklassenliste : public Klassenliste {
 public:
  // Connects at once (waiting at most kVerbindenSekunden) and reads the list
  // of `klasse`; without one, of the first class the role may see.
  explicit Schulklassenliste(const Zugang& zugang, std::string klasse = {});
  // The class whose list this is (schema 4; else empty).
  const std::string& klasse() const { return klasse_; }

  // Whether the server holds a class list this program can keep (connected,
  // schema version 2 or newer).
  bool bereit() const { return server_.verbunden() && server_.schemaVersion() >= 2; }
  ServerFehler fehler() const { return server_.fehler(); }

  void lesen() override;
  std::string hinweis() const override;
  Ergebnis hinzufuegen(const std::string& name) override;
  Ergebnis umbenennen(const std::string& alt, const std::string& neu) override;
  Ergebnis entfernen(const std::string& name, bool lernstandLoeschen) override;
  size_t antworten(const std::string& name) const override;

 private:
  // The spellings under which the child's answers are on the server.
  std::vector<std::string> schreibweisen(const std::string& name) const;

  mutable Schulserver server_;
  std::string klasse_;
};

// The classes on a connected server (schema 4) with their lists, the newest
// class first and "ohne Klasse" last; false when the server refused or keeps
// no classes.
bool klassenVomServer(Schulserver& server, std::vector<Schulklasse>& klassen);

// Reads the class list from the server in a thread of its own and writes it
// to `datei` (readable by its owner only; the old file stays when the server
// cannot be reached or refuses), every class's children in one list; from
// schema 4 also the classes with their lists to `klassenDatei`, when given.
// With a `lernstand` file, the server's notes of deleted and renamed
// children are applied to it as well. Nothing waits on the caller's thread
// except the destructor, which ends a read in flight within a tenth of a
// second.
class KlassenlisteAbruf {
 public:
  KlassenlisteAbruf(Zugang zugang, std::string datei, std::string klassenDatei = {},
                    std::string lernstand = {});
  ~KlassenlisteAbruf();
  KlassenlisteAbruf(const KlassenlisteAbruf&) = delete;
  KlassenlisteAbruf& operator=(const KlassenlisteAbruf&) = delete;

  // Whether the read is over, and why it failed (Keiner: the file is new,
  // or the server keeps no class list).
  bool fertig() const { return fertig_; }
  ServerFehler fehler() const;
  // Waits until the read is over.
  void warten();

 private:
  mutable std::mutex mutex_;
  ServerFehler fehler_ = ServerFehler::Keiner;
  std::atomic<bool> fertig_{false};
  std::atomic<bool> abbruch_{false};
  std::thread faden_;
};

}  // namespace zw::lernstand
