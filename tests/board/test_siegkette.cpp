// The winning chain for the outline after a win, and the keyboard's steps
// over the board.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "board/spiel.h"
#include "board/suche.h"

namespace zw {
namespace {

// Ten lines of ten characters: '.' free, '2' chosen, 'G' yellow, 'P' pink.
TFeld feld(const std::vector<std::string>& zeilen) {
  TFeld f = TFeld::leer();
  for (int r = 1; r <= 10; ++r)
    for (int c = 1; c <= 10; ++c) {
      const char ch = zeilen[r - 1][c - 1];
      f(r, c) = ch == 'G' ? kGelb : ch == 'P' ? kPink : ch == '2' ? kGewaehlt : kFrei;
    }
  return f;
}

bool Nachbarn(TZellort a, TZellort b) {
  for (const Nachbar& n : kNachbarn)
    if (a.Zeile + n.dr == b.Zeile && a.Spalte + n.dc == b.Spalte) return true;
  return false;
}

// What the outline must show: the winner's cells, each joined to the next,
// from its first edge to its second.
void PruefeKette(const TFeld& f, int32_t sieger, const std::vector<TZellort>& kette,
                 const std::string& name) {
  ASSERT_FALSE(kette.empty()) << name;
  for (size_t i = 0; i < kette.size(); ++i) {
    EXPECT_EQ(f(kette[i].Zeile, kette[i].Spalte), sieger) << name << " cell " << i;
    if (i > 0) {
      EXPECT_TRUE(Nachbarn(kette[i - 1], kette[i])) << name << " cell " << i;
    }
  }
  const TZellort a = kette.front();
  const TZellort b = kette.back();
  if (sieger == kGelb) {
    EXPECT_EQ(a.Zeile, 1) << name;
    EXPECT_EQ(b.Zeile, 10) << name;
  } else {
    EXPECT_EQ(a.Spalte, 1) << name;
    EXPECT_EQ(b.Spalte, 10) << name;
  }
}

TEST(SiegKette, GewonneneBretter) {
  struct Fall {
    const char* name;
    TFeld f;
    int32_t sieger;
    size_t laenge;  // of a shortest chain
  };
  const Fall faelle[] = {
      {"gelbe Spalte",
       feld({"...G......", "...G......", "...G......", "...G......", "...G......", "...G......",
             "...G......", "...G......", "...G......", "...G......"}),
       kGelb, 10},
      // The long way round and a short cut: the chain takes the short cut.
      {"Umweg mit Abkuerzung",
       feld({"G.........", "G.GGGG....", "G.G..G....", "GGG..G....", "GG...G....", "G.GGGG....",
             "G.G.......", "G.GGGGGG..", "G......G..", "G.....G..."}),
       kGelb, 10},
      {"Umweg",
       feld({"G.........", "G.GGGG....", "G.G..G....", "GGG..G....", ".....G....", "..GGGG....",
             "..G.......", "..GGGGGG..", ".......G..", "......G..."}),
       kGelb, 0},
      {"pinke Reihe mit Ast",
       feld({"..........", "..........", "....P.....", "....P.....", "PPPPPPPPPP", "..........",
             "..........", "..........", "..........", ".........."}),
       kPink, 10},
      // A step down costs one cell more than a straight row.
      {"pinke Stufe",
       feld({"..........", "..........", "..........", "..........", "PPPP......", "...PPPPPPP",
             "..........", "..........", "..........", ".........."}),
       kPink, 11},
      {"volles Brett",
       feld({"GPGPGPGPGP", "PGPGPGPGPG", "GPGPGPGPGP", "PGPGPGPGPG", "GPGPGPGPGP", "PGPGPGPGPG",
             "GPGPGPGPGP", "PGPGPGPGPG", "GPGPGPGPGP", "PGPGPGPGPG"}),
       0, 0},
  };
  for (const Fall& f : faelle) {
    TSuchfeld such;
    const int32_t sieger = Gewonnen(f.f, such, kGelb) ? kGelb : kPink;
    if (f.sieger != 0) {
      EXPECT_EQ(sieger, f.sieger) << f.name;
    }
    ASSERT_TRUE(Gewonnen(f.f, such, sieger)) << f.name;
    const std::vector<TZellort> kette = SiegKette(f.f, sieger);
    PruefeKette(f.f, sieger, kette, f.name);
    if (f.laenge) {
      EXPECT_EQ(kette.size(), f.laenge) << f.name;
    }
    // The loser has no chain.
    EXPECT_TRUE(SiegKette(f.f, sieger == kGelb ? kPink : kGelb).empty()) << f.name;
  }
}

TEST(SiegKette, KeineOhneSiegUndFuerAndereCodes) {
  const TFeld f = feld({"...G......", "...G......", "...G......", "...G......", "...2......",
                        "...G......", "...G......", "...G......", "...G......", "...G......"});
  EXPECT_TRUE(SiegKette(f, kGelb).empty());
  EXPECT_TRUE(SiegKette(TFeld::leer(), kPink).empty());
  for (int32_t code : {0, 1, 2, 5}) EXPECT_TRUE(SiegKette(f, code).empty()) << code;
}

// Full random boards always hold exactly one winner; its chain is found
// whenever the connection search says it has won.
TEST(SiegKette, ZufaelligeVolleBretter) {
  std::mt19937 g(19);
  for (int i = 0; i < 500; ++i) {
    TFeld f = TFeld::leer();
    for (int r = 1; r <= 10; ++r)
      for (int c = 1; c <= 10; ++c) f(r, c) = static_cast<uint8_t>(g() % 2 ? kGelb : kPink);
    TSuchfeld such;
    const int32_t sieger = Gewonnen(f, such, kGelb) ? kGelb : kPink;
    PruefeKette(f, sieger, SiegKette(f, sieger), "Brett " + std::to_string(i));
  }
}

TEST(FokusSchritt, EckenUndRaender) {
  struct Fall {
    TZellort von;
    Pfeil pfeil;
    TZellort nach;
  };
  const Fall faelle[] = {
      {{1, 1}, Pfeil::Links, {1, 1}},      {{1, 1}, Pfeil::Hoch, {1, 1}},
      {{1, 1}, Pfeil::Rechts, {1, 2}},     {{1, 1}, Pfeil::Runter, {2, 1}},
      {{1, 10}, Pfeil::Rechts, {1, 10}},   {{1, 10}, Pfeil::Hoch, {1, 10}},
      {{1, 10}, Pfeil::Runter, {2, 10}},   {{10, 1}, Pfeil::Links, {10, 1}},
      {{10, 1}, Pfeil::Runter, {10, 1}},   {{10, 1}, Pfeil::Hoch, {9, 1}},
      {{10, 10}, Pfeil::Rechts, {10, 10}}, {{10, 10}, Pfeil::Runter, {10, 10}},
      {{10, 10}, Pfeil::Links, {10, 9}},   {{5, 1}, Pfeil::Links, {5, 1}},
      {{5, 10}, Pfeil::Rechts, {5, 10}},   {{1, 5}, Pfeil::Hoch, {1, 5}},
      {{10, 5}, Pfeil::Runter, {10, 5}},   {{5, 5}, Pfeil::Hoch, {4, 5}},
      {{5, 5}, Pfeil::Runter, {6, 5}},
  };
  for (const Fall& f : faelle) {
    const TZellort nach = FokusSchritt(f.von, f.pfeil);
    EXPECT_EQ(nach, f.nach) << f.von.Zeile << "," << f.von.Spalte << " " << int(f.pfeil);
    // Every step reaches a neighbour (or stays at the edge).
    if (!(nach == f.von)) {
      EXPECT_TRUE(Nachbarn(f.von, nach));
    }
  }
}

TEST(FokusSchritt, Beschreibung) {
  EXPECT_EQ(ZellBeschreibung({3, 5}, kFrei), "Reihe 3, Feld 5, frei");
  EXPECT_EQ(ZellBeschreibung({10, 1}, kGelb), "Reihe 10, Feld 1, gelb");
  EXPECT_EQ(ZellBeschreibung({1, 10}, kPink), "Reihe 1, Feld 10, pink");
  EXPECT_EQ(ZellBeschreibung({2, 2}, kGewaehlt), "Reihe 2, Feld 2, gewählt");
}

}  // namespace
}  // namespace zw
