// "Wer spielt?" as a child sees it: the window within the screen's available
// area for any number of names (pages of buttons, long names elided), the
// focus mark on the screen as soon as letters are typed, a blank inside a
// typed name, a taken name and the computer's "PC" that Enter does not take,
// and the German order of the names.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>
#include <set>

#include "lernstand/klassenliste.h"
#include "platform/anwendung.h"
#include "tests/windows/bildschirm.h"
#include "tests/windows/steuerelement.h"
#include "windows/werspielt.h"

namespace zw {

using testhilfe::control;

namespace {

std::vector<std::string> kinder(int anzahl) {
  std::vector<std::string> namen;
  for (int i = 1; i <= anzahl; ++i) namen.push_back("Kind " + std::to_string(i));
  return namen;
}

// What the screen shows of a control of the window.
QImage aufDemBildschirm(const QWidget* w) {
  const QImage bild = testhilfe::bildschirmBild(w);
  if (bild.isNull()) return {};
  const QRect r(w->mapTo(w->window(), QPoint(0, 0)), w->size());
  // Device pixels per window pixel (2 at a scale factor of 2).
  const qreal f = static_cast<qreal>(bild.width()) / w->window()->width();
  return bild.copy(QRect((r.topLeft() * f), r.size() * f));
}

QStringList alleNamenSeiteFuerSeite(TWerSpielt& w) {
  QStringList namen;
  for (int s = 0; s < w.seiten(); ++s) {
    w.seiteZeigen(s);
    for (QPushButton* k : w.knoepfe()) namen << k->accessibleName();
  }
  w.seiteZeigen(0);
  return namen;
}

}  // namespace

class WerSpieltFensterTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { anwendungEinrichten(*qApp); }

  // However many names: the window and every button of it lie within the
  // screen's available area, "Abbrechen" too; each name is on exactly one
  // page, in order. 100,000 names are a matter of pages.
  void passtAufDenBildschirm_data() {
    QTest::addColumn<int>("anzahl");
    for (int n : {1, 5, 40, 500, 100000}) QTest::addRow("%d Namen", n) << n;
  }
  void passtAufDenBildschirm() {
    QFETCH(int, anzahl);
    TWerSpielt w;
    w.fragen(kinder(anzahl), {QStringLiteral("1. Spieler (gelb)")});
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QRect frei = w.screen()->availableGeometry();
    QVERIFY2(frei.contains(w.frameGeometry()),
             qPrintable(QStringLiteral("Fenster %1x%2+%3+%4, Bildschirm %5x%6")
                            .arg(w.frameGeometry().width())
                            .arg(w.frameGeometry().height())
                            .arg(w.frameGeometry().x())
                            .arg(w.frameGeometry().y())
                            .arg(frei.width())
                            .arg(frei.height())));
    const QRect fenster = w.rect();
    for (QWidget* k : std::initializer_list<QWidget*>{control<QPushButton>(w, "Abbrechen")})
      QVERIFY(fenster.contains(QRect(k->mapTo(&w, QPoint(0, 0)), k->size())));
    for (QPushButton* k : w.knoepfe()) {
      QVERIFY(fenster.contains(QRect(k->mapTo(&w, QPoint(0, 0)), k->size())));
      QVERIFY(k->height() >= 40);
    }
    const int proSeite = static_cast<int>(w.knoepfe().size());
    QCOMPARE(w.seiten(), (anzahl + proSeite - 1) / proSeite);
    QCOMPARE(control<QPushButton>(w, "Weiter")->isVisible(), w.seiten() > 1);
    if (anzahl <= 500) {
      const QStringList namen = alleNamenSeiteFuerSeite(w);
      QCOMPARE(namen.size(), anzahl);
      QCOMPARE(static_cast<int>(std::set<QString>(namen.begin(), namen.end()).size()), anzahl);
      // Numbers in names in the order of their value.
      QCOMPARE(namen.front(), QStringLiteral("Kind 1"));
      if (anzahl >= 40) QCOMPARE(namen[9], QStringLiteral("Kind 10"));
    }
    // A page further, and back.
    if (w.seiten() > 1) {
      QTest::keyClick(w.focusWidget(), Qt::Key_PageDown);
      QCOMPARE(w.seite(), 1);
      QTest::mouseClick(control<QPushButton>(w, "Zurueck"), Qt::LeftButton);
      QCOMPARE(w.seite(), 0);
    }
    w.close();
  }

  // A long name ends in "…" inside its button; the whole name is its
  // accessible name and tip.
  void langerNameGekuerzt() {
    const std::string lang = "Maximiliane Theresia Alexandra von Hohenzollern-Sigmaringen";
    TWerSpielt w;
    w.fragen({lang, "Ben"}, {QStringLiteral("1. Spieler (gelb)")});
    QPushButton* k = w.knopf(QString::fromStdString(lang));
    QVERIFY(k);
    QVERIFY2(k->text().endsWith(QChar(0x2026)), qPrintable(k->text()));
    QVERIFY(k->fontMetrics().horizontalAdvance(k->text()) <= k->width());
    QCOMPARE(k->accessibleName(), QString::fromStdString(lang));
    QCOMPARE(k->toolTip(), QString::fromStdString(lang));
    QCOMPARE(w.knopf(QStringLiteral("Ben"))->text(), QStringLiteral("Ben"));
    w.close();
  }

