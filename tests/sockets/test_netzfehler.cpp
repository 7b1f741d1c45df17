// Network play under faults: two copies of the program talk through a small
// proxy on 127.0.0.1 that splits and joins their writes, delays them and
// cuts the connection at a chosen byte. Many short games with random cuts:
// no side is left waiting, both boards are equal while the connection
// stands, and after a cut each side shows the error once and can play a new
// game. The number of games: argument `-spiele N` or NETZFEHLER_SPIELE.
#include <QCheckBox>
#include <QMenu>
#include <QRadioButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <random>

#include "platform/anwendung.h"
#include "platform/modal.h"
#include "platform/steuerelemente.h"
#include "tests/sockets/zwei_programme.h"
#include "tests/windows/steuerelement.h"
#include "windows/titelbild.h"

namespace zw {

using testhilfe::control;

using testhilfe::freierPort;
using testhilfe::Kopie;
using testhilfe::Regie;

namespace {

long g_spiele = 100;
uint64_t g_seed = 1;

const QString kFehlerBox = QStringLiteral("Verbindungsfehler\nSpielabbruch!");

// The proxy: the client connects to it, it connects to the server, and it
// passes the bytes on in both directions, in order, but cut into other
// pieces, joined and late. At byte `schnitt` (counted over both
// directions) it passes that much on and closes both connections.
class Vermittler : public QObject {
 public:
  Vermittler(uint16_t zielPort, uint64_t seed, long schnitt, bool hart)
      : zielPort_(zielPort), rng_(seed), schnitt_(schnitt), hart_(hart) {
    lauscher_.listen(QHostAddress::LocalHost, 0);
    connect(&lauscher_, &QTcpServer::newConnection, this, [this] { annehmen(); });
  }
  ~Vermittler() override {
    for (QTcpSocket* s : {a_, b_})
      if (s) {
        disconnect(s, nullptr, this, nullptr);
        s->abort();
        delete s;
      }
  }
  uint16_t port() const { return lauscher_.serverPort(); }
  bool gekappt() const { return gekappt_; }
  long weitergegeben() const { return weiter_; }
  // Nothing waits in the proxy.
  bool leer() const { return hin_.stuecke.empty() && her_.stuecke.empty(); }

 private:
  struct Richtung {
    QTcpSocket* von = nullptr;
    QTcpSocket* nach = nullptr;
    std::deque<QByteArray> stuecke;
    bool erstesDurch = false;
    bool laeuft = false;
  };

  void annehmen() {
    while (QTcpSocket* s = lauscher_.nextPendingConnection()) {
      if (a_) {
        s->abort();
        s->deleteLater();
        continue;
      }
      a_ = s;
      a_->setParent(nullptr);
      b_ = new QTcpSocket;
      // Small writes go out at once, not after the peer's delayed ack.
      a_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
      hin_.von = a_;
      hin_.nach = b_;
      her_.von = b_;
      her_.nach = a_;
      connect(a_, &QTcpSocket::readyRead, this, [this] { lesen(hin_); });
      connect(b_, &QTcpSocket::readyRead, this, [this] { lesen(her_); });
      connect(b_, &QTcpSocket::connected, this, [this] {
        if (schnitt_ == 0) kappen();
      });
      for (QTcpSocket* t : {a_, b_})
        connect(
            t, &QTcpSocket::disconnected, this, [this] { kappen(); }, Qt::QueuedConnection);
      b_->connectToHost(QHostAddress::LocalHost, zielPort_);
      b_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    }
  }

  uint32_t zahl(uint32_t n) { return n == 0 ? 0 : static_cast<uint32_t>(rng_() % n); }

  void lesen(Richtung& r) {
    if (gekappt_) return;
    QByteArray daten = r.von->readAll();
    if (daten.isEmpty()) return;
    if (!r.erstesDurch) {
      // The first message of each side is its name, which has no end mark:
      // it goes on whole.
      r.erstesDurch = true;
      r.stuecke.push_back(daten);
    } else {
      while (!daten.isEmpty()) {
        const int n = 1 + int(zahl(uint32_t(daten.size())));
        r.stuecke.push_back(daten.left(n));
        daten.remove(0, n);
      }
    }
    pumpen(r);
  }

