#include "app/start.h"

#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/benutzerwahl.h"
#include "app/darstellung.h"
#include "app/lernstandsitzung.h"
#include "app/netzsitzung.h"
#include "app/programm.h"
#include "app/spielsuche.h"
#include "app/verzeichnissitzung.h"
#include "connection/netzspiel.h"
#include "connection/netzsuche.h"
#include "platform/modal.h"
#include "settings/konfiguration.h"
#include "windows/einstellungen.h"
#include "windows/hintergrund.h"
#include "windows/klassenliste.h"
#include "windows/korrektur.h"
#include "windows/lehrerpasswort.h"
#include "windows/lernstand.h"
#include "windows/spielfeld.h"
#include "windows/spielregeln.h"
#include "windows/titelbild.h"
#include "windows/werspielt.h"

namespace zw {

bool mitHintergrund(const QStringList& argumente) {
  return !argumente.isEmpty() && argumente.first() == QLatin1String("-bkg");
}

bool istTestmodus(const QStringList& argumente) {
  return !argumente.isEmpty() && argumente.first().toLower() == QLatin1String("test");
}

void anmelden(Programm& p) {
  p.Loginname = ReadLoginName();
  p.einstellungen = TEinstell::anfangsEinstellungen(p.Loginname);
}

void testmodusEinrichten(Programm& p) {
  p.partie.testmodusSetzen(istTestmodus(p.argumente));
  if (!p.partie.testmodus()) return;
  p.einstellungen.spieler1Name = "PC";
  p.einstellungen.spieler2Name = "PC";
  p.einstellungen.zeigertempo = 5;
}

namespace {

// The game window opens for the chosen task kind, unless a game may no
// longer be started from the menu: the connection to a server has come
// meanwhile (only the server starts games then), or a game is open.
void spielOeffnen(Programm& p, const QString& caption, int32_t code) {
  if (p.Titelbild && !p.Titelbild->spielstartFrei()) return;
  // The client connects, or is connected and the server's name is still on
  // its way: the server starts the games, and its start would find a game of
  // the client's own open and be refused.
  if (p.einstellungen.spielart == TSpielart::NetzClient && p.Netz && p.Netz->clientAktiv()) return;
  if (p.Spielfeld && p.Spielfeld->isVisible()) return;
  p.partie.aufgabenartSetzen(code);
  if (!p.Spielfeld) return;
  p.Spielfeld->setWindowTitle(caption);
  p.Spielfeld->SpielZeigen();
}

// A child still called "Mensch" (the placeholder) is asked for a name first;
// the game starts however the dialog is left, once it has closed.
void spielMitNamen(Programm& p, const QString& caption, int32_t code) {
  if (p.Einstell && (p.einstellungen.spieler1Name == TEinstell::platzhalterName() ||
                     p.einstellungen.spieler2Name == TEinstell::platzhalterName())) {
    QObject::connect(
        p.Einstell, &TEinstell::geschlossen, p.Einstell,
        [&p, caption, code] {
          if (p.Einstell && !p.Einstell->isVisible()) spielOeffnen(p, caption, code);
        },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    p.Einstell->Zeigen();
    return;
  }
  spielOeffnen(p, caption, code);
}

}  // namespace

void spielStarten(Programm& p, const QString& caption, int32_t code) {
  // With a class list each child at this screen picks its name first (in a
  // network game it did so when its side took its role); Escape: no game.
  // The child the directory named plays yellow without being asked; the
  // second child picks from its class's children.
  const bool ausVerzeichnis = verzeichnisKind(p);
  std::vector<int32_t> kinder;
  if (!IstNetzspiel(p.einstellungen.spielart))
    for (int32_t farbe : {kGelb, kPink})
      if (SpielerArtFuer(*farbeVon(farbe), p.einstellungen.spielart, p.partie.testmodus(),
                         p.einstellungen.spieler1Name,
                         p.einstellungen.spieler2Name) == TSpielerArt::Kind &&
          !(farbe == kGelb && ausVerzeichnis))
        kinder.push_back(farbe);
  QStringList plaetze;
  for (int32_t farbe : kinder)
    plaetze << (farbe == kGelb ? QCoreApplication::translate("Start", "1. Spieler (gelb)")
                               : QCoreApplication::translate("Start", "2. Spieler (pink)"));
  const auto weiter = [&p, caption, code, kinder](const QStringList& namen) {
    for (size_t i = 0; i < kinder.size() && i < static_cast<size_t>(namen.size()); ++i)
      (kinder[i] == kGelb ? p.einstellungen.spieler1Name : p.einstellungen.spieler2Name) =
          namen[static_cast<qsizetype>(i)].toStdString();
    if (p.Einstell) p.Einstell->namenZeigen();
    spielMitNamen(p, caption, code);
  };
  const std::vector<std::string> mitschueler = verzeichnisMitschueler(p);
  if (werSpieltFragen(p, plaetze, weiter, nullptr, ausVerzeichnis ? &mitschueler : nullptr)) return;
  spielMitNamen(p, caption, code);
}

void fensterErzeugen(Programm& p) {
  anmelden(p);
  if (mitHintergrund(p.argumente)) p.BackGr = p.besitzen(std::make_unique<TBackGr>());
  p.Titelbild = p.besitzen(std::make_unique<TTitelbild>(p));
  p.Einstell = p.besitzen(std::make_unique<TEinstell>(p));
  testmodusEinrichten(p);
  p.Einstell->adresseLesen = EigeneAdresse;
  BenutzerwahlUebernehmen(p, BenutzerwahlLesen());
  QSize bildschirm(1024, 768);
  if (QScreen* screen = QGuiApplication::primaryScreen()) bildschirm = screen->size();
  p.Spielfeld = p.besitzen(std::make_unique<Spielfenster>(p, bildschirm));
  p.Korrektur = p.besitzen(std::make_unique<Korrekturfenster>());
  p.Spielregeln = p.besitzen(std::make_unique<TSpielregeln>());
  p.Netz = p.besitzen(std::make_unique<Netzspiel>([&p] { return p.einstellungen.spielart; }));
  p.Lernstand = p.besitzen(std::make_unique<TLernstand>());
  p.Klassenliste = p.besitzen(std::make_unique<TKlassenliste>());
  p.WerSpielt = p.besitzen(std::make_unique<TWerSpielt>());
  p.Passwort = p.besitzen(std::make_unique<TLehrerpasswort>());
  p.Antwort = p.besitzen(std::make_unique<Suchantwort>());
  p.Suche = p.besitzen(std::make_unique<Spielsuche>());
  fensterVerbinden(p);
  p.Einstell->erlaubteProzentZeigen(erlaubteProzent(p, aktuellerFaktor()));
}

namespace {
// The client's connection as the game window asks for it.
class Netzumgebung : public QObject, public Spielumgebung {
 public:
  explicit Netzumgebung(Netzspiel* netz) : netz_(netz) {}
  bool clientVerbindungSteht() const override { return !netz_ || netz_->clientAktiv(); }

