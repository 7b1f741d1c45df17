// "Wer spielt?" in whole copies of the program: with a class list each
// child at this screen picks its name before the game (one child, two
// children who cannot share a name, first letters typed, Escape: no game);
// the name reaches the record and, in a network game, the other machine.
// Without a class list or in the test mode the game opens as before.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>

#include "app/lernstandsitzung.h"
#include "lernstand/klassen.h"
#include "lernstand/klassenliste.h"
#include "platform/anwendung.h"
#include "platform/modal.h"
#include "tests/sockets/zwei_programme.h"
#include "tests/windows/bildschirm.h"
#include "tests/windows/steuerelement.h"
#include "windows/werspielt.h"

namespace zw {

using testhilfe::control;

namespace {

using testhilfe::freierPort;

const std::vector<std::string> kKlasse = {"Tom", "Özgür", "Lena", "Lars", "Ben"};

struct Seite : testhilfe::Kopie {
  // The game window as it opened: the players' names then.
  int spiele = 0;
  std::string name1, name2;

  Seite(const QStringList& argumente, const QString& name, uint16_t port, const QString& daten)
      : Kopie(argumente, name, port) {
    p->aufzeichnung = std::make_unique<lernstand::Aufzeichnung>(
        QDir(daten).filePath(QStringLiteral("lernstand.sqlite")).toStdString(),
        [] { return int64_t{0}; });
    // No settings file in the test's working directory names a class list.
    p->einstellungsDatei = QDir(daten).filePath(QStringLiteral("kauz.cfg")).toStdString();
  }
  TWerSpielt* wer() const { return p->WerSpielt; }
  QStringList knoepfe() const {
    QStringList namen;
    for (QPushButton* k : wer()->knoepfe()) namen << k->text();
    return namen;
  }
  void klick(int r, int c) {
    const TPunkt m = ZellMitte(p->partie.brett().Zellen[r][c]);
    QTest::mouseClick(control<PaintBox>(f(), "BrettFlaeche"), Qt::LeftButton, {}, QPoint(m.x, m.y));
  }
  void tippen(const std::string& text) {
    for (char ch : text) QTest::mouseClick(tasteFuer(ch), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(f(), "Taste_Enter"), Qt::LeftButton);
  }
};

// The classes a machine read from a school server: three, in the server's
// order (the newest first).
const std::vector<lernstand::Schulklasse> kSchule = {
    {"4c", {"Anna", "Cem"}}, {"3b", {"Lea", "Mia"}}, {"2a", {"Anna", "Ben"}}};

// Whether the screen shows every button of the window as it is now (with
// its text): the pixels last flushed equal the button drawn afresh.
QString bildschirmZeigtKnoepfe(TWerSpielt* w) {
  const QImage bild = testhilfe::bildschirmBild(w);
  if (bild.isNull()) return QStringLiteral("das Fenster ist nicht auf dem Bildschirm");
  const qreal f = static_cast<qreal>(bild.width()) / w->width();
  for (QPushButton* k : w->knoepfe()) {
    const QRect r(k->mapTo(w, QPoint(0, 0)) * f, k->size() * f);
    const QImage gezeigt = bild.copy(r).convertToFormat(QImage::Format_RGB32);
    const QImage soll = k->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (gezeigt != soll)
      return QStringLiteral("„%1“ steht nicht so auf dem Bildschirm").arg(k->text());
  }
  return {};
}

}  // namespace

class WerSpieltTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> ordner;
  std::unique_ptr<Seite> seite;
  // What happens in the game window once it shows (then it closes).
  std::function<void()> imSpiel;

  std::unique_ptr<Seite> neu(const QString& unterordner, TSpielart spielart, const char* name1,
                             const char* name2, bool mitListe = true,
                             const QStringList& argumente = {}, uint16_t port = 0) {
    const QString daten = ordner->filePath(unterordner);
    QDir().mkpath(daten);
    if (mitListe)
      lernstand::klassenlisteSchreiben(
          QDir(daten).filePath(QString::fromUtf8(lernstand::kKlassenlisteDatei)).toStdString(),
          kKlasse);
    auto s = std::make_unique<Seite>(argumente, QString::fromUtf8(name1),
                                     port ? port : freierPort(), daten);
    s->p->einstellungen.spielart = spielart;
    s->p->einstellungen.spieler1Name = name1;
    s->p->einstellungen.spieler2Name = name2;
    s->p->Einstell->namenZeigen();
    return s;
  }
  void starten(Seite& s) { spielStarten(*s.p, QStringLiteral("Testspiel"), 300); }
  // The machine as a school server with classes left it: the classes with
  // their lists, and every name in one list.
  void schuleEinrichten(Seite& s, const QString& unterordner) {
    const QDir daten(ordner->filePath(unterordner));
    s.p->serverKlassenliste =
        daten.filePath(QString::fromUtf8(lernstand::kServerKlassenlisteDatei)).toStdString();
    s.p->serverKlassen =
        daten.filePath(QString::fromUtf8(lernstand::kServerKlassenDatei)).toStdString();
    lernstand::klassenlisteSchreiben(s.p->serverKlassenliste, {"Anna", "Ben", "Cem", "Lea", "Mia"});
    lernstand::klassenSchreiben(s.p->serverKlassen, kSchule);
  }

