// The choices kept per user across starts (in a temporary settings place),
// and the rules window opened from the title menu.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include <sys/stat.h>

#include "app/benutzerwahl.h"
#include "app/darstellung.h"
#include "app/programm.h"
#include "app/start.h"
#include "board/suche.h"
#include "platform/anwendung.h"
#include "platform/modal.h"
#include "tests/windows/steuerelement.h"
#include "windows/einstellungen.h"
#include "windows/spielregeln.h"
#include "windows/titelbild.h"

namespace zw {

using testhilfe::control;

// Tests the stored choices from start to restart: each test builds the whole program with
// starten(), works its windows as a user would, and compares the running state with what
// BenutzerwahlLesen() finds. The tests share one temporary directory and the process-wide message
// handler and window hook, so init() deletes the settings file and clears the hook before each
// test, and a test that changes more puts it back itself.
class BenutzerwahlTest : public QObject {
  Q_OBJECT

  // The program as started: every window made and joined.
  std::unique_ptr<Programm> starten() {
    // The caller hands the windows back with fensterFreigeben() before this pointer goes out of
    // scope.
    auto p = std::make_unique<Programm>();
    fensterErzeugen(*p);
    return p;
  }
  // Looks for the file, not its content, so that "nothing was written" can be told from "the
  // defaults were written".
  static bool gespeichert() {
    return QFile::exists(dir_.path() + QStringLiteral("/zahlenwabe/zahlenwabe.conf"));
  }
  static inline QTemporaryDir dir_;

 private slots:
  void initTestCase() {
    anwendungEinrichten(*qApp);
    QVERIFY(dir_.isValid());
    // Comes before the first QSettings object, because setPath() has no effect on existing ones.
    // Together with the variable it keeps the tests away from the real settings of whoever runs
    // them.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.path()));
    // Answers at once, so that no message box waits for a click.
    modal::setMessageHandler([](const modal::Request&) { return modal::Answer::Ok; });
  }
  void init() {
    QFile::remove(dir_.path() + QStringLiteral("/zahlenwabe/zahlenwabe.conf"));
    // A hook left by an earlier test would go on clicking in windows, and may refer to that test's
    // local variables.
    modal::setWindowHook({});
  }

  // Nothing stored: "stark", the normal size, and "Ok" writes nothing.
  void ohneGespeicherteWahlWieBisher() {
    auto p = starten();
    QCOMPARE(p->partie.staerke(), Staerke::Stark);
    QVERIFY(!p->einstellungen.grosseDarstellung);
    QVERIFY(!p->einstellungen.fehlerWiederholen);
    QCOMPARE(p->Einstell->staerke(), Staerke::Stark);
    QVERIFY(!p->Einstell->grosseDarstellung());
    QVERIFY(!p->Einstell->fehlerWiederholen());
    QVERIFY(!p->einstellungen.rechenhilfe && !p->Einstell->rechenhilfe());
    QVERIFY(!p->einstellungen.aufgabenPassend && !p->Einstell->aufgabenPassend());
    control<QLineEdit>(p->Einstell, "Name1Feld")->setText(QStringLiteral("Anna"));
    p->Einstell->OkButtonClick();
    QVERIFY(!gespeichert());
    QCOMPARE(BenutzerwahlLesen(), Benutzerwahl{});
    fensterFreigeben(*p);
  }

