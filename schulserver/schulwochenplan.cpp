/*
 * Turns week plans into SQL parameters and rows back into plans, and runs such work on a thread of
 * its own. A plan goes out as one array per field and comes back as one row per kind of exercise,
 * so both directions must agree on the words for goal and level. Each query checks the connection
 * and schema version first and answers with an empty result or false when they do not fit.
 * WochenplanAuftrag connects on its thread, hands the server to the caller's work and shares one
 * abort flag with both.
 */
#include "schulserver/schulwochenplan.h"

#include <cstdio>
#include <cstdlib>

namespace zw::lernstand {

namespace {

// The kept goal's words on the server and back.
const char* zielWort(PlanZiel::Art art) {
  switch (art) {
    case PlanZiel::Art::Anteil:
      return "anteil";
    case PlanZiel::Art::Stufe:
      return "stufe";
    case PlanZiel::Art::Anzahl:
      break;
  }
  // Also reached by a value outside the enum, so the server gets a word in any case.
  return "anzahl";
}

// An unknown word reads as Anzahl, the same fallback as in zielWort.
PlanZiel::Art zielArt(const std::string& wort) {
  if (wort == "anteil") return PlanZiel::Art::Anteil;
  if (wort == "stufe") return PlanZiel::Art::Stufe;
  return PlanZiel::Art::Anzahl;
}

// Rounds to four decimals, so two thirds keeps the digits 6667 and does not read back exactly.
std::string anteilText(double anteil) {
  char puffer[32];
  std::snprintf(puffer, sizeof puffer, "%.4f", anteil);
  return puffer;
}

// Rows of beginn, ende, art, bereich, ziel, anzahl, anteil, letzte, stufe.
std::optional<Wochenplan> planAusZeilen(const Ergebnis& e) {
  // A failed statement and an empty result look the same to the caller; past this check row 0
  // exists.
  if (!e.ok() || e.zeilen() == 0) return std::nullopt;
  Wochenplan plan;
  // Every row repeats the plan's dates, so the first one is enough.
  plan.beginn = e.text(0, 0);
  plan.ende = e.text(0, 1);
  for (int i = 0; i < e.zeilen(); ++i) {
    PlanArt pa;
    pa.art = static_cast<int32_t>(e.zahl(i, 2));
    pa.bereich = static_cast<int32_t>(e.zahl(i, 3));
    pa.ziel.art = zielArt(e.text(i, 4));
    pa.ziel.anzahl = static_cast<int>(e.zahl(i, 5));
    pa.ziel.anteil = std::strtod(e.text(i, 6).c_str(), nullptr);
    pa.ziel.letzte = static_cast<int>(e.zahl(i, 7));
    pa.ziel.stufe = e.text(i, 8) == "fast sicher" ? Niveau::FastSicher : Niveau::Sicher;
    plan.arten.push_back(pa);
  }
  return plan;
}

}  // namespace

bool kenntWochenplaene(const Schulserver& server) {
  return server.verbunden() && server.schemaVersion() >= 5;
}

std::vector<std::string> klassenDerLehrkraft(Schulserver& server) {
  std::vector<std::string> namen;
  // An empty list can also mean no connection, an older schema or a failed statement.
  if (!server.verbunden() || server.schemaVersion() < 4) return namen;
  const Ergebnis e = server.ausfuehren("SELECT name FROM klassen WHERE klasse <> 0 ORDER BY name");
  for (int i = 0; i < e.zeilen(); ++i) namen.push_back(e.text(i, 0));
  return namen;
}

std::vector<std::string> kinderDerKlasse(Schulserver& server, const std::string& klasse) {
  std::vector<std::string> namen;
  if (!server.verbunden() || server.schemaVersion() < 4) return namen;
  const Ergebnis e = server.ausfuehren(
      "SELECT l.name FROM klassenliste l JOIN klassen k USING (klasse) WHERE k.name = $1"
      " ORDER BY l.schluessel",
      {klasse});
  for (int i = 0; i < e.zeilen(); ++i) namen.push_back(e.text(i, 0));
  return namen;
}

bool wochenplanSetzen(Schulserver& server, const std::string& klasse, const std::string& kind,
                      const Wochenplan& plan) {
  // No statement runs here, so fehler() gains no reason from this refusal.
  if (!kenntWochenplaene(server)) return false;
  // Parallel columns: index i in each belongs to the same kind. Kinds 1 and 2 make art {"1","2"};
  // a plan without kinds leaves all seven empty.
  std::vector<std::string> art, bereich, ziel, anzahl, anteil, letzte, stufe;
  for (const PlanArt& pa : plan.arten) {
    art.push_back(std::to_string(pa.art));
    bereich.push_back(std::to_string(pa.bereich));
    ziel.push_back(zielWort(pa.ziel.art));
    anzahl.push_back(std::to_string(pa.ziel.anzahl));
    anteil.push_back(anteilText(pa.ziel.anteil));
    letzte.push_back(std::to_string(pa.ziel.letzte));
    // planAusZeilen tells just two levels apart, so any other level is sent as Sicher.
    stufe.push_back(
        niveauText(pa.ziel.stufe == Niveau::FastSicher ? Niveau::FastSicher : Niveau::Sicher));
  }
  const Ergebnis e = server.ausfuehren(
      "SELECT zw_wochenplan_setzen($1, $2, $3::date, $4::date, $5::integer[], $6::integer[],"
      " $7::text[], $8::integer[], $9::real[], $10::integer[], $11::text[])",
      {klasse, kind, plan.beginn, plan.ende, feldLiteral(art), feldLiteral(bereich),
       feldLiteral(ziel), feldLiteral(anzahl), feldLiteral(anteil), feldLiteral(letzte),
       feldLiteral(stufe)});
  return e.ok();
}

std::optional<Wochenplan> wochenplanGespeichert(Schulserver& server, const std::string& klasse,
                                                const std::string& kind) {
  if (!kenntWochenplaene(server)) return std::nullopt;
  // An empty key marks the class's own plan, chosen when zw_schluessel yields NULL. The column
  // order must match planAusZeilen.
  const Ergebnis e = server.ausfuehren(
      "SELECT to_char(p.beginn, 'YYYY-MM-DD'), to_char(p.ende, 'YYYY-MM-DD'), a.art, a.bereich, "
      "a.ziel, a.anzahl, a.anteil, a.letzte, a.stufe"
      " FROM wochenplaene p JOIN klassen k USING (klasse)"
      " JOIN wochenplan_arten a USING (klasse, schluessel)"
      " WHERE k.name = $1 AND p.schluessel = coalesce(zw_schluessel($2), '') ORDER BY a.nr",
      {klasse, kind});
  return planAusZeilen(e);
}

std::optional<Wochenplan> wochenplanFuerKind(Schulserver& server, const std::string& klasse,
                                             const std::string& kind) {
  if (!kenntWochenplaene(server)) return std::nullopt;
  const Ergebnis e = server.ausfuehren(
      "SELECT to_char(beginn, 'YYYY-MM-DD'), to_char(ende, 'YYYY-MM-DD'), art, bereich, ziel, "
      "anzahl, anteil, letzte, stufe"
      " FROM zw_wochenplan($1, $2)",
      {klasse, kind});
  return planAusZeilen(e);
}

// The lambda is mutable so that it can wipe its own copy of the password. An exception leaving
// `arbeit` would end the program.
WochenplanAuftrag::WochenplanAuftrag(Zugang zugang, Arbeit arbeit) {
  faden_ = std::thread([this, zugang = std::move(zugang), arbeit = std::move(arbeit)]() mutable {
    Schulserver server;
    server.abbruchSetzen(&abbruch_);
    // The result is not checked: `arbeit` runs after a failed attempt too and finds the reason in
    // the server.
    server.verbinden(zugang);
    zugang.passwortVergessen();
    if (!abbruch_) arbeit(server, abbruch_);
  });
}

WochenplanAuftrag::~WochenplanAuftrag() {
  // Set before the join, or the wait could last as long as the connection or statement timeouts.
  abbruch_ = true;
  if (faden_.joinable()) faden_.join();
}

}  // namespace zw::lernstand
