// The datagrams of the search for a game: their bytes, what the reader
// refuses, the rate of answers, the address a server offers and the targets
// a client reads from its environment.
#include "protocol/spielsuche.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zw::netz {
namespace {

using namespace std::string_literals;

std::string hex(const std::string& s) {
  std::string out;
  char b[4];
  for (unsigned char c : s) {
    std::snprintf(b, sizeof b, "%02X ", c);
    out += b;
  }
  return out;
}

std::string nullen(size_t n) {
  return std::string(n, '\0');
}

TEST(SucheBytes, AnfrageUndAntwort) {
  EXPECT_EQ(hex(AnfrageBauen(0x1234)), hex("ZWAB\x01"
                                           "F\x12\x34"s +
                                           nullen(70)));
  Angebot a;
  a.nummer = 0xBEEF;
  a.adresse = 0xC0A80117;  // 192.168.1.23
  a.besetzt = true;
  a.name = "Jörg";
  EXPECT_EQ(hex(AngebotBauen(a)), hex("ZWAB\x01"
                                      "A\xBE\xEF\x01\xC0\xA8\x01\x17\x05"
                                      "J\xC3\xB6rg"s +
                                      nullen(59)));
  a.besetzt = false;
  a.tempo = true;
  EXPECT_EQ(AngebotBauen(a)[8], '\x02');
  // Every datagram has the same length: an answer is never longer.
  a.name = std::string(200, 'x');
  EXPECT_EQ(AngebotBauen(a).size(), kSuchLaenge);
  EXPECT_EQ(AnfrageBauen(0).size(), kSuchLaenge);
}

TEST(SucheBytes, AntwortZurueckGelesen) {
  const Angebot faelle[] = {
      {1, 0x7F000001, false, false, "Anna"},
      {0xFFFF, 0x0A000005, true, true, "Zoë €5 Ω 😀"},
      {7, 0xDFFFFFFF, true, false, ""},
      {8, 0x01000000, false, true, std::string(kMaxSuchName, 'a')},
  };
  for (const Angebot& a : faelle) {
    const auto gelesen = AngebotLesen(AngebotBauen(a));
    ASSERT_TRUE(gelesen) << a.name;
    EXPECT_EQ(*gelesen, a);
  }
  EXPECT_EQ(AnfrageLesen(AnfrageBauen(0xABCD)), 0xABCD);
}

TEST(SucheBytes, NameWieErHinausgeht) {
  struct Fall {
    std::string rein;
    std::string raus;
  } faelle[] = {
      {"Jörg", "Jörg"},
      {"An\tna\x7F", "Anna"},
      {"Be\xC2\x85n", "Ben"},                              // C1 control character U+0085
      {"Kai\xFF\xC3", "Kai??"},                            // bytes that are no UTF-8
      {"\xC0\xAF", "??"},                                  // an overlong "/"
      {"\xED\xA0\x80x", "???x"},                           // a surrogate
      {std::string(63, 'a') + "ü", std::string(63, 'a')},  // cut before the "ü"
      {std::string(62, 'a') + "ü!", std::string(62, 'a') + "ü"},
      {std::string(60, 'a') + "😀", std::string(60, 'a') + "😀"},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(hex(SuchNameBereinigen(f.rein)), hex(f.raus)) << f.rein;
    Angebot a{1, 0x7F000001, false, false, f.rein};
    const auto gelesen = AngebotLesen(AngebotBauen(a));
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen->name, f.raus);
  }
}

