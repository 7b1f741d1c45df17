// What the window, the report and the practice sheet make of a small
// hand-made record, and the CSV text read back with a CSV parser.
#include "lernstand/auswertung.h"
#include "lernstand/csv.h"
#include "lernstand/quelle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zw::lernstand {
namespace {

// The answer counts as right only if its text equals the solution's, so "1,0" for "10" is wrong.
// One side is made a std::string because comparing two char pointers would compare addresses.
Antwort a(const char* zeit, int32_t art, const char* aufgabe, const char* loesung,
          const char* antwort, int64_t ms) {
  Antwort x;
  x.zeit = zeit;
  x.name = "Jörg";
  x.art = art;
  x.aufgabe = aufgabe;
  x.loesung = loesung;
  x.antwort = antwort;
  x.richtig = std::string(loesung) == antwort;
  x.millisekunden = ms;
  return x;
}

// Oldest first, as read from the file.
const std::vector<Antwort> kProtokoll = {
    a("2026-12-01 10:00:00", 300, "7 · 8 =", "56", "54", 3000),
    a("2026-12-01 10:01:00", 300, "7 · 8 =", "56", "56", 2000),
    a("2026-12-02 09:00:00", 300, "6 · 7 =", "42", "48", 5000),
    a("2026-12-02 09:01:00", 400, "21 : 3 =", "7", "7", 1000),
    a("2026-12-03 09:00:00", 300, "7 · 8 =", "56", "58", 4000),
    a("2026-12-03 09:02:00", 400, "40 : 4 =", "10", "1,0", 6500),
    a("2026-12-03 09:03:00", 300, "7 · 8 =", "56", "54", 1000),
};

TEST(AuswertungTest, ZahlenJeAufgabenartUndTag) {
  // Kind 300 has the times 1, 2, 3, 4 and 5 seconds once sorted, so the median is 3, and one right
  // answer of five gives 0.2. Kind 400 has 1 and 6.5 seconds, whose mean is 3.75.
  const Auswertung w = auswerten(kProtokoll);
  EXPECT_EQ(w.anzahl, 7);
  EXPECT_EQ(w.richtig, 2);
  ASSERT_EQ(w.arten.size(), 2u);
  EXPECT_EQ(w.arten[0].art, 300);
  EXPECT_EQ(w.arten[0].anzahl, 5);
  EXPECT_EQ(w.arten[0].richtig, 1);
  EXPECT_DOUBLE_EQ(w.arten[0].anteilRichtig, 0.2);
  EXPECT_DOUBLE_EQ(w.arten[0].medianSekunden, 3.0);  // odd count: the middle one
  EXPECT_EQ(w.arten[1].art, 400);
  EXPECT_DOUBLE_EQ(w.arten[1].anteilRichtig, 0.5);
  EXPECT_DOUBLE_EQ(w.arten[1].medianSekunden, 3.75);  // even count: between the two
  ASSERT_EQ(w.tage.size(), 3u);
  EXPECT_EQ(w.tage[0].tag, "2026-12-01");
  EXPECT_EQ(w.tage[2].tag, "2026-12-03");
  EXPECT_EQ(w.tage[2].anzahl, 3);
  EXPECT_EQ(w.tage[2].richtig, 0);
  // An empty record must give an empty result, with no share or median worked out from zero
  // answers.
  EXPECT_EQ(auswerten({}).arten.size(), 0u);
}

// Most often wrong first, then the newest; each wrong answer once, newest first.
TEST(AuswertungTest, HaeufigeFehlerUndUebungsblatt) {
  // "7 · 8 =" was answered four times, but the right answer is not counted, which leaves 3. Its 54
  // came twice and is listed once, ahead of 58 because its latest use is newer. The other two
  // tasks were wrong once each, so the later day decides.
  const Auswertung w = auswerten(kProtokoll);
  ASSERT_EQ(w.fehler.size(), 3u);
  EXPECT_EQ(w.fehler[0].aufgabe, "7 · 8 =");
  EXPECT_EQ(w.fehler[0].anzahl, 3);
  EXPECT_EQ(w.fehler[0].loesung, "56");
  EXPECT_EQ(w.fehler[0].antworten, (std::vector<std::string>{"54", "58"}));
  EXPECT_EQ(w.fehler[1].aufgabe, "40 : 4 =");
  EXPECT_EQ(w.fehler[2].aufgabe, "6 · 7 =");
  // The second argument caps the length of the list.
  EXPECT_EQ(auswerten(kProtokoll, 1).fehler.size(), 1u);

  std::vector<std::string> blatt;
  // The practice sheet follows the same order as the error list and holds each task once, however
  // often it was wrong.
  for (const Antwort& x : uebungsaufgaben(kProtokoll)) blatt.push_back(x.aufgabe);
  EXPECT_EQ(blatt, (std::vector<std::string>{"7 · 8 =", "40 : 4 =", "6 · 7 ="}));
  EXPECT_EQ(uebungsaufgaben(kProtokoll, 2).size(), 2u);
}

// Weeks begin on Monday, and the start may lie in the previous month or year: Saturday 2 January
// 2027 goes back to 28 December 2026. The whole record has an empty start, which sorts before any
// date.
TEST(AuswertungTest, BeginnDesZeitraums) {
  using namespace std::chrono;
  struct Fall {
    year_month_day heute;
    Zeitraum zeitraum;
    const char* beginn;
  };
  const Fall faelle[] = {
      {2026y / December / 17d, Zeitraum::DieseWoche, "2026-12-14"},  // Thursday
      {2026y / December / 14d, Zeitraum::DieseWoche, "2026-12-14"},  // Monday
      {2026y / December / 20d, Zeitraum::DieseWoche, "2026-12-14"},  // Sunday
      {2027y / January / 2d, Zeitraum::DieseWoche, "2026-12-28"},    // over the new year
      {2026y / December / 17d, Zeitraum::DiesenMonat, "2026-12-01"},
      {2026y / December / 17d, Zeitraum::Alles, ""},
  };
  for (const Fall& f : faelle) EXPECT_EQ(zeitraumBeginn(f.zeitraum, f.heute), f.beginn) << f.beginn;
}

// A CSV reader as spreadsheet programs read ";"-separated files.
std::vector<std::vector<std::string>> csvLesen(const std::string& text) {
  // Starts with one open row, to which fields are added as their separators are met. The text must
  // end with a line feed, since the last field is stored only there.
  std::vector<std::vector<std::string>> zeilen(1);
  std::string feld;
  bool inAnfuehrung = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Inside quotes a separator or line break is part of the field. A doubled quote stands for one
    // quote character, so the next character is looked at before a quote may end the quoted part.
    if (inAnfuehrung) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        feld += '"';
        ++i;
      } else if (c == '"') {
        inAnfuehrung = false;
      } else {
        feld += c;
      }
    } else if (c == '"') {
      inAnfuehrung = true;
    } else if (c == ';') {
      zeilen.back().push_back(feld);
      feld.clear();
    } else if (c == '\r') {
    } else if (c == '\n') {
      // A line feed closes both field and row and opens the next row at once. A carriage return
      // outside quotes is dropped, so CRLF counts as one line end.
      zeilen.back().push_back(feld);
      feld.clear();
      zeilen.emplace_back();
    } else {
      feld += c;
    }
  }
  // Removes the empty row opened after the last line feed.
  if (zeilen.back().empty()) zeilen.pop_back();
  return zeilen;
}