  // The button the letters typed lead to shows the focus mark on the
  // screen at once, not only after Tab.
  void fokusMarkeSofort() {
    TWerSpielt w;
    w.fragen({"Anna", "Ben", "Lena", "Tom"}, {QStringLiteral("1. Spieler (gelb)")});
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QPushButton* lena = w.knopf(QStringLiteral("Lena"));
    QTRY_VERIFY(!aufDemBildschirm(lena).isNull());
    const QImage vorher = aufDemBildschirm(lena);
    QTest::keyClicks(w.focusWidget(), QStringLiteral("le"));
    QCOMPARE(w.focusWidget(), lena);
    QVERIFY(lena->hasFocus());
    QTRY_VERIFY2(aufDemBildschirm(lena) != vorher, "no focus mark on the screen");
    w.close();
  }

  // While letters are typed a blank belongs to the name: "kind 499" finds
  // "Kind 499", not the first "Kind 4…"; Enter takes it, Space without
  // letters typed takes the button in focus.
  void leerzeichenImNamen() {
    TWerSpielt w;
    QSignalSpy gewaehlt(&w, &TWerSpielt::gewaehlt);
    w.fragen(kinder(600), {QStringLiteral("1. Spieler (gelb)")});
    QTest::keyClicks(w.focusWidget(), QStringLiteral("kind 499"));
    QCOMPARE(w.suche(), QStringLiteral("kind 499"));
    QVERIFY(w.focusWidget());
    QCOMPARE(w.focusWidget()->accessibleName(), QStringLiteral("Kind 499"));
    QCOMPARE(gewaehlt.count(), 0);
    QTest::keyClick(w.focusWidget(), Qt::Key_Return);
    QCOMPARE(gewaehlt.count(), 1);
    QCOMPARE(gewaehlt[0][0].toStringList(), QStringList{"Kind 499"});

    w.fragen({"Anna", "Ben"}, {QStringLiteral("1. Spieler (gelb)")});
    QTest::keyClick(w.focusWidget(), Qt::Key_Space);
    QCOMPARE(gewaehlt.count(), 2);
    QCOMPARE(gewaehlt[1][0].toStringList(), QStringList{"Anna"});
  }

  // The second child types the first one's name: Enter takes nobody and the
  // message says why; the computer's "PC" from a list kept elsewhere is
  // shown, cannot be clicked, typed or taken, and the message says why.
  void vergebenerNameUndPC() {
    TWerSpielt w;
    QSignalSpy gewaehlt(&w, &TWerSpielt::gewaehlt);
    w.fragen({"Tom", "Tim", "Lena"},
             {QStringLiteral("1. Spieler (gelb)"), QStringLiteral("2. Spieler (pink)")});
    QTest::mouseClick(w.knopf(QStringLiteral("Tom")), Qt::LeftButton);
    QTest::keyClicks(w.focusWidget(), QStringLiteral("tom"));
    QTest::keyClick(w.focusWidget() ? w.focusWidget() : &w, Qt::Key_Return);
    QCOMPARE(gewaehlt.count(), 0);
    QVERIFY(w.isVisible());
    QVERIFY2(control<QLabel>(w, "Meldung")->text().contains(QStringLiteral("„Tom“")) &&
                 control<QLabel>(w, "Meldung")->text().contains(QStringLiteral("schon gewählt")),
             qPrintable(control<QLabel>(w, "Meldung")->text()));
    QVERIFY(control<QLabel>(w, "Meldung")->isVisible());
    // Backspace and another name: that one is taken.
    for (int i = 0; i < 2; ++i)
      QTest::keyClick(w.focusWidget() ? w.focusWidget() : &w, Qt::Key_Backspace);
    QTest::keyClicks(w.focusWidget() ? w.focusWidget() : &w, QStringLiteral("i"));
    QCOMPARE(w.focusWidget(), w.knopf(QStringLiteral("Tim")));
    QTest::keyClick(w.focusWidget(), Qt::Key_Return);
    QCOMPARE(gewaehlt.count(), 1);
    QCOMPARE(gewaehlt[0][0].toStringList(), (QStringList{"Tom", "Tim"}));

    w.fragen({"PC", "Anna", "pc "}, {QStringLiteral("1. Spieler (gelb)")});
    QCOMPARE(w.knoepfe().size(), size_t{3});
    QPushButton* pc = w.knopf(QStringLiteral("PC"));
    QVERIFY(pc && pc->isVisible() && !pc->isEnabled());
    QCOMPARE(pc->accessibleDescription(), QStringLiteral("So heißt der Computer."));
    QVERIFY(
        control<QLabel>(w, "Meldung")->text().contains(QStringLiteral("So heißt der Computer.")));
    QTest::mouseClick(pc, Qt::LeftButton);
    QTest::keyClicks(w.focusWidget() ? w.focusWidget() : &w, QStringLiteral("pc"));
    QTest::keyClick(w.focusWidget() ? w.focusWidget() : &w, Qt::Key_Return);
    QCOMPARE(gewaehlt.count(), 1);
    QVERIFY(w.isVisible());
    QVERIFY(control<QLabel>(w, "Meldung")->text().contains(QStringLiteral("„PC“")));
    w.close();
  }

