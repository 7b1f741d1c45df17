// The settings dialog, driven offscreen with files in a temporary directory.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <set>

#include "app/programm.h"
#include "app/start.h"
#include "platform/anwendung.h"
#include "platform/modal.h"
#include "tests/game/partiestellung.h"
#include "tests/windows/steuerelement.h"
#include "windows/einstellungen.h"
#include "windows/spielfeld.h"
#include "windows/titelbild.h"

namespace zw {

using testhilfe::control;

// Drives the settings dialog by clicks and typed text and compares its fields with the stored
// settings, the title window's menu and the game window. Each slot builds its own Aufbau, in which
// the three windows share one Programm, so a choice in the dialog can be followed into the others.
// Login name and user file are read while the Aufbau is built, so a slot that needs a name sets
// LOGINNAME and writes both files first. init() removes them again before each slot. Message boxes
// are answered at once and their texts gathered in meldungen.
class EinstellungenTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir;
  // Restored at the end, so the process no longer stands in the temporary directory when that is
  // deleted.
  QString altesVerzeichnis;
  QStringList meldungen;

  // Binary mode keeps line ends and UTF-8 bytes exactly as given. Relative names land in the
  // temporary directory, which initTestCase makes the current one.
  static void schreibe(const QString& name, const std::string& inhalt) {
    std::ofstream(name.toStdString(), std::ios::binary) << inhalt;
  }
  // The environment is changed through Qt, whose lock the test watchdog
  // thread takes when it reads the environment.
  static void ohneLogin() {
    // All three are cleared, so the account that runs the test can't lend its name to the child.
    for (const char* v : {"LOGINNAME", "LOGNAME", "USER"}) qunsetenv(v);
  }

  // p is declared first and so destroyed last: the windows refer to it, while it holds plain
  // pointers to them and owns none.
  struct Aufbau {
    Programm p;
    std::unique_ptr<TTitelbild> titel;
    std::unique_ptr<TEinstell> e;
    std::unique_ptr<Spielfenster> spiel;
    explicit Aufbau(bool testmodus = false) {
      // The argument has to be there before testmodusEinrichten runs below.
      if (testmodus) p.argumente = QStringList{"test"};
      anmelden(p);
      titel = std::make_unique<TTitelbild>(p);
      p.Titelbild = titel.get();
      e = std::make_unique<TEinstell>(p);
      p.Einstell = e.get();
      testmodusEinrichten(p);
      spiel = std::make_unique<Spielfenster>(p, QSize(1280, 800));
      p.Spielfeld = spiel.get();
      // Comes last, when p points to all three windows.
      fensterVerbinden(p);
    }
  };

 private slots:
  void initTestCase() {
    anwendungEinrichten(*qApp);
    QVERIFY(dir.isValid());
    altesVerzeichnis = QDir::currentPath();
    // The program finds kauz.cfg and users.txt by relative name, so the current directory decides
    // which files it reads.
    QDir::setCurrent(dir.path());
    // Stays in place for all slots. Without an answer from here a modal box would wait for a click
    // that does not come.
    modal::setMessageHandler([this](const modal::Request& r) {
      meldungen << r.text;
      return modal::Answer::Ok;
    });
  }
  void cleanupTestCase() { QDir::setCurrent(altesVerzeichnis); }
  void init() {
    meldungen.clear();
    ohneLogin();
    // Removing a file that does not exist just returns false, so the first slot needs no special
    // case.
    QFile::remove("kauz.cfg");
    QFile::remove("users.txt");
    // A hook set by a slot refers to that slot's local variables and must be gone before the next
    // one.
    modal::setWindowHook({});
  }

