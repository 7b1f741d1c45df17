// The search for a game over UDP, both sides over 127.0.0.1 on ports the
// test picks: servers found with their names, busy and tempo marked, a server
// that stops waiting, datagrams that are none of ours, and the rate limit.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QNetworkDatagram>
#include <QSignalSpy>
#include <QUdpSocket>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "sockets/netzsuche.h"
#include "protocol/spielsuche.h"

namespace zw {

namespace {

// A server that waits for a game under this name.
std::unique_ptr<Suchantwort> server(const std::string& name, bool besetzt = false,
                                    bool tempo = false) {
  auto s = std::make_unique<Suchantwort>();
  s->port = 0;
  s->angebot = [name, besetzt, tempo] {
    netz::Angebot a;
    a.name = name;
    a.besetzt = besetzt;
    a.tempo = tempo;
    return std::optional<netz::Angebot>(a);
  };
  if (!s->an()) qFatal("kein UDP-Port auf 127.0.0.1");
  return s;
}

std::unique_ptr<Spielsuche> client(std::vector<uint16_t> ports) {
  auto c = std::make_unique<Spielsuche>();
  c->ziele = [ports] {
    std::vector<netz::Suchziel> z;
    for (uint16_t p : ports) z.push_back({0x7F000001, p});
    return z;
  };
  c->stilleMs = 300;
  return c;
}

// What the search reported: one line per game, "name|address|busy|tempo".
QStringList funde(const QSignalSpy& spy) {
  QStringList zeilen;
  for (const QList<QVariant>& a : spy)
    zeilen << QStringLiteral("%1|%2|%3|%4")
                  .arg(a[0].toString(), a[1].toString())
                  .arg(a[2].toBool())
                  .arg(a[3].toBool());
  zeilen.sort();
  return zeilen;
}

// A socket of the test's own on 127.0.0.1, to send what it likes.
struct Roh {
  QUdpSocket s;
  Roh() { s.bind(QHostAddress::LocalHost, 0); }
  void senden(const QByteArray& d, uint16_t port) {
    s.writeDatagram(d, QHostAddress::LocalHost, port);
  }
  // The datagrams that arrive within ms.
  QList<QByteArray> empfangen(int ms) {
    QList<QByteArray> alle;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
      QTest::qWait(10);
      while (s.hasPendingDatagrams()) alle << s.receiveDatagram().data();
    }
    return alle;
  }
};

QByteArray bytes(const std::string& s) {
  return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

class NetzsucheTest : public QObject {
  Q_OBJECT

 private slots:
  void einServerMitNamenUndAdresse() {
    auto s = server("Jörg");
    auto c = client({s->gebundenerPort()});
    QSignalSpy gefunden(c.get(), &Spielsuche::gefunden);
    QSignalSpy nichts(c.get(), &Spielsuche::nichtsGefunden);
    c->suchen();
    QTRY_COMPARE(gefunden.size(), 1);
    QCOMPARE(funde(gefunden), QStringList{"Jörg|127.0.0.1|0|0"});
    QTest::qWait(400);
    QCOMPARE(nichts.size(), 0);
    QCOMPARE(s->anfragen(), 1u);
    // A second server on the same port does not get it.
    Suchantwort zweiter;
    zweiter.port = s->gebundenerPort();
    QVERIFY(!zweiter.an());
    QVERIFY(!zweiter.antwortet());
  }

  void zweiServerBesetztUndTempo() {
    auto anna = server("Anna", true, false);
    auto ben = server("Ben", false, true);
    auto c = client({anna->gebundenerPort(), ben->gebundenerPort()});
    QSignalSpy gefunden(c.get(), &Spielsuche::gefunden);
    c->suchen();
    QTRY_COMPARE(gefunden.size(), 2);
    QCOMPARE(funde(gefunden), (QStringList{"Anna|127.0.0.1|1|0", "Ben|127.0.0.1|0|1"}));
    // A second search is answered again: each search its own answers.
    c->suchen();
    QTRY_COMPARE(gefunden.size(), 4);
  }

  // Stops waiting for a game: first its socket still listens but it has no
  // offer, then the socket is closed.
  void serverDerNichtMehrWartetAntwortetNicht() {
    auto s = server("Anna");
    bool wartet = true;
    s->angebot = [&wartet]() -> std::optional<netz::Angebot> {
      if (!wartet) return std::nullopt;
      return netz::Angebot{0, 0, false, false, "Anna"};
    };
    const uint16_t port = s->gebundenerPort();
    auto c = client({port});
    QSignalSpy gefunden(c.get(), &Spielsuche::gefunden);
    QSignalSpy nichts(c.get(), &Spielsuche::nichtsGefunden);
    c->suchen();
    QTRY_COMPARE(gefunden.size(), 1);

    wartet = false;
    c->suchen();
    QTRY_COMPARE(nichts.size(), 1);
    QCOMPARE(gefunden.size(), 1);
    QCOMPARE(s->anfragen(), 2u);

    s->aus();
    QVERIFY(!s->antwortet());
    QCOMPARE(s->gebundenerPort(), uint16_t(0));
    wartet = true;
    c->suchen();
    QTRY_COMPARE(nichts.size(), 2);
    QCOMPARE(gefunden.size(), 1);
  }

  // The server takes only whole requests of ours; what it answers is never
  // longer than the request and goes back to the sender.
  void fremdeAnfragenIgnoriert() {
    auto s = server("Anna");
    const uint16_t port = s->gebundenerPort();
    Roh roh;
    const QByteArray frage = bytes(netz::AnfrageBauen(7));
    const QByteArray fremde[] = {
        QByteArray(),
        frage.left(77),
        frage + '\0',
        QByteArray(60000, 'x'),
        frage + QByteArray(1000, '\0'),
        "ZWAC" + frage.mid(4),
        bytes(netz::AngebotBauen({7, 0x7F000001, false, false, "Anna"})),
        QByteArray("\x00", 1),
    };
    for (const QByteArray& d : fremde) roh.senden(d, port);
    QVERIFY(roh.empfangen(200).isEmpty());
    QCOMPARE(s->anfragen(), 0u);

    roh.senden(frage, port);
    const QList<QByteArray> antwort = roh.empfangen(200);
    QCOMPARE(antwort.size(), 1);
    QVERIFY(antwort[0].size() <= frage.size());
    const auto a = netz::AngebotLesen(antwort[0].toStdString());
    QVERIFY(a);
    QCOMPARE(a->nummer, uint16_t(7));
    QCOMPARE(a->name, std::string("Anna"));
  }

  // The client takes only answers of ours to its current search.
  void fremdeAntwortenIgnoriert() {
    Roh falscherServer;
    const uint16_t port = falscherServer.s.localPort();
    auto c = client({port});
    QSignalSpy gefunden(c.get(), &Spielsuche::gefunden);
    c->suchen();
    QTRY_VERIFY(falscherServer.s.hasPendingDatagrams());
    const QNetworkDatagram frage = falscherServer.s.receiveDatagram();
    const auto nummer = netz::AnfrageLesen(frage.data().toStdString());
    QVERIFY(nummer);
    const auto antwort = [&](const QByteArray& d) {
      falscherServer.s.writeDatagram(d, frage.senderAddress(), frage.senderPort());
    };
    QByteArray gut = bytes(netz::AngebotBauen({*nummer, 0x7F000001, false, false, "Anna"}));
    QByteArray kaputterName = gut;
    kaputterName[14] = '\x07';
    antwort(bytes(netz::AngebotBauen({uint16_t(*nummer - 1), 0x7F000001, false, false, "Alt"})));
    antwort(kaputterName);
    antwort(gut + QByteArray(100, '\0'));
    antwort(QByteArray(65000, 'A'));
    antwort(frage.data());
    QTest::qWait(200);
    QCOMPARE(gefunden.size(), 0);
    antwort(gut);
    QTRY_COMPARE(gefunden.size(), 1);
    QCOMPARE(funde(gefunden), QStringList{"Anna|127.0.0.1|0|0"});
  }

  // 50 requests at once: 20 answers; a second later it answers again.
  void hoechstensZwanzigAntwortenJeSekunde() {
    auto s = server("Anna");
    const uint16_t port = s->gebundenerPort();
    Roh roh;
    for (int i = 0; i < 50; ++i) roh.senden(bytes(netz::AnfrageBauen(uint16_t(i))), port);
    QTRY_COMPARE(s->anfragen(), 50u);
    QCOMPARE(roh.empfangen(200).size(), 20);
    QCOMPARE(s->antworten(), 20u);
    QTest::qWait(1000);
    roh.senden(bytes(netz::AnfrageBauen(99)), port);
    QCOMPARE(roh.empfangen(200).size(), 1);
  }

  // Two noisy machines (127.0.0.2 and 127.0.0.3) flood the server with
  // about 8,000 requests a second each: every one of ten real searches from
  // 127.0.0.1 is still answered, and neither noisy machine gets more than
  // twenty answers a second.
  void flutVerdraengtKeineEchteSuche() {
    auto s = server("Anna");
    const uint16_t port = s->gebundenerPort();
    std::atomic<bool> ende{false};
    struct Flut {
      const char* von;
      std::atomic<uint64_t> gesendet{0}, beantwortet{0};
      std::thread faden;
    };
    Flut fluten[2];
    fluten[0].von = "127.0.0.2";
    fluten[1].von = "127.0.0.3";
    for (Flut& f : fluten)
      f.faden = std::thread([&f, &ende, port] {
        const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
        sockaddr_in eigen{}, ziel{};
        eigen.sin_family = ziel.sin_family = AF_INET;
        ::inet_pton(AF_INET, f.von, &eigen.sin_addr);
        ::inet_pton(AF_INET, "127.0.0.1", &ziel.sin_addr);
        ziel.sin_port = htons(port);
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&eigen), sizeof eigen) != 0) return;
        const std::string anfrage = netz::AnfrageBauen(7);
        char puffer[128];
        for (uint64_t i = 0; !ende; ++i) {
          if (::sendto(fd, anfrage.data(), anfrage.size(), 0, reinterpret_cast<sockaddr*>(&ziel),
                       sizeof ziel) > 0)
            ++f.gesendet;
          while (::recv(fd, puffer, sizeof puffer, 0) > 0) ++f.beantwortet;
          if (i % 8 == 7) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ::close(fd);
      });
    QElapsedTimer dauer;
    dauer.start();
    // The flood is on before the first search.
    QVERIFY(QTest::qWaitFor([&] { return s->anfragen() > 2000; }, 5000));
    auto c = client({port});
    c->stilleMs = 1500;
    QSignalSpy gefunden(c.get(), &Spielsuche::gefunden);
    int beantwortet = 0;
    // One search every 200 ms, so that the flood runs through several of the
    // limit's one-second windows.
    for (int suche = 0; suche < 10; ++suche) {
      QElapsedTimer runde;
      runde.start();
      const qsizetype vorher = gefunden.size();
      c->suchen();
      beantwortet += QTest::qWaitFor([&] { return gefunden.size() > vorher; }, 1500);
      if (runde.elapsed() < 200) QTest::qWait(static_cast<int>(200 - runde.elapsed()));
    }
    ende = true;
    for (Flut& f : fluten) f.faden.join();
    const double sekunden = static_cast<double>(dauer.elapsed()) / 1000.0;
    for (const Flut& f : fluten)
      qInfo("%s: %llu Anfragen, %llu Antworten in %.2f s", f.von,
            static_cast<unsigned long long>(f.gesendet.load()),
            static_cast<unsigned long long>(f.beantwortet.load()), sekunden);
    QCOMPARE(beantwortet, 10);
    for (const Flut& f : fluten) {
      QVERIFY2(
          f.gesendet > static_cast<uint64_t>(3000 * sekunden),
          qPrintable(QStringLiteral("%1: %2 in %3 s").arg(f.von).arg(f.gesendet).arg(sekunden)));
      QVERIFY2(f.beantwortet <= static_cast<uint64_t>(20 * (sekunden + 1)),
               qPrintable(QStringLiteral("%1: %2 Antworten").arg(f.von).arg(f.beantwortet)));
    }
  }

  // The program's targets: the broadcast addresses, ending with the one of
  // every network. They are read here, never sent to.
  void rundrufziele() {
    const auto ziele = Rundrufziele(netz::kPort);
    QVERIFY(!ziele.empty());
    QCOMPARE(ziele.back().adresse, 0xFFFFFFFFu);
    for (const netz::Suchziel& z : ziele) QCOMPARE(z.port, netz::kPort);
  }
};

}  // namespace zw

QTEST_GUILESS_MAIN(zw::NetzsucheTest)
#include "test_netzsuche.moc"
