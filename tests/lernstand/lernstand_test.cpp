// The Lernstand file: what is written is read back as written, a killed or
// a second writer loses nothing, and a file that cannot be used only skips
// the recording, with a German note.
#include "lernstand/lernstand.h"
#include "lernstand/quelle.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <set>
#include <string>

namespace zw::lernstand {
namespace {

namespace fs = std::filesystem;

// A fresh folder per test.
struct Ordner {
  fs::path pfad;
  Ordner() {
    pfad =
        fs::path(testing::TempDir()) /
        ("lernstand_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) +
         "_" + std::to_string(getpid()));
    fs::remove_all(pfad);
    fs::create_directories(pfad);
  }
  ~Ordner() {
    fs::permissions(pfad, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(pfad);
  }
  std::string datei() const { return (pfad / "lernstand.sqlite").string(); }
};

std::string lesen(const std::string& pfad) {
  std::ifstream f(pfad, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

Antwort antwort(const std::string& name, const std::string& eingabe, bool richtig = false) {
  Antwort a;
  a.zeit = "2026-12-14 09:30:00";
  a.name = name;
  a.art = 400;
  a.bereich = 3;
  a.aufgabe = "21 : 3 =";
  a.loesung = "7";
  a.antwort = eingabe;
  a.richtig = richtig;
  a.millisekunden = 4321;
  return a;
}

int64_t uhrNull() {
  return 0;
}

// Names and answers are outside input: stored and read back as written.
TEST(LernstandTest, WasGeschriebenIstWirdSoGelesen) {
  Ordner o;
  const std::string boese = "Robert'); DROP TABLE antworten;--";
  {
    Aufzeichnung a(o.datei(), uhrNull);
    a.aufzeichnen(antwort(boese, "-3,5"));
    a.aufzeichnen(antwort("Jörg", "7", true));
    EXPECT_EQ(a.zustand(), Zustand::Bereit);
    EXPECT_EQ(a.hinweis(), "");
  }
  struct stat st {};
  ASSERT_EQ(::stat(o.datei().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  Auskunft k(o.datei());
  ASSERT_EQ(k.zustand(), Zustand::Bereit);
  EXPECT_EQ(k.namen(), (std::vector<std::string>{"Jörg", boese}));
  const auto liste = k.antworten(boese);
  ASSERT_EQ(liste.size(), 1u);
  EXPECT_EQ(liste[0].name, boese);
  EXPECT_EQ(liste[0].zeit, "2026-12-14 09:30:00");
  EXPECT_EQ(liste[0].art, 400);
  EXPECT_EQ(liste[0].bereich, 3);
  EXPECT_EQ(liste[0].aufgabe, "21 : 3 =");
  EXPECT_EQ(liste[0].loesung, "7");
  EXPECT_EQ(liste[0].antwort, "-3,5");
  EXPECT_FALSE(liste[0].richtig);
  EXPECT_EQ(liste[0].millisekunden, 4321);
  EXPECT_EQ(k.antworten("Jörg", "2026-12-15").size(), 0u);
  EXPECT_EQ(k.antworten("Jörg", "2026-12-14").size(), 1u);

  EXPECT_EQ(k.loeschen(boese), 1);
  EXPECT_EQ(k.namen(), (std::vector<std::string>{"Jörg"}));
}

// No file before the first answer; the window's reading makes none.
TEST(LernstandTest, DateiEntstehtMitDerErstenAntwort) {
  Ordner o;
  const std::string unter = (o.pfad / "neu" / "lernstand.sqlite").string();
  {
    Auskunft k(unter);
    EXPECT_EQ(k.zustand(), Zustand::KeineDatei);
    EXPECT_TRUE(k.namen().empty());
    Aufzeichnung a(unter, uhrNull);
  }
  EXPECT_FALSE(fs::exists(unter));
  Aufzeichnung a(unter, uhrNull);
  a.aufzeichnen(antwort("Anna", "7", true));
  EXPECT_TRUE(fs::exists(unter));
}

// A file of the first version becomes the outbox for the school's server:
// its answers stay, each answer gets an id of its own (also those recorded
// before) and waits to be sent.
TEST(LernstandTest, AlteDateiBekommtIdsUndWartetAufDenServer) {
  Ordner o;
  {
    Datenbank db;
    ASSERT_EQ(db.oeffnen(o.datei(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE), SQLITE_OK);
    ASSERT_EQ(db.ausfuehren("CREATE TABLE antworten(id INTEGER PRIMARY KEY, zeit TEXT NOT NULL,"
                            " name TEXT NOT NULL, art INTEGER NOT NULL, bereich INTEGER NOT NULL,"
                            " aufgabe TEXT NOT NULL, loesung TEXT NOT NULL, antwort TEXT NOT NULL,"
                            " richtig INTEGER NOT NULL, millisekunden INTEGER NOT NULL);"
                            "INSERT INTO antworten VALUES(NULL, '2026-11-02 08:00:00', 'Ali', 300,"
                            " 1, '2 · 3 =', '6', '5', 0, 900);"
                            "INSERT INTO antworten VALUES(NULL, '2026-11-02 08:01:00', 'Ali', 300,"
                            " 1, '2 · 4 =', '8', '8', 1, 800);"
                            "PRAGMA user_version = 1;"),
              SQLITE_OK);
  }
  {
    Auskunft alt(o.datei());
    EXPECT_EQ(alt.antworten("Ali").size(), 2u);
  }
  {
    Aufzeichnung a(o.datei(), uhrNull);
    a.aufzeichnen(antwort("Bea", "7", true));
    EXPECT_EQ(a.zustand(), Zustand::Bereit) << a.hinweis();
  }
  Auskunft k(o.datei());
  ASSERT_EQ(k.zustand(), Zustand::Bereit);
  EXPECT_EQ(k.namen(), (std::vector<std::string>{"Ali", "Bea"}));
  EXPECT_EQ(k.ungesendet(), 3);
  std::vector<Antwort> alle = k.antworten("Ali");
  ASSERT_EQ(alle.size(), 2u);
  EXPECT_EQ(alle[0].antwort, "5");
  alle.push_back(k.antworten("Bea").at(0));
  std::set<std::string> ids;
  for (const Antwort& a : alle) {
    EXPECT_EQ(a.id.size(), 32u);
    EXPECT_EQ(a.id.find_first_not_of("0123456789abcdef"), std::string::npos) << a.id;
    ids.insert(a.id);
  }
  EXPECT_EQ(ids.size(), 3u);
  // Opening it again keeps the ids.
  {
    Aufzeichnung a(o.datei(), uhrNull);
    a.aufzeichnen(antwort("Bea", "8"));
  }
  EXPECT_EQ(Auskunft(o.datei()).antworten("Ali").at(1).id, alle[1].id);
}

// A file of the second version gets the column of the game in place: its
// answers stay (with no game), new ones keep theirs, the outbox is as it was.
TEST(LernstandTest, DateiDerZweitenVersionBekommtDieSpielnummer) {
  Ordner o;
  {
    Aufzeichnung a(o.datei(), uhrNull);
    a.aufzeichnen(antwort("Ali", "5"));
  }
  {
    Datenbank db;
    ASSERT_EQ(db.oeffnen(o.datei(), SQLITE_OPEN_READWRITE), SQLITE_OK);
    // As the previous version left it.
    ASSERT_EQ(db.ausfuehren("DROP INDEX antworten_anmeldung;"
                            " ALTER TABLE antworten DROP COLUMN anmeldung;"
                            " ALTER TABLE antworten DROP COLUMN klasse;"
                            " ALTER TABLE antworten DROP COLUMN partie; PRAGMA user_version = 2;"),
              SQLITE_OK);
  }
  EXPECT_EQ(Auskunft(o.datei()).antworten("Ali").at(0).partie, 0);
  {
    Aufzeichnung a(o.datei(), uhrNull);
    Antwort neu = antwort("Ali", "7", true);
    neu.partie = 1765000000123;
    a.aufzeichnen(neu);
    EXPECT_EQ(a.zustand(), Zustand::Bereit) << a.hinweis();
  }
  Auskunft k(o.datei());
  const std::vector<Antwort> alle = k.antworten("Ali");
  ASSERT_EQ(alle.size(), 2u);
  EXPECT_EQ(alle[0].partie, 0);
  EXPECT_EQ(alle[0].antwort, "5");
  EXPECT_EQ(alle[1].partie, 1765000000123);
  EXPECT_EQ(k.ungesendet(), 2);
  Datenbank db;
  ASSERT_EQ(db.oeffnen(o.datei(), SQLITE_OPEN_READONLY), SQLITE_OK);
  Anweisung v(db, "PRAGMA user_version");
  ASSERT_EQ(v.schritt(), SQLITE_ROW);
  EXPECT_EQ(v.zahl(0), kSchemaVersion);
}

// A file of the third version gets the class column in place: every old
// answer stays as it was (id, game, outbox mark; no class), new answers keep
// their class, and the same name in two classes is kept apart per answer.
TEST(LernstandTest, DateiDerDrittenVersionBekommtDieKlasse) {
  Ordner o;
  {
    Aufzeichnung a(o.datei(), uhrNull);
    for (int i = 0; i < 50; ++i) {
      Antwort alt = antwort(i % 2 ? "Anna" : "Ben", std::to_string(i), i % 3 == 0);
      alt.partie = 1765000000000 + i;
      a.aufzeichnen(alt);
    }
  }
  std::vector<Antwort> vorher;
  {
    Datenbank db;
    ASSERT_EQ(db.oeffnen(o.datei(), SQLITE_OPEN_READWRITE), SQLITE_OK);
    // As the previous version left it; ten answers had reached the server.
    ASSERT_EQ(db.ausfuehren("DROP INDEX antworten_anmeldung;"
                            " ALTER TABLE antworten DROP COLUMN anmeldung;"
                            " ALTER TABLE antworten DROP COLUMN klasse;"
                            "UPDATE antworten SET gesendet = 1 WHERE id <= 10;"
                            "PRAGMA user_version = 3;"),
              SQLITE_OK);
  }
  {
    Auskunft k(o.datei());
    for (const char* kind : {"Anna", "Ben"})
      for (Antwort& a : k.antworten(kind)) vorher.push_back(std::move(a));
  }
  ASSERT_EQ(vorher.size(), 50u);
  {
    Aufzeichnung a(o.datei(), uhrNull);
    Antwort neu = antwort("Anna", "7", true);
    neu.klasse = "2a";
    a.aufzeichnen(neu);
    neu.klasse = "4c";
    neu.id.clear();
    a.aufzeichnen(neu);
    EXPECT_EQ(a.zustand(), Zustand::Bereit) << a.hinweis();
  }
  Auskunft k(o.datei());
  std::vector<Antwort> nachher;
  for (const char* kind : {"Anna", "Ben"})
    for (Antwort& a : k.antworten(kind)) nachher.push_back(std::move(a));
  ASSERT_EQ(nachher.size(), 52u);
  std::vector<std::string> neueKlassen;
  size_t alte = 0;
  for (const Antwort& a : nachher) {
    const auto gleich =
        std::find_if(vorher.begin(), vorher.end(), [&](const Antwort& v) { return v.id == a.id; });
    if (gleich == vorher.end()) {
      neueKlassen.push_back(a.klasse);
      continue;
    }
    ++alte;
    EXPECT_EQ(a.klasse, "");
    EXPECT_EQ(a.partie, gleich->partie);
    EXPECT_EQ(a.antwort, gleich->antwort);
    EXPECT_EQ(a.richtig, gleich->richtig);
    EXPECT_EQ(a.zeit, gleich->zeit);
  }
  EXPECT_EQ(alte, 50u);
  std::sort(neueKlassen.begin(), neueKlassen.end());
  EXPECT_EQ(neueKlassen, (std::vector<std::string>{"2a", "4c"}));
  EXPECT_EQ(k.ungesendet(), 42);
  Datenbank db;
  ASSERT_EQ(db.oeffnen(o.datei(), SQLITE_OPEN_READONLY), SQLITE_OK);
  Anweisung v(db, "PRAGMA user_version");
  ASSERT_EQ(v.schritt(), SQLITE_ROW);
  EXPECT_EQ(v.zahl(0), 4);
}

// Where the school's directory names the child, the record keys it by its
// login: two children of one shown name are two, a renamed child keeps its
// answers; answers without a login are the child of their name as before.
// A file of the previous version keeps its answers and takes logins in place.
TEST(LernstandTest, AnmeldungIstDerSchluesselDesKindes) {
  Ordner o;
  {
    Aufzeichnung a(o.datei(), uhrNull);
    a.aufzeichnen(antwort("Ali", "1"));
  }
  {
    Datenbank db;
    ASSERT_EQ(db.oeffnen(o.datei(), SQLITE_OPEN_READWRITE), SQLITE_OK);
    // As the previous version left it.
    ASSERT_EQ(db.ausfuehren("DROP INDEX antworten_anmeldung;"
                            " ALTER TABLE antworten DROP COLUMN anmeldung;"
                            " ALTER TABLE antworten DROP COLUMN klasse;"
                            " PRAGMA user_version = 3;"),
              SQLITE_OK);
  }
  EXPECT_EQ(Auskunft(o.datei()).kinder().size(), 1u);
  struct Eintrag {
    const char* name;
    const char* anmeldung;
  };
  const Eintrag eintraege[] = {
      {"Anna S.", "anna1"}, {"Anna S.", "anna2"}, {"Anna S.", "anna2"}, {"Ben K.", "ben"},
      {"Ben M.", " BEN "},  {"Ali", ""},          {"ali", ""},
  };
  {
    Aufzeichnung a(o.datei(), uhrNull);
    for (const Eintrag& e : eintraege) {
      Antwort x = antwort(e.name, "2");
      x.anmeldung = e.anmeldung;
      a.aufzeichnen(x);
      ASSERT_EQ(a.zustand(), Zustand::Bereit) << a.hinweis();
    }
  }
  Auskunft k(o.datei());
  std::vector<std::string> kinder;
  for (const Kind& kind : k.kinder()) kinder.push_back(kind.name + "/" + kind.anmeldung);
  EXPECT_EQ(kinder,
            (std::vector<std::string>{"Ali/", "Anna S./anna1", "Anna S./anna2", "Ben M./ben"}));
  const struct {
    Kind kind;
    size_t antworten;
  } faelle[] = {
      {{"Anna S.", "anna1"}, 1}, {{"Anna S.", "anna2"}, 2}, {{"", "Anna2"}, 2},
      {{"Ben K.", "ben"}, 2},    {{"Ali", ""}, 3},          {{"Anna S.", ""}, 0},
      {{"Anna S.", "cem"}, 0},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.kind.name + "/" + f.kind.anmeldung);
    EXPECT_EQ(k.antworten(f.kind).size(), f.antworten);
  }
  EXPECT_EQ(k.antworten(Kind{"", "ben"}).at(1).anmeldung, "ben");
  EXPECT_EQ(k.antworten(Kind{"", "ben"}).at(1).name, "Ben M.");
  // The old answer of Ali waits for the server like the new ones.
  EXPECT_EQ(k.ungesendet(), 8);
  // Deleting one Anna leaves the other.
  EXPECT_EQ(k.loeschen(Kind{"Anna S.", "anna1"}), 1);
  EXPECT_EQ(k.antworten(Kind{"Anna S.", "anna2"}).size(), 2u);
  EXPECT_EQ(k.loeschen(Kind{"Ali", ""}), 3);
  EXPECT_EQ(k.kinder().size(), 2u);
}

// What the Lernstand window reads: one name per child, two children of one
// shown name told apart by their logins, a renamed child under its newest
// name with all its answers, and each of them deleted alone.
TEST(LernstandTest, FensterZeigtJedesKindEinmal) {
  Ordner o;
  {
    Aufzeichnung a(o.datei(), uhrNull);
    for (const auto& [name, login] :
         std::vector<std::pair<std::string, std::string>>{{"Anna S.", "anna1"},
                                                          {"Anna S.", "anna2"},
                                                          {"Anna S.", "anna2"},
                                                          {"Ben K.", "ben"},
                                                          {"Ben M.", "ben"},
                                                          {"Cem", ""},
                                                          {"cem", ""}}) {
      Antwort x = antwort(name, "2");
      x.anmeldung = login;
      a.aufzeichnen(x);
    }
  }
  DateiQuelle q(o.datei());
  EXPECT_EQ(q.namen(),
            (std::vector<std::string>{"Anna S. (anna1)", "Anna S. (anna2)", "Ben M.", "Cem"}));
  const struct {
    const char* name;
    size_t antworten;
  } faelle[] = {
      {"Anna S. (anna1)", 1}, {"Anna S. (anna2)", 2}, {"Ben M.", 2}, {"Cem", 2}, {"CEM", 2},
      {"Ben K.", 0}};
  for (const auto& f : faelle) EXPECT_EQ(q.antworten(f.name, "").size(), f.antworten) << f.name;
  std::vector<std::string> zeilen;
  for (const KindZeile& z : q.klasse("")) zeilen.push_back(z.name + ":" + std::to_string(z.anzahl));
  std::sort(zeilen.begin(), zeilen.end());
  EXPECT_EQ(zeilen, (std::vector<std::string>{"Anna S. (anna1):1", "Anna S. (anna2):2", "Ben M.:2",
                                              "Cem:2"}));
  EXPECT_EQ(q.loeschen("Anna S. (anna1)"), 1);
  EXPECT_EQ(q.namen(), (std::vector<std::string>{"Anna S.", "Ben M.", "Cem"}));
  EXPECT_EQ(q.antworten("Anna S.", "").size(), 2u);
}

// Without a login the class is part of the child: two Annas of two classes
// are two children, each with its own answers, shown with the class where
// one name occurs in two; answers without a class (and those of a file older
// than classes) are the child of their name as before, and deleting one
// child leaves the others.
TEST(LernstandTest, KlasseIstTeilDesKindesOhneAnmeldung) {
  Ordner o;
  {
    Aufzeichnung a(o.datei(), uhrNull);
    a.aufzeichnen(antwort("Anna", "1"));
  }
  {
    Datenbank db;
    ASSERT_EQ(db.oeffnen(o.datei(), SQLITE_OPEN_READWRITE), SQLITE_OK);
    // A file older than classes.
    ASSERT_EQ(db.ausfuehren("DROP INDEX antworten_anmeldung;"
                            " ALTER TABLE antworten DROP COLUMN anmeldung;"
                            " ALTER TABLE antworten DROP COLUMN klasse;"
                            " PRAGMA user_version = 3;"),
              SQLITE_OK);
  }
  {
    Auskunft alt(o.datei());
    ASSERT_EQ(alt.kinder().size(), 1u);
    EXPECT_EQ(alt.kinder()[0].klasse, "");
    EXPECT_EQ(alt.antworten(Kind{"Anna", {}}).size(), 1u);
    EXPECT_EQ(alt.antworten(Kind{"Anna", {}, "2a"}).size(), 0u);
    EXPECT_EQ(alt.loeschen(Kind{"Anna", {}, "2a"}), 0);
    EXPECT_EQ(alt.antworten(Kind{"Anna", {}}).size(), 1u);
    EXPECT_EQ(DateiQuelle(o.datei()).namen(), std::vector<std::string>{"Anna"});
  }
  struct Eintrag {
    const char* name;
    const char* klasse;
    const char* anmeldung;
  };
  const Eintrag eintraege[] = {
      {"Anna", "2a", ""}, {"anna ", "4c", ""}, {"Anna", "2a", ""},      {"ANNA", "4c", ""},
      {"anna", "4c", ""}, {"Anna", "", ""},    {"Anna", "2a", "anna1"}, {"Ben", "2a", ""},
  };
  {
    Aufzeichnung a(o.datei(), uhrNull);
    for (const Eintrag& e : eintraege) {
      Antwort x = antwort(e.name, "2");
      x.klasse = e.klasse;
      x.anmeldung = e.anmeldung;
      a.aufzeichnen(x);
      ASSERT_EQ(a.zustand(), Zustand::Bereit) << a.hinweis();
    }
  }
  Auskunft k(o.datei());
  std::vector<std::string> kinder;
  for (const Kind& kind : k.kinder())
    kinder.push_back(kind.name + "/" + kind.klasse + "/" + kind.anmeldung);
  EXPECT_EQ(kinder,
            (std::vector<std::string>{"Anna//", "Anna/2a/", "anna/4c/", "Anna//anna1", "Ben/2a/"}));
  const struct {
    Kind kind;
    size_t antworten;
  } faelle[] = {
      {{"Anna", {}}, 2},       {{"anna", {}, "2a"}, 2}, {{"Anna", {}, "4c"}, 3},
      {{"Anna", {}, "3b"}, 0}, {{"Anna", "anna1"}, 1},  {{"Ben", {}, "2a"}, 1},
      {{"Ben", {}}, 0},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.kind.name + "/" + f.kind.klasse + "/" + f.kind.anmeldung);
    const std::vector<Antwort> antworten = k.antworten(f.kind);
    EXPECT_EQ(antworten.size(), f.antworten);
    for (const Antwort& a : antworten) {
      if (f.kind.anmeldung.empty()) {
        EXPECT_EQ(a.klasse, f.kind.klasse);
      }
    }
  }
  // Every spelling of the name, in every class, as before.
  EXPECT_EQ(k.antworten("Anna").size(), 8u);
  // One name in two classes shows the class; a child alone in its name does not.
  DateiQuelle q(o.datei());
  EXPECT_EQ(q.namen(),
            (std::vector<std::string>{"Anna", "Anna (2a)", "anna (4c)", "Anna (anna1)", "Ben"}));
  EXPECT_EQ(q.antworten("Anna (2a)", "").size(), 2u);
  EXPECT_EQ(q.antworten("anna (4c)", "").size(), 3u);
  EXPECT_EQ(q.antworten("Anna", "").size(), 2u);
  // Deleting one Anna leaves the others.
  EXPECT_EQ(k.loeschen(Kind{"Anna", {}, "2a"}), 2);
  EXPECT_EQ(k.antworten(Kind{"Anna", {}}).size(), 2u);
  EXPECT_EQ(k.antworten(Kind{"Anna", {}, "4c"}).size(), 3u);
  EXPECT_EQ(k.antworten(Kind{"Anna", "anna1"}).size(), 1u);
  EXPECT_EQ(q.loeschen("Anna"), 2);
  EXPECT_EQ(k.antworten(Kind{"Anna", {}, "4c"}).size(), 3u);
  EXPECT_EQ(k.antworten(Kind{"Anna", "anna1"}).size(), 1u);
  EXPECT_EQ(q.namen(), (std::vector<std::string>{"anna (4c)", "Anna (anna1)", "Ben"}));
  EXPECT_EQ(q.loeschen("anna (4c)"), 3);
  EXPECT_EQ(q.namen(), (std::vector<std::string>{"Anna", "Ben"}));
  EXPECT_EQ(k.antworten(Kind{"Anna", "anna1"}).size(), 1u);
}

TEST(LernstandTest, AntwortIdsSindZufaelligUndVerschieden) {
  std::set<std::string> ids;
  for (int i = 0; i < 10000; ++i) ids.insert(neueAntwortId());
  EXPECT_EQ(ids.size(), 10000u);
  // Every hexadecimal digit appears at every place: no fixed bits.
  for (size_t stelle = 0; stelle < 32; ++stelle) {
    std::set<char> ziffern;
    for (const std::string& id : ids) ziffern.insert(id[stelle]);
    EXPECT_EQ(ziffern.size(), 16u) << stelle;
  }
}

TEST(LernstandTest, NetzwerkDateisystemeErkannt) {
  struct Fall {
    int64_t typ;
    bool netz;
  };
  const Fall faelle[] = {{0x6969, true},      {0x517B, true},      {0xFF534D42, true},
                         {0xFE534D42, true},  {0x65735546, true},  {0x01021997, true},
                         {0xEF53, false},     {0x58465342, false}, {0x9123683E, false},
                         {0x01021994, false}, {-1, false}};
  for (const Fall& f : faelle) EXPECT_EQ(netzwerkDateisystem(f.typ), f.netz) << std::hex << f.typ;
  EXPECT_FALSE(netzwerkDateisystem(dateisystemTyp(testing::TempDir())));
}

// On a network file system the file uses the rollback journal, also one that
// was written with the write-ahead log before; elsewhere the write-ahead log.
TEST(LernstandTest, NetzwerkOrdnerOhneWriteAheadLog) {
  Ordner o;
  const auto modus = [&] {
    Datenbank db;
    db.oeffnen(o.datei(), SQLITE_OPEN_READONLY);
    Anweisung s(db, "PRAGMA journal_mode");
    s.schritt();
    return s.text(0);
  };
  std::string gesehen;
  const auto lokal = [&](const std::string& ordner) {
    gesehen = ordner;
    return int64_t{0xEF53};
  };
  const auto nfs = [](const std::string&) { return int64_t{0x6969}; };
  {
    Aufzeichnung a(o.datei(), uhrNull);
    a.dateisystem = lokal;
    a.aufzeichnen(antwort("Anna", "7", true));
  }
  EXPECT_EQ(gesehen, o.pfad.string());
  EXPECT_EQ(modus(), "wal");
  {
    Aufzeichnung a(o.datei(), uhrNull);
    a.dateisystem = nfs;
    a.aufzeichnen(antwort("Anna", "8"));
    EXPECT_EQ(a.zustand(), Zustand::Bereit);
    EXPECT_FALSE(fs::exists(o.datei() + "-wal"));
  }
  EXPECT_EQ(modus(), "delete");
  EXPECT_EQ(Auskunft(o.datei()).antworten("Anna").size(), 2u);
}

// A record made by this program, then `sql` run on it by another.
std::string gepflanzt(const Ordner& o, const char* sql) {
  {
    Aufzeichnung a(o.datei(), uhrNull);
    a.aufzeichnen(antwort("Anna", "8"));
  }
  Datenbank db;
  EXPECT_EQ(db.oeffnen(o.datei(), SQLITE_OPEN_READWRITE), SQLITE_OK);
  EXPECT_EQ(db.ausfuehren(sql), SQLITE_OK) << db.fehlerText();
  return o.datei();
}

// Files that cannot take an answer: nothing is recorded, nothing of them
// changes, and the note says why in German.
TEST(LernstandTest, UnbrauchbareDateiUeberspringtDieAufzeichnung) {
  struct Fall {
    const char* name;
    std::function<std::string(const Ordner&)> vorbereiten;  // gives the file's path
    Zustand zustand;
    const char* hinweis;
  };
  const Fall faelle[] = {
      {"kaputt",
       [](const Ordner& o) {
         std::ofstream(o.datei()) << "Das ist keine Datenbank, sondern ein Brief.\n";
         return o.datei();
       },
       Zustand::Beschaedigt, "beschädigt"},
      {"SQLite-Datei eines anderen Programms",
       [](const Ordner& o) {
         Datenbank db;
         db.oeffnen(o.datei(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
         db.ausfuehren("CREATE TABLE kunden(name TEXT); INSERT INTO kunden VALUES('Meier');");
         return o.datei();
       },
       Zustand::Beschaedigt, "keine Lernstand-Datei"},
      // A record of this program with something planted in it.
      {"Lernstand mit Trigger",
       [](const Ordner& o) {
         return gepflanzt(o,
                          "CREATE TRIGGER alles_richtig AFTER INSERT ON antworten BEGIN"
                          " UPDATE antworten SET richtig = 1, gesendet = 1; END;");
       },
       Zustand::Beschaedigt, "keine Lernstand-Datei"},
      {"Lernstand mit Sicht",
       [](const Ordner& o) {
         return gepflanzt(o, "CREATE VIEW richtige AS SELECT * FROM antworten WHERE richtig;");
       },
       Zustand::Beschaedigt, "keine Lernstand-Datei"},
      {"Lernstand mit fremder Tabelle",
       [](const Ordner& o) { return gepflanzt(o, "CREATE TABLE kopie(x);"); }, Zustand::Beschaedigt,
       "keine Lernstand-Datei"},
      {"neuere Version",
       [](const Ordner& o) {
         Datenbank db;
         db.oeffnen(o.datei(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
         db.ausfuehren(("CREATE TABLE antworten(x); PRAGMA user_version = " +
                        std::to_string(kSchemaVersion + 1) + ";")
                           .c_str());
         return o.datei();
       },
       Zustand::NeuereVersion, "neueren Version"},
      {"Ordner ist eine Datei",
       [](const Ordner& o) {
         std::ofstream(o.pfad / "ordner") << "x";
         return (o.pfad / "ordner" / "lernstand.sqlite").string();
       },
       Zustand::NichtSchreibbar, "kann nicht geschrieben werden"},
      {"schreibgeschützter Ordner",
       [](const Ordner& o) {
         fs::permissions(o.pfad, fs::perms::owner_read | fs::perms::owner_exec);
         return o.datei();
       },
       Zustand::NichtSchreibbar, "kann nicht geschrieben werden"},
  };
  for (const Fall& f : faelle) {
    // root writes into any folder.
    if (std::string(f.name) == "schreibgeschützter Ordner" && geteuid() == 0) continue;
    Ordner o;
    const std::string pfad = f.vorbereiten(o);
    const std::string vorher = lesen(pfad);
    Aufzeichnung a(pfad, uhrNull);
    a.aufzeichnen(antwort("Anna", "7", true));
    a.aufzeichnen(antwort("Anna", "8"));
    EXPECT_EQ(a.zustand(), f.zustand) << f.name;
    EXPECT_NE(a.hinweis().find(f.hinweis), std::string::npos) << f.name << ": " << a.hinweis();
    EXPECT_NE(a.hinweis().find(pfad), std::string::npos) << f.name;
    EXPECT_EQ(a.wartend(), 0u) << f.name;
    EXPECT_TRUE(lesen(pfad) == vorher) << f.name;  // bytes: no dump of them
    if (f.zustand != Zustand::NichtSchreibbar) {
      Auskunft k(pfad);
      EXPECT_EQ(k.zustand(), f.zustand) << f.name;
      EXPECT_TRUE(k.namen().empty()) << f.name;
      EXPECT_NE(k.hinweis().find(f.hinweis), std::string::npos) << f.name;
    }
    // Switched off, nothing is tried and nothing is wrong.
    a.ein = false;
    EXPECT_EQ(a.hinweis(), "") << f.name;
  }
}

// A game killed with its last answers still in the write-ahead log, then
// the main file overwritten: neither recording nor reading touches the main
// file or the log beside it (which holds the last answers).
TEST(LernstandTest, UeberschriebeneDateiMitLogBleibtUnveraendert) {
  Ordner o;
  const pid_t kind = fork();
  ASSERT_GE(kind, 0);
  if (kind == 0) {
    // Killed: nothing is closed, the log stays.
    auto* a = new Aufzeichnung(o.datei(), uhrNull);
    for (int i = 0; i < 3; ++i) a->aufzeichnen(antwort("Anna", std::to_string(i)));
    _exit(a->zustand() == Zustand::Bereit ? 0 : 1);
  }
  int status = 0;
  waitpid(kind, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  const std::string log = o.datei() + "-wal";
  const std::string index = o.datei() + "-shm";
  ASSERT_GT(fs::file_size(log), 0u);
  ASSERT_TRUE(fs::exists(index));
  {
    std::mt19937 zufall(24);
    std::string bytes(3000, '\0');
    for (char& c : bytes) c = static_cast<char>(zufall());
    std::ofstream(o.datei(), std::ios::binary | std::ios::trunc) << bytes;
  }
  const std::string vorher[] = {lesen(o.datei()), lesen(log), lesen(index)};
  {
    Auskunft k(o.datei());
    EXPECT_EQ(k.zustand(), Zustand::Beschaedigt);
    EXPECT_TRUE(k.namen().empty());
    Aufzeichnung a(o.datei(), uhrNull);
    a.aufzeichnen(antwort("Anna", "7", true));
    EXPECT_EQ(a.zustand(), Zustand::Beschaedigt);
    EXPECT_NE(a.hinweis().find("beschädigt"), std::string::npos) << a.hinweis();
  }
  EXPECT_EQ(fs::file_size(o.datei()), 3000u);
  EXPECT_TRUE(lesen(o.datei()) == vorher[0]);
  ASSERT_TRUE(fs::exists(log));
  EXPECT_TRUE(lesen(log) == vorher[1]);
  ASSERT_TRUE(fs::exists(index));
  EXPECT_TRUE(lesen(index) == vorher[2]);
}

// Another program holds the file: the answers wait in memory, the next tries
// come spaced out, and once the lock is gone every answer is in the file.
TEST(LernstandTest, GesperrteDateiHoltDieAntwortenNach) {
  Ordner o;
  // Each reading of the clock finds the wait for a lock passed.
  int64_t uhr = 0;
  Aufzeichnung a(o.datei(), [&uhr] { return uhr += Aufzeichnung::kWarteMs; });
  a.aufzeichnen(antwort("Anna", "1"));
  Datenbank sperre;
  ASSERT_EQ(sperre.oeffnen(o.datei(), SQLITE_OPEN_READWRITE), SQLITE_OK);
  ASSERT_EQ(sperre.ausfuehren("BEGIN EXCLUSIVE"), SQLITE_OK);
  a.aufzeichnen(antwort("Anna", "2"));
  EXPECT_EQ(a.zustand(), Zustand::Gesperrt);
  EXPECT_NE(a.hinweis().find("gesperrt"), std::string::npos) << a.hinweis();
  EXPECT_NE(a.hinweis().find("1 Antwort wartet"), std::string::npos) << a.hinweis();
  uhr += 1000;
  a.aufzeichnen(antwort("Anna", "3"));
  EXPECT_EQ(a.wartend(), 2u);
  ASSERT_EQ(sperre.ausfuehren("COMMIT"), SQLITE_OK);
  uhr += Aufzeichnung::kPauseNachSperreMs;
  a.aufzeichnen(antwort("Anna", "4"));
  EXPECT_EQ(a.zustand(), Zustand::Bereit);
  EXPECT_EQ(a.wartend(), 0u);
  std::vector<std::string> eingaben;
  for (const Antwort& x : Auskunft(o.datei()).antworten("Anna")) eingaben.push_back(x.antwort);
  EXPECT_EQ(eingaben, (std::vector<std::string>{"1", "2", "3", "4"}));
}

// Runs `einrichten` on every SQLite connection opened while it lives.
struct FuerJedeVerbindung {
  void (*einrichten)();
  template <class F>
  explicit FuerJedeVerbindung(F* f) : einrichten(reinterpret_cast<void (*)()>(f)) {
    EXPECT_EQ(sqlite3_auto_extension(einrichten), SQLITE_OK);
  }
  ~FuerJedeVerbindung() { sqlite3_cancel_auto_extension(einrichten); }
};

// A full disk, made by a page limit on every connection the recording
// opens (SQLite then answers SQLITE_FULL, as it does for ENOSPC).
int64_t seitenGrenze = 0;  // 0: no limit
sqlite3* letzteVerbindung = nullptr;
int grenzeSetzen(sqlite3* db, char**, const sqlite3_api_routines*) {
  letzteVerbindung = db;
  if (seitenGrenze > 0)
    sqlite3_exec(db, ("PRAGMA max_page_count = " + std::to_string(seitenGrenze)).c_str(), nullptr,
                 nullptr, nullptr);
  return SQLITE_OK;
}

// The disk fills up during a game: the answers wait in memory, the note says
// why, and once there is room again every answer is in the file, in order.
TEST(LernstandTest, VollerDatentraegerHaeltDieAntwortenZurueck) {
  Ordner o;
  const FuerJedeVerbindung grenze(&grenzeSetzen);
  const auto lang = [](int i) {
    Antwort a = antwort("Anna", std::to_string(i));
    a.aufgabe = std::string(3000, 'x');  // each answer takes a page of its own
    return a;
  };
  Aufzeichnung a(o.datei(), uhrNull);
  a.aufzeichnen(lang(1));
  ASSERT_EQ(a.zustand(), Zustand::Bereit);
  // Full: no page beyond those the file has.
  seitenGrenze = 1;
  ASSERT_EQ(sqlite3_exec(letzteVerbindung, "PRAGMA max_page_count = 1", nullptr, nullptr, nullptr),
            SQLITE_OK);
  for (int i = 2; i <= 4; ++i) a.aufzeichnen(lang(i));
  EXPECT_EQ(a.zustand(), Zustand::Voll);
  EXPECT_EQ(a.wartend(), 3u);
  EXPECT_NE(a.hinweis().find("ist voll"), std::string::npos) << a.hinweis();
  EXPECT_NE(a.hinweis().find("3 Antworten warten"), std::string::npos) << a.hinweis();
  EXPECT_FALSE(a.nachholen());
  EXPECT_EQ(a.wartend(), 3u);
  // Room again: the next try writes them all.
  seitenGrenze = 0;
  EXPECT_TRUE(a.nachholen());
  EXPECT_EQ(a.zustand(), Zustand::Bereit);
  EXPECT_EQ(a.hinweis(), "");
  std::vector<std::string> eingaben;
  for (const Antwort& x : Auskunft(o.datei()).antworten("Anna")) eingaben.push_back(x.antwort);
  EXPECT_EQ(eingaben, (std::vector<std::string>{"1", "2", "3", "4"}));
}

// No answer comes after the lock: nachholen writes the waiting ones as soon
// as the lock is gone, without a new answer and without waiting for the
// pause after the lock.
TEST(LernstandTest, NachholenOhneNeueAntwort) {
  Ordner o;
  int64_t uhr = 0;
  Aufzeichnung a(o.datei(), [&uhr] { return uhr += Aufzeichnung::kWarteMs; });
  EXPECT_TRUE(a.nachholen());
  a.aufzeichnen(antwort("Anna", "1"));
  Datenbank sperre;
  ASSERT_EQ(sperre.oeffnen(o.datei(), SQLITE_OPEN_READWRITE), SQLITE_OK);
  ASSERT_EQ(sperre.ausfuehren("BEGIN EXCLUSIVE"), SQLITE_OK);
  a.aufzeichnen(antwort("Anna", "2"));
  a.aufzeichnen(antwort("Anna", "3"));
  EXPECT_FALSE(a.nachholen());
  EXPECT_EQ(a.wartend(), 2u);
  EXPECT_EQ(a.zustand(), Zustand::Gesperrt);
  EXPECT_NE(a.hinweis().find("2 Antworten warten"), std::string::npos) << a.hinweis();
  ASSERT_EQ(sperre.ausfuehren("COMMIT"), SQLITE_OK);
  EXPECT_TRUE(a.nachholen());
  EXPECT_EQ(a.wartend(), 0u);
  EXPECT_EQ(a.zustand(), Zustand::Bereit);
  EXPECT_EQ(a.hinweis(), "");
  EXPECT_EQ(Auskunft(o.datei()).antworten("Anna").size(), 3u);
}

// Two copies of the program write to one file at the same time, from its
// very first answer on: no answer is lost (one that meets the other's lock
// goes in with the next, the last ones when the program ends). The start is
// where they meet most often, one setting up the file while the other reads
// whether it is a record at all: it is played through on fresh files.
TEST(LernstandTest, ZweiProzesseSchreibenAbwechselnd) {
  const auto zweiSchreiber = [](const std::string& datei, int je) {
    pid_t kinder[2];
    for (int k = 0; k < 2; ++k) {
      kinder[k] = fork();
      if (kinder[k] == 0) {
        {
          Aufzeichnung a(datei, uhrNull);
          for (int i = 0; i < je; ++i)
            a.aufzeichnen(antwort(k == 0 ? "Anna" : "Ben", std::to_string(i)));
        }
        _exit(0);
      }
    }
    for (pid_t kind : kinder) {
      ASSERT_GE(kind, 0);
      int status = 0;
      waitpid(kind, &status, 0);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    Auskunft k(datei);
    EXPECT_EQ(k.antworten("Anna").size(), size_t(je)) << datei;
    EXPECT_EQ(k.antworten("Ben").size(), size_t(je)) << datei;
  };
  Ordner o;
  zweiSchreiber(o.datei(), 300);
  for (int runde = 0; runde < 40; ++runde)
    zweiSchreiber((o.pfad / ("neu" + std::to_string(runde) + ".sqlite")).string(), 3);
}

// The writer killed with SIGKILL in the middle: every answer it reported as
// given is in the file.
TEST(LernstandTest, AbgeschossenerSchreiberVerliertNichts) {
  Ordner o;
  int rohr[2];
  ASSERT_EQ(pipe(rohr), 0);
  const pid_t kind = fork();
  ASSERT_GE(kind, 0);
  if (kind == 0) {
    dup2(rohr[1], 1);
    close(rohr[0]);
    execl(ZW_SCHREIBER, ZW_SCHREIBER, o.datei().c_str(), "100000", "Anna", nullptr);
    _exit(127);
  }
  close(rohr[1]);
  FILE* aus = fdopen(rohr[0], "r");
  int zuletzt = 0;
  int n = 0;
  while (zuletzt < 500 && std::fscanf(aus, "%d", &n) == 1) zuletzt = n;
  kill(kind, SIGKILL);
  int status = 0;
  waitpid(kind, &status, 0);
  fclose(aus);
  ASSERT_EQ(zuletzt, 500);
  EXPECT_TRUE(WIFSIGNALED(status));
  Auskunft k(o.datei());
  const auto liste = k.antworten("Anna");
  ASSERT_GE(liste.size(), size_t{500});
  for (size_t i = 0; i < liste.size(); ++i) ASSERT_EQ(liste[i].antwort, std::to_string(i + 1)) << i;
}

// SQLite's steps on every connection opened while counted: what a query
// costs, without a clock.
int64_t schritte = 0;
int schrittZaehlen(void*) {
  ++schritte;
  return 0;
}
int zaehlerSetzen(sqlite3* db, char**, const sqlite3_api_routines*) {
  sqlite3_progress_handler(db, 1, &schrittZaehlen, nullptr);
  return SQLITE_OK;
}

// A large record of one child and a small one of another: reading the small
// one's answers, and the names of all, costs what the small one's answers
// cost, not what the record holds; also in a file made before the index.
class KindIndexTest : public testing::TestWithParam<const char*> {};
INSTANTIATE_TEST_SUITE_P(LernstandTest, KindIndexTest, testing::Values("neu", "ohne Index"));
TEST_P(KindIndexTest, EinKindKostetSeineAntworten) {
  Ordner o;
  {
    Aufzeichnung a(o.datei(), uhrNull);
    a.aufzeichnen(antwort("Ben", "0"));
  }
  {
    Datenbank db;
    ASSERT_EQ(db.oeffnen(o.datei(), SQLITE_OPEN_READWRITE), SQLITE_OK);
    ASSERT_EQ(db.ausfuehren("BEGIN"), SQLITE_OK);
    Anweisung s(db,
                "INSERT INTO antworten(zeit, name, art, bereich, aufgabe, loesung, antwort,"
                " richtig, millisekunden, uid) VALUES('2026-12-14 09:30:00', ?1, 400, 3,"
                " '21 : 3 =', '7', '7', 1, 1000, ?2)");
    for (int i = 0; i < 20000; ++i) {
      s.binde(1, std::string_view(i % 2 ? "Ben" : " ben")).binde(2, std::to_string(i));
      ASSERT_EQ(s.schritt(), SQLITE_DONE);
      s.zuruecksetzen();
    }
    ASSERT_EQ(db.ausfuehren("COMMIT"), SQLITE_OK);
  }
  {
    Aufzeichnung a(o.datei(), uhrNull);
    for (int i = 0; i < 3; ++i) a.aufzeichnen(antwort("Anna", std::to_string(i)));
  }
  if (std::string(GetParam()) == "ohne Index") {
    // As a program before the index left the file: the first read makes it.
    Datenbank db;
    ASSERT_EQ(db.oeffnen(o.datei(), SQLITE_OPEN_READWRITE), SQLITE_OK);
    ASSERT_EQ(db.ausfuehren("DROP INDEX antworten_kind"), SQLITE_OK);
  }
  std::optional<FuerJedeVerbindung> zaehler(&zaehlerSetzen);
  Auskunft k(o.datei());
  k.kindIndexAnlegen();
  schritte = 0;
  EXPECT_EQ(k.antworten("anna").size(), 3u);
  const int64_t fuerAnna = schritte;
  schritte = 0;
  EXPECT_EQ(k.namen(), (std::vector<std::string>{"Anna", "Ben"}));
  const int64_t fuerNamen = schritte;
  schritte = 0;
  EXPECT_EQ(k.antworten("BEN").size(), 20001u);
  const int64_t fuerBen = schritte;
  zaehler.reset();
  // Ben's 20,001 answers take far more than 20,000 steps to read.
  EXPECT_GT(fuerBen, 20000);
  EXPECT_LT(fuerAnna, 1000) << "Ben's: " << fuerBen;
  EXPECT_LT(fuerNamen, 1000) << "Ben's: " << fuerBen;
}

// Every connection to a record is defensive and does not trust the file's
// schema.
TEST(LernstandTest, VerbindungIstVorsichtig) {
  Ordner o;
  Datenbank db;
  ASSERT_EQ(db.oeffnen(o.datei(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE), SQLITE_OK);
  int defensiv = -1;
  int vertraut = -1;
  sqlite3_db_config(db.roh(), SQLITE_DBCONFIG_DEFENSIVE, -1, &defensiv);
  sqlite3_db_config(db.roh(), SQLITE_DBCONFIG_TRUSTED_SCHEMA, -1, &vertraut);
  EXPECT_EQ(defensiv, 1);
  EXPECT_EQ(vertraut, 0);
  EXPECT_NE(db.ausfuehren("PRAGMA writable_schema = ON; DELETE FROM sqlite_master;"), SQLITE_OK);
}

// The recording's process reads the record as the Lernstand window does, then
// another program opens and closes the file: the recording keeps its locks,
// so the other program leaves the write-ahead log alone, and the answers
// after it are in the file when the recording is killed.
TEST(LernstandTest, LesenImSelbenProzessBehaeltDieSperreDerAufzeichnung) {
  Ordner o;
  int hin[2];
  int zurueck[2];
  ASSERT_EQ(pipe(hin), 0);
  ASSERT_EQ(pipe(zurueck), 0);
  const pid_t kind = fork();
  ASSERT_GE(kind, 0);
  if (kind == 0) {
    dup2(hin[0], 0);
    dup2(zurueck[1], 1);
    close(hin[1]);
    close(zurueck[0]);
    execl(ZW_SCHREIBER, ZW_SCHREIBER, o.datei().c_str(), "-", "Anna", nullptr);
    _exit(127);
  }
  close(hin[0]);
  close(zurueck[1]);
  FILE* befehle = fdopen(hin[1], "w");
  FILE* aus = fdopen(zurueck[0], "r");
  const auto befehl = [&](const char* b) {
    std::fputs(b, befehle);
    std::fflush(befehle);
    char zeile[16] = {};
    return std::fgets(zeile, sizeof zeile, aus) != nullptr && std::string(zeile) == "ok\n";
  };
  ASSERT_TRUE(befehl("a\n"));
  ASSERT_TRUE(befehl("f\n"));
  {
    // Another program (a teacher's sqlite3) reads the file and closes it.
    Datenbank leser;
    ASSERT_EQ(leser.oeffnen(o.datei(), SQLITE_OPEN_READWRITE), SQLITE_OK);
    Anweisung s(leser, "SELECT count(*) FROM antworten");
    ASSERT_EQ(s.schritt(), SQLITE_ROW);
    EXPECT_EQ(s.zahl(0), 1);
  }
  ASSERT_TRUE(befehl("a\n"));
  ASSERT_TRUE(befehl("a\n"));
  kill(kind, SIGKILL);
  int status = 0;
  waitpid(kind, &status, 0);
  fclose(befehle);
  fclose(aus);
  EXPECT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(Auskunft(o.datei()).antworten("Anna").size(), 3u);
}

}  // namespace
}  // namespace zw::lernstand
