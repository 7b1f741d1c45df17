/*
 * Turns single answers into one row per child, orders the rows by need of help and writes them as
 * CSV. DateiQuelle reads the answers from the local record: namen() fills the map from shown names
 * to children, and antworten and loeschen look a name up there, so both reach the same child. For
 * the reasons for help, the answers since hilfeBeginn are grouped under the name's key, counted by
 * week and matched to the rows by that key.
 */
#include "lernstand/quelle.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>
#include <tuple>

#include "common/uebersetzbar.h"
#include "lernstand/csv.h"
#include "lernstand/klassenliste.h"
#include "tasks/aufgabennamen.h"

namespace zw::lernstand {

namespace {

// No answers count as a share of 0, which keeps a division by zero out of the comparisons.
double anteil(int64_t richtig, int64_t anzahl) {
  return anzahl ? static_cast<double>(richtig) / static_cast<double>(anzahl) : 0.0;
}

}  // namespace

// Gathers everything in one pass, with counts per child and per task kind, and picks the weakest
// kind afterwards, when the counts are final. A child without answers in the input gets no row.
std::vector<KindZeile> klassenuebersicht(const std::vector<Antwort>& antworten) {
  struct Je {
    KindZeile zeile;
    std::map<int32_t, std::pair<int64_t, int64_t>> arten;  // kind: count, right
  };
  std::map<std::string, Je> kinder;
  for (const Antwort& a : antworten) {
    Je& je = kinder[a.name];
    je.zeile.name = a.name;
    ++je.zeile.anzahl;
    je.zeile.richtig += a.richtig;
    // The fixed-width time text sorts like the time itself, so the newest is found whatever order
    // the answers come in.
    je.zeile.zuletzt = std::max(je.zeile.zuletzt, a.zeit);
    auto& [anzahl, richtig] = je.arten[a.art];
    ++anzahl;
    richtig += a.richtig;
  }
  std::vector<KindZeile> zeilen;
  for (auto& [name, je] : kinder) {
    // The lowest share right; on a tie the lower kind code.
    for (const auto& [art, zahlen] : je.arten) {
      const double hier = anteil(zahlen.second, zahlen.first);
      // A kind of -1 means none chosen yet. The map runs by rising kind code and the comparison is
      // strict: with kind 3 at 2 of 4, kind 5 at 1 of 4 and kind 7 at 2 of 8, kind 5 replaces 3,
      // and 7 does not replace 5.
      if (je.zeile.schwaechsteArt < 0 ||
          hier < anteil(je.zeile.schwaechsteRichtig, je.zeile.schwaechsteAnzahl)) {
        je.zeile.schwaechsteArt = art;
        je.zeile.schwaechsteAnzahl = zahlen.first;
        je.zeile.schwaechsteRichtig = zahlen.second;
      }
    }
    zeilen.push_back(je.zeile);
  }
  klasseOrdnen(zeilen);
  return zeilen;
}

void klasseOrdnen(std::vector<KindZeile>& zeilen) {
  // Shares compared as exact fractions: r1/n1 < r2/n2 <=> r1*n2 < r2*n1.
  const auto kleiner = [](int64_t r1, int64_t n1, int64_t r2, int64_t n2) {
    // 1 of 3 comes before 2 of 5, as 1*5 = 5 is less than 2*3 = 6. A count of 0 is raised to 1;
    // otherwise 0/0 would compare equal to every share and the sort would lose its consistent
    // order.
    return r1 * std::max<int64_t>(n2, 1) < r2 * std::max<int64_t>(n1, 1);
  };
  std::stable_sort(zeilen.begin(), zeilen.end(), [&](const KindZeile& l, const KindZeile& r) {
    if (kleiner(l.richtig, l.anzahl, r.richtig, r.anzahl)) return true;
    // Smaller in neither direction means equal shares, such as 1 of 2 and 2 of 4; only then does
    // the next criterion decide.
    if (kleiner(r.richtig, r.anzahl, l.richtig, l.anzahl)) return false;
    if (kleiner(l.schwaechsteRichtig, l.schwaechsteAnzahl, r.schwaechsteRichtig,
                r.schwaechsteAnzahl))
      return true;
    if (kleiner(r.schwaechsteRichtig, r.schwaechsteAnzahl, l.schwaechsteRichtig,
                l.schwaechsteAnzahl))
      return false;
    return l.name < r.name;
  });
}

std::string klassenCsv(const std::vector<KindZeile>& zeilen) {
  // The byte-order mark lets spreadsheet programs recognise UTF-8, which the umlauts in the
  // heading need.
  std::string t = "\xEF\xBB\xBF";
  t += translate("Lernstand",
                 "Name;Aufgaben;richtig (%);zuletzt geübt;schwächste Aufgabenart;"
                 "dort richtig (%)");
  t += "\r\n";
  for (const KindZeile& z : zeilen) {
    // A row without a weakest kind gets an empty field there, so it keeps the six columns of the
    // heading.
    t += csvFeld(z.name) + ';' + std::to_string(z.anzahl) + ';' +
         std::to_string(prozentGerundet(z.richtig, z.anzahl)) + ';' + csvFeld(z.zuletzt) + ';' +
         (z.schwaechsteArt >= 0 ? csvFeld(AufgabenartName(z.schwaechsteArt)) : std::string()) +
         ';' + std::to_string(prozentGerundet(z.schwaechsteRichtig, z.schwaechsteAnzahl)) + "\r\n";
  }
  return t;
}

}  // namespace zw::lernstand

