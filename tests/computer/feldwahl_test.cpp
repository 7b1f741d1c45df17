// The rule list of the move choice, its single rules and its open cases.
#include <gtest/gtest.h>

#include "computer/regeln.h"
#include "hilfen.h"

namespace zw {
namespace {

using test::FeldAus;
using test::FeldVoll;
using test::KonstantZufall;
using test::RC;
using test::SkriptZufall;

// Row and column from 1. TZiel lists them the other way round: {5, 7} belongs to cell (7, 5).
struct Z {
  int r, c;
};

// Number of U draws the rating makes on this board (independent of their values).
int BewertungsZiehungen(const TFeld& brett, int32_t akt) {
  // The rating runs on a field of its own, so counting leaves nothing behind for the real call.
  // Whether a cell draws is settled before its random bonus, which is why the constant 0.5 gives
  // the right count.
  TSuchfeld such;
  KonstantZufall z(0.5);
  FelderBewerten(brett, such, akt, akt == kGelb ? kPink : kGelb, z);
  return z.ziehungen;
}

// Script: first the given numbers, then one U of `u` for each draw of the
// rating on this board.
SkriptZufall MitBewertung(const std::vector<double>& vorher, const TFeld& brett, int32_t akt,
                          const std::vector<double>& danach = {}) {
  // The count must be exact: a missing number fails the draw, and Waehlen expects none to be left
  // over. A 0.5 adds no random bonus, so the ratings stay predictable. `danach` feeds the rules
  // that draw after the rating.
  SkriptZufall z(vorher);
  for (int i = BewertungsZiehungen(brett, akt); i > 0; --i) z.dazu(0.5);
  for (double u : danach) z.dazu(u);
  return z;
}

// Both the program's choice and the reference choice, on copies of the same
// state; they must agree, and the result of the first is returned.
struct Wahl {
  // 0/0 means that no cell was found. cs is the state after the move, with the raised ZugNummer
  // and any moved targets.
  uint16_t r = 0, c = 0;
  std::vector<std::string> texte;
  Computerspieler cs;
};

template <typename Quelle>
Wahl Waehlen(const Computerspieler& cs0, const TFeld& brett0, int32_t akt, const Quelle& zufall0) {
  // Both runs start from copies, including the random source, so they see the same numbers from
  // the same position.
  Wahl w[2];
  for (int i = 0; i < 2; ++i) {
    w[i].cs = cs0;
    TFeld brett = brett0;
    TSuchfeld such;
    Quelle zufall = zufall0;
    auto anzeige = [&](const std::string& t) { w[i].texte.push_back(t); };
    (i == 0 ? FeldWaehlen : literal::FeldWaehlen)(w[i].cs, brett, such, akt, zufall, w[i].r, w[i].c,
                                                  anzeige);
    // Rules may try out stones on the board, but must take them back before returning.
    EXPECT_EQ(brett, brett0);
    // Only a script can be used up; this check catches a rule that draws less often than expected.
    if constexpr (std::is_same_v<Quelle, SkriptZufall>) {
      EXPECT_EQ(zufall.uebrig(), 0u);
    }
  }
  // Cell and texts are compared between the two runs, cs is not: tests that care about ZugNummer
  // or the targets check them on the returned first run.
  EXPECT_EQ(RC(w[0].r, w[0].c), RC(w[1].r, w[1].c));
  EXPECT_EQ(w[0].texte, w[1].texte);
  return w[0];
}

TEST(FeldWaehlen, ErsterZugInDerMitte) {
  Computerspieler cs;
  // A first move draws row and column as offsets from 5, so 1 and 0 give (6, 5).
  const Wahl w = Waehlen(cs, TFeld::leer(), kGelb, SkriptZufall{1, 0});
  EXPECT_EQ(RC(w.r, w.c), RC(6, 5));
  EXPECT_EQ(w.cs.ZugNummer[Farbe::Gelb], 1);
  EXPECT_EQ(w.cs.ZugNummer[Farbe::Pink], 0);
  EXPECT_EQ(w.cs.Gegner, kPink);
}

TEST(FeldWaehlen, ErsterZugPinkZiehtBisZurFreienMitte) {
  Computerspieler cs;
  TFeld brett = TFeld::leer();
  brett(5, 5) = kGelb;
  // The pair 0, 0 hits the taken (5, 5) and is thrown away; 0, 1 gives (5, 6).
  const Wahl w = Waehlen(cs, brett, kPink, SkriptZufall{0, 0, 0, 1});
  EXPECT_EQ(RC(w.r, w.c), RC(5, 6));
  EXPECT_EQ(w.cs.Gegner, kGelb);
}

TEST(FeldWaehlen, MitteBesetztZiehtIrgendeinFreiesFeld) {
  Computerspieler cs;
  TFeld brett = TFeld::leer();
  for (Z z : {Z{5, 5}, Z{6, 6}, Z{1, 1}}) brett(z.r, z.c) = kGelb;
  for (Z z : {Z{5, 6}, Z{6, 5}}) brett(z.r, z.c) = kPink;
  // With all four centre cells taken, the offsets count from 1 over the whole board: 0, 0 is the
  // taken (1, 1), then 2, 3 gives (3, 4).
  const Wahl w = Waehlen(cs, brett, kPink, SkriptZufall{0, 0, 2, 3});
  EXPECT_EQ(RC(w.r, w.c), RC(3, 4));
}

TEST(FeldWaehlen, EroeffnungBisZumOffenenFeld) {
  // Yellow alone: centre, the two bridge targets, then an open cell.
  Computerspieler cs;
  TFeld brett = TFeld::leer();
  const std::vector<std::pair<std::vector<double>, Z>> zuege = {
      {{0, 0}, {5, 5}},
      {{}, {7, 5}},
      {{}, {4, 5}},
      // Fourth move: (5, 4) touches (5, 5), (9, 9) is open; the rating runs
      // all the same.
      {{4, 3, 8, 8}, {9, 9}},
  };
  for (const auto& [skript, ziel] : zuege) {
    // ZugNummer counts finished moves, so 3 stands before the fourth. Its open-cell numbers come
    // ahead of the rating's draws, and the second and third move draw nothing.
    const SkriptZufall zufall =
        cs.ZugNummer[Farbe::Gelb] == 3 ? MitBewertung(skript, brett, kGelb) : SkriptZufall(skript);
    const Wahl w = Waehlen(cs, brett, kGelb, zufall);
    ASSERT_EQ(RC(w.r, w.c), RC(ziel.r, ziel.c));
    // State and board are carried on together; the next move builds on the targets stored here.
    cs = w.cs;
    brett(w.r, w.c) = kGelb;
  }
  EXPECT_EQ(cs.ZugNummer[Farbe::Gelb], 4);
  EXPECT_EQ(cs.Ziel1[Farbe::Gelb], (TZiel{5, 7}));
  EXPECT_EQ(cs.Ziel2[Farbe::Gelb], (TZiel{5, 4}));
}

TEST(FeldWaehlen, VollesBrettGibtNullInJederPhase) {
  TFeld gemischt;
  for (int r = 1; r <= 10; ++r)
    for (int c = 1; c <= 10; ++c)
      gemischt(r, c) = (r + 2 * c) % 3 == 0 ? kGewaehlt : (r + c) % 2 ? kGelb : kPink;
  for (const TFeld& brett : {FeldVoll(kGewaehlt), FeldVoll(kGelb), gemischt})
    for (int32_t akt : {kGelb, kPink})
      for (int32_t vorher : {0, 1, 2, 3, 4, 9}) {
        SCOPED_TRACE(testing::Message() << "akt " << akt << " ZugNummer " << vorher);
        Computerspieler cs;
        cs.ZugNummer[*farbeVon(akt)] = vorher;
        const Wahl w = Waehlen(cs, brett, akt, KonstantZufall(0.3));
        EXPECT_EQ(RC(w.r, w.c), RC(0, 0));
        EXPECT_EQ(w.cs.ZugNummer[*farbeVon(akt)], vorher + 1);
      }
}

TEST(FeldWaehlen, SiegFeldAbDemSechstenZug) {
  TFeld brett = TFeld::leer();
  for (int r = 1; r <= 9; ++r) brett(r, 1) = kGelb;
  // Fourth and fifth move: the open cell comes first.
  Computerspieler cs;
  cs.ZugNummer[Farbe::Gelb] = 3;
  // The numbers 4, 4 give the open cell (5, 5), although (10, 1) would win at once. With the
  // counter at 5 the winning cell is taken.
  const Wahl offen = Waehlen(cs, brett, kGelb, MitBewertung({4, 4}, brett, kGelb));
  EXPECT_EQ(RC(offen.r, offen.c), RC(5, 5));
  cs.ZugNummer[Farbe::Gelb] = 5;
  const Wahl w = Waehlen(cs, brett, kGelb, KonstantZufall(0.5));
  EXPECT_EQ(RC(w.r, w.c), RC(10, 1));
}

TEST(FeldWaehlen, BlocktPinksErstesSiegfeld) {
  // Pink wins with (5, 5) or (6, 5); yellow takes the first in reading order.
  const TFeld brett = FeldAus({
      "..........",
      "..........",
      "..........",
      "..........",
      ".....PPPPP",
      "PPPP......",
      "..........",
      "..........",
      "..........",
      "..........",
  });
  // (5, 5) touches both (5, 6) and (6, 4), and (6, 5) touches (5, 6) and (6, 4) too, so either one
  // closes pink's chain. Yellow has no stones and thus no win of its own to prefer.
  Computerspieler cs;
  cs.ZugNummer[Farbe::Gelb] = 7;
  const Wahl w = Waehlen(cs, brett, kGelb, KonstantZufall(0.5));
  EXPECT_EQ(RC(w.r, w.c), RC(5, 5));
}

TEST(FeldWaehlen, EigenerSiegVorBlockade) {
  TFeld brett = TFeld::leer();
  for (int c = 1; c <= 9; ++c) brett(3, c) = kPink;
  for (int r = 2; r <= 10; ++r) brett(r, 10) = kGelb;
  Computerspieler cs;
  cs.ZugNummer[Farbe::Gelb] = 7;
  const Wahl w = Waehlen(cs, brett, kGelb, KonstantZufall(0.5));
  EXPECT_EQ(RC(w.r, w.c), RC(1, 10));
}

// Do-Zug: yellow holds column 3 from row 1 to 8; taking (9, 2) or (9, 3)
// leaves one winning cell in row 10 each.
class DoZugTest : public ::testing::Test {
 protected:
  // With (9, 2) added, the first winning cell in reading order is (10, 1); with (9, 3) it is (10,
  // 2). These are the two cells whose Angriff the tests set.
  TFeld brett = [] {
    TFeld f = TFeld::leer();
    for (int r = 1; r <= 8; ++r) f(r, 3) = kGelb;
    return f;
  }();
  TSuchfeld such;

