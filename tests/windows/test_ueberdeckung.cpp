// Labels and shapes lie beneath the controls they overlap, in every window of
// the program, and such a control is drawn whole (its own background).
#include <QCheckBox>
#include <QImage>
#include <QtTest>
#include <memory>

#include "app/programm.h"
#include "app/start.h"
#include "platform/anwendung.h"
#include "platform/modal.h"
#include "platform/steuerelemente.h"
#include "tests/windows/steuerelement.h"
#include "windows/einstellungen.h"
#include "windows/korrektur.h"
#include "windows/spielfeld.h"
#include "windows/titelbild.h"

namespace zw {

using testhilfe::control;

class UeberdeckungTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Programm> p;

  // Every pair of a label or shape and a control of one parent that overlap.
  static void pruefeFenster(QWidget* fenster, QStringList& fehler) {
    const QList<QWidget*> kinder = fenster->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (int m = 0; m < kinder.size(); ++m) {
      if (!aufDemElternteilGemalt(kinder[m])) continue;
      for (QWidget* steuer : kinder) {
        if (!eigenesFenster(steuer) || !steuer->geometry().intersects(kinder[m]->geometry()))
          continue;
        // children() lists the widgets from the bottom of the stack up.
        const QObjectList reihe = fenster->children();
        if (reihe.indexOf(steuer) < reihe.indexOf(kinder[m]) || !steuer->autoFillBackground())
          fehler << QStringLiteral("%1 über %2 in %3")
                        .arg(kinder[m]->metaObject()->className(),
                             steuer->objectName().isEmpty() ? steuer->metaObject()->className()
                                                            : steuer->objectName(),
                             fenster->window()->windowTitle());
      }
    }
    for (QWidget* kind : kinder) pruefeFenster(kind, fehler);
  }

 private slots:
  void initTestCase() {
    anwendungEinrichten(*qApp);
    modal::setMessageHandler([](const modal::Request&) { return modal::Answer::Ok; });
  }

  void init() {
    p = std::make_unique<Programm>();
    fensterErzeugen(*p);
  }
  void cleanup() {
    fensterFreigeben(*p);
    p.reset();
  }

  void keineMarkeUeberEinemSteuerelement() {
    QStringList fehler;
    for (QWidget* w :
         std::initializer_list<QWidget*>{p->Titelbild, p->Einstell, p->Spielfeld, p->Korrektur})
      pruefeFenster(w, fehler);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join('\n')));
  }

  // The yellow mark of the network group sits where "Tempo-Spiel" begins:
  // the check box is drawn whole, the mark beneath it.
  void tempoSchalterGanzLesbar() {
    TEinstell* e = p->Einstell;
    e->show();
    e->NetGame(true);
    e->ServerButtonClick();
    QVERIFY(control<QCheckBox>(e, "TempoBox")->isEnabled());
    const QImage bild = e->grab().toImage();
    const QRect box(control<QCheckBox>(e, "TempoBox")->mapTo(e, QPoint(0, 0)),
                    control<QCheckBox>(e, "TempoBox")->size());
    const qreal dpr = bild.devicePixelRatio();
    int gelb = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x)
        gelb += bild.pixelColor(int(x * dpr), int(y * dpr)) == QColor(255, 255, 0);
    QCOMPARE(gelb, 0);
    // The mark is still there beside the check box's caption area.
    QVERIFY(control<Shape>(e, "GelbMarke")->isVisible());
    e->NetGame(false);
    e->hide();
  }
};

}  // namespace zw

QTEST_MAIN(zw::UeberdeckungTest)
#include "test_ueberdeckung.moc"