 private:
  QPointer<Netzspiel> netz_;
};
}  // namespace

void fensterVerbinden(Programm& p) {
  if (p.BackGr) p.BackGr->titelfensterSetzen(p.Titelbild);
  // "Rechenhilfe zeigen" as the settings say at each correction.
  if (p.Korrektur) p.Korrektur->rechenhilfeGewaehlt = [&p] { return p.einstellungen.rechenhilfe; };
  if (Spielfenster* f = p.Spielfeld) {
    f->korrekturSetzen(p.Korrektur);
    if (p.Netz) f->umgebungSetzen(p.besitzen(std::make_unique<Netzumgebung>(p.Netz)));
  }
  if (p.Netz) {
    p.peer.sendenUeber([n = p.Netz](const std::string& nachricht) { n->senden(nachricht); });
    if (p.Einstell && p.Spielfeld && p.Korrektur && p.Titelbild)
      p.Sitzung = p.besitzen(std::make_unique<Netzsitzung>(p));
    spielsucheVerbinden(p);
  }
  if (TTitelbild* t = p.Titelbild) {
    QObject::connect(t, &TTitelbild::spielGewaehlt, t, [&p](const QString& caption, int32_t code) {
      spielStarten(p, caption, code);
    });
    QObject::connect(t, &TTitelbild::einstellungenGewaehlt, t, [&p] {
      if (p.Einstell) p.Einstell->Zeigen();
    });
    QObject::connect(t, &TTitelbild::spielregelnGewaehlt, t, [&p] {
      if (p.Spielregeln) modal::show(p.Spielregeln);
    });
  }
  lernstandVerbinden(p);
  if (TEinstell* e = p.Einstell) {
    QObject::connect(e, &TEinstell::zahlenbereichGewaehlt, e, [&p](int32_t bereich) {
      const bool ganz = bereich == 0 || bereich == 1;
      if (TTitelbild* t = p.Titelbild) t->zahlenbereichZeigen(bereich);
      if (p.Spielfeld) p.Spielfeld->kommaFreigeben(!ganz);
    });
    QObject::connect(e, &TEinstell::tempoGewaehlt, e,
                     [&p](bool tempo) { p.partie.tempoSetzen(tempo); });
    QObject::connect(e, &TEinstell::einstellungenGeaendert, e,
                     [&p](const Einstellungen& neu) { EinstellungenUebernehmen(p, neu); });
  }
}

void fensterFreigeben(Programm& p) {
  p.freigeben();
}

int programmAusfuehren(QApplication& app, Programm& p) {
  if (p.BackGr) {
    p.BackGr->show();
    QTimer::singleShot(0, p.BackGr, [&p] { p.BackGr->aktivieren(); });
  } else {
    p.Titelbild->show();
  }
  return app.exec();
}

}  // namespace zw