  // German order: "Łukasz" beside "Lukas", "Ärne" beside "Arne".
  void deutscheReihenfolge() {
    TWerSpielt w;
    w.fragen({"Zoë", "Łukasz", "Lukas", "Ärne", "Bea", "Arne", "Mia"},
             {QStringLiteral("1. Spieler (gelb)")});
    QCOMPARE(alleNamenSeiteFuerSeite(w),
             (QStringList{"Arne", "Ärne", "Bea", "Lukas", "Łukasz", "Mia", "Zoë"}));
    w.close();
  }

  // Escape: no one chosen, and the window it was asked from has the focus
  // again.
  void escapeGibtFokusZurueck() {
    QWidget herkunft;
    herkunft.setGeometry(100, 100, 300, 200);
    herkunft.show();
    QVERIFY(QTest::qWaitForWindowActive(&herkunft));
    TWerSpielt w;
    QSignalSpy abgebrochen(&w, &TWerSpielt::abgebrochen);
    w.fragen({"Anna", "Ben"}, {QStringLiteral("1. Spieler (gelb)")});
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(w.focusWidget(), Qt::Key_Escape);
    QCOMPARE(abgebrochen.count(), 1);
    QTRY_COMPARE(QApplication::activeWindow(), &herkunft);
  }

  // A screen reader announces the window as a dialog with its title.
  void alsDialogGemeldet() {
    TWerSpielt w;
    w.fragen({"Anna"}, {QStringLiteral("1. Spieler (gelb)")});
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(&w);
    QVERIFY(i);
    QCOMPARE(i->role(), QAccessible::Dialog);
    QCOMPARE(i->text(QAccessible::Name), QStringLiteral("Wer spielt?"));
    w.close();
  }

  // A school's 24 classes: their buttons in the order given (not sorted),
  // each on one page, inside the screen's available area; a class chosen
  // shows its children, "Andere Klasse" (inside the window too) the classes
  // again, and the choice reports the class.
  void klassenPassenUndFuehrenZuDenNamen() {
    std::vector<TWerSpielt::Klasse> klassen;
    QStringList reihenfolge;
    for (int stufe = 4; stufe >= 1; --stufe)
      for (const char* zug : {"a", "b", "c", "d", "e", "f"}) {
        const QString name = QString::number(stufe) + QLatin1String(zug);
        klassen.push_back({name, kinder(25)});
        reihenfolge << name;
      }
    klassen[5].namen = {"Zoe", "Ali"};
    TWerSpielt w;
    QSignalSpy gewaehlt(&w, &TWerSpielt::gewaehlt);
    w.fragenInKlassen(klassen, {QStringLiteral("1. Spieler (gelb)")});
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(w.klassenWahl());
    QCOMPARE(alleNamenSeiteFuerSeite(w), reihenfolge);
    QVERIFY(w.screen()->availableGeometry().contains(w.frameGeometry()));
    for (QPushButton* k : w.knoepfe()) {
      QVERIFY(w.rect().contains(QRect(k->mapTo(&w, QPoint(0, 0)), k->size())));
      QVERIFY(k->isEnabled());
    }
    QTest::keyClicks(w.focusWidget(), QStringLiteral("4f"));
    QTRY_VERIFY(!aufDemBildschirm(w.knopf(QStringLiteral("4f"))).isNull());
    QTest::keyClick(w.focusWidget(), Qt::Key_Return);
    QVERIFY(!w.klassenWahl());
    QCOMPARE(w.namen(), (std::vector<QString>{QStringLiteral("Ali"), QStringLiteral("Zoe")}));
    auto* andere = control<QPushButton>(w, "AndereKlasse");
    QVERIFY(andere->isVisible());
    QVERIFY(w.rect().contains(QRect(andere->mapTo(&w, QPoint(0, 0)), andere->size())));
    QVERIFY(w.screen()->availableGeometry().contains(w.frameGeometry()));
    QTest::mouseClick(andere, Qt::LeftButton);
    QVERIFY(w.klassenWahl());
    QCOMPARE(w.klasse(), QString());
    QTest::keyClicks(w.focusWidget(), QStringLiteral("1a"));
    QTest::keyClick(w.focusWidget(), Qt::Key_Return);
    QTest::keyClicks(w.focusWidget(), QStringLiteral("kind 7"));
    QTest::keyClick(w.focusWidget(), Qt::Key_Return);
    QCOMPARE(gewaehlt.size(), 1);
    QCOMPARE(gewaehlt[0][0].toStringList(), QStringList{"Kind 7"});
    QCOMPARE(w.klasse(), QStringLiteral("1a"));
  }
};

}  // namespace zw

QTEST_MAIN(zw::WerSpieltFensterTest)
#include "test_werspielt.moc"
