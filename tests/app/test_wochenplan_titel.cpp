// The week plan on a machine of a class, against a throw-away school server:
// the title menu offers the plan's kinds first, marked "Wochenplan", in the
// plan's order, and every kind stays in its group; the title window shows
// the child's own progress in a small line; a child with a plan of its own
// sees that one; without a plan (or without the server) the menu is as it
// always was. Menu and line are read off the screen.
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>
#include <memory>

#include "app/programm.h"
#include "app/wochenplansitzung.h"
#include "lernstand/lernstand.h"
#include "platform/anwendung.h"
#include "platform/modal.h"
#include "tests/windows/bildschirm.h"
#include "testserver.h"
#include "windows/titelbild.h"

namespace zw {

namespace {

QString heute() {
  return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
}

// The texts of "Spielstart" from the top, a separator as "--", a group as
// its title followed by "…".
QStringList menueTexte(QMenu* menue) {
  QStringList aus;
  for (QAction* a : menue->actions())
    aus << (a->isSeparator() ? QStringLiteral("--")
            : a->menu()      ? a->text() + QStringLiteral("…")
                             : a->text());
  return aus;
}

// The pixels the screen shows of a part of a window, in device pixels.
QImage aufDemBildschirm(const QWidget* fenster, const QRect& teil) {
  const QImage bild = testhilfe::bildschirmBild(fenster);
  if (bild.isNull()) return {};
  const qreal f = static_cast<qreal>(bild.width()) / fenster->width();
  return bild.copy(QRect(teil.topLeft() * f, teil.size() * f))
      .convertToFormat(QImage::Format_RGB32);
}

// How many pixels of the colour the image has.
int pixelDerFarbe(const QImage& bild, const QColor& farbe) {
  int n = 0;
  for (int y = 0; y < bild.height(); ++y)
    for (int x = 0; x < bild.width(); ++x) n += bild.pixelColor(x, y) == farbe;
  return n;
}

}  // namespace

class WochenplanTitelTest : public QObject {
  Q_OBJECT

  std::unique_ptr<lernstand::TestServer> server;
  QTemporaryDir ordner;
  std::unique_ptr<Programm> p;

  // The program with its title window, the machine's class and a record
  // with three answers of Tom in the 1x1 today.
  void programm(const std::string& klasse) {
    p = std::make_unique<Programm>();
    const lernstand::Zugang kind = server->kind();
    p->einstellungsDatei = ordner.filePath(QStringLiteral("kauz.cfg")).toStdString();
    p->systemEinstellungsDatei = ordner.filePath(QStringLiteral("kein.cfg")).toStdString();
    std::ofstream(p->einstellungsDatei) << "LernstandServer=" << kind.verbindung << "\n"
                                        << "LernstandPasswortDatei=" << kind.passwortDatei << "\n";
    p->klasse = klasse;
    const std::string datei = ordner.filePath(QStringLiteral("lernstand.sqlite")).toStdString();
    QFile::remove(QString::fromStdString(datei));
    p->aufzeichnung = std::make_unique<lernstand::Aufzeichnung>(datei, [] { return int64_t{0}; });
    for (int i = 0; i < 3; ++i) {
      lernstand::Antwort a;
      a.name = "Tom";
      a.art = 300;
      a.aufgabe = "3 · 4 =";
      a.loesung = "12";
      a.antwort = i == 0 ? "13" : "12";
      a.richtig = i != 0;
      a.millisekunden = 3000;
      a.id = lernstand::neueAntwortId();
      a.zeit = heute().toStdString() + " 08:0" + std::to_string(i) + ":00";
      p->aufzeichnung->aufzeichnen(a);
    }
    p->einstellungen.spieler1Name = "Tom";
    p->Titelbild = p->besitzen(std::make_unique<TTitelbild>(*p));
    p->Titelbild->show();
    QVERIFY(QTest::qWaitForWindowExposed(p->Titelbild));
  }

  // Reads the plan again and waits until the title window shows it.
  bool gelesen() {
    if (!p->Wochenplan) return false;
    QSignalSpy gezeigt(p->Wochenplan.data(), &Wochenplansitzung::gezeigt);
    p->Wochenplan->lesen();
    return gezeigt.wait(20000);
  }

  // The band at the bottom of the title window, as the screen shows it.
  QImage fortschrittAufDemBildschirm() {
    TTitelbild* t = p->Titelbild;
    const QWidget* flaeche = t->flaeche();
    const QPoint oben = flaeche->mapTo(t, QPoint(0, flaeche->height() - 20));
    QCoreApplication::processEvents();
    return aufDemBildschirm(t, QRect(oben, QSize(flaeche->width(), 20)));
  }

  QMenu* spielstart() { return p->Titelbild->findChild<QMenu*>(QStringLiteral("SpielstartMenue")); }

 private slots:
  void initTestCase() {
    anwendungEinrichten(*qApp);
    modal::setMessageHandler([](const modal::Request&) { return modal::Answer::Ok; });
    try {
      server = std::make_unique<lernstand::TestServer>();
    } catch (const std::exception& e) {
      QFAIL(e.what());
    }
    server->sql(
        "INSERT INTO klassen(name) VALUES ('3a'), ('3b');"
        " SELECT zw_wochenplan_setzen('3a', '', current_date, current_date + 4, '{300,100}',"
        " '{0,0}', '{anzahl,anteil}', '{5,40}', '{0.9,0.8}', '{20,20}', '{sicher,sicher}');"
        " SELECT zw_wochenplan_setzen('3a', 'Mia', current_date, current_date + 4, '{410}',"
        " '{0}', '{stufe}', '{40}', '{0.9}', '{20}', '{sicher}');"
        " SELECT zw_wochenplan_setzen('3b', '', current_date, current_date + 4, '{200}',"
        " '{0}', '{anzahl}', '{10}', '{0.9}', '{20}', '{sicher}')");
  }
  void cleanup() { p.reset(); }
  void cleanupTestCase() { server.reset(); }

