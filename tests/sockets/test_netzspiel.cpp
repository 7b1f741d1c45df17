// Two copies of the program in one process, talking over 127.0.0.1: set-up,
// whole games, the tempo game, a dropped connection at every step, and a
// scripted peer that checks the bytes and plays the races.
//
// Each copy runs its nested loops (the game window, the wait for an
// answer, the correction window) exactly as the program does, so a test is
// a script of steps: each step waits for its condition and then acts, also
// from inside the loops the steps before it opened.
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/programm.h"
#include "app/start.h"
#include "sockets/netzspiel.h"
#include "platform/anwendung.h"
#include "platform/modal.h"
#include "platform/steuerelemente.h"
#include "tests/sockets/zwei_programme.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include "tests/windows/steuerelement.h"
#include "windows/einstellungen.h"
#include "windows/korrektur.h"
#include "windows/spielfeld.h"
#include "windows/titelbild.h"

namespace zw {

using testhilfe::control;

using testhilfe::Regie;

namespace {

const QString kFehlerBox = QStringLiteral("Verbindungsfehler\nSpielabbruch!");

using testhilfe::freierPort;

// One copy of the program with all its windows, and the steps a child takes
// in a network game.
struct Seite : testhilfe::Kopie {
  QStringList meldungen;  // message boxes shown by this copy

  Seite(const QString& name, uint16_t port) : Kopie({}, name, port) {}

  void serverWaehlen(bool tempo = false) {
    control<RadioGroup>(p->Einstell, "SpielArt")->setItemIndex(3);
    p->Einstell->SpielArtClick(3);
    QTest::mouseClick(control<QRadioButton>(p->Einstell, "ServerButton"), Qt::LeftButton);
    if (tempo) control<QCheckBox>(p->Einstell, "TempoBox")->setChecked(true);
  }
  void clientWaehlen(const QString& adresse = QStringLiteral("127.0.0.1")) {
    control<RadioGroup>(p->Einstell, "SpielArt")->setItemIndex(3);
    p->Einstell->SpielArtClick(3);
    QTest::mouseClick(control<QRadioButton>(p->Einstell, "ClientButton"), Qt::LeftButton);
    control<QLineEdit>(p->Einstell, "IPEdit")->setText(adresse);
    QTest::mouseClick(control<QPushButton>(p->Einstell, "ConnectButton"), Qt::LeftButton);
  }
  // Starts a game from the title menu (the server); returns when it closes.
  void spielStarten(int32_t art) { p->Titelbild->StartIt(QStringLiteral("Testspiel"), art); }
  void klick(int r, int c) {
    const TPunkt m = ZellMitte(p->partie.brett().Zellen[r][c]);
    QTest::mouseClick(control<PaintBox>(f(), "BrettFlaeche"), Qt::LeftButton, {}, QPoint(m.x, m.y));
  }
  void antworten(bool richtig) {
    const std::string text = p->partie.aufgabe().LoesungText + (richtig ? "" : "1");
    for (char ch : text) QTest::mouseClick(tasteFuer(ch), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(f(), "Taste_Enter"), Qt::LeftButton);
  }
  // Text is written in the cell: dark pixels around its centre.
  bool textInZelle(int r, int c) const {
    const QImage& bild = control<PaintBox>(f(), "BrettFlaeche")->image();
    const TPunkt m = ZellMitte(p->partie.brett().Zellen[r][c]);
    int dunkel = 0;
    for (int y = m.y - 6; y <= m.y + 6; ++y)
      for (int x = m.x - 20; x <= m.x + 20; ++x)
        if (qGray(bild.pixel(x, y)) < 80) ++dunkel;
    return dunkel > 10;
  }
};

}  // namespace

class NetzspielTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Seite> server;
  std::unique_ptr<Seite> client;
  uint16_t port = 0;
  // Answer of the server's close question.
  modal::Answer frageAntwort = modal::Answer::Yes;
  QStringList fragen;

  void beide() {
    client.reset();
    server.reset();
    port = freierPort();
    server = std::make_unique<Seite>(QStringLiteral("Anna"), port);
    client = std::make_unique<Seite>(QStringLiteral("Jürgen"), port);
  }

  static bool verbunden(const Seite& s, const Seite& c) {
    return s.p->einstellungen.spieler2Name == "Jürgen" && c.p->einstellungen.spieler1Name == "Anna";
  }

  // A move of `am` with the cell seen on `gegen`: the click, the answer and,
  // after a wrong answer, the correction window closed.
  void zug(Regie& r, Seite& am, Seite& gegen, int zeile, int spalte, bool richtig) {
    const uint8_t code = &am == server.get() ? kGelb : kPink;
    const QString name = QStringLiteral("Zug %1 auf %2,%3").arg(code).arg(zeile).arg(spalte);
    r.dann(
        name,
        [&am, code] {
          return farbCode(am.f()->partie().aktSpieler()) == code &&
                 !am.f()->partie().aufgabeOffen();
        },
        [&am, zeile, spalte] { am.klick(zeile, spalte); });
    r.dann(
        name + " Antwort",
        [&am, &gegen, zeile, spalte] {
          return am.f()->partie().aufgabeOffen() && gegen.zelle(zeile, spalte) == kGewaehlt;
        },
        [&am, richtig] { am.antworten(richtig); });
    if (!richtig)
      r.dann(
          name + " Korrektur", [&am] { return am.korrekturOffen(); },
          [&am] {
            QTest::mouseClick(control<QPushButton>(am.p->Korrektur, "SchliessenKnopf"),
                              Qt::LeftButton);
          });
    r.dann(
        name + " angekommen",
        [&am, &gegen, zeile, spalte, richtig, code] {
          return !am.f()->partie().aufgabeOffen() &&
                 gegen.zelle(zeile, spalte) == (richtig ? code : kFrei);
        },
        [] {});
  }

  void verbindenSchritte(Regie& r) {
    r.sofort("Server", [this] { server->serverWaehlen(); });
    r.sofort("Client", [this] { client->clientWaehlen(); });
    r.dann(
        "Namen", [this] { return verbunden(*server, *client); }, [] {});
  }

 private slots:
  void initTestCase() {
    anwendungEinrichten(*qApp);
    modal::setMessageHandler([this](const modal::Request& req) {
      for (Seite* s : {server.get(), client.get()})
        if (s && s->gehoertZu(req.parent)) s->meldungen << req.text;
      if (req.kind == modal::Kind::Question) {
        fragen << req.text;
        return frageAntwort;
      }
      return modal::Answer::Ok;
    });
  }
  void init() {
    frageAntwort = modal::Answer::Yes;
    fragen.clear();
  }
  void cleanup() {
    client.reset();
    server.reset();
  }

  void verbindenUndNamen() {
    beide();
    Regie r;
    r.sofort("Server", [&] {
      server->serverWaehlen();
      TEinstell* e = server->p->Einstell;
      r.pruefe(server->p->Netz->hoert(), "hört");
      r.pruefe(server->p->einstellungen.spielart == TSpielart::NetzServer, "Spielart 3");
      r.pruefe(control<QLabel>(e, "IP_Label")->isVisible() || !e->isVisible(), "Adresse sichtbar");
      r.pruefe(control<QLabel>(e, "IP_Label")->text() == QLatin1String("127.0.0.1"), "Adresse");
      r.pruefe(
          control<QLabel>(e, "IPStatus")->text() == QLatin1String("Status: Warte auf Verbindung"),
          "Status");
    });
    r.sofort("Client", [&] {
      control<RadioGroup>(client->p->Einstell, "SpielArt")->setItemIndex(3);
      client->p->Einstell->SpielArtClick(3);
      QTest::mouseClick(control<QRadioButton>(client->p->Einstell, "ClientButton"), Qt::LeftButton);
      TEinstell* e = client->p->Einstell;
      r.pruefe(control<QLineEdit>(e, "IPEdit")->text() == QLatin1String("127.0.0."),
               "Präfix der eigenen Adresse");
      r.pruefe(control<QLineEdit>(e, "IPEdit")->cursorPosition() == 8, "Schreibmarke am Ende");
      r.pruefe(client->p->einstellungen.spieler2Name == "Jürgen", "eigener Name als 2. Spieler");
      // The search runs; no box before it has found nothing.
      r.pruefe(client->meldungen.isEmpty(), "kein Hinweis vor dem Ende der Suche");
      control<QLineEdit>(e, "IPEdit")->setText(QStringLiteral("127.0.0.1"));
      QTest::mouseClick(control<QPushButton>(e, "ConnectButton"), Qt::LeftButton);
    });
    r.dann(
        "Namen", [&] { return verbunden(*server, *client); },
        [&] {
          r.pruefe(server->meldungen.contains(QStringLiteral(
                       "Verbindung hergestellt!\nNach Auswahl einer Aufgabenart wird das "
                       "Spiel gestartet!")),
                   "Meldung des Servers");
          TEinstell* e = client->p->Einstell;
          r.pruefe(!client->p->Titelbild->spielstartFrei(), "Spielstart beim Client gesperrt");
          r.pruefe(server->p->Titelbild->spielstartFrei(), "Spielstart beim Server frei");
          r.pruefe(!control<QPushButton>(e, "OkButton")->isEnabled() &&
                       !control<QPushButton>(e, "EscButton")->isEnabled(),
                   "Ok und Abbruch gesperrt");
          r.pruefe(control<QLabel>(e, "IPStatus")->text().startsWith("Verbindung hergestellt!"),
                   "Status des Clients");
        });
    QVERIFY2(r.laufen(), qPrintable(r.haengtBei));
    QVERIFY2(r.fehler.isEmpty(), qPrintable(r.fehler.join('\n')));
  }

