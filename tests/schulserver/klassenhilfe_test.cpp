// The levels and reasons for help of the teacher's class overview, read the
// short way from the server (the weekly counts and the newest answers of
// each child), against the same made from every answer of the last 12 weeks
// read child by child: on random records of a class, with a class beside it
// the teacher may not see, they must be the same for every child.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "lernstand/klassenliste.h"
#include "lernstand/lernniveau.h"
#include "lernstand/quelle.h"
#include "schulserver/schulauskunft.h"
#include "testserver.h"

namespace zw::lernstand {
namespace {

using namespace std::chrono;

const char* const kPasswort = "Vergleich-Passwort-1";
const int32_t kArten[] = {100, 110, 120, 200, 210, 300, 310, 320, 400, 410};

std::string zeitText(sys_seconds t) {
  const sys_days tag = floor<days>(t);
  const year_month_day d{tag};
  const hh_mm_ss<seconds> uhr{t - tag};
  char puffer[32];
  std::snprintf(puffer, sizeof puffer, "%04d-%02u-%02u %02d:%02d:%02d", int(d.year()),
                unsigned(d.month()), unsigned(d.day()), int(uhr.hours().count()),
                int(uhr.minutes().count()), int(uhr.seconds().count()));
  return puffer;
}

// One child's answers, as SQL rows of (id, klasse, zeit, eingegangen, name,
// art, bereich, loesung, antwort, richtig, millisekunden): how many, which
// kinds and ranges, how often right, how often off by one and how slow are
// drawn, so that some children are sure, some under 60 % for weeks and some
// count; a third of the answers share the time of the one before, and from
// 1 August to 31 December 2026, some after `heute`.
void kindSchreiben(std::mt19937& zufall, std::ofstream& sql, const std::string& klasse,
                   const std::vector<std::string>& schreibweisen, bool& erste) {
  auto zahl = [&](int von, int bis) {
    return std::uniform_int_distribution<int>(von, bis)(zufall);
  };
  auto ja = [&](double p) { return std::bernoulli_distribution(p)(zufall); };
  // Some children practise one kind of addition or subtraction in one range
  // only (beside the 1x1 or division): its last answers are those of
  // addition and subtraction.
  const bool eineArt = ja(0.3);
  std::vector<int32_t> arten;
  for (int32_t art : kArten)
    if (eineArt ? art >= 300 && ja(0.3) : ja(art < 300 ? 0.5 : 0.25)) arten.push_back(art);
  if (eineArt || arten.empty()) arten.push_back(kArten[zahl(0, 4)]);
  std::vector<int32_t> bereiche;
  for (int b = 0; b < 4; ++b)
    if (!eineArt && ja(0.4)) bereiche.push_back(b);
  if (bereiche.empty()) bereiche.push_back(zahl(0, 3));
  const double anteilRichtig = std::vector<double>{0.3, 0.5, 0.55, 0.7, 0.8, 0.9, 1.0}[zahl(0, 6)];
  const double umEins = std::vector<double>{0.0, 0.4, 0.9}[zahl(0, 2)];
  const double langsam = std::vector<double>{0.3, 0.9, 1.2, 2.5}[zahl(0, 3)];
  const int anzahl = std::vector<int>{0, 8, 40, 150, 400}[zahl(0, 4)];
  const sys_seconds anfang = sys_days{year{2026} / 8 / 1};
  const int sekunden = 153 * 86400;
  std::vector<int> zeiten;
  for (int i = 0; i < anzahl; ++i) zeiten.push_back(zahl(0, sekunden - 1));
  std::sort(zeiten.begin(), zeiten.end());
  for (int i = 0; i < anzahl; ++i) {
    if (i > 0 && ja(0.35)) zeiten[i] = zeiten[i - 1];
    const int32_t art = arten[zahl(0, int(arten.size()) - 1)];
    const int32_t bereich = bereiche[zahl(0, int(bereiche.size()) - 1)];
    const int loesung = zahl(0, 100);
    const bool richtig = ja(anteilRichtig);
    const std::string antwort = richtig      ? std::to_string(loesung)
                                : ja(umEins) ? std::to_string(loesung + (ja(0.5) ? 1 : -1))
                                : ja(0.5)    ? std::to_string(loesung + 7)
                                             : "x";
    const long long ms =
        std::llround(sichereSekunden(art, bereich) * 1000 * langsam * (0.5 + zahl(0, 100) / 100.0));
    const sys_seconds zeit = anfang + seconds{zeiten[i]};
    char id[40];
    std::snprintf(id, sizeof id, "%08x%08x%08x%08x", unsigned(zufall()), unsigned(zufall()),
                  unsigned(zufall()), unsigned(zufall()));
    const bool spaeter = ja(0.5);
    const std::string eingegangen = zeitText(zeit + minutes{zahl(0, 3)});
    const std::string& name = schreibweisen[zahl(0, int(schreibweisen.size()) - 1)];
    sql << (erste ? "" : ",\n") << "('" << id << "', 'pc', (SELECT klasse FROM klassen"
        << " WHERE name = '" << klasse << "'), '" << zeitText(zeit) << "', ";
    // Half of them arrived a few minutes later, the others in this statement.
    if (spaeter)
      sql << "'" << eingegangen << "'";
    else
      sql << "now()";
    sql << ", '" << name << "', " << art << ", " << bereich << ", 'x', '" << loesung << "', '"
        << antwort << "', " << (richtig ? "true" : "false") << ", " << ms << ")";
    erste = false;
  }
}

// What the levels and reasons of a child look at in its answers (oldest
// first): the last of each kind and range, and the last of addition and
// subtraction, as texts, oldest first.
std::vector<std::string> angesehen(const std::vector<Antwort>& antworten) {
  std::map<ArtBereich, size_t> jeArt;
  size_t plusMinus = 0;
  std::vector<std::string> texte;
  for (auto a = antworten.rbegin(); a != antworten.rend(); ++a) {
    const bool fuerNiveau = jeArt[{a->art, a->bereich}]++ < NiveauRegel{}.letzte;
    const bool fuerZaehlen = plusOderMinus(a->art) && plusMinus++ < kZaehltLetzte;
    if (!fuerNiveau && !fuerZaehlen) continue;
    texte.push_back(a->zeit + " " + a->name + " " + std::to_string(a->art) + "/" +
                    std::to_string(a->bereich) + " " + (a->richtig ? "r " : "f ") +
                    std::to_string(a->millisekunden) +
                    (a->art < 300 ? " " + a->loesung + " " + a->antwort : std::string()));
  }
  return {texte.rbegin(), texte.rend()};
}

template <class Wert>
const Wert& oderLeer(const std::map<std::string, Wert>& karte, const std::string& schluessel) {
  static const Wert leer{};
  const auto it = karte.find(schluessel);
  return it == karte.end() ? leer : it->second;
}

TEST(KlassenhilfeTest, KurzerWegGleichDemUeberAlleAntworten) {
  TestServer server;
  server.sql(
      "INSERT INTO klassen(name) VALUES ('3a'), ('3b');"
      " CREATE ROLE zw_lehrkraft_vergleich LOGIN PASSWORD '" +
      std::string(kPasswort) +
      "' IN ROLE zw_lehrkraft;"
      " INSERT INTO lehrkraft_klassen SELECT 'zw_lehrkraft_vergleich', klasse FROM klassen"
      " WHERE name = '3a'");
  Zugang zugang;
  zugang.verbindung = server.verbindung();
  zugang.benutzer = "zw_lehrkraft_vergleich";
  zugang.passwort = kPasswort;
  // Children of 3a, some under several spellings; 3b has an Ida of its own.
  const std::vector<std::vector<std::string>> kinder3a = {{"Ida"},        {"Jan", "jan", " Jan"},
                                                          {"Kim"},        {"Lea", "LEA"},
                                                          {"Mo"},         {"Nils"},
                                                          {"Ole"},        {"Pia"},
                                                          {"Rana"},       {"Sam"},
                                                          {"Tim", "tim"}, {"Uwe"},
                                                          {"Vera"},       {"Wim"}};
  std::map<std::string, int> gesehen;  // what the comparisons met, over all rounds
  for (unsigned runde = 1; runde <= 10; ++runde) {
    SCOPED_TRACE("round " + std::to_string(runde));
    std::mt19937 zufall(runde);
    const std::string pfad = server.ordner() + "/antworten.sql";
    {
      std::ofstream sql(pfad);
      sql << "DELETE FROM antworten;\n"
             "INSERT INTO antworten(id, rechner, klasse, zeit, eingegangen, name, art, bereich,"
             " aufgabe, loesung, antwort, richtig, millisekunden) VALUES\n";
      bool erste = true;
      for (const auto& kind : kinder3a) kindSchreiben(zufall, sql, "3a", kind, erste);
      for (const char* kind : {"Ida", "Zoe"}) kindSchreiben(zufall, sql, "3b", {kind}, erste);
      sql << ";\n";
    }
    ASSERT_TRUE(server.skript(pfad));
    // Any day of the last weeks of the record, each weekday once or so.
    const year_month_day heute{sys_days{year{2026} / 12 / 1} +
                               days{std::uniform_int_distribution<int>(0, 29)(zufall)}};
    SCOPED_TRACE("heute " + zeitText(sys_days{heute}));

    Schulauskunft lehrkraft(zugang);
    ASSERT_TRUE(lehrkraft.verbunden()) << lehrkraft.hinweis();
    ASSERT_EQ(lehrkraft.gewaehlteKlasse(), "3a");
    const std::vector<KindZeile> zeilen = lehrkraft.klasse("");
    ASSERT_GE(zeilen.size(), 5u);
    std::vector<KindZeile> kurz = zeilen, alle = zeilen;
    const HilfeGrundlage grundlage = lehrkraft.hilfeGrundlage(heute);
    ASSERT_EQ(lehrkraft.fehler(), ServerFehler::Keiner) << lehrkraft.hinweis();
    hilfeErgaenzen(kurz, grundlage, heute);
    // Every answer since the first week, each child's in the order it is read.
    const HilfeGrundlage ausAllen =
        hilfeGrundlageAus(lehrkraft.Quelle::klassenAntworten(hilfeBeginn(heute)), heute);
    ASSERT_EQ(lehrkraft.fehler(), ServerFehler::Keiner) << lehrkraft.hinweis();
    hilfeErgaenzen(alle, ausAllen, heute);
    for (size_t i = 0; i < zeilen.size(); ++i) {
      SCOPED_TRACE(zeilen[i].name);
      // The weeks and the answers looked at, then what is made of them.
      const std::string schluessel = kindSchluessel(zeilen[i].name);
      EXPECT_EQ(oderLeer(grundlage.wochen, schluessel), oderLeer(ausAllen.wochen, schluessel));
      EXPECT_EQ(angesehen(oderLeer(grundlage.letzte, schluessel)),
                angesehen(oderLeer(ausAllen.letzte, schluessel)));
      EXPECT_EQ(kurz[i].hilfe, alle[i].hilfe);
      EXPECT_EQ(kurz[i].niveaus, alle[i].niveaus);
      for (const std::string& grund : alle[i].hilfe)
        ++gesehen[grund.rfind("zählt", 0) == 0 ? "zählt" : "Wochen"];
      for (const auto& [ab, n] : alle[i].niveaus) ++gesehen[niveauText(n)];
    }
  }
  // Every reason and every level came up, or the comparison proves little.
  for (const char* was : {"zählt", "Wochen", "übt noch", "fast sicher", "sicher"})
    EXPECT_GT(gesehen[was], 0) << was;
}

}  // namespace
}  // namespace zw::lernstand
