/*
 * Runs the computer's turn as a chain of timer ticks, so the event loop is never blocked. amZug
 * lets the game choose a move and turns it into a list of targets: the cell, a key for each typed
 * character, then enter. For each target naechstesZiel works out a path, takt walks it point by
 * point and angekommen does what belongs to the target, until beenden hands the turn back to the
 * game. schritt_ tells takt what the running wait was for. The Spielfenster methods supply
 * positions, keys and display, and pass pointer and time on to umgebung_.
 */
#include "windows/computerzug.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "computer/zeiger.h"
#include "platform/schrift.h"
#include "windows/spielfeld.h"

namespace zw {

// --- The game window's side of the computer's turn ----------------------------

QPoint Spielfenster::zellZiel(int zeile, int spalte) const {
  // ZellMitte gives the centre in the board widget's own coordinates; the pointer needs screen
  // coordinates, hence mapToGlobal.
  const TPunkt m = ZellMitte(p_.partie.brett().Zellen[zeile][spalte]);
  return BrettFlaeche->mapToGlobal(QPoint(m.x, m.y));
}

const QWidget* Spielfenster::tasteFuer(char zeichen) const {
  if (zeichen >= '0' && zeichen <= '9') return zifferTaste(zeichen - '0');
  if (zeichen == ',') return Taste_Komma;
  if (zeichen == '-') return Taste_PM;
  if (zeichen == '\r') return Taste_Enter;
  // No key types this character. amZug then stays on the key it used last.
  return nullptr;
}

void Spielfenster::zugLaeuft(bool laeuft) {
  BNeu->setEnabled(!laeuft);
}

int32_t Spielfenster::zeigertempo() const {
  return p_.einstellungen.zeigertempo;
}

QPoint Spielumgebung::zeigerPosition() const {
  return mauszeiger::position();
}

void Spielumgebung::zeigerBewegen(QPoint nach) {
  mauszeiger::setzePosition(nach);
}

QPoint Spielfenster::zeigerPosition() const {
  return umgebung_->zeigerPosition();
}

void Spielfenster::zeigerBewegen(QPoint nach) {
  umgebung_->zeigerBewegen(nach);
}

uint32_t Spielfenster::warteDauer(uint32_t ms) const {
  return umgebung_->warteDauer(ms);
}

void Spielfenster::TestAnzeige(const std::string& text) {
  Canvas& c = canvas();
  c.font.setPixelSize(punktZuPixel(10));
  c.textOut(1, 450, QStringLiteral("  ") + QString::fromStdString(text) + QStringLiteral("     "));
}

void Spielfenster::verrechnetZeigen(const QString& angezeigt) {
  // An empty text ends the marking and puts back the description saved below. Calls must
  // alternate: a second marked text without an empty one between would save the hint itself as the
  // description to restore.
  if (angezeigt.isEmpty()) {
    hinweis_.clear();
    Anzeige->setAccessibleDescription(anzeigeBeschreibung_);
    return;
  }
  hinweis_ = tr("Der PC hat sich verrechnet.");
  anzeigeBeschreibung_ = Anzeige->accessibleDescription();
  Anzeige->setAccessibleDescription(hinweis_);
  // The cross is drawn in the symbol face, which has it.
  anzeigeSetzen(angezeigt + QStringLiteral(" \u2717"), symbolSchrift(15));
  statusZeichnen();
}

// --- The computer's turn ----------------------------------------------------------

ZeigerComputer::ZeigerComputer(QObject* parent, Partie& partie, Computerbuehne& buehne)
    : QObject(parent), partie_(partie), b_(buehne) {
  uhr_ = new QTimer(this);
  // Single shot: each step asks for its own wait through warte, so at most one tick is outstanding
  // and stopping the timer stops the whole turn.
  uhr_->setSingleShot(true);
  uhr_->setTimerType(Qt::PreciseTimer);
  connect(uhr_, &QTimer::timeout, this, [this] { takt(); });
}

QPoint ZeigerComputer::zeiger() const {
  return b_.zeigerPosition();
}

void ZeigerComputer::zeigerSetzen(QPoint q) const {
  b_.zeigerBewegen(q);
}

void ZeigerComputer::warte(uint32_t ms) {
  uhr_->start(static_cast<int>(b_.warteDauer(ms)));
}

// The checks run left to right, so computerBeginnen is asked only when no turn runs and the window
// is open.
void ZeigerComputer::amZug() {
  Partie& spiel = partie_;
  // A closed window starts no turn.
  if (laeuft() || !b_.buehneOffen() || !spiel.computerBeginnen()) return;
  b_.zugLaeuft(true);
  const mauszeiger::Form vorher = mauszeiger::form();
  mauszeiger::setzeForm(Qt::WaitCursor);
  TTestAnzeige anzeige;
  if (spiel.testmodus()) anzeige = [this](const std::string& t) { b_.testText(t); };
  // No move was found. schritt_ is still Aus here, so no timer has to be stopped; the game and the
  // listeners are told that nothing was taken.
  if (!spiel.computerWaehlen(anzeige)) {
    mauszeiger::setzeForm(std::nullopt);
    b_.zugLaeuft(false);
    spiel.computerZugFertig(false);
    emit zugFertig(false);
    return;
  }
  mauszeiger::setzeForm(vorher);

  // The cell, the keys of the answer, the enter key.
  ziele_.assign(1, Ziel{});
  const QWidget* taste = nullptr;
  for (char ch : spiel.computerEingabe()) {
    // taste keeps its value between rounds: a character without a key is typed on the key before
    // it, and one that comes before any key is dropped. With keys for both characters, "12" gives
    // the targets cell, '1', '2', enter.
    if (const QWidget* t = b_.tasteFuer(ch)) taste = t;
    if (taste) ziele_.push_back({taste, ch});
  }
  // angekommen takes a target without a widget for the cell, so only the first entry may lack one.
  ziele_.push_back({b_.tasteFuer('\r'), '\r'});
  ziel_ = 0;
  weg_.clear();
  wegSchritt_ = 0;

  // A weaker computer thinks a little longer.
  if (const uint32_t pause = WerteFuer(spiel.staerke()).pauseMs; pause > 0) {
    schritt_ = Schritt::Denkpause;
    warte(pause);
    return;
  }
  schritt_ = Schritt::Fahrt;
  naechstesZiel();
}

void ZeigerComputer::naechstesZiel() {
  const Ziel& ziel = ziele_[ziel_];
  const Partie& spiel = partie_;
  // The goal is worked out when its leg begins, so a window moved between two targets is still
  // hit; a move during the leg is not followed.
  const QPoint nach =
      ziel.taste
          ? ziel.taste->mapToGlobal(QPoint(ziel.taste->width() / 2, ziel.taste->height() / 2))
          : b_.zellZiel(spiel.zugZeile(), spiel.zugSpalte());
  const QPoint von = zeiger();
  formVorFahrt_ = mauszeiger::form();
  mauszeiger::setzeForm(Qt::PointingHandCursor);
  zeigerSetzen(von);
  weg_.clear();
  wegSchritt_ = 0;
  // The callback only collects the points; takt moves the pointer along them.
  ZeigerWeg(
      von.x(), von.y(), nach.x(), nach.y(), [this] { return b_.zeigertempo(); },
      [this](int32_t x, int32_t y) { weg_.emplace_back(x, y); });
  // Called directly, so the first point is set without a wait, and an empty path counts as arrived
  // at once.
  takt();
}

void ZeigerComputer::takt() {
  switch (schritt_) {
    case Schritt::Aus:
      return;
    case Schritt::Denkpause:
      schritt_ = Schritt::Fahrt;
      naechstesZiel();
      return;
    case Schritt::Verrechnet:
      b_.verrechnetZeigen(QString());
      beenden(true);
      return;
    case Schritt::Fahrt:
      break;
  }
  // Each pointer step shows, then a millisecond passes before the next.
  if (wegSchritt_ < weg_.size()) {
    zeigerSetzen(weg_[wegSchritt_++]);
    warte(1);
    return;
  }
  mauszeiger::setzeForm(formVorFahrt_);
  angekommen(ziele_[ziel_]);
}

void ZeigerComputer::angekommen(const Ziel& ziel) {
  Partie& spiel = partie_;
  if (!ziel.taste) {
    // Selecting the cell makes its task current; the task's text then starts the line to which the
    // typed characters are added.
    spiel.waehlen({spiel.zugFarbe(), spiel.zugZeile(), spiel.zugSpalte()});
    angezeigt_ = QString::fromStdString(spiel.aufgabe().AufgabeText);
  } else if (ziel.zeichen != '\r') {
    angezeigt_ += QLatin1Char(ziel.zeichen);
    b_.anzeigen(angezeigt_);
  } else {
    // Asked before the answer is handed in, so the result cannot depend on what antworten changes
    // in the game.
    const bool verrechnet = spiel.computerVerrechnet();
    // What its keys typed.
    spiel.antworten({spiel.zugFarbe(), spiel.zugZeile(), spiel.zugSpalte()},
                    Zugantwort::getippt(spiel.computerEingabe()));
    // A wrong answer stays readable for a moment, marked, and the status
    // line says what happened; the child's turn then begins with an empty
    // display.
    if (verrechnet && !spiel.testmodus()) {
      b_.verrechnetZeigen(angezeigt_);
      schritt_ = Schritt::Verrechnet;
      warte(Spielfenster::kVerrechnetMs);
      return;
    }
    beenden(true);
    return;
  }
  ++ziel_;
  naechstesZiel();
}

void ZeigerComputer::beenden(bool genommen) {
  // Set before the game is told: amZug refuses while laeuft() is true, so a next turn begun from
  // within computerZugFertig would otherwise be lost.
  schritt_ = Schritt::Aus;
  mauszeiger::setzeForm(std::nullopt);
  // The game closes the task, shows the turn and goes on.
  partie_.computerZugFertig(genommen);
  emit zugFertig(genommen);
}

// Unlike beenden this neither tells the game nor emits zugFertig; it only stops the timer and
// restores pointer and display.
void ZeigerComputer::anhalten() {
  if (!laeuft()) return;
  uhr_->stop();
  if (schritt_ == Schritt::Verrechnet) b_.verrechnetZeigen(QString());
  schritt_ = Schritt::Aus;
  mauszeiger::setzeForm(std::nullopt);
}

}  // namespace zw