  // A whole game turn by turn with wrong answers on both sides, the win, "X",
  // and a second game on the same connection that the server breaks off.
  void ganzesSpielUndZweitesSpiel() {
    beide();
    Regie r;
    r.notaus = [&] {
      server->allesSchliessen();
      client->allesSchliessen();
    };
    verbindenSchritte(r);
    r.sofort("Spielstart", [&] { server->spielStarten(100); });
    r.dann(
        "Client offen", [&] { return client->spielOffen(); },
        [&] {
          Spielfenster* f = client->f();
          r.pruefe(f->windowTitle() == QStringLiteral("Spieler: Jürgen"), "Titel des Clients");
          r.pruefe(!control<QPushButton>(f, "BEnde")->isVisible() &&
                       !control<QPushButton>(f, "BNeu")->isVisible(),
                   "Client ohne Ende und Neu");
          r.pruefe(control<QPushButton>(server->f(), "BEnde")->isVisible() &&
                       !control<QPushButton>(server->f(), "BNeu")->isVisible(),
                   "Server ohne Neu");
          r.pruefe(client->p->partie.aufgabe().Aufgabenart == 100, "Aufgabenart");
          r.pruefe(!f->partie().tempoSpiel(), "kein Tempo");
          // The client may not move before the server.
          client->klick(5, 5);
          r.pruefe(client->zelle(5, 5) == kFrei && !f->partie().aufgabeOffen(),
                   "Klick des Clients ignoriert");
        });
    // Yellow builds column 1, pink plays in column 10; each side answers
    // wrongly once, which passes the turn like a right answer.
    struct Zug {
      int zeile, spalte;
      bool richtig;
    };
    std::vector<Zug> gelb{{1, 1, true}, {2, 1, false}};
    std::vector<Zug> pink{{1, 10, true}, {2, 10, true}, {3, 10, false}};
    for (int i = 2; i <= 10; ++i) gelb.push_back({i, 1, true});
    for (int i = 3; i <= 9; ++i) pink.push_back({i, 10, true});
    QCOMPARE(gelb.size(), pink.size() + 1);
    for (size_t k = 0; k < gelb.size(); ++k) {
      if (k == 4) {
        // A third program knocks while the game runs: turned away at once.
        r.sofort("Dritter", [&] {
          QTcpSocket dritter;
          dritter.connectToHost(QHostAddress::LocalHost, port);
          r.pruefe(QTest::qWaitFor(
                       [&] { return dritter.state() == QAbstractSocket::UnconnectedState; }, 3000),
                   "Dritter abgewiesen");
          r.pruefe(server->p->Netz->peerVerbunden(), "Spiel läuft weiter");
        });
      }
      zug(r, *server, *client, gelb[k].zeile, gelb[k].spalte, gelb[k].richtig);
      if (k < pink.size()) zug(r, *client, *server, pink[k].zeile, pink[k].spalte, pink[k].richtig);
    }
    r.dann(
        "Sieg",
        [&] { return client->f()->partie().spielEnde() && server->f()->partie().spielEnde(); },
        [&] {
          r.pruefe(server->meldungen.contains(QStringLiteral("Gratulation!\nAnna hat gewonnen!")),
                   "Gratulation beim Sieger");
          r.pruefe(!client->meldungen.join('|').contains("Gratulation"),
                   "keine Box beim Verlierer");
          r.pruefe(client->f()->statusText() == QLatin1String("Anna hat gewonnen!"),
                   "Status des Clients");
          r.pruefe(server->f()->statusText() == QLatin1String("Anna hat gewonnen!"),
                   "Status des Servers");
          for (int z = 1; z <= 10; ++z)
            for (int s = 1; s <= 10; ++s)
              r.pruefe(server->zelle(z, s) == client->zelle(z, s), "gleiche Bretter");
          QTest::mouseClick(control<QPushButton>(server->f(), "BEnde"), Qt::LeftButton);
        });
    r.dann(
        "X schließt den Client", [&] { return !client->spielOffen() && !server->spielOffen(); },
        [&] { r.pruefe(fragen.isEmpty(), "keine Frage nach dem Sieg"); });
    // The second game on the same connection.
    r.sofort("Zweites Spiel", [&] { server->spielStarten(300); });
    r.dann(
        "Client wieder offen", [&] { return client->spielOffen(); },
        [&] {
          r.pruefe(client->zelle(1, 1) == kFrei, "leeres Brett");
          r.pruefe(client->p->partie.aufgabe().Aufgabenart == 300, "neue Aufgabenart");
        });
    zug(r, *server, *client, 5, 5, true);
    r.sofort("Server bricht ab", [&] {
      QTest::mouseClick(control<QPushButton>(server->f(), "BEnde"), Qt::LeftButton);
    });
    r.dann(
        "beide zu", [&] { return !client->spielOffen() && !server->spielOffen(); },
        [&] {
          r.pruefe(fragen == QStringList{"Soll das Spiel wirklich abgebrochen werden?"},
                   "Frage, während der Client am Zug ist");
          r.pruefe(server->p->Netz->peerVerbunden(), "Verbindung bleibt");
        });
    QVERIFY2(r.laufen(60000), qPrintable(r.haengtBei));
    QVERIFY2(r.fehler.isEmpty(), qPrintable(r.fehler.join('\n')));
  }

  void tempoSpielBeideAufgabenOffen() {
    beide();
    Regie r;
    r.notaus = [&] {
      server->allesSchliessen();
      client->allesSchliessen();
    };
    r.sofort("Server", [&] { server->serverWaehlen(true); });
    r.sofort("Client", [&] { client->clientWaehlen(); });
    r.dann(
        "Namen", [&] { return verbunden(*server, *client); },
        [&] { r.pruefe(server->f()->partie().tempoSpiel(), "Tempo angekreuzt"); });
    r.sofort("Spielstart", [&] { server->spielStarten(200); });
    r.dann(
        "Client offen", [&] { return client->spielOffen(); },
        [&] {
          r.pruefe(client->f()->partie().tempoSpiel(), "T macht den Client zum Tempo-Spiel");
        });
    r.sofort("Server wählt", [&] { server->klick(1, 1); });
    r.dann(
        "Client wählt sofort", [&] { return client->zelle(1, 1) == kGewaehlt; },
        [&] { client->klick(5, 5); });
    r.dann(
        "beide offen",
        [&] { return server->zelle(5, 5) == kGewaehlt && client->f()->partie().aufgabeOffen(); },
        [&] {
          r.pruefe(server->f()->partie().aufgabeOffen(), "Aufgabe des Servers offen");
          client->antworten(true);
        });
    r.dann(
        "Client fertig", [&] { return server->zelle(5, 5) == kPink; },
        [&] {
          r.pruefe(server->f()->partie().aktSpieler() == Farbe::Gelb, "Server spielt weiter Gelb");
          r.pruefe(server->f()->partie().aufgabeOffen(), "Aufgabe des Servers noch offen");
          server->antworten(true);
        });
    r.dann(
        "Server fertig", [&] { return client->zelle(1, 1) == kGelb; },
        [&] {
          r.pruefe(client->f()->partie().aktSpieler() == Farbe::Pink, "Client spielt weiter Pink");
          r.pruefe(server->f()->partie().aktSpieler() == Farbe::Gelb, "Server spielt weiter Gelb");
          // In a tempo game the client may move twice in a row.
          client->klick(6, 6);
        });
    r.dann(
        "Client zweimal", [&] { return server->zelle(6, 6) == kGewaehlt; },
        [&] { client->antworten(true); });
    r.dann(
        "angekommen", [&] { return server->zelle(6, 6) == kPink; },
        [&] { QTest::mouseClick(control<QPushButton>(server->f(), "BEnde"), Qt::LeftButton); });
    r.dann(
        "zu", [&] { return !client->spielOffen() && !server->spielOffen(); }, [] {});
    QVERIFY2(r.laufen(), qPrintable(r.haengtBei));
    QVERIFY2(r.fehler.isEmpty(), qPrintable(r.fehler.join('\n')));
  }