 private slots:
  void initTestCase() {
    anwendungEinrichten(*qApp);
    modal::setMessageHandler([](const modal::Request&) { return modal::Answer::Ok; });
    // The game window: its names are noted, the test's moves made, then it closes.
    modal::setWindowHook([this](QWidget* w) {
      for (Seite* s : {seite.get()})
        if (s && w == s->p->Spielfeld) {
          ++s->spiele;
          s->name1 = s->p->einstellungen.spieler1Name;
          s->name2 = s->p->einstellungen.spieler2Name;
          if (imSpiel) imSpiel();
          s->f()->schliessenOhneNachricht();
        }
    });
  }
  void init() {
    ordner = std::make_unique<QTemporaryDir>();
    imSpiel = nullptr;
  }
  void cleanup() { seite.reset(); }

  // One child against the computer: the names in alphabetical order as
  // large buttons, found by their first letters; Enter takes the name.
  void einKindErsteBuchstaben() {
    seite = neu(QStringLiteral("a"), TSpielart::MenschGegenComputer, "Mensch", "PC");
    starten(*seite);
    TWerSpielt* w = seite->wer();
    QVERIFY(w->isVisible());
    QCOMPARE(seite->spiele, 0);
    QCOMPARE(seite->knoepfe(), (QStringList{"Ben", "Lars", "Lena", "Özgür", "Tom"}));
    QCOMPARE(control<QLabel>(w, "Frage")->text(),
             QStringLiteral("Wer spielt? Tippe auf deinen Namen."));
    QVERIFY(w->knoepfe().front()->minimumHeight() >= 48);
    QTest::keyClicks(w->focusWidget(), QStringLiteral("le"));
    QCOMPARE(w->focusWidget(), w->knopf(QStringLiteral("Lena")));
    // A letter that continues no name starts a new search.
    QTest::keyClicks(w->focusWidget(), QStringLiteral("o"));
    QCOMPARE(w->focusWidget(), w->knopf(QStringLiteral("Özgür")));
    QTest::keyClicks(w->focusWidget(), QStringLiteral("l"));
    QCOMPARE(w->focusWidget(), w->knopf(QStringLiteral("Lars")));
    QTest::keyClick(w->focusWidget(), Qt::Key_Return);
    QVERIFY(!w->isVisible());
    QTRY_COMPARE(seite->spiele, 1);
    QCOMPARE(seite->name1, std::string("Lars"));
    QCOMPARE(seite->name2, std::string("PC"));
    QCOMPARE(control<QLineEdit>(seite->p->Einstell, "Name1Feld")->text(), QStringLiteral("Lars"));
  }

  // Two children: each picks its own, the second cannot take the first
  // one's name; a move lands in the record under the name picked.
  void zweiKinderUndLernstand() {
    seite = neu(QStringLiteral("b"), TSpielart::MenschGegenMensch, "Anna", "Mensch");
    imSpiel = [this] {
      // Yellow moves first and answers right.
      seite->klick(1, 1);
      seite->tippen(seite->p->partie.aufgabe().LoesungText);
    };
    starten(*seite);
    TWerSpielt* w = seite->wer();
    QVERIFY(control<QLabel>(w, "Frage")->text().contains(QStringLiteral("1. Spieler (gelb)")));
    QTest::mouseClick(w->knopf(QStringLiteral("Tom")), Qt::LeftButton);
    QVERIFY(w->isVisible());
    QVERIFY(control<QLabel>(w, "Frage")->text().contains(QStringLiteral("2. Spieler (pink)")));
    QVERIFY(!w->knopf(QStringLiteral("Tom"))->isEnabled());
    QTest::mouseClick(w->knopf(QStringLiteral("Tom")), Qt::LeftButton);
    QTest::keyClicks(w->focusWidget(), QStringLiteral("t"));  // Tom is taken: no search finds it
    QVERIFY(w->focusWidget() != w->knopf(QStringLiteral("Tom")));
    QVERIFY(w->isVisible());
    QCOMPARE(seite->spiele, 0);
    QTest::mouseClick(w->knopf(QStringLiteral("Özgür")), Qt::LeftButton);
    QTRY_COMPARE(seite->spiele, 1);
    QCOMPARE(seite->name1, std::string("Tom"));
    QCOMPARE(seite->name2, std::string("Özgür"));
    const auto tom = lernstand::Auskunft(seite->p->aufzeichnung->pfad()).antworten("Tom");
    QCOMPARE(tom.size(), size_t{1});
    QCOMPARE(tom[0].name, std::string("Tom"));
    QVERIFY(lernstand::Auskunft(seite->p->aufzeichnung->pfad()).antworten("Anna").empty());
  }

