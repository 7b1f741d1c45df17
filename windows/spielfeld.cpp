#include "windows/spielfeld.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <utility>

#include "common/zahltext.h"
#include "platform/anwendung.h"
#include "platform/modal.h"
#include "platform/schrift.h"
#include "platform/steuerelemente.h"
#include "platform/zugaenglich.h"
#include "windows/computerzug.h"
#include "windows/korrektur.h"
#include "windows/zeichnen.h"

namespace zw {

namespace {
// The frame a window of this program has around its client area: the nominal
// outer sizes of the layout less this give the client area.
constexpr int kRahmenBreite = 6;
constexpr int kRahmenHoehe = 28;
const QColor kTastenfeldGrund{238, 238, 238};
const Qt::WindowFlags kFensterRahmen = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                       Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                       Qt::WindowCloseButtonHint;
const Qt::WindowFlags kClientRahmen = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// The numeric keypad's decimal key, whatever the keyboard layout makes of it:
// a point, a comma, the Arabic decimal separator or the middle dot.
bool numpadKomma(const QKeyEvent* k) {
  if (!(k->modifiers() & Qt::KeypadModifier)) return false;
  if (k->key() == Qt::Key_Period || k->key() == Qt::Key_Comma) return true;
  const QString text = k->text();
  return text.size() == 1 && (text.at(0) == QChar(0x066B) || text.at(0) == QChar(0x00B7));
}
}  // namespace

Spielfenster::Spielfenster(Programmdaten& programm, QSize bildschirm, QWidget* parent)
    : QWidget(parent, Qt::Window), p_(programm), layout_(SpielLayoutFuer(bildschirm.height())) {
  aufbauen(bildschirm);
  zugaenglichMachen();
}

Spielfenster::~Spielfenster() {
  partie().spielerSetzen(TSpielerArt::Computer, nullptr);
  partie().spielerSetzen(TSpielerArt::Kind, nullptr);
  partie().anzeigeSetzen(nullptr);
}

void Spielfenster::aufbauen(QSize bildschirm) {
  setWindowFlags(kFensterRahmen);
  computer_ = new ZeigerComputer(this, partie(), *this);
  // A won game of the test mode starts the next one after a while.
  connect(computer_, &ZeigerComputer::zugFertig, this, [this] {
    if (partie().spielEnde() && partie().testmodus() && !NeustartUhr->isActive())
      NeustartUhr->start();
  });
  partie().spielerSetzen(TSpielerArt::Computer, computer_);
  partie().spielerSetzen(TSpielerArt::Kind, &kind_);
  partie().anzeigeSetzen(this);
  partie().textBreiteSetzen(BrettTextBreite());
  partie().tempoSetzen(false);
  partie().siegeZuruecksetzen();
  // A fresh board at this window's size, yellow to move.
  partie().brettEinrichten(layout_.Feldgroesse, layout_.UrsprungX, layout_.UrsprungY);

  const int clientBreite = layout_.breite - kRahmenBreite;
  const int clientHoehe = layout_.hoehe - kRahmenHoehe;
  setFixedSize(clientBreite, clientHoehe);
  move((bildschirm.width() - layout_.breite) / 2, (bildschirm.height() - layout_.hoehe) / 2);

  QPalette pal = palette();
  pal.setColor(QPalette::Window, farbe::kGrund);
  setPalette(pal);
  setAutoFillBackground(true);

  BrettFlaeche = new PaintBox(this, farbe::kGrund);
  BrettFlaeche->setObjectName(QStringLiteral("BrettFlaeche"));
  BrettFlaeche->move(1, 1);
  BrettFlaeche->setSize(clientBreite - 1, clientHoehe - 1);
  BrettFlaeche->canvas().font = punktSchrift(12);
  connect(BrettFlaeche, &PaintBox::mousePressed, this,
          [this](int x, int y) { brettGeklickt(x, y); });

  BEnde = new QPushButton(tr("&Ende"), this);
  BEnde->setObjectName(QStringLiteral("BEnde"));
  BEnde->setGeometry(13, clientHoehe - 48, 53, 20);
  BEnde->setFocusPolicy(Qt::NoFocus);
  connect(BEnde, &QPushButton::clicked, this, [this] { BEndeClick(); });
  BNeu = new QPushButton(tr("&Neu"), this);
  BNeu->setObjectName(QStringLiteral("BNeu"));
  BNeu->setGeometry(78, clientHoehe - 48, 53, 20);
  BNeu->setFocusPolicy(Qt::NoFocus);
  connect(BNeu, &QPushButton::clicked, this, [this] { BNeuClick(); });

  tastenfeldAufbauen();

  NeustartUhr = new QTimer(this);
  NeustartUhr->setObjectName(QStringLiteral("NeustartUhr"));
  NeustartUhr->setInterval(9000);
  connect(NeustartUhr, &QTimer::timeout, this, [this] { neustartUhrAbgelaufen(); });

  BrettBild = BrettFlaeche->image().copy();

  tastaturEinrichten();
  qApp->installEventFilter(this);
  modal::onExposed(this, [this] { malen_.schedule(this); });
  steuerelementeObenAuf(this);
}

void Spielfenster::tastenfeldAufbauen() {
  Tastenfeld = new QGroupBox(this);
  Tastenfeld->setObjectName(QStringLiteral("Tastenfeld"));
  Tastenfeld->setGeometry(width() - 6 - 124, 7, 124, 169);
  QPalette pal = Tastenfeld->palette();
  pal.setColor(QPalette::Window, kTastenfeldGrund);
  Tastenfeld->setPalette(pal);
  Tastenfeld->setAutoFillBackground(true);
  Tastenfeld->setEnabled(false);

  Anzeige = new QLabel(Tastenfeld);
  Anzeige->setObjectName(QStringLiteral("Anzeige"));
  Anzeige->setGeometry(7, 13, 111, 20);
  Anzeige->setFont(pixelSchrift(15));
  Anzeige->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Anzeige->setAlignment(Qt::AlignCenter);
  Anzeige->setAutoFillBackground(true);
  QPalette weiss = Anzeige->palette();
  weiss.setColor(QPalette::Window, Qt::white);
  // Readable while the keypad is off: the computer's answer shows there.
  weiss.setColor(QPalette::Disabled, QPalette::WindowText,
                 weiss.color(QPalette::Active, QPalette::WindowText));
  Anzeige->setPalette(weiss);

  auto taste = [this](const QString& text, int x, int y, int w, int h, const QFont& f) {
    auto* b = new QPushButton(text, Tastenfeld);
    b->setGeometry(x, y, w, h);
    b->setFont(f);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
  };
  const QFont ziffern = pixelSchrift(15);
  QPushButton** tasten[10] = {&Taste_0, &Taste_1, &Taste_2, &Taste_3, &Taste_4,
                              &Taste_5, &Taste_6, &Taste_7, &Taste_8, &Taste_9};
  const int xs[3] = {7, 46, 85};
  const int ys[3] = {91, 65, 39};  // rows 1-3, 4-6, 7-9
  for (int z = 1; z <= 9; ++z)
    *tasten[z] = taste(QString::number(z), xs[(z - 1) % 3], ys[(z - 1) / 3], 33, 20, ziffern);
  Taste_0 = taste(QStringLiteral("0"), 7, 117, 33, 20, ziffern);
  for (int z = 0; z <= 9; ++z) (*tasten[z])->setObjectName(QStringLiteral("Taste_%1").arg(z));
  Taste_Komma = taste(QStringLiteral(","), 46, 117, 33, 20, ziffern);
  Taste_Komma->setObjectName(QStringLiteral("Taste_Komma"));
  Taste_Enter = taste(QStringLiteral("\u21B5"), 85, 117, 33, 46, symbolSchrift(27));
  Taste_Enter->setObjectName(QStringLiteral("Taste_Enter"));
  Taste_BS = taste(QStringLiteral("<----"), 7, 143, 33, 20, pixelSchrift(9, true));
  Taste_BS->setObjectName(QStringLiteral("Taste_BS"));
  Taste_PM = taste(QStringLiteral("+ / -"), 46, 143, 33, 20, font());
  Taste_PM->setObjectName(QStringLiteral("Taste_PM"));
  Taste_PM->setFocusPolicy(Qt::StrongFocus);
  Taste_Enter->setFocusPolicy(Qt::StrongFocus);
  for (int z = 0; z <= 9; ++z)
    connect(*tasten[z], &QPushButton::clicked, this, [this, z] { UserInput(char('0' + z)); });
  connect(Taste_Komma, &QPushButton::clicked, this, [this] { UserInput(','); });
  connect(Taste_PM, &QPushButton::clicked, this, [this] { UserInput('-'); });
  connect(Taste_BS, &QPushButton::clicked, this, [this] { UserInput('\b'); });
  connect(Taste_Enter, &QPushButton::clicked, this, [this] { Taste_EnterClick(); });
}

QPushButton* Spielfenster::zifferTaste(int ziffer) const {
  QPushButton* const tasten[10] = {Taste_0, Taste_1, Taste_2, Taste_3, Taste_4,
                                   Taste_5, Taste_6, Taste_7, Taste_8, Taste_9};
  return ziffer >= 0 && ziffer <= 9 ? tasten[ziffer] : nullptr;
}

void Spielfenster::SpielZeigen() {
  modal::show(this);
  aktivieren();
}

void Spielfenster::neuesSpielVorbereiten() {
  // No tick of an earlier test-mode game reaches this one, nor a turn of
  // the computer.
  NeustartUhr->stop();
  computer_->anhalten();
  // A game abandoned during an open task must not leak into the next one.
  Tastenfeld->setEnabled(false);
  Anzeige->clear();
  eingabe_.clear();
  // The on-screen comma follows the number range, as the keyboard's does.
  Taste_Komma->setEnabled(partie().kommaErlaubt());
  BNeu->setEnabled(true);
  partie().starten(p_.einstellungen.spielart);
}

void Spielfenster::aktivieren() {
  partie().zahlenbereichSetzen(p_.einstellungen.zahlenbereich);
  neuesSpielVorbereiten();
  BEnde->setVisible(true);
  BNeu->setVisible(true);
  BrettFlaeche->clear();
  BrettZeichnen(p_.partie.brett(), canvas());
  BrettBild = BrettFlaeche->image().copy();
  // A network client's window has no close box: the server ends its games.
  // Only while the connection to the server stands: a game started from the
  // menu in the client role without one could never be closed. The frame is
  // set before any move, so the window is not shown anew after the
  // computer's first move (nor again when that move ended with it closed).
  const bool client =
      partie().spielart() == TSpielart::NetzClient && umgebung_->clientVerbindungSteht();
  const Qt::WindowFlags rahmen = client ? kClientRahmen : kFensterRahmen;
  if (windowFlags() != rahmen) {
    const bool sichtbar = isVisible();
    rahmenWechsel_ = true;
    setWindowFlags(rahmen);
    if (sichtbar) show();
    rahmenWechsel_ = false;
  }
  // A server tells the client the game's start before any move of it.
  if (partie().spielart() == TSpielart::NetzServer) partie().startMelden();
  // Yellow begins; the computer as yellow moves at once.
  partie().weiter();
  Canvas& c = canvas();
  c.brushColor = farbe::kGrund;
  c.font.setPixelSize(punktZuPixel(10));
  const int h = BrettFlaeche->height();
  const QString name1 =
      tr("1. Spieler: %1").arg(QString::fromStdString(p_.einstellungen.spieler1Name));
  const QString name2 =
      tr("2. Spieler: %1").arg(QString::fromStdString(p_.einstellungen.spieler2Name));
  if (client) {
    BEnde->setVisible(false);
    BNeu->setVisible(false);
    c.textOut(10, h - 70, name1);
    c.textOut(10, h - 50, name2);
  }
  if (partie().spielart() == TSpielart::NetzServer) {
    BNeu->setVisible(false);
    c.textOut(10, h - 110, name1);
    c.textOut(10, h - 90, name2);
  }
  if (partie().tempoSpiel()) c.textOut(10, h - 150, tr("Tempo-Spiel !"));
  // The freshly opened window is painted next, status line included.
  malen_.schedule(this);
}

void Spielfenster::neuMalen() {
  if (!isVisible()) return;
  BrettZeichnen(p_.partie.brett(), canvas());
  // The peer's open task stays readable in its cell.
  if (const auto& z = partie().offenerPeerZug())
    AufgabeInZelle(p_.partie.brett().Zellen[z->zeile][z->spalte],
                   QString::fromStdString(partie().peerAufgabe()), canvas());
  statusZeichnen();
  markenZeichnen();
}

void Spielfenster::zelleZeichnen(int zeile, int spalte) {
  const TZelle& z = p_.partie.brett().Zellen[zeile][spalte];
  ZelleZeichnen(z, z.Ecke[0].x, z.Ecke[0].y, canvas(), p_.partie.brett().Feldgroesse);
}

void Spielfenster::zelleGeaendert(int zeile, int spalte) {
  zelleZeichnen(zeile, spalte);
  // The peer's open task stays written in its cell.
  const auto& offen = partie().offenerPeerZug();
  if (offen && offen->zeile == zeile && offen->spalte == spalte)
    AufgabeInZelle(p_.partie.brett().Zellen[zeile][spalte],
                   QString::fromStdString(partie().peerAufgabe()), canvas());
  markenAufZelle(zeile, spalte);
}

void Spielfenster::brettNeu() {
  // The empty board at this window's size, as drawn when it opened.
  if (!BrettBild.isNull()) canvas().drawImage(0, 0, BrettBild);
}

void Spielfenster::amZugGeaendert() {
  statusZeichnen();
  // After a win the winning chain shows before any message. The other marks
  // change only with their cells, which draw them.
  if (partie().siegKette().size() != gezeichneteKette_) markenZeichnen();
}

void Spielfenster::aufgabeGeschlossen() {
  anzeigeSetzen(QString());
  BNeu->setEnabled(true);
}

void Spielfenster::aufgabeGeoeffnet(int zeile, int spalte) {
  // The child's task waits for its answer on the keypad.
  if (partie().phase() == Phase::AufgabeOffen) {
    Tastenfeld->setEnabled(true);
    BNeu->setEnabled(false);
    eingabe_.clear();
  }
  const QString aufgabe = QString::fromStdString(p_.partie.aufgabe().AufgabeText);
  AufgabeInZelle(p_.partie.brett().Zellen[zeile][spalte], aufgabe, canvas());
  anzeigeSetzen(aufgabe);
}

void Spielfenster::anzeigeSetzen(const QString& text) {
  anzeigeSetzen(text, pixelSchrift(15));
}

void Spielfenster::anzeigeSetzen(const QString& text, QFont schrift) {
  // The input limit is measured in a smaller face than the display's own, so
  // task and answer may not fit its 15-pixel face: such a text is drawn
  // smaller until it fits, never cut off; a pixel stays free on either side.
  const int platz = Anzeige->contentsRect().width() - 2 * Anzeige->margin() - 2;
  while (schrift.pixelSize() > 6 && QFontMetrics(schrift).horizontalAdvance(text) > platz)
    schrift.setPixelSize(schrift.pixelSize() - 1);
  Anzeige->setFont(schrift);
  Anzeige->setText(text);
  Anzeige->repaint();
}

QString Spielfenster::spielerName(Farbe farbe) const {
  return QString::fromStdString(partie().spielerName(farbe));
}

void Spielfenster::brettGeklickt(int x, int y) {
  Partie& spiel = partie();
  // The computer's turn lasts until its wrong answer has been shown.
  if (computer_->laeuft() || !spiel.klickAnnehmen()) return;
  bool gewaehlt = false;
  for (int i = 1; i <= 10 && !gewaehlt; ++i)
    for (int j = 1; j <= 10 && !gewaehlt; ++j)
      if (PunktInZelle(p_.partie.brett().Zellen[i][j], p_.partie.brett().Feldgroesse, x, y))
        gewaehlt = spiel.waehlen({spiel.aktSpieler(), i, j});
  if (!gewaehlt) spiel.klickDaneben();
}

void Spielfenster::gewonnen(Farbe sieger, const std::vector<TZellort>&, bool gratulieren) {
  // The chain is on the board already (markenZeichnen).
  if (gratulieren)
    modal::message(this, tr("Gratulation!\n%1 hat gewonnen!").arg(spielerName(sieger)));
}

void Spielfenster::korrekturZeigen(int zeile, const std::string& aufgabe,
                                   const std::string& loesung) {
  if (!Korrektur) {
    partie().korrekturGesehen();
    return;
  }
  Korrektur->setzeText(QString::fromStdString(aufgabe + " " + loesung));
  const QRect rahmen = frameGeometry();
  const TPunkt pos = KorrekturPosition({rahmen.x(), rahmen.y()}, layout_.breite, layout_.hoehe,
                                       Korrektur->width(), zeile);
  Korrektur->move(pos.x, pos.y);
  // However it closes: its button, its close box, or hidden from outside.
  // Not after the game's window has closed meanwhile (zugBeenden refuses).
  modal::afterHidden(Korrektur, [this] { partie().korrekturGesehen(); });
  modal::show(Korrektur);
}

void Spielfenster::StatusZeigen() {
  statusZeichnen();
  // After a win the winning chain shows before any message.
  markenZeichnen();
  partie().siegGezeigt();
}

void Spielfenster::statusZeichnen() {
  const Partie& spiel = partie();
  QString name = spielerName(spiel.aktSpieler());
  Canvas& c = canvas();
  if (spiel.testmodus()) {
    name = spiel.aktSpieler() == Farbe::Gelb ? tr("Gelb") : tr("Pink");
    // The counts are written on the window itself, left of the board; the
    // paint box starts one pixel into the client area.
    const QFont alt = c.font;
    c.font = font();
    c.brushColor = farbe::kGrund;
    c.fontColor = Qt::black;
    c.textOut(15 - BrettFlaeche->x(), 250 - BrettFlaeche->y(),
              tr("Gelb : %1").arg(QString::fromStdString(GroupDigits(spiel.siege(Farbe::Gelb)))));
    c.textOut(15 - BrettFlaeche->x(), 225 - BrettFlaeche->y(),
              tr("Pink : %1").arg(QString::fromStdString(GroupDigits(spiel.siege(Farbe::Pink)))));
    c.font = alt;
  }
  // The computer is named in a sentence of its own (the test mode names the
  // colours).
  if (!hinweis_.isEmpty())
    name = hinweis_;
  else if (!spiel.testmodus() && spiel.vomComputerGespielt(spiel.aktSpieler()))
    name = spiel.spielEnde() ? tr("Der PC hat gewonnen!") : tr("Der PC ist am Zug!");
  else
    name = spiel.spielEnde() ? tr("%1 hat gewonnen!").arg(name) : tr("%1 ist am Zug!").arg(name);
  const QString text = QString(20, ' ') + name + QString(20, ' ');
  statusText_ = name;
  BrettFlaeche->setAccessibleDescription(name);
  c.brushColor = farbe::kGrund;
  c.penColor = Qt::black;
  c.fontColor = Qt::black;
  c.font.setPixelSize(punktZuPixel(12));
  const int x = layout_.breite / 2 - c.textWidth(text) / 2;
  const int y = layout_.hoehe - 65;
  // The blanks overwrite a longer text's line, but glyphs reach below it:
  // all that the last text drew goes first.
  if (!statusFlaeche_.isEmpty()) c.fillRect(statusFlaeche_, farbe::kGrund);
  c.textOut(x, y, text);
  statusFlaeche_ = c.textRect(x, y, text);
}

void Spielfenster::BNeuClick() {
  NeustartUhr->stop();
  // The board is drawn empty as the game reports it.
  neuesSpielVorbereiten();
  amZugGeaendert();
  partie().weiter();
}

void Spielfenster::BEndeClick() {
  close();
}

namespace {
QString abbruchFrage() {
  return QCoreApplication::translate("zw::Spielfenster",
                                     "Soll das Spiel wirklich abgebrochen werden?");
}
}  // namespace

bool Spielfenster::schliessenErlaubt() {
  if (std::exchange(abbruchBestaetigt_, false)) return true;
  // A client's network game ends by the server's "X" or a broken connection,
  // not by the window manager (the window has no close box then).
  if (partie().spielart() == TSpielart::NetzClient && !serverSchliesst_ &&
      umgebung_->clientVerbindungSteht())
    return false;
  if (partie().spielart() != TSpielart::NetzServer || partie().aktSpieler() != Farbe::Pink ||
      partie().spielEnde())
    return true;
  // The peer is to move: asked first; "Ja" closes the window then.
  if (!abbruchFrage_) {
    abbruchFrage_ = true;
    modal::question(this, abbruchFrage(), [this](modal::Answer a) {
      abbruchFrage_ = false;
      if (a != modal::Answer::Yes) return;
      // Outside the close that asked, which may still be running.
      QMetaObject::invokeMethod(
          this,
          [this] {
            if (!isVisible()) return;
            abbruchBestaetigt_ = true;
            close();
          },
          Qt::QueuedConnection);
    });
  }
  return false;
}

void Spielfenster::beimSchliessen() {
  // A closed window starts no new test-mode game.
  NeustartUhr->stop();
  partie().schliessen();
}

void Spielfenster::closeEvent(QCloseEvent* e) {
  if (!schliessenErlaubt()) {
    e->ignore();
    return;
  }
  beimSchliessen();
  e->accept();
}

void Spielfenster::hideEvent(QHideEvent* e) {
  QWidget::hideEvent(e);
  // Minimised, or shown anew with another frame: the game goes on.
  if (e->spontaneous() || rahmenWechsel_) return;
  // Closed: a turn stops where it is, like a child's task left open, and the
  // next game rebuilds the board.
  NeustartUhr->stop();
  computer_->anhalten();
  partie().abbrechen();
  modal::closeMessages(abbruchFrage());
}

void Spielfenster::UserInput(char key) {
  if (key == '\b') {
    if (!eingabe_.empty())
      eingabe_.pop_back();
    else
      QApplication::beep();
  } else {
    QFont f = font();
    f.setPixelSize(punktZuPixel(10));
    const int breite = QFontMetrics(f).horizontalAdvance(
        QString::fromStdString(p_.partie.aufgabe().AufgabeText + eingabe_));
    if (breite < Anzeige->width() - 10) eingabe_ += key;
  }
  anzeigeSetzen(QString::fromStdString(p_.partie.aufgabe().AufgabeText + eingabe_));
  if (Tastenfeld->isEnabled()) Taste_Enter->setFocus();
}

void Spielfenster::Taste_EnterClick() {
  Partie& spiel = partie();
  if (spiel.phase() != Phase::AufgabeOffen) return;
  const std::string eingabe = std::exchange(eingabe_, std::string());
  Tastenfeld->setEnabled(false);
  // The game reports the claimed cell, or the correction to show.
  spiel.antworten({spiel.zugFarbe(), spiel.zugZeile(), spiel.zugSpalte()},
                  Zugantwort::getippt(eingabe));
}

void Spielfenster::tasteGedrueckt(char key) {
  if (partie().peerAmZug()) return;
  if (key == '\b') {
    UserInput('\b');
  } else if (key == '\r') {
    if (!eingabe_.empty()) Taste_EnterClick();
  } else if (key == ',' || key == '.') {
    // A typed point is the decimal comma of English and of many keyboards.
    if (partie().kommaErlaubt()) UserInput(',');
  } else if (key == '-' || (key >= '0' && key <= '9')) {
    UserInput(key);
  }
}

bool Spielfenster::eventFilter(QObject* o, QEvent* e) {
  // The window sees every key typed in it before its controls do; the keys
  // only act through tasteGedrueckt.
  if (e->type() != QEvent::KeyPress || !isVisible()) return false;
  auto* w = qobject_cast<QWidget*>(o);
  if (!w || w->window() != this) return false;
  auto* k = static_cast<QKeyEvent*>(e);
  if (k->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) return false;
  if (brettTaste(k)) return true;
  char key = 0;
  if (k->key() == Qt::Key_Backspace)
    key = '\b';
  else if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
    key = '\r';
  else if (numpadKomma(k))
    key = ',';
  else if (!k->text().isEmpty() && k->text().at(0).unicode() < 128)
    key = static_cast<char>(k->text().at(0).unicode());
  if (key) tasteGedrueckt(key);
  return true;
}

}  // namespace zw