  // In a tempo game the loser's last answer comes in after the win: the
  // game stays won, on both sides, by the winner.
  void tempoSiegBleibtSieg() {
    beide();
    Regie r;
    r.notaus = [&] {
      server->allesSchliessen();
      client->allesSchliessen();
    };
    r.sofort("Server", [&] { server->serverWaehlen(true); });
    r.sofort("Client", [&] { client->clientWaehlen(); });
    r.dann(
        "Namen", [&] { return verbunden(*server, *client); }, [] {});
    r.sofort("Spielstart", [&] { server->spielStarten(100); });
    r.dann(
        "offen", [&] { return client->spielOffen(); }, [] {});
    for (int i = 1; i <= 9; ++i) zug(r, *server, *client, i, 1, true);
    r.sofort("Client wählt", [&] { client->klick(5, 5); });
    r.dann(
        "Server gewinnt, während der Client rechnet",
        [&] { return server->zelle(5, 5) == kGewaehlt && client->f()->partie().aufgabeOffen(); },
        [&] { server->klick(10, 1); });
    r.dann(
        "Antwort", [&] { return server->f()->partie().aufgabeOffen(); },
        [&] { server->antworten(true); });
    r.dann(
        "Sieg beim Client", [&] { return client->f()->partie().spielEnde(); },
        [&] {
          r.pruefe(client->f()->statusText() == QLatin1String("Anna hat gewonnen!"), "Status");
          client->antworten(true);
        });
    r.dann(
        "letzte Antwort angekommen", [&] { return server->zelle(5, 5) == kPink; },
        [&] {
          for (Seite* s : {server.get(), client.get()}) {
            r.pruefe(s->f()->partie().spielEnde(), "Spiel bleibt gewonnen");
            r.pruefe(s->f()->statusText() == QLatin1String("Anna hat gewonnen!"), "Sieger bleibt");
          }
          r.pruefe(!client->meldungen.join('|').contains("Gratulation"),
                   "keine Box beim Verlierer");
          QTest::mouseClick(control<QPushButton>(server->f(), "BEnde"), Qt::LeftButton);
        });
    r.dann(
        "zu", [&] { return !client->spielOffen() && !server->spielOffen(); }, [] {});
    QVERIFY2(r.laufen(), qPrintable(r.haengtBei));
    QVERIFY2(r.fehler.isEmpty(), qPrintable(r.fehler.join('\n')));
  }

  // The network group's states, step by step as a user goes through them.
  void netzgruppeZustaende() {
    port = freierPort();
    server = std::make_unique<Seite>(QStringLiteral("Anna"), port);
    TEinstell* e = server->p->Einstell;
    Netzspiel* n = server->p->Netz;
    const QColor grund = e->palette().color(QPalette::Button);
    struct Zustand {
      const char* name;
      std::function<void()> schritt;
      bool rollen, tempo, adresse, adresseSichtbar, eigeneAdresse, verbinden, ok;
      QColor marke;
      bool hoert;
    };
    const Zustand zustaende[] = {
        {"aus", [] {}, false, false, false, true, false, false, true, grund, false},
        {"an_ohne_Rolle", [&] { e->SpielArtClick(3); }, true, false, true, true, false, true, false,
         QColor(255, 255, 0), false},
        {"Server",
         [&] { QTest::mouseClick(control<QRadioButton>(e, "ServerButton"), Qt::LeftButton); }, true,
         true, false, false, true, false, false, QColor(255, 255, 0), true},
        {"Server_zweimal", [&] { e->ServerButtonClick(); }, true, true, false, false, true, false,
         false, QColor(255, 255, 0), true},
        {"Client",
         [&] { QTest::mouseClick(control<QRadioButton>(e, "ClientButton"), Qt::LeftButton); }, true,
         false, true, true, false, true, false, QColor(255, 255, 0), false},
        {"wieder_aus", [&] { e->SpielArtClick(0); }, false, false, false, true, false, false, true,
         grund, false},
        {"wieder_an", [&] { e->SpielArtClick(3); }, true, false, true, true, false, true, false,
         QColor(255, 255, 0), false},
    };
    for (const Zustand& z : zustaende) {
      z.schritt();
      const QString w = QString::fromLatin1(z.name);
      QVERIFY2(control<QRadioButton>(e, "ServerButton")->isEnabled() == z.rollen, qPrintable(w));
      QVERIFY2(control<QRadioButton>(e, "ClientButton")->isEnabled() == z.rollen, qPrintable(w));
      QVERIFY2(control<QCheckBox>(e, "TempoBox")->isEnabled() == z.tempo, qPrintable(w));
      QVERIFY2(control<QLineEdit>(e, "IPEdit")->isEnabled() == z.adresse, qPrintable(w));
      QVERIFY2(!control<QLineEdit>(e, "IPEdit")->isHidden() == z.adresseSichtbar, qPrintable(w));
      QVERIFY2(!control<QLabel>(e, "IP_Label")->isHidden() == z.eigeneAdresse, qPrintable(w));
      QVERIFY2(control<QPushButton>(e, "ConnectButton")->isEnabled() == z.verbinden, qPrintable(w));
      QVERIFY2(control<QPushButton>(e, "OkButton")->isEnabled() == z.ok, qPrintable(w));
      QVERIFY2(control<Shape>(e, "GelbMarke")->fuellung() == z.marke, qPrintable(w));
      QVERIFY2(n->hoert() == z.hoert, qPrintable(w));
      QVERIFY2(!control<QCheckBox>(e, "TempoBox")->isChecked() || z.tempo, qPrintable(w));
    }
    // "Ok" is no longer the default button once the group was on.
    QVERIFY(!control<QPushButton>(e, "OkButton")->isDefault());
    // The box about the address's last part waits for the search to find
    // nothing; the role was left before.
    QVERIFY(server->meldungen.filter("letzte Stelle").isEmpty());
    QCOMPARE(control<QLineEdit>(e, "IPEdit")->text(), QStringLiteral("127.0.0."));

    // The tempo switch acts at once; the client role and switching the group
    // off untick it.
    QTest::mouseClick(control<QRadioButton>(e, "ServerButton"), Qt::LeftButton);
    QTest::mouseClick(control<QCheckBox>(e, "TempoBox"), Qt::LeftButton);
    QVERIFY(server->f()->partie().tempoSpiel());
    QTest::mouseClick(control<QCheckBox>(e, "TempoBox"), Qt::LeftButton);
    QVERIFY(!server->f()->partie().tempoSpiel());
    control<QCheckBox>(e, "TempoBox")->setChecked(true);
    QTest::mouseClick(control<QRadioButton>(e, "ClientButton"), Qt::LeftButton);
    QVERIFY(!server->f()->partie().tempoSpiel() && !control<QCheckBox>(e, "TempoBox")->isChecked());
    server->f()->partie().tempoSetzen(true);  // as a client's "T" leaves it
    e->SpielArtClick(1);
    QVERIFY(!server->f()->partie().tempoSpiel());
    QCOMPARE(server->p->einstellungen.spielart, TSpielart::MenschGegenMensch);

    // "Verbinden": only as the client, not without an address, and not to a
    // second address while an attempt runs.
    e->SpielArtClick(3);
    server->meldungen.clear();
    QTest::mouseClick(control<QPushButton>(e, "ConnectButton"), Qt::LeftButton);
    QVERIFY(!n->clientAktiv());
    QTest::mouseClick(control<QRadioButton>(e, "ClientButton"), Qt::LeftButton);
    control<QLineEdit>(e, "IPEdit")->clear();
    QTest::mouseClick(control<QPushButton>(e, "ConnectButton"), Qt::LeftButton);
    QVERIFY(!n->clientAktiv());
    QCOMPARE(server->meldungen.size(), 2);  // the two refusals; no box while the search runs
    QTcpServer lauscher;                    // answers nothing, so the attempt stands
    QVERIFY(lauscher.listen(QHostAddress::LocalHost, port));
    control<QLineEdit>(e, "IPEdit")->setText(QStringLiteral("127.0.0.1"));
    QTest::mouseClick(control<QPushButton>(e, "ConnectButton"), Qt::LeftButton);
    QVERIFY(n->clientAktiv());
    QTest::mouseClick(control<QPushButton>(e, "ConnectButton"), Qt::LeftButton);
    QCOMPARE(server->meldungen.size(), 2);  // same address: nothing happens
    control<QLineEdit>(e, "IPEdit")->setText(QStringLiteral("127.0.0.2"));
    QTest::mouseClick(control<QPushButton>(e, "ConnectButton"), Qt::LeftButton);
    QCOMPARE(server->meldungen.size(), 3);
    QVERIFY(n->clientAktiv());
    QCOMPARE(n->clientAdresse(), QStringLiteral("127.0.0.1"));
    // Choosing the server role closes the client's socket.
    QTest::mouseClick(control<QRadioButton>(e, "ServerButton"), Qt::LeftButton);
    QVERIFY(!n->clientAktiv());
  }

  // A server address that is no dotted number fails like an unreachable
  // one; a server that starts a game before anyone has connected sends
  // into the void without harm.
  void keineAdresseUndKeinPeer() {
    port = freierPort();
    client = std::make_unique<Seite>(QStringLiteral("Jürgen"), port);
    client->clientWaehlen(QStringLiteral("schule-pc"));
    QVERIFY(QTest::qWaitFor([&] { return client->meldungen.contains(kFehlerBox); }, 3000));
    QVERIFY(!client->p->Netz->clientAktiv());
    QCOMPARE(client->p->einstellungen.spielart, TSpielart::MenschGegenComputer);
    QVERIFY(!control<QGroupBox>(client->p->Einstell, "NetzBox")->isEnabled());

    server = std::make_unique<Seite>(QStringLiteral("Anna"), port);
    server->serverWaehlen();
    Regie r;
    r.notaus = [&] { server->allesSchliessen(); };
    r.sofort("Spielstart", [&] { server->spielStarten(100); });
    r.dann(
        "offen", [&] { return server->spielOffen(); }, [&] { server->klick(1, 1); });
    r.dann(
        "Aufgabe", [&] { return server->f()->partie().aufgabeOffen(); },
        [&] { server->antworten(true); });
    r.dann(
        "Zug", [&] { return server->zelle(1, 1) == kGelb; },
        [&] { QTest::mouseClick(control<QPushButton>(server->f(), "BEnde"), Qt::LeftButton); });
    r.dann(
        "zu", [&] { return !server->spielOffen(); }, [] {});
    QVERIFY2(r.laufen(), qPrintable(r.haengtBei));
    QVERIFY(server->p->Netz->hoert());
  }

