// The windows on a screen with a scale factor of 2 (QT_SCALE_FACTOR=2, set by
// the test's environment): same layout as at 1, and the boards drawn with the
// screen's pixels, not enlarged afterwards.
#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include "app/programm.h"
#include "platform/anwendung.h"
#include "platform/modal.h"
#include "tests/windows/steuerelement.h"
#include "windows/spielfeld.h"
#include "windows/titelbild.h"

namespace zw {

using testhilfe::control;

namespace {

// Blocks of 2 x 2 image pixels that are not all alike: none in a picture that
// was drawn at half the size and enlarged.
int feineBloecke(const QImage& bild) {
  int n = 0;
  for (int y = 0; y + 1 < bild.height(); y += 2)
    for (int x = 0; x + 1 < bild.width(); x += 2) {
      const QRgb a = bild.pixel(x, y);
      n += bild.pixel(x + 1, y) != a || bild.pixel(x, y + 1) != a || bild.pixel(x + 1, y + 1) != a;
    }
  return n;
}

}  // namespace

class HochaufloesungTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    anwendungEinrichten(*qApp);
    modal::setMessageHandler([](const modal::Request&) { return modal::Answer::Ok; });
    QCOMPARE(qApp->primaryScreen()->devicePixelRatio(), 2.0);
  }

  void spielfensterScharfMitGleichemAufbau() {
    Programm p;
    p.einstellungen.spieler1Name = "Anna";
    p.einstellungen.spieler2Name = "Ben";
    p.einstellungen.spielart = TSpielart::MenschGegenMensch;
    p.partie.aufgabenartSetzen(100);
    Spielfenster f(p, QSize(1280, 800));
    f.show();
    f.aktivieren();
    f.StatusZeigen();
    QCoreApplication::processEvents();

    // The layout is the one of a 1280 x 800 screen, in the same units.
    QCOMPARE(f.size(), QSize(980 - 6, 590 - 28));
    QCOMPARE(control<PaintBox>(f, "BrettFlaeche")->geometry(),
             QRect(1, 1, 980 - 6 - 1, 590 - 28 - 1));
    const QImage& bild = control<PaintBox>(f, "BrettFlaeche")->image();
    QCOMPARE(bild.devicePixelRatio(), 2.0);
    QCOMPARE(bild.size(), control<PaintBox>(f, "BrettFlaeche")->size() * 2);

    // Cells sit where the board's geometry puts them: the middle of a free
    // cell is its colour, in the image's own pixels.
    const TPunkt m = ZellMitte(p.partie.brett().Zellen[5][5]);
    QCOMPARE(QColor(bild.pixel(2 * m.x, 2 * m.y)), farbe::kFrei);
    // Edges and text have detail finer than one pixel of the drawing.
    QVERIFY2(feineBloecke(bild) > 2000, qPrintable(QString::number(feineBloecke(bild))));

    // What the window shows is the image, pixel for pixel.
    const QImage gezeigt = control<PaintBox>(f, "BrettFlaeche")
                               ->grab()
                               .toImage()
                               .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(gezeigt.size(), bild.size());
    QVERIFY(gezeigt == bild.convertToFormat(QImage::Format_RGB32));

    // A click in the window's units still picks the cell under it.
    QTest::mouseClick(control<PaintBox>(f, "BrettFlaeche"), Qt::LeftButton, {}, QPoint(m.x, m.y));
    QCOMPARE(p.partie.brett().Zellen[5][5].Zustand, uint8_t(kGewaehlt));
    f.BEndeClick();
  }

  void titelbildScharf() {
    Programm p;
    TTitelbild t(p);
    t.show();
    t.neuMalen();
    QCOMPARE(t.flaeche()->size(), QSize(507, 271));
    QCOMPARE(t.flaeche()->image().size(), QSize(2 * 507, 2 * 271));
    QVERIFY(feineBloecke(t.flaeche()->image()) > 1000);
  }
};

}  // namespace zw

QTEST_MAIN(zw::HochaufloesungTest)
#include "test_hochaufloesung.moc"
