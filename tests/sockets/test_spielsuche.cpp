// The settings dialog's list of found games, in whole copies of the program
// offscreen, over 127.0.0.1 on ports the test picks: a scripted server's
// answer fills it (also while a message box waits), a click fills the
// address, a double click connects to a real server, "Suchen" starts again,
// and after 2 s of silence the list says what to check. Only the client role
// sends, only a waiting server answers.
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QNetworkDatagram>
#include <QPushButton>
#include <QRadioButton>
#include <QUdpSocket>
#include <QtTest>
#include <memory>

#include "app/programm.h"
#include "sockets/netzspiel.h"
#include "sockets/netzsuche.h"
#include "protocol/spielsuche.h"
#include "platform/anwendung.h"
#include "platform/modal.h"
#include "platform/steuerelemente.h"
#include "tests/sockets/zwei_programme.h"
#include "tests/windows/steuerelement.h"
#include "windows/einstellungen.h"

namespace zw {

using testhilfe::control;

namespace {

using testhilfe::freierPort;
using testhilfe::Kopie;

const QString kSucheLaeuft = QStringLiteral("Suche läuft …");
const QString kClientHinweis = QStringLiteral("Bitte die letzte Stelle");

// A server that answers every request with the scripted answer.
struct FalscherServer {
  QUdpSocket s;
  netz::Angebot angebot{0, 0x7F000001, false, false, "Jörg"};
  std::vector<uint16_t> nummern;  // of the requests received

  FalscherServer() {
    s.bind(QHostAddress::LocalHost, 0);
    QObject::connect(&s, &QUdpSocket::readyRead, &s, [this] {
      while (s.hasPendingDatagrams()) {
        const QNetworkDatagram d = s.receiveDatagram();
        const auto nummer = netz::AnfrageLesen(d.data().toStdString());
        if (!nummer) continue;
        nummern.push_back(*nummer);
        netz::Angebot a = angebot;
        a.nummer = *nummer;
        const std::string antwort = netz::AngebotBauen(a);
        s.writeDatagram(antwort.data(), qint64(antwort.size()), d.senderAddress(), d.senderPort());
      }
    });
  }
  uint16_t port() const { return s.localPort(); }
};

// A copy of the program whose search goes to 127.0.0.1 at these UDP ports
// and whose server answers on a port of its own.
struct Seite : Kopie {
  Seite(const QString& name, uint16_t tcpPort, std::vector<uint16_t> udpPorts = {})
      : Kopie({}, name, tcpPort) {
    p->Antwort->port = 0;
    p->Suche->ziele = [udpPorts] {
      std::vector<netz::Suchziel> z;
      for (uint16_t u : udpPorts) z.push_back({0x7F000001, u});
      return z;
    };
    e()->show();
  }
  TEinstell* e() const { return p->Einstell; }
  void netzwerk() { control<RadioGroup>(e(), "SpielArt")->item(3)->click(); }
  void server() {
    netzwerk();
    QTest::mouseClick(control<QRadioButton>(e(), "ServerButton"), Qt::LeftButton);
  }
  void client() {
    netzwerk();
    QTest::mouseClick(control<QRadioButton>(e(), "ClientButton"), Qt::LeftButton);
  }
  QStringList eintraege() const {
    QStringList t;
    for (int i = 0; i < control<QListWidget>(e(), "SpieleListe")->count(); ++i)
      t << control<QListWidget>(e(), "SpieleListe")->item(i)->text();
    return t;
  }
  QListWidgetItem* eintrag(const QString& anfang) const {
    for (int i = 0; i < control<QListWidget>(e(), "SpieleListe")->count(); ++i)
      if (control<QListWidget>(e(), "SpieleListe")->item(i)->text().startsWith(anfang))
        return control<QListWidget>(e(), "SpieleListe")->item(i);
    return nullptr;
  }
  // A double click as the mouse makes it: a click, then the double click.
  void doppelklick(QListWidgetItem* i) const {
    QTest::mouseClick(control<QListWidget>(e(), "SpieleListe")->viewport(), Qt::LeftButton, {},
                      mitte(i));
    QTest::mouseDClick(control<QListWidget>(e(), "SpieleListe")->viewport(), Qt::LeftButton, {},
                       mitte(i));
  }
  QPoint mitte(QListWidgetItem* i) const {
    // The list lays out its entries in a queued step.
    QCoreApplication::processEvents();
    return control<QListWidget>(e(), "SpieleListe")->visualItemRect(i).center();
  }
};

}  // namespace

class SpielsucheTest : public QObject {
  Q_OBJECT

