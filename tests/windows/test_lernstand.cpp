// The Lernstand window driven offscreen on a seeded record: the children,
// the table's rows, the chart's bars, the frequent mistakes, the notes about
// a file that cannot be used, the delete question, and the files it saves.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>
#include <map>
#include <random>

#include "lernstand/lernstand.h"
#include "platform/anwendung.h"
#include "platform/modal.h"
#include "platform/uebersetzung.h"
#include "tests/windows/bildschirm.h"
#include "tests/windows/lernstand_gelesen.h"
#include "tests/windows/steuerelement.h"
#include "windows/klassenuebersicht.h"
#include "windows/lernstand.h"
#include "windows/wochenverlauf.h"
#include "worksheet/lernstand_diagramm.h"

namespace zw {

using testhilfe::control;

namespace {

// Pasted into an SQL text, the quote would end the string and the rest would run as a statement.
// It has to be stored, listed and shown like any other name.
const std::string kBoese = "Robert'); DROP TABLE antworten;--";

// Whether the answer is right follows from comparing the texts, not the values: "1,0" for "10" and
// "-12" for "12" are both wrong.
lernstand::Antwort antwort(const std::string& name, const char* zeit, int32_t art,
                           const char* aufgabe, const char* loesung, const char* eingabe,
                           int64_t ms) {
  lernstand::Antwort a;
  a.zeit = zeit;
  a.name = name;
  a.art = art;
  a.aufgabe = aufgabe;
  a.loesung = loesung;
  a.antwort = eingabe;
  // The std::string makes this a comparison of characters; two bare char pointers would be
  // compared by address.
  a.richtig = std::string(loesung) == eingabe;
  a.millisekunden = ms;
  return a;
}

// One pixel of exactly this colour is enough. Blended pixels at an edge do not count, and an empty
// image gives false.
bool hatFarbe(const QImage& bild, const QColor& farbe) {
  for (int y = 0; y < bild.height(); ++y)
    for (int x = 0; x < bild.width(); ++x)
      if (bild.pixelColor(x, y) == farbe) return true;
  return false;
}

// Read as binary so that the byte order mark and the \r\n line ends arrive unchanged. A file that
// cannot be opened gives an empty string.
std::string lesen(const QString& pfad) {
  std::ifstream f(pfad.toStdString(), std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Needs the pdftotext program; "-" sends its text to standard output. simplified() turns line
// breaks and runs of blanks into single blanks, so neighbouring cells can be searched as "7 x 8=
// 56". If the program does not start, the text is empty and the searches fail.
QString pdfText(const QString& pfad) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {pfad, QStringLiteral("-")});
  p.waitForFinished();
  return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

// Whether the screen shows the control as it is now: the pixels last
// flushed to its window equal the control drawn afresh.
bool aufDemBildschirmWieJetzt(QWidget* w) {
  const QImage bild = testhilfe::bildschirmBild(w);
  if (bild.isNull()) return false;
  const qreal f = static_cast<qreal>(bild.width()) / w->window()->width();
  const QRect r(w->mapTo(w->window(), QPoint(0, 0)) * f, w->size() * f);
  return bild.copy(r).convertToFormat(QImage::Format_RGB32) ==
         w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class LernstandTest : public QObject {
  Q_OBJECT

  QTemporaryDir ordner;
  QString datei;
  testhilfe::Lernstandwerte werte;
  std::vector<modal::Request> fragen;
  // init() does not reset this, so a test that depends on the answer to a question sets it first.
  modal::Answer antwortAufFrage = modal::Answer::No;

  // Anna: 4 of "Kleines 1x1" (1 right), 2 of "einfache Division" (1 right),
  // over two days; the injection name with one answer.
  void aufzeichnen() {
    // Without this the seven answers would be added to those of the test before, or to the
    // unusable file one of the tests leaves behind.
    QFile::remove(datei);
    lernstand::Aufzeichnung a(datei.toStdString(), [] { return int64_t{0}; });
    for (const auto& x : {
             antwort("Anna", "2026-12-01 10:00:00", 300, "7 x 8=", "56", "54", 3000),
             antwort("Anna", "2026-12-01 10:01:00", 300, "6 x 7=", "42", "42", 2000),
             antwort("Anna", "2026-12-02 09:00:00", 300, "7 x 8=", "56", "58", 5000),
             antwort("Anna", "2026-12-02 09:01:00", 300, "3 x 4=", "12", "-12", 4000),
             antwort("Anna", "2026-12-02 09:02:00", 400, "21 : 3=", "7", "7", 1000),
             antwort("Anna", "2026-12-02 09:03:00", 400, "40 : 4=", "10", "1,0", 6500),
             antwort(kBoese, "2026-12-02 09:04:00", 100, "3 + 4=", "7", "7", 900),
         })
      a.aufzeichnen(x);
  }

  std::unique_ptr<TLernstand> fenster() {
    auto f = std::make_unique<TLernstand>();
    f->datei = datei.toStdString();
    werte = {};
    werte.tag = QDate(2026, 12, 3);
    f->umgebungSetzen(&werte);
    f->lesen();
    testhilfe::gelesen(f);
    return f;
  }

 private slots:
  void initTestCase() {
    anwendungEinrichten(*qApp);
    datei = ordner.filePath(QStringLiteral("lernstand.sqlite"));
    // Each question gets the same answer until a test changes antwortAufFrage. enterSagtNein()
    // takes this handler out and must put it back.
    modal::setMessageHandler([this](const modal::Request& r) {
      fragen.push_back(r);
      return r.kind == modal::Kind::Question ? antwortAufFrage : modal::Answer::Ok;
    });
  }
  void init() {
    fragen.clear();
    aufzeichnen();
  }

  void tabelleDiagrammUndFehler() {
    auto f = fenster();
    QCOMPARE(control<QComboBox>(f, "Kind")->count(), 2);
    QCOMPARE(control<QComboBox>(f, "Kind")->itemText(0), QStringLiteral("Anna"));
    QCOMPARE(control<QComboBox>(f, "Kind")->itemText(1).toStdString(), kBoese);
    QCOMPARE(control<QTableWidget>(f, "Tabelle")->rowCount(), 2);
    auto zelle = [&](QTableWidget* t, int r, int c) { return t->item(r, c)->text(); };
    QCOMPARE(zelle(control<QTableWidget>(f, "Tabelle"), 0, 0), QStringLiteral("Kleines 1x1"));
    QCOMPARE(zelle(control<QTableWidget>(f, "Tabelle"), 0, 1), QStringLiteral("4"));
    QCOMPARE(zelle(control<QTableWidget>(f, "Tabelle"), 0, 2), QStringLiteral("25 %"));
    QCOMPARE(zelle(control<QTableWidget>(f, "Tabelle"), 0, 3), QStringLiteral("3,5"));
    QCOMPARE(zelle(control<QTableWidget>(f, "Tabelle"), 1, 0), QStringLiteral("einfache Division"));
    QCOMPARE(zelle(control<QTableWidget>(f, "Tabelle"), 1, 2), QStringLiteral("50 %"));
    QCOMPARE(zelle(control<QTableWidget>(f, "Tabelle"), 1, 3), QStringLiteral("3,8"));
    QCOMPARE(control<QTableWidget>(f, "Fehler")->rowCount(), 3);
    QCOMPARE(zelle(control<QTableWidget>(f, "Fehler"), 0, 0), QStringLiteral("7 x 8="));
    QCOMPARE(zelle(control<QTableWidget>(f, "Fehler"), 0, 1), QStringLiteral("58, 54"));
    QCOMPARE(zelle(control<QTableWidget>(f, "Fehler"), 0, 2), QStringLiteral("56"));
    QCOMPARE(zelle(control<QTableWidget>(f, "Fehler"), 0, 3), QStringLiteral("2"));
    QCOMPARE(control<QLabel>(f, "FehlerStand")->text(),
             QStringLiteral("offene Fehler: 3   gelernt: 0"));
    const QImage& bild = control<PaintBox>(f, "Diagramm")->image();
    QVERIFY(hatFarbe(bild, kDiagrammRichtig));
    QVERIFY(hatFarbe(bild, kDiagrammFalsch));
    QVERIFY(control<QLabel>(f, "Hinweis")->isHidden());

    // This week (Monday 30 November to the 3rd of December) holds them all;
    // the injection name is shown as written, with its one answer.
    control<QComboBox>(f, "Zeitraum")->setCurrentIndex(0);
    control<QComboBox>(f, "Kind")->setCurrentIndex(1);
    f->kindZeigen();
    QVERIFY(testhilfe::gelesen(f));
    QCOMPARE(control<QTableWidget>(f, "Tabelle")->rowCount(), 1);
    QCOMPARE(zelle(control<QTableWidget>(f, "Tabelle"), 0, 0), QStringLiteral("Addition bis 100"));
    QCOMPARE(control<QTableWidget>(f, "Fehler")->rowCount(), 0);
    // A period without answers: empty table, the chart says so.
    werte.tag = QDate(2027, 1, 20);
    f->kindZeigen();
    QVERIFY(testhilfe::gelesen(f));
    QCOMPARE(control<QTableWidget>(f, "Tabelle")->rowCount(), 0);
    QVERIFY(!hatFarbe(control<PaintBox>(f, "Diagramm")->image(), kDiagrammRichtig));
  }

  // Each kind's step of "Aufgaben passend wählen" in its own column: Anna
  // starts at the lowest; 8 right in the row of 2 take her up.
  void stufeJeArt() {
    auto zelle = [](QTableWidget* t, int r, int c) { return t->item(r, c)->text(); };
    {
      auto f = fenster();
      QCOMPARE(zelle(control<QTableWidget>(f, "Tabelle"), 0, 4), QStringLiteral("1 von 3"));
      // Four answers are too few for a level.
      QCOMPARE(zelle(control<QTableWidget>(f, "Tabelle"), 0, 5), QStringLiteral("übt noch"));
    }
    {
      lernstand::Aufzeichnung a(datei.toStdString(), [] { return int64_t{0}; });
      for (int i = 0; i < 8; ++i)
        a.aufzeichnen(antwort("Anna", "2026-12-03 10:00:00", 300, "2 x 7=", "14", "14", 2000));
    }
    auto f = fenster();
    QCOMPARE(zelle(control<QTableWidget>(f, "Tabelle"), 0, 0), QStringLiteral("Kleines 1x1"));
    QCOMPARE(zelle(control<QTableWidget>(f, "Tabelle"), 0, 4), QStringLiteral("2 von 3"));
    // 9 of 12 right: three quarters.
    QCOMPARE(zelle(control<QTableWidget>(f, "Tabelle"), 0, 5), QStringLiteral("fast sicher"));
  }

  // Bo's last 12 weeks: each week's tasks and share right against a count
  // over the answers written, drawn at random over 15 weeks; three weeks in
  // a row under 60 % in the 1x1 make him one who needs help, in words, in
  // the class overview; Anna, with few answers, is not.
  void verlaufUndBrauchtHilfe() {
    std::mt19937 zufall(42);
    std::map<QString, std::pair<int, int>> jeWoche;  // Monday -> answers, right
    {
      lernstand::Aufzeichnung a(datei.toStdString(), [] { return int64_t{0}; });
      const QDate heute(2026, 12, 3);
      for (int tag = 0; tag < 105; ++tag) {
        const QDate d = heute.addDays(-tag);
        const int zurueck =
            static_cast<int>(d.daysTo(heute.addDays(1 - heute.dayOfWeek())) + 6) / 7;
        // The three weeks before this one: 4 of 10 right each; else at random.
        const bool schwach = zurueck >= 1 && zurueck <= 3;
        const int n = schwach ? (d.dayOfWeek() <= 2 ? 5 : 0) : static_cast<int>(zufall() % 4);
        for (int i = 0; i < n; ++i) {
          const bool richtig = schwach ? (i < 2) : zufall() % 3 != 0;
          const std::string zeit = d.toString(QStringLiteral("yyyy-MM-dd")).toStdString() +
                                   " 10:0" + std::to_string(i) + ":00";
          a.aufzeichnen(
              antwort("Bo", zeit.c_str(), 300, "6 x 7=", "42", richtig ? "42" : "41", 2500));
          const QString montag = d.addDays(1 - d.dayOfWeek()).toString(Qt::ISODate);
          ++jeWoche[montag].first;
          jeWoche[montag].second += richtig;
        }
      }
    }
    auto f = fenster();
    f->show();
    control<QComboBox>(f, "Kind")->setCurrentIndex(control<QComboBox>(f, "Kind")->findText("Bo"));
    f->kindZeigen();
    QVERIFY(testhilfe::gelesen(f));
    control<QPushButton>(f, "Verlauf")->click();
    auto* verlauf = f->findChild<TWochenverlauf*>(QStringLiteral("Wochenverlauf"));
    QVERIFY(verlauf && verlauf->isVisible());
    auto* tabelle = control<QTableWidget>(*verlauf, "Tabelle");
    QCOMPARE(tabelle->rowCount(), 12);
    QCOMPARE(tabelle->item(11, 0)->text(), QStringLiteral("30.11.2026"));
    QCOMPARE(tabelle->item(0, 0)->text(), QStringLiteral("14.09.2026"));
    for (int r = 0; r < 12; ++r) {
      const QDate montag =
          QDate::fromString(tabelle->item(r, 0)->text(), QStringLiteral("dd.MM.yyyy"));
      const auto [n, richtig] = jeWoche[montag.toString(Qt::ISODate)];
      QCOMPARE(tabelle->item(r, 1)->text(), QString::number(n));
      QCOMPARE(
          tabelle->item(r, 2)->text(),
          n ? QStringLiteral("%1 %").arg(static_cast<int>(std::floor(100.0 * richtig / n + 0.5)))
            : QStringLiteral("–"));
    }
    QVERIFY(tabelle->item(10, 3)->text().startsWith(QStringLiteral("Kleines 1x1: ")));
    verlauf->close();

    control<QPushButton>(f, "Klasse")->click();
    // This machine's record is read off the window thread: the overview
    // comes once the reading is done, and the window says it reads.
    QVERIFY(!f->findChild<TKlassenuebersicht*>(QStringLiteral("Uebersicht")));
    QVERIFY(f->laedt());
    QVERIFY(testhilfe::gelesen(f));
    auto* uebersicht = f->findChild<TKlassenuebersicht*>(QStringLiteral("Uebersicht"));
    QVERIFY(uebersicht);
    auto* klasse = control<QTableWidget>(*uebersicht, "Tabelle");
    QCOMPARE(klasse->horizontalHeaderItem(6)->text(), QStringLiteral("braucht Hilfe"));
    QMap<QString, QString> hilfe, stand;
    for (int r = 0; r < klasse->rowCount(); ++r) {
      hilfe[klasse->item(r, 0)->text()] = klasse->item(r, 6)->text();
      stand[klasse->item(r, 0)->text()] = klasse->item(r, 5)->text();
    }
    QCOMPARE(hilfe.value(QStringLiteral("Bo")),
             QStringLiteral("Kleines 1x1: seit 3 Wochen unter 60 %"));
    QCOMPARE(hilfe.value(QStringLiteral("Anna")), QString());
    QCOMPARE(stand.value(QStringLiteral("Anna")),
             QStringLiteral("Kleines 1x1: übt noch, einfache Division: übt noch"));

    // The parents' evening: one page per child of the overview, made off the
    // window thread and saved where the teacher chose.
    const QString ziel = ordner.filePath(QStringLiteral("elternabend.pdf"));
    modal::setSaveFileHandler([&](const QString&, const QString&) { return ziel; });
    control<QPushButton>(*uebersicht, "Elternabend")->click();
    QVERIFY(testhilfe::gelesen(f));
    QTRY_VERIFY(QFile::exists(ziel));
    modal::setSaveFileHandler({});
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {ziel});
    p.waitForFinished();
    QVERIFY2(
        QString::fromUtf8(p.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+3\\n")),
        "three children, three pages");
    const QString text = pdfText(ziel);
    QVERIFY(text.contains(QStringLiteral("Lernstand: Bo")));
    QVERIFY(text.contains(QStringLiteral("Braucht Hilfe: Kleines 1x1: seit 3 Wochen unter 60 %")));
  }

  // A mistake answered right in two later games and on its returns after
  // 1, 3 and 7 days is learned; the counts are over all of the child's
  // answers, whatever the period shown.
  void offeneUndGelernteFehler() {
    auto richtigIn = [this](const char* zeit, int64_t partie) {
      lernstand::Aufzeichnung a(datei.toStdString(), [] { return int64_t{0}; });
      auto x = antwort("Anna", zeit, 300, "7 x 8=", "56", "56", 2000);
      x.partie = partie;
      a.aufzeichnen(x);
    };
    richtigIn("2026-12-02 10:00:00", 2);
    richtigIn("2026-12-02 10:00:00", 3);
    richtigIn("2026-12-03 10:00:00", 4);
    richtigIn("2026-12-06 10:00:00", 5);
    {
      // Learned in the games, two returns passed: still open.
      auto f = fenster();
      QCOMPARE(control<QLabel>(f, "FehlerStand")->text(),
               QStringLiteral("offene Fehler: 3   gelernt: 0"));
    }
    richtigIn("2026-12-13 10:00:00", 6);
    auto f = fenster();
    QCOMPARE(control<QLabel>(f, "FehlerStand")->text(),
             QStringLiteral("offene Fehler: 2   gelernt: 1"));
    control<QComboBox>(f, "Zeitraum")->setCurrentIndex(0);
    werte.tag = QDate(2027, 1, 20);
    f->kindZeigen();
    QVERIFY(testhilfe::gelesen(f));
    QCOMPARE(control<QTableWidget>(f, "Tabelle")->rowCount(), 0);
    QCOMPARE(control<QLabel>(f, "FehlerStand")->text(),
             QStringLiteral("offene Fehler: 2   gelernt: 1"));
  }

  // The record is read off the window thread: while another program holds
  // the file (a rollback journal, as on a network folder, where a writer
  // keeps readers out), the window says it reads and the window thread stays
  // free, so a timer on it ends the other program's lock; then the names and
  // the first child show.
  void liestNebenDemFensterfaden() {
    {
      lernstand::Datenbank db;
      QCOMPARE(db.oeffnen(datei.toStdString(), SQLITE_OPEN_READWRITE), SQLITE_OK);
      QCOMPARE(db.ausfuehren("PRAGMA journal_mode=DELETE"), SQLITE_OK);
    }
    lernstand::Datenbank sperre;
    QCOMPARE(sperre.oeffnen(datei.toStdString(), SQLITE_OPEN_READWRITE), SQLITE_OK);
    QCOMPARE(sperre.ausfuehren("BEGIN EXCLUSIVE"), SQLITE_OK);
    bool freigegeben = false;
    QTimer::singleShot(200, [&] { freigegeben = sperre.ausfuehren("COMMIT") == SQLITE_OK; });
    auto f = std::make_unique<TLernstand>();
    f->datei = datei.toStdString();
    werte = {};
    werte.tag = QDate(2026, 12, 3);
    f->umgebungSetzen(&werte);
    f->show();
    f->lesen();
    QVERIFY2(control<QLabel>(f, "Hinweis")->text().contains(QStringLiteral("wird gelesen")),
             qPrintable(control<QLabel>(f, "Hinweis")->text()));
    QVERIFY(!freigegeben);
    QTRY_VERIFY(freigegeben);
    QTRY_COMPARE(control<QComboBox>(f, "Kind")->count(), 2);
    QTRY_VERIFY(control<QLabel>(f, "Hinweis")->isHidden());
    QCOMPARE(control<QComboBox>(f, "Kind")->currentText(), QStringLiteral("Anna"));
    QCOMPARE(control<QTableWidget>(f, "Tabelle")->rowCount(), 2);
    QVERIFY(control<QPushButton>(f, "Loeschen")->isEnabled());
  }

  void loeschenNurNachJa() {
    auto f = fenster();
    antwortAufFrage = modal::Answer::No;
    control<QPushButton>(f, "Loeschen")->click();
    QCOMPARE(fragen.size(), size_t{1});
    QCOMPARE(fragen[0].kind, modal::Kind::Question);
    QVERIFY2(fragen[0].text.contains(QStringLiteral("„Anna“")), qPrintable(fragen[0].text));
    QVERIFY(fragen[0].text.contains(QStringLiteral("6 aufgezeichneten Antworten")));
    QCOMPARE(fragen[0].defaultAnswer, modal::Answer::No);
    QCOMPARE(control<QComboBox>(f, "Kind")->count(), 2);
    antwortAufFrage = modal::Answer::Yes;
    control<QPushButton>(f, "Loeschen")->click();
    QVERIFY(testhilfe::gelesen(f));
    QCOMPARE(control<QComboBox>(f, "Kind")->count(), 1);
    QCOMPARE(control<QComboBox>(f, "Kind")->currentText().toStdString(), kBoese);
    QCOMPARE(lernstand::Auskunft(datei.toStdString()).antworten("Anna").size(), size_t{0});
  }

  // Each file the window writes, through the save dialog's answer.
  void berichtTabelleUndUebungsblatt() {
    auto f = fenster();
    QString ziel;
    modal::setSaveFileHandler([&ziel](const QString&, const QString&) { return ziel; });
    ziel = ordner.filePath(QStringLiteral("bericht.pdf"));
    control<QPushButton>(f, "Bericht")->click();
    const QString bericht = pdfText(ziel);
    for (const QString& s :
         {QStringLiteral("Lernstand: Anna"), QStringLiteral("Kleines 1x1"),
          QStringLiteral("einfache Division"), QStringLiteral("25 %"), QStringLiteral("50 %"),
          QStringLiteral("3,5"), QStringLiteral("7 x 8="), QStringLiteral("58, 54")})
      QVERIFY2(bericht.contains(s), qPrintable(s + QStringLiteral(" fehlt in: ") + bericht));

    ziel = ordner.filePath(QStringLiteral("tabelle.csv"));
    control<QPushButton>(f, "Export")->click();
    const std::string csv = lesen(ziel);
    QCOMPARE(csv.substr(0, 3), std::string("\xEF\xBB\xBF"));
    // Children's results: readable by the teacher only.
    QCOMPARE(QFile::permissions(ziel),
             QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    QCOMPARE(std::count(csv.begin(), csv.end(), '\n'), 7L);  // heading and six answers

    ziel = ordner.filePath(QStringLiteral("uebung.pdf"));
    control<QPushButton>(f, "Uebungsblatt")->click();
    const QString blatt = pdfText(ziel);
    QVERIFY2(blatt.contains(QStringLiteral("Übungsblatt für Anna")), qPrintable(blatt));
    for (const QString& s :
         {QStringLiteral("40 : 4= 10"), QStringLiteral("3 x 4= 12"), QStringLiteral("7 x 8= 56")})
      QVERIFY2(blatt.contains(s), qPrintable(s + QStringLiteral(" fehlt in: ") + blatt));
    QVERIFY(!blatt.contains(QStringLiteral("6 x 7=")));

    // A file that cannot be written: a German message, nothing else.
    ziel = QStringLiteral("/gibt-es-nicht/bericht.pdf");
    fragen.clear();
    control<QPushButton>(f, "Bericht")->click();
    QCOMPARE(fragen.size(), size_t{1});
    QVERIFY(fragen[0].text.contains(QStringLiteral("konnte nicht geschrieben werden")));
    // The injection name has no wrong answer: no sheet, a message saying so.
    control<QComboBox>(f, "Kind")->setCurrentIndex(1);
    f->kindZeigen();
    QVERIFY(testhilfe::gelesen(f));
    fragen.clear();
    control<QPushButton>(f, "Uebungsblatt")->click();
    QCOMPARE(fragen.size(), size_t{1});
    QVERIFY(fragen[0].text.contains(QStringLiteral("keine Aufgabe falsch")));
    modal::setSaveFileHandler({});
  }

  // A file the window cannot use: a German note, no child, buttons off.
  void hinweisBeiUnbrauchbarerDatei_data() {
    // Qt Test takes the rows from the function ending in _data and runs the test once for each,
    // with init() before every row.
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QString>("hinweis");
    QTest::newRow("kaputt") << QByteArray("kein SQLite, nur Text\n")
                            << QStringLiteral("beschädigt");
    // The empty content is only a marker: the test then keeps the seeded database and raises its
    // version number.
    QTest::newRow("neuere Version") << QByteArray() << QStringLiteral("neueren Version");
  }
  void hinweisBeiUnbrauchbarerDatei() {
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, hinweis);
    if (inhalt.isEmpty()) {
      lernstand::Datenbank db;
      // Opened without the create flag, so it has to be the database that init() has just written.
      db.oeffnen(datei.toStdString(), SQLITE_OPEN_READWRITE);
      db.ausfuehren("PRAGMA user_version = 7");
    } else {
      // Replaces the database by plain text. The QFile closes at the end of the block, so the
      // bytes are on disk before they are read back.
      QFile::remove(datei);
      QFile d(datei);
      QVERIFY(d.open(QIODevice::WriteOnly));
      d.write(inhalt);
    }
    // Compared byte for byte at the end: opening the window must not repair, convert or empty a
    // file it cannot use.
    const std::string vorher = lesen(datei);
    auto f = fenster();
    QVERIFY(!control<QLabel>(f, "Hinweis")->isHidden());
    QVERIFY2(control<QLabel>(f, "Hinweis")->text().contains(hinweis),
             qPrintable(control<QLabel>(f, "Hinweis")->text()));
    QCOMPARE(control<QComboBox>(f, "Kind")->count(), 0);
    QVERIFY(!control<QPushButton>(f, "Loeschen")->isEnabled());
    QCOMPARE(lesen(datei), vorher);
  }

  // The recording's own note shows too; the tick reports its changes.
  void aufzeichnungsHinweisUndHaken() {
    auto f = fenster();
    werte.hinweis = "Die Lernstand-Datei ist gesperrt.";
    f->lesen();
    QVERIFY(testhilfe::gelesen(f));
    QVERIFY(control<QLabel>(f, "Hinweis")->text().contains(QStringLiteral("gesperrt")));
    QSignalSpy spy(f.get(), &TLernstand::aufzeichnenGeaendert);
    f->aufzeichnenSetzen(true);
    // Switching off is asked first; "Nein" keeps it on.
    antwortAufFrage = modal::Answer::No;
    control<QCheckBox>(f, "Aufzeichnen")->click();
    QCOMPARE(fragen.size(), size_t{1});
    QCOMPARE(fragen[0].kind, modal::Kind::Question);
    QCOMPARE(fragen[0].defaultAnswer, modal::Answer::No);
    QVERIFY(control<QCheckBox>(f, "Aufzeichnen")->isChecked());
    QCOMPARE(spy.size(), 0);
    antwortAufFrage = modal::Answer::Yes;
    control<QCheckBox>(f, "Aufzeichnen")->click();
    QVERIFY(!control<QCheckBox>(f, "Aufzeichnen")->isChecked());
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy[0][0].toBool(), false);
    // Switching on is not asked.
    control<QCheckBox>(f, "Aufzeichnen")->click();
    QCOMPARE(fragen.size(), size_t{2});
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy[1][0].toBool(), true);
  }

  // The real question boxes: Enter deletes nothing and switches nothing off.
  // Two Annas of two classes on this machine beside the Anna without a
  // class: three children, shown with their classes, each with her own
  // answers in the window and the class overview, and deleted alone.
  void zweiAnnasInZweiKlassen() {
    {
      lernstand::Aufzeichnung a(datei.toStdString(), [] { return int64_t{0}; });
      for (const auto& [klasse, art, anzahl] : {std::tuple{"2a", 100, 2}, std::tuple{"4c", 200, 3}})
        for (int i = 0; i < anzahl; ++i) {
          lernstand::Antwort x =
              antwort("Anna", "2026-12-02 10:00:00", art, "3 + 4=", "7", "7", 1000);
          x.klasse = klasse;
          a.aufzeichnen(x);
        }
    }
    auto f = fenster();
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    QComboBox* kind = control<QComboBox>(f, "Kind");
    QStringList namen;
    for (int i = 0; i < kind->count(); ++i) namen << kind->itemText(i);
    QCOMPARE(namen, (QStringList{QStringLiteral("Anna"), QStringLiteral("Anna (2a)"),
                                 QStringLiteral("Anna (4c)"), QString::fromStdString(kBoese)}));
    const struct {
      const char* name;
      const char* art;
      const char* anzahl;
    } faelle[] = {{"Anna (2a)", "Addition bis 100", "2"},
                  {"Anna (4c)", "Subtraktion bis 100", "3"}};
    for (const auto& fall : faelle) {
      kind->setCurrentIndex(kind->findText(QString::fromUtf8(fall.name)));
      f->kindZeigen();
      QVERIFY(testhilfe::gelesen(f));
      QTableWidget* tabelle = control<QTableWidget>(f, "Tabelle");
      QCOMPARE(tabelle->rowCount(), 1);
      QCOMPARE(tabelle->item(0, 0)->text(), QString::fromUtf8(fall.art));
      QCOMPARE(tabelle->item(0, 1)->text(), QString::fromUtf8(fall.anzahl));
      // The screen shows the child's name and her table.
      QCOMPARE(kind->currentText(), QString::fromUtf8(fall.name));
      QTRY_VERIFY(aufDemBildschirmWieJetzt(kind));
      QTRY_VERIFY(aufDemBildschirmWieJetzt(tabelle));
    }

    control<QPushButton>(f, "Klasse")->click();
    QVERIFY(testhilfe::gelesen(f));
    auto* uebersicht = f->findChild<TKlassenuebersicht*>(QStringLiteral("Uebersicht"));
    QVERIFY(uebersicht);
    QVERIFY(QTest::qWaitForWindowExposed(uebersicht));
    auto* klasse = control<QTableWidget>(*uebersicht, "Tabelle");
    QMap<QString, QString> anzahl;
    for (int r = 0; r < klasse->rowCount(); ++r)
      anzahl[klasse->item(r, 0)->text()] = klasse->item(r, 1)->text();
    QCOMPARE(anzahl.value(QStringLiteral("Anna")), QStringLiteral("6"));
    QCOMPARE(anzahl.value(QStringLiteral("Anna (2a)")), QStringLiteral("2"));
    QCOMPARE(anzahl.value(QStringLiteral("Anna (4c)")), QStringLiteral("3"));
    QTRY_VERIFY(aufDemBildschirmWieJetzt(klasse));
    uebersicht->close();

    antwortAufFrage = modal::Answer::Yes;
    kind->setCurrentIndex(kind->findText(QStringLiteral("Anna (2a)")));
    f->kindZeigen();
    QVERIFY(testhilfe::gelesen(f));
    control<QPushButton>(f, "Loeschen")->click();
    QVERIFY(testhilfe::gelesen(f));
    QVERIFY(!fragen.empty());
    QVERIFY2(fragen.back().text.contains(QStringLiteral("„Anna (2a)“")),
             qPrintable(fragen.back().text));
    namen.clear();
    for (int i = 0; i < kind->count(); ++i) namen << kind->itemText(i);
    QCOMPARE(namen, (QStringList{QStringLiteral("Anna"), QStringLiteral("Anna (4c)"),
                                 QString::fromStdString(kBoese)}));
    lernstand::Auskunft auskunft(datei.toStdString());
    QCOMPARE(auskunft.antworten(lernstand::Kind{"Anna", {}, "4c"}).size(), size_t{3});
    QCOMPARE(auskunft.antworten(lernstand::Kind{"Anna", {}}).size(), size_t{6});
    QCOMPARE(auskunft.antworten(lernstand::Kind{"Anna", {}, "2a"}).size(), size_t{0});
  }

  // The real question boxes: Enter deletes nothing and switches nothing off.
  void enterSagtNein() {
    auto f = fenster();
    f->show();
    // Without a handler the real message boxes appear, which is what this test is about.
    modal::setMessageHandler({});
    QStringList standard;
    // Sees each window the modal functions open and presses Return in message boxes only. A box
    // without a default button is noted as an empty text, so the comparison below fails instead of
    // following a null pointer.
    modal::setWindowHook([&standard](QWidget* w) {
      if (auto* box = qobject_cast<QMessageBox*>(w)) {
        standard << (box->defaultButton() ? box->defaultButton()->text() : QString());
        QTest::keyClick(box, Qt::Key_Return);
      }
    });
    control<QPushButton>(f, "Loeschen")->click();
    // Keeps the event loop running until the hook has dealt with the box, and only then goes on to
    // the next click.
    QTRY_COMPARE(standard.size(), 1);
    control<QCheckBox>(f, "Aufzeichnen")->click();
    QTRY_COMPARE(standard.size(), 2);
    // The hook refers to the local standard and has to go before the test ends; the usual handler
    // is put back for the tests that follow.
    modal::setWindowHook({});
    modal::setMessageHandler([this](const modal::Request& r) {
      fragen.push_back(r);
      return r.kind == modal::Kind::Question ? antwortAufFrage : modal::Answer::Ok;
    });
    // The ampersand marks the shortcut letter and is part of the button's text.
    QCOMPARE(standard, (QStringList{QStringLiteral("&Nein"), QStringLiteral("&Nein")}));
    QCOMPARE(lernstand::Auskunft(datei.toStdString()).antworten("Anna").size(), size_t{6});
    QVERIFY(control<QCheckBox>(f, "Aufzeichnen")->isChecked());
  }

  // The day chart: each day where its date puts it, and the dates written
  // wherever they fit, not only the first and the last.
  void tageNachDatum() {
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    std::vector<lernstand::TagZeile> tage;
    for (const char* tag : {"2026-12-01", "2026-12-02", "2026-12-10", "2026-12-31"})
      tage.push_back({tag, 1, 1});
    // A made-up text width, ten units a character, keeps the result independent of fonts: "01.12."
    // is 60 wide.
    auto zehnJeZeichen = [](const QString& t) { return 10.0 * t.size(); };
    // The axis from 100 to 400 spans 30 days, so a day is 10 units: 2 December lies at 110, 10
    // December at 190 and 31 December at 400.
    auto marken = tagesmarken(tage, 100, 400, deutsch, zehnJeZeichen, 10);
    QCOMPARE(marken.size(), size_t{4});
    const double xs[] = {100, 110, 190, 400};
    const QString daten[] = {QStringLiteral("01.12."), QStringLiteral("02.12."),
                             QStringLiteral("10.12."), QStringLiteral("31.12.")};
    for (size_t i = 0; i < 4; ++i) {
      QCOMPARE(marken[i].x, xs[i]);
      QCOMPARE(marken[i].datum, daten[i]);
    }
    // "02.12." would touch "01.12."; the others have room.
    QCOMPARE(marken[0].beschriftet, true);
    // The marks are 10 apart and a label is 60 wide. A date left out keeps its mark; only the text
    // is dropped.
    QCOMPARE(marken[1].beschriftet, false);
    QCOMPARE(marken[2].beschriftet, true);
    QCOMPARE(marken[3].beschriftet, true);
    // A narrow axis: the last date is written, the one before it gives way.
    marken = tagesmarken(tage, 0, 120, deutsch, zehnJeZeichen, 10);
    QCOMPARE(marken[0].beschriftet, true);
    // At 120 units for 30 days a day is 4 wide, which puts 10 December at 36, less than a label's
    // width from the first.
    QCOMPARE(marken[2].beschriftet, false);
    QCOMPARE(marken[3].beschriftet, true);
    // Every day of a week, on a wide axis: all of them.
    tage.clear();
    for (int d = 1; d <= 7; ++d)
      tage.push_back({QStringLiteral("2026-12-0%1").arg(d).toStdString(), 1, 0});
    // Six steps over 760 units are about 127 each, more than twice the width of a label.
    marken = tagesmarken(tage, 0, 760, deutsch, zehnJeZeichen, 10);
    QVERIFY(std::all_of(marken.begin(), marken.end(), [](const auto& m) { return m.beschriftet; }));
    // One day: in the middle, written.
    marken = tagesmarken({{"2026-12-03", 2, 1}}, 0, 200, deutsch, zehnJeZeichen, 10);
    // A single day spans no time to divide the axis by, so it is placed halfway between 0 and 200.
    QCOMPARE(marken[0].x, 100.0);
    QVERIFY(marken[0].beschriftet);
  }

  // Figures as each language writes them.
  void zahlenUndTageJeSprache() {
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    const QLocale englisch(QLocale::English, QLocale::UnitedStates);
    QCOMPARE(anteilAnzeige(0.25, deutsch), QStringLiteral("25 %"));
    QCOMPARE(anteilAnzeige(0.25, englisch), QStringLiteral("25%"));
    // One decimal, rounded: 3.75 becomes 3.8, with the language's own decimal sign.
    QCOMPARE(sekundenAnzeige(3.75, deutsch), QStringLiteral("3,8"));
    QCOMPARE(sekundenAnzeige(3.75, englisch), QStringLiteral("3.8"));
    QCOMPARE(tagAnzeige("2026-12-01", deutsch), QStringLiteral("01.12."));
    // American dates put the month first and drop leading zeros; British ones, below, put the day
    // first. The year is left out.
    QCOMPARE(tagAnzeige("2026-12-01", englisch), QStringLiteral("12/1"));
    QCOMPARE(tagAnzeige("2026-11-20", QLocale(QLocale::English, QLocale::UnitedKingdom)),
             QStringLiteral("20/11"));
  }

  // Last: the English texts stay loaded. The window writes the figures as
  // English does; the CSV stays as German spreadsheet programs read it.
  void englischeZahlen() {
    // Loaded before the window is built, so that its texts and its number format are English from
    // the start.
    QVERIFY(texteLaden(*QCoreApplication::instance(), Sprache::Englisch));
    auto f = fenster();
    QCOMPARE(f->sprache().language(), QLocale::English);
    QCOMPARE(control<QTableWidget>(f, "Tabelle")->item(0, 2)->text(), QStringLiteral("25%"));
    QCOMPARE(control<QTableWidget>(f, "Tabelle")->item(0, 3)->text(), QStringLiteral("3.5"));
    QCOMPARE(control<QTableWidget>(f, "Tabelle")->item(1, 3)->text(), QStringLiteral("3.8"));
    QString ziel = ordner.filePath(QStringLiteral("englisch.csv"));
    modal::setSaveFileHandler([&ziel](const QString&, const QString&) { return ziel; });
    control<QPushButton>(f, "Export")->click();
    modal::setSaveFileHandler({});
    const std::string csv = lesen(ziel);
    // 40 : 4 took 6500 ms, written as 6,5 in the last column, with semicolons between the fields
    // and \r\n at the end of the line.
    QVERIFY2(csv.find(";6,5\r\n") != std::string::npos, csv.c_str());
    // No decimal point may slip in from the English format the window itself uses.
    QVERIFY(csv.find("6.5") == std::string::npos);
  }
};

}  // namespace zw

QTEST_MAIN(zw::LernstandTest)
#include "test_lernstand.moc"