  // Escape: no game, the names as they were; the next start asks again.
  void escapeStartetKeinSpiel() {
    seite = neu(QStringLiteral("c"), TSpielart::ComputerGegenMensch, "PC", "Mensch");
    starten(*seite);
    QTest::keyClick(seite->wer()->focusWidget(), Qt::Key_Escape);
    QVERIFY(!seite->wer()->isVisible());
    QCOMPARE(seite->spiele, 0);
    QCOMPARE(seite->p->einstellungen.spieler2Name, std::string("Mensch"));
    starten(*seite);
    QVERIFY(seite->wer()->isVisible());
    QTest::mouseClick(seite->wer()->knopf(QStringLiteral("Ben")), Qt::LeftButton);
    QTRY_COMPARE(seite->spiele, 1);
    QCOMPARE(seite->name1, std::string("PC"));
    QCOMPARE(seite->name2, std::string("Ben"));
  }

  // A class list kauz.cfg names that is missing is said once, when "Wer
  // spielt?" would have been asked; the games open as without a list.
  void fehlendeKlassenlisteEinmalGesagt() {
    QStringList meldungen;
    modal::setMessageHandler([&meldungen](const modal::Request& r) {
      meldungen << r.text;
      return modal::Answer::Ok;
    });
    seite = neu(QStringLiteral("f"), TSpielart::MenschGegenComputer, "Anna", "PC", false);
    const QString fehlt = ordner->filePath(QStringLiteral("f/fehlt.txt"));
    std::ofstream(seite->p->einstellungsDatei) << "Klassenliste=" << fehlt.toStdString() << "\n";
    starten(*seite);
    QTRY_COMPARE(seite->spiele, 1);
    starten(*seite);
    QTRY_COMPARE(seite->spiele, 2);
    modal::setMessageHandler([](const modal::Request&) { return modal::Answer::Ok; });
    QCOMPARE(meldungen.size(), 1);
    QVERIFY2(meldungen[0].contains(QStringLiteral("wurde nicht gefunden")) &&
                 meldungen[0].contains(QStringLiteral("fehlt.txt")),
             qPrintable(meldungen[0]));
  }

  // A "PC" in a list kept elsewhere is no child's name: with only "PC" no
  // one is asked and the game opens; beside another name, "PC" is shown
  // and cannot be taken, and the child's game runs with the computer.
  void pcInDerKlassenliste() {
    seite = neu(QStringLiteral("g"), TSpielart::MenschGegenComputer, "Ben", "PC", false);
    const std::string liste = ordner->filePath(QStringLiteral("g/klassenliste.txt")).toStdString();
    std::ofstream(liste) << "PC\n";
    starten(*seite);
    QVERIFY(!seite->wer()->isVisible());
    QTRY_COMPARE(seite->spiele, 1);
    std::ofstream(liste) << "PC\nAnna\n";
    starten(*seite);
    QVERIFY(seite->wer()->isVisible());
    QVERIFY(!seite->wer()->knopf(QStringLiteral("PC"))->isEnabled());
    QTest::keyClicks(seite->wer(), QStringLiteral("pc"));
    QTest::keyClick(seite->wer(), Qt::Key_Return);
    QVERIFY(seite->wer()->isVisible());
    QCOMPARE(seite->spiele, 1);
    QTest::mouseClick(seite->wer()->knopf(QStringLiteral("Anna")), Qt::LeftButton);
    QTRY_COMPARE(seite->spiele, 2);
    QCOMPARE(seite->name1, std::string("Anna"));
    QCOMPARE(seite->name2, std::string("PC"));
  }

