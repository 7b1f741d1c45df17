// The computer's turn in the game window: it chooses its cell, moves the real
// mouse pointer to it, shows its task, moves over the keys of the answer and
// on to the enter key, and takes the cell. At "stark" it never answers
// wrongly; weaker, it waits a little longer first and sometimes types a wrong
// answer, which frees its cell as after a child's.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include "computer/zeiger.h"
#include "platform/mauszeiger.h"
#include "platform/schrift.h"
#include "windows/spielfeld.h"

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
    // A window closed meanwhile ends the wait; the turn then stops.
    if (uhr.elapsed() > ms || zugAbgebrochen()) break;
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
  // Once the window is closed the pointer is not moved again.
  ZeigerWeg(
      x, y, tx, ty, [this] { return p_.Zeigertempo; },
      [&](int32_t px, int32_t py) {
        setzen(px, py);
        Warten(1);
      },
      [this] { return zugAbgebrochen(); });
  mauszeiger::setzeForm(vorher);
}

void TForm2::TestAnzeige(const std::string& text) {
  Canvas& c = canvas();
  c.font.setPixelSize(punktZuPixel(10));
  c.textOut(1, 450, QStringLiteral("  ") + QString::fromStdString(text) + QStringLiteral("     "));
}

bool TForm2::zugAbgebrochen() const {
  return Abbruch || !isVisible();
}

void TForm2::verrechnetZeigen(const QString& angezeigt) {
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

void TForm2::PCZug() {
  // In the test mode the computer answers its own move: the game runs as a
  // chain of turns until it is won or the window closes.
  while (computerZiehen() && partie().computerZiehtWeiter()) {
  }
}

bool TForm2::computerZiehen() {
  Partie& spiel = partie();
  // A closed window starts no turn.
  if (zugAbgebrochen() || !spiel.computerBeginnen()) return false;
  BNeu->setEnabled(false);
  const mauszeiger::Form vorher = mauszeiger::form();
  mauszeiger::setzeForm(Qt::WaitCursor);

  TTestAnzeige anzeige;
  if (spiel.Testmodus) anzeige = [this](const std::string& t) { TestAnzeige(t); };
  if (!spiel.computerWaehlen(anzeige)) {
    mauszeiger::setzeForm(std::nullopt);
    BNeu->setEnabled(true);
    return false;
  }
  mauszeiger::setzeForm(vorher);

  const auto zeiger = [this] { return zeigerLesen ? zeigerLesen() : mauszeiger::position(); };
  // Each movement dispatches events, among them the window's closing; the
  // turn then ends where it is, like a child's task left open, and the next
  // game rebuilds the board.
  const auto fahren = [&](QPoint ziel) {
    const QPoint von = zeiger();
    ZeigerFahren(von.x(), von.y(), ziel.x(), ziel.y());
    if (!zugAbgebrochen()) return true;
    mauszeiger::setzeForm(std::nullopt);
    spiel.computerAbbrechen();
    return false;
  };
  // A weaker computer thinks a little longer.
  if (const uint32_t pause = WerteFuer(spiel.staerke).pauseMs; pause > 0) {
    Warten(pause);
    if (zugAbgebrochen()) {
      mauszeiger::setzeForm(std::nullopt);
      spiel.computerAbbrechen();
      return false;
    }
  }
  if (!fahren(zellZiel(spiel.zugZeile(), spiel.zugSpalte()))) return false;
  spiel.computerZelleZeigen();

  QString angezeigt = QString::fromStdString(p_.Aufgabe.AufgabeText);
  const QWidget* taste = nullptr;
  for (char ch : spiel.computerEingabe()) {
    if (ch >= '0' && ch <= '9')
      taste = zifferTaste(ch - '0');
    else if (ch == ',')
      taste = Taste_Komma;
    else if (ch == '-')
      taste = Taste_PM;
    if (taste && !fahren(tastenZiel(taste))) return false;
    angezeigt += QLatin1Char(ch);
    anzeigeSetzen(angezeigt);
  }
  if (!fahren(tastenZiel(Taste_Enter))) return false;

  const bool verrechnet = spiel.computerVerrechnet();
  spiel.computerAntworten();
  // A wrong answer stays readable for a moment, marked, and the status line
  // says what happened; the child's turn then begins with an empty display.
  if (verrechnet && !spiel.Testmodus) {
    verrechnetZeigen(angezeigt);
    Warten(kVerrechnetMs);
    verrechnetZeigen(QString());
  }
  anzeigeSetzen(QString());
  StatusZeigen();
  mauszeiger::setzeForm(std::nullopt);
  BNeu->setEnabled(true);
  // A window closed during the chain of test-mode moves starts no new game.
  if (spiel.SpielEnde && spiel.Testmodus && !zugAbgebrochen() && !Timer1->isActive())
    Timer1->start();
  return true;
}

}  // namespace zw
