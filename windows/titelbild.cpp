/*
 * Builds and runs the start window: a menu bar over a small painted board, from which a game of
 * one task kind is chosen. A menu entry starts nothing itself; it hands a ready caption and the
 * task code to StartIt, or emits a signal for the other windows. The fixed entries are made once
 * in the constructor, while those of the weekly plan are replaced with each new plan. Both sets
 * follow the number range last given, which is remembered for plan entries made later. The picture
 * is painted anew whenever the window is exposed, with the plan's progress line on top, so that
 * text is kept between paintings.
 */
#include "windows/titelbild.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <algorithm>

#include "common/version.h"
#include "platform/anwendung.h"
#include "platform/modal.h"
#include "platform/schrift.h"
#include "platform/zugaenglich.h"
#include "tasks/aufgabenarten.h"
#include "tasks/aufgabennamen.h"
#include "windows/zeichnen.h"

namespace zw {

namespace {
constexpr int kTitelFeldgroesse = 15;
}

TTitelbild::TTitelbild(Programmdaten& programm, QWidget* parent)
    : QMainWindow(parent), p_(programm) {
  // The title window writes "v", the game windows "V" before the version.
  setWindowTitle(QStringLiteral("Zahlenwabe v%1").arg(QString::fromUtf8(kVersion)));
  // CustomizeWindowHint drops the default title bar controls, so only the listed ones remain;
  // there is no maximize button, matching the fixed size set below.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, farbe::kGrund);
  setPalette(pal);

  TitelBrett.Feldgroesse = kTitelFeldgroesse;
  TitelBrett.UrsprungX = -19;
  TitelBrett.UrsprungY = 5;
  BrettAufbauen(TitelBrett);

  flaeche_ = new PaintBox(this, farbe::kGrund);
  const int breite = (kTitelFeldgroesse + 2) * 2 * 13 + 65;  // 507
  const int hoehe = (kTitelFeldgroesse + 2) * 13 + 50;       // 271
  flaeche_->setSize(breite, hoehe);
  setCentralWidget(flaeche_);
  menueAufbauen();
  // The menu must be filled by now, since its height hint is added so that the board below keeps
  // its full height.
  setFixedSize(breite, menuBar()->sizeHint().height() + hoehe);

  // Needs the fixed size set above. Without a primary screen the position is left to the window
  // system.
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect s = screen->geometry();
    move(s.width() / 2 - width() / 2, s.height() / 2 - height() / 2);
  }
  modal::onExposed(this, [this] { neuMalen(); });
  // Runs after the menus are built, because it finds them among the window's children.
  zugaenglichMachen();
}

void TTitelbild::menueAufbauen() {
  QMenuBar* leiste = menuBar();
  SpielstartMenue = leiste->addMenu(tr("&Spielstart"));
  SpielstartMenue->setObjectName(QStringLiteral("SpielstartMenue"));
  // One entry per task kind, in the table's order, each in the group of its
  // operation; the game window's caption names the kind.
  std::map<Rechenart, QMenu*> gruppen;
  for (const Aufgabenart& art : Aufgabenarten()) {
    // The map yields a null pointer for an operation met for the first time; as this is a
    // reference, the submenu made below is stored in the map and reused by later kinds of the same
    // operation.
    QMenu*& gruppe = gruppen[art.rechenart];
    if (!gruppe)
      gruppe = SpielstartMenue->addMenu(QString::fromStdString(RechenartMenuetext(art.rechenart)));
    QAction* a = gruppe->addAction(QString::fromStdString(AufgabenartMenuetext(art)));
    const QString titel =
        QStringLiteral("Zahlenwabe V%1 - %2")
            .arg(QString::fromUtf8(kVersion), QString::fromStdString(AufgabenartName(art.code)));
    const int32_t code = art.code;
    connect(a, &QAction::triggered, this, [this, titel, code] { StartIt(titel, code); });
    aufgabenartEintraege_[code] = a;
  }
  Einstell = leiste->addAction(tr("Ei&nstellungen"));
  Einstell->setObjectName(QStringLiteral("Einstell"));
  connect(Einstell, &QAction::triggered, this, [this] { EinstellClick(); });
  Lernstand = leiste->addAction(tr("&Lernstand…"));
  Lernstand->setObjectName(QStringLiteral("Lernstand"));
  connect(Lernstand, &QAction::triggered, this, [this] { emit lernstandGewaehlt(); });
  QMenu* info1 = leiste->addMenu(tr("&Info"));
  Info = info1->addAction(tr("&Programm"));
  Info->setObjectName(QStringLiteral("Info"));
  connect(Info, &QAction::triggered, this, [this] { InfoClick(); });
  Spielregeln = info1->addAction(tr("&Spielregeln"));
  Spielregeln->setObjectName(QStringLiteral("Spielregeln"));
  connect(Spielregeln, &QAction::triggered, this, [this] { emit spielregelnGewaehlt(); });
  Ende = leiste->addAction(tr("&Ende"));
  Ende->setObjectName(QStringLiteral("Ende"));
  connect(Ende, &QAction::triggered, this, [this] { endeGewaehlt(); });
}

