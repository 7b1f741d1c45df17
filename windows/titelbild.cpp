#include "windows/titelbild.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include "common/version.h"
#include "platform/anwendung.h"
#include "platform/modal.h"
#include "platform/schrift.h"
#include "windows/zeichnen.h"

namespace zw {

namespace {
constexpr int kTitelFeldgroesse = 15;
}

TTitelbild::TTitelbild(Programmdaten& programm, QWidget* parent)
    : QMainWindow(parent), p_(programm) {
  setWindowTitle(QStringLiteral("Zahlenwabe V%1").arg(QString::fromUtf8(kVersion)));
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
  setFixedSize(breite, menuBar()->sizeHint().height() + hoehe);

  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect s = screen->geometry();
    move(s.width() / 2 - width() / 2, s.height() / 2 - height() / 2);
  }
  modal::onExposed(this, [this] { FormPaint(); });
}

void TTitelbild::menueAufbauen() {
  QMenuBar* leiste = menuBar();
  Spielstart1 = leiste->addMenu(tr("&Spielstart"));
  // The texts of the table are looked up when the menu is built.
  struct Eintrag {
    QAction** ziel;
    const char* menue;
    const char* titel;
    int32_t code;
  };
  auto untermenue = [this](const QString& name, std::initializer_list<Eintrag> eintraege) {
    QMenu* m = Spielstart1->addMenu(name);
    for (const Eintrag& e : eintraege) {
      QAction* a = m->addAction(tr(e.menue));
      const QString titel = tr(e.titel);
      const int32_t code = e.code;
      connect(a, &QAction::triggered, this, [this, titel, code] { StartIt(titel, code); });
      *e.ziel = a;
    }
  };
  untermenue(tr("&Plus"), {{&Additionbis100, QT_TR_NOOP("&Addition bis 100"),
                            QT_TR_NOOP("Zahlenwabe V0.1 - Addition bis 100"), 100},
                           {&ganzeZehneraddieren1, QT_TR_NOOP("&ganze Zehner addieren"),
                            QT_TR_NOOP("Zahlenwabe V0.1 - ganze Zehner addieren"), 110},
                           {&Aufgabenbis1000, QT_TR_NOOP("Aufgaben bis 1000"),
                            QT_TR_NOOP("Zahlenwabe V0.1 - Addition bis 1000"), 120}});
  untermenue(tr("M&inus"), {{&Subtraktionbis100, QT_TR_NOOP("&Subtraktion bis 100"),
                             QT_TR_NOOP("Zahlenwabe V0.1 - Subtraktion bis 100"), 200},
                            {&ganzeZehnersubtrahieren1, QT_TR_NOOP("&ganze Zehner subtrahieren"),
                             QT_TR_NOOP("Zahlenwabe V0.1 - ganze Zehner subtrahieren"), 210}});
  untermenue(
      tr("&Mal"),
      {{&Kleines1x1, QT_TR_NOOP("&Kleines 1 x 1"), QT_TR_NOOP("Zahlenwabe V0.1 - Kleines 1x1"),
        300},
       {&bis20, QT_TR_NOOP("1 x 1 bis &20"), QT_TR_NOOP("Zahlenwabe V0.1 - 1x1 bis 20"), 310},
       {&bis100, QT_TR_NOOP("1 x 1 bis &100"), QT_TR_NOOP("Zahlenwabe V0.1 - 1x1 bis 100"), 320}});
  untermenue(tr("&Geteilt"), {{&einfacheAufgaben, QT_TR_NOOP("&einfache Aufgaben"),
                               QT_TR_NOOP("Zahlenwabe V0.1 - einfache Division"), 400},
                              {&groeZahlenteilen, QT_TR_NOOP("&große Zahlen teilen"),
                               QT_TR_NOOP("Zahlenwabe V0.1 - große Zahlen teilen"), 410}});
  Einstell = leiste->addAction(tr("Ei&nstellungen"));
  connect(Einstell, &QAction::triggered, this, [this] { EinstellClick(); });
  Lernstand = leiste->addAction(tr("&Lernstand…"));
  connect(Lernstand, &QAction::triggered, this, [this] { emit lernstandGewaehlt(); });
  QMenu* info1 = leiste->addMenu(tr("&Info"));
  Info = info1->addAction(tr("&Programm"));
  connect(Info, &QAction::triggered, this, [this] { InfoClick(); });
  Spielregeln = info1->addAction(tr("&Spielregeln"));
  connect(Spielregeln, &QAction::triggered, this, [this] { emit spielregelnGewaehlt(); });
  Ende1 = leiste->addAction(tr("&Ende"));
  connect(Ende1, &QAction::triggered, this, [this] { Ende1Click(); });
}

void TTitelbild::FormPaint() {
  BrettAufbauen(TitelBrett);
  Canvas& canvas = flaeche_->canvas();
  flaeche_->clear();
  BrettZeichnen(TitelBrett, canvas);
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

void TTitelbild::Ende1Click() {
  close();
}

}  // namespace zw
