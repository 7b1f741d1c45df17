// The title window, driven offscreen.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTranslator>
#include <QtTest>
#include <map>

#include "app/programm.h"
#include "app/start.h"
#include "common/uebersetzbar.h"
#include "common/version.h"
#include "platform/anwendung.h"
#include "platform/modal.h"
#include "platform/uebersetzung.h"
#include "tasks/aufgabenarten.h"
#include "tests/windows/steuerelement.h"
#include "windows/spielfeld.h"
#include "windows/titelbild.h"

namespace zw {

using testhilfe::control;

// Checks the title window: its honeycomb picture and text, its menus in German and English, the
// info box and closing. Each test that needs the window builds its own program object and then a
// title window on it, so no state passes between them that way. The menu tests trigger the actions
// directly and watch either the signal spielGewaehlt or a connected game window. Modal handlers
// and the translation are shared by the whole process, so they have to be put back after use.
class TitelbildTest : public QObject {
  Q_OBJECT

  static std::pair<int, int> farbZaehlung(const TBrett& b) {
    // Each comparison adds 0 or 1 to its counter. The board's cells are numbered from 1 to 10 in
    // both directions.
    int gelb = 0, pink = 0;
    for (int i = 1; i <= 10; ++i)
      for (int j = 1; j <= 10; ++j) {
        gelb += b.Zellen[i][j].Zustand == kGelb;
        pink += b.Zellen[i][j].Zustand == kPink;
      }
    return {gelb, pink};
  }

 private slots:
  void initTestCase() { anwendungEinrichten(*qApp); }
  // Qt Test runs this after each test, even a failed one. The handler in
  // infoBoxBeiFuenfzigFuenfzig refers to a local variable and must not stay installed beyond it.
  void cleanup() { modal::setMessageHandler({}); }

  void schalterNurAlsErstesArgument() {
    struct Fall {
      QStringList args;
      bool bkg, test;
    };
    // Both switches count only as the first argument. "-bkg" must match exactly, so "-BKG" and
    // "-bkg2" are refused, while "test" is accepted in any mix of capitals.
    const Fall faelle[] = {
        {{}, false, false},        {{"-bkg"}, true, false},
        {{"-BKG"}, false, false},  {{"x", "-bkg"}, false, false},
        {{"-bkg2"}, false, false}, {{"test"}, false, true},
        {{"TeSt"}, false, true},   {{"x", "test"}, false, false},
    };
    for (const Fall& f : faelle) {
      QCOMPARE(mitHintergrund(f.args), f.bkg);
      QCOMPARE(istTestmodus(f.args), f.test);
    }
  }

  void flaecheUndBrett() {
    Programm p;
    TTitelbild t(p);
    QCOMPARE(t.flaeche()->size(), QSize(507, 271));
    QCOMPARE(t.flaeche()->image().size(), QSize(507, 271));
    // Starting from extreme values, the loop over all cell corners narrows these to the smallest
    // rectangle around the board.
    int xmin = 10000, xmax = -1, ymin = 10000, ymax = -1;
    for (int i = 1; i <= 10; ++i)
      for (int j = 1; j <= 10; ++j)
        for (const TPunkt& e : t.titelBrett().Zellen[i][j].Ecke) {
          xmin = std::min(xmin, e.x), xmax = std::max(xmax, e.x);
          ymin = std::min(ymin, e.y), ymax = std::max(ymax, e.y);
        }
    // Built from two points, a QRect includes both corners. On the 507 by 271 surface the board
    // leaves 17 columns free on the left and 18 on the right, and 15 rows above and below.
    QCOMPARE(QRect(QPoint(xmin, ymin), QPoint(xmax, ymax)),
             QRect(QPoint(17, 15), QPoint(488, 255)));
    QCOMPARE(t.windowTitle(), QStringLiteral("Zahlenwabe v0.1"));
  }

  void achtZufallszellenBeiJedemNeuzeichnen() {
    Programm p;
    TTitelbild t(p);
    // Collects the distinct pictures; a pattern that repeats is stored once.
    QSet<QByteArray> muster;
    for (int runde = 0; runde < 40; ++runde) {
      t.neuMalen();
      const TBrett& b = t.titelBrett();
      // Four yellow and four pink cells give the eight. The count stays exact only if no cell is
      // drawn twice and the earlier colours are cleared each time.
      QCOMPARE(farbZaehlung(b), std::make_pair(4, 4));
      QByteArray m;
      for (int i = 1; i <= 10; ++i)
        for (int j = 1; j <= 10; ++j) {
          const TZelle& z = b.Zellen[i][j];
          // One digit per cell, so the 100 characters together identify the pattern of this round.
          m += char('0' + z.Zustand);
          // The centre of the cell is compared with the picture as well, so the stored state and
          // the painted colour cannot drift apart.
          const TPunkt c = ZellMitte(z);
          const QColor soll = z.Zustand == kGelb   ? farbe::kGelb
                              : z.Zustand == kPink ? farbe::kPink
                                                   : farbe::kFrei;
          // The title text may cover the centre of a middle cell.
          if (c.y < 105 || c.y > 145) QCOMPARE(t.flaeche()->image().pixelColor(c.x, c.y), soll);
        }
      muster.insert(m);
    }
    // More than 30 different patterns in 40 rounds leaves room for chance repeats but fails if the
    // choice hardly varies.
    QVERIFY(muster.size() > 30);
  }

