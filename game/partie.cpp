#include "game/partie.h"

#include <algorithm>

#include "common/uebersetzbar.h"
#include "common/zahltext.h"

namespace zw {

bool IstNetzspiel(TSpielart art) {
  return art == TSpielart::NetzServer || art == TSpielart::NetzClient;
}

uint32_t EigeneFarbe(TSpielart art) {
  switch (art) {
    case TSpielart::NetzServer:
      return kGelb;
    case TSpielart::NetzClient:
      return kPink;
    default:
      return 0;
  }
}

Partie::Partie(Zufall& zufall, const std::string& spieler1Name, const std::string& spieler2Name)
    : zufall_(zufall), spieler1Name_(spieler1Name), spieler2Name_(spieler2Name) {}

// --- The game -------------------------------------------------------------

void Partie::starten(TSpielart art) {
  ++partieNummer_;
  Spielart = art;
  BrettAufbauen(Brett);
  computer.ZieleLoeschen();
  computer.ZugNummernLoeschen();
  Aufgabe.AufgabeText.clear();
  sieger_ = 0;
  siegKette_.clear();
  siegGezaehlt_ = false;
  offenerPeerZug.reset();
  peerAufgabe.clear();
  SpielEnde = false;
  AktSpieler = kGelb;
  phase_ = Phase::Wartet;
}

void Partie::startMelden() {
  if (Spielart == TSpielart::NetzServer)
    nachricht(netz::StartNachricht(TempoSpiel, Aufgabe.Aufgabenart));
}

void Partie::schliessen() {
  if (Spielart != TSpielart::NetzServer) return;
  nachricht(netz::EndeNachricht());
  endeGesendet_ = true;
}

void Partie::spielerSetzen(TSpielerArt art, Spieler* spieler) {
  spieler_[static_cast<int>(art)] = spieler;
}

void Partie::weiter() {
  if (SpielEnde || phase_ != Phase::Wartet) return;
  if (Spieler* s = spieler_[static_cast<int>(spielerArt(AktSpieler))]) s->amZug();
}

TSpielerArt Partie::spielerArt(uint32_t code) const {
  // The other machine plays its colour itself, whatever its name.
  if (IstNetzspiel(Spielart) && code != EigeneFarbe(Spielart)) return TSpielerArt::Peer;
  // Two children at this screen: a child may be called "PC" and still moves
  // itself. Only the test mode lets the computer play here.
  if (Spielart == TSpielart::MenschGegenMensch && !Testmodus) return TSpielerArt::Kind;
  if (!IstMensch(static_cast<int32_t>(code), spieler1Name_, spieler2Name_))
    return TSpielerArt::Computer;
  return TSpielerArt::Kind;
}

const std::string& Partie::spielerName(uint32_t code) const {
  return code == kGelb ? spieler1Name_ : spieler2Name_;
}

bool Partie::peerAmZug() const {
  return !TempoSpiel && IstNetzspiel(Spielart) && AktSpieler != EigeneFarbe(Spielart);
}

void Partie::SpielerWechsel() {
  AktSpieler = AktSpieler == kGelb ? kPink : kGelb;
  if (TempoSpiel && IstNetzspiel(Spielart)) AktSpieler = EigeneFarbe(Spielart);
}

void Partie::zelleSetzen(int zeile, int spalte, uint8_t zustand) {
  Brett.Zellen[zeile][spalte].Zustand = zustand;
  if (anzeige) anzeige->zelleGeaendert(zeile, spalte);
}

void Partie::nachricht(const std::string& bytes) {
  if (senden) senden(bytes);
}

void Partie::siegPruefen() {
  // In a tempo game the loser's last answer may arrive after the win.
  if (SpielEnde) return;
  SpielEnde = Gewonnen(Brett, Suchfeld, static_cast<int32_t>(AktSpieler));
  if (SpielEnde && sieger_ == 0) sieger_ = AktSpieler;
  if (SpielEnde) siegKette_ = SiegKette(FeldVon(Brett), static_cast<int32_t>(sieger_));
}

netz::Zellcode Partie::zellCode() const {
  return {static_cast<uint8_t>(zeile_), static_cast<uint8_t>(spalte_),
          static_cast<uint8_t>(ziehender_)};
}

// --- The child's move -------------------------------------------------------

bool Partie::klickAnnehmen() {
  if (SpielEnde) return false;
  // While a task is open or the computer moves its pointer the board is
  // theirs, whatever the game mode: a child's task now would be a second
  // one, or one for the computer's colour.
  if (phase_ != Phase::Wartet) return false;
  if (peerAmZug()) return false;
  switch (Spielart) {
    case TSpielart::MenschGegenComputer:
      return AktSpieler != kPink;
    case TSpielart::ComputerGegenMensch:
      return AktSpieler != kGelb;
    case TSpielart::NetzServer:
    case TSpielart::NetzClient:
      AktSpieler = EigeneFarbe(Spielart);
      return true;
    default:
      return true;
  }
}

bool Partie::zelleWaehlen(int zeile, int spalte) {
  if (phase_ != Phase::Wartet || !aufBrett(zeile, spalte) ||
      Brett.Zellen[zeile][spalte].Zustand != kFrei)
    return false;
  // The cell code is made with the player of this moment.
  zeile_ = zeile;
  spalte_ = spalte;
  ziehender_ = AktSpieler;
  zelleSetzen(zeile, spalte, kGewaehlt);
  phase_ = Phase::AufgabeOffen;
  Aufgabe.AufgabeText.clear();
  return true;
}

bool Partie::wiederholteAufgabeStellen() {
  if (!aufgabeWiederholen || Testmodus || spielerArt(ziehender_) != TSpielerArt::Kind) return false;
  const std::optional<WiederholteAufgabe> w =
      aufgabeWiederholen({spielerName(ziehender_), Aufgabe.Aufgabenart, Zahlenbereich,
                          Brett.Feldgroesse, textBreite, partieNummer_});
  if (!w) return false;
  Aufgabe.Rechenzeichen = RechenzeichenVon(Aufgabe.Aufgabenart);
  Aufgabe.AufgabeText = w->aufgabe;
  Aufgabe.LoesungText = w->loesung;
  return true;
}

bool Partie::aufgabeStellen() {
  if (phase_ != Phase::AufgabeOffen || !Aufgabe.AufgabeText.empty()) return false;
  if (!wiederholteAufgabeStellen())
    NeueAufgabe(Aufgabe, Zahlenbereich, Brett.Feldgroesse, textBreite, zufall_);
  if (anzeige) anzeige->aufgabeGeoeffnet(zeile_, spalte_);
  gestelltMs_ = uhrMs ? uhrMs() : 0;
  if (IstNetzspiel(Spielart)) nachricht(netz::WahlNachricht(zellCode(), Aufgabe.AufgabeText));
  return true;
}

bool Partie::antwortPruefen(const std::string& eingabe) {
  if (phase_ != Phase::AufgabeOffen || Aufgabe.AufgabeText.empty()) return false;
  eingabe_ = eingabe;
  beantwortetMs_ = uhrMs ? uhrMs() : 0;
  Aufgabe.Richtig =
      !eingabe.empty() && NormalizeNumber(eingabe) == NormalizeNumber(Aufgabe.LoesungText);
  return Aufgabe.Richtig;
}

bool Partie::antwortAuswerten() {
  if (phase_ != Phase::AufgabeOffen || Aufgabe.AufgabeText.empty()) return false;
  // A peer's move during the wait changed the player to move.
  if (IstNetzspiel(Spielart)) AktSpieler = EigeneFarbe(Spielart);
  const netz::Zellcode code = zellCode();
  ziehender_ = AktSpieler;
  richtig_ = Aufgabe.Richtig;
  if (richtig_) {
    Brett.Zellen[zeile_][spalte_].Zustand = static_cast<uint8_t>(AktSpieler);
    if (IstNetzspiel(Spielart)) nachricht(netz::LoesungNachricht(code));
  } else if (IstNetzspiel(Spielart)) {
    nachricht(netz::FehlerNachricht(code));
  }
  // After the message: the record never delays the peer.
  beantwortetMelden();
  // The peer, told of the answer, may move now.
  if (IstNetzspiel(Spielart)) zugWeitergeben();
  if (richtig_)
    zugAbschliessen();
  else
    phase_ = Phase::Korrektur;
  return richtig_;
}

void Partie::beantwortetMelden() {
  if (!aufgabeBeantwortet || Testmodus || spielerArt(AktSpieler) != TSpielerArt::Kind) return;
  BeantworteteAufgabe b;
  b.name = spielerName(AktSpieler);
  b.art = Aufgabe.Aufgabenart;
  b.bereich = Zahlenbereich;
  b.aufgabe = Aufgabe.AufgabeText;
  b.loesung = Aufgabe.LoesungText;
  b.antwort = eingabe_;
  b.richtig = richtig_;
  b.millisekunden = std::max<int64_t>(0, beantwortetMs_ - gestelltMs_);
  aufgabeBeantwortet(b);
}

bool Partie::zugBeenden() {
  if (phase_ != Phase::Korrektur) return false;
  TZelle& zelle = Brett.Zellen[zeile_][spalte_];
  const bool peerZelle =
      offenerPeerZug && offenerPeerZug->zeile == zeile_ && offenerPeerZug->spalte == spalte_;
  // The peer, told of the wrong answer, may already have chosen a cell (this
  // very one, too) while the correction window was open: its move stands.
  if (zelle.Zustand == kGewaehlt && !peerZelle) zelle.Zustand = kFrei;
  if (anzeige) anzeige->zelleGeaendert(zeile_, spalte_);
  zugAbschliessen();
  return true;
}

void Partie::zugAbschliessen() {
  Aufgabe.AufgabeText.clear();
  phase_ = Phase::Wartet;
  // In a network game the turn passed when the answer went out.
  if (!IstNetzspiel(Spielart)) zugWeitergeben();
}

void Partie::zugWeitergeben() {
  AktSpieler = ziehender_;
  siegPruefen();
  SpielerWechsel();
}

bool Partie::computerAmZug() const {
  return phase_ == Phase::Wartet && !SpielEnde && spielerArt(AktSpieler) == TSpielerArt::Computer;
}

bool Partie::computerZiehtWeiter() const {
  // In the test mode the computer answers its own moves; in a tempo game its
  // side moves at will, one move after the other.
  return (Testmodus || (TempoSpiel && IstNetzspiel(Spielart))) && computerAmZug();
}

bool Partie::siegMelden() {
  SpielerWechsel();
  if (sieger_ != 0) AktSpieler = sieger_;
  const uint32_t eigene = EigeneFarbe(Spielart);
  return eigene == 0 || eigene == sieger_;
}

void Partie::siegGezeigt() {
  if (!SpielEnde || siegGezaehlt_ || sieger_ == 0) return;
  siegGezaehlt_ = true;
  if (sieger_ == kGelb)
    ++SiegeGelb;
  else
    ++SiegePink;
}

// --- The computer's move ------------------------------------------------------

bool Partie::computerBeginnen() {
  if (SpielEnde || phase_ != Phase::Wartet) return false;
  phase_ = Phase::ComputerZug;
  Aufgabe.AufgabeText.clear();
  return true;
}

bool Partie::computerWaehlen(const TTestAnzeige& testAnzeige) {
  if (phase_ != Phase::ComputerZug || !Aufgabe.AufgabeText.empty()) return false;
  TFeld feld = FeldVon(Brett);
  uint16_t zeile = 0;
  uint16_t spalte = 0;
  // The chooser gives a free cell whenever there is one; no cell means a
  // full board.
  FeldWaehlen(computer, feld, Suchfeld, static_cast<int32_t>(AktSpieler), zufall_, zeile, spalte,
              testAnzeige);
  ZelleSchwaechen(staerke, feld, zufall_, zeile, spalte);
  if (!aufBrett(zeile, spalte) || Brett.Zellen[zeile][spalte].Zustand != kFrei) {
    phase_ = Phase::Wartet;
    return false;
  }
  NeueAufgabe(Aufgabe, Zahlenbereich, Brett.Feldgroesse, textBreite, zufall_);
  computerEingabe_ = ComputerAntwort(staerke, Aufgabe.LoesungText, zufall_);
  zeile_ = zeile;
  spalte_ = spalte;
  ziehender_ = AktSpieler;
  return true;
}

bool Partie::computerZelleZeigen() {
  if (phase_ != Phase::ComputerZug || Aufgabe.AufgabeText.empty()) return false;
  zelleSetzen(zeile_, spalte_, kGewaehlt);
  if (anzeige) anzeige->aufgabeGeoeffnet(zeile_, spalte_);
  // The peer sees the computer's move as a child's.
  if (IstNetzspiel(Spielart)) nachricht(netz::WahlNachricht(zellCode(), Aufgabe.AufgabeText));
  return true;
}

bool Partie::computerAntworten() {
  if (phase_ != Phase::ComputerZug || Aufgabe.AufgabeText.empty()) return false;
  if (computerVerrechnet()) {
    computerFalschBeenden();
    return true;
  }
  zelleSetzen(zeile_, spalte_, static_cast<uint8_t>(AktSpieler));
  if (IstNetzspiel(Spielart)) nachricht(netz::LoesungNachricht(zellCode()));
  siegPruefen();
  if (!(Testmodus && SpielEnde)) SpielerWechsel();
  phase_ = Phase::Wartet;
  return true;
}

void Partie::computerFalschBeenden() {
  // As after a child's wrong answer: the cell is free again ("F" to the
  // peer), the turn passes.
  Aufgabe.Richtig = false;
  if (IstNetzspiel(Spielart)) nachricht(netz::FehlerNachricht(zellCode()));
  zelleSetzen(zeile_, spalte_, kFrei);
  SpielerWechsel();
  phase_ = Phase::Wartet;
}

// --- The peer's messages -------------------------------------------------------

std::optional<std::string> Partie::pruefen(const netz::Nachricht& n, netz::Rolle rolle,
                                           bool spielfensterOffen) const {
  netz::Lage l;
  l.rolle = rolle;
  for (int r = 1; r <= 10; ++r)
    for (int c = 1; c <= 10; ++c) l.zustand[r][c] = Brett.Zellen[r][c].Zustand;
  l.offenerPeerZug = offenerPeerZug;
  l.spielfensterOffen = spielfensterOffen;
  if (auto grund = netz::pruefen(n, l)) return grund;
  // Turn by turn the peer chooses when it is to move: after this side's
  // answer has gone out, even while the correction window is still open.
  if (n.tag == 'W' && !TempoSpiel && IstNetzspiel(Spielart) && AktSpieler == EigeneFarbe(Spielart))
    return formatText(translate("Partie", "Der andere Rechner ist nicht am Zug (%1, %2)."),
                      {std::to_string(n.zelle.zeile), std::to_string(n.zelle.spalte)});
  return std::nullopt;
}

void Partie::peerWahl(const netz::Zellcode& z, const std::string& aufgabe) {
  endeGesendet_ = false;
  if (const auto frueher = offenerPeerZug) {
    offenerPeerZug.reset();
    peerAufgabe.clear();
    // Unless this side's own open task sits in that cell (a tempo game).
    const bool eigene =
        phase_ != Phase::Wartet && frueher->zeile == zeile_ && frueher->spalte == spalte_;
    if (!eigene && Brett.Zellen[frueher->zeile][frueher->spalte].Zustand == kGewaehlt)
      zelleSetzen(frueher->zeile, frueher->spalte, kFrei);
  }
  AktSpieler = z.spieler;
  offenerPeerZug = z;
  peerAufgabe = aufgabe;
  zelleSetzen(z.zeile, z.spalte, kGewaehlt);
}

void Partie::peerErgebnis(const netz::Zellcode& z, bool richtig) {
  endeGesendet_ = false;
  offenerPeerZug.reset();
  peerAufgabe.clear();
  AktSpieler = z.spieler;
  zelleSetzen(z.zeile, z.spalte, richtig ? z.spieler : kFrei);
  if (richtig) siegPruefen();
  if (!SpielEnde)
    SpielerWechsel();
  else if (sieger_ != 0)
    AktSpieler = sieger_;
}

int Partie::gewaehlteZellen() const {
  int n = 0;
  for (int r = 1; r <= 10; ++r)
    for (int c = 1; c <= 10; ++c) n += Brett.Zellen[r][c].Zustand == kGewaehlt;
  return n;
}

std::optional<std::string> Partie::zustandFehler() const {
  if (AktSpieler != kGelb && AktSpieler != kPink) return "AktSpieler " + std::to_string(AktSpieler);
  const int gewaehlt = gewaehlteZellen();
  const int erlaubt = int(phase_ != Phase::Wartet) + int(offenerPeerZug.has_value());
  if (gewaehlt > erlaubt)
    return std::to_string(gewaehlt) + " gewählte Felder, erlaubt " + std::to_string(erlaubt);
  return std::nullopt;
}

}  // namespace zw
