// The bytes on the wire, the stream decoder and the checks of a received
// message against the game.
#include "protocol/nachrichten.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zw::netz {
namespace {

using namespace std::string_literals;

// Turns each byte into two hex digits and a blank, so 0x4C becomes "4C ". The buffer of 4 holds
// just those three characters and the closing NUL.
std::string hex(const std::string& s) {
  std::string out;
  char b[4];
  // The unsigned char matters: where char is signed, 0xFC would reach %02X as a negative int and
  // print as FFFFFFFC, cut off by the small buffer.
  for (unsigned char c : s) {
    std::snprintf(b, sizeof b, "%02X ", c);
    out += b;
  }
  return out;
}

}  // namespace

// gtest finds PrintTo through the argument's own namespace and does not look into an unnamed one,
// so the unnamed namespace is closed before this and opened again below. The casts to int make the
// cell print as numbers even if its fields are char-sized.
void PrintTo(const Nachricht& n, std::ostream* os) {
  *os << n.tag << "(" << int(n.zelle.zeile) << "," << int(n.zelle.spalte) << ","
      << int(n.zelle.spieler) << ") \"" << n.text << "\" " << n.art;
}
void PrintTo(const Ablehnung& a, std::ostream* os) {
  *os << "Ablehnung: " << a.grund;
}