  void titeltextMittig() {
    Programm p;
    TTitelbild t(p);
    t.neuMalen();
    const QImage& bild = t.flaeche()->image();
    int links = 10000, rechts = -1;
    // Takes the leftmost and rightmost pixels of the text colour along row 117, which crosses the
    // title text.
    for (int x = 0; x < bild.width(); ++x)
      if (bild.pixelColor(x, 117) == QColor(farbe::kTitelText)) {
        links = std::min(links, x);
        rechts = std::max(rechts, x);
      }
    // Fails too when no text pixel was found, since rechts is then -1 and links 10000.
    QVERIFY(rechts > links + 100);
    // The middle of the text may differ by one pixel from the middle of the window, because both
    // halves are rounded down. With 100 and 399 the middle is 500 / 2 = 250.
    QVERIFY(std::abs((links + rechts + 1) / 2 - t.frameGeometry().width() / 2) <= 1);
    // At its left edge the text begins exactly in row 115: the pixel above it does not have the
    // text colour.
    QVERIFY(bild.pixelColor(links, 114) != QColor(farbe::kTitelText));
    QCOMPARE(bild.pixelColor(links, 115), QColor(farbe::kTitelText));
  }

  void menuePunkteSetzenAufgabenart() {
    Programm p;
    p.einstellungen.spieler1Name = "Anna";
    p.einstellungen.spieler2Name = "PC";
    TTitelbild t(p);
    Spielfenster spiel(p, QSize(1280, 800));
    // fensterVerbinden receives only the program object, so both windows are entered there before
    // the call.
    p.Titelbild = &t;
    p.Spielfeld = &spiel;
    fensterVerbinden(p);
    // Closes whatever window is opened through the modal layer, so that trigger returns instead of
    // waiting for a player.
    modal::setWindowHook([](QWidget* w) { w->close(); });
    struct Fall {
      int code;
      const char* titel;
    };
    const Fall faelle[] = {
        {100, "Zahlenwabe V0.1 - Addition bis 100"},
        {110, "Zahlenwabe V0.1 - ganze Zehner addieren"},
        {120, "Zahlenwabe V0.1 - Addition bis 1000"},
        {200, "Zahlenwabe V0.1 - Subtraktion bis 100"},
        {210, "Zahlenwabe V0.1 - ganze Zehner subtrahieren"},
        {300, "Zahlenwabe V0.1 - Kleines 1x1"},
        {310, "Zahlenwabe V0.1 - 1x1 bis 20"},
        {320, "Zahlenwabe V0.1 - 1x1 bis 100"},
        {400, "Zahlenwabe V0.1 - einfache Division"},
        {410, "Zahlenwabe V0.1 - große Zahlen teilen"},
    };
    // The game windows write "V" before the program's version, the title
    // window "v".
    const QString version = QStringLiteral("Zahlenwabe V%1").arg(QString::fromUtf8(kVersion));
    QCOMPARE(t.windowTitle(), QStringLiteral("Zahlenwabe v%1").arg(QString::fromUtf8(kVersion)));
    for (const Fall& f : faelle) {
      QAction* eintrag = t.aufgabenartEintrag(f.code);
      QVERIFY(eintrag);
      // One trigger must set the task kind in the game and the caption of the game window; both
      // are checked next.
      eintrag->trigger();
      QCOMPARE(p.partie.aufgabe().Aufgabenart, f.code);
      QCOMPARE(spiel.windowTitle(), QString::fromUtf8(f.titel));
      QVERIFY(spiel.windowTitle().startsWith(version + QStringLiteral(" - ")));
      // The game window has to be gone before the next entry starts another game.
      QTRY_VERIFY(!spiel.isVisible());
    }
    // An unknown code gives a null pointer, so callers can tell it from a real entry.
    QCOMPARE(t.aufgabenartEintrag(99), nullptr);
    // The menu text may differ from the caption: entry 120 reads "Aufgaben bis 1000", while its
    // game is titled "Addition bis 1000". The "&" in other entries marks the shortcut letter.
    QCOMPARE(t.aufgabenartEintrag(120)->text(), QStringLiteral("Aufgaben bis 1000"));
    QCOMPARE(t.aufgabenartEintrag(410)->text(), QStringLiteral("&große Zahlen teilen"));
    QCOMPARE(control<QMenu>(t, "SpielstartMenue")->title(), QStringLiteral("&Spielstart"));
    // cleanup resets only the message handler, so the window hook is removed here.
    modal::setWindowHook({});
  }

