// The worksheet command, run as a separate process: argument errors, the
// format of the sheet, the repeatability of a seed and the PDF sheet as
// pdftotext reads it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "lernstand/lernstand.h"
#include "tasks/aufgabenarten.h"
#include "tests/tasks/pruefung.h"

namespace zw {
namespace {

struct Lauf {
  int code = -1;
  std::string aus;
  std::string fehler;
};

std::string lesen(const std::string& pfad) {
  std::ifstream f(pfad, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Runs the command without QT_QPA_PLATFORM and without a display, in German
// whatever the user's language; `umgebung` adds variables ("XDG_DATA_HOME=...").
Lauf starte(const std::vector<std::string>& argumente, const std::string& umgebung = "") {
  const std::string basis = testing::TempDir() + "blatt_" +
                            testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                            std::to_string(getpid());
  std::string befehl = "env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY LANGUAGE=de " +
                       umgebung + " '" ZW_BLATT "'";
  for (const std::string& a : argumente) befehl += " '" + a + "'";
  befehl += " >'" + basis + ".aus' 2>'" + basis + ".err'";
  const int status = std::system(befehl.c_str());
  Lauf lauf;
  lauf.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  lauf.aus = lesen(basis + ".aus");
  lauf.fehler = lesen(basis + ".err");
  std::remove((basis + ".aus").c_str());
  std::remove((basis + ".err").c_str());
  return lauf;
}

std::vector<std::string> zeilen(const std::string& text) {
  std::vector<std::string> z;
  std::istringstream s(text);
  for (std::string zeile; std::getline(s, zeile);) z.push_back(zeile);
  return z;
}

// A wrong argument: a line with the command's name that names the argument,
// then the usage line; nothing on standard output, exit code 2.
TEST(BlattTest, FalscheArgumenteGebenMeldungUndAufruf) {
  struct Fall {
    std::vector<std::string> argumente;
    std::string genannt;  // what the message must name
  };
  const Fall faelle[] = {{{"--art", "105", "--bereich", "0"}, "'105'"},
                         {{"--art", "abc", "--bereich", "0"}, "'abc'"},
                         {{"--art", "1000", "--bereich", "0"}, "'1000'"},
                         {{"--art=11O", "--bereich", "0"}, "'11O'"},
                         {{"--art", "100", "--bereich", "4"}, "'4'"},
                         {{"--art", "100", "--bereich", "-1"}, "'-1'"},
                         {{"--art", "100", "--bereich", "0", "--anzahl", "0"}, "'0'"},
                         {{"--art", "100", "--bereich", "0", "--anzahl", "-5"}, "'-5'"},
                         {{"--art", "100", "--bereich", "0", "--anzahl", "100001"}, "'100001'"},
                         {{"--art", "100", "--bereich", "0", "--anzahl", "12x"}, "'12x'"},
                         {{"--art", "100", "--bereich", "0", "--anzahl", "99999999999999999999999"},
                          "'99999999999999999999999'"},
                         {{"--art", "100", "--bereich", "0", "--feldgroesse", "30"}, "'30'"},
                         {{"--art", "100", "--bereich", "0", "--seed", "x1"}, "'x1'"},
                         {{"--art", "100", "--bereich", "0", "--seed", "18446744073709551616"},
                          "'18446744073709551616'"},
                         {{"--art", "100", "--bereich", "0", "--farbe", "rot"}, "'--farbe'"},
                         {{"--art", "100", "--bereich", "0", "-x"}, "'-x'"},
                         {{"--Art", "100", "--bereich", "0"}, "'--Art'"},
                         {{"--art", "100", "--bereich", "0", "blatt.txt"}, "'blatt.txt'"},
                         {{"--art", "100", "--bereich", "0", "--pdf"}, "'--pdf'"},
                         {{"--art", "100", "--bereich", "0", "--pdf="}, "'--pdf'"},
                         {{"--art", "100", "--bereich"}, "'--bereich'"},
                         {{"--bereich", "0"}, "'--art'"},
                         {{"--art", "100"}, "'--bereich'"},
                         {{}, "'--art'"}};
  for (const Fall& f : faelle) {
    std::string aufruf;
    for (const std::string& a : f.argumente) aufruf += a + " ";
    const Lauf lauf = starte(f.argumente);
    EXPECT_EQ(lauf.code, 2) << aufruf;
    EXPECT_EQ(lauf.aus, "") << aufruf;
    const std::vector<std::string> meldung = zeilen(lauf.fehler);
    ASSERT_EQ(meldung.size(), 2u) << aufruf << "\n" << lauf.fehler;
    EXPECT_EQ(meldung[0].rfind("zahlenwabe-blatt: ", 0), 0u) << meldung[0];
    EXPECT_NE(meldung[0].find(f.genannt), std::string::npos) << aufruf << meldung[0];
    EXPECT_EQ(meldung[1],
              "Aufruf: zahlenwabe-blatt (--art ART --bereich BEREICH | --fehler-von NAME) "
              "[--anzahl N] [--feldgroesse G] [--seed N] [--pdf DATEI]");
    EXPECT_EQ(lauf.fehler.back(), '\n') << aufruf;
  }
}

// A PDF that cannot be written: one line naming the file, exit code 2, and no
// file left behind.
TEST(BlattTest, NichtSchreibbaresPdfGibtEineFehlerzeile) {
  for (const std::string pfad : {"/gibt-es-nicht/blatt.pdf", "/"}) {
    const Lauf lauf = starte({"--art", "100", "--bereich", "0", "--pdf", pfad});
    EXPECT_EQ(lauf.code, 2) << pfad;
    EXPECT_EQ(lauf.aus, "") << pfad;
    ASSERT_EQ(zeilen(lauf.fehler).size(), 1u) << pfad << "\n" << lauf.fehler;
    EXPECT_EQ(lauf.fehler.rfind("zahlenwabe-blatt: Datei '" + pfad + "' ", 0), 0u) << lauf.fehler;
  }
}

// --help names every task kind as the game's menu does, with its code, and
// every number range.
TEST(BlattTest, HilfeNenntAufgabenartenUndZahlenbereiche) {
  const Lauf lauf = starte({"--help"});
  ASSERT_EQ(lauf.code, 0) << lauf.fehler;
  const std::vector<std::string> hilfe = zeilen(lauf.aus);
  const std::set<std::string> zeilenOhneEinzug = [&] {
    std::set<std::string> ergebnis;
    for (const std::string& z : hilfe)
      if (const size_t text = z.find_first_not_of(' '); text != std::string::npos)
        ergebnis.insert(z.substr(text));
    return ergebnis;
  }();
  for (const char* eintrag :
       {"100  Addition bis 100", "110  ganze Zehner addieren", "120  Addition bis 1000",
        "200  Subtraktion bis 100", "210  ganze Zehner subtrahieren", "300  Kleines 1x1",
        "310  1x1 bis 20", "320  1x1 bis 100", "400  einfache Division", "410  große Zahlen teilen",
        "0  natürliche Zahlen", "1  positive und negative ganze Zahlen",
        "2  positive Dezimalzahlen", "3  positive und negative Dezimalzahlen"})
    EXPECT_EQ(zeilenOhneEinzug.count(eintrag), 1u) << eintrag << "\n" << lauf.aus;
}

// Every task kind of the table: --help lists it with its code and name, and
// the command makes a sheet of it in every number range, each line a task
// of its operation with its exact answer.
TEST(BlattTest, JedeAufgabenartGibtEinBlatt) {
  const Lauf hilfe = starte({"--help"});
  ASSERT_EQ(hilfe.code, 0) << hilfe.fehler;
  for (const Aufgabenart& art : Aufgabenarten()) {
    const std::string eintrag = "  " + std::to_string(art.code) + "  " + art.name + "\n";
    EXPECT_NE(hilfe.aus.find(eintrag), std::string::npos) << eintrag;
    for (int32_t bereich = 0; bereich < 4; ++bereich) {
      const std::string aufruf = std::to_string(art.code) + "/" + std::to_string(bereich);
      const Lauf lauf = starte({"--art", std::to_string(art.code), "--bereich",
                                std::to_string(bereich), "--anzahl", "30", "--seed", "5"});
      ASSERT_EQ(lauf.code, 0) << aufruf << " " << lauf.fehler;
      const std::vector<std::string> liste = zeilen(lauf.aus);
      ASSERT_EQ(liste.size(), 30u) << aufruf;
      for (const std::string& zeile : liste) {
        const size_t tab = zeile.find('\t');
        ASSERT_NE(tab, std::string::npos) << aufruf << " " << zeile;
        EXPECT_EQ(pruefung::pruefeRechnung(Rechenzeichen(art.rechenart), bereich,
                                           zeile.substr(0, tab), zeile.substr(tab + 1)),
                  "")
            << aufruf << " " << zeile;
      }
    }
  }
}

TEST(BlattTest, GrenzenSindErlaubt) {
  const Lauf gross = starte({"--art", "100", "--bereich", "0", "--anzahl", "100000", "--seed",
                             "18446744073709551615", "--feldgroesse", "24"});
  EXPECT_EQ(gross.code, 0) << gross.fehler;
  EXPECT_EQ(zeilen(gross.aus).size(), 100000u);
  const Lauf vorgabe = starte({"--bereich=3", "--art=410"});
  EXPECT_EQ(vorgabe.code, 0) << vorgabe.fehler;
  EXPECT_EQ(zeilen(vorgabe.aus).size(), 20u);
}

// A seed gives the same sheet again; every line is a task, a TAB and its
// correct answer.
TEST(BlattTest, GleicherStartwertGibtGleichesBlatt) {
  struct Fall {
    const char* art;
    const char* bereich;
    const char* feldgroesse;
  };
  for (const Fall& f : {Fall{"120", "3", "24"}, Fall{"320", "2", "32"}, Fall{"400", "1", "24"}}) {
    const std::vector<std::string> argumente = {
        "--art", f.art,    "--bereich", f.bereich,       "--anzahl",
        "200",   "--seed", "4711",      "--feldgroesse", f.feldgroesse};
    const Lauf erster = starte(argumente);
    const Lauf zweiter = starte(argumente);
    ASSERT_EQ(erster.code, 0) << erster.fehler;
    EXPECT_EQ(erster.fehler, "");
    EXPECT_EQ(erster.aus, zweiter.aus);

    std::vector<std::string> andere = argumente;
    andere[7] = "4712";
    EXPECT_NE(starte(andere).aus, erster.aus);

    const std::vector<std::string> liste = zeilen(erster.aus);
    ASSERT_EQ(liste.size(), 200u);
    // One generator for the whole sheet: the tasks are not all alike.
    EXPECT_GT(std::set<std::string>(liste.begin(), liste.end()).size(), 100u);
    for (const std::string& zeile : liste) {
      const size_t tab = zeile.find('\t');
      ASSERT_NE(tab, std::string::npos) << zeile;
      EXPECT_EQ(pruefung::pruefeAufgabe(std::stoi(f.art), std::stoi(f.bereich),
                                        zeile.substr(0, tab), zeile.substr(tab + 1)),
                "")
          << zeile;
    }
  }
}

// Runs a command line and returns its standard output.
std::string ausgabeVon(const std::string& befehl) {
  const std::string datei = testing::TempDir() + "blatt_befehl_" + std::to_string(getpid());
  const int status = std::system((befehl + " >'" + datei + "'").c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << befehl;
  std::string aus = lesen(datei);
  std::remove(datei.c_str());
  return aus;
}

// Text of PDF pages as pdftotext reads them, each run of white space made one
// blank, with a blank at both ends so that " 7. " finds entry 7 and no other.
std::string seitenText(const std::string& pdf, int von, int bis) {
  const std::string roh = ausgabeVon("pdftotext -layout -f " + std::to_string(von) + " -l " +
                                     std::to_string(bis) + " '" + pdf + "' -");
  std::string text = " ";
  for (char ch : roh) {
    const bool leer = ch == ' ' || ch == '\n' || ch == '\t' || ch == '\f' || ch == '\r';
    if (!leer)
      text += ch;
    else if (text.back() != ' ')
      text += ' ';
  }
  if (text.back() != ' ') text += ' ';
  return text;
}

// A seeded sheet as PDF holds the same tasks as the text sheet of that seed:
// every task on the task pages with its number, the heading on the first
// page, and every answer after its task on the answer page(s) at the end.
TEST(BlattTest, PdfBlattHatAlleAufgabenUndZuletztDieLoesungen) {
  struct Fall {
    std::vector<std::string> argumente;
    int seiten;          // all pages
    int loesungsSeiten;  // pages of the answer key at the end
    const char* kopf;
  };
  const Fall faelle[] = {
      // 32 tasks fit the first page, 36 each further one, 96 answers a page.
      {{"--art", "320", "--bereich", "3", "--anzahl", "40", "--seed", "4711"},
       3,
       1,
       "Rechenblatt: 1x1 bis 100 Zahlenbereich: positive und negative Dezimalzahlen Name:"},
      {{"--art", "410", "--bereich", "1", "--seed", "7"},
       2,
       1,
       "Rechenblatt: große Zahlen teilen Zahlenbereich: positive und negative ganze Zahlen"},
      {{"--art", "100", "--bereich", "2", "--anzahl", "100", "--feldgroesse", "24", "--seed", "1"},
       5,
       2,
       "Rechenblatt: Addition bis 100 Zahlenbereich: positive Dezimalzahlen"},
  };
  for (const Fall& f : faelle) {
    std::string aufruf;
    for (const std::string& a : f.argumente) aufruf += a + " ";
    const std::string pdf = testing::TempDir() + "blatt_" + std::to_string(getpid()) + ".pdf";
    std::vector<std::string> mitPdf = f.argumente;
    mitPdf.insert(mitPdf.end(), {"--pdf", pdf});
    // Whatever the umask, the sheet is its owner's only.
    const mode_t umaske = ::umask(0);
    const Lauf lauf = starte(mitPdf);
    ::umask(umaske);
    ASSERT_EQ(lauf.code, 0) << aufruf << lauf.fehler;
    EXPECT_EQ(lauf.aus, "") << aufruf;
    EXPECT_EQ(lauf.fehler, "") << aufruf;
    EXPECT_EQ(std::filesystem::status(pdf).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
        << aufruf;

    const std::string info = ausgabeVon("pdfinfo '" + pdf + "'");
    EXPECT_NE(info.find("Pages:           " + std::to_string(f.seiten) + "\n"), std::string::npos)
        << aufruf << info;
    EXPECT_NE(info.find("(A4)"), std::string::npos) << info;

    const int letzteAufgabenSeite = f.seiten - f.loesungsSeiten;
    const std::string aufgabenText = seitenText(pdf, 1, letzteAufgabenSeite);
    const std::string loesungsText = seitenText(pdf, letzteAufgabenSeite + 1, f.seiten);
    EXPECT_EQ(seitenText(pdf, 1, 1).find(std::string(" ") + f.kopf + " "), 0u)
        << aufruf << seitenText(pdf, 1, 1);
    EXPECT_EQ(aufgabenText.find("Lösungen"), std::string::npos) << aufruf;
    EXPECT_EQ(seitenText(pdf, letzteAufgabenSeite + 1, letzteAufgabenSeite + 1).find(" Lösungen"),
              0u)
        << aufruf;

    const std::vector<std::string> liste = zeilen(starte(f.argumente).aus);
    ASSERT_FALSE(liste.empty());
    for (size_t i = 0; i < liste.size(); ++i) {
      const size_t tab = liste[i].find('\t');
      const std::string nummer = " " + std::to_string(i + 1).append(". ");
      const std::string aufgabe = liste[i].substr(0, tab);
      const std::string loesung = liste[i].substr(tab + 1);
      EXPECT_NE(aufgabenText.find(nummer + aufgabe + " "), std::string::npos)
          << aufruf << nummer << aufgabe;
      EXPECT_NE(loesungsText.find(nummer + aufgabe + " " + loesung + " "), std::string::npos)
          << aufruf << nummer << aufgabe << " " << loesung;
    }
    std::remove(pdf.c_str());
  }
}

// No task twice on a sheet while the kind and range have enough different
// ones (a teacher found 21 : 3, 40 : 4 and 20 : 2 twice among 30 division
// tasks); a kind that runs out fills the rest of the sheet as drawn.
TEST(BlattTest, KeineAufgabeDoppeltSolangeGenugVerschiedeneDaSind) {
  struct Fall {
    const char* art;
    const char* bereich;
    const char* anzahl;
    bool reichtAus;  // the kind has more different tasks than the sheet asks for
  };
  const Fall faelle[] = {{"400", "0", "30", true},
                         {"300", "0", "60", true},
                         {"110", "0", "40", true},
                         {"410", "3", "100", true},
                         {"300", "0", "400", false}};
  for (const Fall& f : faelle)
    for (const char* seed : {"1", "2", "3", "4711"}) {
      const Lauf lauf =
          starte({"--art", f.art, "--bereich", f.bereich, "--anzahl", f.anzahl, "--seed", seed});
      ASSERT_EQ(lauf.code, 0) << lauf.fehler;
      const std::vector<std::string> liste = zeilen(lauf.aus);
      ASSERT_EQ(liste.size(), size_t(std::stoi(f.anzahl)));
      const size_t verschieden = std::set<std::string>(liste.begin(), liste.end()).size();
      if (f.reichtAus) {
        EXPECT_EQ(verschieden, liste.size()) << f.art << " seed " << seed;
      } else {
        // Nearly all of the kind's tasks came before the first one twice.
        std::set<std::string> bisher;
        size_t ersteDoppelte = 0;
        while (bisher.insert(liste[ersteDoppelte]).second) ++ersteDoppelte;
        EXPECT_GE(ersteDoppelte * 100, verschieden * 95) << f.art << " seed " << seed;
      }
    }
}

// A record of answers in a data folder of its own.
struct Lernstand {
  std::string ordner;
  std::string umgebung;
  explicit Lernstand(const std::vector<lernstand::Antwort>& antworten) {
    ordner = testing::TempDir() + "blatt_daten_" + std::to_string(getpid());
    std::filesystem::remove_all(ordner);
    umgebung = "XDG_DATA_HOME='" + ordner + "'";
    lernstand::Aufzeichnung a(ordner + "/zahlenwabe/lernstand.sqlite", [] { return int64_t{0}; });
    for (const auto& x : antworten) a.aufzeichnen(x);
  }
  ~Lernstand() { std::filesystem::remove_all(ordner); }
};

lernstand::Antwort antwort(const std::string& name, const std::string& zeit,
                           const std::string& aufgabe, const std::string& loesung,
                           const std::string& eingabe) {
  lernstand::Antwort a;
  a.zeit = zeit;
  a.name = name;
  a.art = 300;
  a.aufgabe = aufgabe;
  a.loesung = loesung;
  a.antwort = eingabe;
  a.richtig = loesung == eingabe;
  return a;
}

// The practice sheet reads the record where the game keeps it: in the folder
// Lernstand= names in the settings file (relative to the file's folder).
TEST(BlattTest, UebungsblattAusDemOrdnerDerEinstellungen) {
  const std::string ordner = testing::TempDir() + "blatt_ordner_" + std::to_string(getpid());
  std::filesystem::remove_all(ordner);
  std::filesystem::create_directories(ordner + "/arbeit");
  {
    lernstand::Aufzeichnung a(ordner + "/schulhome/lernstand.sqlite", [] { return int64_t{0}; });
    a.aufzeichnen(antwort("Jörg", "2026-12-01 10:00:00", "7 x 8=", "56", "54"));
  }
  std::ofstream(ordner + "/arbeit/kauz.cfg") << "Lernstand=../schulhome\n";
  const std::filesystem::path vorher = std::filesystem::current_path();
  std::filesystem::current_path(ordner + "/arbeit");
  const Lauf lauf = starte({"--fehler-von", "Jörg"}, "XDG_DATA_HOME=/gibt-es-nicht");
  std::filesystem::current_path(vorher);
  std::filesystem::remove_all(ordner);
  ASSERT_EQ(lauf.code, 0) << lauf.fehler;
  EXPECT_EQ(zeilen(lauf.aus), std::vector<std::string>{"7 x 8=\t56"});
}

// The practice sheet from a child's mistakes: exactly its wrongly answered
// tasks, newest first, each once, with the answer key; other children's and
// right answers stay off it.
TEST(BlattTest, UebungsblattAusDenFehlernEinesKindes) {
  const Lernstand record({
      antwort("Jörg", "2026-12-01 10:00:00", "7 x 8=", "56", "54"),
      antwort("Jörg", "2026-12-01 10:01:00", "6 x 7=", "42", "42"),
      antwort("Anna", "2026-12-01 10:02:00", "9 x 9=", "81", "18"),
      antwort("Jörg", "2026-12-02 10:00:00", "3 x 4=", "12", "-12"),
      antwort("Jörg", "2026-12-03 10:00:00", "7 x 8=", "56", "58"),
      antwort("Jörg", "2026-12-03 10:01:00", "8 x 9=", "72", "7,2"),
  });
  const std::vector<std::string> erwartet = {"8 x 9=\t72", "7 x 8=\t56", "3 x 4=\t12"};
  const Lauf text = starte({"--fehler-von", "Jörg"}, record.umgebung);
  ASSERT_EQ(text.code, 0) << text.fehler;
  EXPECT_EQ(zeilen(text.aus), erwartet);
  const Lauf zwei = starte({"--fehler-von", "Jörg", "--anzahl", "2"}, record.umgebung);
  EXPECT_EQ(zeilen(zwei.aus), std::vector<std::string>(erwartet.begin(), erwartet.begin() + 2));

  const std::string pdf = record.ordner + "/uebung.pdf";
  const Lauf mitPdf = starte({"--fehler-von", "Jörg", "--pdf", pdf}, record.umgebung);
  ASSERT_EQ(mitPdf.code, 0) << mitPdf.fehler;
  const std::string aufgaben = seitenText(pdf, 1, 1);
  const std::string loesungen = seitenText(pdf, 2, 2);
  EXPECT_EQ(aufgaben.find(" Übungsblatt für Jörg "), 0u) << aufgaben;
  for (size_t i = 0; i < erwartet.size(); ++i) {
    const std::string nummer = " " + std::to_string(i + 1) + ". ";
    const std::string aufgabe = erwartet[i].substr(0, erwartet[i].find('\t'));
    const std::string loesung = erwartet[i].substr(erwartet[i].find('\t') + 1);
    EXPECT_NE(aufgaben.find(nummer + aufgabe + " "), std::string::npos) << aufgaben;
    EXPECT_NE(loesungen.find(nummer + aufgabe + " " + loesung + " "), std::string::npos)
        << loesungen;
  }
  EXPECT_EQ(aufgaben.find(" 4. "), std::string::npos) << aufgaben;
  EXPECT_EQ(aufgaben.find("6 x 7"), std::string::npos);
  EXPECT_EQ(aufgaben.find("9 x 9"), std::string::npos);
}

// "tom" is Tom, however the name was typed in the game: the sheet holds
// every spelling's mistakes and names the child as first recorded.
TEST(BlattTest, UebungsblattFuerJedeSchreibweiseDesNamens) {
  const Lernstand record({
      antwort("Tom", "2026-12-01 10:00:00", "7 x 8=", "56", "54"),
      antwort(" tom ", "2026-12-01 10:01:00", "6 x 7=", "42", "24"),
      antwort("TOM", "2026-12-02 10:00:00", "3 x 4=", "12", "-12"),
      antwort("Tim", "2026-12-02 10:01:00", "9 x 9=", "81", "18"),
  });
  const std::vector<std::string> erwartet = {"3 x 4=\t12", "6 x 7=\t42", "7 x 8=\t56"};
  for (const char* name : {"tom", "TOM", "Tom"}) {
    const Lauf text = starte({"--fehler-von", name}, record.umgebung);
    ASSERT_EQ(text.code, 0) << name << ": " << text.fehler;
    EXPECT_EQ(zeilen(text.aus), erwartet) << name;
  }
  const std::string pdf = record.ordner + "/uebung.pdf";
  ASSERT_EQ(starte({"--fehler-von", "tOM", "--pdf", pdf}, record.umgebung).code, 0);
  EXPECT_EQ(seitenText(pdf, 1, 1).find(" Übungsblatt für Tom "), 0u) << seitenText(pdf, 1, 1);
}

// No wrong answer of the child, or a sheet asked for twice: a German message
// that names it, exit code 2, no file left behind.
TEST(BlattTest, UebungsblattOhneFehlerOderMitFalschenArgumenten) {
  const Lernstand record({antwort("Jörg", "2026-12-01 10:01:00", "6 x 7=", "42", "42")});
  const std::string pdf = record.ordner + "/uebung.pdf";
  struct Fall {
    std::vector<std::string> argumente;
    std::string genannt;
    size_t zeilen;  // 2 with the usage line
  };
  const Fall faelle[] = {
      {{"--fehler-von", "Jörg", "--pdf", pdf}, "'Jörg'", 1},
      {{"--fehler-von", "Niemand", "--pdf", pdf}, "'Niemand'", 1},
      {{"--fehler-von", "Jörg", "--art", "100"}, "'--art'", 2},
      {{"--fehler-von", "Jörg", "--anzahl", "41"}, "'41'", 2},
      {{"--fehler-von="}, "'--fehler-von'", 2},
  };
  for (const Fall& f : faelle) {
    const Lauf lauf = starte(f.argumente, record.umgebung);
    EXPECT_EQ(lauf.code, 2) << f.genannt;
    EXPECT_EQ(lauf.aus, "");
    EXPECT_EQ(zeilen(lauf.fehler).size(), f.zeilen) << lauf.fehler;
    EXPECT_NE(lauf.fehler.find(f.genannt), std::string::npos) << lauf.fehler;
    EXPECT_FALSE(std::filesystem::exists(pdf));
  }
  // No record at all.
  const Lauf leer = starte({"--fehler-von", "Jörg"}, "XDG_DATA_HOME=/gibt-es-nicht");
  EXPECT_EQ(leer.code, 2);
  EXPECT_NE(leer.fehler.find("'Jörg'"), std::string::npos) << leer.fehler;
}

}  // namespace
}  // namespace zw