  // A peer written from the message table alone, as the client: the bytes
  // our server sends, and the peer's move while our correction window is
  // open (the peer got "F" and moved at once).
  void korrekturRennen_data() {
    QTest::addColumn<QByteArray>("waehrendKorrektur");
    QTest::addColumn<QByteArray>("danach");
    QTest::addColumn<int>("zustand33");
    QTest::addColumn<int>("zustand44");
    QTest::addColumn<int>("amZug");
    QTest::newRow("anderes_Feld") << QByteArray(
                                         "W\x04\x04\x04"
                                         "1+1=")
                                  << QByteArray("L\x04\x04\x04") << int(kFrei) << int(kGewaehlt)
                                  << int(kPink);
    QTest::newRow("selbes_Feld") << QByteArray(
                                        "W\x03\x03\x04"
                                        "1+1=")
                                 << QByteArray("L\x03\x03\x04") << int(kGewaehlt) << int(kFrei)
                                 << int(kPink);
    QTest::newRow("Wahl_und_Antwort_zusammen")
        << QByteArray(
               "W\x04\x04\x04"
               "1+1=L\x04\x04\x04")
        << QByteArray() << int(kFrei) << int(kPink) << int(kGelb);
  }
  void korrekturRennen() {
    QFETCH(QByteArray, waehrendKorrektur);
    QFETCH(QByteArray, danach);
    QFETCH(int, zustand33);
    QFETCH(int, zustand44);
    QFETCH(int, amZug);
    port = freierPort();
    server = std::make_unique<Seite>(QStringLiteral("Anna"), port);
    QTcpSocket peer;
    QByteArray empfangen;
    connect(&peer, &QTcpSocket::readyRead, this, [&] { empfangen += peer.readAll(); });
    Regie r;
    r.notaus = [&] { server->allesSchliessen(); };
    r.sofort("Server", [&] { server->serverWaehlen(); });
    r.sofort("Peer", [&] {
      peer.connectToHost(QHostAddress::LocalHost, port);
      r.pruefe(QTest::qWaitFor([&] { return peer.state() == QAbstractSocket::ConnectedState; }),
               "verbunden");
      peer.write("NRaw");
    });
    r.dann(
        "Namen",
        [&] { return empfangen == "NAnna" && server->p->einstellungen.spieler2Name == "Raw"; },
        [&] {
          empfangen.clear();
          server->spielStarten(100);
        });
    r.dann(
        "Start", [&] { return empfangen.size() >= 4; },
        [&] {
          r.pruefe(empfangen == "S100", "S100");
          empfangen.clear();
          server->klick(3, 3);
        });
    r.dann(
        "Wahl", [&] { return empfangen.endsWith('='); },
        [&] {
          const QByteArray w =
              QByteArray("W\x03\x03\x03") + server->p->partie.aufgabe().AufgabeText.c_str();
          r.pruefe(empfangen == w, "W-Bytes");
          empfangen.clear();
          server->antworten(false);
        });
    r.dann(
        "Korrektur", [&] { return server->korrekturOffen(); },
        [&] {
          r.pruefe(empfangen == QByteArray("F\x03\x03\x03"), "F vor dem Korrekturfenster");
          peer.write(waehrendKorrektur);
        });
    r.dann(
        "Zug des Peers steht",
        [&] { return !server->korrekturOffen() && !server->f()->partie().aufgabeOffen(); },
        [&] {
          r.pruefe(server->zelle(3, 3) == zustand33, "eigenes Feld");
          r.pruefe(server->zelle(4, 4) == zustand44, "Feld des Peers");
          r.pruefe(farbCode(server->f()->partie().aktSpieler()) == amZug, "am Zug");
          // The peer's task stays in its cell when the board is repainted.
          server->f()->neuMalen();
          if (zustand33 == kGewaehlt) r.pruefe(server->textInZelle(3, 3), "Aufgabe in 3,3");
          if (zustand44 == kGewaehlt) r.pruefe(server->textInZelle(4, 4), "Aufgabe in 4,4");
          if (!danach.isEmpty()) peer.write(danach);
        });
    r.dann(
        "Antwort des Peers", [&] { return server->f()->partie().aktSpieler() == Farbe::Gelb; },
        [&] {
          r.pruefe(server->zelle(3, 3) == kPink || server->zelle(4, 4) == kPink, "Feld des Peers");
          r.pruefe(server->f()->statusText() == QLatin1String("Anna ist am Zug!"), "Status");
          empfangen.clear();
          QTest::mouseClick(control<QPushButton>(server->f(), "BEnde"), Qt::LeftButton);
        });
    r.dann(
        "X", [&] { return !server->spielOffen() && empfangen == "X"; }, [] {});
    QVERIFY2(r.laufen(), qPrintable(r.haengtBei));
    QVERIFY2(r.fehler.isEmpty(), qPrintable(r.fehler.join('\n')));
  }

  // Our server against a peer written from the message table alone: the
  // server's child ends a game and picks the next task kind at once, and the
  // peer's moves sent before it saw "X" arrive in the new game. They have no
  // place there: dropped without a box, the board stays as the new game
  // made it, and the game goes on.
  void spaeteNachrichtenNachSpielende_data() {
    QTest::addColumn<bool>("tempo");
    QTest::addColumn<QByteArray>("alt");
    QTest::addColumn<QByteArray>("neu");  // the peer's first message in the new game
    QTest::addColumn<int>("gewaehlt");    // chosen cells on the server's board then
    QTest::newRow("Zug: Antwort auf offene Wahl")
        << false << QByteArray("L\x04\x04\x04") << QByteArray() << 0;
    QTest::newRow("Zug: Wahl und Fehler") << false
                                          << QByteArray(
                                                 "W\x05\x05\x04"
                                                 "2+2=F\x05\x05\x04")
                                          << QByteArray() << 0;
    QTest::newRow("Zug: Wahl allein") << false
                                      << QByteArray(
                                             "W\x05\x05\x04"
                                             "2+2=")
                                      << QByteArray() << 0;
    QTest::newRow("Tempo: Antwort auf offene Wahl")
        << true << QByteArray("F\x04\x04\x04") << QByteArray() << 0;
    // A tempo game cannot tell an old choice from a new one: the peer's next
    // choice replaces it.
    QTest::newRow("Tempo: Wahl, dann neue Wahl") << true
                                                 << QByteArray(
                                                        "W\x05\x05\x04"
                                                        "2+2=")
                                                 << QByteArray(
                                                        "W\x07\x07\x04"
                                                        "3+3=")
                                                 << 1;
  }
  void spaeteNachrichtenNachSpielende() {
    QFETCH(bool, tempo);
    QFETCH(QByteArray, alt);
    QFETCH(QByteArray, neu);
    QFETCH(int, gewaehlt);
    port = freierPort();
    server = std::make_unique<Seite>(QStringLiteral("Anna"), port);
    QTcpSocket peer;
    QByteArray empfangen;
    connect(&peer, &QTcpSocket::readyRead, this, [&] { empfangen += peer.readAll(); });
    const QByteArray start = QByteArray(tempo ? "T" : "S");
    Regie r;
    r.notaus = [&] { server->allesSchliessen(); };
    r.sofort("Server", [&] { server->serverWaehlen(tempo); });
    r.sofort("Peer", [&] {
      peer.connectToHost(QHostAddress::LocalHost, port);
      r.pruefe(QTest::qWaitFor([&] { return peer.state() == QAbstractSocket::ConnectedState; }),
               "verbunden");
      peer.write("NRaw");
    });
    r.dann(
        "Namen", [&] { return server->p->einstellungen.spieler2Name == "Raw"; },
        [&] {
          empfangen.clear();
          server->spielStarten(100);
        });
    r.dann(
        "Start", [&] { return empfangen == start + "100"; }, [&] { server->klick(3, 3); });
    r.dann(
        "Aufgabe", [&] { return server->f()->partie().aufgabeOffen(); },
        [&] { server->antworten(true); });
    r.dann(
        "Zug", [&] { return server->zelle(3, 3) == kGelb; },
        [&] {
          peer.write(
              "W\x04\x04\x04"
              "1+1=");
        });
    r.dann(
        "Wahl des Peers", [&] { return server->zelle(4, 4) == kGewaehlt; },
        [&] {
          empfangen.clear();
          // "Ende" (the close question is answered yes), then at once the
          // next task kind from the title menu.
          QTest::mouseClick(control<QPushButton>(server->f(), "BEnde"), Qt::LeftButton);
        });
    r.dann(
        "X", [&] { return !server->spielOffen() && empfangen == "X"; },
        [&] { server->spielStarten(310); });
    r.dann(
        "neues Spiel", [&] { return server->spielOffen() && empfangen == "X" + start + "310"; },
        [&] {
          // The old messages, and the peer's first one in the new game.
          peer.write(alt + neu);
          peer.flush();
        });
    r.dann(
        "angekommen",
        [&] { return neu.isEmpty() || server->f()->partie().offenerPeerZug().has_value(); },
        [&] {
          QTest::qWait(100);
          r.pruefe(server->meldungen.filter("abgelehnt").isEmpty(),
                   "keine Box: " + server->meldungen.join(" | "));
          r.pruefe(server->f()->partie().gewaehlteZellen() == gewaehlt,
                   "gewählte Felder: " + server->brettText());
          r.pruefe(!server->f()->partie().zustandFehler(), "Zustand");
          r.pruefe(server->zelle(4, 4) == kFrei && server->zelle(5, 5) == kFrei,
                   "alte Felder frei: " + server->brettText());
          r.pruefe(!server->f()->partie().peerAmZug(), "Gelb darf ziehen");
          server->klick(1, 1);
        });
    r.dann(
        "Spiel geht weiter", [&] { return server->f()->partie().aufgabeOffen(); },
        [&] { server->antworten(true); });
    r.dann(
        "Zug im neuen Spiel", [&] { return server->zelle(1, 1) == kGelb; },
        [&] {
          frageAntwort = modal::Answer::Yes;
          QTest::mouseClick(control<QPushButton>(server->f(), "BEnde"), Qt::LeftButton);
        });
    r.dann(
        "zu", [&] { return !server->spielOffen(); }, [] {});
    QVERIFY2(r.laufen(), qPrintable(r.haengtBei));
    QVERIFY2(r.fehler.isEmpty(), qPrintable(r.fehler.join('\n')));
  }