  void pumpen(Richtung& r) {
    if (r.laeuft || r.stuecke.empty() || gekappt_) return;
    r.laeuft = true;
    QTimer::singleShot(int(zahl(4)), this, [this, &r] {
      r.laeuft = false;
      if (gekappt_ || r.nach->state() != QAbstractSocket::ConnectedState) {
        // The server side is still connecting: try again shortly.
        if (!gekappt_) pumpen(r);
        return;
      }
      // Several pieces go out joined in one write.
      QByteArray raus;
      const uint32_t anzahl = 1 + zahl(uint32_t(r.stuecke.size()));
      for (uint32_t i = 0; i < anzahl; ++i) {
        raus += r.stuecke.front();
        r.stuecke.pop_front();
      }
      if (schnitt_ >= 0 && weiter_ + raus.size() >= schnitt_) {
        raus.truncate(int(schnitt_ - weiter_));
        weiter_ += raus.size();
        if (!raus.isEmpty()) r.nach->write(raus);
        r.nach->flush();
        kappen();
        return;
      }
      weiter_ += raus.size();
      r.nach->write(raus);
      r.nach->flush();
      pumpen(r);
    });
  }

  void kappen() {
    if (gekappt_) return;
    gekappt_ = true;
    hin_.stuecke.clear();
    her_.stuecke.clear();
    lauscher_.close();
    for (QTcpSocket* s : {a_, b_}) {
      if (!s) continue;
      if (hart_)
        s->abort();
      else
        s->disconnectFromHost();
    }
  }

  QTcpServer lauscher_;
  uint16_t zielPort_;
  std::mt19937_64 rng_;
  long schnitt_;
  bool hart_;
  QTcpSocket* a_ = nullptr;
  QTcpSocket* b_ = nullptr;
  Richtung hin_;
  Richtung her_;
  long weiter_ = 0;
  bool gekappt_ = false;
};

}  // namespace

class NetzfehlerTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Kopie> server;
  std::unique_ptr<Kopie> client;
  QStringList serverMeldungen;
  QStringList clientMeldungen;

  void klick(Kopie& k, int r, int c) {
    const TPunkt m = ZellMitte(k.p->partie.brett().Zellen[r][c]);
    QTest::mouseClick(control<PaintBox>(k.f(), "BrettFlaeche"), Qt::LeftButton, {},
                      QPoint(m.x, m.y));
  }
  void antworten(Kopie& k, bool richtig) {
    const std::string text = k.p->partie.aufgabe().LoesungText + (richtig ? "" : "1");
    for (char ch : text) k.tasteFuer(ch)->click();
    control<QPushButton>(k.f(), "Taste_Enter")->click();
  }

 private slots:
  void initTestCase() {
    anwendungEinrichten(*qApp);
    modal::setMessageHandler([this](const modal::Request& req) {
      if (server && server->gehoertZu(req.parent)) serverMeldungen << req.text;
      if (client && client->gehoertZu(req.parent)) clientMeldungen << req.text;
      return req.kind == modal::Kind::Question ? modal::Answer::Yes : modal::Answer::Ok;
    });
  }