  // The game menu as it reads: each group with its entries and the game
  // window's caption each one starts, in German and in English.
  static QStringList spielmenue(TTitelbild& t) {
    QStringList zeilen;
    QString caption;
    // The slot runs during trigger, so the caption is already filled in when the line for the
    // entry is put together.
    QObject::connect(&t, &TTitelbild::spielGewaehlt, [&caption](const QString& c, int32_t code) {
      caption = QStringLiteral("%1 %2").arg(code).arg(c);
    });
    zeilen << control<QMenu>(t, "SpielstartMenue")->title();
    for (QAction* gruppe : control<QMenu>(t, "SpielstartMenue")->actions()) {
      zeilen << QStringLiteral("  ") + gruppe->text();
      if (!gruppe->menu()) continue;
      for (QAction* a : gruppe->menu()->actions()) {
        // Emptied first, so an entry that starts nothing would show an empty caption instead of
        // the one before it.
        caption.clear();
        a->trigger();
        // Both texts are inserted by a single call, so a percent sign in the first could not be
        // taken for a placeholder.
        zeilen << QStringLiteral("    %1 | %2").arg(a->text(), caption);
      }
    }
    return zeilen;
  }

  void spielmenueInBeidenSprachen() {
    // In the lines of the entries the menu text stands before the bar, the task code and the
    // caption after it. The indentation shows the level in the menu.
    const QStringList deutsch = {
        "&Spielstart",
        "  &Plus",
        "    &Addition bis 100 | 100 Zahlenwabe V0.1 - Addition bis 100",
        "    &ganze Zehner addieren | 110 Zahlenwabe V0.1 - ganze Zehner addieren",
        "    Aufgaben bis 1000 | 120 Zahlenwabe V0.1 - Addition bis 1000",
        "  M&inus",
        "    &Subtraktion bis 100 | 200 Zahlenwabe V0.1 - Subtraktion bis 100",
        "    &ganze Zehner subtrahieren | 210 Zahlenwabe V0.1 - ganze Zehner subtrahieren",
        "  &Mal",
        "    &Kleines 1 x 1 | 300 Zahlenwabe V0.1 - Kleines 1x1",
        "    1 x 1 bis &20 | 310 Zahlenwabe V0.1 - 1x1 bis 20",
        "    1 x 1 bis &100 | 320 Zahlenwabe V0.1 - 1x1 bis 100",
        "  &Geteilt",
        "    &einfache Aufgaben | 400 Zahlenwabe V0.1 - einfache Division",
        "    &große Zahlen teilen | 410 Zahlenwabe V0.1 - große Zahlen teilen",
    };
    const QStringList englisch = {
        "&Play",
        "  &Plus",
        "    &Addition up to 100 | 100 Zahlenwabe V0.1 - Addition up to 100",
        "    Adding whole &tens | 110 Zahlenwabe V0.1 - Adding whole tens",
        "    Tasks up to 1000 | 120 Zahlenwabe V0.1 - Addition up to 1000",
        "  &Minus",
        "    &Subtraction up to 100 | 200 Zahlenwabe V0.1 - Subtraction up to 100",
        "    Subtracting whole &tens | 210 Zahlenwabe V0.1 - Subtracting whole tens",
        "  &Times",
        "    &Times tables | 300 Zahlenwabe V0.1 - Times tables",
        "    Times tables up to &20 | 310 Zahlenwabe V0.1 - Times tables up to 20",
        "    Times tables up to &100 | 320 Zahlenwabe V0.1 - Times tables up to 100",
        "  &Divide",
        "    &Simple tasks | 400 Zahlenwabe V0.1 - Simple division",
        "    Dividing &large numbers | 410 Zahlenwabe V0.1 - Dividing large numbers",
    };
    {
      Programm p;
      TTitelbild t(p);
      QCOMPARE(spielmenue(t), deutsch);
    }
    QTranslator katalog;
    QVERIFY(katalog.load(QStringLiteral(":/uebersetzungen/zahlenwabe_en")));
    // Catalogue and translate function are both in place before the second window is built,
    // because its menu is read as it was created.
    QCoreApplication::installTranslator(&katalog);
    setTranslateFunction(&translateWithQt);
    // Kept outside the block so that the comparison can come last. A failing QCOMPARE leaves the
    // function at once and would otherwise leave English switched on for later tests.
    QStringList gelesen;
    {
      Programm p;
      TTitelbild t(p);
      gelesen = spielmenue(t);
    }
    setTranslateFunction(nullptr);
    QCoreApplication::removeTranslator(&katalog);
    QCOMPARE(gelesen, englisch);
  }

