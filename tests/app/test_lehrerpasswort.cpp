// The teacher password as the program runs it: without one the Lernstand
// window opens at once; once set in the window, the window opens only after
// the right password, a wrong one is refused, and deleting, switching
// recording off and changing the class list are refused without it. The
// stored file never holds the password.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>

#include "app/lernstandsitzung.h"
#include "app/programm.h"
#include "app/start.h"
#include "lernstand/klassenliste.h"
#include "lernstand/lehrerpasswort.h"
#include "platform/anwendung.h"
#include "platform/modal.h"
#include "tests/windows/lernstand_gelesen.h"
#include "tests/windows/steuerelement.h"
#include "windows/klassenliste.h"
#include "windows/lehrerpasswort.h"
#include "windows/lernstand.h"
#include "windows/titelbild.h"

namespace zw {

using testhilfe::control;

class LehrerpasswortTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> ordner;
  std::unique_ptr<Programm> p;
  std::unique_ptr<TTitelbild> titel;
  std::unique_ptr<TLernstand> fenster;
  std::unique_ptr<TKlassenliste> liste;
  std::unique_ptr<TLehrerpasswort> passwort;
  // Each time the Lernstand window shows: whether changes were allowed then;
  // what the test does in it before it closes.
  QList<bool> geoeffnet;
  std::function<void()> imFenster;