  void nameAusDerBenutzerdatei_data() {
    QTest::addColumn<QString>("login");
    QTest::addColumn<QByteArray>("zeile");
    QTest::addColumn<QString>("name");
    QTest::newRow("erster Buchstabe gross") << "anna" << QByteArray("anna\tanna\n") << "Anna";
    // The login is matched without regard to case, and just the first letter of the name is
    // raised: "anna k." becomes "Anna k.".
    QTest::newRow("Grossschreibung egal") << "ANNA" << QByteArray("anna\tanna k.\n") << "Anna k.";
    // The bytes c3 b6 are "ö" in UTF-8. A small umlaut at the start is left alone, unlike the "a"
    // of "anna".
    QTest::newRow("Umlaut bleibt")
        << "oe" << QByteArray("oe\t\xc3\xb6zlem\n") << QString::fromUtf8("\xc3\xb6zlem");
    QTest::newRow("unbekannt") << "zoe" << QByteArray("anna\tAnna\n") << "Mensch";
    // The file has a line with an empty login; a child without a login must not be given that
    // line's name.
    QTest::newRow("kein Login") << "" << QByteArray("\tNiemand\n") << "Mensch";
  }
  void nameAusDerBenutzerdatei() {
    QFETCH(QString, login);
    QFETCH(QByteArray, zeile);
    QFETCH(QString, name);
    // An empty login leaves the variable unset instead of setting it to an empty text.
    if (!login.isEmpty()) qputenv("LOGINNAME", login.toUtf8());
    // Written the Windows way on purpose of the check: a comment line, blanks around "=", a
    // backslash path and CRLF must still lead to users.txt. spielartWechsel uses the plain form.
    schreibe("kauz.cfg", "; Rechnerraum\r\nUserFile = .\\users.txt\r\n");
    schreibe("users.txt", zeile.toStdString());
    Aufbau a;
    QCOMPARE(QString::fromStdString(a.p.einstellungen.spieler1Name), name);
    QCOMPARE(control<QLineEdit>(a.e, "Name1Feld")->text(), name);
    QCOMPARE(a.p.einstellungen.spieler2Name, std::string("PC"));
    QCOMPARE(control<QLineEdit>(a.e, "Name2Feld")->text(), QStringLiteral("PC"));
    QVERIFY(!control<QLineEdit>(a.e, "Name2Feld")->isEnabled());
    // The login is kept as typed: "ANNA" finds the line of "anna" but stays "ANNA" here.
    QCOMPARE(a.p.Loginname, login.toStdString());
    // Opening the dialog asks nothing; "Ok" asks once for a name while the
    // child is "Mensch" and the dialog stays; a second "Ok" plays so.
    for (int mal = 0; mal < 2; ++mal) {
      meldungen.clear();
      a.e->Zeigen();
      QVERIFY(meldungen.isEmpty());
      QTest::mouseClick(control<QPushButton>(a.e, "OkButton"), Qt::LeftButton);
      QCOMPARE(meldungen.size(), name == "Mensch" ? 1 : 0);
      QCOMPARE(a.e->isVisible(), name == "Mensch");
      if (!meldungen.isEmpty()) {
        QCOMPARE(
            meldungen[0],
            QStringLiteral("Bitte gib deinen Namen ein!\nOhne Namen wird nichts aufgezeichnet."));
        QCOMPARE(a.e->focusWidget(), control<QLineEdit>(a.e, "Name1Feld"));
        QTest::mouseClick(control<QPushButton>(a.e, "OkButton"), Qt::LeftButton);
        QCOMPARE(meldungen.size(), 1);
        QVERIFY(!a.e->isVisible());
      }
    }
  }

