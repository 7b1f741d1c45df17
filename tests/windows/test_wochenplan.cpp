// The week plan window against a real school server, driven offscreen from
// the Lernstand window as the teacher does it: "Wochenplan…" only once she
// is logged in, only her own classes to choose, the plan kept on the server
// and read back into the window, a single child's plan beside the class's,
// a class she does not teach refused, and a window closed while the server
// stalls closes at once.
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/lernstandsitzung.h"
#include "app/programm.h"
#include "platform/anwendung.h"
#include "platform/modal.h"
#include "schulserver/schulwochenplan.h"
#include "tests/windows/bildschirm.h"
#include "tests/windows/lernstand_gelesen.h"
#include "tests/windows/steuerelement.h"
#include "testserver.h"
#include "windows/lernstand.h"
#include "windows/wochenplan.h"

namespace zw {

using testhilfe::control;

namespace {

const char* kRolle = "zw_lehrkraft_lena";
const char* kPasswort = "Lena-Passwort-1";

// The row of the task kind with this code.
int zeileVon(QTableWidget* arten, int32_t code) {
  for (int z = 0; z < arten->rowCount(); ++z)
    if (arten->item(z, TWochenplan::SpalteArt)->data(Qt::UserRole).toInt() == code) return z;
  return -1;
}

void ankreuzen(TWochenplan& w, int32_t code, int ziel, int wert, int32_t bereich = 0) {
  auto* arten = control<QTableWidget>(w, "Arten");
  const int z = zeileVon(arten, code);
  QVERIFY(z >= 0);
  arten->item(z, TWochenplan::SpalteArt)->setCheckState(Qt::Checked);
  auto* b = qobject_cast<QComboBox*>(arten->cellWidget(z, TWochenplan::SpalteBereich));
  b->setCurrentIndex(b->findData(bereich));
  qobject_cast<QComboBox*>(arten->cellWidget(z, TWochenplan::SpalteZiel))->setCurrentIndex(ziel);
  if (ziel != TWochenplan::ZielStufe)
    qobject_cast<QSpinBox*>(arten->cellWidget(z, TWochenplan::SpalteWert))->setValue(wert);
}

// The kinds ticked on the screen, as "code/goal/value".
QStringList angekreuzt(TWochenplan& w) {
  QStringList aus;
  auto* arten = control<QTableWidget>(w, "Arten");
  for (int z = 0; z < arten->rowCount(); ++z) {
    if (arten->item(z, TWochenplan::SpalteArt)->checkState() != Qt::Checked) continue;
    aus << QStringLiteral("%1/%2/%3")
               .arg(arten->item(z, TWochenplan::SpalteArt)->data(Qt::UserRole).toInt())
               .arg(qobject_cast<QComboBox*>(arten->cellWidget(z, TWochenplan::SpalteZiel))
                        ->currentIndex())
               .arg(
                   qobject_cast<QSpinBox*>(arten->cellWidget(z, TWochenplan::SpalteWert))->value());
  }
  return aus;
}

bool fertig(const TWochenplan* w) {
  return QTest::qWaitFor([w] { return !w->laedt(); }, 20000);
}

// What the screen shows of a control equals what the control draws now.
bool wieAufDemBildschirm(QWidget* w) {
  return QTest::qWaitFor(
      [w] {
        const QImage bild = testhilfe::bildschirmBild(w);
        if (bild.isNull()) return false;
        const qreal f = static_cast<qreal>(bild.width()) / w->window()->width();
        const QRect r(w->mapTo(w->window(), QPoint(0, 0)) * f, w->size() * f);
        const QImage soll = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage ist = bild.copy(r).convertToFormat(QImage::Format_RGB32);
        return soll.size() == ist.size() && soll == ist;
      },
      3000);
}

}  // namespace

class WochenplanFensterTest : public QObject {
  Q_OBJECT

  std::unique_ptr<lernstand::TestServer> server;
  QTemporaryDir ordner;

  std::unique_ptr<TLernstand> fenster(Programm& p, int port = 0) {
    auto f = std::make_unique<TLernstand>();
    p.Lernstand = f.get();
    lernstandFensterAnLernstand(p);
    f->datei = ordner.filePath(QStringLiteral("lernstand.sqlite")).toStdString();
    // After the program's joins, which take the server from kauz.cfg.
    f->schulserver.verbindung =
        port ? "host=127.0.0.1 port=" + std::to_string(port) + " dbname=zahlenwabe"
             : server->verbindung();
    f->lesen();
    testhilfe::gelesen(f);
    f->show();
    return f;
  }