  // Runs both implementations on the same ratings. The texts matter as much as the cell: one
  // appears each time a candidate is accepted, so they show the path to the result.
  void Pruefe(int32_t a101, int32_t a102, bool ok, Z ziel, std::vector<std::string> texte) {
    such(10, 1).Angriff = a101;
    such(10, 2).Angriff = a102;
    for (int i = 0; i < 2; ++i) {
      uint16_t r = 0, c = 0;
      std::vector<std::string> t;
      auto anzeige = [&](const std::string& s) { t.push_back(s); };
      const bool gefunden = i == 0 ? DoZug(brett, such, r, c, kGelb, anzeige)
                                   : literal::DoZug(brett, such, r, c, kGelb, anzeige);
      EXPECT_EQ(gefunden, ok);
      EXPECT_EQ(RC(r, c), RC(ziel.r, ziel.c));
      EXPECT_EQ(t, texte);
    }
  }
};

TEST_F(DoZugTest, GleicheWerteNimmtDenSpaeteren) {
  // An equal rating replaces the earlier candidate, so both are announced and (10, 2) remains.
  Pruefe(0, 0, true, {10, 2}, {"Do-Zug: Z=10 S=1", "Do-Zug: Z=10 S=2"});
}
TEST_F(DoZugTest, HoehererWertBleibt) {
  // 3 does not reach 5, so the second candidate is neither taken nor announced.
  Pruefe(5, 3, true, {10, 1}, {"Do-Zug: Z=10 S=1"});
}
TEST_F(DoZugTest, NegativerWertNie) {
  // A ruled-out target cell is no candidate even when nothing else exists; row and column stay
  // 0/0.
  Pruefe(-1, -1, false, {0, 0}, {});
}
TEST_F(DoZugTest, NurDerNichtNegative) {
  Pruefe(-1, 0, true, {10, 2}, {"Do-Zug: Z=10 S=2"});
}

TEST(FeldWaehlen, DoZugTexteNurMitAnzeige) {
  TFeld brett = TFeld::leer();
  for (int r = 1; r <= 8; ++r) brett(r, 3) = kGelb;
  Computerspieler cs;
  cs.ZugNummer[Farbe::Gelb] = 6;
  // Here the ratings come from the board itself: (10, 1) and (10, 2) have no taken neighbour, both
  // rate 0, and the later one wins as in the tie above.
  const Wahl w = Waehlen(cs, brett, kGelb, KonstantZufall(0.5));
  EXPECT_EQ(RC(w.r, w.c), RC(10, 2));
  EXPECT_EQ(w.texte, (std::vector<std::string>{"Do-Zug: Z=10 S=1", "Do-Zug: Z=10 S=2"}));
  // Without a receiver the same cell comes out.
  TSuchfeld such;
  KonstantZufall z(0.5);
  uint16_t r = 0, c = 0;
  cs.ZugNummer[Farbe::Gelb] = 6;
  FeldWaehlen(cs, brett, such, kGelb, z, r, c);
  EXPECT_EQ(RC(r, c), RC(10, 2));
}

TEST(FeldWaehlen, RandSicherungMitText) {
  TFeld brett = TFeld::leer();
  brett(4, 2) = kPink;
  brett(5, 5) = kGelb;
  Computerspieler cs;
  cs.ZugNummer[Farbe::Gelb] = 5;
  // Pink at (4, 2) threatens column 1, and the first protecting cell is (5, 1). The rule answers
  // before any target is followed or a best cell is sought.
  const Wahl w = Waehlen(cs, brett, kGelb, KonstantZufall(0.5));
  EXPECT_EQ(RC(w.r, w.c), RC(5, 1));
  EXPECT_EQ(w.texte, std::vector<std::string>{"Rand-Sicherung: Z=5 S=1"});
}

// Yellow's follow-up: drawn only while no rule has given a cell, Ziel1 first.
TEST(FeldWaehlen, ZielSichernJeNachZiehung) {
  TFeld brett = TFeld::leer();
  for (Z z : {Z{5, 5}, Z{7, 5}, Z{4, 5}}) brett(z.r, z.c) = kGelb;
  for (Z z : {Z{8, 4}, Z{3, 4}}) brett(z.r, z.c) = kPink;
  Computerspieler cs;
  cs.ZugNummer[Farbe::Gelb] = 5;
  cs.Ziel1[Farbe::Gelb] = {5, 7};
  cs.Ziel2[Farbe::Gelb] = {5, 4};
  auto skript = [&](const std::vector<double>& danach) {
    return MitBewertung({}, brett, kGelb, danach);
  };
  // The number after the rating's draws decides on Ziel1: 0.3 follows it from (7, 5) down to (8,
  // 5), and only this target moves. cs and brett are not written back, so all three calls start
  // alike.
  Wahl w = Waehlen(cs, brett, kGelb, skript({0.3}));
  EXPECT_EQ(RC(w.r, w.c), RC(8, 5));
  EXPECT_EQ(w.cs.Ziel1[Farbe::Gelb], (TZiel{5, 8}));
  EXPECT_EQ(w.cs.Ziel2[Farbe::Gelb], (TZiel{5, 4}));

  // 0.7 declines Ziel1, then 0.3 accepts Ziel2 and extends it upwards from (4, 5) to (3, 5).
  w = Waehlen(cs, brett, kGelb, skript({0.7, 0.3}));
  EXPECT_EQ(RC(w.r, w.c), RC(3, 5));
  EXPECT_EQ(w.cs.Ziel1[Farbe::Gelb], (TZiel{5, 7}));
  EXPECT_EQ(w.cs.Ziel2[Farbe::Gelb], (TZiel{5, 3}));

  // Neither: the best-rated cell (one more draw for its scan direction).
  w = Waehlen(cs, brett, kGelb, skript({0.7, 0.7, 0.3}));
  EXPECT_NE(RC(w.r, w.c), RC(8, 5));
  EXPECT_NE(RC(w.r, w.c), RC(3, 5));
  EXPECT_EQ(w.cs.Ziel1[Farbe::Gelb], (TZiel{5, 7}));
  EXPECT_EQ(w.cs.Ziel2[Farbe::Gelb], (TZiel{5, 4}));
}

// The last resort: no rule and no rating gives a cell.
class LetzteZiehung : public ::testing::Test {
 protected:
  // Everything chosen (state 2) but a yellow ring around the free (5, 5):
  // its own mask 63 rates -1, and no rule applies.
  TFeld brett = [] {
    TFeld f = FeldVoll(kGewaehlt);
    f(5, 5) = kFrei;
    // The ring must be laid after the fill, which would otherwise overwrite it.
    for (const Nachbar& n : kNachbarn) f(5 + n.dr, 5 + n.dc) = kGelb;
    return f;
  }();
  Computerspieler cs = [] {
    Computerspieler c;
    c.ZugNummer[Farbe::Gelb] = 9;
    return c;
  }();
};

TEST_F(LetzteZiehung, NurGesperrteFelderGibtIrgendeinFreies) {
  // Ziel1, Ziel2, BestesFeld draw U; then (1, 1) is taken, (5, 5) is free.
  const Wahl w = Waehlen(cs, brett, kGelb, SkriptZufall{0.9, 0.9, 0.3, 0, 0, 4, 4});
  EXPECT_EQ(RC(w.r, w.c), RC(5, 5));
}

TEST_F(LetzteZiehung, UeberspringtGesperrtesFeld) {
  brett(1, 1) = kFrei;  // rated 0: too low for BestesFeld, but not ruled out
  // Now a free cell that is not ruled out exists, so (5, 5) from 4, 4 is passed over, (10, 10) is
  // taken, and 0, 0 finally gives (1, 1).
  const Wahl w = Waehlen(cs, brett, kGelb, SkriptZufall{0.9, 0.9, 0.3, 4, 4, 9, 9, 0, 0});
  EXPECT_EQ(RC(w.r, w.c), RC(1, 1));
}

TEST(OffenesFeld, NurInnenMitSechsFreienNachbarn) {
  TFeld brett = TFeld::leer();
  brett(5, 6) = kGelb;
  // (1, 5), (5, 10), (5, 5) next to yellow, then (8, 8).
  SkriptZufall zufall{0, 4, 4, 9, 4, 4, 7, 7};
  uint16_t r = 0, c = 0;
  EXPECT_TRUE(OffenesFeld(brett, zufall, r, c));
  EXPECT_EQ(RC(r, c), RC(8, 8));
  EXPECT_EQ(zufall.uebrig(), 0u);
}

TEST(OffenesFeld, OhneOffenesFeldKeineZiehung) {
  TFeld brett = TFeld::leer();
  // Every row from 2 to 9 is either taken or borders on a taken one, so no cell is open. This must
  // be found out before drawing, since the empty script allows no draw. The old 3/3 is replaced by
  // 0/0.
  for (int r : {2, 4, 6, 8})
    for (int c = 1; c <= 10; ++c) brett(r, c) = kGewaehlt;
  SkriptZufall zufall;
  uint16_t r = 3, c = 3;
  EXPECT_FALSE(OffenesFeld(brett, zufall, r, c));
  EXPECT_EQ(RC(r, c), RC(0, 0));
}

struct RandFall {
  const char* name;
  int32_t fuer;  // the colour protecting its edges
  std::vector<Z> pink, gelb, gewaehlt;
  bool ok;
  Z feld;  // on false: the last candidate tried (0/0: none)
};

class RandSicherungTest : public ::testing::TestWithParam<RandFall> {};

TEST_P(RandSicherungTest, Kandidat) {
  const RandFall& f = GetParam();
  TFeld brett = TFeld::leer();
  for (Z z : f.pink) brett(z.r, z.c) = kPink;
  for (Z z : f.gelb) brett(z.r, z.c) = kGelb;
  for (Z z : f.gewaehlt) brett(z.r, z.c) = kGewaehlt;
  uint16_t r = 0, c = 0;
  // On failure the two functions may still leave a tried cell in r and c, so only the return value
  // tells whether it is usable.
  const bool ok = f.fuer == kGelb ? RandSicherungGelb(brett, r, c) : RandSicherungPink(brett, r, c);
  EXPECT_EQ(ok, f.ok);
  EXPECT_EQ(RC(r, c), RC(f.feld.r, f.feld.c));
}

// For yellow, A and B answer pink one column from the edge (columns 2 and 9), C and D two columns
// away (3 and 8); for pink the same holds with rows. A at (4, 2) tries (5, 1), then (4, 1). Rows
// are held on the board: at (10, 2) both tries become (10, 1), and D at (1, 8) gives (1, 10).
// Board rows come first, then the letters: (3, 9) is answered before (7, 2), and A before B within
// row 4.
INSTANTIATE_TEST_SUITE_P(
    Faelle, RandSicherungTest,
    ::testing::Values(
        RandFall{"A", kGelb, {{4, 2}}, {}, {}, true, {5, 1}},
        RandFall{"AZweiterKandidat", kGelb, {{4, 2}}, {{5, 1}}, {}, true, {4, 1}},
        RandFall{"ANichtNebenPinkAmRand", kGelb, {{4, 2}, {4, 1}}, {}, {}, false, {0, 0}},
        RandFall{"ALetzteZeile", kGelb, {{10, 2}}, {{10, 1}}, {}, false, {10, 1}},
        RandFall{"B", kGelb, {{5, 9}}, {}, {}, true, {4, 10}},
        RandFall{"BErsteZeileZweimal", kGelb, {{1, 9}}, {{1, 10}}, {}, false, {1, 10}},
        RandFall{"C", kGelb, {{5, 3}}, {}, {}, true, {6, 1}},
        RandFall{"CLetzteZeile", kGelb, {{10, 3}}, {}, {}, true, {10, 1}},
        RandFall{"CNichtBeiGewaehltemFeld", kGelb, {{5, 3}}, {}, {{5, 1}}, false, {0, 0}},
        RandFall{"D", kGelb, {{5, 8}}, {}, {}, true, {4, 10}},
        RandFall{"DErsteZeile", kGelb, {{1, 8}}, {}, {}, true, {1, 10}},
        RandFall{"ZeilenInReihenfolge", kGelb, {{7, 2}, {3, 9}}, {}, {}, true, {2, 10}},
        RandFall{"MusterInReihenfolge", kGelb, {{4, 2}, {4, 9}}, {}, {}, true, {5, 1}},
        RandFall{"PinkA", kPink, {}, {{2, 4}}, {}, true, {1, 5}},
        RandFall{"PinkAZweiterKandidat", kPink, {{1, 5}}, {{2, 4}}, {}, true, {1, 4}},
        RandFall{"PinkB", kPink, {}, {{9, 4}}, {}, true, {10, 3}},
        RandFall{"PinkC", kPink, {}, {{3, 6}}, {}, true, {1, 7}},
        RandFall{"PinkD", kPink, {}, {{8, 5}}, {}, true, {10, 4}},
        RandFall{"PinkSiehtPinkNicht", kPink, {{2, 4}, {8, 5}}, {}, {}, false, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SiegFeld, LiteralLaesstBrettUnveraendert) {
  TFeld brett = TFeld::leer();
  for (int r = 1; r <= 9; ++r) brett(r, 4) = kGelb;
  brett(10, 2) = kGewaehlt;
  const TFeld vorher = brett;
  TSuchfeld such;
  // The literal version gets the search field as a parameter; this value shows that the ratings in
  // it survive.
  such(3, 3).Angriff = 42;
  uint16_t r = 0, c = 0;
  EXPECT_TRUE(literal::SiegFeld(brett, such, r, c, kGelb));
  // (10, 3) and (10, 4) both touch (9, 4) and would win; the first in reading order is returned.
  EXPECT_EQ(RC(r, c), RC(10, 3));
  EXPECT_EQ(brett, vorher);
  EXPECT_EQ(such(3, 3).Angriff, 42);
  uint16_t fr = 0, fc = 0;
  EXPECT_TRUE(SiegFeld(brett, fr, fc, kGelb));
  EXPECT_EQ(RC(fr, fc), RC(10, 3));
  // No win for pink: the cell stays as it was.
  fr = 7;
  EXPECT_FALSE(SiegFeld(brett, fr, fc, kPink));
  EXPECT_EQ(RC(fr, fc), RC(7, 3));
}

}  // namespace
}  // namespace zw
