// The record as the program runs it: a child's moves in the game window end
// up in the file; a file that cannot be used never stops the game and the
// Lernstand window says why; the tick switches recording off for good; the
// title menu opens the window.
#include <sys/stat.h>
#include <unistd.h>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <fstream>

#include "app/lernstandsitzung.h"
#include "app/programm.h"
#include "app/start.h"
#include "app/verzeichnissitzung.h"
#include "board/spiel.h"
#include "lernstand/datenbank.h"
#include "platform/anwendung.h"
#include "platform/modal.h"
#include "tasks/aufgabentext.h"
#include "tasks/stufen.h"
#include "windows/korrektur.h"
#include "windows/lernstand.h"
#include "windows/spielfeld.h"
#include "windows/titelbild.h"

#include "../windows/spielaufbau.h"
#include "tests/windows/lernstand_gelesen.h"
#include "tests/windows/steuerelement.h"

namespace zw {

using testhilfe::control;
using testhilfe::findControl;

class LernstandsitzungTest : public QObject, testhilfe::Spielaufbau {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> ordner;
  std::unique_ptr<TLernstand> fenster;
  std::unique_ptr<TTitelbild> titel;
  QStringList meldungen;

  QString datei() const { return ordner->filePath(QStringLiteral("lernstand.sqlite")); }
  // The record made unusable: "kaputt" no SQLite file, "neuer" one of a
  // newer version; false for any other case.
  bool unbrauchbarMachen(const QString& fall) const {
    if (fall == "kaputt") {
      std::ofstream(datei().toStdString()) << "Einkaufsliste: Milch, Brot\n";
      return true;
    }
    if (fall == "neuer") {
      lernstand::Datenbank db;
      db.oeffnen(datei().toStdString(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
      db.ausfuehren("CREATE TABLE t(x); PRAGMA user_version = 9;");
      return true;
    }
    return false;
  }

  // The program with its record in `daten` (made before the windows).
  void neu(const QString& daten, int32_t bereich = 0) {
    // The windows that hold the old program go before it.
    f.reset();
    fenster.reset();
    titel.reset();
    aufbauen(
        {.aufgabenart = 300}, [&](Programm& q) { aufzeichnungOeffnen(q, daten); },
        [&](Programm& q) {
          fenster = std::make_unique<TLernstand>();
          titel = std::make_unique<TTitelbild>(q);
          q.Lernstand = fenster.get();
          q.Titelbild = titel.get();
        });
    p->einstellungen.zahlenbereich = bereich;
    f->show();
    f->aktivieren();
    QCoreApplication::processEvents();
  }

  void tippen(const std::string& text) {
    for (char ch : text) {
      QPushButton* b = ch == ','   ? control<QPushButton>(f, "Taste_Komma")
                       : ch == '-' ? control<QPushButton>(f, "Taste_PM")
                                   : f->zifferTaste(ch - '0');
      QTest::mouseClick(b, Qt::LeftButton);
    }
    QTest::mouseClick(control<QPushButton>(f, "Taste_Enter"), Qt::LeftButton);
  }
  // A child's move on the cell with the answer typed on the keypad.
  void zug(int r, int c, const std::string& eingabe) {
    const TPunkt m = ZellMitte(p->partie.brett().Zellen[r][c]);
    QTest::mouseClick(control<PaintBox>(f, "BrettFlaeche"), Qt::LeftButton, {}, QPoint(m.x, m.y));
    if (!p->partie.aufgabeOffen()) return;
    tippen(eingabe.empty() ? p->partie.aufgabe().LoesungText : eingabe);
    // A correction shown closes before the next move.
    QTRY_VERIFY(p->partie.phase() != Phase::Korrektur);
  }
  std::vector<lernstand::Antwort> aufgezeichnet(const std::string& name) {
    return lernstand::Auskunft(datei().toStdString()).antworten(name);
  }

 private slots:
  void initTestCase() {
    anwendungEinrichten(*qApp);
    modal::setMessageHandler([this](const modal::Request& r) {
      meldungen << r.text;
      return r.kind == modal::Kind::Question ? modal::Answer::Yes : modal::Answer::Ok;
    });
    // The correction window closes at once; the Lernstand window too.
    modal::setWindowHook([](QWidget* w) { w->hide(); });
  }
  void init() {
    ordner = std::make_unique<QTemporaryDir>();
    meldungen.clear();
  }
  void cleanup() {
    f.reset();
    korrektur.reset();
    fenster.reset();
    titel.reset();
    p.reset();
  }

  // Both children's moves at one screen, right and wrong, as typed.
  void zuegeKommenInDieDatei() {
    neu(ordner->path(), 3);
    zug(1, 1, "");      // Anna, right
    zug(2, 2, "-3,5");  // Ben, wrong
    zug(3, 3, "");      // Anna
    const auto anna = aufgezeichnet("Anna");
    const auto ben = aufgezeichnet("Ben");
    QCOMPARE(anna.size(), size_t{2});
    QCOMPARE(ben.size(), size_t{1});
    QVERIFY(anna[0].richtig);
    QCOMPARE(anna[0].art, 300);
    QCOMPARE(anna[0].bereich, 3);
    QCOMPARE(anna[0].antwort, anna[0].loesung);
    QVERIFY(!ben[0].richtig);
    QCOMPARE(ben[0].antwort, std::string("-3,5"));
    QCOMPARE(ben[0].zeit.size(), size_t{19});
    QVERIFY(meldungen.isEmpty());
    const QLabel* marke = findControl<QLabel>(f, "AufzeichnungsMarke");
    QVERIFY(!marke || marke->isHidden());
  }

  // Children the school's directory names are recorded under their logins:
  // the logged-in child and its classmate at the same screen; a name of
  // nobody in the directory under no login.
  void kinderDesVerzeichnissesUnterIhrerAnmeldung() {
    neu(ordner->path(), 3);
    verzeichnis::Antwort antwort;
    antwort.ausgang = verzeichnis::Ausgang::Gefunden;
    antwort.auskunft.login = "anna.s";
    antwort.auskunft.rolle = verzeichnis::Rolle::Kind;
    antwort.auskunft.name = "Anna";
    antwort.auskunft.mitschueler = {{"anna.s", "Anna"}, {"ben.k", "Ben"}};
    verzeichnisUebernehmen(*p, antwort);
    zug(1, 1, "");  // Anna
    zug(2, 2, "");  // Ben
    zug(3, 3, "");  // Anna
    antwort.auskunft.mitschueler = {{"anna.s", "Anna"}};
    verzeichnisUebernehmen(*p, antwort);
    zug(4, 4, "");  // Ben, whom the directory no longer names
    QStringList kinder;
    for (const lernstand::Kind& k : lernstand::Auskunft(datei().toStdString()).kinder())
      kinder << QString::fromStdString(k.name + "/" + k.anmeldung);
    QCOMPARE(kinder.join(" "), QStringList({"Anna/anna.s", "Ben/", "Ben/ben.k"}).join(" "));
  }

  // The mistakes that come back: a child the directory names from its
  // login's answers, also those under its old name and none of another
  // child of the same name; a child without a login from its name's.
  void fehlerDerAnmeldung() {
    const std::string pfad = datei().toStdString();
    {
      lernstand::Aufzeichnung a(pfad, [] { return int64_t{0}; });
      for (const auto& [name, login] : std::vector<std::pair<std::string, std::string>>{
               {"Anna S.", "anna1"}, {"Anna S.", "anna2"}, {"Anna M.", "anna1"}, {"Tom", ""}}) {
        lernstand::Antwort x;
        x.zeit = "2026-12-14 10:00:00";
        x.name = name;
        x.anmeldung = login;
        x.aufgabe = "7 · 8 =";
        x.loesung = "56";
        x.antwort = "54";
        a.aufzeichnen(x);
      }
    }
    const struct {
      const char* name;
      const char* anmeldung;
      size_t antworten;
    } faelle[] = {
        {"Anna M.", "anna1", 2}, {"Anna S.", "anna2", 1}, {"Tom", "", 1}, {"Anna S.", "", 2}};
    for (const auto& f : faelle) {
      const auto antworten = fehlerLesen(pfad, f.name, f.anmeldung);
      QVERIFY(antworten);
      QCOMPARE(antworten->size(), f.antworten);
    }
  }

  // Another program locks the file: the answers wait and the game window
  // shows a mark; once the lock is gone the timer brings them into the file
  // without a further answer, and the mark and the window's note go.
  void gesperrteDateiWirdNachgeholt() {
    neu(ordner->path());
    zug(1, 1, "");
    QTimer* timer = f->findChild<QTimer*>(QStringLiteral("aufzeichnungNachholen"));
    QVERIFY(timer);
    QVERIFY(!timer->isActive());
    lernstand::Datenbank sperre;
    QCOMPARE(sperre.oeffnen(datei().toStdString(), SQLITE_OPEN_READWRITE), SQLITE_OK);
    QCOMPARE(sperre.ausfuehren("BEGIN EXCLUSIVE"), SQLITE_OK);
    zug(2, 2, "");
    zug(3, 3, "");
    QCOMPARE(p->aufzeichnung->wartend(), size_t{2});
    QVERIFY(timer->isActive());
    QVERIFY(timer->interval() <= 2000);
    const QLabel* marke = findControl<QLabel>(f, "AufzeichnungsMarke");
    QVERIFY(marke && marke->isVisible());
    QVERIFY2(marke->toolTip().contains(QStringLiteral("gesperrt")), qPrintable(marke->toolTip()));
    fenster->lesen();
    QVERIFY(testhilfe::gelesen(fenster));
    fenster->show();
    QVERIFY2(
        control<QLabel>(fenster, "Hinweis")->text().contains(QStringLiteral("2 Antworten warten")),
        qPrintable(control<QLabel>(fenster, "Hinweis")->text()));

    // Still locked: they keep waiting.
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
    QCOMPARE(p->aufzeichnung->wartend(), size_t{2});
    QVERIFY(timer->isActive());

    QCOMPARE(sperre.ausfuehren("COMMIT"), SQLITE_OK);
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
    QCOMPARE(aufgezeichnet("Anna").size(), size_t{2});
    QCOMPARE(aufgezeichnet("Ben").size(), size_t{1});
    QCOMPARE(p->aufzeichnung->wartend(), size_t{0});
    QVERIFY(!timer->isActive());
    QVERIFY(marke->isHidden());
    QVERIFY2(!control<QLabel>(fenster, "Hinweis")->text().contains(QStringLiteral("warten")),
             qPrintable(control<QLabel>(fenster, "Hinweis")->text()));
    QVERIFY(meldungen.isEmpty());
  }

  // The game plays on and no box interrupts it; the window says why.
  void unbrauchbareDateiStoertDasSpielNicht_data() {
    QTest::addColumn<QString>("fall");
    QTest::addColumn<QString>("hinweis");
    QTest::newRow("kaputt") << "kaputt" << QStringLiteral("beschädigt");
    QTest::newRow("neuere Version") << "neuer" << QStringLiteral("neueren Version");
    QTest::newRow("Ordner ist eine Datei")
        << "ordnerdatei" << QStringLiteral("kann nicht geschrieben werden");
  }
  void unbrauchbareDateiStoertDasSpielNicht() {
    QFETCH(QString, fall);
    QFETCH(QString, hinweis);
    QString daten = ordner->path();
    if (!unbrauchbarMachen(fall)) {
      daten = ordner->filePath(QStringLiteral("datei"));
      std::ofstream(daten.toStdString()) << "x";
    }
    neu(daten);
    // A file that is there shows before the first answer.
    if (fall != "ordnerdatei") {
      const QLabel* marke = findControl<QLabel>(f, "AufzeichnungsMarke");
      QVERIFY(marke && marke->isVisible());
    }
    zug(1, 1, "");
    zug(2, 2, "1");
    zug(3, 3, "");
    QCOMPARE(p->partie.brett().Zellen[1][1].Zustand, uint8_t(kGelb));
    QCOMPARE(p->partie.brett().Zellen[2][2].Zustand, uint8_t(kFrei));
    QCOMPARE(p->partie.brett().Zellen[3][3].Zustand, uint8_t(kGelb));
    QVERIFY2(meldungen.isEmpty(), qPrintable(meldungen.join('\n')));
    // The game window's quiet mark: the reason as tooltip and for screen
    // readers, nothing to click.
    QLabel* marke = findControl<QLabel>(f, "AufzeichnungsMarke");
    QVERIFY(marke && marke->isVisible());
    QVERIFY2(marke->toolTip().contains(hinweis), qPrintable(marke->toolTip()));
    QCOMPARE(marke->accessibleDescription(), marke->toolTip());
    QVERIFY(!marke->accessibleName().isEmpty());
    QVERIFY(f->rect().contains(marke->geometry()));
    control<QAction>(titel, "Lernstand")->trigger();
    QVERIFY(testhilfe::gelesen(fenster.get()));
    QVERIFY2(control<QLabel>(fenster, "Hinweis")->text().contains(hinweis),
             qPrintable(control<QLabel>(fenster, "Hinweis")->text()));
    QVERIFY(!control<QLabel>(fenster, "Hinweis")->isHidden());
    // Recording switched off: nothing fails, no mark.
    control<QCheckBox>(fenster, "Aufzeichnen")->click();
    QVERIFY(!p->aufzeichnung->ein);
    QVERIFY(marke->isHidden());
  }

  // The tasks of two games at one screen, every answer wrong: Anna, Ben,
  // Anna in the first; Anna, Ben, Anna, Ben in the second.
  QStringList zweiSpieleFalsch(const std::function<void()>& dazwischen = {}) {
    QStringList texte;
    auto falsch = [&](int r, int c) {
      const TPunkt m = ZellMitte(p->partie.brett().Zellen[r][c]);
      QTest::mouseClick(control<PaintBox>(f, "BrettFlaeche"), Qt::LeftButton, {}, QPoint(m.x, m.y));
      texte << QString::fromStdString(p->partie.aufgabe().AufgabeText);
      tippen("0");
      // The correction closes before the next move.
      QTRY_VERIFY(p->partie.phase() != Phase::Korrektur);
    };
    for (int i = 1; i <= 3; ++i) falsch(i, i);
    // The record's read for the children is done before the next game.
    if (p->fehlerwiederholung) p->fehlerwiederholung->abwarten();
    if (dazwischen) dazwischen();
    f->aktivieren();
    for (int i = 1; i <= 4; ++i) falsch(i, i);
    return texte;
  }

  // With the tick on, the mistakes of a game come back in the next one, each
  // child's own; a record that cannot be read gives the tasks of the tick
  // off, without a box.
  void fehlerKommenImNaechstenSpielWieder_data() {
    QTest::addColumn<QString>("fall");
    QTest::newRow("lesbar") << "lesbar";
    QTest::newRow("kaputt") << "kaputt";
    QTest::newRow("neuere Version") << "neuer";
  }
  void fehlerKommenImNaechstenSpielWieder() {
    QFETCH(QString, fall);
    QTemporaryDir anderer;
    neu(anderer.path());
    QVERIFY(!p->einstellungen.fehlerWiederholen);
    const QStringList ohne = zweiSpieleFalsch();
    QCOMPARE(ohne.size(), 7);

    unbrauchbarMachen(fall);
    neu(ordner->path());
    p->einstellungen.fehlerWiederholen = true;
    const QStringList mit = zweiSpieleFalsch();
    QVERIFY2(meldungen.isEmpty(), qPrintable(meldungen.join('\n')));
    if (fall != "lesbar") {
      QCOMPARE(mit, ohne);
      return;
    }
    // The first game has nothing to repeat; in the second the first draw of
    // each child asks its oldest mistake again, the next ones are new.
    QCOMPARE(mit.mid(0, 3), ohne.mid(0, 3));
    QCOMPARE(mit[3], mit[0]);
    QCOMPARE(mit[4], mit[1]);
    QVERIFY(mit[5] != mit[0] && mit[5] != mit[2]);
    // Each answer knows its game.
    const auto anna = aufgezeichnet("Anna");
    QCOMPARE(anna.size(), size_t{4});
    QVERIFY(anna[0].partie > 0);
    QCOMPARE(anna[1].partie, anna[0].partie);
    QVERIFY(anna[2].partie > anna[0].partie);
    QCOMPARE(QString::fromStdString(anna[2].aufgabe), mit[0]);
  }

  // Without a login a child is the child of its name in the class at this
  // screen: after a game of 2a the Annas and Bens of 4c get new tasks, and
  // back in 2a the mistakes of 2a's Anna come back.
  void fehlerDerKlasse() {
    QTemporaryDir anderer;
    neu(anderer.path());
    const QStringList ohne = zweiSpieleFalsch();
    neu(ordner->path());
    p->einstellungen.fehlerWiederholen = true;
    p->klasse = "2a";
    const QStringList mit = zweiSpieleFalsch([&] { p->klasse = "4c"; });
    QCOMPARE(mit, ohne);
    QCOMPARE(lernstand::Auskunft(datei().toStdString()).kinder().size(), size_t{4});
    // The first draw in 2a starts the read (as for a child read the first
    // time); Ben's draw after it asks his oldest mistake of 2a.
    p->klasse = "2a";
    f->aktivieren();
    for (int i = 1; i <= 2; ++i) {
      if (p->fehlerwiederholung) p->fehlerwiederholung->abwarten();
      const TPunkt m = ZellMitte(p->partie.brett().Zellen[i][i]);
      QTest::mouseClick(control<PaintBox>(f, "BrettFlaeche"), Qt::LeftButton, {}, QPoint(m.x, m.y));
      QVERIFY(p->partie.aufgabeOffen());
      if (i == 2) QCOMPARE(QString::fromStdString(p->partie.aufgabe().AufgabeText), mit[1]);
      tippen("0");
      QTRY_VERIFY(p->partie.phase() != Phase::Korrektur);
    }
  }

  // "Aufgaben passend wählen" off, the picture on: the tasks of the game's
  // seed are the generator's as always. On: once a child's record is read,
  // its tasks are of its step (the lowest, for a child who gets every task
  // wrong), from the kind's own generator.
  void aufgabenPassendWaehlen() {
    QTemporaryDir anderer;
    neu(anderer.path());
    const QStringList ohne = zweiSpieleFalsch();
    QTemporaryDir dritter;
    neu(dritter.path());
    p->einstellungen.rechenhilfe = true;
    QCOMPARE(zweiSpieleFalsch(), ohne);

    QTemporaryDir vierter;
    neu(vierter.path());
    p->einstellungen.aufgabenPassend = true;
    const QStringList mit = zweiSpieleFalsch();
    QVERIFY2(meldungen.isEmpty(), qPrintable(meldungen.join('\n')));
    const int32_t art = p->partie.aufgabe().Aufgabenart;
    // The first draw of each child starts the read and is the generator's.
    QCOMPARE(mit.mid(0, 2), ohne.mid(0, 2));
    for (int i = 3; i < 7; ++i) {
      QCOMPARE(StufeVon(art, 0, mit[i].toStdString()), 0);
      QVERIFY(AufgabeLesen(mit[i].toStdString()));
    }
    QVERIFY(mit.mid(3) != ohne.mid(3));
  }

  // Anna's record deleted between the games: her mistakes do not come back,
  // Ben's do.
  void geloeschterLernstandKommtNichtWieder() {
    neu(ordner->path());
    p->einstellungen.fehlerWiederholen = true;
    const QStringList texte = zweiSpieleFalsch([this] {
      fenster->lesen();
      QVERIFY(testhilfe::gelesen(fenster));
      control<QComboBox>(fenster, "Kind")->setCurrentText(QStringLiteral("Anna"));
      fenster->kindZeigen();
      QVERIFY(testhilfe::gelesen(fenster));
      fenster->LoeschenClick();
      QCOMPARE(aufgezeichnet("Anna").size(), size_t{0});
      p->fehlerwiederholung->abwarten();
    });
    QVERIFY(texte[3] != texte[0] && texte[3] != texte[2]);
    QCOMPARE(texte[4], texte[1]);
  }

  // Switched off in the window: nothing recorded, and still off after a restart.
  void hakenSchaltetAufzeichnungAusAuchNachNeustart() {
    neu(ordner->path());
    zug(1, 1, "");
    control<QAction>(titel, "Lernstand")->trigger();
    QVERIFY(testhilfe::gelesen(fenster.get()));
    QCOMPARE(control<QComboBox>(fenster, "Kind")->currentText(), QStringLiteral("Anna"));
    QVERIFY(control<QCheckBox>(fenster, "Aufzeichnen")->isChecked());
    control<QCheckBox>(fenster, "Aufzeichnen")->click();
    zug(2, 2, "");
    zug(3, 3, "");
    QCOMPARE(aufgezeichnet("Anna").size(), size_t{1});
    QCOMPARE(aufgezeichnet("Ben").size(), size_t{0});

    neu(ordner->path());
    QVERIFY(!p->aufzeichnung->ein);
    control<QAction>(titel, "Lernstand")->trigger();
    QVERIFY(testhilfe::gelesen(fenster.get()));
    QVERIFY(!control<QCheckBox>(fenster, "Aufzeichnen")->isChecked());
    zug(4, 4, "");
    QCOMPARE(aufgezeichnet("Anna").size(), size_t{1});
    control<QCheckBox>(fenster, "Aufzeichnen")->click();
    zug(5, 5, "");
    QCOMPARE(aufgezeichnet("Ben").size(), size_t{1});
  }

  // The switch's file is a FIFO, a huge file or a folder: the start never
  // waits for it and records as usual; a switch that cannot be saved there
  // says so in the window's message line.
  void schalterDateiUnbrauchbar_data() {
    QTest::addColumn<QString>("fall");
    QTest::newRow("FIFO") << QStringLiteral("fifo");
    QTest::newRow("100 MB") << QStringLiteral("gross");
    QTest::newRow("Ordner") << QStringLiteral("ordner");
  }
  void schalterDateiUnbrauchbar() {
    QFETCH(QString, fall);
    const std::string ini = ordner->filePath(QStringLiteral("lernstand.ini")).toStdString();
    if (fall == "fifo") {
      QCOMPARE(::mkfifo(ini.c_str(), 0600), 0);
    } else if (fall == "gross") {
      { std::ofstream(ini) << "[General]\naufzeichnen=false\n"; }
      QVERIFY(::truncate(ini.c_str(), 100 << 20) == 0);
    } else {
      QVERIFY(QDir().mkpath(QString::fromStdString(ini)));
    }
    neu(ordner->path());
    QVERIFY(p->aufzeichnung->ein);
    zug(1, 1, "");
    QCOMPARE(aufgezeichnet("Anna").size(), size_t{1});
    if (fall != "ordner") return;
    control<QAction>(titel, "Lernstand")->trigger();
    QVERIFY(testhilfe::gelesen(fenster.get()));
    control<QCheckBox>(fenster, "Aufzeichnen")->click();
    QVERIFY(!p->aufzeichnung->ein);
    const QString meldung = control<QLabel>(fenster, "Meldung")->text();
    QVERIFY2(meldung.contains(QStringLiteral("„Aufgaben aufzeichnen“ konnte nicht in")) &&
                 meldung.contains(QStringLiteral("lernstand.ini")) &&
                 meldung.contains(QStringLiteral("Datenträger voll")),
             qPrintable(meldung));
  }

  // The game window closed while a task waits: no answer was given, none is
  // recorded, and the next game records again.
  void fensterZuWaehrendDerAufgabe() {
    neu(ordner->path());
    const TPunkt m = ZellMitte(p->partie.brett().Zellen[1][1]);
    QTest::mouseClick(control<PaintBox>(f, "BrettFlaeche"), Qt::LeftButton, {}, QPoint(m.x, m.y));
    QVERIFY(p->partie.aufgabeOffen());
    f->close();
    QCOMPARE(aufgezeichnet("Anna").size(), size_t{0});
    f->show();
    f->aktivieren();
    zug(2, 2, "");
    QCOMPARE(aufgezeichnet("Anna").size(), size_t{1});
  }
};

}  // namespace zw

QTEST_MAIN(zw::LernstandsitzungTest)
#include "test_lernstandsitzung.moc"