  void anmelden(TLernstand& f) {
    control<QComboBox>(f, "Quelle")->setCurrentIndex(1);
    control<QLineEdit>(f, "Rolle")->setText(QString::fromLatin1(kRolle));
    control<QLineEdit>(f, "Passwort")->setText(QString::fromLatin1(kPasswort));
    control<QPushButton>(f, "Anmelden")->click();
    QVERIFY(testhilfe::gelesen(&f));
  }

  TWochenplan* planFenster(TLernstand& f) {
    auto* knopf = control<QPushButton>(f, "WochenplanKnopf");
    if (!knopf->isVisible() || !knopf->isEnabled()) return nullptr;
    knopf->click();
    auto* w = f.findChild<TWochenplan*>(QStringLiteral("Wochenplan"));
    if (w) fertig(w);
    return w;
  }

 private slots:
  void initTestCase() {
    anwendungEinrichten(*qApp);
    try {
      server = std::make_unique<lernstand::TestServer>();
    } catch (const std::exception& e) {
      QFAIL(e.what());
    }
    modal::setMessageHandler([](const modal::Request&) { return modal::Answer::Ok; });
    server->sql(std::string("INSERT INTO klassen(name) VALUES ('3a'), ('3b');"
                            " CREATE ROLE ") +
                kRolle + " LOGIN PASSWORD '" + kPasswort + "' IN ROLE zw_lehrkraft;" +
                " INSERT INTO lehrkraft_klassen SELECT '" + kRolle +
                "', klasse FROM klassen WHERE name = '3a';"
                " INSERT INTO klassenliste(klasse, name, schluessel)"
                " SELECT klasse, n, lower(n) FROM klassen, unnest(ARRAY['Mia', 'Tom']) n"
                " WHERE klassen.name = '3a';"
                " INSERT INTO klassenliste(klasse, name, schluessel)"
                " SELECT klasse, 'Ute', 'ute' FROM klassen WHERE klassen.name = '3b'");
  }
  void cleanupTestCase() { server.reset(); }

  // Not logged in: no way to the plan; logged in: her class only, its
  // children, and the plan kept and read back.
  void planDerKlasseUndEinesKindes() {
    Programm p;
    auto f = fenster(p);
    QVERIFY(!control<QPushButton>(*f, "WochenplanKnopf")->isVisible());
    control<QComboBox>(*f, "Quelle")->setCurrentIndex(1);
    QVERIFY(testhilfe::gelesen(f));
    QVERIFY(control<QPushButton>(*f, "WochenplanKnopf")->isVisible());
    QVERIFY(!control<QPushButton>(*f, "WochenplanKnopf")->isEnabled());
    anmelden(*f);
    TWochenplan* w = planFenster(*f);
    QVERIFY(w);
    QVERIFY(w->isVisible());
    auto* klasse = control<QComboBox>(*w, "Klasse");
    QCOMPARE(klasse->count(), 1);
    QCOMPARE(klasse->currentText(), QStringLiteral("3a"));
    auto* fuer = control<QComboBox>(*w, "Fuer");
    QCOMPARE(fuer->count(), 3);
    QCOMPARE(fuer->itemText(1), QStringLiteral("Mia"));
    QCOMPARE(fuer->itemText(2), QStringLiteral("Tom"));
    QVERIFY(angekreuzt(*w).isEmpty());
    // Nothing ticked: nothing saved.
    control<QPushButton>(*w, "Speichern")->click();
    QVERIFY(!w->laedt());
    QCOMPARE(server->sql("SELECT count(*) FROM wochenplaene"), std::string("0"));

    ankreuzen(*w, 300, TWochenplan::ZielAnzahl, 30);
    ankreuzen(*w, 100, TWochenplan::ZielAnteil, 80, 1);
    ankreuzen(*w, 400, TWochenplan::ZielStufe, 0);
    control<QDateEdit>(*w, "Ende")->setDate(QDate::currentDate().addDays(4));
    QSignalSpy gespeichert(w, &TWochenplan::gespeichert);
    control<QPushButton>(*w, "Speichern")->click();
    QVERIFY(fertig(w));
    QCOMPARE(gespeichert.count(), 1);
    QVERIFY2(control<QLabel>(*w, "Meldung")->text().contains(QStringLiteral("gespeichert")),
             qPrintable(control<QLabel>(*w, "Meldung")->text()));
    QVERIFY(wieAufDemBildschirm(control<QLabel>(*w, "Meldung")));
    // On the server as a machine of the class reads it, in the menu's order.
    QCOMPARE(server->sql("SELECT string_agg(art || '/' || bereich || '/' || ziel || '/' ||"
                         " anzahl || '/' || round(anteil * 100), ',') FROM"
                         " zw_wochenplan('3a', 'Tom')"),
             std::string("100/1/anteil/40/80,300/0/anzahl/30/90,400/0/stufe/40/90"));
    QCOMPARE(server->sql("SELECT ende - current_date FROM wochenplaene"), std::string("4"));

    // Mia's own plan.
    fuer->setCurrentIndex(1);
    QVERIFY(fertig(w));
    QVERIFY(angekreuzt(*w).isEmpty());
    ankreuzen(*w, 110, TWochenplan::ZielAnzahl, 15);
    control<QPushButton>(*w, "Speichern")->click();
    QVERIFY(fertig(w));
    QCOMPARE(server->sql("SELECT string_agg(art::text, ',') FROM zw_wochenplan('3a', 'Mia')"),
             std::string("110"));

    // Closed and opened again: the window reads what the server keeps.
    w->close();
    w = planFenster(*f);
    QVERIFY(w);
    QCOMPARE(angekreuzt(*w), (QStringList{"100/1/80", "300/0/30", "400/2/0"}));
    QCOMPARE(control<QDateEdit>(*w, "Ende")->date(), QDate::currentDate().addDays(4));
    QVERIFY(wieAufDemBildschirm(control<QTableWidget>(*w, "Arten")));
    control<QComboBox>(*w, "Fuer")->setCurrentIndex(1);
    QVERIFY(fertig(w));
    QCOMPARE(angekreuzt(*w), QStringList{"110/0/15"});
    // Removed: the class's plan holds for Mia again.
    control<QPushButton>(*w, "Entfernen")->click();
    QVERIFY(fertig(w));
    QVERIFY(angekreuzt(*w).isEmpty());
    QCOMPARE(server->sql("SELECT string_agg(art::text, ',') FROM zw_wochenplan('3a', 'Mia')"),
             std::string("100,300,400"));
    w->close();
    f->close();
  }