// A valid answer with one change; every one of them is ignored.
TEST(SucheBytes, FremdeDatagrammeIgnoriert) {
  const std::string gut = AngebotBauen({5, 0xC0A80117, false, false, "Anna"});
  ASSERT_TRUE(AngebotLesen(gut));
  const auto mit = [&](size_t stelle, std::string bytes) {
    std::string d = gut;
    d.replace(stelle, bytes.size(), bytes);
    return d;
  };
  struct Fall {
    const char* was;
    std::string datagramm;
  } antworten[] = {
      {"leer", ""},
      {"ein Byte zu kurz", gut.substr(0, kSuchLaenge - 1)},
      {"ein Byte zu lang", gut + "\0"s},
      {"doppelt so lang", gut + gut},
      {"falsche Magie", mit(0, "ZWAC")},
      {"Version 2", mit(4, "\x02")},
      {"Version 0", mit(4, "\x00"s)},
      {"eine Anfrage", AnfrageBauen(5)},
      {"unbekannte Art", mit(5, "X")},
      {"unbekanntes Flag", mit(8, "\x04")},
      {"Adresse 0.0.0.0", mit(9, "\x00\x00\x00\x00"s)},
      {"Adresse 0.1.2.3", mit(9, "\x00\x01\x02\x03"s)},
      {"Multicast", mit(9, "\xE0\x00\x00\x01")},
      {"Rundruf", mit(9, "\xFF\xFF\xFF\xFF")},
      {"Name 65 Bytes", mit(13, "\x41")},
      {"Name 255 Bytes", mit(13, "\xFF")},
      {"Name länger als sein Inhalt", mit(13, "\x05")},
      {"Steuerzeichen", mit(14, "A\x07")},
      {"kein UTF-8", mit(14, "\xC3\x28")},
      {"überlang", mit(14, "\xC0\xAF")},
      {"Surrogat", mit(14, "\xED\xA0\x80")},
      {"C1-Steuerzeichen", mit(14, "\xC2\x85")},
      {"Zeichen über das Namensende", mit(13, "\x01").replace(14, 2, "\xC3\xB6")},
      {"Füllung nicht null", mit(kSuchLaenge - 1, "x")},
  };
  for (const Fall& f : antworten) EXPECT_FALSE(AngebotLesen(f.datagramm)) << f.was;

  const std::string frage = AnfrageBauen(9);
  struct Fall anfragen[] = {
      {"leer", ""},
      {"zu kurz", frage.substr(0, 8)},
      {"zu lang", frage + "\0"s},
      {"eine Antwort", gut},
      {"falsche Magie", "ZWAX" + frage.substr(4)},
      {"Version 2", frage.substr(0, 4) + "\x02" + frage.substr(5)},
      {"Füllung nicht null", frage.substr(0, 40) + "x" + frage.substr(41)},
  };
  for (const Fall& f : anfragen) EXPECT_FALSE(AnfrageLesen(f.datagramm)) << f.was;
}

TEST(SucheDrossel, HoechstensZwanzigInEinerSekunde) {
  Drossel d;
  int erlaubt = 0;
  for (int i = 0; i < 50; ++i) erlaubt += d.erlaubt(100);
  EXPECT_EQ(erlaubt, 20);
  EXPECT_FALSE(d.erlaubt(1099));
  // A second after the burst, the next twenty.
  erlaubt = 0;
  for (int i = 0; i < 50; ++i) erlaubt += d.erlaubt(1100);
  EXPECT_EQ(erlaubt, 20);

  // Spread out: one every 40 ms is 25 a second, every 20th waits for the
  // window to move on; over 10 s never more than 20 in any second.
  Drossel g;
  std::vector<uint64_t> zeiten;
  for (uint64_t t = 0; t < 10000; t += 40)
    if (g.erlaubt(t)) zeiten.push_back(t);
  for (size_t i = 20; i < zeiten.size(); ++i) EXPECT_GE(zeiten[i] - zeiten[i - 20], 1000u);
  EXPECT_GE(zeiten.size(), 200u);
}