namespace {

TEST(NachrichtBauen, JedeNachrichtMitIhrenBytes) {
  // A cell is row, column, player, and goes out as three raw bytes in that order: {2, 7, 3}
  // becomes 02 07 03. Row 10 is the single byte 0A, not two digits.
  const Zellcode gelb27{2, 7, 3};
  const Zellcode pink1010{10, 10, 4};
  struct Fall {
    std::string gebaut;
    // A hex escape takes every hex digit that follows it, so "\x03" and "38+32=" must stay
    // separate literals; written as one, the escape would swallow the 38.
    std::string bytes;
  } faelle[] = {
      {WahlNachricht(gelb27, "38+32="),
       "\x57\x02\x07\x03"
       "38+32="s},
      {LoesungNachricht(gelb27), "\x4C\x02\x07\x03"s},
      {FehlerNachricht(gelb27), "\x46\x02\x07\x03"s},
      {LoesungNachricht(pink1010), "\x4C\x0A\x0A\x04"s},
      {StartNachricht(false, 100), "S100"s},
      {StartNachricht(true, 410), "T410"s},
      {EndeNachricht(), "X"s},
      {NameNachricht("Anna"), "NAnna"s},
      // Umlauts travel in Windows-1252; a character it lacks becomes "?".
      {NameNachricht("Jürgen"), "NJ\xFCrgen"s},
      {NameNachricht("Zoë €5 Ω"),
       "NZo\xEB \x80"
       "5 ?"s},
  };
  // Compared as hex, so that a failure shows control bytes readably.
  for (const Fall& f : faelle) EXPECT_EQ(hex(f.gebaut), hex(f.bytes));
}

// Expected "W", "L" or "F". Only "W" carries a task; the other two leave the text empty, and art
// keeps its default.
Nachricht zug(char tag, Zellcode z, std::string text = {}) {
  Nachricht n;
  n.tag = tag;
  n.zelle = z;
  n.text = std::move(text);
  return n;
}
Nachricht start(char tag, int32_t art) {
  Nachricht n;
  n.tag = tag;
  n.art = art;
  return n;
}
// The text is UTF-8, as the decoder hands it on, although the wire carries Windows-1252: the byte
// C4 in the stream above is the "Ä" of the expected "Änne".
Nachricht name(std::string text) {
  Nachricht n;
  n.tag = 'N';
  n.text = std::move(text);
  return n;
}

// A client's view of a whole game's bytes from the server, name last
// (a name takes every byte received so far).
const std::string kServerStrom = "S120"s +
                                 "\x57\x01\x05\x03"
                                 "(-12)+7="s +
                                 "\x46\x01\x05\x03"s +
                                 "\x57\x0A\x01\x03"
                                 "3*4="s +
                                 "\x4C\x0A\x01\x03"s + "X"s + "T410"s + "N\xC4nne"s;
// One entry for each message of kServerStrom, in the same order; a change to one needs the same
// change to the other. The name must stay last, since the test of the cuts drops the last entry.
const std::vector<Empfangen> kServerNachrichten = {
    start('S', 120),      zug('W', {1, 5, 3}, "(-12)+7="),
    zug('F', {1, 5, 3}),  zug('W', {10, 1, 3}, "3*4="),
    zug('L', {10, 1, 3}), Nachricht{'X', {}, {}, 0},
    start('T', 410),      name("Änne")};

TEST(Decoder, GanzerStromInEinemStueck) {
  Decoder d(Rolle::Client);
  EXPECT_EQ(d.lesen(kServerStrom), kServerNachrichten);
  // Nothing may be held back once the last message is complete.
  EXPECT_EQ(d.wartend(), 0u);
}

TEST(Decoder, JedeTeilungGibtDieselbenNachrichten) {
  // Every cut into two reads, and a read per byte: the name at the end
  // keeps its rule (it takes what has come), so it is left out of these
  // streams and checked whole.
  const std::string strom = kServerStrom.substr(0, kServerStrom.size() - 5);
  // The five bytes taken off the stream are "N", C4, "n", "n", "e", the whole name message, so its
  // entry at the end goes too.
  std::vector<Empfangen> erwartet(kServerNachrichten.begin(), kServerNachrichten.end() - 1);
  // Both ends count: cut 0 makes the first read empty, the last cut the second one. Cut 6 falls
  // inside the first "W", so the first read may give only the start message and the second must
  // finish the move.
  for (size_t schnitt = 0; schnitt <= strom.size(); ++schnitt) {
    Decoder d(Rolle::Client);
    auto a = d.lesen(strom.substr(0, schnitt));
    const auto b = d.lesen(strom.substr(schnitt));
    a.insert(a.end(), b.begin(), b.end());
    EXPECT_EQ(a, erwartet) << "Schnitt bei " << schnitt;
    EXPECT_EQ(d.wartend(), 0u);
  }
  // A fresh decoder gets one byte per read, so every message has to be put together across reads.
  Decoder d(Rolle::Client);
  std::vector<Empfangen> a;
  for (char ch : strom) {
    const auto teil = d.lesen(std::string(1, ch));
    a.insert(a.end(), teil.begin(), teil.end());
  }
  EXPECT_EQ(a, erwartet);
}

TEST(Decoder, UnvollstaendigeNachrichtWartet) {
  Decoder d(Rolle::Server);
  EXPECT_TRUE(d.lesen("\x57\x02\x07\x04"
                      "38+3"s)
                  .empty());
  // Tag, three cell bytes and the four characters "38+3" make 8. Without the "=" the end of the
  // task is not known, so all of it waits.
  EXPECT_EQ(d.wartend(), 8u);
  // "2=" completes the "W", which comes out alone; the two bytes of the "L" behind it wait for the
  // next read.
  EXPECT_EQ(d.lesen("2=\x4C\x02"s), (std::vector<Empfangen>{zug('W', {2, 7, 4}, "38+32=")}));
  EXPECT_EQ(d.lesen("\x07\x04"s), (std::vector<Empfangen>{zug('L', {2, 7, 4})}));
}

TEST(Decoder, NameWirdBereinigt) {
  Decoder d(Rolle::Server);
  // FC becomes "ü". Line ends, the control characters 01 and 7F, and 81, which has no character in
  // Windows-1252, are dropped.
  const auto e = d.lesen("NJ\xFCrgen\r\n\x01\x7F\x81"s);
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(std::get<Nachricht>(e[0]).text, "Jürgen");
  // Cut at 64 bytes.
  Decoder d2(Rolle::Server);
  // 101 bytes are the tag and 100 letters, well over the limit.
  std::string langerName(101, 'a');
  langerName[0] = 'N';
  const auto lang = d2.lesen(langerName);
  EXPECT_EQ(std::get<Nachricht>(lang.at(0)).text, std::string(64, 'a'));
}

// The client's name of the server ends before the first start message; a
// name in pieces is reported as it grows, never with the start's first bytes.
TEST(Decoder, NameEndetVorDemSpielstart) {
  // Each entry of lesungen is one read; erwartet holds the messages of all reads joined together.
  struct Fall {
    const char* name;
    std::vector<std::string> lesungen;
    std::vector<Empfangen> erwartet;
  };
  // An "S" or "T" alone does not end a name: in "SuSi T5a S999S310" only S310 does. With the start
  // split into "S1" and "00", the first read gives "Anna" without the "S1", which waits. A grown
  // name is reported again in full, "Jö" and then "Jörg", so the later one replaces the earlier.
  // An empty read reports no name again.
  const Fall faelle[] = {
      {"mit S", {"NJ\xF6rgS100"s}, {name("Jörg"), start('S', 100)}},
      {"mit T", {"NJ\xF6rgT410"s}, {name("Jörg"), start('T', 410)}},
      {"S und T im Namen", {"NSuSi T5a S999S310"s}, {name("SuSi T5a S999"), start('S', 310)}},
      {"in zwei Stuecken", {"NJ\xF6"s, "rgS100"s}, {name("Jö"), name("Jörg"), start('S', 100)}},
      {"Start zerteilt", {"NAnnaS1"s, "00"s}, {name("Anna"), start('S', 100)}},
      {"Name, Start und Zug",
       {"NAnnaS100\x57\x01\x01\x03"
        "1+1="s},
       {name("Anna"), start('S', 100), zug('W', {1, 1, 3}, "1+1=")}},
      {"Name allein", {"NAnna"s, ""s}, {name("Anna")}},
  };
  for (const Fall& f : faelle) {
    Decoder d(Rolle::Client);
    std::vector<Empfangen> alle;
    for (const std::string& l : f.lesungen) {
      const auto teil = d.lesen(l);
      alle.insert(alle.end(), teil.begin(), teil.end());
    }
    EXPECT_EQ(alle, f.erwartet) << f.name;
    EXPECT_EQ(d.wartend(), 0u) << f.name;
  }
  // The server still takes every byte of the client's name.
  Decoder server(Rolle::Server);
  EXPECT_EQ(server.lesen("NBenS100"s), (std::vector<Empfangen>{name("BenS100")}));
}

// Once a game has started on the connection, an "N" ends with its read: a
// long name in a game cannot take the moves of later reads for itself. A
// new connection waits for its first start again.
TEST(Decoder, NameImSpielEndetMitSeinerLesung) {
  Decoder d(Rolle::Client);
  std::vector<Empfangen> alle;
  // Gathers the results of all reads in one list, so the checks below see the order across reads.
  const auto lies = [&](const std::string& bytes) {
    const auto teil = d.lesen(bytes);
    alle.insert(alle.end(), teil.begin(), teil.end());
  };
  // The start behind the name puts the decoder into a running game; the reads below depend on
  // that.
  lies("NAnnaS100"s);
  // 100,000 bytes of name, in three reads.
  std::string langerName(60000, 'a');
  langerName[0] = 'N';
  // This read gives the one name message, cut to kMaxName. The two reads of plain "a" after it
  // begin with no known tag and give one refusal each.
  lies(langerName);
  lies(std::string(30000, 'a'));
  lies(std::string(10000, 'a'));
  lies(
      "\x57\x03\x04\x03"
      "2+2="s);
  lies("\x46\x03\x04\x03"s);
  std::vector<Empfangen> nachrichten;
  int ablehnungen = 0;
  // Refusals are only counted, so the test does not depend on the wording of their reasons.
  for (const Empfangen& e : alle) {
    if (std::holds_alternative<Ablehnung>(e))
      ++ablehnungen;
    else
      nachrichten.push_back(e);
  }
  // The name's rest in the later reads is no message.
  EXPECT_EQ(ablehnungen, 2);
  EXPECT_EQ(nachrichten,
            (std::vector<Empfangen>{name("Anna"), start('S', 100), name(std::string(kMaxName, 'a')),
                                    zug('W', {3, 4, 3}, "2+2="), zug('F', {3, 4, 3})}));
  EXPECT_EQ(d.wartend(), 0u);

  // After the reset a name may grow over several reads again: "rg" in the second read continues
  // "Jö" instead of being refused as it would be in a game.
  d.zuruecksetzen();
  EXPECT_EQ(d.lesen("NJ\xF6"s), (std::vector<Empfangen>{name("Jö")}));
  EXPECT_EQ(d.lesen("rgS120"s), (std::vector<Empfangen>{name("Jörg"), start('S', 120)}));
}

// One row of the table below. The name also becomes part of the gtest name, so it may hold only
// letters, digits and underscores. The role decides which player number is accepted.
struct AblehnungsFall {
  const char* name;
  Rolle rolle;
  std::string bytes;
  // What the read gives after the refusal: the messages behind it that are
  // still decoded (those of a dropped rest are not).
  std::vector<Empfangen> danach;
};

class DecoderAblehnung : public ::testing::TestWithParam<AblehnungsFall> {};

// The refusal must come first and give a reason, and no byte of the bad read may stay behind.
// Otherwise the "X" of the next read would be taken as part of the old message.
TEST_P(DecoderAblehnung, WirdAbgelehntUndVerbindungBleibt) {
  const AblehnungsFall& f = GetParam();
  Decoder d(f.rolle);
  const auto e = d.lesen(f.bytes);
  // Has to stop the test here: e[0] and e.begin() + 1 below need at least one entry.
  ASSERT_FALSE(e.empty());
  ASSERT_TRUE(std::holds_alternative<Ablehnung>(e[0])) << f.name;
  EXPECT_FALSE(std::get<Ablehnung>(e[0]).grund.empty());
  EXPECT_EQ(std::vector<Empfangen>(e.begin() + 1, e.end()), f.danach) << f.name;
  EXPECT_EQ(d.wartend(), 0u);
  // The decoder goes on with the next read.
  EXPECT_EQ(d.lesen("X"), (std::vector<Empfangen>{Nachricht{'X', {}, {}, 0}})) << f.name;
}

const std::string kL = "\x4C\x02\x02\x03"s;  // a good "L" of yellow behind a refused message

// What follows a refusal depends on whether the end of the bad message can be found. An unknown
// tag, or a task without "=" among its first 40 characters, drops the rest of the read, kL
// included. A bad row, column, player, task character or kind costs only that message, and kL is
// still decoded. A client accepts player 3, a server player 4. Literals with a zero byte need the
// s suffix, or they would end at that byte.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, DecoderAblehnung,
    ::testing::Values(
        AblehnungsFall{"unbekanntes_zeichen", Rolle::Client, "Q" + kL, {}},
        AblehnungsFall{"nullbyte", Rolle::Server, "\0"s + "\x4C\x02\x02\x04"s, {}},
        AblehnungsFall{"ziffer_statt_tag", Rolle::Client, "1" + kL, {}},
        AblehnungsFall{
            "w_ohne_gleich", Rolle::Client, "\x57\x02\x02\x03"s + std::string(41, '1') + kL, {}},
        AblehnungsFall{"w_gleich_zu_spaet",
                       Rolle::Client,
                       "\x57\x02\x02\x03"s + std::string(40, '1') + "=" + kL,
                       {}},
        AblehnungsFall{
            "zeile_null", Rolle::Client, "\x4C\x00\x02\x03"s + kL, {zug('L', {2, 2, 3})}},
        AblehnungsFall{
            "spalte_elf", Rolle::Client, "\x46\x02\x0B\x03"s + kL, {zug('L', {2, 2, 3})}},
        AblehnungsFall{"zeile_ziffer",
                       Rolle::Client,
                       "\x57\x32\x02\x03"
                       "1+1="s +
                           kL,
                       {zug('L', {2, 2, 3})}},
        AblehnungsFall{"eigene_farbe_beim_client",
                       Rolle::Client,
                       "\x4C\x02\x02\x04"s + kL,
                       {zug('L', {2, 2, 3})}},
        AblehnungsFall{"eigene_farbe_beim_server",
                       Rolle::Server,
                       "\x57\x02\x02\x03"
                       "1+1="s,
                       {}},
        AblehnungsFall{"farbe_fuenf", Rolle::Server, "\x46\x02\x02\x05"s, {}},
        AblehnungsFall{"aufgabe_steuerzeichen",
                       Rolle::Client,
                       "\x57\x02\x02\x03"
                       "1\n1="s +
                           kL,
                       {zug('L', {2, 2, 3})}},
        AblehnungsFall{"aufgabe_umlaut",
                       Rolle::Client,
                       "\x57\x02\x02\x03"
                       "\xE4="s +
                           kL,
                       {zug('L', {2, 2, 3})}},
        AblehnungsFall{"art_unbekannt", Rolle::Client, "S105" + kL, {zug('L', {2, 2, 3})}},
        AblehnungsFall{"art_keine_zahl", Rolle::Client, "T1x0" + kL, {zug('L', {2, 2, 3})}},
        AblehnungsFall{"art_mit_blank", Rolle::Client, "S 10" + kL, {zug('L', {2, 2, 3})}}),
    [](const auto& info) { return std::string(info.param.name); });