  // A whole read holds the start of a game and the server's first move:
  // the move lands on the client's new board, not on the one before it.
  void startUndZugInEinemStueck() {
    const uint16_t port = freierPort();
    client = std::make_unique<Kopie>(QStringList{}, QStringLiteral("Jürgen"), port);
    clientMeldungen.clear();
    QTcpServer lauscher;
    QVERIFY(lauscher.listen(QHostAddress::LocalHost, port));
    QTcpSocket* peer = nullptr;
    connect(&lauscher, &QTcpServer::newConnection, this,
            [&] { peer = lauscher.nextPendingConnection(); });
    Regie r;
    r.notaus = [&] { client->allesSchliessen(); };
    r.sofort("Client", [&] {
      TEinstell* e = client->p->Einstell;
      control<RadioGroup>(e, "SpielArt")->item(3)->click();
      control<QRadioButton>(e, "ClientButton")->click();
      control<QLineEdit>(e, "IPEdit")->setText(QStringLiteral("127.0.0.1"));
      control<QPushButton>(e, "ConnectButton")->click();
    });
    r.dann(
        "verbunden", [&] { return peer && peer->bytesAvailable() > 0; },
        [&] { peer->write("NAnna"); });
    r.dann(
        "Name", [&] { return client->p->einstellungen.spieler1Name == "Anna"; },
        [&] {
          peer->write(
              QByteArray("S100W\x01\x01\x03"
                         "1+1="));
        });
    r.dann(
        "Spiel mit dem Zug",
        [&] { return client->spielOffen() && client->zelle(1, 1) == kGewaehlt; },
        [&] {
          r.pruefe(client->f()->partie().offenerPeerZug().has_value(), "offener Zug des Servers");
          peer->write(QByteArray("L\x01\x01\x03"));
        });
    r.dann(
        "Zug fertig", [&] { return client->zelle(1, 1) == kGelb; },
        [&] {
          r.pruefe(client->f()->partie().aktSpieler() == Farbe::Pink, "Pink am Zug");
          peer->write("X");
        });
    r.dann(
        "zu", [&] { return !client->spielOffen(); }, [] {});
    const bool ok = r.laufen(10000);
    client.reset();
    QVERIFY2(ok, qPrintable(r.haengtBei));
    QVERIFY2(r.fehler.isEmpty(), qPrintable(r.fehler.join('\n')));
    QVERIFY2(clientMeldungen.filter("abgelehnt").isEmpty(), qPrintable(clientMeldungen.join('|')));
  }

  // The client role chosen but never connected, and a task kind picked from
  // the menu: the game window keeps its "Ende", so it can be closed.
  void clientOhneVerbindungSpieltAllein() {
    client = std::make_unique<Kopie>(QStringList{}, QStringLiteral("Jürgen"), freierPort());
    TEinstell* e = client->p->Einstell;
    control<RadioGroup>(e, "SpielArt")->item(3)->click();
    control<QRadioButton>(e, "ClientButton")->click();
    QCOMPARE(client->p->einstellungen.spielart, TSpielart::NetzClient);
    client->p->Titelbild->StartIt(QStringLiteral("Allein"), 100);
    QVERIFY(client->spielOffen());
    QVERIFY(control<QPushButton>(client->f(), "BEnde")->isVisible());
    control<QPushButton>(client->f(), "BEnde")->click();
    QVERIFY(!client->spielOffen());
    client.reset();
  }

  // Short games through the proxy with a cut at a random byte (or none).
  void spieleMitSchnitten() {
    std::mt19937_64 rng(g_seed);
    long ueberlebt = 0, gekappt = 0, bytes = 0;
    for (long spiel = 0; spiel < g_spiele; ++spiel) {
      const uint64_t seed = rng();
      const QString fehler = kurzesSpiel(seed, ueberlebt, gekappt, bytes);
      if (!fehler.isEmpty()) {
        std::fprintf(stderr, "Netzfehler: Spiel %ld (Seed %llu, Lauf-Seed %llu): %s\n", spiel,
                     static_cast<unsigned long long>(seed), static_cast<unsigned long long>(g_seed),
                     qPrintable(fehler));
        QFAIL(qPrintable(fehler));
      }
    }
    std::printf(
        "Netzfehler: %ld Spiele, %ld mit stehender Verbindung, %ld gekappt, %ld Bytes "
        "durch den Vermittler, Seed %llu\n",
        g_spiele, ueberlebt, gekappt, bytes, static_cast<unsigned long long>(g_seed));
  }