TEST(AuswertungTest, CsvFuerTabellenprogramme) {
  std::vector<Antwort> liste = kProtokoll;
  // The quote characters and the semicolon force the writer to quote this field and double the
  // quotes inside it.
  liste[0].name = "Zoë \"die Große\"; 3b";
  liste[5].art = 410;
  // 6.54 seconds must come out as "6,5", with one decimal and a decimal comma.
  liste[5].millisekunden = 6540;
  const std::string csv = csvText(liste);
  // The UTF-8 byte order mark lets spreadsheet programs recognise the encoding. It is cut off
  // before reading, or it would stick to the first heading.
  ASSERT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
  const auto zeilen = csvLesen(csv.substr(3));
  ASSERT_EQ(zeilen.size(), liste.size() + 1);
  EXPECT_EQ(zeilen[0],
            (std::vector<std::string>{"Zeit", "Name", "Aufgabenart", "Zahlenbereich", "Aufgabe",
                                      "Antwort", "Lösung", "Richtig", "Sekunden"}));
  // Asserted before the cells are indexed below. Row 0 is the heading, so entry i of the list is
  // in row i + 1.
  for (const auto& z : zeilen) ASSERT_EQ(z.size(), 9u);
  EXPECT_EQ(zeilen[1][1], "Zoë \"die Große\"; 3b");
  EXPECT_EQ(zeilen[1][2], "Kleines 1x1");
  EXPECT_EQ(zeilen[1][3], "natürliche Zahlen");
  EXPECT_EQ(zeilen[1][4], "7 · 8 =");
  EXPECT_EQ(zeilen[1][7], "nein");
  EXPECT_EQ(zeilen[1][8], "3,0");
  EXPECT_EQ(zeilen[2][1], "Jörg");
  EXPECT_EQ(zeilen[2][7], "ja");
  EXPECT_EQ(zeilen[6][2], "große Zahlen teilen");
  EXPECT_EQ(zeilen[6][5], "1,0");
  EXPECT_EQ(zeilen[6][8], "6,5");
}