namespace zw::lernstand {

std::vector<std::pair<std::string, Kind>> kinderZeigen(const std::vector<Kind>& kinder) {
  std::map<std::string, int> jeSchluessel;
  // Counted over all children first, since the first of two namesakes must already get its
  // addition. Names that differ in spelling but share a key count as the same name.
  for (const Kind& k : kinder) ++jeSchluessel[kindSchluessel(k.name)];
  std::vector<std::pair<std::string, Kind>> gezeigt;
  for (const Kind& k : kinder) {
    // Told apart by the login, else by the class; a child without either
    // keeps its plain name.
    const bool doppelt = jeSchluessel[kindSchluessel(k.name)] > 1;
    const std::string& zusatz = k.anmeldung.empty() ? k.klasse : k.anmeldung;
    // Only the shown name is extended; the child beside it keeps its recorded name for later
    // lookups.
    gezeigt.emplace_back(doppelt && !zusatz.empty() ? k.name + " (" + zusatz + ")" : k.name, k);
  }
  return gezeigt;
}

std::vector<std::string> DateiQuelle::namen() {
  const std::vector<std::pair<std::string, Kind>> gezeigt = kinderZeigen(auskunft().kinder());
  // Locked after the record has been read, so the lock covers just the rebuilding of kinder_.
  std::lock_guard<std::mutex> sperre(mutex_);
  kinder_.clear();
  std::vector<std::string> namen;
  for (const auto& [name, kind] : gezeigt) {
    kinder_[name] = kind;
    namen.push_back(name);
  }
  gelesen_ = true;
  return namen;
}

std::optional<Kind> DateiQuelle::kindVon(const std::string& name) {
  // namen() locks mutex_ itself, and a std::mutex must not be locked twice by one thread, so this
  // call has to stay before the lock below.
  if (!gelesen_) namen();
  std::lock_guard<std::mutex> sperre(mutex_);
  const auto it = kinder_.find(name);
  if (it != kinder_.end()) return it->second;
  // Another spelling of the one child shown under that name (the class
  // list's).
  const std::string schluessel = kindSchluessel(name);
  std::optional<Kind> gefunden;
  for (const auto& [gezeigt, kind] : kinder_) {
    if (kindSchluessel(gezeigt) != schluessel) continue;
    // A second child with this key makes the name ambiguous. Nothing is returned then, and the
    // callers fall back to the bare name.
    if (gefunden) return std::nullopt;
    gefunden = kind;
  }
  return gefunden;
}

std::vector<Antwort> DateiQuelle::antworten(const std::string& name, const std::string& vonTag) {
  // A name of no child shown: the answers of that name without a login.
  return auskunft().antworten(kindVon(name).value_or(Kind{name, {}}), vonTag);
}

// Resolves the name just as antworten does, so what is deleted is what was shown. The child stays
// in kinder_ until namen() reads again.
int DateiQuelle::loeschen(const std::string& name) {
  return auskunft().loeschen(kindVon(name).value_or(Kind{name, {}}));
}

// The rows are grouped by the answer's name, so without the renaming below two children recorded
// under one name would merge into one row.
std::vector<KindZeile> DateiQuelle::klasse(const std::string& vonTag) {
  std::vector<Antwort> alle;
  for (const std::string& name : namen()) {
    std::vector<Antwort> je = antworten(name, vonTag);
    // Each child's row under the name it is shown under.
    for (Antwort& a : je) a.name = name;
    alle.insert(alle.end(), std::make_move_iterator(je.begin()), std::make_move_iterator(je.end()));
  }
  return klassenuebersicht(alle);
}

std::vector<Antwort> Quelle::klassenAntworten(const std::string& vonTag) {
  std::vector<Antwort> alle;
  for (const std::string& name : namen()) {
    std::vector<Antwort> a = antworten(name, vonTag);
    alle.insert(alle.end(), std::make_move_iterator(a.begin()), std::make_move_iterator(a.end()));
  }
  return alle;
}

HilfeGrundlage Quelle::hilfeGrundlage(std::chrono::year_month_day heute) {
  return hilfeGrundlageAus(klassenAntworten(hilfeBeginn(heute)), heute);
}

std::string hilfeBeginn(std::chrono::year_month_day heute) {
  using namespace std::chrono;
  const sys_days tag{heute};
  // ISO weekdays run from Monday 1 to Sunday 7: a Wednesday goes back 2 days, a Sunday 6, a Monday
  // none.
  const sys_days montag = tag - days((weekday(tag).iso_encoding() - 1));
  // Eleven weeks before this Monday, so twelve calendar weeks are covered with the current one.
  // Counting in days carries over month and year ends.
  const year_month_day beginn{montag - weeks(11)};
  char puffer[16];
  std::snprintf(puffer, sizeof puffer, "%04d-%02u-%02u", int(beginn.year()),
                unsigned(beginn.month()), unsigned(beginn.day()));
  return puffer;
}

HilfeGrundlage hilfeGrundlageAus(std::vector<Antwort> antworten,
                                 std::chrono::year_month_day heute) {
  // The answers come child by child: the key is made once per run of one
  // spelling, and the answers are moved, not copied.
  HilfeGrundlage grundlage;
  std::string name, schluessel;
  std::vector<Antwort>* kind = nullptr;
  for (Antwort& a : antworten) {
    // Separate runs or spellings with the same key end up in the same list. The name is copied
    // before push_back moves the answer, and its name with it, away.
    if (!kind || a.name != name) {
      name = a.name;
      schluessel = kindSchluessel(name);
      // The pointer stays valid while more children are added, because std::map does not move its
      // entries.
      kind = &grundlage.letzte[schluessel];
    }
    kind->push_back(std::move(a));
  }
  for (const auto& [schluessel, je] : grundlage.letzte)
    grundlage.wochen[schluessel] = hilfeWochen(je, heute);
  return grundlage;
}

void hilfeErgaenzen(std::vector<KindZeile>& zeilen, std::vector<Antwort> antworten,
                    std::chrono::year_month_day heute) {
  hilfeErgaenzen(zeilen, hilfeGrundlageAus(std::move(antworten), heute), heute);
}

void hilfeErgaenzen(std::vector<KindZeile>& zeilen, const HilfeGrundlage& grundlage,
                    std::chrono::year_month_day heute) {
  static const std::vector<Antwort> keine;
  static const WochenZahlen keineWochen;
  for (KindZeile& z : zeilen) {
    const std::string schluessel = kindSchluessel(z.name);
    const auto l = grundlage.letzte.find(schluessel);
    const auto w = grundlage.wochen.find(schluessel);
    const std::vector<Antwort>& letzte = l == grundlage.letzte.end() ? keine : l->second;
    // A child without answers gets nothing.
    z.hilfe = heute.ok()
                  ? hilfeGruende(w == grundlage.wochen.end() ? keineWochen : w->second, letzte)
                  : std::vector<std::string>{};
    // Levels do not depend on the date, so they are filled even when heute is invalid and the
    // reasons stay empty. Both fields are replaced, so a repeated call does not add up.
    z.niveaus = niveaus(letzte);
  }
}

}  // namespace zw::lernstand