 private:
  QString kurzesSpiel(uint64_t seed, long& ueberlebt, long& gekapptZahl, long& bytes) {
    std::mt19937_64 rng(seed);
    const auto zahl = [&rng](uint32_t n) { return uint32_t(rng() % n); };
    uint16_t port = freierPort();
    // A cut somewhere in a short game, or none when it lies past its end.
    const long schnitt = long(zahl(220));
    const uint64_t vermittlerSeed = rng();
    const bool hart = zahl(2) == 0;
    auto v = std::make_unique<Vermittler>(port, vermittlerSeed, schnitt, hart);
    // The port just given back may be the one the proxy is handed next.
    while (v->port() == port) {
      port = freierPort();
      v = std::make_unique<Vermittler>(port, vermittlerSeed, schnitt, hart);
    }
    server = std::make_unique<Kopie>(QStringList{}, QStringLiteral("Anna"), port);
    client = std::make_unique<Kopie>(QStringList{}, QStringLiteral("Jürgen"), v->port());
    serverMeldungen.clear();
    clientMeldungen.clear();
    Kopie& s = *server;
    Kopie& c = *client;
    const bool tempo = zahl(3) == 0;
    const int zuege = 2 + int(zahl(5));
    static const int32_t arten[] = {100, 110, 120, 200, 210, 300, 310, 320, 400, 410};
    const int32_t art = arten[zahl(10)];

    Regie r;
    r.notaus = [&] {
      s.allesSchliessen();
      c.allesSchliessen();
    };
    const auto weg = [&] { return v->gekappt(); };
    // A step of the game that is skipped once the connection is cut.
    const auto schritt = [&](QString name, std::function<bool()> bereit,
                             std::function<void()> tun) {
      r.dann(
          std::move(name), [weg, bereit] { return weg() || bereit(); },
          [weg, tun] {
            if (!weg()) tun();
          });
    };
    const auto ruhigUndGleich = [&](const QString& wo) {
      if (weg()) return;
      r.pruefe(s.bretterGleich(c), wo + ": Bretter " + s.brettText() + " | " + c.brettText());
    };

    schritt(
        "Server", [] { return true; },
        [&] {
          TEinstell* e = s.p->Einstell;
          control<RadioGroup>(e, "SpielArt")->item(3)->click();
          control<QRadioButton>(e, "ServerButton")->click();
          if (tempo) control<QCheckBox>(e, "TempoBox")->click();
        });
    schritt(
        "Client", [] { return true; },
        [&] {
          TEinstell* e = c.p->Einstell;
          control<RadioGroup>(e, "SpielArt")->item(3)->click();
          control<QRadioButton>(e, "ClientButton")->click();
          control<QLineEdit>(e, "IPEdit")->setText(QStringLiteral("127.0.0.1"));
          control<QPushButton>(e, "ConnectButton")->click();
        });
    schritt(
        "Namen",
        [&] {
          return s.p->einstellungen.spieler2Name == "Jürgen" &&
                 c.p->einstellungen.spieler1Name == "Anna";
        },
        [] {});
    schritt(
        "Spielstart", [] { return true; },
        [&] { s.p->Titelbild->StartIt(QStringLiteral("Netzspiel"), art); });
    schritt(
        "Client offen", [&] { return c.spielOffen() && s.spielOffen(); }, [] {});
    // The moves: in turn, or in a tempo game now and then both at once.
    for (int z = 0; z < zuege; ++z) {
      const bool beide = tempo && zahl(2) == 0;
      const int r1 = 1 + int(zahl(10)), c1 = 1 + int(zahl(10));
      const int r2 = 1 + int(zahl(10)), c2 = 1 + int(zahl(10));
      const bool richtig1 = zahl(3) != 0, richtig2 = zahl(3) != 0;
      // Each move: wait for the mover's turn, pick a free cell, answer.
      struct Zug {
        Kopie* am;
        Kopie* gegen;
        uint8_t code;
        int zeile, spalte;
        bool richtig;
        // The cell actually picked (the one drawn may be taken already).
        int gz = 0, gs = 0;
      };
      auto z1 = std::make_shared<Zug>(Zug{&s, &c, kGelb, r1, c1, richtig1});
      auto z2 = std::make_shared<Zug>(Zug{&c, &s, kPink, r2, c2, richtig2});
      const auto waehlen = [&](std::shared_ptr<Zug> zg) {
        schritt(
            QStringLiteral("Zug %1 wählt").arg(zg->code),
            [zg] {
              // In a tempo game each side may pick at any time.
              return (zg->am->f()->partie().tempoSpiel() ||
                      farbCode(zg->am->f()->partie().aktSpieler()) == zg->code) &&
                     !zg->am->f()->partie().aufgabeOffen();
            },
            [this, zg] {
              int zr = zg->zeile, zs = zg->spalte;
              // The first free cell from the drawn one on.
              for (int i = 0; i < 100 && zg->am->zelle(zr, zs) != kFrei; ++i) {
                zs = zs % 10 + 1;
                if (zs == 1) zr = zr % 10 + 1;
              }
              zg->gz = zr;
              zg->gs = zs;
              klick(*zg->am, zr, zs);
            });
        schritt(
            QStringLiteral("Zug %1 angekommen").arg(zg->code),
            [zg] {
              return zg->am->f()->partie().aufgabeOffen() &&
                     zg->gegen->zelle(zg->gz, zg->gs) == kGewaehlt;
            },
            [] {});
      };
      const auto antwort = [&](std::shared_ptr<Zug> zg) {
        schritt(
            QStringLiteral("Zug %1 antwortet").arg(zg->code), [] { return true; },
            [this, zg] { antworten(*zg->am, zg->richtig); });
        if (!zg->richtig)
          schritt(
              QStringLiteral("Zug %1 Korrektur").arg(zg->code),
              [zg] { return zg->am->korrekturOffen(); },
              [zg] { control<QPushButton>(zg->am->p->Korrektur, "SchliessenKnopf")->click(); });
        schritt(
            QStringLiteral("Zug %1 fertig").arg(zg->code),
            [zg] {
              return !zg->am->f()->partie().aufgabeOffen() &&
                     !zg->gegen->f()->partie().offenerPeerZug() &&
                     zg->gegen->zelle(zg->gz, zg->gs) == zg->am->zelle(zg->gz, zg->gs);
            },
            [] {});
      };
      if (beide) {
        // Both copies run in this one process: the second pick waits for
        // its answer inside the first one's wait, so it is answered first.
        if (zahl(2)) std::swap(z1, z2);
        waehlen(z1);
        waehlen(z2);
        antwort(z2);
        antwort(z1);
      } else {
        waehlen(z1);
        antwort(z1);
        schritt(
            "Pink am Zug", [] { return true; }, [] {});
        waehlen(z2);
        antwort(z2);
      }
      schritt(
          "ruhig", [] { return true; },
          [&, z] { ruhigUndGleich(QStringLiteral("Zug %1").arg(z)); });
    }
    schritt(
        "Ende",
        [&] {
          return s.f()->partie().aktSpieler() == Farbe::Gelb || tempo ||
                 s.f()->partie().spielEnde();
        },
        [&] { control<QPushButton>(s.f(), "BEnde")->click(); });
    schritt(
        "beide zu", [&] { return !s.spielOffen() && !c.spielOffen(); },
        [&] { ruhigUndGleich(QStringLiteral("Ende")); });
    // After a cut: each side noticed once, is back to a game on its own
    // machine and plays one. A cut before the client's name reached the
    // server leaves the server without a partner: it noticed nothing and
    // waits on for a client.
    const auto begruesst = [&] {
      return !serverMeldungen.filter("Verbindung hergestellt!").isEmpty();
    };
    r.dann(
        "bemerkt",
        [&] {
          if (!weg()) return true;
          if (!begruesst() &&
              (s.p->Netz->peerVerbunden() || s.p->Netz->anwaerter() > 0 || !s.p->Netz->hoert()))
            return false;
          for (Kopie* k : {&s, &c}) {
            if (k == &s && !begruesst()) continue;
            if (k->spielOffen() || k->korrekturOffen() ||
                k->p->einstellungen.spielart == TSpielart::NetzServer ||
                k->p->einstellungen.spielart == TSpielart::NetzClient || k->p->Netz->hoert() ||
                k->p->Netz->clientAktiv())
              return false;
          }
          return true;
        },
        [&] {
          if (!weg()) return;
          r.pruefe(serverMeldungen.count(kFehlerBox) == (begruesst() ? 1 : 0),
                   "Server: " + serverMeldungen.join('|'));
          r.pruefe(clientMeldungen.count(kFehlerBox) == 1, "Client: " + clientMeldungen.join('|'));
        });
    for (Kopie* k : {&s, &c}) {
      r.dann(
          "neues Spiel", [] { return true; },
          [&, k] {
            if (!weg()) return;
            control<RadioGroup>(k->p->Einstell, "SpielArt")->item(1)->click();
            k->p->einstellungen.spieler2Name = "Ben";
            k->p->Titelbild->StartIt(QStringLiteral("Allein"), 100);
          });
      r.dann(
          "neues Spiel offen", [&, k] { return !weg() || k->spielOffen(); },
          [&, k] {
            if (!weg()) return;
            r.pruefe(k->f()->partie().aktSpieler() == Farbe::Gelb, "Gelb beginnt");
            klick(*k, 4, 4);
          });
      r.dann(
          "Aufgabe", [&, k] { return !weg() || k->f()->partie().aufgabeOffen(); },
          [&, k] {
            if (weg()) antworten(*k, true);
          });
      r.dann(
          "Zug", [&, k] { return !weg() || k->zelle(4, 4) == kGelb; },
          [&, k] {
            if (weg()) control<QPushButton>(k->f(), "BEnde")->click();
          });
      r.dann(
          "zu", [&, k] { return !k->spielOffen(); }, [] {});
    }
    const bool ok = r.laufen(15000);
    QString fehler;
    if (!ok)
      fehler = "hängt bei " + r.haengtBei + (weg() ? " (nach dem Schnitt)" : "") +
               QStringLiteral(
                   " | Server: am Zug %1, Aufgabe %2, %3, %4 | Client: am Zug %5, "
                   "Aufgabe %6, %7, %8 | Tempo %9")
                   .arg(farbCode(s.f()->partie().aktSpieler()))
                   .arg(s.f()->partie().aufgabeOffen())
                   .arg(s.brettText(), serverMeldungen.join('|').replace('\n', ' '))
                   .arg(farbCode(c.f()->partie().aktSpieler()))
                   .arg(c.f()->partie().aufgabeOffen())
                   .arg(c.brettText(), clientMeldungen.join('|').replace('\n', ' '))
                   .arg(tempo);
    else if (!r.fehler.isEmpty())
      fehler = r.fehler.join('\n');
    else if (!weg() && (!serverMeldungen.filter("Verbindungsfehler").isEmpty() ||
                        !clientMeldungen.filter("Verbindungsfehler").isEmpty()))
      fehler = "Verbindungsfehler ohne Schnitt";
    else if (!serverMeldungen.filter("abgelehnt").isEmpty() ||
             !clientMeldungen.filter("abgelehnt").isEmpty())
      fehler =
          "Nachricht abgelehnt: " + serverMeldungen.join('|') + " / " + clientMeldungen.join('|');
    (weg() ? gekapptZahl : ueberlebt) += 1;
    bytes += v->weitergegeben();
    client.reset();
    server.reset();
    QTest::qWait(1);  // sockets closed late are deleted
    return fehler;
  }
};

}  // namespace zw

int main(int argc, char** argv) {
  if (const char* a = std::getenv("NETZFEHLER_SPIELE")) zw::g_spiele = std::atol(a);
  if (const char* s = std::getenv("NETZFEHLER_SEED")) zw::g_seed = std::strtoull(s, nullptr, 10);
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "-spiele" && i + 1 < argc)
      zw::g_spiele = std::atol(argv[++i]);
    else if (a == "-seed" && i + 1 < argc)
      zw::g_seed = std::strtoull(argv[++i], nullptr, 10);
    else
      rest.push_back(argv[i]);
  }
  int n = static_cast<int>(rest.size());
  // A long run takes longer than Qt Test's five minutes per function; each
  // game has its own watchdog.
  if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
    qputenv("QTEST_FUNCTION_TIMEOUT", "86400000");
  QApplication app(n, rest.data());
  zw::NetzfehlerTest test;
  return QTest::qExec(&test, n, rest.data());
}

#include "test_netzfehler.moc"