// A board with every field free (1) and no open move of the peer. In the rows below 2 is a chosen
// field, 3 a yellow and 4 a pink one.
Lage leereLage(Rolle rolle) {
  Lage l;
  l.rolle = rolle;
  for (auto& zeile : l.zustand)
    for (auto& z : zeile) z = 1;
  return l;
}

TEST(Pruefen, NachrichtGegenDasSpiel) {
  struct Fall {
    const char* name;
    Nachricht n;
    // Changes the empty board to the state the row needs before the message is checked.
    std::function<void(Lage&)> lage;
    bool abgelehnt;
  } faelle[] = {
      {"w_auf_freies_feld", zug('W', {3, 3, 4}, "1+1="), [](Lage&) {}, false},
      {"w_auf_gewaehltes_feld", zug('W', {3, 3, 4}, "1+1="), [](Lage& l) { l.zustand[3][3] = 2; },
       false},
      {"w_auf_gelbes_feld", zug('W', {3, 3, 4}, "1+1="), [](Lage& l) { l.zustand[3][3] = 3; },
       true},
      {"w_auf_pinkes_feld", zug('W', {3, 3, 4}, "1+1="), [](Lage& l) { l.zustand[3][3] = 4; },
       true},
      {"l_ohne_offenes_w", zug('L', {3, 3, 4}), [](Lage&) {}, true},
      {"l_fuer_offenes_w", zug('L', {3, 3, 4}),
       [](Lage& l) {
         // An "L" or "F" is accepted only for the cell of the peer's open "W".
         l.offenerPeerZug = Zellcode{3, 3, 4};
       },
       false},
      {"f_fuer_anderes_feld", zug('F', {3, 4, 4}),
       [](Lage& l) {
         // The open move is in column 3, the "F" names column 4, so it is refused.
         l.offenerPeerZug = Zellcode{3, 3, 4};
       },
       true},
      {"s_ohne_spiel", start('S', 100), [](Lage&) {}, false},
      {"x_ohne_spiel", Nachricht{'X', {}, {}, 0}, [](Lage&) {}, false},
  };
  for (const Fall& f : faelle) {
    // A new board for each row, so that no change carries over to the next.
    Lage l = leereLage(Rolle::Server);
    f.lage(l);
    // pruefen returns a value when it refuses and nothing when the message fits.
    EXPECT_EQ(pruefen(f.n, l).has_value(), f.abgelehnt) << f.name;
  }
  // A game start while the client's game window is open.
  Lage client = leereLage(Rolle::Client);
  // The same start is checked twice and only the window differs, so the window alone decides.
  client.spielfensterOffen = true;
  EXPECT_TRUE(pruefen(start('T', 300), client).has_value());
  client.spielfensterOffen = false;
  EXPECT_FALSE(pruefen(start('T', 300), client).has_value());
}

