/*
 * Replays a child's answers into the list of tasks it got wrong, and decides when one of them is
 * asked again. A missed task must be answered right in two games, then again on later days, before
 * it counts as learned. Records are read on a worker thread that only takes orders and hands back
 * results; the per-child state stays with the calling thread, where uebernehmen merges finished
 * results in. Until a child's read is merged, draws and steps give nothing and its new answers are
 * held back.
 */
#include "lernstand/wiederholung.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "lernstand/klassenliste.h"

namespace zw::lernstand {

// Answers without a game number count as one game per day. The digits of 1970-01-02 make 19700102,
// returned as -19700103; the extra 1 keeps an empty time from giving 0.
int64_t partieVon(const Antwort& a) {
  if (a.partie != 0) return a.partie;
  // "YYYY-MM-DD ..." as -YYYYMMDD: apart from every game's start (> 0).
  int64_t tag = 0;
  for (size_t i = 0; i < a.zeit.size() && i < 10; ++i)
    if (a.zeit[i] >= '0' && a.zeit[i] <= '9') tag = tag * 10 + (a.zeit[i] - '0');
  return -tag - 1;
}

// Days since 1970 of the date in front, so 1970-01-02 gives 1; 0 for a text that holds no valid
// date.
int64_t tagVon(const std::string& zeit) {
  auto zahl = [&zeit](size_t von, size_t laenge) -> int {
    int z = 0;
    for (size_t i = von; i < von + laenge; ++i) {
      if (i >= zeit.size() || zeit[i] < '0' || zeit[i] > '9') return -1;
      z = z * 10 + (zeit[i] - '0');
    }
    return z;
  };
  const int jahr = zahl(0, 4), monat = zahl(5, 2), tag = zahl(8, 2);
  // The order matters: a day of at least 1 proves that ten characters are there, so reading
  // positions 4 and 7 stays in range.
  if (jahr < 0 || monat < 1 || tag < 1 || zeit[4] != '-' || zeit[7] != '-') return 0;
  const std::chrono::year_month_day ymd{std::chrono::year{jahr},
                                        std::chrono::month{static_cast<unsigned>(monat)},
                                        std::chrono::day{static_cast<unsigned>(tag)}};
  if (!ymd.ok()) return 0;
  return std::chrono::sys_days(ymd).time_since_epoch().count();
}

// The local calendar day on the same scale as tagVon, so the two can be compared directly. If the
// local time cannot be had, whole UTC days stand in.
int64_t heuteVon(int64_t uhrMs) {
  const std::time_t t = static_cast<std::time_t>(uhrMs / 1000);
  std::tm lokal{};
  if (!localtime_r(&t, &lokal)) return uhrMs / 86400000;
  const std::chrono::year_month_day ymd{std::chrono::year{lokal.tm_year + 1900},
                                        std::chrono::month{static_cast<unsigned>(lokal.tm_mon + 1)},
                                        std::chrono::day{static_cast<unsigned>(lokal.tm_mday)}};
  return std::chrono::sys_days(ymd).time_since_epoch().count();
}

// --- Fehlerstand ----------------------------------------------------------------

void Fehlerstand::antwort(const Antwort& a) {
  if (!a.id.empty() && !ids_.insert(a.id).second) return;
  const uint64_t platz = ++reihe_;
  const int64_t partie = partieVon(a);
  const Schluessel schluessel{a.art, a.bereich, a.aufgabe};
  auto it = aufgaben_.find(schluessel);
  if (it == aufgaben_.end()) {
    // A task answered right before it was ever missed is no mistake.
    if (a.richtig) return;
    Fehleraufgabe neu;
    neu.art = a.art;
    neu.bereich = a.bereich;
    neu.aufgabe = a.aufgabe;
    it = aufgaben_.emplace(schluessel, std::move(neu)).first;
  }
  Fehleraufgabe& f = it->second;
  // Recorded for right answers too: faellig leaves a task out for the rest of the game it was last
  // answered in.
  f.letztePartie = partie;
  f.loesung = a.loesung;
  if (!a.richtig) {
    // Wrong, also on a return: it starts over, behind the mistakes still
    // open in the games.
    if (!f.offen || f.rueckkehr > 0) f.seit = platz;
    f.offen = true;
    // The right answers must follow the last miss: right in game 5, wrong in game 6, right in game
    // 7 still needs another game.
    f.richtigIn.clear();
    f.rueckkehr = 0;
    return;
  }
  if (!f.offen) return;
  const int64_t tag = tagVon(a.zeit);
  // Stage 0 means still practised in the games; stage n waits for span n - 1 of kRueckkehrTage,
  // counted from tag.
  if (f.rueckkehr == 0) {
    f.richtigIn.insert(partie);
    // Right twice, in two different games: learned in the game; it returns
    // after the first span of days.
    if (f.richtigIn.size() >= 2) {
      f.richtigIn.clear();
      f.rueckkehr = 1;
      f.tag = tag;
    }
    return;
  }
  // A right answer before the return's day (the generator drew the task)
  // leaves it waiting.
  if (tag < f.tag + kRueckkehrTage[f.rueckkehr - 1]) return;
  // The next span runs from the day of this answer, not from the day the task fell due.
  f.tag = tag;
  if (++f.rueckkehr > static_cast<int>(std::size(kRueckkehrTage))) {
    // The last return answered right: learned.
    f.offen = false;
    f.rueckkehr = 0;
  }
}

// Oldest mistake first. The pointers lead into aufgaben_, so they are good only while this object
// lives and keeps its entries.
std::vector<const Fehleraufgabe*> Fehlerstand::faellig(int32_t art, int32_t bereich, int64_t partie,
                                                       int64_t heute) const {
  std::vector<const Fehleraufgabe*> liste;
  for (const auto& [schluessel, f] : aufgaben_) {
    if (!f.offen || f.art != art || f.bereich != bereich || f.letztePartie == partie) continue;
    if (f.rueckkehr > 0 && heute < f.tag + kRueckkehrTage[f.rueckkehr - 1]) continue;
    liste.push_back(&f);
  }
  std::sort(liste.begin(), liste.end(),
            [](const Fehleraufgabe* a, const Fehleraufgabe* b) { return a->seit < b->seit; });
  return liste;
}

size_t Fehlerstand::offen() const {
  return static_cast<size_t>(std::count_if(aufgaben_.begin(), aufgaben_.end(),
                                           [](const auto& e) { return e.second.offen; }));
}

std::vector<const Fehleraufgabe*> Fehlerstand::offeneAufgaben() const {
  std::vector<const Fehleraufgabe*> offen;
  for (const auto& e : aufgaben_)
    if (e.second.offen) offen.push_back(&e.second);
  std::sort(offen.begin(), offen.end(),
            [](const Fehleraufgabe* a, const Fehleraufgabe* b) { return a->seit < b->seit; });
  return offen;
}

// Only a miss creates an entry, and learned ones are kept, so those no longer open have passed
// every return.
size_t Fehlerstand::gelernt() const {
  return aufgaben_.size() - offen();
}

// --- Wiederholung ---------------------------------------------------------------

std::optional<Fehleraufgabe> Wiederholung::ziehen(const Fehlerstand& stand, int32_t art,
                                                  int32_t bereich, int64_t partie, int64_t heute,
                                                  int32_t feldgroesse, const TextBreite& breite) {
  const Fehleraufgabe* erste = nullptr;
  for (const Fehleraufgabe* f : stand.faellig(art, bereich, partie, heute)) {
    // Mistakes whose text does not fit the cell are passed over; without a breite function each
    // one counts as fitting.
    if (breite && !PasstInZelle(f->aufgabe, feldgroesse, breite)) continue;
    erste = f;
    break;
  }
  if (!erste) return std::nullopt;
  // The first of every three draws with a due mistake asks it again.
  const bool jetzt = faelligeZiehungen_ % kJedeWievielte == 0;
  // Counts declined draws as well, but none without a due mistake that fits, so those do not shift
  // the rhythm.
  ++faelligeZiehungen_;
  if (!jetzt) return std::nullopt;
  return *erste;
}

// --- Fehlerwiederholung ----------------------------------------------------------

Fehlerwiederholung::Fehlerwiederholung(Leser lesen, std::function<int64_t()> uhrMs,
                                       std::function<int64_t()> heute)
    : lesen_(std::move(lesen)), uhrMs_(std::move(uhrMs)), heute_(std::move(heute)) {
  faden_ = std::thread([this] { laufen(); });
}

// Orders still waiting are dropped, but join waits for a read already running.
Fehlerwiederholung::~Fehlerwiederholung() {
  {
    std::lock_guard<std::mutex> sperre(mutex_);
    ende_ = true;
    auftraege_.clear();
  }
  wecker_.notify_all();
  faden_.join();
}

void Fehlerwiederholung::laufen() {
  std::unique_lock<std::mutex> sperre(mutex_);
  for (;;) {
    wecker_.wait(sperre, [this] { return ende_ || !auftraege_.empty(); });
    if (ende_) return;
    const Auftrag auftrag = auftraege_.front();
    auftraege_.pop_front();
    // Set before the lock is released; otherwise abwarten could see an empty queue and return
    // while the read is still going.
    laeuft_ = true;
    sperre.unlock();
    std::optional<std::vector<Antwort>> antworten;
    try {
      antworten = lesen_(auftrag.name, auftrag.klasse);
    } catch (...) {
      // A reader that throws counts as unreadable; an exception leaving the thread would end the
      // program.
      antworten.reset();
    }
    sperre.lock();
    laeuft_ = false;
    fertig_.push_back({auftrag.schluessel, auftrag.nummer, std::move(antworten)});
    fertigWecker_.notify_all();
  }
}

// Returns once nothing is queued or running. The results then lie in fertig_ and take effect with
// the next uebernehmen.
void Fehlerwiederholung::abwarten() {
  std::unique_lock<std::mutex> sperre(mutex_);
  fertigWecker_.wait(sperre, [this] { return ende_ || (auftraege_.empty() && !laeuft_); });
}

void Fehlerwiederholung::lesenLassen(Kind& k, const std::string& schluessel,
                                     const std::string& name) {
  // Only the newest read of a child counts: one started before the child
  // was forgotten, or before another class, finds it waiting for another.
  k.auftrag = ++auftraegeBisher_;
  {
    std::lock_guard<std::mutex> sperre(mutex_);
    auftraege_.push_back({schluessel, name, klasse_, k.auftrag});
  }
  wecker_.notify_all();
}

void Fehlerwiederholung::uebernehmen() {
  std::vector<Ergebnis> fertig;
  {
    std::lock_guard<std::mutex> sperre(mutex_);
    fertig.swap(fertig_);
  }
  for (auto& [schluessel, nummer, antworten] : fertig) {
    auto it = kinder_.find(schluessel);
    // Forgotten meanwhile, or read again since.
    if (it == kinder_.end() || it->second.stand != Stand::Liest || it->second.auftrag != nummer)
      continue;
    Kind& k = it->second;
    if (!antworten) {
      k.stand = Stand::Unlesbar;
      k.spaeter.clear();
      continue;
    }
    // The record's answers go in before the held-back ones, since both tallies depend on the order
    // in which answers were given.
    for (const Antwort& a : *antworten) {
      k.fehler.antwort(a);
      k.stufen.antwort(a);
    }
    // Answers given while reading; those the read found already are skipped
    // by their ids.
    for (const Antwort& a : k.spaeter) {
      k.fehler.antwort(a);
      k.stufen.antwort(a);
    }
    k.spaeter.clear();
    k.stand = Stand::Bereit;
  }
}

// The same running number keeps its value. A clock stuck at 5000 gives 5000, then 5001. The first
// value is at least 1, because partieVon reads 0 as no game.
int64_t Fehlerwiederholung::partie(uint64_t laufendeNummer) {
  if (!partieBekannt_ || laufendeNummer != letzteNummer_) {
    const int64_t jetzt = uhrMs_ ? uhrMs_() : 0;
    // Two games never share a number, even when the clock stands still or
    // goes back.
    letztePartie_ =
        partieBekannt_ ? std::max(jetzt, letztePartie_ + 1) : std::max<int64_t>(jetzt, 1);
    letzteNummer_ = laufendeNummer;
    partieBekannt_ = true;
  }
  return letztePartie_;
}

void Fehlerwiederholung::vorbereiten(const std::string& name) {
  if (namenlos(name)) return;
  const std::string schluessel = kindSchluessel(name);
  if (kinder_.count(schluessel)) return;
  Kind& k = kinder_[schluessel];
  k.stand = Stand::Liest;
  k.name = name;
  lesenLassen(k, schluessel, name);
}

void Fehlerwiederholung::vergessen() {
  uebernehmen();
  kinder_.clear();
}

void Fehlerwiederholung::neuLesen() {
  std::vector<std::string> namen;
  // Collected first, because vergessen empties kinder_.
  for (const auto& [schluessel, k] : kinder_) namen.push_back(k.name);
  vergessen();
  for (const std::string& name : namen) vorbereiten(name);
}

void Fehlerwiederholung::klasseSetzen(const std::string& klasse) {
  if (klasse == klasse_) return;
  // Set before neuLesen, because lesenLassen puts the current class into each order.
  klasse_ = klasse;
  neuLesen();
}

std::optional<Fehleraufgabe> Fehlerwiederholung::ziehen(const std::string& name, int32_t art,
                                                        int32_t bereich, int64_t partie,
                                                        int32_t feldgroesse,
                                                        const TextBreite& breite) {
  if (namenlos(name)) return std::nullopt;
  uebernehmen();
  const std::string schluessel = kindSchluessel(name);
  auto it = kinder_.find(schluessel);
  if (it == kinder_.end()) {
    vorbereiten(name);
    // A read that fails now is tried again in the next game.
    kinder_[schluessel].versuchtIn = partie;
    return std::nullopt;
  }
  Kind& k = it->second;
  switch (k.stand) {
    case Stand::Liest:
      return std::nullopt;
    case Stand::Unlesbar:
      // Once per game the record is tried again.
      if (k.versuchtIn != partie) {
        k.versuchtIn = partie;
        k.stand = Stand::Liest;
        k.fehler = Fehlerstand();
        k.stufen = Stufenstand();
        lesenLassen(k, schluessel, name);
      }
      return std::nullopt;
    case Stand::Bereit:
      // The draw counter lives in the child's own regel, so one child's draws do not shift
      // another's.
      return k.regel.ziehen(k.fehler, art, bereich, partie,
                            heute_ ? heute_() : heuteVon(uhrMs_ ? uhrMs_() : 0), feldgroesse,
                            breite);
  }
  return std::nullopt;
}

void Fehlerwiederholung::beantwortet(const Antwort& a) {
  if (namenlos(a.name)) return;
  // Merging first matters: if the read has just finished, the answer goes straight into the
  // tallies instead of spaeter.
  uebernehmen();
  auto it = kinder_.find(kindSchluessel(a.name));
  if (it == kinder_.end()) return;
  Kind& k = it->second;
  if (k.stand == Stand::Liest)
    k.spaeter.push_back(a);
  else if (k.stand == Stand::Bereit) {
    k.fehler.antwort(a);
    k.stufen.antwort(a);
  }
}

std::optional<int32_t> Fehlerwiederholung::stufe(const std::string& name, int32_t art,
                                                 int32_t bereich) {
  if (namenlos(name)) return std::nullopt;
  uebernehmen();
  const auto it = kinder_.find(kindSchluessel(name));
  if (it == kinder_.end()) {
    vorbereiten(name);
    return std::nullopt;
  }
  // No value means not known yet, which differs from step 0. A failed read is not retried here.
  if (it->second.stand != Stand::Bereit) return std::nullopt;
  return it->second.stufen.stufe(art, bereich);
}

}  // namespace zw::lernstand
