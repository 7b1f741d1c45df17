// Who the children are: one key for every spelling of a name, the names that
// stand for nobody, the class list file, and the record answering for one
// child whatever the spelling.
#include "lernstand/klassenliste.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include <filesystem>
#include <fstream>

#include "lernstand/lernstand.h"
#include "settings/konfiguration.h"

namespace zw::lernstand {
namespace {

namespace fs = std::filesystem;

struct Ordner {
  fs::path pfad;
  Ordner() {
    pfad = fs::path(testing::TempDir()) /
           ("klasse_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) +
            "_" + std::to_string(getpid()));
    fs::remove_all(pfad);
    fs::create_directories(pfad);
  }
  ~Ordner() { fs::remove_all(pfad); }
  std::string datei(const char* name) const { return (pfad / name).string(); }
};

Antwort antwort(const std::string& name, const char* zeit, bool richtig) {
  Antwort a;
  a.zeit = zeit;
  a.name = name;
  a.art = 300;
  a.aufgabe = "7 x 8=";
  a.loesung = "56";
  a.antwort = richtig ? "56" : "54";
  a.richtig = richtig;
  return a;
}

TEST(KindSchluessel, GleicheKinderTrotzSchreibweise) {
  struct Fall {
    const char* a;
    const char* b;
    bool gleich;
  };
  const Fall faelle[] = {
      {"Tom", " tom ", true},
      {"Tom", "TOM", true},
      {"Tom", "\tTom\xC2\xA0", true},  // tab, no-break space
      {"Ärne", "ärne", true},          // umlaut in upper and lower case
      {"ÖZGÜR", "özgür", true},
      {"A\xCC\x88rne", "Ärne", true},  // A and a combining diaeresis
      {"Łukasz", "łukasz", true},      // Latin Extended-A
      {"ČERNÝ", "černý", true},
      {"GROẞ", "groß", true},  // capital sharp s
      {"ЮЛИЯ", "юлия", true},  // Cyrillic
      {"Tom", "Tim", false},
      {"Tom", "To m", false},
      {"Ärne", "Arne", false},  // an umlaut is a letter of its own
      {"Jan", "Jana", false},
  };
  for (const Fall& f : faelle) EXPECT_EQ(gleichesKind(f.a, f.b), f.gleich) << f.a << " / " << f.b;
  EXPECT_EQ(kindSchluessel("  Ärne  "), "ärne");
  EXPECT_EQ(ohneRand("  Anna Lena \t"), "Anna Lena");
}

TEST(KindSchluessel, NamenlosSindNurPlatzhalterUndLeer) {
  for (const char* name : {"", "   ", "Mensch", " mensch ", "MENSCH", "Human", "human "})
    EXPECT_TRUE(namenlos(name)) << name;
  for (const char* name : {"Menschen", "Anna", "Humana", "PC"})
    EXPECT_FALSE(namenlos(name)) << name;
  // The computer's name is no child's either, but answers under it are no
  // nobody's: the computer's own are never recorded.
  for (const char* name : {"PC", " pc ", "Pc", "Mensch", "HUMAN"})
    EXPECT_TRUE(reserviert(name)) << name;
  for (const char* name : {"", "PCs", "P C", "Anna"}) EXPECT_FALSE(reserviert(name)) << name;
}

TEST(Klassenliste, DateiMitUmlautenLeerzeilenUndDoppelten) {
  Ordner o;
  const std::string datei = o.datei("klasse.txt");
  // A byte-order mark, CR LF, blank lines and blanks, the same child twice.
  std::ofstream(datei, std::ios::binary) << "\xEF\xBB\xBF"
                                         << "Özgür\r\n"
                                         << "\r\n"
                                         << "  Tom  \r\n"
                                         << "   \r\n"
                                         << "Lena\r\n"
                                         << "TOM\r\n"
                                         << "özgür\n"
                                         << "Ärne";
  EXPECT_EQ(klassenlisteLesen(datei), (std::vector<std::string>{"Özgür", "Tom", "Lena", "Ärne"}));
  EXPECT_TRUE(klassenlisteLesen(o.datei("fehlt.txt")).empty());
}

// Each name of a list is cleaned as every name that enters: a NUL or another
// control character is dropped, blanks around it too, and it has at most 40
// characters; a line of nothing else is no child.
TEST(Klassenliste, NamenBereinigt) {
  Ordner o;
  const std::string datei = o.datei("klasse.txt");
  std::ofstream(datei, std::ios::binary)
      << std::string("Em\0il\n", 6) << "\tTim\x1b\n"
      << std::string("\0\x01\x02\n", 4) << std::string(9000, 'K') << "\n"
      << "\xc2\xa0Ida\xe2\x80\xae\n";
  EXPECT_EQ(klassenlisteLesen(datei),
            (std::vector<std::string>{"Emil", "Tim", std::string(40, 'K'), "Ida"}));

  // Typed in the class list window: the same.
  using E = Klassenliste::Ergebnis;
  Klassenliste k(o.datei("klassenliste.txt"), o.datei("lernstand.sqlite"));
  EXPECT_EQ(k.hinzufuegen(std::string("Ma\0x ", 5)), E::Ok);
  EXPECT_EQ(k.hinzufuegen("\x01\x02"), E::LeererName);
  EXPECT_EQ(k.hinzufuegen(std::string(50, 'L')), E::Ok);
  EXPECT_EQ(k.umbenennen("Max", "\tMaxi\r\n"), E::Ok);
  EXPECT_EQ(k.namen(), (std::vector<std::string>{"Maxi", std::string(40, 'L')}));
  EXPECT_EQ(klassenlisteLesen(o.datei("klassenliste.txt")), k.namen());
}

TEST(Klassenliste, SchreibenNurFuerDenBesitzerUndWiederLesen) {
  Ordner o;
  const std::string datei = o.datei("unter/klassenliste.txt");
  const std::vector<std::string> namen = {"Özgür", "Tom", "Ärne"};
  ASSERT_TRUE(klassenlisteSchreiben(datei, namen));
  struct stat info {};
  ASSERT_EQ(::stat(datei.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(klassenlisteLesen(datei), namen);
  // A file made readable by others before is narrowed again.
  fs::permissions(datei, fs::perms::all);
  ASSERT_TRUE(klassenlisteSchreiben(datei, {"Tom"}));
  ASSERT_EQ(::stat(datei.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(klassenlisteLesen(datei), std::vector<std::string>{"Tom"});
  EXPECT_FALSE(fs::exists(datei + ".neu"));
}

// What is no class list is not read, and says why: a device that never
// ends, a FIFO no one writes to, a folder, a file larger than the limit (a
// sparse 100 MB file: nothing of it reaches memory). A list that was not
// read whole is not replaced by a change.
TEST(Klassenliste, NurGewoehnlicheDateienVernuenftigerGroesse) {
  Ordner o;
  const std::string fifo = o.datei("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string gross = o.datei("gross.txt");
  {
    std::ofstream(gross) << "Tom\n";
    fs::resize_file(gross, 100u << 20);
  }
  const std::string ordner = o.datei("ordner");
  fs::create_directories(ordner);
  struct Fall {
    std::string pfad;
    Lesestand stand;
  };
  for (const Fall& f : {Fall{"/dev/zero", Lesestand::KeineDatei}, Fall{fifo, Lesestand::KeineDatei},
                        Fall{ordner, Lesestand::KeineDatei}, Fall{gross, Lesestand::ZuGross},
                        Fall{o.datei("fehlt.txt"), Lesestand::Fehlt}}) {
    const KlassenlisteDatei d = klassenlisteDateiLesen(f.pfad);
    EXPECT_EQ(d.stand, f.stand) << f.pfad;
    EXPECT_TRUE(d.namen.empty()) << f.pfad;
  }
  // Just below the limit is read.
  const std::string knapp = o.datei("knapp.txt");
  std::ofstream(knapp) << std::string(kKlassenlisteHoechstens - 5, ' ') << "\nTom\n";
  EXPECT_EQ(klassenlisteDateiLesen(knapp).namen, std::vector<std::string>{"Tom"});

  Klassenliste k(gross, o.datei("lernstand.sqlite"));
  EXPECT_EQ(k.lesestand(), Lesestand::ZuGross);
  EXPECT_EQ(k.hinzufuegen("Emil"), Klassenliste::Ergebnis::NichtGelesen);
  EXPECT_EQ(fs::file_size(gross), 100u << 20);
  // A missing file beside the record is an empty list that may grow.
  Klassenliste neu(o.datei("fehlt.txt"), o.datei("lernstand.sqlite"));
  EXPECT_EQ(neu.hinzufuegen("Emil"), Klassenliste::Ergebnis::Ok);
}

// A list its reader may not read (another owner's, 0600) gives up at the
// first try with the reason, and a change does not replace it. The read
// runs as "nobody" when the test runs as root, who may read anything.
TEST(Klassenliste, OhneLeserechtEinVersuchUndUnveraendert) {
  Ordner o;
  fs::permissions(o.pfad, fs::perms::all);
  const std::string liste = o.datei("klassenliste.txt");
  ASSERT_TRUE(klassenlisteSchreiben(liste, {"Tom", "Lena"}));
  ASSERT_EQ(::chmod(liste.c_str(), 0), 0);
  const pid_t kind = ::fork();
  ASSERT_GE(kind, 0);
  if (kind == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(10);
    const TextFile datei = ReadTextFile(liste);
    if (datei.state != TextFileState::Unreadable || datei.error != EACCES) ::_exit(11);
    if (datei.attempts != 1) ::_exit(12);
    Klassenliste k(liste, o.datei("lernstand.sqlite"));
    if (k.lesestand() != Lesestand::NichtLesbar || k.lesefehler() != EACCES) ::_exit(13);
    if (k.hinzufuegen("Emil") != Klassenliste::Ergebnis::NichtGelesen) ::_exit(14);
    if (k.entfernen("Tom", false) != Klassenliste::Ergebnis::NichtGelesen) ::_exit(15);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(kind, &status, 0), kind);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "10 no user change, 11 not refused, 12 tried again, "
                                       "13 not noted, 14/15 changed";
  ASSERT_EQ(::chmod(liste.c_str(), 0600), 0);
  EXPECT_EQ(klassenlisteLesen(liste), (std::vector<std::string>{"Tom", "Lena"}));
}

TEST(Klassenliste, AlphabetischUmlautBeimGrundbuchstaben) {
  EXPECT_EQ(alphabetisch({"Zoe", "Bea", "Ärne", "anna", "Ali", "Ben"}),
            (std::vector<std::string>{"Ali", "anna", "Ärne", "Bea", "Ben", "Zoe"}));
  for (const char* anfang : {"", "ö", "Ö", "oz", "OZG", "O\xCC\x88z"})
    EXPECT_TRUE(beginntMit("Özgür", anfang)) << anfang;
  for (const char* anfang : {"z", "özgürs", "u"})
    EXPECT_FALSE(beginntMit("Özgür", anfang)) << anfang;
  EXPECT_EQ(klassenlisteFinden({"Anna", "Tom"}, " TOM "), 1);
  EXPECT_EQ(klassenlisteFinden({"Anna", "Tom"}, "Tim"), -1);
  // The class list's spelling is shown for a child in it.
  EXPECT_EQ(anzeigeNamen({"tom", "anna"}, {"Tom", "Lena"}),
            (std::vector<std::string>{"anna", "Tom"}));
}

// "Tom", " tom " and "TOM" are one child in the record: listed once under
// the first spelling, their answers found, renamed and deleted together.
TEST(Klassenliste, EinKindImLernstand) {
  Ordner o;
  const std::string datei = o.datei("lernstand.sqlite");
  {
    Aufzeichnung a(datei, [] { return int64_t{0}; });
    a.aufzeichnen(antwort("Tom", "2026-12-01 10:00:00", true));
    a.aufzeichnen(antwort(" tom ", "2026-12-01 10:01:00", false));
    a.aufzeichnen(antwort("Anna", "2026-12-01 10:02:00", true));
    a.aufzeichnen(antwort("TOM", "2026-12-01 10:03:00", false));
    // Nobody's answers: counted, not recorded.
    for (const char* niemand : {"Mensch", "", "Human", "  "})
      a.aufzeichnen(antwort(niemand, "2026-12-01 10:04:00", true));
    EXPECT_EQ(a.ohneName(), size_t{4});
    a.ein = false;
    a.aufzeichnen(antwort("Mensch", "2026-12-01 10:05:00", true));
    EXPECT_EQ(a.ohneName(), size_t{4});
  }
  Auskunft auskunft(datei);
  EXPECT_EQ(auskunft.namen(), (std::vector<std::string>{"Anna", "Tom"}));
  const auto tom = auskunft.antworten(" TOM ");
  ASSERT_EQ(tom.size(), size_t{3});
  EXPECT_EQ(tom[1].name, "tom");  // recorded without the blanks
  EXPECT_EQ(auskunft.antworten("tom", "2026-12-02").size(), size_t{0});

  EXPECT_EQ(auskunft.umbenennen("tom", "Thomas"), 3);
  EXPECT_EQ(auskunft.namen(), (std::vector<std::string>{"Anna", "Thomas"}));
  EXPECT_EQ(auskunft.antworten("Tom").size(), size_t{0});
  EXPECT_EQ(auskunft.antworten("THOMAS").size(), size_t{3});

  EXPECT_EQ(auskunft.loeschen("thomas"), 3);
  EXPECT_EQ(auskunft.namen(), std::vector<std::string>{"Anna"});
}

TEST(Klassenliste, UmbenennenOhneLernstandIstNichts) {
  Ordner o;
  Auskunft auskunft(o.datei("lernstand.sqlite"));
  EXPECT_EQ(auskunft.umbenennen("Tom", "Thomas"), 0);
  EXPECT_FALSE(fs::exists(o.datei("lernstand.sqlite")));
}

// The teacher's list: adding, renaming (the record follows), removing with
// and without the child's record; what is refused leaves file and record as
// they were.
TEST(Klassenliste, HinzufuegenUmbenennenEntfernen) {
  Ordner o;
  const std::string liste = o.datei("klassenliste.txt");
  const std::string datei = o.datei("lernstand.sqlite");
  {
    Aufzeichnung a(datei, [] { return int64_t{0}; });
    a.aufzeichnen(antwort("tom", "2026-12-01 10:00:00", true));
    a.aufzeichnen(antwort("Tom", "2026-12-01 10:01:00", false));
    a.aufzeichnen(antwort("Lena", "2026-12-01 10:02:00", false));
  }
  using E = Klassenliste::Ergebnis;
  Klassenliste k(liste, datei);
  EXPECT_TRUE(k.namen().empty());
  EXPECT_EQ(k.hinzufuegen(" Tom "), E::Ok);
  EXPECT_EQ(k.hinzufuegen("Lena"), E::Ok);
  EXPECT_EQ(k.hinzufuegen("Özgür"), E::Ok);
  EXPECT_EQ(k.hinzufuegen("TOM"), E::SchonDa);
  EXPECT_EQ(k.hinzufuegen("  "), E::LeererName);
  // The placeholder and the computer's name are no child's (a child "PC"
  // would be taken for the computer in a game against it).
  for (const char* reserviert : {"Mensch", "HUMAN", "PC", " pc "})
    EXPECT_EQ(k.hinzufuegen(reserviert), E::Reserviert) << reserviert;
  EXPECT_EQ(klassenlisteLesen(liste), (std::vector<std::string>{"Tom", "Lena", "Özgür"}));
  EXPECT_EQ(k.antworten("TOM"), size_t{2});

  // Renamed: every spelling of the child's answers follows.
  EXPECT_EQ(k.umbenennen("tom", "Thomas"), E::Ok);
  EXPECT_EQ(klassenlisteLesen(liste), (std::vector<std::string>{"Thomas", "Lena", "Özgür"}));
  EXPECT_EQ(Auskunft(datei).antworten("Thomas").size(), size_t{2});
  EXPECT_EQ(Auskunft(datei).antworten("Tom").size(), size_t{0});
  EXPECT_EQ(k.umbenennen("Thomas", "lena"), E::SchonDa);
  EXPECT_EQ(k.umbenennen("Thomas", "PC"), E::Reserviert);
  EXPECT_EQ(k.umbenennen("Thomas", "THOMAS"), E::Ok);  // only the spelling
  EXPECT_EQ(k.umbenennen("Paul", "Peter"), E::NichtDa);
  EXPECT_EQ(Auskunft(datei).namen(), (std::vector<std::string>{"Lena", "THOMAS"}));

  // Removed with the record kept, then with it deleted, then one without any.
  EXPECT_EQ(k.entfernen("thomas", false), E::Ok);
  EXPECT_EQ(Auskunft(datei).antworten("Thomas").size(), size_t{2});
  EXPECT_EQ(k.entfernen("LENA", true), E::Ok);
  EXPECT_EQ(Auskunft(datei).antworten("Lena").size(), size_t{0});
  EXPECT_EQ(k.entfernen("Özgür", true), E::Ok);
  EXPECT_EQ(k.entfernen("Özgür", true), E::NichtDa);
  EXPECT_TRUE(klassenlisteLesen(liste).empty());
  EXPECT_EQ(Auskunft(datei).namen(), std::vector<std::string>{"THOMAS"});

  // A list that cannot be written (its folder is a file) stays as it was.
  Klassenliste kaputt(datei + "/klassenliste.txt", datei);
  EXPECT_EQ(kaputt.hinzufuegen("Paul"), E::NichtGespeichert);
  EXPECT_TRUE(kaputt.namen().empty());
}

}  // namespace
}  // namespace zw::lernstand