TEST(Adresse, DottedIPv4) {
  struct Fall {
    const char* text;
    std::optional<uint32_t> wert;
  } faelle[] = {
      {"127.0.0.1", 0x7F000001u},
      {" 192.168.1.20 ", 0xC0A80114u},
      {"0.0.0.0", 0u},
      {"255.255.255.255", ~0u},
      {"256.1.1.1", std::nullopt},
      {"1.2.3", std::nullopt},
      {"1.2.3.4.5", std::nullopt},
      {"1..3.4", std::nullopt},
      {"a.b.c.d", std::nullopt},
      {"localhost", std::nullopt},
      {"", std::nullopt},
      {"1.2.3.0004", std::nullopt},
      {"1.2.3.4x", std::nullopt},
      {"-1.2.3.4", std::nullopt},
  };
  for (const Fall& f : faelle) EXPECT_EQ(IPv4Lesen(f.text), f.wert) << f.text;
}

TEST(Adresse, PraefixUndEigeneAdresse) {
  // The prefix runs up to and including the last dot; text that is no address gives an empty one.
  EXPECT_EQ(AdressPraefix("192.168.1.20"), "192.168.1.");
  EXPECT_EQ(AdressPraefix("10.0.0.7"), "10.0.0.");
  EXPECT_EQ(AdressPraefix("abc"), "");
  EXPECT_EQ(AdressPraefix(""), "");
  // A Debian host name resolves to 127.0.1.1: the network address is shown.
  EXPECT_EQ(AdresseWaehlen({"127.0.1.1", "127.0.0.1", "10.1.2.3", "192.168.0.5"}), "10.1.2.3");
  EXPECT_EQ(AdresseWaehlen({"127.0.1.1"}), "127.0.0.1");
  EXPECT_EQ(AdresseWaehlen({}), "127.0.0.1");
}

}  // namespace
}  // namespace zw::netz