  void spielartWechsel() {
    qputenv("LOGINNAME", "anna");
    schreibe("kauz.cfg", "UserFile=users.txt\n");
    schreibe("users.txt", "anna\tAnna\n");
    Aufbau a;
    // item is the button to click; the rest is what both fields and the stored mode must show
    // afterwards.
    struct Fall {
      int item;
      const char* edit1;
      bool aktiv1;
      const char* edit2;
      bool aktiv2;
      TSpielart spielart;
    };
    // Right after start: the human's name moves into the second field.
    const Fall faelle[] = {
        {2, "PC", false, "Anna", true, TSpielart::ComputerGegenMensch},
        {1, "Anna", true, "", true, TSpielart::MenschGegenMensch},
        {0, "Anna", true, "PC", false, TSpielart::MenschGegenComputer},
    };
    for (const Fall& f : faelle) {
      // This text is not confirmed with "Ok", so the change of mode must replace it with a name
      // from the stored settings.
      control<QLineEdit>(a.e, "Name1Feld")->setText("ungespeichert");
      control<RadioGroup>(a.e, "SpielArt")->item(f.item)->click();
      QCOMPARE(control<QLineEdit>(a.e, "Name1Feld")->text(), QString::fromUtf8(f.edit1));
      QCOMPARE(control<QLineEdit>(a.e, "Name1Feld")->isEnabled(), f.aktiv1);
      QCOMPARE(control<QLineEdit>(a.e, "Name2Feld")->text(), QString::fromUtf8(f.edit2));
      QCOMPARE(control<QLineEdit>(a.e, "Name2Feld")->isEnabled(), f.aktiv2);
      QCOMPARE(a.p.einstellungen.spielart, f.spielart);
    }
    // "Mensch gegen Computer" with player 1 stored as "PC".
    a.p.einstellungen.spieler1Name = "PC";
    control<RadioGroup>(a.e, "SpielArt")->item(0)->click();
    // "PC" can't stand for the human player, so the field falls back to "Mensch".
    QCOMPARE(control<QLineEdit>(a.e, "Name1Feld")->text(), QStringLiteral("Mensch"));
    // With two stored humans, "Computer gegen Mensch" keeps the second name.
    a.p.einstellungen.spieler1Name = "Anna";
    a.p.einstellungen.spieler2Name = "Ben";
    control<RadioGroup>(a.e, "SpielArt")->item(2)->click();
    QCOMPARE(control<QLineEdit>(a.e, "Name2Feld")->text(), QStringLiteral("Ben"));
    // Network play leaves everything as it was.
    control<RadioGroup>(a.e, "SpielArt")->item(3)->click();
    // Still the mode of the click before, and "PC" is still in the first field.
    QCOMPARE(a.p.einstellungen.spielart, TSpielart::ComputerGegenMensch);
    QCOMPARE(control<QLineEdit>(a.e, "Name1Feld")->text(), QStringLiteral("PC"));
  }

  void okUndAbbruch() {
    Aufbau a;
    // Stored speed and slider position are not the same number at the start: 1 is stored while the
    // slider stands at 3. After "Ok" with the slider at 6, 6 is stored.
    QCOMPARE(a.p.einstellungen.zeigertempo, 1);
    QCOMPARE(control<QSlider>(a.e, "ZeigerRegler")->value(), 3);
    a.e->show();
    // "PC" against "PC" is refused outside the test mode.
    control<RadioGroup>(a.e, "SpielArt")->item(1)->click();
    control<QLineEdit>(a.e, "Name1Feld")->setText("PC");
    control<QLineEdit>(a.e, "Name2Feld")->setText("PC");
    QTest::mouseClick(control<QPushButton>(a.e, "OkButton"), Qt::LeftButton);
    QVERIFY(a.e->isVisible());
    // The refused "Ok" has stored nothing; "Mensch" is the name from the start without a login.
    QCOMPARE(a.p.einstellungen.spieler1Name, std::string("Mensch"));
    // A name typed "pc" is a human's name.
    control<QLineEdit>(a.e, "Name1Feld")->setText("Anna");
    // The computer's name is compared with upper and lower case, so "pc" is accepted beside "Anna"
    // where "PC" would not be.
    control<QLineEdit>(a.e, "Name2Feld")->setText("pc");
    control<QSlider>(a.e, "ZeigerRegler")->setValue(6);
    QTest::mouseClick(control<QPushButton>(a.e, "OkButton"), Qt::LeftButton);
    QVERIFY(!a.e->isVisible());
    QCOMPARE(a.p.einstellungen.spieler1Name, std::string("Anna"));
    QCOMPARE(a.p.einstellungen.spieler2Name, std::string("pc"));
    QCOMPARE(a.p.einstellungen.zeigertempo, 6);
    // The mode passed here is the one against the computer, and still Pink counts as a child,
    // because the stored second name is "pc".
    QCOMPARE(SpielerArtFuer(Farbe::Pink, TSpielart::MenschGegenComputer, false,
                            a.p.einstellungen.spieler1Name, a.p.einstellungen.spieler2Name),
             TSpielerArt::Kind);
    // "Abbruch" stores neither names nor speed, but keeps mode and range.
    a.e->show();
    control<RadioGroup>(a.e, "SpielArt")->item(0)->click();
    control<RadioGroup>(a.e, "ZahlenbereichWahl")->item(2)->click();
    control<QLineEdit>(a.e, "Name1Feld")->setText("Carla");
    control<QSlider>(a.e, "ZeigerRegler")->setValue(2);
    QTest::mouseClick(control<QPushButton>(a.e, "EscButton"), Qt::LeftButton);
    QVERIFY(!a.e->isVisible());
    QCOMPARE(a.p.einstellungen.spieler1Name, std::string("Anna"));
    QCOMPARE(a.p.einstellungen.zeigertempo, 6);
    // Mode and range are stored by the click on their button, names and speed by "Ok". "Abbruch"
    // therefore has nothing to take back for the first two.
    QCOMPARE(a.p.einstellungen.spielart, TSpielart::MenschGegenComputer);
    QCOMPARE(a.e->zahlenbereich(), 2);
    QCOMPARE(a.p.einstellungen.zahlenbereich, 2);
    // Range 2 has decimals, and kind 120 is offered with whole numbers alone.
    QVERIFY(!a.titel->aufgabenartEintrag(120)->isEnabled());
  }

