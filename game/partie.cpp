#include "game/partie.h"

#include <algorithm>
#include <utility>

#include "common/zahltext.h"

namespace zw {

bool IstNetzspiel(TSpielart art) {
  return art == TSpielart::NetzServer || art == TSpielart::NetzClient;
}

std::optional<Farbe> EigeneFarbe(TSpielart art) {
  switch (art) {
    case TSpielart::NetzServer:
      return Farbe::Gelb;
    case TSpielart::NetzClient:
      return Farbe::Pink;
    default:
      return std::nullopt;
  }
}

Partie::Partie(Zufall& zufall, const std::string& spieler1Name, const std::string& spieler2Name)
    : zufall_(zufall), spieler1Name_(spieler1Name), spieler2Name_(spieler2Name) {}

// --- The game -------------------------------------------------------------

void Partie::starten(TSpielart art) {
  ++partieNummer_;
  spielart_ = art;
  for (Farbe f : {Farbe::Gelb, Farbe::Pink}) {
    spielerArten_[f] = SpielerArtFuer(f, spielart_, testmodus_, spieler1Name_, spieler2Name_);
    // The other machine's computer plays as "PC" there.
    vomComputer_[f] = spielerArten_[f] == TSpielerArt::Computer ||
                      (spielerArten_[f] == TSpielerArt::Peer && IstComputerName(spielerName(f)));
  }
  aufgabe_.AufgabeText.clear();
  sieger_.reset();
  siegKette_.clear();
  siegGezaehlt_ = false;
  siegNachComputer_ = false;
  offenerPeerZug_.reset();
  peerAufgabe_.clear();
  spielEnde_ = false;
  amZugSetzen(Farbe::Gelb);
  phaseSetzen(Phase::Wartet);
  brettLeeren();
}

void Partie::brettEinrichten(int32_t feldgroesse, int32_t ursprungX, int32_t ursprungY) {
  brett_.Feldgroesse = feldgroesse;
  brett_.UrsprungX = ursprungX;
  brett_.UrsprungY = ursprungY;
  amZugSetzen(Farbe::Gelb);
  spielEnde_ = false;
  brettLeeren();
}

void Partie::abbrechen() {
  phaseSetzen(Phase::Wartet);
  siegNachComputer_ = false;
}

void Partie::siegeZuruecksetzen() {
  siege_ = {};
}

void Partie::startMelden() {
  melden([](PartieAnzeige& a) { a.spielBeginnt(); });
}

void Partie::schliessen() {
  melden([](PartieAnzeige& a) { a.spielGeschlossen(); });
}

void Partie::spielerSetzen(TSpielerArt art, Spieler* spieler) {
  spieler_[static_cast<int>(art)] = spieler;
}

void Partie::weiter() {
  if (spielEnde_ || phase_ != Phase::Wartet) return;
  if (Spieler* s = spieler_[static_cast<int>(spielerArt(aktSpieler_))]) s->amZug();
}

TSpielerArt SpielerArtFuer(Farbe farbe, TSpielart art, bool testmodus,
                           const std::string& spieler1Name, const std::string& spieler2Name) {
  // The other machine plays its colour itself, whatever its name.
  if (IstNetzspiel(art) && farbe != EigeneFarbe(art)) return TSpielerArt::Peer;
  // Two children at this screen: a child may be called "PC" and still moves
  // itself. Only the test mode lets the computer play here.
  if (art == TSpielart::MenschGegenMensch && !testmodus) return TSpielerArt::Kind;
  if (IstComputerName(farbe == Farbe::Gelb ? spieler1Name : spieler2Name))
    return TSpielerArt::Computer;
  return TSpielerArt::Kind;
}

const std::string& Partie::spielerName(Farbe farbe) const {
  return farbe == Farbe::Gelb ? spieler1Name_ : spieler2Name_;
}

bool Partie::peerAmZug() const {
  return !tempoSpiel_ && IstNetzspiel(spielart_) && aktSpieler_ != EigeneFarbe(spielart_);
}

void Partie::SpielerWechsel() {
  amZugSetzen(tempoSpiel_ && IstNetzspiel(spielart_) ? *EigeneFarbe(spielart_)
                                                     : andereFarbe(aktSpieler_));
}

void Partie::zelleSetzen(int zeile, int spalte, uint8_t zustand) {
  brett_.Zellen[zeile][spalte].Zustand = zustand;
  melden([&](PartieAnzeige& a) { a.zelleGeaendert(zeile, spalte); });
}

void Partie::brettLeeren() {
  BrettAufbauen(brett_);
  strategie_->neuesSpiel();
  melden([&](PartieAnzeige& a) { a.brettNeu(); });
}

void Partie::amZugSetzen(Farbe farbe) {
  aktSpieler_ = farbe;
}

void Partie::aufgabeZiehen() {
  NeueAufgabe(aufgabe_, zahlenbereich_, brett_.Feldgroesse, textBreite_, zufall_);
}

void Partie::aufgabeSchliessen(bool textBehalten) {
  // The computer's last task stays readable (its wrong answer was shown
  // with it) until the next move begins.
  if (!textBehalten) aufgabe_.AufgabeText.clear();
  melden([&](PartieAnzeige& a) { a.aufgabeGeschlossen(); });
}

void Partie::zugAnsagen() {
  melden([&](PartieAnzeige& a) { a.amZugGeaendert(); });
  siegGezeigt();
}

void Partie::nachDemKind() {
  if (computerAmZug()) {
    siegNachComputer_ = true;
    weiter();
    return;
  }
  siegZeigen();
}

void Partie::siegZeigen() {
  if (!spielEnde_) return;
  const bool gratulieren = siegMelden();
  zugAnsagen();
  if (sieger_) melden([&](PartieAnzeige& a) { a.gewonnen(*sieger_, siegKette_, gratulieren); });
}

void Partie::siegPruefen() {
  // In a tempo game the loser's last answer may arrive after the win.
  if (spielEnde_) return;
  spielEnde_ = Gewonnen(brett_, suchfeld_, farbCode(aktSpieler_));
  if (spielEnde_ && !sieger_) sieger_ = aktSpieler_;
  if (spielEnde_) siegKette_ = SiegKette(FeldVon(brett_), farbCode(*sieger_));
}

Zellcode Partie::zellCode() const {
  return {static_cast<uint8_t>(zeile_), static_cast<uint8_t>(spalte_),
          static_cast<uint8_t>(farbCode(ziehender_))};
}

// --- The child's move -------------------------------------------------------

bool Partie::klickAnnehmen() {
  if (spielEnde_) return false;
  // While a task is open or the computer moves its pointer the board is
  // theirs, whatever the game mode: a child's task now would be a second
  // one, or one for the computer's colour.
  if (phase_ != Phase::Wartet) return false;
  if (peerAmZug()) return false;
  switch (spielart_) {
    case TSpielart::MenschGegenComputer:
      return aktSpieler_ != Farbe::Pink;
    case TSpielart::ComputerGegenMensch:
      return aktSpieler_ != Farbe::Gelb;
    case TSpielart::NetzServer:
    case TSpielart::NetzClient:
      amZugSetzen(*EigeneFarbe(spielart_));
      return true;
    default:
      return true;
  }
}

bool Partie::zelleWaehlen(int zeile, int spalte) {
  if (phase_ != Phase::Wartet || !aufBrett(zeile, spalte) ||
      brett_.Zellen[zeile][spalte].Zustand != kFrei)
    return false;
  // The cell code is made with the player of this moment.
  zeile_ = zeile;
  spalte_ = spalte;
  ziehender_ = aktSpieler_;
  zelleSetzen(zeile, spalte, kGewaehlt);
  phaseSetzen(Phase::AufgabeOffen);
  aufgabe_.AufgabeText.clear();
  return true;
}

bool Partie::waehlen(const Zug& zug, const std::string& aufgabe) {
  if (spielerArt(zug.farbe) == TSpielerArt::Peer) {
    if (!aufBrett(zug.zeile, zug.spalte)) return false;
    peerWahl(zug, aufgabe);
    return true;
  }
  // The computer's pointer reaches the cell it chose.
  if (phase_ == Phase::ComputerZug)
    return zug.farbe == ziehender_ && zug.zeile == zeile_ && zug.spalte == spalte_ &&
           computerZelleZeigen();
  return zug.farbe == aktSpieler_ && zelleWaehlen(zug.zeile, zug.spalte) && aufgabeStellen();
}

bool Partie::antworten(const Zug& zug, const Zugantwort& antwort) {
  if (spielerArt(zug.farbe) == TSpielerArt::Peer) {
    if (!antwort.richtig || !aufBrett(zug.zeile, zug.spalte)) return false;
    peerErgebnis(zug, *antwort.richtig);
    return true;
  }
  if (zug.farbe != ziehender_ || zug.zeile != zeile_ || zug.spalte != spalte_) return false;
  // The computer types what it decided to answer.
  if (phase_ == Phase::ComputerZug)
    return antwort.eingabe == computerEingabe_ && computerAntworten();
  if (phase_ != Phase::AufgabeOffen || aufgabe_.AufgabeText.empty()) return false;
  antwortPruefen(antwort.eingabe);
  antwortAuswerten();
  return true;
}

bool Partie::wiederholteAufgabeStellen() {
  if (!aufgabeWiederholen_ || testmodus_ || spielerArt(ziehender_) != TSpielerArt::Kind)
    return false;
  const std::optional<WiederholteAufgabe> w =
      aufgabeWiederholen_({spielerName(ziehender_), aufgabe_.Aufgabenart, zahlenbereich_,
                           brett_.Feldgroesse, textBreite_, partieNummer_});
  if (!w) return false;
  aufgabe_.Rechenzeichen = RechenzeichenVon(aufgabe_.Aufgabenart);
  aufgabe_.AufgabeText = w->aufgabe;
  aufgabe_.LoesungText = w->loesung;
  return true;
}

bool Partie::aufgabeStellen() {
  if (phase_ != Phase::AufgabeOffen || !aufgabe_.AufgabeText.empty()) return false;
  if (!wiederholteAufgabeStellen()) aufgabeZiehen();
  gestelltMs_ = uhrMs_ ? uhrMs_() : 0;
  melden([this](PartieAnzeige& a) { a.aufgabeGeoeffnet(zeile_, spalte_); });
  return true;
}

bool Partie::antwortPruefen(const std::string& eingabe) {
  if (phase_ != Phase::AufgabeOffen || aufgabe_.AufgabeText.empty()) return false;
  eingabe_ = eingabe;
  beantwortetMs_ = uhrMs_ ? uhrMs_() : 0;
  aufgabe_.Richtig =
      !eingabe.empty() && NormalizeNumber(eingabe) == NormalizeNumber(aufgabe_.LoesungText);
  return aufgabe_.Richtig;
}

bool Partie::antwortAuswerten() {
  if (phase_ != Phase::AufgabeOffen || aufgabe_.AufgabeText.empty()) return false;
  // A peer's move during the wait changed the player to move.
  if (IstNetzspiel(spielart_)) amZugSetzen(*EigeneFarbe(spielart_));
  const Zellcode code = zellCode();
  ziehender_ = aktSpieler_;
  richtig_ = aufgabe_.Richtig;
  if (richtig_) zelleSetzen(zeile_, spalte_, static_cast<uint8_t>(farbCode(aktSpieler_)));
  melden([&](PartieAnzeige& a) { a.antwortGegeben(code, richtig_); });
  // After the peer is told: the record never delays the peer.
  beantwortetMelden();
  // The peer, told of the answer, may move now.
  if (IstNetzspiel(spielart_)) zugWeitergeben();
  if (richtig_) {
    zugAbschliessen();
  } else {
    phaseSetzen(Phase::Korrektur);
    // Last: the correction may be seen at once (zugBeenden).
    melden([&](PartieAnzeige& a) {
      a.korrekturZeigen(zeile_, aufgabe_.AufgabeText, aufgabe_.LoesungText);
    });
  }
  return richtig_;
}

void Partie::beantwortetMelden() {
  if (!aufgabeBeantwortet_ || testmodus_ || spielerArt(aktSpieler_) != TSpielerArt::Kind) return;
  BeantworteteAufgabe b;
  b.name = spielerName(aktSpieler_);
  b.art = aufgabe_.Aufgabenart;
  b.bereich = zahlenbereich_;
  b.aufgabe = aufgabe_.AufgabeText;
  b.loesung = aufgabe_.LoesungText;
  b.antwort = eingabe_;
  b.richtig = richtig_;
  b.millisekunden = std::max<int64_t>(0, beantwortetMs_ - gestelltMs_);
  aufgabeBeantwortet_(b);
}

bool Partie::zugBeenden() {
  if (phase_ != Phase::Korrektur) return false;
  const bool peerZelle =
      offenerPeerZug_ && offenerPeerZug_->zeile == zeile_ && offenerPeerZug_->spalte == spalte_;
  // The peer, told of the wrong answer, may already have chosen a cell (this
  // very one, too) while the correction window was open: its move stands.
  const uint8_t zustand = brett_.Zellen[zeile_][spalte_].Zustand;
  zelleSetzen(zeile_, spalte_, zustand == kGewaehlt && !peerZelle ? kFrei : zustand);
  zugAbschliessen();
  return true;
}

void Partie::zugAbschliessen() {
  phaseSetzen(Phase::Wartet);
  // In a network game the turn passed when the answer went out.
  if (!IstNetzspiel(spielart_)) zugWeitergeben();
  aufgabeSchliessen();
  zugAnsagen();
  nachDemKind();
}

void Partie::zugWeitergeben() {
  amZugSetzen(ziehender_);
  siegPruefen();
  SpielerWechsel();
}

bool Partie::computerAmZug() const {
  return phase_ == Phase::Wartet && !spielEnde_ && spielerArt(aktSpieler_) == TSpielerArt::Computer;
}

bool Partie::computerZiehtWeiter() const {
  // In the test mode the computer answers its own moves; in a tempo game its
  // side moves at will, one move after the other.
  return (testmodus_ || (tempoSpiel_ && IstNetzspiel(spielart_))) && computerAmZug();
}

bool Partie::siegMelden() {
  SpielerWechsel();
  if (sieger_) amZugSetzen(*sieger_);
  const std::optional<Farbe> eigene = EigeneFarbe(spielart_);
  return !eigene || eigene == sieger_;
}

void Partie::siegGezeigt() {
  if (!spielEnde_ || siegGezaehlt_ || !sieger_) return;
  siegGezaehlt_ = true;
  ++siege_[*sieger_];
}

// --- The computer's move ------------------------------------------------------

bool Partie::computerBeginnen() {
  if (spielEnde_ || phase_ != Phase::Wartet) return false;
  phaseSetzen(Phase::ComputerZug);
  aufgabe_.AufgabeText.clear();
  return true;
}

bool Partie::computerWaehlen(const TTestAnzeige& testAnzeige) {
  if (phase_ != Phase::ComputerZug || !aufgabe_.AufgabeText.empty()) return false;
  TFeld feld = FeldVon(brett_);
  uint16_t zeile = 0;
  uint16_t spalte = 0;
  // The chooser gives a free cell whenever there is one; no cell means a
  // full board.
  strategie_->zelleWaehlen(feld, suchfeld_, farbCode(aktSpieler_), zufall_, zeile, spalte,
                           testAnzeige);
  if (!aufBrett(zeile, spalte) || brett_.Zellen[zeile][spalte].Zustand != kFrei) {
    phaseSetzen(Phase::Wartet);
    return false;
  }
  aufgabeZiehen();
  computerEingabe_ = strategie_->falschAntworten(zufall_)
                         ? FalscheAntwort(aufgabe_.LoesungText, zufall_)
                         : aufgabe_.LoesungText;
  zeile_ = zeile;
  spalte_ = spalte;
  ziehender_ = aktSpieler_;
  return true;
}

bool Partie::computerZelleZeigen() {
  if (phase_ != Phase::ComputerZug || aufgabe_.AufgabeText.empty()) return false;
  zelleSetzen(zeile_, spalte_, kGewaehlt);
  // The peer sees the computer's move as a child's.
  melden([this](PartieAnzeige& a) { a.aufgabeGeoeffnet(zeile_, spalte_); });
  return true;
}

bool Partie::computerAntworten() {
  if (phase_ != Phase::ComputerZug || aufgabe_.AufgabeText.empty()) return false;
  if (computerVerrechnet()) {
    computerFalschBeenden();
    return true;
  }
  zelleSetzen(zeile_, spalte_, static_cast<uint8_t>(farbCode(aktSpieler_)));
  melden([this](PartieAnzeige& a) { a.antwortGegeben(zellCode(), true); });
  siegPruefen();
  if (!(testmodus_ && spielEnde_)) SpielerWechsel();
  phaseSetzen(Phase::Wartet);
  return true;
}

void Partie::computerZugFertig(bool genommen) {
  if (genommen) {
    aufgabeSchliessen(true);
    zugAnsagen();
  }
  // In the test mode, and in a tempo game, the computer moves again at once.
  if (genommen && computerZiehtWeiter()) {
    weiter();
    return;
  }
  if (std::exchange(siegNachComputer_, false)) siegZeigen();
}

void Partie::computerFalschBeenden() {
  // As after a child's wrong answer: the cell is free again ("F" to the
  // peer), the turn passes.
  aufgabe_.Richtig = false;
  melden([this](PartieAnzeige& a) { a.antwortGegeben(zellCode(), false); });
  zelleSetzen(zeile_, spalte_, kFrei);
  SpielerWechsel();
  phaseSetzen(Phase::Wartet);
}

// --- The peer's messages -------------------------------------------------------

void Partie::peerWahl(const Zug& z, const std::string& aufgabe) {
  if (const auto frueher = offenerPeerZug_) {
    offenerPeerZug_.reset();
    peerAufgabe_.clear();
    // Unless this side's own open task sits in that cell (a tempo game).
    const bool eigene =
        phase_ != Phase::Wartet && frueher->zeile == zeile_ && frueher->spalte == spalte_;
    if (!eigene && brett_.Zellen[frueher->zeile][frueher->spalte].Zustand == kGewaehlt)
      zelleSetzen(frueher->zeile, frueher->spalte, kFrei);
  }
  amZugSetzen(z.farbe);
  offenerPeerZug_ = Zellcode{static_cast<uint8_t>(z.zeile), static_cast<uint8_t>(z.spalte),
                             static_cast<uint8_t>(farbCode(z.farbe))};
  peerAufgabe_ = aufgabe;
  zelleSetzen(z.zeile, z.spalte, kGewaehlt);
}

void Partie::peerErgebnis(const Zug& z, bool richtig) {
  offenerPeerZug_.reset();
  peerAufgabe_.clear();
  amZugSetzen(z.farbe);
  zelleSetzen(z.zeile, z.spalte, richtig ? static_cast<uint8_t>(farbCode(z.farbe)) : kFrei);
  if (richtig) siegPruefen();
  if (!spielEnde_)
    SpielerWechsel();
  else if (sieger_)
    amZugSetzen(*sieger_);
  zugAnsagen();
  // The computer on this side answers the peer's move.
  weiter();
}

int Partie::gewaehlteZellen() const {
  int n = 0;
  for (int r = 1; r <= 10; ++r)
    for (int c = 1; c <= 10; ++c) n += brett_.Zellen[r][c].Zustand == kGewaehlt;
  return n;
}

std::optional<std::string> Partie::zustandFehler() const {
  const int gewaehlt = gewaehlteZellen();
  const int erlaubt = int(phase_ != Phase::Wartet) + int(offenerPeerZug_.has_value());
  if (gewaehlt > erlaubt)
    return std::to_string(gewaehlt) + " gewählte Felder, erlaubt " + std::to_string(erlaubt);
  return std::nullopt;
}

}  // namespace zw