// Cells a spreadsheet program would run as a formula are opened as text with
// an apostrophe in front; numbers, signed ones too, stay numbers.
TEST(AuswertungTest, CsvZellenWerdenKeineFormeln) {
  struct Fall {
    std::string eingabe;
    std::string zelle;
  };
  // A leading sign is harmless only if the whole cell is a number with digits on both sides of any
  // comma. "-3,5" therefore stays as it is, while "-3,", "-,5" and "-17+(-37)=" get the
  // apostrophe.
  const Fall faelle[] = {
      {"-17+(-37)=", "'-17+(-37)="},
      {"+5+3=", "'+5+3="},
      {"=1+1", "'=1+1"},
      {"=HYPERLINK(\"http://x\";\"y\")", "'=HYPERLINK(\"http://x\";\"y\")"},
      {"@SUMME(A1)", "'@SUMME(A1)"},
      {"\t=1", "'\t=1"},
      {"\r=1", "'\r=1"},
      {"-", "'-"},
      {"-3,", "'-3,"},
      {"-,5", "'-,5"},
      {"-3,5", "-3,5"},
      {"+7", "+7"},
      {"-12", "-12"},
      {"0,057", "0,057"},
      {"7 · 8 =", "7 · 8 ="},
      {"", ""},
  };
  for (const Fall& f : faelle) {
    // The same input goes into all four text fields, which are columns 1, 4, 5 and 6, so that no
    // column can miss the protection.
    Antwort a = kProtokoll[0];
    a.name = f.eingabe;
    a.aufgabe = f.eingabe;
    a.antwort = f.eingabe;
    a.loesung = f.eingabe;
    // The row with a carriage return also needs the field to be quoted, as the reader drops that
    // character outside quotes.
    const auto zeilen = csvLesen(csvText({a}).substr(3));
    ASSERT_EQ(zeilen.size(), 2u) << f.eingabe;
    ASSERT_EQ(zeilen[1].size(), 9u) << f.eingabe;
    for (int spalte : {1, 4, 5, 6}) EXPECT_EQ(zeilen[1][spalte], f.zelle) << f.eingabe;
  }
}

}  // namespace
}  // namespace zw::lernstand

namespace zw::lernstand {
namespace {

// Every export writes its fields through one writer: a name a spreadsheet
// would run as a formula stays text in the class overview too, and a share
// of exactly one half rounds up as in the windows and the PDF.
TEST(AuswertungTest, KlassenCsvMitFormelschutzUndEinerRundung) {
  std::vector<KindZeile> zeilen(3);
  zeilen[0].name = "=1+1";
  zeilen[1].name = "=HYPERLINK(\"x\")";
  zeilen[2].name = "@SUMME(1+1)";
  for (KindZeile& z : zeilen) {
    // 113 of 200 is 56.5 percent, exactly on the half, and must give 57. The weakest kind has 1 of
    // 2 right, which gives the 50 at the end of the row.
    z.anzahl = 200;
    z.richtig = 113;
    z.schwaechsteArt = 100;
    z.schwaechsteAnzahl = 2;
    z.schwaechsteRichtig = 1;
  }
  const std::string csv = klassenCsv(zeilen);
  // The search text starts with the line break, so the name must be the first field of its row,
  // with the apostrophe directly in front.
  EXPECT_NE(csv.find("\r\n'=1+1;200;57;"), std::string::npos) << csv;
  // The quotes in the name force quoting; the apostrophe belongs inside the outer quotes, as part
  // of the cell's text.
  EXPECT_NE(csv.find("\r\n\"'=HYPERLINK(\"\"x\"\")\";200;57;"), std::string::npos) << csv;
  EXPECT_NE(csv.find("\r\n'@SUMME(1+1);200;57;"), std::string::npos) << csv;
  EXPECT_NE(csv.find(";50\r\n"), std::string::npos) << csv;
  struct Fall {
    int64_t richtig, anzahl;
    int prozent;
  };
  // 1 of 8 is 12.5 and rounds up to 13, while thirds round to the nearest number. 0 of 0 must give
  // 0 and not divide by zero.
  for (const Fall& f : {Fall{113, 200, 57}, Fall{1, 8, 13}, Fall{1, 3, 33}, Fall{2, 3, 67},
                        Fall{0, 0, 0}, Fall{5, 5, 100}})
    EXPECT_EQ(prozentGerundet(f.richtig, f.anzahl), f.prozent) << f.richtig << "/" << f.anzahl;
}

}  // namespace
}  // namespace zw::lernstand