  std::string datei(const char* name) const {
    return ordner->filePath(QString::fromUtf8(name)).toStdString();
  }
  std::string lesen(const std::string& pfad) const {
    std::ifstream f(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  }
  // The menu item; the windows it opens are up (and the test's hook has
  // acted in them) when this returns.
  void lernstandWaehlen() {
    emit titel->lernstandGewaehlt();
    QTest::qWait(10);
  }
  void eingeben(const QString& text) {
    control<QLineEdit>(passwort, "Passwort")->setText(text);
    QTest::mouseClick(control<QPushButton>(passwort, "Ok"), Qt::LeftButton);
    QTest::qWait(10);
  }

 private slots:
  void initTestCase() {
    anwendungEinrichten(*qApp);
    modal::setMessageHandler([](const modal::Request& r) {
      return r.kind == modal::Kind::Question ? modal::Answer::Yes : modal::Answer::Ok;
    });
    modal::setWindowHook([this](QWidget* w) {
      if (w != fenster.get()) return;
      geoeffnet << fenster->aendernErlaubt();
      if (imFenster) imFenster();
      w->hide();
    });
  }
  void init() {
    ordner = std::make_unique<QTemporaryDir>();
    geoeffnet.clear();
    imFenster = nullptr;
    p = std::make_unique<Programm>();
    aufzeichnungOeffnen(*p, ordner->path());
    p->einstellungsDatei = datei("kauz.cfg");
    lernstand::Antwort a;
    a.zeit = "2026-12-01 10:00:00";
    a.name = "Tom";
    a.aufgabe = "7 x 8=";
    a.loesung = "56";
    a.antwort = "54";
    p->aufzeichnung->aufzeichnen(a);
    lernstand::klassenlisteSchreiben(datei("klassenliste.txt"), {"Tom"});
    titel = std::make_unique<TTitelbild>(*p);
    fenster = std::make_unique<TLernstand>();
    liste = std::make_unique<TKlassenliste>();
    passwort = std::make_unique<TLehrerpasswort>();
    p->Titelbild = titel.get();
    p->Lernstand = fenster.get();
    p->Klassenliste = liste.get();
    p->Passwort = passwort.get();
    fensterVerbinden(*p);
  }
  void cleanup() {
    passwort.reset();
    liste.reset();
    fenster.reset();
    titel.reset();
    p.reset();
  }

  void setzenFalschRichtig() {
    const QString geheim = QStringLiteral("Tafelkreide7");
    // No password: the window opens at once, and sets one.
    imFenster = [&] {
      QTest::mouseClick(control<QPushButton>(fenster, "PasswortKnopf"), Qt::LeftButton);
      QVERIFY(passwort->isVisible());
      QVERIFY(!passwort->fragtPasswort());
      control<QLineEdit>(passwort, "Passwort")->setText(geheim);
      control<QLineEdit>(passwort, "Wiederholung")->setText(geheim + QLatin1Char('x'));
      QTest::mouseClick(control<QPushButton>(passwort, "Ok"),
                        Qt::LeftButton);  // typed differently: refused
      QVERIFY(!lernstand::passwortGesetzt(datei(lernstand::kPasswortDatei)));
      control<QLineEdit>(passwort, "Passwort")->setText(geheim);
      control<QLineEdit>(passwort, "Wiederholung")->setText(geheim);
      QTest::mouseClick(control<QPushButton>(passwort, "Ok"), Qt::LeftButton);
      QVERIFY(!passwort->isVisible());
      QVERIFY(control<QLineEdit>(passwort, "Passwort")->text().isEmpty());
      QVERIFY(control<QLineEdit>(passwort, "Wiederholung")->text().isEmpty());
    };
    lernstandWaehlen();
    QCOMPARE(geoeffnet, QList<bool>{true});
    const std::string gespeichert = lesen(datei(lernstand::kPasswortDatei));
    QVERIFY(!gespeichert.empty());
    QVERIFY(gespeichert != geheim.toStdString());
    QVERIFY(gespeichert.find("Tafelkreide") == std::string::npos);

    // Now the window waits for the password: a wrong one is refused.
    imFenster = nullptr;
    lernstandWaehlen();
    QVERIFY(passwort->isVisible());
    QVERIFY(passwort->fragtPasswort());
    QCOMPARE(geoeffnet.size(), 1);
    eingeben(QStringLiteral("tafelkreide7"));
    QCOMPARE(control<QLabel>(passwort, "Meldung")->text(),
             QStringLiteral("Das Passwort stimmt nicht."));
    QVERIFY(control<QLineEdit>(passwort, "Passwort")->text().isEmpty());
    QCOMPARE(geoeffnet.size(), 1);
    // Cancelled: nothing opens.
    QTest::mouseClick(control<QPushButton>(passwort, "Abbrechen"), Qt::LeftButton);
    QCOMPARE(geoeffnet.size(), 1);

    // The right one opens it, and inside it the record may be deleted.
    lernstandWaehlen();
    imFenster = [&] {
      // Once the child is read and shown.
      QVERIFY(testhilfe::gelesen(fenster));
      QTest::mouseClick(control<QPushButton>(fenster, "Loeschen"), Qt::LeftButton);
    };
    eingeben(geheim);
    QTRY_COMPARE(geoeffnet, (QList<bool>{true, true}));
    QVERIFY(!passwort->isVisible());
    // The right entry leaves nothing in the field either.
    QVERIFY(control<QLineEdit>(passwort, "Passwort")->text().isEmpty());
    QTRY_VERIFY(lernstand::Auskunft(p->aufzeichnung->pfad()).antworten("Tom").empty());
    // Closed again (the window reports it once it is hidden): changes need
    // the password again.
    QTRY_VERIFY(!fenster->aendernErlaubt());
  }

  // After three wrong passwords in a row the next is checked only after 1 s,
  // then 2 s, 4 s ...: shown as a countdown, Ok and Enter locked meanwhile,
  // the window answering (the clock is the test's). The right one ends it.
  void wartenNachDreiFalschen() {
    QVERIFY(lernstand::passwortSetzen(datei(lernstand::kPasswortDatei), "Schwamm", 1000));
    int64_t jetzt = 5000;
    passwort->uhrSetzen([&jetzt] { return jetzt; });
    lernstandWaehlen();
    QVERIFY(passwort->isVisible());
    QSignalSpy eingegeben(passwort.get(), &TLehrerpasswort::eingegeben);
    auto* ok = control<QPushButton>(passwort, "Ok");
    auto* meldung = control<QLabel>(passwort, "Meldung");
    for (int i = 0; i < 2; ++i) eingeben(QStringLiteral("falsch"));
    QVERIFY(ok->isEnabled());
    eingeben(QStringLiteral("falsch"));
    QCOMPARE(eingegeben.count(), 3);
    QVERIFY(!ok->isEnabled());
    QCOMPARE(meldung->text(), QStringLiteral("Das Passwort stimmt nicht. Das nächste Passwort "
                                             "wird in 1 Sekunde geprüft."));
    // Neither Ok nor Enter tries the right one now.
    control<QLineEdit>(passwort, "Passwort")->setText(QStringLiteral("Schwamm"));
    QTest::keyClick(control<QLineEdit>(passwort, "Passwort"), Qt::Key_Return);
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(eingegeben.count(), 3);
    QVERIFY(geoeffnet.isEmpty());
    QVERIFY(control<QPushButton>(passwort, "Abbrechen")->isEnabled());
    jetzt += 1000;
    QTRY_VERIFY(ok->isEnabled());
    QCOMPARE(meldung->text(), QStringLiteral("Das Passwort stimmt nicht."));
    // The fourth wrong one waits twice as long, counted down.
    eingeben(QStringLiteral("falsch"));
    QVERIFY(meldung->text().endsWith(QStringLiteral("in 2 Sekunden geprüft.")));
    jetzt += 1000;
    QTRY_VERIFY(meldung->text().endsWith(QStringLiteral("in 1 Sekunde geprüft.")));
    QVERIFY(!ok->isEnabled());
    jetzt += 1000;
    QTRY_VERIFY(ok->isEnabled());
    eingeben(QStringLiteral("Schwamm"));
    QTRY_COMPARE(geoeffnet.size(), 1);
    QCOMPARE(passwort->sperre().falscheInFolge(), 0);
  }

  // The window is announced as a dialog, opens over the title window it
  // comes from, closes with Escape, and gives that window the focus back.
  // A long message (a damaged file) wraps and is shown whole.
  void dialogUeberDemTitelUndEscape() {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(passwort.get());
    QVERIFY(i);
    QCOMPARE(i->role(), QAccessible::Dialog);
    QCOMPARE(i->text(QAccessible::Name), QStringLiteral("Lehrerpasswort"));

    std::ofstream(datei(lernstand::kPasswortDatei)) << "kaputt\n";
    titel->setGeometry(100, 80, 600, 450);
    titel->show();
    QVERIFY(QTest::qWaitForWindowActive(titel.get()));
    lernstandWaehlen();
    QVERIFY(QTest::qWaitForWindowActive(passwort.get()));
    QVERIFY(
        (passwort->frameGeometry().center() - titel->frameGeometry().center()).manhattanLength() <
        4);
    eingeben(QStringLiteral("irgendwas"));
    for (const char* name : {"Meldung", "Erklaerung"}) {
      auto* text = control<QLabel>(passwort, name);
      QVERIFY2(text->height() >= text->heightForWidth(text->width()),
               qPrintable(QStringLiteral("%1: %2 < %3")
                              .arg(QString::fromLatin1(name))
                              .arg(text->height())
                              .arg(text->heightForWidth(text->width()))));
    }
    QVERIFY(control<QLabel>(passwort, "Meldung")->text().contains(QStringLiteral("beschädigt")));
    QTest::keyClick(control<QLineEdit>(passwort, "Passwort"), Qt::Key_Escape);
    QVERIFY(!passwort->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), titel.get());
    titel->hide();
  }

