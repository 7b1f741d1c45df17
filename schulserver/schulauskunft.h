#pragma once
// The teacher's view of the school's server: every machine's answers, read
// and deleted with the teacher's role and typed password. From schema 4 the
// server keeps classes: the view is of one class chosen among those the
// role may see (the database's own limits decide which), and a child is its
// class and its name's key.
#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "lernstand/datenauskunft.h"
#include "lernstand/quelle.h"
#include "schulserver/schulserver.h"

namespace zw::lernstand {

class Schulauskunft : public Quelle {
 public:
  // Connects at once (waiting at most kVerbindenSekunden, or until
  // *abbruch is true; then every statement gives up too).
  explicit Schulauskunft(const Zugang& zugang, const std::atomic<bool>* abbruch = nullptr);
  // Connects at the first question (on the thread that asks it), so that
  // the window thread that makes it never waits for the server.
  struct Spaeter {};
  Schulauskunft(const Zugang& zugang, Spaeter);

  bool verbunden() const { return server_.verbunden(); }
  ServerFehler fehler() const { return server_.fehler(); }
  // Whether the connection was tried and refused (read once the thread that
  // asked is done).
  bool abgelehnt() const { return abgelehnt_; }

  std::vector<std::string> namen() override;
  std::vector<Antwort> antworten(const std::string& name, const std::string& vonTag) override;
  int loeschen(const std::string& name) override;
  std::vector<KindZeile> klasse(const std::string& vonTag) override;
  // One statement for the class (what the role may read), not one a child.
  std::vector<Antwort> klassenAntworten(const std::string& vonTag) override;
  // From schema 5 on: the weeks from the server's counts per day, and of the
  // answers only the newest the levels and reasons look at (two statements
  // for the class chosen, a few hundred answers a child).
  HilfeGrundlage hilfeGrundlage(std::chrono::year_month_day heute) override;
  std::string hinweis() const override { return serverFehlerText(server_.fehler()); }
  // "Auf dem Schulserver: …" with the period set there (schema 5 on).
  std::string aufbewahrung() override;
  // Everything the server holds of the child that this role may read, for
  // a request of access: every answer with all its columns, the class list
  // entries and the notes of renames and deletions. False when the server
  // refused.
  bool datenauskunft(const std::string& name, Tabelle& antworten, Tabelle& klassenlisten);

  // The classes this role may see (schema 4; none before), the newest
  // first and "ohne Klasse" last.
  std::vector<std::string> klassen();
  // The class the view is of; until one is chosen, the first the role may
  // see (chosen when connecting). Empty, also after connecting: every class
  // the role may see (a child of another class with the same name is
  // another child all the same).
  void klasseWaehlen(std::string klasse) { klasse_ = std::move(klasse); }
  const std::string& gewaehlteKlasse() const { return klasse_; }

 private:
  std::string klasse_;
  // Connects once, for Spaeter; false when the server cannot be used.
  bool bereit();
  // From schema 4: the first class the role may see, when none is chosen.
  void ersteKlasse();
  Zugang zugang_;
  bool versucht_ = true;
  std::atomic<bool> abgelehnt_{false};
  // The period's start as a bound value: everything for an empty day.
  static std::string beginn(const std::string& vonTag) {
    return vonTag.empty() ? "-infinity" : vonTag;
  }
  Schulserver server_;
};

// A piece of the teacher's work on the server (deleting a child's record)
// run on a thread of its own with a connection of its own, so that the window
// thread never waits for the server. `arbeit` runs on that thread; it is not
// run, or its connection gives up within a tenth of a second, once the
// destructor has begun, which then waits for the thread.
class ServerAuftrag {
 public:
  using Arbeit = std::function<void(Schulauskunft& auskunft, const std::atomic<bool>& abbruch)>;
  ServerAuftrag(Zugang zugang, Arbeit arbeit);
  ~ServerAuftrag();
  ServerAuftrag(const ServerAuftrag&) = delete;
  ServerAuftrag& operator=(const ServerAuftrag&) = delete;

 private:
  std::atomic<bool> abbruch_{false};
  std::thread faden_;
};

// The class overview read from the server on a thread of its own, with a
// connection of its own: the window thread never waits for the server.
// `fertig` runs on that thread with the rows and the note (empty when it
// worked), the classes the role may see and the class read: `klasse`, or
// where the role may not see that one (or it is empty), the first of them.
// The destructor ends a read in flight within a tenth of a second and waits
// for the thread.
class KlassenAbruf {
 public:
  struct Klassen {
    std::vector<std::string> sichtbar;  // empty: the server keeps no classes
    std::string gelesen;
  };
  using Fertig =
      std::function<void(std::vector<KindZeile> zeilen, std::string hinweis, Klassen klassen)>;
  // With `heute`, the rows come with their reasons for help and levels
  // (hilfeErgaenzen, from the answers since hilfeBeginn(heute)).
  KlassenAbruf(Zugang zugang, std::string vonTag, std::string klasse, Fertig fertig,
               std::optional<std::chrono::year_month_day> heute = std::nullopt);
  ~KlassenAbruf();
  KlassenAbruf(const KlassenAbruf&) = delete;
  KlassenAbruf& operator=(const KlassenAbruf&) = delete;

 private:
  std::atomic<bool> abbruch_{false};
  std::thread faden_;
};

}  // namespace zw::lernstand