  // Turn by turn, a choice of the peer while this side is to move, with no
  // game closed in between, is refused with the box as before.
  void wahlAusserDerReiheAbgelehnt() {
    port = freierPort();
    server = std::make_unique<Seite>(QStringLiteral("Anna"), port);
    QTcpSocket peer;
    Regie r;
    r.notaus = [&] { server->allesSchliessen(); };
    r.sofort("Server", [&] { server->serverWaehlen(); });
    r.sofort("Peer", [&] {
      peer.connectToHost(QHostAddress::LocalHost, port);
      r.pruefe(QTest::qWaitFor([&] { return peer.state() == QAbstractSocket::ConnectedState; }),
               "verbunden");
      peer.write("NRaw");
    });
    r.dann(
        "Namen", [&] { return server->p->einstellungen.spieler2Name == "Raw"; },
        [&] { server->spielStarten(100); });
    r.dann(
        "offen", [&] { return server->spielOffen(); },
        [&] {
          peer.write(
              "W\x05\x05\x04"
              "2+2=");
        });
    r.dann(
        "Box", [&] { return !server->meldungen.filter("abgelehnt").isEmpty(); },
        [&] {
          r.pruefe(server->meldungen.last() ==
                       QStringLiteral("Nachricht vom anderen Rechner abgelehnt:\nDer andere "
                                      "Rechner ist nicht am Zug (5, 5)."),
                   server->meldungen.last());
          r.pruefe(server->zelle(5, 5) == kFrei, "Brett unverändert");
          QTest::mouseClick(control<QPushButton>(server->f(), "BEnde"), Qt::LeftButton);
        });
    r.dann(
        "zu", [&] { return !server->spielOffen(); }, [] {});
    QVERIFY2(r.laufen(), qPrintable(r.haengtBei));
    QVERIFY2(r.fehler.isEmpty(), qPrintable(r.fehler.join('\n')));
  }

  // The server's player is the computer; a child plays it on the client.
  // Every move reaches the other board; the boards are equal whenever the
  // child is to move, and at the end.
  void computerUeberDasNetz() {
    beide();
    control<QLineEdit>(server->p->Einstell, "Name1Feld")->setText(QStringLiteral("PC"));
    Regie r;
    r.notaus = [&] {
      server->allesSchliessen();
      client->allesSchliessen();
    };
    r.sofort("Server", [this] { server->serverWaehlen(); });
    r.sofort("Client", [this] { client->clientWaehlen(); });
    r.dann(
        "Namen PC",
        [&] {
          return client->p->einstellungen.spieler1Name == "PC" &&
                 server->p->einstellungen.spieler2Name == "Jürgen";
        },
        [&] { server->spielStarten(100); });
    const auto vorbei = [&] { return client->f()->partie().spielEnde(); };
    for (int i = 0; i < 60; ++i) {
      r.dann(
          QStringLiteral("Kind %1").arg(i),
          [&] {
            return vorbei() ||
                   (client->spielOffen() && client->f()->partie().aktSpieler() == Farbe::Pink &&
                    !server->f()->partie().computerZieht() &&
                    server->f()->partie().aktSpieler() == Farbe::Pink);
          },
          [&, i] {
            if (vorbei()) return;
            r.pruefe(client->bretterGleich(*server),
                     QStringLiteral("Zug %1: %2 / %3")
                         .arg(i)
                         .arg(server->brettText(), client->brettText()));
            for (int z = 1; z <= 10; ++z)
              for (int s = 1; s <= 10; ++s)
                if (client->zelle(z, s) == kFrei) return client->klick(z, s);
          });
      r.dann(
          QStringLiteral("Antwort %1").arg(i),
          [&] { return vorbei() || client->f()->partie().aufgabeOffen(); },
          [&] {
            if (!vorbei()) client->antworten(true);
          });
    }
    r.dann("Ende", vorbei, [&] {
      r.pruefe(server->f()->partie().spielEnde(), "Server hat das Spielende");
      r.pruefe(client->bretterGleich(*server),
               "am Ende: " + server->brettText() + " / " + client->brettText());
      r.pruefe(!client->f()->partie().zustandFehler() && !server->f()->partie().zustandFehler(),
               "Zustand");
      r.pruefe(server->meldungen.filter("abgelehnt").isEmpty() &&
                   client->meldungen.filter("abgelehnt").isEmpty(),
               "keine Ablehnung");
      // The client's window ignores the window manager; the server's "X" closes it.
      client->f()->close();
      r.pruefe(client->spielOffen(), "Client-Fenster bleibt offen");
      QTest::mouseClick(control<QPushButton>(server->f(), "BEnde"), Qt::LeftButton);
    });
    r.dann(
        "beide zu", [&] { return !server->spielOffen() && !client->spielOffen(); }, [] {});
    QVERIFY2(r.laufen(60000), qPrintable(r.haengtBei));
    QVERIFY2(r.fehler.isEmpty(), qPrintable(r.fehler.join('\n')));
  }

  // Both ends of a connection probe a silent peer: after 10 s, every 3 s,
  // three times.
  void keepAliveAufBeidenSeiten() {
    beide();
    Regie r;
    r.notaus = [&] {
      server->allesSchliessen();
      client->allesSchliessen();
    };
    verbindenSchritte(r);
    r.sofort("Optionen", [&] {
      for (auto [s, rolle] : {std::pair{server.get(), netz::Rolle::Server},
                              std::pair{client.get(), netz::Rolle::Client}}) {
        const int fd = static_cast<int>(s->p->Netz->socketDescriptor(rolle));
        r.pruefe(fd >= 0, "Socket");
        const auto wert = [fd](int ebene, int name) {
          int v = -1;
          socklen_t l = sizeof v;
          getsockopt(fd, ebene, name, &v, &l);
          return v;
        };
        r.pruefe(wert(SOL_SOCKET, SO_KEEPALIVE) == 1, "SO_KEEPALIVE");
        r.pruefe(wert(IPPROTO_TCP, TCP_KEEPIDLE) == 10, "TCP_KEEPIDLE");
        r.pruefe(wert(IPPROTO_TCP, TCP_KEEPINTVL) == 3, "TCP_KEEPINTVL");
        r.pruefe(wert(IPPROTO_TCP, TCP_KEEPCNT) == 3, "TCP_KEEPCNT");
      }
    });
    QVERIFY2(r.laufen(), qPrintable(r.haengtBei));
    QVERIFY2(r.fehler.isEmpty(), qPrintable(r.fehler.join('\n')));
  }

  // The client leaves a connection and at once opens the next; what its
  // socket still reports of the first must not end the second.
  void alteSignaleTreffenNichtDieNeueVerbindung() {
    port = freierPort();
    client = std::make_unique<Seite>(QStringLiteral("Jürgen"), port);
    QTcpServer lauscher;
    QVERIFY(lauscher.listen(QHostAddress::LocalHost, port));
    int verbindungen = 0;
    connect(&lauscher, &QTcpServer::newConnection, this, [&] {
      while (QTcpSocket* s = lauscher.nextPendingConnection()) {
        ++verbindungen;
        s->setParent(&lauscher);
      }
    });
    client->clientWaehlen();
    QVERIFY(QTest::qWaitFor([&] { return client->p->Netz->clientVerbunden(); }, 3000));
    // In one event: the first connection ends, the second begins.
    client->p->Netz->clientStill();
    client->p->Netz->clientAn(QStringLiteral("127.0.0.1"));
    QVERIFY(QTest::qWaitFor([&] { return verbindungen == 2; }, 3000));
    QTest::qWait(200);
    QVERIFY(client->p->Netz->clientAktiv());
    QVERIFY(client->p->Netz->clientVerbunden());
    QVERIFY2(!client->meldungen.contains(kFehlerBox), qPrintable(client->meldungen.join(" | ")));
  }

