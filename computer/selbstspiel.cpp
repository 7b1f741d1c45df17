/*
 * Plays self-play games and reads the options of the tool that runs them. In a game two players
 * take turns on an empty board: one chooses a cell, the move is recorded, and a right answer takes
 * the cell and may win. Both players are handed the same Zufall, so the order of choice and answer
 * decides how a seed replays. The overload for a bare move choice wraps it in a player that sits
 * on both sides.
 */
#include "computer/selbstspiel.h"

#include <charconv>
#include <chrono>

namespace zw {

TSelbstspiel SpielSpielen(Zufall& zufall, TSelbstspieler& gelb, TSelbstspieler& pink) {
  gelb.neuesSpiel();
  // One object may play both colours; comparing addresses keeps its neuesSpiel from running twice
  // for one game.
  if (&pink != &gelb) pink.neuesSpiel();
  TFeld brett = TFeld::leer();
  TSuchfeld such;
  TSelbstspiel spiel;
  int32_t akt = kGelb;
  for (int zug = 1; zug <= kMaxZuegeMitFehlern; ++zug) {
    TSelbstspieler& spieler = akt == kGelb ? gelb : pink;
    uint16_t zeile = 0;
    uint16_t spalte = 0;
    const auto t0 = std::chrono::steady_clock::now();
    spieler.waehlen(brett, such, akt, zufall, zeile, spalte);
    const auto t1 = std::chrono::steady_clock::now();
    // The on-board test comes first, so brett is not indexed with a position outside it.
    if (!aufBrett(zeile, spalte) || brett(zeile, spalte) != kFrei) {
      spiel.Zuege.push_back({akt, zeile, spalte, 0, false});
      return spiel;
    }
    // Asked only once the cell is accepted and the clock stopped, so its draw follows those of the
    // choice and is not timed.
    const bool richtig = spieler.richtig(zufall);
    spiel.Zuege.push_back(
        {akt, zeile, spalte, std::chrono::duration<double, std::micro>(t1 - t0).count(), richtig});
    if (richtig) {
      brett(zeile, spalte) = static_cast<uint8_t>(akt);
      if (Gewonnen(brett, such, akt)) {
        spiel.Sieger = akt;
        return spiel;
      }
    }
    akt = akt == kGelb ? kPink : kGelb;
  }
  return spiel;
}

namespace {

// Both colours played by one move choice with one state for both, every
// answer right without a draw.
class FeldWahlSelbstspieler : public TSelbstspieler {
 public:
  explicit FeldWahlSelbstspieler(TFeldWahl wahl) : wahl_(wahl) {}
  void neuesSpiel() override {
    cs_.ZieleLoeschen();
    cs_.ZugNummernLoeschen();
  }
  void waehlen(TFeld& brett, TSuchfeld& such, int32_t farbe, Zufall& zufall, uint16_t& zeile,
               uint16_t& spalte) override {
    wahl_(cs_, brett, such, farbe, zufall, zeile, spalte, {});
  }
  bool richtig(Zufall&) override { return true; }

 private:
  TFeldWahl wahl_;
  Computerspieler cs_;
};

}  // namespace

TSelbstspiel SpielSpielen(Zufall& zufall, TFeldWahl wahl) {
  FeldWahlSelbstspieler beide(wahl);
  return SpielSpielen(zufall, beide, beide);
}

namespace {

template <typename T>
bool ZahlLesen(const std::string& text, T& wert) {
  const char* ende = text.data() + text.size();
  const auto [p, ec] = std::from_chars(text.data(), ende, wert);
  // from_chars stops at the first character that does not fit, so "12x" yields 12 but fails at p
  // == ende; a number too large for T fails through ec.
  return ec == std::errc() && p == ende && !text.empty();
}

}  // namespace

std::string SelbstspielArgumenteLesen(const std::vector<std::string>& argumente,
                                      TSelbstspielArgumente& a) {
  a = {};
  bool spieleGesetzt = false;
  for (size_t i = 0; i < argumente.size(); ++i) {
    const std::string& name = argumente[i];
    const bool staerke =
        name == "--staerke" || name == "--staerke-gelb" || name == "--staerke-pink";
    if (name != "--spiele" && name != "--seed" && !staerke)
      return "Fehler: unbekanntes Argument '" + name +
             "' (Aufruf: zahlenwabe-selbstspiel --spiele N [--seed S])";
    if (i + 1 == argumente.size())
      return "Fehler: nach " + name +
             (staerke ? " fehlt stark, mittel oder leicht" : " fehlt eine Zahl");
    // Takes the value along with its name, so "--spiele --seed" reads "--seed" as the number and
    // fails.
    const std::string& wert = argumente[++i];
    if (staerke) {
      const std::optional<Staerke> s = StaerkeAusName(wert);
      if (!s) return "Fehler: " + name + " braucht stark, mittel oder leicht, nicht '" + wert + "'";
      // --staerke passes both tests and sets both colours. The last option wins: "--staerke leicht
      // --staerke-pink stark" leaves yellow leicht and pink stark, the reverse order makes both
      // leicht.
      if (name != "--staerke-pink") a.StaerkeGelb = *s;
      if (name != "--staerke-gelb") a.StaerkePink = *s;
    } else if (name == "--spiele") {
      if (spieleGesetzt) return "Fehler: --spiele ist doppelt angegeben";
      if (!ZahlLesen(wert, a.Spiele) || a.Spiele < 1 || a.Spiele > kMaxSelbstspiele)
        return "Fehler: --spiele braucht eine ganze Zahl von 1 bis " +
               std::to_string(kMaxSelbstspiele) + ", nicht '" + wert + "'";
      spieleGesetzt = true;
    } else {
      if (a.SeedGesetzt) return "Fehler: --seed ist doppelt angegeben";
      if (!ZahlLesen(wert, a.Seed))
        return "Fehler: --seed braucht eine ganze Zahl von 0 bis 18446744073709551615, nicht '" +
               wert + "'";
      a.SeedGesetzt = true;
    }
  }
  if (!spieleGesetzt)
    return "Fehler: --spiele N fehlt (Aufruf: zahlenwabe-selbstspiel --spiele N [--seed S])";
  return {};
}

}  // namespace zw
