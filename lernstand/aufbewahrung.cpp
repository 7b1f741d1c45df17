#include "lernstand/aufbewahrung.h"

#include <cstdio>

#include "common/uebersetzbar.h"
#include "lernstand/datenbank.h"
#include "lernstand/lernstand.h"

namespace zw::lernstand {

namespace {

std::string ohneLeerUndKlein(const std::string& s) {
  std::string aus;
  for (char c : s) {
    if (c == ' ' || c == '\t') continue;
    aus += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return aus;
}

// A whole number of at most four digits; -1 for anything else.
int zahl(const std::string& s) {
  if (s.empty() || s.size() > 4) return -1;
  int n = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  return n;
}

std::string tagText(std::chrono::year_month_day t) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(t.year()),
                static_cast<unsigned>(t.month()), static_cast<unsigned>(t.day()));
  return text;
}

}  // namespace

std::optional<Aufbewahrung> aufbewahrungLesen(const std::string& text) {
  const std::string s = ohneLeerUndKlein(text);
  if (s.empty()) return Aufbewahrung{};
  if (s.rfind("schuljahr", 0) == 0) {
    const std::string rest = s.substr(9);
    if (rest.empty()) return Aufbewahrung{Aufbewahrung::Art::Schuljahre, 0};
    if (rest[0] != '+') return std::nullopt;
    const int n = zahl(rest.substr(1));
    if (n < 0 || n > kHoechstensSchuljahre) return std::nullopt;
    return Aufbewahrung{Aufbewahrung::Art::Schuljahre, n};
  }
  std::string ziffern = s;
  for (const char* einheit : {"monate", "monat"})
    if (ziffern.size() > std::string(einheit).size() &&
        ziffern.compare(ziffern.size() - std::string(einheit).size(), std::string::npos, einheit) ==
            0) {
      ziffern.resize(ziffern.size() - std::string(einheit).size());
      break;
    }
  const int n = zahl(ziffern);
  if (n < 1 || n > kHoechstensMonate) return std::nullopt;
  return Aufbewahrung{Aufbewahrung::Art::Monate, n};
}

std::string aufbewahrtAb(const Aufbewahrung& a, std::chrono::year_month_day heute) {
  using namespace std::chrono;
  switch (a.art) {
    case Aufbewahrung::Art::Unbegrenzt:
      return {};
    case Aufbewahrung::Art::Monate: {
      // An answer's months end on the same day N months on, or on that
      // month's last day where it is shorter; it is deleted the day after.
      // The first day kept today: the same day N months back; where that
      // month is too short for today's day, its answers of the last days
      // are past already, and the first of the next month is kept.
      const year_month zurueck = heute.year() / heute.month() - months{a.anzahl};
      const day letzter =
          year_month_day_last(zurueck.year(), month_day_last(zurueck.month())).day();
      if (heute.day() > letzter) return tagText((zurueck + months{1}) / day{1});
      return tagText(zurueck / heute.day());
    }
    case Aufbewahrung::Art::Schuljahre: {
      // Today's school year began on 1 August of this year or the last; the
      // answers of the school years before the kept ones are past.
      const int beginn = static_cast<int>(heute.year()) - (heute.month() >= August ? 0 : 1);
      return tagText(year{beginn - a.anzahl} / August / day{1});
    }
  }
  return {};
}

std::string aufbewahrungText(const Aufbewahrung& a) {
  switch (a.art) {
    case Aufbewahrung::Art::Unbegrenzt:
      return translate("Lernstand",
                       "Aufbewahrung: unbegrenzt (in kauz.cfg ist keine Frist eingestellt).");
    case Aufbewahrung::Art::Monate:
      return a.anzahl == 1
                 ? translate("Lernstand",
                             "Aufbewahrung: Jede Antwort wird einen Monat nach ihrem Tag gelöscht.")
                 : formatText(translate("Lernstand",
                                        "Aufbewahrung: Jede Antwort wird %1 Monate "
                                        "nach ihrem Tag gelöscht."),
                              {std::to_string(a.anzahl)});
    case Aufbewahrung::Art::Schuljahre:
      if (a.anzahl == 0)
        return translate("Lernstand",
                         "Aufbewahrung: Jede Antwort wird am Ende ihres Schuljahres gelöscht "
                         "(Schuljahre beginnen am 1. August).");
      if (a.anzahl == 1)
        return translate("Lernstand",
                         "Aufbewahrung: Jede Antwort wird am Ende des folgenden Schuljahres "
                         "gelöscht (Schuljahre beginnen am 1. August).");
      return formatText(translate("Lernstand",
                                  "Aufbewahrung: Jede Antwort wird am Ende des %1. Schuljahres "
                                  "nach ihrem gelöscht (Schuljahre beginnen am 1. August)."),
                        {std::to_string(a.anzahl)});
  }
  return {};
}

int64_t aeltereLoeschen(const std::string& pfad, const std::string& ab, int warteMs) {
  if (ab.empty()) return 0;
  Datenbank db;
  int version = 0;
  const Zustand z = oeffnen(pfad, false, warteMs, db, version);
  if (z == Zustand::KeineDatei) return 0;
  if (z != Zustand::Bereit) return -1;
  // What the deleted answers held is overwritten in the file, not only
  // marked free.
  db.ausfuehren("PRAGMA secure_delete = ON");
  Anweisung loeschen(db, "DELETE FROM antworten WHERE zeit < ?1");
  if (!loeschen.ok()) return -1;
  loeschen.binde(1, ab);
  if (loeschen.schritt() != SQLITE_DONE) return -1;
  return db.geaendert();
}

Aufraeumen::Aufraeumen(std::string pfad, std::string ab) {
  faden_ = std::thread([this, pfad = std::move(pfad), ab = std::move(ab)] {
    geloescht_ = aeltereLoeschen(pfad, ab);
    fertig_ = true;
  });
}

Aufraeumen::~Aufraeumen() {
  if (faden_.joinable()) faden_.join();
}

}  // namespace zw::lernstand