  // A client that connects, names itself and leaves at once: the server's
  // greeting box is closed before the error box shows, so only the error is
  // left to confirm.
  void begruessungSchliesstBeimAbbruch() {
    port = freierPort();
    server = std::make_unique<Seite>(QStringLiteral("Anna"), port);
    server->serverWaehlen();
    bool begruessungOffenVorFehler = true;
    QString begruessung;
    QStringList boxen;
    QTcpSocket peer;
    // The suite's own box handler again at the end, however the test ends.
    const std::unique_ptr<NetzspielTest, void (*)(NetzspielTest*)> zurueck(
        this, [](NetzspielTest* t) { t->initTestCase(); });
    modal::setMessageHandler([&](const modal::Request& req) -> std::optional<modal::Answer> {
      boxen << req.text;
      if (req.text == kFehlerBox) begruessungOffenVorFehler = modal::messageOpen(begruessung);
      if (req.text.startsWith(QStringLiteral("Verbindung hergestellt!"))) {
        // The box stays open; meanwhile the peer leaves.
        begruessung = req.text;
        QTimer::singleShot(0, &peer, [&] { peer.abort(); });
        return std::nullopt;
      }
      return modal::Answer::Ok;
    });
    connect(&peer, &QTcpSocket::connected, this, [&] { peer.write("NRaw"); });
    peer.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(QTest::qWaitFor([&] { return boxen.contains(kFehlerBox); }, 5000));
    QVERIFY(!begruessung.isEmpty());
    QVERIFY(!modal::messageOpen(begruessung));
    QVERIFY(!begruessungOffenVorFehler);
    QCOMPARE(boxen.size(), 2);
    QVERIFY(!server->p->Netz->hoert());
  }

  // A peer as the server: what our client sends and how it takes messages
  // cut into pieces, refused ones and the end of a game.
  // Connected, the server's name not yet arrived: a task kind picked from
  // the menu opens no game of the client's own, so the server's start that
  // follows opens the client's game (before, it was refused as "a game is
  // running", and the two sides played different games).
  void clientVerbundenVorDemNamenStartetKeinEigenesSpiel() {
    port = freierPort();
    client = std::make_unique<Seite>(QStringLiteral("Jürgen"), port);
    QTcpServer lauscher;
    QVERIFY(lauscher.listen(QHostAddress::LocalHost, port));
    QTcpSocket* peer = nullptr;
    connect(&lauscher, &QTcpServer::newConnection, this,
            [&] { peer = lauscher.nextPendingConnection(); });
    Regie r;
    r.notaus = [&] { client->allesSchliessen(); };
    r.sofort("Client", [&] { client->clientWaehlen(); });
    r.dann(
        "verbunden", [&] { return peer && client->p->Netz->clientVerbunden(); },
        [&] {
          r.pruefe(client->p->Titelbild->spielstartFrei(), "Menü vor dem Namen frei");
          client->p->Titelbild->StartIt(QStringLiteral("Eigenes Spiel"), 100);
          r.pruefe(!client->spielOffen(), "kein eigenes Spiel");
          peer->write("NAnna");
        });
    r.dann(
        "Name angekommen", [&] { return client->p->einstellungen.spieler1Name == "Anna"; },
        [&] { peer->write("T310"); });
    r.dann(
        "Spiel des Servers offen", [&] { return client->spielOffen(); },
        [&] {
          r.pruefe(client->f()->partie().tempoSpiel(), "Tempo");
          r.pruefe(client->p->partie.aufgabe().Aufgabenart == 310, "Aufgabenart");
          r.pruefe(client->meldungen.filter("abgelehnt").isEmpty(),
                   "keine Ablehnung: " + client->meldungen.join(" | "));
          peer->write("X");
        });
    r.dann(
        "zu", [&] { return !client->spielOffen(); }, [] {});
    QVERIFY2(r.laufen(), qPrintable(r.haengtBei));
    QVERIFY2(r.fehler.isEmpty(), qPrintable(r.fehler.join('\n')));
  }

  void clientGegenSkriptServer() {
    port = freierPort();
    client = std::make_unique<Seite>(QStringLiteral("Jürgen"), port);
    QTcpServer lauscher;
    QVERIFY(lauscher.listen(QHostAddress::LocalHost, port));
    QTcpSocket* peer = nullptr;
    QByteArray empfangen;
    connect(&lauscher, &QTcpServer::newConnection, this, [&] {
      peer = lauscher.nextPendingConnection();
      connect(peer, &QTcpSocket::readyRead, this, [&] { empfangen += peer->readAll(); });
    });
    const auto abgelehnt = [&] {
      return client->meldungen.filter("Nachricht vom anderen Rechner abgelehnt").size();
    };
    Regie r;
    r.notaus = [&] { client->allesSchliessen(); };
    r.sofort("Client", [&] { client->clientWaehlen(); });
    r.dann(
        "Name in Windows-1252", [&] { return empfangen.size() >= 7; },
        [&] {
          r.pruefe(empfangen == QByteArray("NJ\xFCrgen"), "N-Bytes");
          peer->write("NAnna");
        });
    r.dann(
        "Name angekommen", [&] { return client->p->einstellungen.spieler1Name == "Anna"; },
        [&] { peer->write("T310"); });
    r.dann(
        "Spiel offen", [&] { return client->spielOffen(); },
        [&] {
          r.pruefe(client->f()->partie().tempoSpiel(), "Tempo");
          r.pruefe(client->p->partie.aufgabe().Aufgabenart == 310, "Aufgabenart");
          // A move in two pieces.
          peer->write("W\x01");
          peer->flush();
        });
    r.dann(
        "halbe Nachricht", [] { return true; },
        [&] {
          QTest::qWait(30);
          r.pruefe(client->zelle(1, 1) == kFrei, "wartet auf den Rest");
          peer->write(
              QByteArray("\x01\x03"
                         "5*6="));
        });
    r.dann(
        "Wahl", [&] { return client->zelle(1, 1) == kGewaehlt; },
        [&] {
          // Refused: a second start while the game is open, an answer for
          // another cell, and a move in pink's name; one box for each read.
          peer->write("S100");
        });
    r.dann(
        "Start abgelehnt", [&] { return abgelehnt() == 1; }, [&] { peer->write("L\x02\x02\x03"); });
    r.dann(
        "fremde Antwort abgelehnt", [&] { return abgelehnt() == 2; },
        [&] {
          r.pruefe(client->zelle(2, 2) == kFrei, "Brett unverändert");
          r.pruefe(client->zelle(1, 1) == kGewaehlt, "offenes Feld bleibt");
          peer->write(
              "W\x06\x06\x04"
              "1+1=");
        });
    r.dann(
        "pinker Zug abgelehnt", [&] { return abgelehnt() == 3; },
        [&] {
          r.pruefe(client->zelle(6, 6) == kFrei, "Brett unverändert");
          peer->write(QByteArray("L\x01\x01\x03"));
        });
    r.dann(
        "Antwort", [&] { return client->zelle(1, 1) == kGelb; },
        [&] {
          r.pruefe(client->f()->partie().aktSpieler() == Farbe::Pink, "Tempo: Client spielt Pink");
          r.pruefe(client->p->Netz->clientVerbunden(), "Verbindung steht");
          peer->write("X");
        });
    r.dann(
        "X", [&] { return !client->spielOffen(); },
        [&] {
          r.pruefe(abgelehnt() == 3, "keine weitere Box");
          r.pruefe(client->p->Netz->clientVerbunden(), "Verbindung bleibt nach X");
        });
    QVERIFY2(r.laufen(), qPrintable(r.haengtBei));
    QVERIFY2(r.fehler.isEmpty(), qPrintable(r.fehler.join('\n')));
  }