  QStringList meldungen;

 private slots:
  void initTestCase() {
    anwendungEinrichten(*qApp);
    modal::setMessageHandler([this](const modal::Request& r) {
      meldungen << r.text;
      return modal::Answer::Ok;
    });
  }
  void init() { meldungen.clear(); }

  // A found game: no box asks for the address's last part, the list shows
  // the game; a click takes its address, "Suchen" empties the list and asks
  // again.
  void listeKlickUndSuchen() {
    FalscherServer falsch;
    falsch.angebot.tempo = true;
    Seite c(QStringLiteral("Jürgen"), freierPort(), {falsch.port()});
    c.client();
    QTRY_VERIFY(c.eintrag("Jörg") != nullptr);
    QCOMPARE(c.eintraege(), QStringList{"Jörg – 127.0.0.1, Tempo-Spiel"});
    QCOMPARE(meldungen, QStringList());
    QCOMPARE(control<QLineEdit>(c.e(), "IPEdit")->text(), QStringLiteral("127.0.0."));

    QTest::mouseClick(control<QListWidget>(c.e(), "SpieleListe")->viewport(), Qt::LeftButton, {},
                      c.mitte(c.eintrag("Jörg")));
    QCOMPARE(control<QLineEdit>(c.e(), "IPEdit")->text(), QStringLiteral("127.0.0.1"));
    QVERIFY(!c.p->Netz->clientAktiv());

    falsch.angebot.name = "Ben";
    falsch.angebot.tempo = false;
    falsch.angebot.besetzt = true;
    QTest::mouseClick(control<QPushButton>(c.e(), "SuchenButton"), Qt::LeftButton);
    QCOMPARE(c.eintraege(), QStringList{kSucheLaeuft});
    QTRY_COMPARE(c.eintraege(), QStringList{"Ben – 127.0.0.1, besetzt"});
    QCOMPARE(falsch.nummern.size(), size_t(2));
    QVERIFY(falsch.nummern[0] != falsch.nummern[1]);
  }

  // A double click connects to the server it names; searched again, the
  // server is busy; a double click on a busy game only says so.
  void doppelklickVerbindet() {
    const uint16_t tcp = freierPort();
    Seite s(QStringLiteral("Anna"), tcp);
    QVERIFY(!s.p->Antwort->antwortet());
    s.server();
    QVERIFY(s.p->Antwort->antwortet());
    Seite c(QStringLiteral("Jürgen"), tcp, {s.p->Antwort->gebundenerPort()});
    c.client();
    QTRY_COMPARE(c.eintraege(), QStringList{"Anna – 127.0.0.1"});

    control<QLineEdit>(c.e(), "IPEdit")->clear();
    c.doppelklick(c.eintrag("Anna"));
    QCOMPARE(control<QLineEdit>(c.e(), "IPEdit")->text(), QStringLiteral("127.0.0.1"));
    QTRY_VERIFY(s.p->einstellungen.spieler2Name == "Jürgen" &&
                c.p->einstellungen.spieler1Name == "Anna");

    QTest::mouseClick(control<QPushButton>(c.e(), "SuchenButton"), Qt::LeftButton);
    QTRY_COMPARE(c.eintraege(), QStringList{"Anna – 127.0.0.1, besetzt"});
    meldungen.clear();
    c.doppelklick(c.eintrag("Anna"));
    QCOMPARE(meldungen, QStringList{"Bei Anna spielt schon ein anderes Kind.\nBitte ein anderes "
                                    "Spiel wählen oder noch einmal suchen."});
    QCOMPARE(c.p->Netz->clientAdresse(), QStringLiteral("127.0.0.1"));
  }