  // A class that is not hers (another teacher's, renamed meanwhile ...): the
  // server refuses, the window says so and keeps what was typed.
  void fremdeKlasseAbgelehnt() {
    Programm p;
    auto f = fenster(p);
    anmelden(*f);
    TWochenplan* w = planFenster(*f);
    QVERIFY(w);
    // 3a is taken from her while the window is open.
    server->sql(std::string("DELETE FROM lehrkraft_klassen WHERE rolle = '") + kRolle + "'");
    ankreuzen(*w, 200, TWochenplan::ZielAnzahl, 20);
    control<QPushButton>(*w, "Speichern")->click();
    QVERIFY(fertig(w));
    QVERIFY2(control<QLabel>(*w, "Meldung")
                 ->text()
                 .startsWith(QStringLiteral("Der Wochenplan konnte nicht gespeichert werden.")),
             qPrintable(control<QLabel>(*w, "Meldung")->text()));
    QVERIFY(angekreuzt(*w).contains(QStringLiteral("200/0/20")));
    QCOMPARE(server->sql("SELECT count(*) FROM wochenplan_arten WHERE art = 200"),
             std::string("0"));
    server->sql(std::string("INSERT INTO lehrkraft_klassen SELECT '") + kRolle +
                "', klasse FROM klassen WHERE name = '3a'");
    w->close();
    f->close();
  }

  // The server stops answering while the window reads: the window says it
  // waits, and closing it ends the read (within a tenth of a second, as every
  // read of the server), with nothing delivered afterwards.
  void schliessenWaehrendDerServerStockt() {
    lernstand::StockenderProxy proxy(server->port());
    Programm p;
    auto f = fenster(p, proxy.port());
    anmelden(*f);
    TWochenplan* w = planFenster(*f);
    QVERIFY(w);
    QCOMPARE(control<QComboBox>(*w, "Klasse")->currentText(), QStringLiteral("3a"));
    proxy.stocken(true);
    control<QComboBox>(*w, "Fuer")->setCurrentIndex(2);
    QVERIFY(w->laedt());
    QVERIFY(control<QLabel>(*w, "Meldung")->text().contains(QStringLiteral("gelesen")));
    QVERIFY(!control<QPushButton>(*w, "Speichern")->isEnabled());
    w->close();
    QVERIFY(!w->laedt());
    QTest::qWait(200);
    QVERIFY(!w->isVisible());
    proxy.stocken(false);
    f->close();
  }
};

}  // namespace zw

QTEST_MAIN(zw::WochenplanFensterTest)
#include "test_wochenplan.moc"
