// The pictures of the correction window: for a table of tasks (every kind,
// every range, the largest and smallest numbers, negative and decimal ones)
// the picture is drawn and its dots, bars, plates, jumps and carries are
// counted as patches of their colours; the sentence a screen reader reads is
// compared. Then the correction window as it reaches the screen.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QtTest>
#include <deque>
#include <vector>

#include "platform/anwendung.h"
#include "tasks/rechenhilfe.h"
#include "windows/korrektur.h"
#include "windows/rechenhilfebild.h"

#include "tests/windows/bildschirm.h"

namespace zw {

namespace {

// The patches of exactly this colour (pixels joined by an edge).
int flecken(const QImage& bild, const QColor& farbe) {
  // One known format for every picture, whose alpha is then forced to opaque on both sides, so
  // that only red, green and blue are compared. The match is exact: blended pixels at a smoothed
  // edge belong to no patch.
  const QImage b = bild.convertToFormat(QImage::Format_RGB32);
  const QRgb ziel = farbe.rgb() | 0xff000000u;
  // One mark for each pixel, row by row at y * width + x.
  std::vector<char> gesehen(static_cast<size_t>(b.width() * b.height()), 0);
  int anzahl = 0;
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x) {
      const size_t i = static_cast<size_t>(y * b.width() + x);
      if (gesehen[i] || (b.pixel(x, y) | 0xff000000u) != ziel) continue;
      ++anzahl;
      // A pixel not seen before starts a new patch; the queue then spreads over all its neighbours
      // of the same colour, so the outer loops don't count them again. Diagonal neighbours are not
      // joined: two pixels touching only at a corner are two patches.
      std::deque<QPoint> offen{QPoint(x, y)};
      gesehen[i] = 1;
      while (!offen.empty()) {
        const QPoint p = offen.front();
        offen.pop_front();
        for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
          const QPoint n = p + d;
          // Must come before the index is computed: x = -1 would otherwise land on the last pixel
          // of the row above.
          if (!b.rect().contains(n)) continue;
          const size_t k = static_cast<size_t>(n.y() * b.width() + n.x());
          if (gesehen[k] || (b.pixel(n) | 0xff000000u) != ziel) continue;
          // Marked on entering the queue, not on leaving it, so a pixel reached from two sides is
          // queued once.
          gesehen[k] = 1;
          offen.push_back(n);
        }
      }
    }
  return anzahl;
}

}  // namespace

class RechenhilfeTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { anwendungEinrichten(*qApp); }

  void bilder_data() {
    QTest::addColumn<QString>("aufgabe");
    QTest::addColumn<QString>("loesung");
    QTest::addColumn<int>("bild");
    // Patches of the first colour, the second, the jumps' (and carries')
    // dark blue.
    QTest::addColumn<int>("erste");
    QTest::addColumn<int>("zweite");
    QTest::addColumn<int>("sprung");
    QTest::addColumn<QString>("satz");
    const int zwanzig = int(Bildart::Zwanzigerfeld), stangen = int(Bildart::Zehnerstangen),
              strahl = int(Bildart::Zahlenstrahl), null = int(Bildart::ZahlenstrahlMitNull),
              punkte = int(Bildart::Punktefeld), tafel = int(Bildart::Stellenwerttafel);
    // Adds one row; the order of the values must be that of the columns above. The name is also
    // the file name when the pictures are saved.
    auto fall = [](const char* name, const char* a, const char* l, int b, int e, int z, int s,
                   const char* satz) {
      QTest::newRow(name) << QString::fromUtf8(a) << QString::fromUtf8(l) << b << e << z << s
                          << QString::fromUtf8(satz);
    };
    // Addition and subtraction up to 20.
    fall("8+5", "8+5=", "13", zwanzig, 8, 5, 0, "8 + 5: 8 Punkte und 5 Punkte sind 13");
    // One dot: the sentence needs the singular, "1 Punkt sind".
    fall("kleinste 5+1", "5+1=", "6", zwanzig, 5, 1, 0, "5 + 1: 5 Punkte und 1 Punkt sind 6");
    fall("volles Feld 15+5", "15+5=", "20", zwanzig, 15, 5, 0,
         "15 + 5: 15 Punkte und 5 Punkte sind 20");
    // In a subtraction the first colour counts what is left and the second what is taken away: 8 +
    // 5 are the 13 dots at the start.
    fall("13-5", "13-5=", "8", zwanzig, 8, 5, 0, "13 - 5: von 13 Punkten 5 weg, es bleiben 8");
    fall("20-17", "20-17=", "3", zwanzig, 3, 17, 0, "20 - 17: von 20 Punkten 17 weg, es bleiben 3");
    // Up to 100 and 1000: the empty number line.
    fall("36+7", "36+7=", "43", strahl, 1, 0, 2, "36 + 7: erst 4 bis 40, dann 3 bis 43");
    // The tens jump first, then the ones are split at the next ten: 36 + 20 = 56, + 4 = 60, + 3 =
    // 63, three jumps.
    fall("36+27", "36+27=", "63", strahl, 1, 0, 3,
         "36 + 27: erst 20 bis 56, dann 4 bis 60, dann 3 bis 63");
    // 32 + 5 stays below 40, so nothing is split.
    fall("32+5", "32+5=", "37", strahl, 1, 0, 1, "32 + 5: in einem Sprung 5 bis 37");
    fall("43-7", "43-7=", "36", strahl, 1, 0, 2, "43 - 7: erst 3 bis 40, dann 4 bis 36");
    // 99 - 90 = 9, then 9 - 8 = 1: the ones cross no ten, so two jumps are enough.
    fall("größte 99-98", "99-98=", "1", strahl, 1, 0, 2, "99 - 98: erst 90 bis 9, dann 8 bis 1");
    // Hundreds, tens, then the ones split at 620: 200 + 70 + 5 + 3 = 278, four jumps.
    fall("bis 1000 345+278", "345+278=", "623", strahl, 1, 0, 4,
         "345 + 278: erst 200 bis 545, dann 70 bis 615, dann 5 bis 620, dann 3 bis 623");
    fall("bis 1000 994+5", "994+5=", "999", strahl, 1, 0, 1, "994 + 5: in einem Sprung 5 bis 999");
    // Whole tens: bars and hundred plates.
    fall("10+10", "10+10=", "20", stangen, 1, 1, 0,
         "10 + 10: 1 Zehner und 1 Zehner sind 2 Zehner, also 20");
    // 370 is 3 plates and 7 bars, 450 is 4 plates and 5 bars. Each number keeps its own pieces;
    // the 12 bars are not changed into another plate.
    fall("370+450", "370+450=", "820", stangen, 3 + 7, 4 + 5, 0,
         "370 + 450: 37 Zehner und 45 Zehner sind 82 Zehner, also 820");
    // The first colour shows the rest, 940, as 9 plates and 4 bars; the second shows the one bar
    // taken away.
    fall("950-10", "950-10=", "940", stangen, 9 + 4, 1, 0,
         "950 - 10: 95 Zehner weniger 1 Zehner sind 94 Zehner, also 940");
    // Integers: the number line through 0.
    fall("-17+(-37)", "-17+(-37)=", "-54", null, 1, 0, 1,
         "-17 + (-37): von -17 um 37 nach links bis -54");
    // A way across 0 is split there: 5 to reach 0, then the remaining 7.
    fall("-5+12", "-5+12=", "7", null, 1, 0, 2,
         "-5 + 12: von -5 erst um 5 nach rechts bis 0, dann um 7 nach rechts bis 7");
    fall("-49+50", "-49+50=", "1", null, 1, 0, 2,
         "-49 + 50: von -49 erst um 49 nach rechts bis 0, dann um 1 nach rechts bis 1");
    // Taking away a negative number goes to the right; -99 + 98 ends at -1, short of 0, so it
    // stays one jump.
    fall("-99-(-98)", "-99-(-98)=", "-1", null, 1, 0, 1,
         "-99 - (-98): von -99 um 98 nach rechts bis -1");
    fall("-99-98", "-99-98=", "-197", null, 1, 0, 1, "-99 - 98: von -99 um 98 nach links bis -197");
    // Decimals: the place-value chart with its carries.
    fall("2,75+1,5", "2,75+1,5=", "4,25", tafel, 1, 1, 1,
         "2,75 + 1,5 in der Stellenwerttafel: 2,75 + 1,50, Komma unter Komma, 1 Übertrag, Ergebnis "
         "4,25");
    // Hundredths 9 + 1, tenths 9 + 0 + 1 and ones 9 + 0 + 1 each make 10, hence three carries. The
    // result is written 10, without decimal zeros.
    fall("9,99+0,01", "9,99+0,01=", "10", tafel, 1, 1, 3,
         "9,99 + 0,01 in der Stellenwerttafel: 9,99 + 0,01, Komma unter Komma, 3 Überträge, "
         "Ergebnis 10");
    fall("kleinste 0,001+0,002", "0,001+0,002=", "0,003", tafel, 1, 1, 0,
         "0,001 + 0,002 in der Stellenwerttafel: 0,001 + 0,002, Komma unter Komma, kein Übertrag, "
         "Ergebnis 0,003");
    // 5,2 is filled up to 5,20. Hundredths 0 - 5 borrow, and tenths 2 - 3 - 1 borrow again;
    // borrowings count as carries.
    fall("5,2-1,35", "5,2-1,35=", "3,85", tafel, 1, 1, 2,
         "5,2 - 1,35 in der Stellenwerttafel: 5,20 - 1,35, Komma unter Komma, 2 Überträge, "
         "Ergebnis 3,85");
    // With different signs the chart subtracts the smaller amount from the larger, 2,50 - 1,25,
    // and the result takes the minus. Only the hundredths, 0 - 5, borrow.
    fall("-2,5+1,25", "-2,5+1,25=", "-1,25", tafel, 1, 1, 1,
         "-2,5 + 1,25 in der Stellenwerttafel: 2,50 - 1,25, Komma unter Komma, 1 Übertrag, "
         "Ergebnis -1,25");
    // Tenths 6 + 4 and ones 7 + 5 + 1 carry; tens 8 + 0 + 1 = 9 do not.
    fall("bis 1000 987,6+5,4", "987,6+5,4=", "993", tafel, 1, 1, 2,
         "987,6 + 5,4 in der Stellenwerttafel: 987,6 + 5,4, Komma unter Komma, 2 Überträge, "
         "Ergebnis 993");
    // The 1x1 and division: dot arrays.
    fall("7 x 8", "7 x 8=", "56", punkte, 56, 0, 0,
         "7 x 8: 7 Reihen mit je 8 Punkten, zusammen 56");
    fall("kleinste 1 x 2", "1 x 2=", "2", punkte, 2, 0, 0,
         "1 x 2: 1 Reihe mit je 2 Punkten, zusammen 2");
    fall("10 x 11", "10 x 11=", "110", punkte, 110, 0, 0,
         "10 x 11: 10 Reihen mit je 11 Punkten, zusammen 110");
    // The most dots in the table: 100 rows within the 640 units of height checked below leave at
    // most 6.4 for a row, and still no two dots may touch.
    fall("bis 100: 100 x 11", "100 x 11=", "1100", punkte, 1100, 0, 0,
         "100 x 11: 100 Reihen mit je 11 Punkten, zusammen 1100");
    // The array shows the digits without the comma, 7 x 8 = 56; the sentence puts the comma back
    // for 5,6.
    fall("0,7 x 8", "0,7 x 8=", "5,6", punkte, 56, 0, 0,
         "0,7 x 8: 7 Reihen mit je 8 Punkten, zusammen 56, also 5,6");
    fall("-7 x (-8)", "-7 x (-8)=", "56", punkte, 56, 0, 0,
         "-7 x (-8): 7 Reihen mit je 8 Punkten, zusammen 56");
    // Dots can't show a sign, so the array is that of 7 x 8 and only the sentence carries the
    // minus.
    fall("-7 x 8", "-7 x 8=", "-56", punkte, 56, 0, 0,
         "-7 x 8: 7 Reihen mit je 8 Punkten, zusammen 56, also -56");
    // In a division whole rows are shared between the two colours: 4 rows of 6 give 12 and 12.
    fall("24 : 6", "24 : 6=", "4", punkte, 12, 12, 0,
         "24 : 6 — wie viele Sechser sind 24? 4 Reihen mit je 6 Punkten");
    // An odd number of rows gives the first colour one more: 10 x 11 = 110 and 9 x 11 = 99.
    fall("größte 209 : 11", "209 : 11=", "19", punkte, 110, 99, 0,
         "209 : 11 — wie viele Elfer sind 209? 19 Reihen mit je 11 Punkten");
    // Counted in tenths: 24 dots in rows of 6 make 4 rows, which stand for 0,4.
    fall("2,4 : 6", "2,4 : 6=", "0,4", punkte, 12, 12, 0,
         "2,4 : 6 — wie viele Sechser sind 24? 4 Reihen mit je 6 Punkten, also 0,4");
    fall("-24 : 6", "-24 : 6=", "-4", punkte, 12, 12, 0,
         "-24 : 6 — wie viele Sechser sind 24? 4 Reihen mit je 6 Punkten, also -4");
  }

  void bilder() {
    QFETCH(QString, aufgabe);
    QFETCH(QString, loesung);
    QFETCH(int, bild);
    QFETCH(int, erste);
    QFETCH(int, zweite);
    QFETCH(int, sprung);
    QFETCH(QString, satz);
    const auto h = RechenhilfeFuer(aufgabe.toStdString(), loesung.toStdString());
    // Checked before it is dereferenced: a task without a picture would give an empty result.
    QVERIFY(h);
    QCOMPARE(int(h->bild), bild);
    QCOMPARE(QString::fromStdString(h->satz), satz);
    // The counts must be the same on a screen with double pixel density, while the size limit
    // holds in logical units, hence the division by the ratio.
    for (const qreal verhaeltnis : {1.0, 2.0}) {
      const QImage b = RechenhilfeBild(*h, verhaeltnis);
      QVERIFY(!b.isNull());
      QCOMPARE(flecken(b, rechenhilfefarbe::kErste), erste);
      QCOMPARE(flecken(b, rechenhilfefarbe::kZweite), zweite);
      QCOMPARE(flecken(b, rechenhilfefarbe::kSprung), sprung);
      // Smaller than a small screen.
      QVERIFY(b.width() / verhaeltnis <= 1000 && b.height() / verhaeltnis <= 640);
    }
    // Unset or empty, the variable saves nothing; otherwise each row writes one picture named
    // after its tag.
    const QString ordner = qEnvironmentVariable("ZW_RECHENHILFE_BILDER");
    if (!ordner.isEmpty())
      RechenhilfeBild(*h).save(QDir(ordner).filePath(QString::fromUtf8(QTest::currentDataTag()) +
                                                     QStringLiteral(".png")));
  }

  // The correction window as it reaches the screen: with the tick the
  // picture below the unchanged texts, its sentence for the screen reader;
  // without it the window as it always was; a tall picture made smaller so
  // that the window fits the screen's free area.
  void korrekturfenster() {
    // The window gets a pointer, so the settings are declared first and outlive it. Later changes
    // to this object are meant to take effect with the next setzeText.
    Einstellungen einstellungen;
    Korrekturfenster k;
    k.einstellungenSetzen(&einstellungen);
    k.setzeText(QStringLiteral("36+7= 43"));
    // The size without a picture, against which the window is measured with the tick and again
    // after it is removed.
    const QSize ohne = k.size();
    QCOMPARE(k.findChild<QPushButton*>(QStringLiteral("SchliessenKnopf"))->y(), 78);

    einstellungen.rechenhilfe = true;
    // The same text once more, so that any difference comes from the setting alone.
    k.setzeText(QStringLiteral("36+7= 43"));
    QCOMPARE(k.findChild<QLabel*>(QStringLiteral("Ueberschrift"))->text(),
             QStringLiteral("   So wird die Aufgabe richtig gelöst:   "));
    QCOMPARE(k.findChild<QLabel*>(QStringLiteral("Loesungszeile"))->text(),
             QStringLiteral("36+7= 43"));
    auto* bild = k.findChild<QLabel*>(QStringLiteral("Rechenhilfe"));
    // The window is not shown yet, so isVisible() would be false; isVisibleTo asks whether the
    // label would show along with it.
    QVERIFY(bild->isVisibleTo(&k));
    QCOMPARE(bild->accessibleDescription(), QStringLiteral("36 + 7: erst 4 bis 40, dann 3 bis 43"));
    QVERIFY(k.height() > ohne.height());
    QVERIFY(k.findChild<QPushButton*>(QStringLiteral("SchliessenKnopf"))->y() >
            bild->geometry().bottom());
    k.show();
    QVERIFY(QTest::qWaitForWindowExposed(&k));
    QImage schirm;
    // Grabs the screen anew on every try until both jumps, 4 to 40 and 3 to 43, are there. The
    // last grab stays in schirm for the next check; the inner brackets keep the comma from
    // splitting the macro's argument.
    QTRY_VERIFY(
        (schirm = testhilfe::bildschirmBild(&k), flecken(schirm, rechenhilfefarbe::kSprung) == 2));
    QCOMPARE(flecken(schirm, rechenhilfefarbe::kErste), 1);

    // Without the tick the picture goes, and the window is as before.
    einstellungen.rechenhilfe = false;
    k.setzeText(QStringLiteral("36+7= 43"));
    QCOMPARE(k.size(), ohne);
    // Polled as well, because the screen may still show the old picture for a moment after the
    // text is set.
    QTRY_COMPARE(flecken(testhilfe::bildschirmBild(&k), rechenhilfefarbe::kSprung), 0);
    k.hide();

    // 100 rows of dots are taller than the screen leaves.
    einstellungen.rechenhilfe = true;
    k.setzeText(QStringLiteral("100 x 11= 1100"));
    k.show();
    QVERIFY(QTest::qWaitForWindowExposed(&k));
    // Asked only once the window is exposed, as the frame with its title bar is part of what must
    // fit.
    const QRect frei = k.screen()->availableGeometry();
    QVERIFY2(frei.contains(k.frameGeometry()), qPrintable(QStringLiteral("%1x%2 in %3x%4")
                                                              .arg(k.frameGeometry().width())
                                                              .arg(k.frameGeometry().height())
                                                              .arg(frei.width())
                                                              .arg(frei.height())));
    QVERIFY(bild->isVisibleTo(&k));
    // More than none is enough here: in a picture made smaller, dots may blend and their exact
    // number is not kept.
    QTRY_VERIFY(flecken(testhilfe::bildschirmBild(&k), rechenhilfefarbe::kErste) > 0);

    // With ZW_RECHENHILFE_BILDER=folder the README's screenshots.
    const QString ordner = qEnvironmentVariable("ZW_RECHENHILFE_BILDER");
    if (ordner.isEmpty()) return;
    for (const auto& [text, datei] :
         {std::pair{"8+5= 13", "korrektur_zwanzigerfeld.png"},
          std::pair{"36+7= 43", "korrektur_zahlenstrahl.png"},
          std::pair{"24 : 6= 4", "korrektur_punktefeld.png"},
          std::pair{"2,75+1,5= 4,25", "korrektur_stellenwerttafel.png"}}) {
      // The window is still open with the tick set, so each text brings its own picture. It is
      // painted at once, and the short wait lets pending events run before the screen is grabbed.
      k.setzeText(QString::fromUtf8(text));
      k.repaint();
      QTest::qWait(50);
      testhilfe::bildschirmBild(&k).save(QDir(ordner).filePath(QString::fromUtf8(datei)));
    }
  }
};

}  // namespace zw

// Makes the application object and runs the private slots in order. The moc file is included below
// because the class with Q_OBJECT is defined in this source file, not in a header.
QTEST_MAIN(zw::RechenhilfeTest)
#include "test_rechenhilfe.moc"