  // Nobody answers: first the list says it searches, after 2 s what to check.
  void hinweisNachZweiSekundenStille() {
    QUdpSocket stumm;
    stumm.bind(QHostAddress::LocalHost, 0);
    Seite c(QStringLiteral("Jürgen"), freierPort(), {stumm.localPort()});
    c.client();
    QCOMPARE(c.eintraege(), QStringList{kSucheLaeuft});
    // The box asking for the address's last part comes only now.
    QCOMPARE(meldungen, QStringList());
    QTRY_VERIFY_WITH_TIMEOUT(c.eintraege().first().startsWith("Kein Spiel gefunden"), 5000);
    QCOMPARE(meldungen.size(), 1);
    QVERIFY(meldungen.first().startsWith(kClientHinweis));
    QCOMPARE(c.eintraege().size(), 1);
    const QString hinweis = c.eintraege().first();
    for (const char* teil : {"„1. Spieler (Server)“ gewählt", "im selben Netzwerk",
                             "Firewall lässt UDP- und TCP-Port 49153 durch"})
      QVERIFY2(hinweis.contains(QString::fromUtf8(teil)), teil);
    // The hint is no game: a click and a double click do nothing.
    c.doppelklick(control<QListWidget>(c.e(), "SpieleListe")->item(0));
    QCOMPARE(control<QLineEdit>(c.e(), "IPEdit")->text(), QStringLiteral("127.0.0."));
    QVERIFY(!c.p->Netz->clientAktiv());
    QVERIFY(stumm.hasPendingDatagrams());
  }