// Finds fixed entries only, not those of the weekly plan; an unknown code gives nullptr.
QAction* TTitelbild::aufgabenartEintrag(int32_t code) const {
  const auto it = aufgabenartEintraege_.find(code);
  return it == aufgabenartEintraege_.end() ? nullptr : it->second;
}

// Greys the entries of kinds outside the range. The lookups are dereferenced unchecked: the fixed
// codes come from the task table, and wochenplanZeigen admits only plan codes it could look up.
void TTitelbild::zahlenbereichZeigen(int32_t zahlenbereich) {
  zahlenbereich_ = zahlenbereich;
  for (const auto& [code, eintrag] : aufgabenartEintraege_)
    eintrag->setEnabled(ImZahlenbereich(*AufgabenartVon(code), zahlenbereich));
  for (QAction* eintrag : planEintraege_)
    eintrag->setEnabled(ImZahlenbereich(*AufgabenartVon(eintrag->data().toInt()), zahlenbereich));
}

// Replaces the plan's entries at the top of the start menu. Old entries go through deleteLater, so
// an action whose signal is still being delivered lives until control is back in the event loop.
void TTitelbild::wochenplanZeigen(const std::vector<int32_t>& arten, const QString& fortschritt) {
  for (QAction* a : planEintraege_) {
    SpielstartMenue->removeAction(a);
    a->deleteLater();
  }
  planEintraege_.clear();
  if (planTrenner_) {
    SpielstartMenue->removeAction(planTrenner_);
    planTrenner_->deleteLater();
    planTrenner_ = nullptr;
  }
  // Taken only after the old plan entries are gone, so it is the first fixed entry. Inserting each
  // new action before it keeps the plan's order: codes 3 and 7 give 3, 7, separator, groups.
  QAction* vor =
      SpielstartMenue->actions().isEmpty() ? nullptr : SpielstartMenue->actions().front();
  for (const int32_t code : arten) {
    const Aufgabenart* art = AufgabenartVon(code);
    // A kind twice in the plan (two number ranges) is one entry.
    if (!art || std::any_of(planEintraege_.begin(), planEintraege_.end(),
                            [code](QAction* a) { return a->data().toInt() == code; }))
      continue;
    auto* a =
        new QAction(tr("%1 – Wochenplan").arg(QString::fromStdString(AufgabenartMenuetext(*art))),
                    SpielstartMenue);
    a->setObjectName(QStringLiteral("Wochenplan%1").arg(code));
    // The code travels with the action; the duplicate check above and zahlenbereichZeigen read it
    // back.
    a->setData(code);
    const QString titel =
        QStringLiteral("Zahlenwabe V%1 - %2")
            .arg(QString::fromUtf8(kVersion), QString::fromStdString(AufgabenartName(code)));
    connect(a, &QAction::triggered, this, [this, titel, code] { StartIt(titel, code); });
    // While the remembered range is negative, the new entry stays enabled.
    if (zahlenbereich_ >= 0) a->setEnabled(ImZahlenbereich(*art, zahlenbereich_));
    SpielstartMenue->insertAction(vor, a);
    planEintraege_.push_back(a);
  }
  if (!planEintraege_.empty()) planTrenner_ = SpielstartMenue->insertSeparator(vor);
  // Without a single usable entry the progress text is dropped too; the drawing call then just
  // clears the band.
  fortschritt_ = planEintraege_.empty() ? QString() : fortschritt;
  fortschrittZeichnen();
}

void TTitelbild::fortschrittZeichnen() {
  Canvas& canvas = flaeche_->canvas();
  const int breite = flaeche_->width();
  const int hoehe = flaeche_->height();
  const int zeilenHoehe = 20;
  // The band at the bottom is cleared first: a shorter line or none leaves
  // nothing of the last one.
  canvas.fillRect(QRect(0, hoehe - zeilenHoehe, breite, zeilenHoehe), farbe::kGrund);
  if (!fortschritt_.isEmpty()) {
    canvas.font = punktSchrift(9);
    canvas.fontColor = Qt::black;
    canvas.brushColor = farbe::kTitelText;
    // Shortened at a whole item where the window is too narrow for it.
    QString zeile = QStringLiteral(" %1 ").arg(fortschritt_);
    QStringList teile = fortschritt_.split(QStringLiteral(" · "));
    // Drops items from the end until the line fits: "A · B · C" becomes "A · B …", then "A …". The
    // last item stays even if it is too wide.
    while (canvas.textWidth(zeile) > breite - 8 && teile.size() > 1) {
      teile.removeLast();
      zeile = QStringLiteral(" %1 … ").arg(teile.join(QStringLiteral(" · ")));
    }
    // Keeps the text as drawn, so a repaint starts from the shortened line.
    fortschritt_ = zeile.trimmed();
    // At a width of 507 the widest fitting line, 499, starts at 253 - 249 = 4. A wider one would
    // start further left, so the lower limit keeps its beginning visible.
    canvas.textOut(std::max(4, breite / 2 - canvas.textWidth(zeile) / 2), hoehe - zeilenHoehe + 2,
                   zeile);
  }
}