  // With a password set and not given, the changing actions do nothing.
  void aendernOhnePasswortAbgelehnt() {
    QVERIFY(lernstand::passwortSetzen(datei(lernstand::kPasswortDatei), "Schwamm", 1000));
    fenster->datei = p->aufzeichnung->pfad();
    fenster->lesen();
    QVERIFY(testhilfe::gelesen(fenster));
    QSignalSpy aus(fenster.get(), &TLernstand::aufzeichnenGeaendert);
    QTest::mouseClick(control<QCheckBox>(fenster, "Aufzeichnen"), Qt::LeftButton);
    QVERIFY(control<QCheckBox>(fenster, "Aufzeichnen")->isChecked());
    QCOMPARE(aus.count(), 0);
    QVERIFY(p->aufzeichnung->ein);
    QTest::mouseClick(control<QPushButton>(fenster, "Loeschen"), Qt::LeftButton);
    QCOMPARE(lernstand::Auskunft(p->aufzeichnung->pfad()).antworten("Tom").size(), size_t{1});
    QCOMPARE(control<QLabel>(fenster, "Meldung")->text(),
             QStringLiteral("Dazu ist das Lehrerpasswort nötig."));
    QSignalSpy neu(passwort.get(), &TLehrerpasswort::neuesPasswort);
    QTest::mouseClick(control<QPushButton>(fenster, "PasswortKnopf"), Qt::LeftButton);
    QVERIFY(!passwort->isVisible());

    liste->oeffnen(datei("klassenliste.txt"), p->aufzeichnung->pfad(), false);
    control<QLineEdit>(liste, "NameFeld")->setText(QStringLiteral("Lena"));
    QTest::mouseClick(control<QPushButton>(liste, "Hinzufuegen"), Qt::LeftButton);
    control<QListWidget>(liste, "Liste")->setCurrentRow(0);
    QTest::mouseClick(control<QPushButton>(liste, "Entfernen"), Qt::LeftButton);
    QCOMPARE(lernstand::klassenlisteLesen(datei("klassenliste.txt")),
             std::vector<std::string>{"Tom"});
    QCOMPARE(control<QLabel>(liste, "Meldung")->text(),
             QStringLiteral("Dazu ist das Lehrerpasswort nötig."));
  }
};

}  // namespace zw

QTEST_MAIN(zw::LehrerpasswortTest)
#include "test_lehrerpasswort.moc"