  // The name fields take at most 40 characters, and "Ok" keeps a name
  // cleaned: no control characters, no surrounding blanks.
  void namenfelderBereinigt() {
    Aufbau a;
    a.e->show();
    control<RadioGroup>(a.e, "SpielArt")->item(1)->click();
    // Both pointers stay good while the dialog is hidden and shown again, since a owns it to the
    // end of the slot.
    QLineEdit* name1 = control<QLineEdit>(a.e, "Name1Feld");
    QLineEdit* name2 = control<QLineEdit>(a.e, "Name2Feld");
    QCOMPARE(name1->maxLength(), 40);
    QCOMPARE(name2->maxLength(), 40);
    name1->clear();
    name1->setFocus();
    // Typed key by key, as a child would: of 50 characters the field takes the first 40.
    QTest::keyClicks(name1, QString(50, QLatin1Char('x')));
    QCOMPARE(name1->text(), QString(40, QLatin1Char('x')));
    // Blanks around "PC" leave the computer's name: two computers are refused.
    name1->setText(QStringLiteral(" PC"));
    name2->setText(QStringLiteral("PC\t"));
    QTest::mouseClick(control<QPushButton>(a.e, "OkButton"), Qt::LeftButton);
    QVERIFY(a.e->isVisible());
    // The control character and the line end are dropped and the outer blanks cut, while the blank
    // inside stays: "Anna Lena".
    name1->setText(QString::fromUtf8("  Anna\x01 Lena\r\n  "));
    // c2 a0 is a no-break space in UTF-8 and counts as a blank; 7f is the control character DEL.
    // "Jürgen" remains.
    name2->setText(QString::fromUtf8("\xc2\xa0J\xc3\xbcrgen\x7f"));
    QTest::mouseClick(control<QPushButton>(a.e, "OkButton"), Qt::LeftButton);
    QVERIFY(!a.e->isVisible());
    QCOMPARE(a.p.einstellungen.spieler1Name, std::string("Anna Lena"));
    QCOMPARE(a.p.einstellungen.spieler2Name, std::string("J\xc3\xbcrgen"));
    // A field of nothing but blanks and controls holds no name.
    a.e->show();
    name1->setText(QStringLiteral(" \t "));
    QTest::mouseClick(control<QPushButton>(a.e, "OkButton"), Qt::LeftButton);
    QVERIFY(a.e->isVisible());
    // The refused "Ok" leaves the name stored before as it was.
    QCOMPARE(a.p.einstellungen.spieler1Name, std::string("Anna Lena"));
  }