  // A FIFO or a huge file as the settings: nothing stored, the start goes on
  // at once; a file that cannot be written says so.
  void einstellungsDateiUnbrauchbar() {
    const QString datei = dir_.path() + QStringLiteral("/zahlenwabe/zahlenwabe.conf");
    QVERIFY(QDir().mkpath(dir_.path() + QStringLiteral("/zahlenwabe")));
    // Opening a FIFO for reading normally blocks until a writer comes, so a plain read would hang
    // here. Mode 0600 makes sure that missing rights are not what keeps it from being read.
    QCOMPARE(::mkfifo(QFile::encodeName(datei).constData(), 0600), 0);
    QCOMPARE(BenutzerwahlLesen(), Benutzerwahl{});
    QFile::remove(datei);
    {
      QFile f(datei);
      QVERIFY(f.open(QIODevice::WriteOnly));
      // Valid values that differ from the defaults: if the start of the file were read, the
      // comparison below would fail. The resize then brings it to 100 << 20 = 104857600 bytes.
      f.write("[Computer]\nStaerke=mittel\n[Anzeige]\nGrosseDarstellung=true\n");
      f.resize(100 << 20);
    }
    QCOMPARE(BenutzerwahlLesen(), Benutzerwahl{});
    QFile::remove(datei);
    // A directory under the file's name cannot be opened for writing, not even by root, whom
    // permission bits would not stop.
    QVERIFY(QDir().mkpath(datei));
    QStringList meldungen;
    modal::setMessageHandler([&meldungen](const modal::Request& r) {
      meldungen << r.text;
      return modal::Answer::Ok;
    });
    auto p = starten();
    control<QLineEdit>(p->Einstell, "Name1Feld")->setText(QStringLiteral("Anna"));
    // Makes the choice differ from the default. With nothing changed "Ok" writes nothing, so there
    // would be no failure to report.
    p->Einstell->fehlerWiederholenZeigen(true);
    p->Einstell->OkButtonClick();
    // Replaced before `meldungen` goes out of scope, since the other handler holds a reference to
    // it.
    modal::setMessageHandler([](const modal::Request&) { return modal::Answer::Ok; });
    QCOMPARE(meldungen.size(), 1);
    QVERIFY2(meldungen[0].contains(QStringLiteral("konnten nicht in")) &&
                 meldungen[0].contains(QStringLiteral("zahlenwabe.conf")),
             qPrintable(meldungen[0]));
    fensterFreigeben(*p);
    // QFile::remove() in init() does not delete a directory; left here, it would block the file
    // for the tests that follow.
    QDir(datei).removeRecursively();
  }

  // "Ok" keeps the choice for the next start; "Abbruch" keeps nothing.
  void wahlUeberstehtNeustart() {
    auto p = starten();
    TEinstell& e = *p->Einstell;
    control<QLineEdit>(e, "Name1Feld")->setText(QStringLiteral("Anna"));
    control<RadioGroup>(e, "StaerkeBox")->item(2)->click();
    control<QCheckBox>(e, "GrossBox")->setChecked(true);
    control<QCheckBox>(e, "FehlerBox")->setChecked(true);
    control<QCheckBox>(e, "RechenhilfeBox")->setChecked(true);
    control<QCheckBox>(e, "PassendBox")->setChecked(true);
    e.OkButtonClick();
    QVERIFY(p->einstellungen.rechenhilfe && p->einstellungen.aufgabenPassend);
    // The choice applies to the running program at once, not only after the next start.
    QCOMPARE(p->partie.staerke(), Staerke::Leicht);
    QVERIFY(p->einstellungen.grosseDarstellung);
    QVERIFY(p->einstellungen.fehlerWiederholen);
    QVERIFY(gespeichert());
    // Changed, then left with "Abbruch": the next opening shows the kept one.
    modal::setWindowHook([](QWidget* w) {
      if (auto* d = qobject_cast<TEinstell*>(w)) {
        if (d->staerke() == Staerke::Leicht) control<RadioGroup>(d, "StaerkeBox")->item(1)->click();
        control<QCheckBox>(d, "FehlerBox")->setChecked(false);
        d->EscButtonClick();
      }
    });
    e.Zeigen();
    QCOMPARE(p->partie.staerke(), Staerke::Leicht);
    QVERIFY(p->einstellungen.fehlerWiederholen);
    fensterFreigeben(*p);

    // The first program is released by now, so these values can only come from the file.
    auto neu = starten();
    QCOMPARE(neu->partie.staerke(), Staerke::Leicht);
    QVERIFY(neu->einstellungen.grosseDarstellung);
    QCOMPARE(neu->Einstell->staerke(), Staerke::Leicht);
    QVERIFY(neu->Einstell->grosseDarstellung());
    QVERIFY(neu->einstellungen.fehlerWiederholen);
    QVERIFY(neu->Einstell->fehlerWiederholen());
    QVERIFY(neu->einstellungen.rechenhilfe && neu->Einstell->rechenhilfe());
    QVERIFY(neu->einstellungen.aufgabenPassend && neu->Einstell->aufgabenPassend());
    fensterFreigeben(*neu);
  }

