// The class lists a school office exports, as they come: with and without a
// byte-order mark, in Windows-1252, with ";" or ",", quoted, with the header in
// another order, blank lines, names twice and rows without a class.
#include "schulserver/klassenimport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zw::schulserver {
namespace {

// Hands class lists as byte strings to klassenlisteEinlesen and checks the three parts of its
// result: the children read, the rows refused and the error for the whole file. A table of cases
// is run by one loop that takes one of two paths: a case that expects an error checks its
// beginning and that no child came through, the others compare children and refused lines in
// order. Separate tests pin the exact wording of reasons, a large file, the size limit and the
// conversion to UTF-8.
struct Erwartet {
  std::string name, klasse;
  int zeile;
};

struct Fall {
  const char* was;
  std::string datei;
  // The class passed beside the file. It does not fill an empty class cell: with "3a" given, the
  // row "Anna;" is still refused, and so is "Cem;4b".
  std::string klasse;
  std::vector<Erwartet> kinder;
  // In file order, since the vectors are compared as a whole. Both rows of a repeated name belong
  // here, not just the second.
  std::vector<int> abgelehnteZeilen;
  std::string fehlerBeginn;  // empty: the file is read
};

std::vector<Fall> faelle() {
  // "Stra\xDF" and "e" are separate literals because a hex escape takes every hex digit that
  // follows; joined, the e would become part of the escape.
  return {
      {"UTF-8 mit BOM, Semikolon, Klasse angegeben",
       "\xEF\xBB\xBFVorname;Nachname\nAnna;Becker\nJürgen;Özdemir\n",
       "3a",
       {{"Anna", "3a", 2}, {"Jürgen", "3a", 3}},
       {},
       ""},
      {"Windows-1252, Komma, CRLF",
       "Nachname,Vorname,Klasse\r\nM\xFCller,J\xFCrgen,4b\r\nStra\xDF"
       "e,Zo\xEB,4b\r\n",
       "",
       {{"Jürgen", "4b", 2}, {"Zoë", "4b", 3}},
       {},
       ""},
      {"Anführungszeichen mit Trenner, Zeilenumbruch und doppeltem Zeichen",
       "\"Klasse\";\"Vorname\"\n\"2c\";\"Anna; Maria\"\n\"2c\";\"Ben \"\"B\"\"\"\n\"2c\";\"Lea\nSophie\"\n"
       "2c;Mia\n",
       "",
       {{"Anna; Maria", "2c", 2}, {"Ben \"B\"", "2c", 3}, {"LeaSophie", "2c", 4}, {"Mia", "2c", 6}},
       {},
       ""},
      {"Kopfzeile in anderer Reihenfolge, Groß- und Kleinschreibung, Leerzeilen",
       "\n\n  KLASSE ; name ;Geburtsdatum\n\n3a;Tom;2018-01-01\n;;\n3b ; Lina ;2018-02-02\n\n",
       "",
       {{"Tom", "3a", 5}, {"Lina", "3b", 7}},
       {},
       ""},
      {"Name allein ist der Vorname; mit Vorname der Nachname",
       "Name;Vorname\nBecker;Anna\n",
       "1a",
       {{"Anna", "1a", 2}},
       {},
       ""},
      {"derselbe Name zweimal in einer Klasse, in zwei Klassen erlaubt",
       "Vorname;Klasse\nAnna;2a\nanna ;2a\nAnna;4c\nBen;2a\n",
       "",
       {{"Anna", "4c", 4}, {"Ben", "2a", 5}},
       {2, 3},
       ""},
      {"Zeilen ohne Klasse, mit fremder Klasse und vorbehaltenen Namen",
       "Vorname;Klasse\nAnna;\nBen;3a\nCem;4b\nMensch;3a\nPC;3a\n;3a\nDora;3a!\n",
       "3a",
       {{"Ben", "3a", 3}},
       {2, 4, 5, 6, 7, 8},
       ""},
      {"Steuerzeichen und zu lange Namen",
       std::string("Vorname\nAn\x01na\n") + std::string(41, 'x') + "\n" + std::string(40, 'y') +
           "\n",
       "3a",
       {{"Anna", "3a", 2}, {std::string(40, 'y'), "3a", 4}},
       {3},
       ""},
      {"ohne Klassenspalte und ohne Klasse", "Vorname\nAnna\n", "", {}, {}, "Die Datei hat keine"},
      {"keine Namensspalte", "Schüler;Klasse\nAnna;3a\n", "", {}, {}, "Die Kopfzeile (Zeile 1)"},
      {"leere Datei", "\n \n", "3a", {}, {}, "Die Datei ist leer."},
      {"falscher Klassenname", "Vorname\nAnna\n", "3a;DROP", {}, {}, "„3a;DROP“ ist kein"},
  };
}

TEST(KlassenimportTest, Dateien) {
  for (const Fall& f : faelle()) {
    SCOPED_TRACE(f.was);
    const Klassenimport e = klassenlisteEinlesen(f.datei, f.klasse);
    if (!f.fehlerBeginn.empty()) {
      // rfind from position 0 can match only at the start, so this tests a prefix.
      EXPECT_EQ(e.fehler.rfind(f.fehlerBeginn, 0), 0u) << e.fehler;
      EXPECT_TRUE(e.kinder.empty());
      continue;
    }
    EXPECT_EQ(e.fehler, "");
    // Must stop here on a mismatch, as the loop below indexes e.kinder by the expected size.
    ASSERT_EQ(e.kinder.size(), f.kinder.size());
    for (size_t i = 0; i < f.kinder.size(); ++i) {
      EXPECT_EQ(e.kinder[i].name, f.kinder[i].name);
      EXPECT_EQ(e.kinder[i].klasse, f.kinder[i].klasse);
      EXPECT_EQ(e.kinder[i].zeile, f.kinder[i].zeile);
    }
    std::vector<int> abgelehnt;
    for (const ImportAblehnung& a : e.abgelehnt) {
      abgelehnt.push_back(a.zeile);
      EXPECT_FALSE(a.grund.empty());
    }
    EXPECT_EQ(abgelehnt, f.abgelehnteZeilen);
  }
}

TEST(KlassenimportTest, GruendeSagenWas) {
  const Klassenimport e = klassenlisteEinlesen("Vorname;Klasse\nAnna;2a\nAnna;2a\nBen;\n", "");
  ASSERT_EQ(e.abgelehnt.size(), 3u);
  EXPECT_EQ(e.abgelehnt[0].grund,
            "„Anna“ steht in der Klasse 2a mehrmals (auch Zeile 3): bitte den Namen "
            "unterscheiden, etwa mit dem Anfangsbuchstaben des Nachnamens");
  EXPECT_EQ(e.abgelehnt[2].name, "Ben");
  EXPECT_EQ(e.abgelehnt[2].grund, "keine Klasse angegeben");
}

TEST(KlassenimportTest, ZehntausendZeilen) {
  std::string datei = "Klasse;Vorname;Nachname\n";
  for (int i = 0; i < 10000; ++i)
    datei += std::to_string(1 + i % 4) + "a;Kind " + std::to_string(i) + ";N\n";
  const Klassenimport e = klassenlisteEinlesen(datei, "");
  EXPECT_EQ(e.fehler, "");
  ASSERT_EQ(e.kinder.size(), 10000u);
  EXPECT_EQ(e.kinder.back().name, "Kind 9999");
  EXPECT_EQ(e.kinder.back().klasse, "4a");
  EXPECT_EQ(e.kinder.back().zeile, 10001);
  EXPECT_TRUE(e.abgelehnt.empty());
}

TEST(KlassenimportTest, ZuGrosseDatei) {
  // One byte over the limit. The text has no usable header either, so the size message must win
  // over the header's.
  const std::string datei(kKlassenimportHoechstBytes + 1, 'a');
  EXPECT_EQ(klassenlisteEinlesen(datei, "3a").fehler,
            "Die Datei ist größer als 8 MB und keine Klassenliste.");
}

// One invalid sequence makes the whole text count as Windows-1252, byte by byte: ED A0 80 becomes
// í, a no-break space and €.
TEST(KlassenimportTest, Zeichensatz) {
  struct {
    std::string ein, aus;
  } const faelle[] = {
      {"\xEF\xBB\xBF\xC3\xA4", "ä"},
      {"\xE4\xF6\xFC\xDF", "äöüß"},
      {"\x80\x8A\x9C", "€Šœ"},
      {"\x81", "\xC2\x81"},  // no character in Windows-1252: read as Latin-1
      {"\xC3\x28", "\xC3\x83("},              // not UTF-8: read as Windows-1252
      {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},  // a surrogate is no UTF-8
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
  };
  for (const auto& f : faelle) EXPECT_EQ(alsUtf8(f.ein), f.aus) << f.ein;
  // C0 AF would decode to 0x2F, "/", which fits in one byte.
  EXPECT_FALSE(gueltigesUtf8("\xC0\xAF"));  // an over-long form
  // E2 announces three bytes; with AC after these two it would be €.
  EXPECT_FALSE(gueltigesUtf8("\xE2\x82"));  // cut off
}

}  // namespace
}  // namespace zw::schulserver