  // "Mensch gegen Mensch" right after the default game against the computer:
  // its "PC" leaves the second field, "Ok" asks for a name in either field
  // until both hold one, and the game then has no computer turn.
  void menschGegenMenschFragtNachBeidenNamen() {
    qputenv("LOGINNAME", "anna");
    schreibe("kauz.cfg", "UserFile=users.txt\n");
    schreibe("users.txt", "anna\tAnna\n");
    Aufbau a;
    a.e->show();
    control<RadioGroup>(a.e, "SpielArt")->item(1)->click();
    QCOMPARE(control<QLineEdit>(a.e, "Name2Feld")->text(), QString());
    struct Fall {
      const char* name1;
      const char* name2;
      QLineEdit* fokus;  // the field to fill, or none when "Ok" closes
    };
    // The order matters: "Mensch" is refused here on its first "Ok", while nameAusDerBenutzerdatei
    // shows that a second one in a row lets it through. An empty field, a blank and "PC" are
    // refused as well, and the focus goes to the field that lacks a name.
    const Fall faelle[] = {
        {"Anna", "", control<QLineEdit>(a.e, "Name2Feld")},
        {"Anna", "PC", control<QLineEdit>(a.e, "Name2Feld")},
        {"Anna", "Mensch", control<QLineEdit>(a.e, "Name2Feld")},
        {"PC", "Ben", control<QLineEdit>(a.e, "Name1Feld")},
        {" ", "Ben", control<QLineEdit>(a.e, "Name1Feld")},
        {"Anna", "Ben", nullptr},
    };
    for (const Fall& f : faelle) {
      meldungen.clear();
      control<QLineEdit>(a.e, "Name1Feld")->setText(QString::fromUtf8(f.name1));
      control<QLineEdit>(a.e, "Name2Feld")->setText(QString::fromUtf8(f.name2));
      QTest::mouseClick(control<QPushButton>(a.e, "OkButton"), Qt::LeftButton);
      QCOMPARE(a.e->isVisible(), f.fokus != nullptr);
      if (f.fokus) {
        QCOMPARE(meldungen,
                 QStringList{"Bitte gib deinen Namen ein!\nOhne Namen wird nichts aufgezeichnet."});
        QCOMPARE(a.e->focusWidget(), static_cast<QWidget*>(f.fokus));
      }
    }
    QCOMPARE(a.p.einstellungen.spieler2Name, std::string("Ben"));
    // Named "PC" after all (set directly): the game still waits for a child.
    a.p.einstellungen.spieler2Name = "PC";
    a.spiel->show();
    a.spiel->aktivieren();
    QCOMPARE(a.p.partie.spielerArt(Farbe::Pink), TSpielerArt::Kind);
    QVERIFY(!PartieStellung::computerAmZug(a.p.partie));
    // Passes the turn to the other player, so that both sides are checked for a computer's turn.
    PartieStellung::SpielerWechsel(a.spiel->partie());
    QVERIFY(!PartieStellung::computerAmZug(a.p.partie));
    a.spiel->hide();
  }

  // The same "PC" against "PC" that okUndAbbruch sees refused is accepted here, and the speed
  // starts at 5 instead of 1.
  void okImTestmodus() {
    Aufbau a(true);
    QCOMPARE(a.p.einstellungen.zeigertempo, 5);
    a.e->show();
    control<RadioGroup>(a.e, "SpielArt")->item(1)->click();
    control<QLineEdit>(a.e, "Name1Feld")->setText("PC");
    control<QLineEdit>(a.e, "Name2Feld")->setText("PC");
    QTest::mouseClick(control<QPushButton>(a.e, "OkButton"), Qt::LeftButton);
    QVERIFY(!a.e->isVisible());
  }