  // A school of three classes: the classes come first as large buttons (the
  // one chosen here last first, then the server's order), then the chosen
  // class's names; "Andere Klasse" goes back. The class goes with the
  // children's answers into the record, and comes first the next time.
  void dreiKlassen() {
    seite = neu(QStringLiteral("k"), TSpielart::MenschGegenMensch, "Mensch", "Mensch", false);
    schuleEinrichten(*seite, QStringLiteral("k"));
    lernstand::zuletztSchreiben(
        ordner->filePath(QStringLiteral("k/") + QString::fromUtf8(lernstand::kZuletztDatei))
            .toStdString(),
        {"2a"});
    imSpiel = [this] {
      seite->klick(1, 1);
      seite->tippen(seite->p->partie.aufgabe().LoesungText);
    };
    starten(*seite);
    TWerSpielt* w = seite->wer();
    QVERIFY(w->isVisible());
    QVERIFY(w->klassenWahl());
    QCOMPARE(seite->knoepfe(), (QStringList{"2a", "4c", "3b"}));
    QCOMPARE(control<QLabel>(w, "Frage")->text(),
             QStringLiteral("Welche Klasse? Tippe auf deine Klasse."));
    QVERIFY(!control<QPushButton>(w, "AndereKlasse")->isVisible());
    QVERIFY(w->knoepfe().front()->minimumHeight() >= 48);
    QTRY_COMPARE(bildschirmZeigtKnoepfe(w), QString());
    // Typed, as names are.
    QTest::keyClicks(w->focusWidget(), QStringLiteral("4"));
    QCOMPARE(w->focusWidget(), w->knopf(QStringLiteral("4c")));
    QTest::keyClick(w->focusWidget(), Qt::Key_Return);
    QVERIFY(!w->klassenWahl());
    QCOMPARE(seite->knoepfe(), (QStringList{"Anna", "Cem"}));
    QVERIFY(control<QLabel>(w, "Frage")->text().contains(QStringLiteral("1. Spieler (gelb)")));
    QTRY_COMPARE(bildschirmZeigtKnoepfe(w), QString());
    QVERIFY(control<QPushButton>(w, "AndereKlasse")->isVisible());
    QTest::mouseClick(control<QPushButton>(w, "AndereKlasse"), Qt::LeftButton);
    QCOMPARE(seite->knoepfe(), (QStringList{"2a", "4c", "3b"}));
    QTest::mouseClick(w->knopf(QStringLiteral("2a")), Qt::LeftButton);
    QCOMPARE(seite->knoepfe(), (QStringList{"Anna", "Ben"}));
    QTRY_COMPARE(bildschirmZeigtKnoepfe(w), QString());
    QTest::mouseClick(w->knopf(QStringLiteral("Ben")), Qt::LeftButton);
    QVERIFY(!w->knopf(QStringLiteral("Ben"))->isEnabled());
    QTest::mouseClick(w->knopf(QStringLiteral("Anna")), Qt::LeftButton);
    QTRY_COMPARE(seite->spiele, 1);
    QCOMPARE(seite->name1, std::string("Ben"));
    QCOMPARE(seite->name2, std::string("Anna"));
    const auto ben = lernstand::Auskunft(seite->p->aufzeichnung->pfad()).antworten("Ben");
    QCOMPARE(ben.size(), size_t{1});
    QCOMPARE(ben[0].klasse, std::string("2a"));

    // 4c this time: it comes first at the next start.
    starten(*seite);
    QTest::mouseClick(w->knopf(QStringLiteral("4c")), Qt::LeftButton);
    QTest::mouseClick(w->knopf(QStringLiteral("Cem")), Qt::LeftButton);
    QTest::mouseClick(w->knopf(QStringLiteral("Anna")), Qt::LeftButton);
    QTRY_COMPARE(seite->spiele, 2);
    const auto cem = lernstand::Auskunft(seite->p->aufzeichnung->pfad()).antworten("Cem");
    QCOMPARE(cem.size(), size_t{1});
    QCOMPARE(cem[0].klasse, std::string("4c"));
    starten(*seite);
    QVERIFY(w->klassenWahl());
    QCOMPARE(seite->knoepfe(), (QStringList{"4c", "2a", "3b"}));
    QTest::keyClick(w->focusWidget(), Qt::Key_Escape);
    QVERIFY(!w->isVisible());
    QCOMPARE(seite->spiele, 2);
  }

