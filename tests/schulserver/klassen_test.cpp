// The machines' and the teacher's side of a school with classes, against a
// throw-away PostgreSQL set up by zahlenwabe-schulserver: answers recorded
// with their class arrive in it (two Annas of 2a and 4c are two children), a
// teacher of 2a reads, chooses and changes only 2a, the school leader every
// class, and the machines keep the classes with their lists.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "lernstand/klassen.h"
#include "lernstand/lernstand.h"
#include "schulserver/schulauskunft.h"
#include "schulserver/schulklassenliste.h"
#include "schulserver/versand.h"
#include "testserver.h"

namespace zw::lernstand {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const std::string kPasswort = "Lehrer-Passwort-1";

bool warten(const std::function<bool()>& bedingung) {
  const auto ende = std::chrono::steady_clock::now() + 60s;
  while (std::chrono::steady_clock::now() < ende) {
    if (bedingung()) return true;
    std::this_thread::sleep_for(20ms);
  }
  return bedingung();
}

Antwort antwort(const std::string& name, const std::string& klasse, int i, bool richtig) {
  Antwort a;
  a.zeit = "2026-12-14 09:30:00";
  a.name = name;
  a.klasse = klasse;
  a.art = 100;
  a.bereich = 2;
  a.aufgabe = std::to_string(i) + " + 1 =";
  a.loesung = std::to_string(i + 1);
  a.antwort = richtig ? a.loesung : "0";
  a.richtig = richtig;
  a.millisekunden = 1000 + i;
  return a;
}

std::vector<std::string> namenVon(const std::vector<KindZeile>& zeilen) {
  std::vector<std::string> namen;
  for (const KindZeile& z : zeilen)
    namen.push_back(z.name + " " + std::to_string(z.richtig) + "/" + std::to_string(z.anzahl));
  std::sort(namen.begin(), namen.end());
  return namen;
}

class Klassen : public ::testing::Test {
 protected:
  // Classes 2a and 4c (4c the newer), a teacher of 2a, a school leader, the
  // lists (an Anna in each), and one machine's answers sent with their class.
  static void SetUpTestSuite() {
    server_ = new TestServer();
    const std::string pw = server_->ordner() + "/pw";
    std::ofstream(pw) << kPasswort << "\n";
    for (const std::string& befehl :
         std::vector<std::string>{"einrichten", "klasse-anlegen 2a", "klasse-anlegen 4c",
                                  "lehrkraft-anlegen frau-a --klassen 2a --passwort-datei " + pw,
                                  "schulleitung-anlegen chef --passwort-datei " + pw})
      ASSERT_EQ(programm(befehl), 0) << befehl;
    // 4c is the newer class.
    server_->sql("UPDATE klassen SET angelegt = now() - interval '1 day' WHERE name = '2a'");
    server_->sql(
        "INSERT INTO klassenliste(klasse, schluessel, name)"
        " SELECT k.klasse, l.s, l.n FROM klassen k JOIN (VALUES ('2a', 'anna', 'Anna'),"
        " ('2a', 'ben', 'Ben'), ('4c', 'anna', 'Anna'), ('4c', 'cem', 'Cem')) l(k, s, n)"
        " ON l.k = k.name");
    ordner_ = new std::string(server_->ordner() + "/rechner");
    fs::create_directories(*ordner_);
    const std::string datei = *ordner_ + "/lernstand.sqlite";
    {
      Aufzeichnung a(datei, [] { return int64_t{0}; });
      int i = 0;
      for (bool richtig : {true, true, false}) a.aufzeichnen(antwort("Anna", "2a", ++i, richtig));
      a.aufzeichnen(antwort("Ben", "2a", ++i, true));
      for (bool richtig : {false, false}) a.aufzeichnen(antwort("Anna", "4c", ++i, richtig));
      // Recorded before the machine knew classes.
      a.aufzeichnen(antwort("Dora", "", ++i, true));
      a.aufzeichnen(antwort("Anna", "2a", ++i, true));
    }
    Versand versand(
        datei, server_->kind(), "pc-klassen", [] { return int64_t{1797800000}; }, 50ms);
    ASSERT_TRUE(warten([&] { return Auskunft(datei).ungesendet() == 0; }));
  }
  static void TearDownTestSuite() {
    delete server_;
    delete ordner_;
    server_ = nullptr;
  }
  static int programm(const std::string& argumente) {
    const std::string befehl = "PGHOST=" + server_->ordner() +
                               " PGPORT=" + std::to_string(server_->port()) +
                               " PGUSER=postgres PGDATABASE=zahlenwabe " ZW_SCHULSERVER " " +
                               argumente + " >/dev/null 2>&1 </dev/null";
    return std::system(befehl.c_str());
  }
  static Zugang rolle(const std::string& name) {
    Zugang z;
    z.verbindung = server_->verbindung();
    z.benutzer = name;
    z.passwort = kPasswort;
    return z;
  }
  static TestServer* server_;
  static std::string* ordner_;
};
TestServer* Klassen::server_ = nullptr;
std::string* Klassen::ordner_ = nullptr;

TEST_F(Klassen, AntwortenKommenInIhrerKlasseAn) {
  EXPECT_EQ(server_->sql("SELECT k.name || ':' || a.name || ':' || count(*) FROM antworten a"
                         " JOIN klassen k USING (klasse) GROUP BY k.name, a.name ORDER BY 1"),
            "2a:Anna:4\n2a:Ben:1\n4c:Anna:2\nohne Klasse:Dora:1");
  // The counts the overviews read: two Annas, two children.
  EXPECT_EQ(server_->sql("SELECT count(*) FROM antworten_je_kind WHERE schluessel = 'anna'"), "2");
}

// The teacher of 2a, logged in with her own role: only 2a to choose, only
// 2a's children, and another class's child of the same name is out of reach.
TEST_F(Klassen, LehrkraftSiehtNurIhreKlasse) {
  Schulauskunft lehrkraft(rolle("zw_lehrkraft_frau_a"));
  ASSERT_TRUE(lehrkraft.verbunden()) << lehrkraft.hinweis();
  EXPECT_EQ(lehrkraft.klassen(), std::vector<std::string>{"2a"});
  EXPECT_EQ(lehrkraft.gewaehlteKlasse(), "2a");
  EXPECT_EQ(lehrkraft.namen(), (std::vector<std::string>{"Anna", "Ben"}));
  EXPECT_EQ(namenVon(lehrkraft.klasse("")), (std::vector<std::string>{"Anna 3/4", "Ben 1/1"}));
  EXPECT_EQ(lehrkraft.antworten("Anna", "").size(), 4u);
  // Asking for 4c gives nothing of it, and deletes nothing of it.
  lehrkraft.klasseWaehlen("4c");
  EXPECT_TRUE(lehrkraft.namen().empty());
  EXPECT_TRUE(lehrkraft.klasse("").empty());
  EXPECT_TRUE(lehrkraft.antworten("Anna", "").empty());
  EXPECT_EQ(lehrkraft.loeschen("Anna"), 0);
  EXPECT_EQ(server_->sql("SELECT count(*) FROM antworten a JOIN klassen k USING (klasse)"
                         " WHERE k.name = '4c'"),
            "2");

  // The overview read off the window thread: asked for 4c, it reads 2a,
  // the one class the role may see.
  std::promise<std::pair<std::vector<std::string>, KlassenAbruf::Klassen>> fertig;
  {
    KlassenAbruf abruf(
        rolle("zw_lehrkraft_frau_a"), "", "4c",
        [&](std::vector<KindZeile> zeilen, std::string hinweis, KlassenAbruf::Klassen klassen) {
          EXPECT_EQ(hinweis, "");
          fertig.set_value({namenVon(zeilen), klassen});
        });
    auto ergebnis = fertig.get_future();
    ASSERT_EQ(ergebnis.wait_for(60s), std::future_status::ready);
    const auto [zeilen, klassen] = ergebnis.get();
    EXPECT_EQ(klassen.sichtbar, std::vector<std::string>{"2a"});
    EXPECT_EQ(klassen.gelesen, "2a");
    EXPECT_EQ(zeilen, (std::vector<std::string>{"Anna 3/4", "Ben 1/1"}));
  }
}

// The school leader chooses among every class, the newest first; each
// class's Anna is a child of her own, and without a class chosen both stand
// apart with their class.
TEST_F(Klassen, SchulleitungSiehtJedeKlasse) {
  Schulauskunft leitung(rolle("zw_schulleitung_chef"));
  ASSERT_TRUE(leitung.verbunden()) << leitung.hinweis();
  EXPECT_EQ(leitung.klassen(), (std::vector<std::string>{"4c", "2a", "ohne Klasse"}));
  EXPECT_EQ(leitung.gewaehlteKlasse(), "4c");
  EXPECT_EQ(namenVon(leitung.klasse("")), std::vector<std::string>{"Anna 0/2"});
  EXPECT_EQ(leitung.antworten("Anna", "").size(), 2u);
  leitung.klasseWaehlen("2a");
  EXPECT_EQ(namenVon(leitung.klasse("")), (std::vector<std::string>{"Anna 3/4", "Ben 1/1"}));
  leitung.klasseWaehlen("ohne Klasse");
  EXPECT_EQ(leitung.namen(), std::vector<std::string>{"Dora"});
  leitung.klasseWaehlen("");
  EXPECT_EQ(namenVon(leitung.klasse("")),
            (std::vector<std::string>{"Anna (2a) 3/4", "Anna (4c) 0/2", "Ben (2a) 1/1",
                                      "Dora (ohne Klasse) 1/1"}));
}

// A machine keeps every class with its list (the newest class first), with
// the machines' role.
TEST_F(Klassen, RechnerKenntDieKlassenMitIhrenListen) {
  const std::string liste = *ordner_ + "/klassenliste_schulserver.txt";
  const std::string klassen = *ordner_ + "/klassen_schulserver.txt";
  {
    KlassenlisteAbruf abruf(server_->kind(), liste, klassen);
    abruf.warten();
    EXPECT_EQ(abruf.fehler(), ServerFehler::Keiner);
  }
  EXPECT_EQ(klassenLesen(klassen),
            (std::vector<Schulklasse>{{"4c", {"Anna", "Cem"}}, {"2a", {"Anna", "Ben"}}}));
  EXPECT_EQ(fs::status(klassen).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

// The teacher's class list is her class's: a name of another class is no
// conflict, and renaming follows only her class's answers.
TEST_F(Klassen, LehrkraftAendertDieListeIhrerKlasse) {
  Schulklassenliste liste(rolle("zw_lehrkraft_frau_a"));
  ASSERT_TRUE(liste.bereit()) << liste.hinweis();
  EXPECT_EQ(liste.klasse(), "2a");
  EXPECT_EQ(liste.namen(), (std::vector<std::string>{"Anna", "Ben"}));
  EXPECT_EQ(liste.antworten("Anna"), 4u);
  EXPECT_EQ(liste.hinzufuegen("Cem"), Klassenliste::Ergebnis::Ok);
  EXPECT_EQ(liste.umbenennen("Anna", "Anna B."), Klassenliste::Ergebnis::Ok);
  EXPECT_EQ(server_->sql("SELECT k.name || ':' || string_agg(l.name, ',' ORDER BY l.name)"
                         " FROM klassenliste l JOIN klassen k USING (klasse)"
                         " GROUP BY k.name ORDER BY 1"),
            "2a:Anna B.,Ben,Cem\n4c:Anna,Cem");
  EXPECT_EQ(server_->sql("SELECT k.name || ':' || a.name || ':' || count(*) FROM antworten a"
                         " JOIN klassen k USING (klasse) WHERE a.schluessel LIKE 'anna%'"
                         " GROUP BY k.name, a.name ORDER BY 1"),
            "2a:Anna B.:4\n4c:Anna:2");
  EXPECT_EQ(liste.entfernen("Cem", true), Klassenliste::Ergebnis::Ok);
  EXPECT_EQ(server_->sql("SELECT count(*) FROM klassenliste WHERE schluessel = 'cem'"), "1");
}

// A teacher whose role sees no class keeps no list, and is told why.
TEST_F(Klassen, LehrkraftOhneKlasse) {
  server_->sql("CREATE ROLE zw_lehrkraft_neu LOGIN PASSWORD '" + kPasswort +
               "' IN ROLE zw_lehrkraft");
  {
    Schulklassenliste liste(rolle("zw_lehrkraft_neu"));
    ASSERT_TRUE(liste.bereit()) << liste.hinweis();
    EXPECT_TRUE(liste.ohneKlasse());
    EXPECT_TRUE(liste.namen().empty());
    EXPECT_EQ(liste.hinzufuegen("Zoe"), Klassenliste::Ergebnis::Server);
    EXPECT_EQ(liste.hinweis(), "Der Schulserver zeigt dieser Rolle keine Klasse.");
    Schulauskunft auskunft(rolle("zw_lehrkraft_neu"));
    EXPECT_TRUE(auskunft.klassen().empty());
    EXPECT_TRUE(auskunft.namen().empty());
    EXPECT_TRUE(auskunft.klasse("").empty());
  }
  EXPECT_EQ(server_->sql("SELECT count(*) FROM klassenliste WHERE schluessel = 'zoe'"), "0");
  server_->sql("DROP ROLE zw_lehrkraft_neu");
}

}  // namespace
}  // namespace zw::lernstand