  void zahlenbereichSchaltetMenueUndKomma() {
    Aufbau a;
    // Whole tens and sums up to 1000 only with whole numbers; every other
    // kind in every range.
    const std::set<int32_t> nurGanz = {110, 120, 210};
    std::map<int32_t, QAction*> eintraege;
    // All ten kinds are enabled at the start, so the program begins in a range of whole numbers.
    for (int32_t code : {100, 110, 120, 200, 210, 300, 310, 320, 400, 410}) {
      eintraege[code] = a.titel->aufgabenartEintrag(code);
      QVERIFY(eintraege[code]);
      QVERIFY(eintraege[code]->isEnabled());
    }
    // Asks for the key's state relative to its group box, so the result does not depend on whether
    // the whole keypad is enabled at the moment.
    QVERIFY(control<QPushButton>(a.spiel, "Taste_Komma")
                ->isEnabledTo(control<QGroupBox>(a.spiel, "Tastenfeld")));
    struct Fall {
      int index;
      bool ganz;
    };
    // Ranges with decimals and with whole numbers take turns (2, 0, 3, 1), so each click has to
    // change the state left by the one before.
    for (const Fall f : {Fall{2, false}, Fall{0, true}, Fall{3, false}, Fall{1, true}}) {
      control<RadioGroup>(a.e, "ZahlenbereichWahl")->item(f.index)->click();
      // With whole numbers all ten entries are enabled; with decimals the three in nurGanz are
      // not, which leaves seven.
      for (const auto& [code, eintrag] : eintraege)
        QCOMPARE(eintrag->isEnabled(), f.ganz || !nurGanz.count(code));
      QCOMPARE(control<QPushButton>(a.spiel, "Taste_Komma")
                   ->isEnabledTo(control<QGroupBox>(a.spiel, "Tastenfeld")),
               !f.ganz);
      // The next game reads the range when it opens.
      a.spiel->show();
      a.spiel->aktivieren();
      // The game's range is the index of the button, the same number the dialog stores.
      QCOMPARE(a.spiel->partie().zahlenbereich(), f.index);
      a.spiel->hide();
    }
  }

  void startItFragtErstNachDemNamen() {
    Aufbau a;
    QStringList gezeigt;
    // Called for each window as it is shown; it notes the title and closes the window, so that
    // nothing waits for a user. The settings dialog is left through "Abbruch", which stores no
    // name.
    modal::setWindowHook([&](QWidget* w) {
      gezeigt << w->windowTitle();
      if (w == a.e.get())
        QTest::mouseClick(control<QPushButton>(a.e, "EscButton"), Qt::LeftButton);
      else
        w->close();
    });
    a.titel->StartIt("Zahlenwabe V0.1 - Kleines 1x1", 300);
    // The windows come up while the event loop runs, so their number is waited for.
    QTRY_COMPARE(gezeigt.size(), 2);
    // The game opens although "Abbruch" left the name at "Mensch": the dialog is offered once and
    // does not hold the game back.
    QCOMPARE(gezeigt, (QStringList{"Einstellungen", "Zahlenwabe V0.1 - Kleines 1x1"}));
    QCOMPARE(a.p.partie.aufgabe().Aufgabenart, 300);
    // The dialog opens without a question; it would come with "Ok".
    QVERIFY(meldungen.isEmpty());
    // With real names the game opens at once.
    a.p.einstellungen.spieler1Name = "Anna";
    gezeigt.clear();
    a.titel->StartIt("Zahlenwabe V0.1 - 1x1 bis 20", 310);
    QTRY_COMPARE(gezeigt.size(), 1);
    QCOMPARE(gezeigt, (QStringList{"Zahlenwabe V0.1 - 1x1 bis 20"}));
  }
};

}  // namespace zw

// Creates the application object before the test object, so qApp is valid in initTestCase. moc's
// output is included below because the class is defined in this .cpp.
QTEST_MAIN(zw::EinstellungenTest)
#include "test_einstellungen.moc"