  void planZuerstImMenue() {
    programm("3a");
    QVERIFY(p->Titelbild->isVisible());
    const QStringList vorher = menueTexte(spielstart());
    QVERIFY(pixelDerFarbe(fortschrittAufDemBildschirm(), farbe::kTitelText) == 0);
    wochenplanVerbinden(*p);
    QVERIFY(p->Wochenplan);
    QVERIFY(gelesen());
    // The plan's kinds first, in its order, then the menu as before.
    const QStringList texte = menueTexte(spielstart());
    QCOMPARE(texte.mid(0, 3),
             (QStringList{"&Kleines 1 x 1 – Wochenplan", "&Addition bis 100 – Wochenplan", "--"}));
    QCOMPARE(texte.mid(3), vorher);
    QCOMPARE(p->Titelbild->fortschrittZeile(),
             QStringLiteral("Kleines 1x1: 3 von 5 · Addition bis 100: 0 % richtig (Ziel 80 %)"));
    // The line reached the screen.
    QVERIFY(QTest::qWaitFor(
        [this] { return pixelDerFarbe(fortschrittAufDemBildschirm(), farbe::kTitelText) > 100; },
        3000));
    // The menu as the child opens it: what it draws is on the screen, the
    // plan's entry at the top.
    QMenu* menue = spielstart();
    menue->popup(p->Titelbild->mapToGlobal(QPoint(0, 0)));
    QVERIFY(QTest::qWaitForWindowExposed(menue));
    const QRect erster = menue->actionGeometry(menue->actions().front());
    QVERIFY(erster.top() < menue->actionGeometry(menue->actions().at(3)).top());
    QVERIFY(QTest::qWaitFor(
        [&] {
          const QImage soll = menue->grab(erster).toImage().convertToFormat(QImage::Format_RGB32);
          return aufDemBildschirm(menue, erster) == soll;
        },
        3000));
    menue->close();
    // A plan's entry starts its kind; the kind's own entry is still there.
    QSignalSpy gewaehlt(p->Titelbild.data(), &TTitelbild::spielGewaehlt);
    p->Titelbild->wochenplanEintraege().front()->trigger();
    QCOMPARE(gewaehlt.count(), 1);
    QCOMPARE(gewaehlt.at(0).at(1).toInt(), 300);
    QVERIFY(p->Titelbild->aufgabenartEintrag(300)->isEnabled());
    // Greyed with its kind in a number range without it.
    p->Titelbild->zahlenbereichZeigen(2);
    QCOMPARE(p->Titelbild->wochenplanEintraege().front()->isEnabled(),
             p->Titelbild->aufgabenartEintrag(300)->isEnabled());

    // Mia has a plan of her own.
    p->einstellungen.spieler1Name = "Mia";
    QVERIFY(gelesen());
    QCOMPARE(menueTexte(spielstart()).mid(0, 2),
             (QStringList{"&große Zahlen teilen – Wochenplan", "--"}));
    QCOMPARE(p->Titelbild->fortschrittZeile(),
             QStringLiteral("große Zahlen teilen: übt noch (Ziel sicher)"));

    // The plan removed: the menu as it always was, no line left on the screen.
    server->sql("DELETE FROM wochenplaene");
    QVERIFY(gelesen());
    QCOMPARE(menueTexte(spielstart()), vorher);
    QVERIFY(p->Titelbild->fortschrittZeile().isEmpty());
    QVERIFY(QTest::qWaitFor(
        [this] { return pixelDerFarbe(fortschrittAufDemBildschirm(), farbe::kTitelText) == 0; },
        3000));
    server->sql(
        "SELECT zw_wochenplan_setzen('3a', '', current_date, current_date + 4, '{300,100}',"
        " '{0,0}', '{anzahl,anteil}', '{5,40}', '{0.9,0.8}', '{20,20}', '{sicher,sicher}');"
        " SELECT zw_wochenplan_setzen('3a', 'Mia', current_date, current_date + 4, '{410}',"
        " '{0}', '{stufe}', '{40}', '{0.9}', '{20}', '{sicher}')");
  }

  // Without a class, or with a class the server does not know, the title
  // window is as it always was; the server gone keeps what was read.
  void ohneKlasseOderServer() {
    programm("");
    wochenplanVerbinden(*p);
    QVERIFY(!p->Wochenplan);
    p.reset();
    programm("9z");
    const QStringList vorher = menueTexte(spielstart());
    wochenplanVerbinden(*p);
    QVERIFY(gelesen());
    QCOMPARE(menueTexte(spielstart()), vorher);
    p.reset();
    programm("3a");
    wochenplanVerbinden(*p);
    QVERIFY(gelesen());
    QCOMPARE(p->Titelbild->wochenplanEintraege().size(), size_t{2});
    server->anhalten();
    QVERIFY(gelesen());
    QCOMPARE(p->Titelbild->wochenplanEintraege().size(), size_t{2});
    server->starten();
  }
};

}  // namespace zw

QTEST_MAIN(zw::WochenplanTitelTest)
#include "test_wochenplan_titel.moc"