  // A long name message from the server in a running game: the moves the
  // server sends after it, in later writes, are still applied, and the
  // server's "X" still closes the game window.
  // Connections that send nothing take no place: the server greets nobody
  // for them, drops each once the wait for its name is over, and the real
  // client that comes while they wait (or after more of them than the server
  // keeps) is connected and greeted; after it, a further one is turned away
  // at once.
  void stilleVerbindungNimmtKeinenPlatz() {
    port = freierPort();
    server = std::make_unique<Seite>(QStringLiteral("Anna"), port);
    client = std::make_unique<Seite>(QStringLiteral("Jürgen"), port);
    server->p->Netz->namensFrist = 400;
    std::vector<std::unique_ptr<QTcpSocket>> stille;
    const auto stilleVerbinden = [&](int anzahl) {
      for (int i = 0; i < anzahl; ++i) {
        stille.push_back(std::make_unique<QTcpSocket>());
        stille.back()->connectToHost(QHostAddress::LocalHost, port);
      }
    };
    const auto offen = [&] {
      return std::count_if(stille.begin(), stille.end(), [](const auto& s) {
        return s->state() != QAbstractSocket::UnconnectedState;
      });
    };
    QElapsedTimer uhr;
    Regie r;
    r.notaus = [&] { server->allesSchliessen(); };
    r.sofort("Server", [&] {
      server->serverWaehlen();
      stilleVerbinden(1);
      uhr.start();
    });
    r.dann(
        "stiller wartet", [&] { return server->p->Netz->anwaerter() == 1; },
        [&] { r.pruefe(!server->p->Netz->peerVerbunden(), "kein Peer"); });
    r.dann(
        "stiller nach der Frist fallen gelassen", [&] { return offen() == 0; },
        [&] {
          r.pruefe(uhr.elapsed() >= 350, "erst nach der Frist");
          r.pruefe(server->p->Netz->anwaerter() == 0 && server->p->Netz->hoert(), "hört weiter");
          r.pruefe(server->meldungen.isEmpty(), "keine Meldung: " + server->meldungen.join(" | "));
          // Another silent one, and while it waits the real client.
          stilleVerbinden(1);
          uhr.restart();
        });
    r.dann(
        "nächster stiller wartet", [&] { return server->p->Netz->anwaerter() == 1; },
        [&] { client->clientWaehlen(); });
    r.dann(
        "Namen", [&] { return verbunden(*server, *client); },
        [&] {
          r.pruefe(server->meldungen.count(QStringLiteral(
                       "Verbindung hergestellt!\nNach Auswahl einer Aufgabenart wird das "
                       "Spiel gestartet!")) == 1,
                   "eine Begrüßung: " + server->meldungen.join(" | "));
          r.pruefe(uhr.elapsed() < 400, "ohne auf die Stillen zu warten");
        });
    r.dann(
        "stiller abgewiesen", [&] { return offen() == 0; },
        [&] {
          r.pruefe(server->p->Netz->anwaerter() == 0, "niemand wartet");
          // Connected: a further one is turned away at once.
          stilleVerbinden(1);
          uhr.restart();
        });
    r.dann(
        "dritter abgewiesen", [&] { return offen() == 0; },
        [&] {
          r.pruefe(uhr.elapsed() < 400, "sofort");
          r.pruefe(server->p->Netz->peerVerbunden() && client->p->Netz->clientVerbunden(),
                   "Verbindung bleibt");
          r.pruefe(
              !server->meldungen.contains(kFehlerBox) && !client->meldungen.contains(kFehlerBox),
              "kein Verbindungsfehler");
          // More silent ones than the server keeps, then a real client.
          client->p->Netz->clientAus();
          server->p->Netz->serverAus();
          server->meldungen.clear();
          server->p->einstellungen.spieler2Name.clear();
          server->serverWaehlen();
          stille.clear();
          stilleVerbinden(3 * int(Netzspiel::kHoechstensAnwaerter));
        });
    r.dann(
        "viele warten",
        [&] { return server->p->Netz->anwaerter() == Netzspiel::kHoechstensAnwaerter; },
        [&] { client->clientWaehlen(); });
    r.dann(
        "wieder verbunden", [&] { return verbunden(*server, *client); },
        [&] {
          r.pruefe(server->meldungen.count(QStringLiteral(
                       "Verbindung hergestellt!\nNach Auswahl einer Aufgabenart wird das "
                       "Spiel gestartet!")) == 1,
                   "eine Begrüßung: " + server->meldungen.join(" | "));
        });
    r.dann(
        "alle stillen weg", [&] { return offen() == 0; },
        [&] { r.pruefe(server->p->Netz->peerVerbunden(), "Verbindung bleibt"); });
    QVERIFY2(r.laufen(), qPrintable(r.haengtBei));
    QVERIFY2(r.fehler.isEmpty(), qPrintable(r.fehler.join('\n')));
  }

  // The peer's name is cleaned as every name that enters: no control
  // characters, no surrounding blanks, at most 40 characters.
  void peerNameBereinigt() {
    port = freierPort();
    server = std::make_unique<Seite>(QStringLiteral("Anna"), port);
    QTcpSocket peer;
    Regie r;
    r.notaus = [&] { server->allesSchliessen(); };
    r.sofort("Server", [&] { server->serverWaehlen(); });
    r.sofort("Peer", [&] {
      peer.connectToHost(QHostAddress::LocalHost, port);
      r.pruefe(QTest::qWaitFor([&] { return peer.state() == QAbstractSocket::ConnectedState; }),
               "verbunden");
      // "Rüdiger" in Windows-1252 with a control character inside, blanks
      // around it and 50 more letters.
      peer.write(
          "N  R\xfc\x01"
          "diger " +
          QByteArray(50, 'x') + " ");
    });
    r.dann(
        "Name",
        [&] { return server->p->einstellungen.spieler2Name.find("diger") != std::string::npos; },
        [&] {
          r.pruefe(server->p->einstellungen.spieler2Name ==
                       "R\xc3\xbc"
                       "diger " +
                           std::string(32, 'x'),
                   "bereinigter Name");
        });
    QVERIFY2(r.laufen(), qPrintable(r.haengtBei));
    QVERIFY2(r.fehler.isEmpty(), qPrintable(r.fehler.join('\n')));
  }

  void langerNameImSpiel() {
    port = freierPort();
    client = std::make_unique<Seite>(QStringLiteral("Jürgen"), port);
    QTcpServer lauscher;
    QVERIFY(lauscher.listen(QHostAddress::LocalHost, port));
    QTcpSocket* peer = nullptr;
    connect(&lauscher, &QTcpServer::newConnection, this, [&] {
      peer = lauscher.nextPendingConnection();
      connect(peer, &QTcpSocket::readyRead, this, [&] { peer->readAll(); });
    });
    // Every byte written has reached the client's socket and been read
    // from it: what is written next comes in a read of its own.
    const auto allesGelesen = [&] {
      if (!peer || peer->bytesToWrite() > 0) return false;
      int unterwegs = -1, ungelesen = -1;
      ioctl(int(peer->socketDescriptor()), TIOCOUTQ, &unterwegs);
      ioctl(int(client->p->Netz->socketDescriptor(netz::Rolle::Client)), FIONREAD, &ungelesen);
      return unterwegs == 0 && ungelesen == 0;
    };
    Regie r;
    r.notaus = [&] { client->allesSchliessen(); };
    r.sofort("Client", [&] { client->clientWaehlen(); });
    r.dann(
        "verbunden", [&] { return peer && client->p->Netz->clientVerbunden(); },
        [&] { peer->write("NAnnaS100"); });
    r.dann(
        "Spiel offen", [&] { return client->spielOffen(); },
        [&] {
          peer->write("N" + QByteArray(99999, 'a'));
          peer->flush();
        });
    r.dann("Name gelesen", allesGelesen, [&] {
      r.pruefe(client->spielOffen(), "Spiel bleibt offen");
      peer->write(
          "W\x03\x04\x03"
          "2+2=");
      peer->flush();
    });
    r.dann(
        "Wahl", [&] { return client->zelle(3, 4) == kGewaehlt; },
        [&] { peer->write("F\x03\x04\x03"); });
    r.dann(
        "Fehler", [&] { return client->zelle(3, 4) == kFrei; },
        [&] {
          r.pruefe(!client->f()->partie().offenerPeerZug(), "keine offene Wahl");
          peer->write("X");
        });
    r.dann(
        "X", [&] { return !client->spielOffen(); },
        [&] { r.pruefe(client->p->Netz->clientVerbunden(), "Verbindung bleibt"); });
    QVERIFY2(r.laufen(), qPrintable(r.haengtBei));
    QVERIFY2(r.fehler.isEmpty(), qPrintable(r.fehler.join('\n')));
  }

  // A game chosen in the menu while the player is still "Mensch" opens as
  // the name dialog is left, even while a loop opened after the dialog's
  // (here a third copy's game window) still runs. Before, it opened only
  // when that loop had returned: long after, when the server's game had
  // ended with its "X", a game nobody chose opened and its start reopened
  // the client's window.
  void spielNachDemNamenOeffnetBeimVerlassen() {
    beide();
    const std::string mensch = TEinstell::platzhalterName();
    server->p->einstellungen.spieler1Name = mensch;
    control<QLineEdit>(server->p->Einstell, "Name1Feld")->setText(QString::fromStdString(mensch));
    Seite dritte(QStringLiteral("Ben"), freierPort());
    Regie r;
    r.notaus = [&] {
      server->allesSchliessen();
      client->allesSchliessen();
      dritte.allesSchliessen();
    };
    r.sofort("Server", [&] { server->serverWaehlen(); });
    r.sofort("Client", [&] { client->clientWaehlen(); });
    r.dann(
        "Namen",
        [&] {
          return server->p->einstellungen.spieler2Name == "Jürgen" &&
                 client->p->einstellungen.spieler1Name == mensch;
        },
        [&] { server->spielStarten(120); });
    r.dann(
        "Namensdialog", [&] { return server->p->Einstell->isVisible(); },
        [&] { dritte.spielStarten(100); });
    r.dann(
        "anderes Spiel", [&] { return dritte.spielOffen(); },
        [&] {
          QTest::mouseClick(control<QPushButton>(server->p->Einstell, "EscButton"), Qt::LeftButton);
        });
    r.dann(
        "Spiel des Servers", [&] { return server->spielOffen() && client->spielOffen(); },
        [&] {
          r.pruefe(client->p->partie.aufgabe().Aufgabenart == 120, "gewählte Aufgabenart");
          QTest::mouseClick(control<QPushButton>(server->f(), "BEnde"), Qt::LeftButton);
        });
    r.dann(
        "X", [&] { return !server->spielOffen() && !client->spielOffen(); },
        [&] { QTest::mouseClick(control<QPushButton>(dritte.f(), "BEnde"), Qt::LeftButton); });
    // The name dialog's loop returns now; nothing opens after it.
    int ticks = 0;
    r.dann(
        "danach", [&] { return !dritte.spielOffen() && ++ticks > 20; },
        [&] {
          r.pruefe(!server->spielOffen(), "kein Spiel auf dem Server");
          r.pruefe(!client->spielOffen(), "kein Spiel auf dem Client");
        });
    QVERIFY2(r.laufen(), qPrintable(r.haengtBei));
    QVERIFY2(r.fehler.isEmpty(), qPrintable(r.fehler.join('\n')));
  }

