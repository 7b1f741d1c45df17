// The drawing of cells and boards, checked pixel by pixel on a rendered image.
#include <QApplication>
#include <QtTest>

#include "platform/anwendung.h"
#include "windows/zeichnen.h"

namespace zw {

// Paints boards onto an in-memory image and compares single pixels with the expected colours. Each
// drawing slot fills an image with the ground colour, wraps it in a Canvas, takes the board from
// brett32, sets cell states and only then calls BrettZeichnen. The sample points are computed from
// the corners of the cells through mitte and schwerpunkt, so they follow the board's geometry
// instead of being fixed coordinates.
class ZeichnenTest : public QObject {
  Q_OBJECT

  static TBrett brett32() {
    TBrett b;
    b.Feldgroesse = 32;
    b.UrsprungX = -64;
    b.UrsprungY = -10;
    BrettAufbauen(b);
    return b;
  }
  static TPunkt mitte(TPunkt a, TPunkt b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }
  // The centroid lies inside the triangle whatever its shape, so the sample hits the filling and
  // not the outline.
  static TPunkt schwerpunkt(TPunkt a, TPunkt b, TPunkt c) {
    return {(a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3};
  }

 private slots:
  void initTestCase() { anwendungEinrichten(*qApp); }

  void zellenNachZustand() {
    QImage bild(1000, 530, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so it needs a fill before anything is compared.
    bild.fill(farbe::kGrund);
    Canvas canvas(&bild);
    TBrett b = brett32();
    b.Zellen[2][3].Zustand = 2;
    b.Zellen[4][4].Zustand = 3;
    b.Zellen[5][5].Zustand = 4;
    BrettZeichnen(b, canvas);
    const QColor dunkel = farbe::dunklerSchatten();
    const QColor hell = farbe::hell3D();
    struct Fall {
      // umriss is expected on the right and lower right sides, linksOben on the left and upper
      // right, oben on the upper left only.
      int r, c;
      QColor fuellung, umriss, linksOben, oben;
    };
    // Cell 1/1 keeps the state the board starts with and stands for a free cell. States 2, 3 and 4
    // must appear as selected, yellow and pink, and only the selected cell changes its edges, to
    // white and silver.
    const Fall faelle[] = {
        {1, 1, farbe::kFrei, dunkel, hell, farbe::kWeiss},
        {2, 3, farbe::kGewaehlt, farbe::kWeiss, farbe::kSilber, farbe::kSilber},
        {4, 4, farbe::kGelb, dunkel, hell, farbe::kWeiss},
        {5, 5, farbe::kPink, dunkel, hell, farbe::kWeiss},
    };
    for (const Fall& f : faelle) {
      // Corners run clockwise from the upper end of the left side: 1 is the top tip, 2 and 3 bound
      // the right side, 4 is the bottom tip, 5 the lower end of the left side.
      const auto& e = b.Zellen[f.r][f.c].Ecke;
      const auto px = [&](TPunkt p) { return bild.pixelColor(p.x, p.y); };
      const QByteArray wo = QByteArray::number(f.r) + "/" + QByteArray::number(f.c);
      QVERIFY2(px(ZellMitte(b.Zellen[f.r][f.c])) == f.fuellung, wo);
      QVERIFY2(px(mitte(e[2], e[3])) == f.umriss, wo);     // right side
      QVERIFY2(px(mitte(e[3], e[4])) == f.umriss, wo);     // lower right
      QVERIFY2(px(mitte(e[5], e[0])) == f.linksOben, wo);  // left side
      QVERIFY2(px(mitte(e[0], e[1])) == f.oben, wo);       // upper left
      QVERIFY2(px(mitte(e[1], e[2])) == f.linksOben, wo);  // upper right
    }
    // One light pixel at the upper right corner of a free cell only.
    QCOMPARE(bild.pixelColor(b.Zellen[1][1].Ecke[2].x, b.Zellen[1][1].Ecke[2].y), hell);
    // In the yellow and the selected cell this corner keeps the outline colour, dark and white
    // respectively.
    QCOMPARE(bild.pixelColor(b.Zellen[4][4].Ecke[2].x, b.Zellen[4][4].Ecke[2].y), dunkel);
    QCOMPARE(bild.pixelColor(b.Zellen[2][3].Ecke[2].x, b.Zellen[2][3].Ecke[2].y),
             QColor(farbe::kWeiss));
  }

  void randstreifen() {
    QImage bild(1000, 530, QImage::Format_RGB32);
    bild.fill(farbe::kGrund);
    Canvas canvas(&bild);
    TBrett b = brett32();
    BrettZeichnen(b, canvas);
    const auto& z = b.Zellen;
    const auto px = [&](TPunkt p) { return bild.pixelColor(p.x, p.y); };
    // Each strip triangle lies between cell k and its neighbour k + 1, so ten cells give nine per
    // side. Top and bottom rows border on yellow, the left and right columns on pink.
    for (int k = 1; k <= 9; ++k) {
      QCOMPARE(px(schwerpunkt(z[1][k].Ecke[1], z[1][k + 1].Ecke[1], z[1][k + 1].Ecke[0])),
               QColor(farbe::kGelb));
      QCOMPARE(px(schwerpunkt(z[10][k].Ecke[4], z[10][k + 1].Ecke[4], z[10][k + 1].Ecke[5])),
               QColor(farbe::kGelb));
      QCOMPARE(px(schwerpunkt(z[k][1].Ecke[5], z[k + 1][1].Ecke[0], z[k + 1][1].Ecke[5])),
               QColor(farbe::kPink));
      QCOMPARE(px(schwerpunkt(z[k][10].Ecke[2], z[k][10].Ecke[3], z[k + 1][10].Ecke[2])),
               QColor(farbe::kPink));
    }
    // Beyond the strips the ground stays.
    QCOMPARE(px({z[1][1].Ecke[1].x, z[1][1].Ecke[1].y - 3}), QColor(farbe::kGrund));
  }

  void aufgabeMittigAufGewaehlterFarbe() {
    QImage bild(1000, 530, QImage::Format_RGB32);
    bild.fill(farbe::kGrund);
    Canvas canvas(&bild);
    canvas.font = QFont(canvas.font);
    TBrett b = brett32();
    TZelle& zelle = b.Zellen[3][3];
    zelle.Zustand = kGewaehlt;
    BrettZeichnen(b, canvas);
    ZelleZeichnen(zelle, zelle.Ecke[0].x, zelle.Ecke[0].y, canvas, 32);
    // Comes after the cell is drawn, because filling the cell later would cover the text.
    AufgabeInZelle(zelle, QStringLiteral("6 x 9="), canvas);
    // The font set by AufgabeInZelle stays in the canvas, and the text measurements at the end
    // rely on it.
    QCOMPARE(canvas.font.pixelSize(), 11);
    const TPunkt m = ZellMitte(zelle);
    // Text pixels are dark, and the text box is centred on the cell centre.
    int links = 10000, rechts = -1;
    for (int x = zelle.Ecke[0].x; x <= zelle.Ecke[2].x; ++x)
      for (int y = m.y - 6; y <= m.y + 6; ++y)
        if (qGray(bild.pixel(x, y)) < 100) {
          links = std::min(links, x);
          rechts = std::max(rechts, x);
        }
    // Fails if no dark pixel was found, as links would still be 10000 and rechts -1.
    QVERIFY(rechts > links);
    QVERIFY(std::abs((links + rechts) / 2 - m.x) <= 2);
    // The upper left pixel of the centred text box must still show the selected colour, so the
    // text may not bring a background of its own.
    QCOMPARE(
        bild.pixelColor(m.x - canvas.textWidth("6 x 9=") / 2, m.y - canvas.textHeight("6") / 2),
        QColor(farbe::kGewaehlt));
  }
};

}  // namespace zw

QTEST_MAIN(zw::ZeichnenTest)
#include "test_zeichnen.moc"