  // Klasse= in kauz.cfg fixes the classroom's class: its names at once, no
  // way to another class, and its answers are recorded with it. A class the
  // machine does not know (yet) shows every name, as without classes; one
  // class only goes straight to its names too.
  void klasseFestInKauzCfg_data() {
    QTest::addColumn<QString>("zeile");
    QTest::addColumn<QStringList>("namen");
    QTest::addColumn<QString>("klasse");
    QTest::newRow("Klasse=3b") << "Klasse=3b" << QStringList{"Lea", "Mia"} << "3b";
    QTest::newRow("Klasse= mit Leerzeichen") << "Klasse= 4c " << QStringList{"Anna", "Cem"} << "4c";
    QTest::newRow("unbekannte Klasse")
        << "Klasse=9z" << QStringList{"Anna", "Ben", "Cem", "Lea", "Mia"} << "9z";
  }
  void klasseFestInKauzCfg() {
    QFETCH(QString, zeile);
    QFETCH(QStringList, namen);
    QFETCH(QString, klasse);
    seite = neu(QStringLiteral("m"), TSpielart::MenschGegenComputer, "Mensch", "PC", false);
    schuleEinrichten(*seite, QStringLiteral("m"));
    std::ofstream(seite->p->einstellungsDatei) << zeile.toStdString() << "\n";
    imSpiel = [this] {
      seite->klick(1, 1);
      seite->tippen(seite->p->partie.aufgabe().LoesungText);
    };
    starten(*seite);
    TWerSpielt* w = seite->wer();
    QVERIFY(w->isVisible());
    QVERIFY(!w->klassenWahl());
    QCOMPARE(seite->knoepfe(), namen);
    QVERIFY(!control<QPushButton>(w, "AndereKlasse")->isVisible());
    QTRY_COMPARE(bildschirmZeigtKnoepfe(w), QString());
    QTest::mouseClick(w->knopf(namen.back()), Qt::LeftButton);
    QTRY_COMPARE(seite->spiele, 1);
    QCOMPARE(rechnerKlasse(*seite->p), klasse.toStdString());
    const auto antworten =
        lernstand::Auskunft(seite->p->aufzeichnung->pfad()).antworten(namen.back().toStdString());
    QCOMPARE(antworten.size(), size_t{1});
    QCOMPARE(antworten[0].klasse, klasse.toStdString());
  }

  // One class on the server: no class to choose, its names at once.
  void eineKlasseGleichDieNamen() {
    seite = neu(QStringLiteral("n"), TSpielart::MenschGegenComputer, "Mensch", "PC", false);
    schuleEinrichten(*seite, QStringLiteral("n"));
    lernstand::klassenSchreiben(seite->p->serverKlassen, {kSchule[1]});
    starten(*seite);
    QVERIFY(seite->wer()->isVisible());
    QVERIFY(!seite->wer()->klassenWahl());
    QCOMPARE(seite->knoepfe(), (QStringList{"Lea", "Mia"}));
    QTest::keyClick(seite->wer()->focusWidget(), Qt::Key_Escape);
  }

  // Without a class list, and in the test mode, the game opens at once.
  void ohneKlassenlisteUndImTestmodusWieBisher() {
    seite = neu(QStringLiteral("d"), TSpielart::MenschGegenComputer, "Anna", "PC", false);
    starten(*seite);
    QVERIFY(!seite->wer()->isVisible());
    QTRY_COMPARE(seite->spiele, 1);
    QCOMPARE(seite->name1, std::string("Anna"));
    seite = neu(QStringLiteral("e"), TSpielart::MenschGegenComputer, "Anna", "PC", true,
                {QStringLiteral("test")});
    starten(*seite);
    QVERIFY(!seite->wer()->isVisible());
    QTRY_COMPARE(seite->spiele, 1);
  }