// Switches the whole menu through its entry in the bar; the entries inside keep the state
// zahlenbereichZeigen gave them.
void TTitelbild::spielstartFreigeben(bool frei) {
  SpielstartMenue->menuAction()->setEnabled(frei);
}

bool TTitelbild::spielstartFrei() const {
  return SpielstartMenue->menuAction()->isEnabled();
}

void TTitelbild::neuMalen() {
  BrettAufbauen(TitelBrett);
  Canvas& canvas = flaeche_->canvas();
  flaeche_->clear();
  BrettZeichnen(TitelBrett, canvas);
  // Colours eight different cells, odd i yellow and even i pink, so four of each. A draw that hits
  // a coloured cell is repeated without advancing i. Each repaint draws new random numbers, so the
  // pattern changes.
  for (int i = 1; i <= 8;) {
    const int r = 1 + p_.zufall.R(10);
    const int c = 1 + p_.zufall.R(10);
    TZelle& zelle = TitelBrett.Zellen[r][c];
    if (zelle.Zustand != kFrei) continue;
    zelle.Zustand = (i % 2 == 1) ? kGelb : kPink;
    ZelleZeichnen(zelle, zelle.Ecke[0].x, zelle.Ecke[0].y, canvas, kTitelFeldgroesse);
    ++i;
  }
  const QString titel = QStringLiteral("  Zahlenwabe  ");
  canvas.font = punktSchrift(16, true);
  canvas.fontColor = Qt::black;
  canvas.brushColor = farbe::kTitelText;
  const int aussenBreite = frameGeometry().width();
  canvas.textOut(aussenBreite / 2 - canvas.textWidth(titel) / 2, 115, titel);
  // Clearing the surface above also wiped the progress line, so it is drawn again, last and over
  // the cells.
  if (!fortschritt_.isEmpty()) fortschrittZeichnen();
}

QString TTitelbild::infoText() const {
  const QStringList zeilen = {
      windowTitle(),
      QString(),
      tr("Dieses Programm darf in Schulen und zu Hause frei verwendet werden."),
      QString(),
      tr("Es darf unverändert und kostenlos weitergegeben werden."),
      QString(),
      tr("Fehlermeldungen, Anregungen, Bemerkungen und Kommentare zu"),
      tr("diesem Programm bitte per e-Mail an:"),
      QStringLiteral("       zahlenwabe@example.org"),
      QString(),
      tr("Weitere Lernprogramme zum Download unter"),
      QStringLiteral("       https://example.org/zahlenwabe"),
      QString(),
      tr("Viel Spaß beim Üben!"),
      QString(),
      tr("Das Zahlenwabe-Team, Freiburg, im Dezember 2026"),
  };
  return zeilen.join(QLatin1Char('\n'));
}

void TTitelbild::InfoClick() {
  modal::information(this, infoText(), QPoint(50, 50));
}

// Goes through close(), so the window gets the same close event as from its close box.
void TTitelbild::endeGewaehlt() {
  close();
}

void TTitelbild::zugaenglichMachen() {
  benennen(menuBar(), QCoreApplication::translate("Zugaenglichkeit", "Menü"));
  // The drop-down menus are named like their entries in the menu bar; the one
  // without a title is Qt's menu for entries that do not fit the bar.
  for (QMenu* menue : findChildren<QMenu*>()) {
    // The ampersand marks the shortcut letter and would otherwise end up in the spoken name:
    // "&Info" becomes "Info".
    const QString name = QString(menue->title()).remove(QLatin1Char('&'));
    benennen(menue, name.isEmpty()
                        ? QCoreApplication::translate("Zugaenglichkeit", "Weitere Menüeinträge")
                        : name);
  }
  // The description states the four and four cells that neuMalen colours; the two must change
  // together.
  benennen(
      flaeche(), QCoreApplication::translate("Zugaenglichkeit", "Titelbild"),
      QCoreApplication::translate("Zugaenglichkeit",
                                  "Eine Wabe mit vier gelben und vier pinken Feldern. Die Spiele "
                                  "beginnen im Menü Spielstart."));
}

}  // namespace zw