// Counted per sender: one machine that floods the server uses up only its
// own twenty answers a second; every other machine's search is answered, up
// to 200 answers a second in all.
TEST(SucheDrossel, JeAbsenderZwanzigUndHoechstensZweihundert) {
  AbsenderDrossel d;
  const uint32_t laut = 0x0A000002, leise = 0x0A000003;
  int erlaubt = 0;
  for (int i = 0; i < 8300; ++i) erlaubt += d.erlaubt(laut, 100 + i / 10);
  EXPECT_EQ(erlaubt, 20);  // 100..929 ms: all in one window
  for (uint64_t t = 100; t < 1000; t += 100) EXPECT_TRUE(d.erlaubt(leise, t)) << t;
  // A second later each has its twenty again.
  erlaubt = 0;
  for (int i = 0; i < 50; ++i) erlaubt += d.erlaubt(laut, 1200);
  EXPECT_EQ(erlaubt, 20);
  EXPECT_TRUE(d.erlaubt(leise, 1200));

  // Many senders at once: at most 200 in all within a second.
  AbsenderDrossel viele;
  erlaubt = 0;
  for (uint32_t a = 1; a <= 300; ++a) erlaubt += viele.erlaubt(0x0A000000 + a, 5000);
  EXPECT_EQ(erlaubt, 200);
  EXPECT_FALSE(viele.erlaubt(0x0B000001, 5999));
  EXPECT_TRUE(viele.erlaubt(0x0B000001, 6000));
  // A new address every 10 ms for a minute: the counts of senders whose
  // window has passed are dropped, never more than 200 kept.
  size_t meiste = 0;
  for (uint32_t i = 0; i < 6000; ++i) {
    EXPECT_TRUE(viele.erlaubt(0x0C000000 + i, 7000 + 10 * i));
    meiste = std::max(meiste, viele.absender());
  }
  EXPECT_LE(meiste, AbsenderDrossel::kInsgesamt + 1);
}

TEST(SucheAdresse, DieAdresseImNetzDesAbsenders) {
  const std::vector<Schnittstelle> eigene = {
      {0x7F000001, 0xFF000000},  // 127.0.0.1/8
      {0x0A000005, 0xFFFF0000},  // 10.0.0.5/16
      {0xC0A80117, 0xFFFFFF00},  // 192.168.1.23/24
  };
  struct Fall {
    uint32_t absender;
    std::vector<Schnittstelle> eigene;
    uint32_t adresse;
  } faelle[] = {
      {0x7F000001, eigene, 0x7F000001},
      {0x7F000002, eigene, 0x7F000001},
      {0xC0A80142, eigene, 0xC0A80117},
      {0x0A00FF01, eigene, 0x0A000005},
      {0xC0A80201, eigene, 0x0A000005},  // no network holds it: the first one
      {0xC0A80142, {{0x7F000001, 0xFF000000}}, 0},
      {0x7F000001, {}, 0x7F000001},
      {0xC0A80142, {{0xC0A80117, 0}}, 0xC0A80117},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(AdresseText(AdresseFuer(f.absender, f.eigene)), AdresseText(f.adresse))
        << AdresseText(f.absender);
}

TEST(SucheZiele, AusDerUmgebung) {
  using Ziele = std::vector<Suchziel>;
  struct Fall {
    const char* text;
    std::optional<Ziele> ziele;
  } faelle[] = {
      {"127.0.0.1", Ziele{{0x7F000001, 49153}}},
      {" 127.0.0.1 ", Ziele{{0x7F000001, 49153}}},
      {"10.0.255.255, 127.0.0.1:50000", Ziele{{0x0A00FFFF, 49153}, {0x7F000001, 50000}}},
      {"127.0.0.1:65535 127.0.0.2:1", Ziele{{0x7F000001, 65535}, {0x7F000002, 1}}},
      {"", std::nullopt},
      {" , ", std::nullopt},
      {"localhost", std::nullopt},
      {"127.0.0.1:", std::nullopt},
      {"127.0.0.1:0", std::nullopt},
      {"127.0.0.1:65536", std::nullopt},
      {"127.0.0.1:5x", std::nullopt},
      {"127.0.0.1,256.0.0.1", std::nullopt},
      {"127.0.0", std::nullopt},
  };
  for (const Fall& f : faelle) EXPECT_EQ(SuchzieleLesen(f.text, 49153), f.ziele) << f.text;
}

}  // namespace
}  // namespace zw::netz