namespace zw {

void Spielfenster::durchServerSchliessen() {
  serverSchliesst_ = true;
  close();
  serverSchliesst_ = false;
}

void Spielfenster::schliessenOhneNachricht() {
  NeustartUhr->stop();
  if (Korrektur && Korrektur->isVisible()) Korrektur->hide();
  hide();
}

void Spielfenster::kommaFreigeben(bool frei) {
  Taste_Komma->setEnabled(frei);
}

void Spielfenster::aufzeichnungsHinweisSetzen(const QString& grund) {
  if (grund.isEmpty()) {
    if (AufzeichnungsMarke) AufzeichnungsMarke->hide();
    return;
  }
  if (!AufzeichnungsMarke) {
    // Bottom right, level with "Ende" and "Neu", where neither the board,
    // the keypad nor the status line is; grey, not to alarm a child.
    AufzeichnungsMarke = new QLabel(QStringLiteral("\u26A0"), this);
    AufzeichnungsMarke->setObjectName(QStringLiteral("AufzeichnungsMarke"));
    AufzeichnungsMarke->setFont(symbolSchrift(14));
    AufzeichnungsMarke->setAlignment(Qt::AlignCenter);
    AufzeichnungsMarke->setFocusPolicy(Qt::NoFocus);
    QPalette grau = AufzeichnungsMarke->palette();
    grau.setColor(QPalette::WindowText, QColor(120, 120, 120));
    AufzeichnungsMarke->setPalette(grau);
    AufzeichnungsMarke->setAccessibleName(tr("Lernstand wird nicht aufgezeichnet"));
  }
  AufzeichnungsMarke->setGeometry(width() - 6 - 22, height() - 50, 22, 24);
  AufzeichnungsMarke->setToolTip(grund);
  AufzeichnungsMarke->setAccessibleDescription(grund);
  AufzeichnungsMarke->show();
  AufzeichnungsMarke->raise();
}

void Spielfenster::zugaenglichMachen() {
  alsFensterMelden(this);
  setAccessibleDescription(QCoreApplication::translate(
      "Zugaenglichkeit",
      "Gelb verbindet oben und unten, Pink links und rechts. Ein Feld gehört "
      "dem, der die Aufgabe darin richtig löst."));
  // Its description is the status line; StatusZeigen keeps it current.
  benennen(BrettFlaeche, QCoreApplication::translate("Zugaenglichkeit", "Spielbrett"));
  benennen(
      BEnde, QCoreApplication::translate("Zugaenglichkeit", "Ende"),
      QCoreApplication::translate("Zugaenglichkeit", "Beendet das Spiel und schließt das Fenster"));
  benennen(BNeu, QCoreApplication::translate("Zugaenglichkeit", "Neu"),
           QCoreApplication::translate("Zugaenglichkeit", "Beginnt ein neues Spiel"));
  benennen(Tastenfeld, QCoreApplication::translate("Zugaenglichkeit", "Tastenfeld"),
           QCoreApplication::translate("Zugaenglichkeit",
                                       "Tasten für die Antwort, solange eine Aufgabe offen ist"));
  anzeigeBenennen(Anzeige, QCoreApplication::translate("Zugaenglichkeit", "Anzeige"));
  Anzeige->setAccessibleDescription(
      QCoreApplication::translate("Zugaenglichkeit", "Die Aufgabe und deine Antwort"));
  for (int z = 0; z <= 9; ++z)
    benennen(zifferTaste(z), QCoreApplication::translate("Zugaenglichkeit", "Ziffer %1").arg(z));
  benennen(Taste_Komma, QCoreApplication::translate("Zugaenglichkeit", "Komma"));
  benennen(Taste_Enter, QCoreApplication::translate("Zugaenglichkeit", "Eingabe bestätigen"),
           QCoreApplication::translate("Zugaenglichkeit", "Prüft die Antwort"));
  benennen(Taste_BS, QCoreApplication::translate("Zugaenglichkeit", "Löschen"),
           QCoreApplication::translate("Zugaenglichkeit", "Löscht das letzte Zeichen der Antwort"));
  benennen(
      Taste_PM, QCoreApplication::translate("Zugaenglichkeit", "Vorzeichen"),
      QCoreApplication::translate("Zugaenglichkeit", "Hängt ein Minuszeichen an die Antwort an"));
}

}  // namespace zw