  // A child still "Mensch" chooses a game, is asked for a name and in that
  // dialog connects as the client: the server's name closes the dialog, and
  // from then on only the server starts games. Before, the chosen game
  // opened on the client by itself, and the server's start was refused:
  // two boards in one network game.
  void clientImNamensdialogStartetKeinEigenesSpiel() {
    beide();
    const std::string mensch = TEinstell::platzhalterName();
    client->p->einstellungen.spieler1Name = mensch;
    control<QLineEdit>(client->p->Einstell, "Name1Feld")->setText(QString::fromStdString(mensch));
    Regie r;
    r.notaus = [&] {
      server->allesSchliessen();
      client->allesSchliessen();
    };
    r.sofort("Server", [&] { server->serverWaehlen(); });
    r.sofort("Spielwahl", [&] { client->spielStarten(100); });
    r.dann(
        "Namensdialog", [&] { return client->p->Einstell->isVisible(); },
        [&] {
          control<QLineEdit>(client->p->Einstell, "Name1Feld")->setText(QStringLiteral("Jürgen"));
          client->clientWaehlen();
        });
    int ticks = 0;
    r.dann(
        "Name des Servers",
        [&] {
          return client->p->einstellungen.spieler1Name == "Anna" &&
                 !client->p->Einstell->isVisible() && ++ticks > 20;
        },
        [&] {
          r.pruefe(!client->spielOffen(), "kein eigenes Spiel");
          r.pruefe(!client->p->Titelbild->spielstartFrei(), "Spielstart gesperrt");
          server->spielStarten(310);
        });
    r.dann(
        "Spiel des Servers", [&] { return client->spielOffen(); },
        [&] {
          r.pruefe(client->p->partie.aufgabe().Aufgabenart == 310, "Aufgabenart des Servers");
          r.pruefe(client->meldungen.filter("abgelehnt").isEmpty(), "kein Start abgelehnt");
        });
    zug(r, *server, *client, 6, 3, true);
    r.dann(
        "gleiche Bretter", [&] { return server->bretterGleich(*client); },
        [&] { QTest::mouseClick(control<QPushButton>(server->f(), "BEnde"), Qt::LeftButton); });
    r.dann(
        "X", [&] { return !server->spielOffen() && !client->spielOffen(); }, [] {});
    QVERIFY2(r.laufen(), qPrintable(r.haengtBei));
    QVERIFY2(r.fehler.isEmpty(), qPrintable(r.fehler.join('\n')));
  }

  // The other program goes away at each step of the session; the side that
  // notices shows the error box, closes its windows and can play again.
  void verbindungsabbruch_data() {
    QTest::addColumn<int>("schritt");
    QTest::addColumn<bool>("serverMerkt");
    const char* namen[] = {"verweigert", "vor_Namen",        "nach_Namen",
                           "im_Spiel",   "waehrend_Aufgabe", "waehrend_Korrektur"};
    for (int schritt = 0; schritt < 6; ++schritt)
      for (bool serverMerkt : {false, true}) {
        if (schritt == 0 && serverMerkt) continue;  // only a client is refused
        QTest::addRow("%s_%s", namen[schritt], serverMerkt ? "Server" : "Client")
            << schritt << serverMerkt;
      }
  }
  void verbindungsabbruch() {
    QFETCH(int, schritt);
    QFETCH(bool, serverMerkt);
    beide();
    Seite& merkt = serverMerkt ? *server : *client;
    Seite& geht = serverMerkt ? *client : *server;
    Regie r;
    r.notaus = [&] {
      server->allesSchliessen();
      client->allesSchliessen();
    };
    // The other program ends: its connection closes, its windows too.
    const auto gehen = [&] {
      geht.p->Netz->clientStill();
      geht.p->Netz->serverAus();
      geht.allesSchliessen();
    };
    if (schritt == 0) {
      r.sofort("niemand hört", [&] { client->clientWaehlen(); });
    } else if (schritt == 1) {
      // The server's connect box is still open when the other side goes.
      modal::setMessageHandler([&](const modal::Request& req) {
        for (Seite* s : {server.get(), client.get()})
          if (s->gehoertZu(req.parent)) s->meldungen << req.text;
        if (req.text.startsWith("Verbindung hergestellt!")) gehen();
        return modal::Answer::Yes;
      });
      r.sofort("Server", [&] { server->serverWaehlen(); });
      r.sofort("Client", [&] { client->clientWaehlen(); });
    } else {
      verbindenSchritte(r);
      if (schritt == 2) {
        r.sofort("geht", gehen);
      } else {
        r.sofort("Spielstart", [&] { server->spielStarten(100); });
        r.dann(
            "Client offen", [&] { return client->spielOffen(); },
            [&] {
              if (schritt == 3) gehen();
            });
        if (schritt >= 4) {
          // The noticing side has a task open (the client after the server's
          // first move).
          if (!serverMerkt) zug(r, *server, *client, 1, 1, true);
          r.dann(
              "wählt",
              [&] {
                return merkt.f()->partie().aktSpieler() ==
                       (serverMerkt ? Farbe::Gelb : Farbe::Pink);
              },
              [&] { merkt.klick(3, 3); });
          if (schritt == 4) {
            r.dann(
                "Aufgabe offen", [&] { return merkt.f()->partie().aufgabeOffen(); }, gehen);
          } else {
            r.dann(
                "Aufgabe offen", [&] { return merkt.f()->partie().aufgabeOffen(); },
                [&] { merkt.antworten(false); });
            r.dann(
                "Korrektur offen", [&] { return merkt.korrekturOffen(); }, gehen);
          }
        }
      }
    }
    r.dann(
        "bemerkt", [&] { return merkt.meldungen.contains(kFehlerBox); }, [] {});
    r.dann(
        "aufgeräumt", [&] { return !merkt.spielOffen() && !merkt.korrekturOffen(); },
        [&] {
          Programm& p = *merkt.p;
          r.pruefe(merkt.meldungen.count(kFehlerBox) == 1, "eine Fehlerbox");
          r.pruefe(p.einstellungen.spielart == TSpielart::MenschGegenComputer, "Spielart 0");
          r.pruefe(p.einstellungen.spieler1Name == (serverMerkt ? "Anna" : "Jürgen"),
                   "eigener Name");
          r.pruefe(p.einstellungen.spieler2Name == "PC", "PC als Gegner");
          r.pruefe(!control<QGroupBox>(p.Einstell, "NetzBox")->isEnabled(), "Netzwerkgruppe aus");
          r.pruefe(control<QPushButton>(p.Einstell, "OkButton")->isEnabled() &&
                       control<QPushButton>(p.Einstell, "EscButton")->isEnabled(),
                   "Ok und Abbruch frei");
          r.pruefe(control<RadioGroup>(p.Einstell, "SpielArt")->itemIndex() == 0,
                   "Spielart im Dialog");
          r.pruefe(p.Titelbild->spielstartFrei(), "Spielstart frei");
          r.pruefe(!p.Netz->hoert() && !p.Netz->clientAktiv(), "Sockets aus");
          // A new game on this machine, two children at one screen.
          control<RadioGroup>(p.Einstell, "SpielArt")->setItemIndex(1);
          p.Einstell->SpielArtClick(1);
          p.einstellungen.spieler2Name = "Ben";
          merkt.spielStarten(100);
        });
    r.dann(
        "neues Spiel offen", [&] { return merkt.spielOffen(); },
        [&] {
          r.pruefe(merkt.f()->partie().aktSpieler() == Farbe::Gelb && merkt.zelle(3, 3) == kFrei,
                   "frisches Brett");
          merkt.klick(4, 4);
        });
    r.dann(
        "Aufgabe", [&] { return merkt.f()->partie().aufgabeOffen(); },
        [&] { merkt.antworten(true); });
    r.dann(
        "Zug fertig", [&] { return merkt.zelle(4, 4) == kGelb; },
        [&] { QTest::mouseClick(control<QPushButton>(merkt.f(), "BEnde"), Qt::LeftButton); });
    r.dann(
        "zu", [&] { return !merkt.spielOffen(); }, [] {});
    const bool ok = r.laufen();
    initTestCase();  // the standard message handler again
    QVERIFY2(ok, qPrintable(r.haengtBei));
    QVERIFY2(r.fehler.isEmpty(), qPrintable(r.fehler.join('\n')));
  }
};

}  // namespace zw

QTEST_MAIN(zw::NetzspielTest)
#include "test_netzspiel.moc"
