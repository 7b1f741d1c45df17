// The larger view on a screen of the size the test's platform gives: the
// program measures which factor fits before its application starts, as the
// program's own start does, and every window it shows lies on the screen.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/benutzerwahl.h"
#include "app/darstellung.h"
#include "app/programm.h"
#include "app/start.h"
#include "platform/anwendung.h"
#include "platform/bildschirm.h"
#include "platform/modal.h"
#include "tests/windows/steuerelement.h"
#include "windows/einstellungen.h"
#include "windows/korrektur.h"
#include "windows/lernstand.h"
#include "windows/spielfeld.h"
#include "windows/spielregeln.h"
#include "windows/titelbild.h"

namespace zw {

using testhilfe::control;

class BildschirmTest : public QObject {
  Q_OBJECT

  Programm p;

  static QString beschreibe(const QWidget* w) {
    const QRect r = w->frameGeometry();
    return QStringLiteral("%1: %2x%3 bei (%4, %5), frei %6x%7")
        .arg(w->windowTitle())
        .arg(r.width())
        .arg(r.height())
        .arg(r.x())
        .arg(r.y())
        .arg(w->screen()->availableGeometry().width())
        .arg(w->screen()->availableGeometry().height());
  }

 private slots:
  void initTestCase() {
    modal::setMessageHandler([](const modal::Request&) { return modal::Answer::Ok; });
    p.einstellungen.spieler1Name = "Anna";
    fensterErzeugen(p);
  }
  void cleanupTestCase() { fensterFreigeben(p); }

  // The factor chosen is the one this screen allows, and the settings
  // dialog names it.
  void faktorUndHinweis() {
    const double erwartet = qEnvironmentVariable("ZW_ERWARTETER_FAKTOR", "1").toDouble();
    QCOMPARE(aktuellerFaktor(), erwartet);
    const int prozent = static_cast<int>(std::lround(erwartet * 100));
    QCOMPARE(erlaubteProzent(p, aktuellerFaktor()), prozent);
    const QString hinweis = control<QLabel>(p.Einstell, "GrossHinweis")->text();
    if (prozent > 100)
      QCOMPARE(hinweis,
               QStringLiteral("Dieser Bildschirm erlaubt %1 %. Gilt ab dem nächsten Start.")
                   .arg(prozent));
    else
      QCOMPARE(hinweis, QStringLiteral("Dieser Bildschirm erlaubt keine größere Darstellung."));
  }

  // Every window as it is shown, at its largest (the settings dialog with
  // its list of found games), lies inside the screen's free area.
  void jedesFensterAufDemBildschirm() {
    control<RadioGroup>(p.Einstell, "SpielArt")->item(3)->click();
    control<QRadioButton>(p.Einstell, "ClientButton")->click();
    QVERIFY(control<QListWidget>(p.Einstell, "SpieleListe")->isVisibleTo(p.Einstell));
    QCOMPARE(p.Einstell->height(), TEinstell::kHoeheMitSpielen);
    const QList<QWidget*> fenster = {p.Titelbild, p.Einstell,    p.Spielfeld,
                                     p.Lernstand, p.Spielregeln, p.Korrektur};
    for (QWidget* w : fenster) {
      w->show();
      QVERIFY(QTest::qWaitForWindowExposed(w));
      const QRect frei = w->screen()->availableGeometry();
      QVERIFY2(frei.contains(w->frameGeometry()), qPrintable(beschreibe(w)));
      w->hide();
    }
  }

  // A window placed partly off the screen is moved onto it when shown; one
  // larger than the screen starts at its top-left corner.
  void fensterWirdAufDenBildschirmGeholt() {
    const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
    struct Fall {
      QRect rahmen;
      QPoint ziel;
    };
    const Fall faelle[] = {
        {{-95, 40, 300, 200}, {0, 40}},
        {{-74, -131, 300, 200}, {0, 0}},
        {{frei.right() - 100, frei.bottom() - 50, 300, 200},
         {frei.right() + 1 - 300, frei.bottom() + 1 - 200}},
        {{-10, -10, frei.width() + 50, frei.height() + 60}, {0, 0}},
        {{20, 30, 300, 200}, {20, 30}},
    };
    for (const Fall& f : faelle) QCOMPARE(aufBildschirm(f.rahmen, frei).topLeft(), f.ziel);
    QWidget w;
    w.setWindowTitle(QStringLiteral("Probe"));
    w.resize(400, 300);
    w.move(-120, -80);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY2(frei.contains(w.frameGeometry()), qPrintable(beschreibe(&w)));
  }
};

}  // namespace zw

int main(int argc, char** argv) {
  // The user keeps the larger view, in a settings place of the test's own.
  QTemporaryDir ort;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ort.path());
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(ort.path()));
  zw::BenutzerwahlSchreiben({zw::Staerke::Stark, true});
  qunsetenv("QT_SCALE_FACTOR");
  const auto einrichten = [](QApplication& a) { zw::anwendungEinrichten(a); };
  if (zw::grosseDarstellungMessen())
    zw::grosseDarstellungSetzen(zw::erlaubteProzentMessen(argc, argv, einrichten));
  QApplication app(argc, argv);
  einrichten(app);
  zw::fensterAufBildschirmHalten(app);
  zw::BildschirmTest test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}

#include "test_bildschirm.moc"
