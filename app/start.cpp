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
#include "sockets/netzspiel.h"
#include "sockets/netzsuche.h"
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
  Spielfenster* f = spielfenster(p);
  if (!f) return;
  f->setWindowTitle(caption);
  f->SpielZeigen();
}

// A child still called "Mensch" (the placeholder) is asked for a name first;
// the game starts however the dialog is left, once it has closed.
void spielMitNamen(Programm& p, const QString& caption, int32_t code) {
  TEinstell* e = p.einstellungen.spieler1Name == TEinstell::platzhalterName() ||
                         p.einstellungen.spieler2Name == TEinstell::platzhalterName()
                     ? einstellungsfenster(p)
                     : nullptr;
  if (e) {
    QObject::connect(
        e, &TEinstell::geschlossen, e,
        [&p, caption, code] {
          if (p.Einstell && !p.Einstell->isVisible()) spielOeffnen(p, caption, code);
        },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    e->Zeigen();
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

namespace {

QSize bildschirmGroesse() {
  if (QScreen* screen = QGuiApplication::primaryScreen()) return screen->size();
  return {1024, 768};
}

// The machine's own address as the settings dialog asks for it.
class NetzAdresse : public Adressquelle {
 public:
  bool eigeneAdresse(std::string& hostName, std::string& adresse,
                     std::string& fehler) const override {
    return EigeneAdresse(hostName, adresse, fehler);
  }
};
const NetzAdresse kNetzAdresse;

// The client's connection as the game window asks for it.
class Netzumgebung : public QObject, public Spielumgebung {
 public:
  explicit Netzumgebung(Netzspiel* netz) : netz_(netz) {}
  bool clientVerbindungSteht() const override { return !netz_ || netz_->clientAktiv(); }

 private:
  QPointer<Netzspiel> netz_;
};

// What each window reports, joined once when the window is made (or, for
// windows a test made, by fensterVerbinden).
void korrekturVerbinden(Programm& p) {
  // "Rechenhilfe zeigen" as the settings say at each correction.
  p.Korrektur->einstellungenSetzen(&p.einstellungen);
}

void spielfensterVerbinden(Programm& p) {
  Spielfenster* f = p.Spielfeld;
  f->korrekturSetzen(p.Korrektur);
  if (p.Netz) f->umgebungSetzen(p.besitzen(std::make_unique<Netzumgebung>(p.Netz)));
}

void netzVerbinden(Programm& p) {
  p.peer.sendenUeber([n = p.Netz](const std::string& nachricht) { n->senden(nachricht); });
}

void titelVerbinden(Programm& p) {
  TTitelbild* t = p.Titelbild;
  QObject::connect(t, &TTitelbild::spielGewaehlt, t,
                   [&p](const QString& caption, int32_t code) { spielStarten(p, caption, code); });
  QObject::connect(t, &TTitelbild::einstellungenGewaehlt, t, [&p] {
    if (TEinstell* e = einstellungsfenster(p)) e->Zeigen();
  });
  QObject::connect(t, &TTitelbild::spielregelnGewaehlt, t, [&p] {
    if (TSpielregeln* r = spielregelnfenster(p)) modal::show(r);
  });
  lernstandWahlVerbinden(p);
}

void einstellungenVerbinden(Programm& p) {
  TEinstell* e = p.Einstell;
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

// The settings dialog shows the program's choices kept per user.
void wahlZeigen(Programm& p) {
  TEinstell* e = p.Einstell;
  e->staerkeZeigen(p.einstellungen.staerke);
  e->grosseDarstellungZeigen(p.einstellungen.grosseDarstellung);
  e->fehlerWiederholenZeigen(p.einstellungen.fehlerWiederholen);
  e->rechenhilfeZeigen(p.einstellungen.rechenhilfe);
  e->aufgabenPassendZeigen(p.einstellungen.aufgabenPassend);
}

// The program's own settings at start, with the settings dialog or without.
void einstellungenAnfangen(Programm& p) {
  testmodusEinrichten(p);
  BenutzerwahlUebernehmen(p, BenutzerwahlLesen());
}

}  // namespace

void fensterErzeugen(Programm& p) {
  anmelden(p);
  if (mitHintergrund(p.argumente)) p.BackGr = p.besitzen(std::make_unique<TBackGr>());
  p.Titelbild = p.besitzen(std::make_unique<TTitelbild>(p));
  p.Einstell = p.besitzen(std::make_unique<TEinstell>(p));
  einstellungenAnfangen(p);
  p.Einstell->adressquelleSetzen(&kNetzAdresse);
  p.Spielfeld = p.besitzen(std::make_unique<Spielfenster>(p, bildschirmGroesse()));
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

void titelfensterErzeugen(Programm& p) {
  p.fensterBeiBedarf = true;
  anmelden(p);
  if (mitHintergrund(p.argumente)) p.BackGr = p.besitzen(std::make_unique<TBackGr>());
  p.Titelbild = p.besitzen(std::make_unique<TTitelbild>(p));
  einstellungenAnfangen(p);
  p.Netz = p.besitzen(std::make_unique<Netzspiel>([&p] { return p.einstellungen.spielart; }));
  p.Antwort = p.besitzen(std::make_unique<Suchantwort>());
  p.Suche = p.besitzen(std::make_unique<Spielsuche>());
  fensterVerbinden(p);
}

TEinstell* einstellungsfenster(Programm& p) {
  if (p.Einstell || !p.fensterBeiBedarf) return p.Einstell;
  // The dialog shows the names the login gave, as it did when it was made
  // before the test mode named both players "PC".
  const Einstellungen jetzt = p.einstellungen;
  if (p.partie.testmodus()) {
    const Einstellungen anfang = TEinstell::anfangsEinstellungen(p.Loginname);
    p.einstellungen.spieler1Name = anfang.spieler1Name;
    p.einstellungen.spieler2Name = anfang.spieler2Name;
  }
  p.Einstell = p.besitzen(std::make_unique<TEinstell>(p));
  p.einstellungen = jetzt;
  p.Einstell->adressquelleSetzen(&kNetzAdresse);
  wahlZeigen(p);
  // The dialog's network choices reach the connection, and then the search.
  if (p.Netz) {
    p.Sitzung = p.besitzen(std::make_unique<Netzsitzung>(p));
    spielsucheVerbinden(p);
  }
  einstellungenVerbinden(p);
  // The largest view this screen allows is measured on the windows it shows.
  korrekturfenster(p);
  spielregelnfenster(p);
  lernstandfenster(p);
  p.Einstell->erlaubteProzentZeigen(erlaubteProzent(p, aktuellerFaktor()));
  return p.Einstell;
}

Spielfenster* spielfenster(Programm& p) {
  if (p.Spielfeld || !p.fensterBeiBedarf) return p.Spielfeld;
  korrekturfenster(p);
  p.Spielfeld = p.besitzen(std::make_unique<Spielfenster>(p, bildschirmGroesse()));
  const int32_t bereich = p.einstellungen.zahlenbereich;
  p.Spielfeld->kommaFreigeben(bereich != 0 && bereich != 1);
  spielfensterVerbinden(p);
  spielfensterAnLernstand(p);
  return p.Spielfeld;
}

Korrekturfenster* korrekturfenster(Programm& p) {
  if (p.Korrektur || !p.fensterBeiBedarf) return p.Korrektur;
  p.Korrektur = p.besitzen(std::make_unique<Korrekturfenster>());
  korrekturVerbinden(p);
  return p.Korrektur;
}

TSpielregeln* spielregelnfenster(Programm& p) {
  if (p.Spielregeln || !p.fensterBeiBedarf) return p.Spielregeln;
  p.Spielregeln = p.besitzen(std::make_unique<TSpielregeln>());
  return p.Spielregeln;
}

TLernstand* lernstandfenster(Programm& p) {
  if (p.Lernstand || !p.fensterBeiBedarf) return p.Lernstand;
  p.Lernstand = p.besitzen(std::make_unique<TLernstand>());
  klassenlistenfenster(p);
  passwortfenster(p);
  lernstandFensterAnLernstand(p);
  return p.Lernstand;
}

TKlassenliste* klassenlistenfenster(Programm& p) {
  if (p.Klassenliste || !p.fensterBeiBedarf) return p.Klassenliste;
  p.Klassenliste = p.besitzen(std::make_unique<TKlassenliste>());
  return p.Klassenliste;
}

TWerSpielt* werSpieltFenster(Programm& p) {
  if (p.WerSpielt || !p.fensterBeiBedarf) return p.WerSpielt;
  p.WerSpielt = p.besitzen(std::make_unique<TWerSpielt>());
  werSpieltVerbinden(p);
  return p.WerSpielt;
}

TLehrerpasswort* passwortfenster(Programm& p) {
  if (p.Passwort || !p.fensterBeiBedarf) return p.Passwort;
  p.Passwort = p.besitzen(std::make_unique<TLehrerpasswort>());
  passwortVerbinden(p);
  return p.Passwort;
}

void fensterVerbinden(Programm& p) {
  if (p.BackGr) p.BackGr->titelfensterSetzen(p.Titelbild);
  if (p.Korrektur) korrekturVerbinden(p);
  if (p.Spielfeld) spielfensterVerbinden(p);
  if (p.Netz) {
    netzVerbinden(p);
    if (p.Einstell && p.Spielfeld && p.Korrektur && p.Titelbild)
      p.Sitzung = p.besitzen(std::make_unique<Netzsitzung>(p));
    spielsucheVerbinden(p);
  }
  if (p.Titelbild) titelVerbinden(p);
  lernstandVerbinden(p);
  if (p.Einstell) einstellungenVerbinden(p);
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