  // A stored larger view has the next start measure its factor, unless the
  // environment has one; an unknown stored strength counts as "stark".
  void grosseDarstellungUndFremdeWerte() {
    BenutzerwahlSchreiben({Staerke::Mittel, true});
    // A null array means the variable was not set, which differs from set but empty; the isNull()
    // check below restores it only if it existed.
    const QByteArray alt = qgetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCALE_FACTOR");
    QVERIFY(grosseDarstellungMessen());
    grosseDarstellungSetzen(130);
    QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("1.3"));
    QCOMPARE(aktuellerFaktor(), 1.3);
    // A factor already in the environment wins over the stored larger view: nothing is measured,
    // and 2.0 is reported instead of the 1.3 from before.
    qputenv("QT_SCALE_FACTOR", "2");
    QVERIFY(!grosseDarstellungMessen());
    QCOMPARE(aktuellerFaktor(), 2.0);
    // What the screen allows is 100 %: no factor at all.
    qunsetenv("QT_SCALE_FACTOR");
    grosseDarstellungSetzen(100);
    QVERIFY(!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"));
    QCOMPARE(aktuellerFaktor(), 1.0);
    BenutzerwahlSchreiben({Staerke::Stark, false});
    // The variable is unset here, so the refusal comes from the stored choice alone.
    QVERIFY(!grosseDarstellungMessen());
    if (!alt.isNull()) qputenv("QT_SCALE_FACTOR", alt);

    {
      // The block ends the object's life before the read below; its destructor writes pending
      // changes to the file.
      QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("zahlenwabe"),
                  QStringLiteral("zahlenwabe"));
      s.setValue(QStringLiteral("Computer/Staerke"), QStringLiteral("unbesiegbar"));
    }
    QCOMPARE(BenutzerwahlLesen().staerke, Staerke::Stark);
  }

  // "Info" > "Spielregeln" opens the rules: the sentences and a board on
  // which yellow has joined its edges and pink has not.
  void spielregelnAusDemMenue() {
    auto p = starten();
    QWidget* gezeigt = nullptr;
    modal::setWindowHook([&](QWidget* w) {
      gezeigt = w;
      w->close();
    });
    control<QAction>(p->Titelbild, "Spielregeln")->trigger();
    // Keeps the event loop running while it waits, so the window may open during trigger() or only
    // afterwards.
    QTRY_VERIFY(gezeigt);
    QCOMPARE(gezeigt, static_cast<QWidget*>(p->Spielregeln));
    QVERIFY(
        control<QLabel>(p->Spielregeln, "Text")
            ->text()
            .startsWith(QStringLiteral("Gelb verbindet oben und unten, Pink links und rechts.")));
    const TFeld beispiel = FeldVon(p->Spielregeln->beispiel());
    QVERIFY(!SiegKette(beispiel, kGelb).empty());
    TSuchfeld such;
    QVERIFY(!Gewonnen(beispiel, such, kPink));
    int pink = 0;
    for (int r = 1; r <= 10; ++r)
      for (int c = 1; c <= 10; ++c) pink += beispiel(r, c) == kPink;
    // An example without pink stones could also pass the check that pink has not won; this one has
    // to show both colours.
    QVERIFY(pink >= 3);
    fensterFreigeben(*p);
  }
};

}  // namespace zw

// Creates the QApplication that initTestCase() sets up through qApp, then runs the private slots
// in the order of their declaration.
QTEST_MAIN(zw::BenutzerwahlTest)
#include "test_benutzerwahl.moc"