  // No role, the server role and a game on this machine send nothing; a
  // server that stops waiting answers no more.
  void nurDerClientSuchtNurDerWartendeServerAntwortet() {
    FalscherServer falsch;
    const uint16_t tcp = freierPort();
    Seite s(QStringLiteral("Anna"), tcp, {falsch.port()});
    s.netzwerk();
    s.server();
    control<RadioGroup>(s.e(), "SpielArt")->item(1)->click();
    QTest::qWait(100);
    QVERIFY(falsch.nummern.empty());
    QVERIFY(!s.p->Antwort->antwortet());

    s.server();
    // It answers on the same port when it waits again.
    s.p->Antwort->port = s.p->Antwort->gebundenerPort();
    Seite c(QStringLiteral("Jürgen"), tcp, {s.p->Antwort->port});
    c.p->Suche->stilleMs = 300;
    c.client();
    QTRY_COMPARE(c.eintraege(), QStringList{"Anna – 127.0.0.1"});
    // The server child picks the client role: the server stops waiting.
    QTest::mouseClick(control<QRadioButton>(s.e(), "ClientButton"), Qt::LeftButton);
    QVERIFY(!s.p->Antwort->antwortet());
    QTest::mouseClick(control<QPushButton>(c.e(), "SuchenButton"), Qt::LeftButton);
    QTRY_VERIFY(c.eintraege().first().startsWith("Kein Spiel gefunden"));
    // Back in the server role it is found again.
    QTest::mouseClick(control<QRadioButton>(s.e(), "ServerButton"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(c.e(), "SuchenButton"), Qt::LeftButton);
    QTRY_COMPARE(c.eintraege(), QStringList{"Anna – 127.0.0.1"});
  }

  // Without the client role the dialog is as it always was; in the client
  // role it grows by the list below, and every control keeps its place.
  void nurImClientUnterDemNetzwerkspiel() {
    FalscherServer falsch;
    Seite c(QStringLiteral("Jürgen"), freierPort(), {falsch.port()});
    TEinstell* e = c.e();
    const auto orte = [e] {
      QList<QRect> r;
      for (QWidget* w : e->findChildren<QWidget*>())
        if (!control<QGroupBox>(e, "SpieleBox")->isAncestorOf(w) &&
            w != control<QGroupBox>(e, "SpieleBox"))
          r << w->geometry();
      return r;
    };
    const QList<QRect> vorher = orte();
    QCOMPARE(e->size(), QSize(532, TEinstell::kHoeheOhneSpiele));
    QVERIFY(control<QGroupBox>(e, "SpieleBox")->isHidden());
    c.client();
    QCOMPARE(e->size(), QSize(532, TEinstell::kHoeheMitSpielen));
    QVERIFY(control<QGroupBox>(e, "SpieleBox")->isVisible());
    QCOMPARE(orte(), vorher);
    const QRect netz = control<QGroupBox>(e, "NetzBox")->geometry();
    const QRect liste = control<QGroupBox>(e, "SpieleBox")->geometry();
    QVERIFY(liste.top() > netz.bottom() && liste.bottom() < e->height());
    QVERIFY(!liste.intersects(control<QPushButton>(e, "EscButton")->geometry()) &&
            !liste.intersects(control<QPushButton>(e, "OkButton")->geometry()));

    // Tab goes from "Verbinden" to the list and "Suchen", then on as before
    // (the computer's strength comes next).
    const auto naechster = [](QWidget* w) {
      do w = w->nextInFocusChain();
      while (w->focusPolicy() == Qt::NoFocus);
      return w;
    };
    QCOMPARE(naechster(control<QPushButton>(e, "ConnectButton")),
             static_cast<QWidget*>(control<QListWidget>(e, "SpieleListe")));
    QCOMPARE(naechster(control<QListWidget>(e, "SpieleListe")),
             static_cast<QWidget*>(control<QPushButton>(e, "SuchenButton")));
    QCOMPARE(naechster(control<QPushButton>(e, "SuchenButton")),
             static_cast<QWidget*>(control<RadioGroup>(e, "StaerkeBox")->item(0)));

    // Each new accelerator is used once in the dialog.
    QString buchstaben;
    const auto merken = [&](const QString& text) {
      const int i = text.indexOf(QLatin1Char('&'));
      if (i >= 0 && i + 1 < text.size()) buchstaben += text[i + 1].toLower();
    };
    for (QAbstractButton* b : e->findChildren<QAbstractButton*>()) merken(b->text());
    for (QGroupBox* g : e->findChildren<QGroupBox*>()) merken(g->title());
    for (QLabel* l : e->findChildren<QLabel*>()) merken(l->text());
    QCOMPARE(buchstaben.count(QLatin1Char('f')), 1);
    QCOMPARE(control<QPushButton>(e, "SuchenButton")->text(), QStringLiteral("&Suchen"));

    // Back to a game on this machine: as before, the list empty.
    control<RadioGroup>(e, "SpielArt")->item(0)->click();
    QCOMPARE(e->size(), QSize(532, TEinstell::kHoeheOhneSpiele));
    QVERIFY(control<QGroupBox>(e, "SpieleBox")->isHidden());
    QCOMPARE(control<QListWidget>(e, "SpieleListe")->count(), 0);
    QCOMPARE(control<QListWidget>(e, "SpieleListe")->focusPolicy(), Qt::NoFocus);
    QCOMPARE(orte(), vorher);
  }

  // The program ends while a search waits for answers and the hint.
  void programmEndetWaehrendDerSuche() {
    FalscherServer falsch;
    {
      Seite c(QStringLiteral("Jürgen"), freierPort(), {falsch.port()});
      c.client();
    }
    QTest::qWait(100);
    QCOMPARE(falsch.nummern.size(), size_t(1));
  }
};

}  // namespace zw

QTEST_MAIN(zw::SpielsucheTest)
#include "test_spielsuche.moc"
