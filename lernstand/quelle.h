#pragma once
// Where the Lernstand window reads from: this machine's file (Auskunft) or
// the school's server (Schulauskunft). One small interface for both.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "lernstand/lernniveau.h"
#include "lernstand/lernstand.h"

namespace zw::lernstand {

// One row of the class overview: a child in the period.
struct KindZeile {
  std::string name;
  int64_t anzahl = 0;
  int64_t richtig = 0;
  std::string zuletzt;          // the newest answer's time "YYYY-MM-DD HH:MM:SS"
  int32_t schwaechsteArt = -1;  // the task kind with the lowest share right
  int64_t schwaechsteAnzahl = 0;
  int64_t schwaechsteRichtig = 0;
  // Answers under an id that another machine sent with a different content
  // (one of the two may be forged); only the server knows them.
  int64_t bestritten = 0;
  // Why the child may need help (hilfeGruende), one reason each, and the
  // level of every kind and range it answered (hilfeErgaenzen fills both).
  std::vector<std::string> hilfe;
  std::map<ArtBereich, Niveau> niveaus;
  double anteilRichtig() const {
    return anzahl ? static_cast<double>(richtig) / static_cast<double>(anzahl) : 0.0;
  }
};

// What the reasons for help and the levels of a class are made from, per
// child (its name's key): the answers and right ones per kind and week
// (hilfeWochen), and the newest answers, oldest first: at least the last
// NiveauRegel::letzte of each kind and range and the last kZaehltLetzte of
// addition and subtraction since hilfeBeginn(heute).
struct HilfeGrundlage {
  std::map<std::string, WochenZahlen> wochen;
  std::map<std::string, std::vector<Antwort>> letzte;
};

class Quelle {
 public:
  virtual ~Quelle() = default;
  // The children's names, sorted.
  virtual std::vector<std::string> namen() = 0;
  // The child's answers from the day `vonTag` ("YYYY-MM-DD"; empty: all),
  // oldest first.
  virtual std::vector<Antwort> antworten(const std::string& name,
                                         const std::string& vonTag = {}) = 0;
  // Deletes everything recorded of this child; the count, or -1 on failure.
  virtual int loeschen(const std::string& name) = 0;
  // One row per child with answers from `vonTag` on, the children who need
  // help first (klasseOrdnen).
  virtual std::vector<KindZeile> klasse(const std::string& vonTag) = 0;
  // Every child's answers from `vonTag` on (each child's oldest first); by
  // default one child after the other.
  virtual std::vector<Antwort> klassenAntworten(const std::string& vonTag);
  // What hilfeErgaenzen needs of the class on `heute`; by default made from
  // klassenAntworten(hilfeBeginn(heute)).
  virtual HilfeGrundlage hilfeGrundlage(std::chrono::year_month_day heute);
  // What is wrong, in German; empty when reading works.
  virtual std::string hinweis() const = 0;
  // How long this source keeps an answer, a German sentence, where it has a
  // period of its own (the school's server); read on the reading thread.
  virtual std::string aufbewahrung() { return {}; }
};

// The overview made from answers (oldest first), ordered.
std::vector<KindZeile> klassenuebersicht(const std::vector<Antwort>& antworten);
// The children who need help first: the lowest share right, then the weakest
// task kind's lowest share, then the name.
void klasseOrdnen(std::vector<KindZeile>& zeilen);
// The first day of the answers hilfeErgaenzen looks at: the Monday eleven
// weeks before the week of `heute` ("YYYY-MM-DD").
std::string hilfeBeginn(std::chrono::year_month_day heute);
// Fills each row's reasons for help and levels from the class's answers
// (any order of children, each child's oldest first), matched by the name's
// key; a child without answers gets none.
void hilfeErgaenzen(std::vector<KindZeile>& zeilen, std::vector<Antwort> antworten,
                    std::chrono::year_month_day heute);
// The same from the class's answers made into what the reasons and levels
// look at (every answer kept as one of the newest).
HilfeGrundlage hilfeGrundlageAus(std::vector<Antwort> antworten, std::chrono::year_month_day heute);
// The same from what a source kept for it (Quelle::hilfeGrundlage).
void hilfeErgaenzen(std::vector<KindZeile>& zeilen, const HilfeGrundlage& grundlage,
                    std::chrono::year_month_day heute);
// The overview as a CSV text like the answers' (UTF-8 with byte-order mark,
// ";", decimal comma).
std::string klassenCsv(const std::vector<KindZeile>& zeilen);

}  // namespace zw::lernstand

namespace zw::lernstand {

// The names the children of the record are shown under, each with its
// child: the recorded name, and where two children share it (two logins, or
// a login and answers without one) a login's child with the login added:
// "Anna S. (anna2)", a child without a login with its class: "Anna (2a)".
// Sorted as the children.
std::vector<std::pair<std::string, Kind>> kinderZeigen(const std::vector<Kind>& kinder);

// This machine's file as a Quelle. The file is opened on the first read
// (on the thread that reads), not when the source is made, and an older
// file gets the children's index then.
class DateiQuelle : public Quelle {
 public:
  explicit DateiQuelle(std::string pfad) : pfad_(std::move(pfad)) {}
  // One name per child (kinderZeigen); a name read here finds its child in
  // antworten and loeschen, so that two children of one shown name stay two.
  std::vector<std::string> namen() override;
  std::vector<Antwort> antworten(const std::string& name, const std::string& vonTag) override;
  int loeschen(const std::string& name) override;
  std::vector<KindZeile> klasse(const std::string& vonTag) override;
  std::string hinweis() const override { return auskunft_ ? auskunft_->hinweis() : std::string(); }
  Auskunft& auskunft() {
    if (!auskunft_) {
      auskunft_.emplace(pfad_);
      auskunft_->kindIndexAnlegen();
    }
    return *auskunft_;
  }

 private:
  // The child shown under a name, as the last namen() read them; a name not
  // there is the child of its name's key.
  std::optional<Kind> kindVon(const std::string& name);

  std::string pfad_;
  std::optional<Auskunft> auskunft_;
  std::mutex mutex_;
  std::map<std::string, Kind> kinder_;
  std::atomic<bool> gelesen_{false};
};

}  // namespace zw::lernstand
