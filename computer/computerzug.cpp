// The computer's turn in the game window: it chooses its cell, moves the real
// mouse pointer to it, shows its task, moves over the keys of the answer and
// on to the enter key, and takes the cell. It never answers wrongly.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include "board/spielfeld.h"
#include "board/suche.h"
#include "board/zeichnen.h"
#include "computer/computerspieler.h"
#include "computer/zeiger.h"
#include "platform/mauszeiger.h"
#include "platform/schrift.h"
#include "tasks/aufgaben_qt.h"

namespace zw {

QPoint TForm2::zellZiel(int zeile, int spalte) const {
  const TPunkt m = ZellMitte(p_.Brett.Zellen[zeile][spalte]);
  return PaintBox1->mapToGlobal(QPoint(m.x, m.y));
}

QPoint TForm2::tastenZiel(const QWidget* taste) {
  return taste->mapToGlobal(QPoint(taste->width() / 2, taste->height() / 2));
}

void TForm2::Warten(uint32_t ms) {
  if (warten) {
    warten(ms);
    return;
  }
  QElapsedTimer uhr;
  uhr.start();
  do {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // A window closed meanwhile finishes the turn without waiting.
    if (uhr.elapsed() > ms || !isVisible()) break;
    QThread::usleep(200);
  } while (uhr.elapsed() <= ms);
}

void TForm2::ZeigerFahren(int32_t x, int32_t y, int32_t tx, int32_t ty) {
  const mauszeiger::Form vorher = mauszeiger::form();
  mauszeiger::setzeForm(Qt::PointingHandCursor);
  const auto setzen = [this](int32_t px, int32_t py) {
    if (zeigerSetzen)
      zeigerSetzen(QPoint(px, py));
    else
      mauszeiger::setzePosition(QPoint(px, py));
  };
  setzen(x, y);
  ZeigerWeg(
      x, y, tx, ty, [this] { return p_.Zeigertempo; },
      [&](int32_t px, int32_t py) {
        setzen(px, py);
        Warten(1);
      });
  mauszeiger::setzeForm(vorher);
}

void TForm2::TestAnzeige(const std::string& text) {
  Canvas& c = canvas();
  c.font.setPixelSize(punktZuPixel(10));
  c.textOut(1, 450, QStringLiteral("  ") + QString::fromStdString(text) + QStringLiteral("     "));
}

void TForm2::PCZug() {
  if (SpielEnde || computerZieht_) return;
  computerZieht_ = true;
  BNeu->setEnabled(false);
  const mauszeiger::Form vorher = mauszeiger::form();
  mauszeiger::setzeForm(Qt::WaitCursor);

  TFeld feld = FeldVon(p_.Brett);
  uint16_t zeile = 0;
  uint16_t spalte = 0;
  TTestAnzeige anzeige;
  if (p_.Testmodus) anzeige = [this](const std::string& t) { TestAnzeige(t); };
  const int32_t farbe = static_cast<int32_t>(AktSpieler);
  // The chooser gives a free cell whenever there is one; no cell means a full board.
  FeldWaehlen(p_.computer, feld, p_.Suchfeld, farbe, p_.zufall, zeile, spalte, anzeige);
  if (!aufBrett(zeile, spalte) || p_.Brett.Zellen[zeile][spalte].Zustand != kFrei) {
    mauszeiger::setzeForm(std::nullopt);
    BNeu->setEnabled(true);
    computerZieht_ = false;
    return;
  }
  NeueAufgabeImSpiel(p_.Aufgabe, Zahlenbereich, p_.Brett.Feldgroesse, p_.zufall);
  mauszeiger::setzeForm(vorher);

  const auto zeiger = [this] { return zeigerLesen ? zeigerLesen() : mauszeiger::position(); };
  const auto fahren = [&](QPoint ziel) {
    const QPoint von = zeiger();
    ZeigerFahren(von.x(), von.y(), ziel.x(), ziel.y());
  };
  fahren(zellZiel(zeile, spalte));

  TZelle& zelle = p_.Brett.Zellen[zeile][spalte];
  zelle.Zustand = kGewaehlt;
  zelleZeichnen(zeile, spalte);
  const QString aufgabe = QString::fromStdString(p_.Aufgabe.AufgabeText);
  AufgabeInZelle(zelle, aufgabe, canvas());
  anzeigeSetzen(aufgabe);

  QString angezeigt = aufgabe;
  const QWidget* taste = nullptr;
  for (char ch : p_.Aufgabe.LoesungText) {
    if (ch >= '0' && ch <= '9')
      taste = zifferTaste(ch - '0');
    else if (ch == ',')
      taste = Taste_Komma;
    else if (ch == '-')
      taste = Taste_PM;
    if (taste) fahren(tastenZiel(taste));
    angezeigt += QLatin1Char(ch);
    anzeigeSetzen(angezeigt);
  }
  fahren(tastenZiel(Taste_Enter));

  zelle.Zustand = static_cast<uint8_t>(AktSpieler);
  zelleZeichnen(zeile, spalte);
  siegPruefen();
  if (!(p_.Testmodus && SpielEnde)) SpielerWechsel();
  // From here a further computer move may start: in the test mode the status
  // line plays the next move of the game.
  computerZieht_ = false;
  StatusZeigen();
  mauszeiger::setzeForm(std::nullopt);
  BNeu->setEnabled(true);
  if (SpielEnde && p_.Testmodus && !Timer1->isActive()) Timer1->start();
}

}  // namespace zw