  // Each side's child picks its name as its side takes its role; the server
  // waits for a client only after that, and each name reaches the other
  // machine in "N". Escape on a role: back to a game on this machine.
  void netzwerkNamenVorDerVerbindung() {
    const uint16_t port = freierPort();
    auto server =
        neu(QStringLiteral("s"), TSpielart::MenschGegenComputer, "Mensch", "PC", true, {}, port);
    auto client =
        neu(QStringLiteral("k"), TSpielart::MenschGegenComputer, "Mensch", "PC", true, {}, port);
    TEinstell* es = server->p->Einstell;
    control<RadioGroup>(es, "SpielArt")->setItemIndex(3);
    es->SpielArtClick(3);
    QTest::mouseClick(control<QRadioButton>(es, "ServerButton"), Qt::LeftButton);
    QVERIFY(server->wer()->isVisible());
    QVERIFY(!server->p->Netz->hoert());
    QTest::mouseClick(server->wer()->knopf(QStringLiteral("Lena")), Qt::LeftButton);
    QVERIFY(server->p->Netz->hoert());
    QCOMPARE(control<QLineEdit>(es, "Name1Feld")->text(), QStringLiteral("Lena"));

    TEinstell* ec = client->p->Einstell;
    control<RadioGroup>(ec, "SpielArt")->setItemIndex(3);
    ec->SpielArtClick(3);
    // Escape: the client's role is given up.
    QTest::mouseClick(control<QRadioButton>(ec, "ClientButton"), Qt::LeftButton);
    QTest::keyClick(client->wer()->focusWidget(), Qt::Key_Escape);
    QCOMPARE(client->p->einstellungen.spielart, TSpielart::MenschGegenComputer);
    QCOMPARE(control<RadioGroup>(ec, "SpielArt")->itemIndex(), 0);
    control<RadioGroup>(ec, "SpielArt")->setItemIndex(3);
    ec->SpielArtClick(3);
    QTest::mouseClick(control<QRadioButton>(ec, "ClientButton"), Qt::LeftButton);
    // "ö" as a German keyboard types it (QTest types ASCII only).
    QKeyEvent oe(QEvent::KeyPress, Qt::Key_Odiaeresis, Qt::NoModifier, QStringLiteral("ö"));
    QApplication::sendEvent(client->wer()->focusWidget(), &oe);
    QCOMPARE(client->wer()->focusWidget(), client->wer()->knopf(QStringLiteral("Özgür")));
    // While letters are typed a blank belongs to the name: Enter takes it.
    QTest::keyClick(client->wer()->focusWidget(), Qt::Key_Return);
    QCOMPARE(client->p->einstellungen.spieler2Name, std::string("Özgür"));
    control<QLineEdit>(ec, "IPEdit")->setText(QStringLiteral("127.0.0.1"));
    QTest::mouseClick(control<QPushButton>(ec, "ConnectButton"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(server->p->einstellungen.spieler2Name == "Özgür" &&
                                 client->p->einstellungen.spieler1Name == "Lena",
                             20000);
  }

  // A connected client whose child chooses "Server" is a client no more at
  // once, while "Wer spielt?" asks its name, as without a class list: the
  // other side's game does not open on a machine that left its role (its
  // moves would be refused there and the boards part).
  void clientWirdServerOhneAlteVerbindung() {
    const uint16_t port = freierPort();
    auto server =
        neu(QStringLiteral("s"), TSpielart::MenschGegenComputer, "Mensch", "PC", true, {}, port);
    auto client =
        neu(QStringLiteral("k"), TSpielart::MenschGegenComputer, "Mensch", "PC", true, {}, port);
    TEinstell* es = server->p->Einstell;
    control<RadioGroup>(es, "SpielArt")->setItemIndex(3);
    es->SpielArtClick(3);
    QTest::mouseClick(control<QRadioButton>(es, "ServerButton"), Qt::LeftButton);
    QTest::mouseClick(server->wer()->knopf(QStringLiteral("Lena")), Qt::LeftButton);
    TEinstell* ec = client->p->Einstell;
    control<RadioGroup>(ec, "SpielArt")->setItemIndex(3);
    ec->SpielArtClick(3);
    QTest::mouseClick(control<QRadioButton>(ec, "ClientButton"), Qt::LeftButton);
    QTest::mouseClick(client->wer()->knopf(QStringLiteral("Tom")), Qt::LeftButton);
    control<QLineEdit>(ec, "IPEdit")->setText(QStringLiteral("127.0.0.1"));
    QTest::mouseClick(control<QPushButton>(ec, "ConnectButton"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(client->p->Netz->clientVerbunden() && server->p->Netz->peerVerbunden(),
                             20000);
    QTest::mouseClick(control<QRadioButton>(ec, "ServerButton"), Qt::LeftButton);
    QVERIFY(client->wer()->isVisible());
    QCOMPARE(client->p->einstellungen.spielart, TSpielart::NetzServer);
    QVERIFY(!client->p->Netz->clientAktiv());
    QTRY_VERIFY_WITH_TIMEOUT(!server->p->Netz->peerVerbunden(), 20000);
  }
};

}  // namespace zw

QTEST_MAIN(zw::WerSpieltTest)
#include "test_werspielt.moc"