  // Every task kind of the table: one entry of the game menu starts it, in
  // the group of its operation, and its name and entry read in English too.
  void jedeAufgabenartEinmalImMenue() {
    // Loaded but not installed: the menu stays German, and the catalogue is asked directly further
    // down.
    QTranslator englisch;
    QVERIFY(englisch.load(QStringLiteral(":/uebersetzungen/zahlenwabe_en")));
    Programm p;
    TTitelbild t(p);
    std::map<int32_t, int> gestartet;
    int32_t letzter = 0;
    // Counts the start and remembers its code in one expression, so the loop below can assign the
    // code to the group it came from.
    QObject::connect(&t, &TTitelbild::spielGewaehlt,
                     [&](const QString&, int32_t code) { ++gestartet[letzter = code]; });
    std::map<int32_t, QString> gruppeVon;
    for (QAction* gruppe : control<QMenu>(t, "SpielstartMenue")->actions()) {
      QVERIFY(gruppe->menu());
      for (QAction* a : gruppe->menu()->actions()) {
        a->trigger();
        gruppeVon[letzter] = gruppe->text();
      }
    }
    for (const Aufgabenart& art : Aufgabenarten()) {
      const QByteArray code = QByteArray::number(art.code);
      // A code that no entry started is created by the index operator with 0 and fails here, just
      // as one started twice does.
      QVERIFY2(gestartet[art.code] == 1, code.constData());
      QCOMPARE(t.aufgabenartEintrag(art.code)->text(), QString::fromUtf8(art.menuetext));
      QCOMPARE(gruppeVon[art.code], QString::fromStdString(RechenartMenuetext(art.rechenart)));
      // QTranslator returns an empty string for a text it does not contain, so this finds names
      // and menu texts left out of the catalogue.
      QVERIFY2(!englisch.translate("Aufgabenart", art.name).isEmpty(), art.name);
      QVERIFY2(!englisch.translate("Aufgabenmenue", art.menuetext).isEmpty(), art.menuetext);
    }
    // Each code of the table was started once, so equal sizes rule out a menu entry whose code the
    // table does not hold.
    QCOMPARE(gestartet.size(), Aufgabenarten().size());
  }

  void infoBoxBeiFuenfzigFuenfzig() {
    Programm p;
    TTitelbild t(p);
    modal::Request gesehen;
    // Keeps a copy of the request and answers it at once, so the box never appears and its
    // contents can be examined after trigger.
    modal::setMessageHandler([&](const modal::Request& r) {
      gesehen = r;
      return modal::Answer::Ok;
    });
    control<QAction>(t, "Info")->trigger();
    QCOMPARE(gesehen.kind, modal::Kind::Information);
    // Without a position value_or supplies (0, 0), which fails the comparison instead of reading
    // an empty optional.
    QCOMPARE(gesehen.position.value_or(QPoint()), QPoint(50, 50));
    const QStringList zeilen = gesehen.text.split('\n');
    QCOMPARE(zeilen.size(), 16);
    QCOMPARE(zeilen[0], QStringLiteral("Zahlenwabe v0.1"));
    QCOMPARE(zeilen[6],
             QStringLiteral("Fehlermeldungen, Anregungen, Bemerkungen und Kommentare zu"));
    QVERIFY(zeilen[8].startsWith("       ") && zeilen[11].startsWith("       "));
    QCOMPARE(zeilen[13], QStringLiteral("Viel Spaß beim Üben!"));
  }

  void endeSchliesst() {
    Programm p;
    TTitelbild t(p);
    t.show();
    // Waits until the window is really on screen; otherwise the check for invisibility could pass
    // without "Ende" having done anything.
    QVERIFY(QTest::qWaitForWindowExposed(&t));
    control<QAction>(t, "Ende")->trigger();
    QVERIFY(!t.isVisible());
  }
};

}  // namespace zw

// Supplies main with a QApplication, which the widgets here need before they can be created.
QTEST_MAIN(zw::TitelbildTest)
#include "test_titelbild.moc"
