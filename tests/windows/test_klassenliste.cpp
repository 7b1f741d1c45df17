// The class list window driven offscreen: adding, renaming (the record
// follows), removing with the record kept or deleted (both questions default
// to "Nein"), a list from the settings file read-only; the Lernstand window
// showing the class list's spelling and the answers not recorded for want of
// a name.
#include <sys/stat.h>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "lernstand/klassenliste.h"
#include "lernstand/lernstand.h"
#include "platform/anwendung.h"
#include "platform/modal.h"
#include "tests/windows/lernstand_gelesen.h"
#include "tests/windows/steuerelement.h"
#include "windows/klassenliste.h"
#include "windows/lernstand.h"

namespace zw {

using testhilfe::control;

namespace {

// Builds one wrong answer (54 where 56 is right). Name and time are the only things that differ
// between the seeded answers, so the tests tell them apart by name and count them.
lernstand::Antwort antwort(const std::string& name, const char* zeit) {
  lernstand::Antwort a;
  a.zeit = zeit;
  a.name = name;
  a.art = 300;
  a.aufgabe = "7 x 8=";
  a.loesung = "56";
  a.antwort = "54";
  return a;
}

}  // namespace

// Each test works on real files in its own temporary folder: init() seeds the record, the test
// writes a list if it needs one, opens the window on both paths and clicks its controls. Results
// are checked twice where it matters, in the window and by reading the files back with
// klassenlisteLesen() or Auskunft. Message boxes never appear, because the handler from
// initTestCase() answers them out of antworten and logs them in fragen.
class KlassenlisteTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> ordner;
  // Holds every request since the last clear(), plain messages included. Tests clear it before
  // each step so that index 0 is that step's first question.
  std::vector<modal::Request> fragen;
  std::vector<modal::Answer> antworten;  // given in turn to the questions

  // Valid only once init() has made the folder; the path changes with every test.
  std::string datei(const char* name) const {
    return ordner->filePath(QString::fromUtf8(name)).toStdString();
  }
  std::string liste() const { return datei("klassenliste.txt"); }
  std::string record() const { return datei("lernstand.sqlite"); }

  // Goes through the real button, so it adds something only while that button is enabled. The
  // read-only tests call the slot directly instead.
  void eintragen(TKlassenliste& f, const QString& name) {
    control<QLineEdit>(f, "NameFeld")->setText(name);
    QTest::mouseClick(control<QPushButton>(f, "Hinzufuegen"), Qt::LeftButton);
  }
  // The check guards first(), which must not be called on an empty result. A failed QVERIFY2
  // returns from this helper only: the test counts as failed, but the caller runs on.
  void waehlen(TKlassenliste& f, const QString& name) {
    const auto treffer = control<QListWidget>(f, "Liste")->findItems(name, Qt::MatchExactly);
    QVERIFY2(!treffer.isEmpty(), qPrintable(name));
    control<QListWidget>(f, "Liste")->setCurrentItem(treffer.first());
  }

 private slots:
  void initTestCase() {
    anwendungEinrichten(*qApp);
    // Installed once for the whole run, so the state it uses has to be reset in init().
    modal::setMessageHandler([this](const modal::Request& r) {
      fragen.push_back(r);
      // A plain message uses up no prepared answer, so antworten lists replies to questions alone.
      if (r.kind != modal::Kind::Question) return modal::Answer::Ok;
      // With nothing prepared the question gets its own default, as if the user had pressed Enter.
      // An empty antworten is therefore how a test checks what the default leads to.
      const modal::Answer a = antworten.empty() ? r.defaultAnswer : antworten.front();
      if (!antworten.empty()) antworten.erase(antworten.begin());
      return a;
    });
  }
  // Qt Test runs this before every test function and every data row. Replacing ordner deletes the
  // previous folder with its files, so nothing carries over.
  void init() {
    ordner = std::make_unique<QTemporaryDir>();
    fragen.clear();
    antworten.clear();
    // Local on purpose: the recorder is gone before a test opens its window on the same file. The
    // seed gives Tom two answers under two spellings and Lena one, the counts the tests expect
    // later.
    lernstand::Aufzeichnung a(record(), [] { return int64_t{0}; });
    a.aufzeichnen(antwort("tom", "2026-12-01 10:00:00"));
    a.aufzeichnen(antwort("Tom", "2026-12-01 10:01:00"));
    a.aufzeichnen(antwort("Lena", "2026-12-01 10:02:00"));
  }

  void hinzufuegenUndUmbenennen() {
    TKlassenliste f;
    QSignalSpy geaendert(&f, &TKlassenliste::geaendert);
    f.oeffnen(liste(), record(), false);
    QVERIFY(f.isVisible());
    for (const char* name : {"Tom", "Özgür", "Lena"}) eintragen(f, QString::fromUtf8(name));
    // The window sorts the names, while the file keeps the order of entry, Tom, Özgür, Lena, as
    // the check of klassenlisteLesen() below shows.
    QCOMPARE(f.namen(), (QStringList{"Lena", "Özgür", "Tom"}));
    QCOMPARE(geaendert.count(), 3);
    // Surrounding blanks are dropped and case is ignored when looking for duplicates, so this
    // collides with "Tom"; the message quotes the trimmed input.
    eintragen(f, QStringLiteral(" TOM "));
    QCOMPARE(control<QLabel>(f, "Meldung")->text(),
             QStringLiteral("„TOM“ steht schon in der Klassenliste."));
    QCOMPARE(f.namen().size(), 3);
    QCOMPARE(lernstand::klassenlisteLesen(liste()),
             (std::vector<std::string>{"Tom", "Özgür", "Lena"}));

    waehlen(f, QStringLiteral("Tom"));
    // Selecting a child copies its name into the field, so a new name has to be typed after the
    // selection, not before.
    QCOMPARE(control<QLineEdit>(f, "NameFeld")->text(), QStringLiteral("Tom"));
    control<QLineEdit>(f, "NameFeld")->setText(QStringLiteral("Thomas"));
    QTest::mouseClick(control<QPushButton>(f, "Umbenennen"), Qt::LeftButton);
    QCOMPARE(f.namen(), (QStringList{"Lena", "Özgür", "Thomas"}));
    // Three additions and one renaming. The refused "TOM" must not have signalled a change, or
    // this would be 5.
    QCOMPARE(geaendert.count(), 4);
    // Both spellings of Tom's answers follow the new name.
    lernstand::Auskunft auskunft(record());
    QCOMPARE(auskunft.antworten("Thomas").size(), size_t{2});
    QCOMPARE(auskunft.antworten("Tom").size(), size_t{0});
    QVERIFY(fragen.empty());
  }

  // Removing asks first whether at all, then whether the record goes too;
  // Enter ("Nein") keeps the child, then its record.
  void entfernenMitUndOhneLernstand() {
    lernstand::klassenlisteSchreiben(liste(), {"Tom", "Lena", "Paul"});
    TKlassenliste f;
    f.oeffnen(liste(), record(), false);

    waehlen(f, QStringLiteral("Tom"));
    QTest::mouseClick(control<QPushButton>(f, "Entfernen"),
                      Qt::LeftButton);  // both answered by the default
    // Answering "Nein" to the first question ends the removal, so the one about the record is not
    // reached.
    QCOMPARE(fragen.size(), size_t{1});
    QCOMPARE(fragen[0].defaultAnswer, modal::Answer::No);
    QVERIFY(fragen[0].text.contains(QStringLiteral("„Tom“")));
    QCOMPARE(f.namen().size(), 3);

    fragen.clear();
    // Yes to removing the child, No to deleting the record. Tom is still selected after the
    // refused attempt, so the click needs no new selection.
    antworten = {modal::Answer::Yes, modal::Answer::No};
    QTest::mouseClick(control<QPushButton>(f, "Entfernen"), Qt::LeftButton);
    QCOMPARE(fragen.size(), size_t{2});
    QCOMPARE(fragen[1].defaultAnswer, modal::Answer::No);
    // The count takes in both spellings, "tom" and "Tom".
    QVERIFY2(fragen[1].text.contains(QStringLiteral("alle 2 aufgezeichneten Antworten")),
             qPrintable(fragen[1].text));
    QCOMPARE(f.namen(), (QStringList{"Lena", "Paul"}));
    QCOMPARE(lernstand::Auskunft(record()).antworten("Tom").size(), size_t{2});

    fragen.clear();
    antworten = {modal::Answer::Yes, modal::Answer::Yes};
    waehlen(f, QStringLiteral("Lena"));
    QTest::mouseClick(control<QPushButton>(f, "Entfernen"), Qt::LeftButton);
    QCOMPARE(fragen.size(), size_t{2});
    // One answer: singular.
    QVERIFY2(fragen[1].text.contains(QStringLiteral("geht die eine aufgezeichnete Antwort")),
             qPrintable(fragen[1].text));
    QCOMPARE(f.namen(), QStringList{"Paul"});
    QCOMPARE(lernstand::Auskunft(record()).antworten("Lena").size(), size_t{0});
    // Tom is no longer in the list, but his kept answers must survive the deletion of Lena's.
    QCOMPARE(lernstand::Auskunft(record()).antworten("Tom").size(), size_t{2});

    // A child without a record: only the first question.
    fragen.clear();
    antworten = {modal::Answer::Yes};
    waehlen(f, QStringLiteral("Paul"));
    QTest::mouseClick(control<QPushButton>(f, "Entfernen"), Qt::LeftButton);
    // A second question would have been answered by its default and logged as well, so a size of 1
    // proves it was not asked.
    QCOMPARE(fragen.size(), size_t{1});
    QVERIFY(f.namen().isEmpty());
    QVERIFY(lernstand::klassenlisteLesen(liste()).empty());
  }

  void listeAusKauzCfgNurLesen() {
    const std::string fremd = datei("Klasse 3a.txt");
    lernstand::klassenlisteSchreiben(fremd, {"Ärne", "Bea"});
    TKlassenliste f;
    // The last argument marks the list as named by the settings. That alone makes it read-only,
    // although the file is readable and well formed.
    f.oeffnen(fremd, record(), true);
    QCOMPARE(f.namen(), (QStringList{"Ärne", "Bea"}));
    // With a child selected, the disabled buttons below cannot be put down to an empty selection.
    waehlen(f, QStringLiteral("Bea"));
    for (QWidget* w : std::initializer_list<QWidget*>{
             control<QPushButton>(f, "Hinzufuegen"), control<QPushButton>(f, "Umbenennen"),
             control<QPushButton>(f, "Entfernen"), control<QLineEdit>(f, "NameFeld")})
      QVERIFY(!w->isEnabled());
    // A disabled button swallows clicks, so the slots are called directly to show that they leave
    // the file alone too.
    f.HinzufuegenClick();
    f.EntfernenClick();
    QCOMPARE(lernstand::klassenlisteLesen(fremd), (std::vector<std::string>{"Ärne", "Bea"}));
    QVERIFY(control<QLabel>(f, "Erklaerung")->text().contains(QStringLiteral("Klasse 3a.txt")));
  }

  // "Mensch", "Human" and the computer's "PC" are reserved names, and the
  // window says so (an empty name is asked for).
  void reservierteNamen_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("meldung");
    // Blanks alone count as an empty name.
    QTest::newRow("leer") << "  "
                          << "Bitte einen Namen eintragen.";
    QTest::newRow("Mensch") << "Mensch"
                            << "„Mensch“ steht für „kein Name“ und kann kein Kind der Klasse sein.";
    // Lower case is caught as well, and the message repeats the name as typed.
    QTest::newRow("Human") << "human"
                           << "„human“ steht für „kein Name“ und kann kein Kind der Klasse sein.";
    QTest::newRow("PC") << "PC"
                        << "„PC“ ist der Name des Computers und kann kein Kind der Klasse sein.";
  }
  void reservierteNamen() {
    QFETCH(QString, name);
    QFETCH(QString, meldung);
    lernstand::klassenlisteSchreiben(liste(), {"Tom"});
    TKlassenliste f;
    f.oeffnen(liste(), record(), false);
    eintragen(f, name);
    QCOMPARE(control<QLabel>(f, "Meldung")->text(), meldung);
    // The selection comes first because it overwrites the field; the reserved name is then typed
    // over "Tom".
    waehlen(f, QStringLiteral("Tom"));
    control<QLineEdit>(f, "NameFeld")->setText(name);
    QTest::mouseClick(control<QPushButton>(f, "Umbenennen"), Qt::LeftButton);
    QCOMPARE(control<QLabel>(f, "Meldung")->text(), meldung);
    QCOMPARE(lernstand::klassenlisteLesen(liste()), std::vector<std::string>{"Tom"});
  }

  // A file that is no class list (a FIFO, a folder, a file of 100 MB) is
  // shown read-only with the reason, and nothing replaces it; a list kauz.cfg
  // names that is missing says so.
  void unlesbareListeNurLesenMitGrund_data() {
    QTest::addColumn<QString>("art");
    QTest::addColumn<QString>("grund");
    QTest::newRow("FIFO") << "fifo"
                          << "ist keine gewöhnliche Datei";
    QTest::newRow("Ordner") << "ordner"
                            << "ist keine gewöhnliche Datei";
    QTest::newRow("100 MB") << "gross"
                            << "ist größer als 4 MB und wird nicht gelesen";
    QTest::newRow("fehlt") << "fehlt"
                           << "wurde nicht gefunden";
  }
  void unlesbareListeNurLesenMitGrund() {
    QFETCH(QString, art);
    QFETCH(QString, grund);
    const std::string pfad = datei("liste.txt");
    // Opening a FIFO for reading normally blocks until something writes to it, so a window that
    // simply opened the path would hang here. For "fehlt" none of these branches runs and the path
    // stays free.
    if (art == "fifo") QCOMPARE(::mkfifo(pfad.c_str(), 0600), 0);
    if (art == "ordner") QVERIFY(QDir().mkpath(QString::fromStdString(pfad)));
    if (art == "gross") {
      QFile d(QString::fromStdString(pfad));
      QVERIFY(d.open(QIODevice::WriteOnly));
      // The file starts with a proper name, so a window that read even its beginning would list
      // Tom and fail the check for an empty list below.
      d.write("Tom\n");
      QVERIFY(d.resize(100 << 20));
    }
    TKlassenliste f;
    // A file the settings name when missing; the list beside the record else.
    f.oeffnen(pfad, record(), art == "fehlt");
    QVERIFY(f.nurLesen());
    const QString meldung = control<QLabel>(f, "Meldung")->text();
    QVERIFY2(meldung.contains(grund) && meldung.contains(QStringLiteral("liste.txt")),
             qPrintable(meldung));
    QVERIFY(control<QLabel>(f, "Meldung")->isVisible());
    QVERIFY(!control<QPushButton>(f, "Hinzufuegen")->isEnabled());
    control<QLineEdit>(f, "NameFeld")->setText(QStringLiteral("Emil"));
    f.HinzufuegenClick();
    QVERIFY(f.namen().isEmpty());
    // Looked up after the attempted addition, so it shows whether that changed, created or
    // replaced anything at the path.
    const QFileInfo danach(QString::fromStdString(pfad));
    if (art == "gross") QCOMPARE(danach.size(), qint64{100} << 20);
    if (art == "fehlt") QVERIFY(!danach.exists());
    if (art == "ordner") QVERIFY(danach.isDir());
  }

  // The window opens over the window it comes from, Escape closes it like
  // "Schließen", and that window has the focus again; German order.
  void ueberDerHerkunftUndEscape() {
    QWidget herkunft;
    herkunft.setWindowTitle(QStringLiteral("Herkunft"));
    herkunft.setGeometry(300, 200, 500, 400);
    herkunft.show();
    // The window must really be active first, otherwise getting the focus back at the end would
    // prove nothing.
    QVERIFY(QTest::qWaitForWindowActive(&herkunft));
    lernstand::klassenlisteSchreiben(liste(), {"Zoë", "Łukasz", "Lukas", "Arne"});
    TKlassenliste f;
    f.oeffnen(liste(), record(), false, &herkunft);
    QVERIFY(QTest::qWaitForWindowActive(&f));
    // Ł sorts next to L. A comparison by character codes would put "Łukasz" after "Zoë".
    QCOMPARE(f.namen(), (QStringList{"Arne", "Lukas", "Łukasz", "Zoë"}));
    const QPoint mitte = f.frameGeometry().center();
    // Leaves up to 3 pixels, across and down together, for rounding when centring.
    QVERIFY2((mitte - herkunft.frameGeometry().center()).manhattanLength() < 4,
             qPrintable(QStringLiteral("%1,%2").arg(mitte.x()).arg(mitte.y())));
    // Sent to the edit field, so the key has to get from there to the window.
    QTest::keyClick(control<QLineEdit>(f, "NameFeld"), Qt::Key_Escape);
    QVERIFY(!f.isVisible());
    // Activation arrives through the event loop, so the check is repeated until it holds or times
    // out.
    QTRY_COMPARE(QApplication::activeWindow(), &herkunft);
  }

  // Escape closes the Lernstand window like "Schließen", and the window it
  // was opened from has the focus again.
  void lernstandEscapeGibtFokusZurueck() {
    QWidget herkunft;
    herkunft.setGeometry(200, 150, 400, 300);
    herkunft.show();
    QVERIFY(QTest::qWaitForWindowActive(&herkunft));
    TLernstand f;
    f.datei = record();
    f.Zeigen(&herkunft);
    QVERIFY(QTest::qWaitForWindowActive(&f));
    // If no control has the focus, the key goes to the window itself.
    QTest::keyClick(f.focusWidget() ? f.focusWidget() : &f, Qt::Key_Escape);
    QVERIFY(!f.isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), &herkunft);
  }

  // The Lernstand window lists Tom once, spelt as in the class list, and
  // says how many answers went unrecorded for want of a name.
  void lernstandFensterMitKlassenliste() {
    TLernstand f;
    f.datei = record();
    testhilfe::Lernstandwerte werte;
    werte.klasse = {"TOM", "Lena"};
    f.umgebungSetzen(&werte);
    f.lesen();
    // The record is read off the window thread, so the box may be checked only once the reading
    // has finished.
    QVERIFY(testhilfe::gelesen(&f));
    // "tom" and "Tom" from the record and "TOM" from the class list merge into one entry, which
    // with Lena makes two.
    QCOMPARE(control<QComboBox>(f, "Kind")->count(), 2);
    QCOMPARE(control<QComboBox>(f, "Kind")->itemText(0), QStringLiteral("Lena"));
    QCOMPARE(control<QComboBox>(f, "Kind")->itemText(1), QStringLiteral("TOM"));
    control<QComboBox>(f, "Kind")->setCurrentIndex(1);
    f.kindZeigen();
    QVERIFY(testhilfe::gelesen(&f));
    QCOMPARE(f.auswertung().anzahl, 2);
    QVERIFY(!f.hinweisText().contains(QStringLiteral("ohne Namen")));
    // Changed without another lesen(): hinweisText() looks the count up in werte each time it is
    // called.
    werte.ohneName = 3;
    QCOMPARE(f.hinweisText(), QStringLiteral("In diesem Programmlauf wurden 3 Antworten ohne "
                                             "Namen nicht aufgezeichnet."));
    QSignalSpy gewaehlt(&f, &TLernstand::klassenlisteGewaehlt);
    QTest::mouseClick(control<QPushButton>(f, "KlassenlisteKnopf"), Qt::LeftButton);
    QCOMPARE(gewaehlt.count(), 1);
  }
};

}  // namespace zw

// Creates the QApplication that initTestCase() sets up. The moc file is included below because the
// Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(zw::KlassenlisteTest)
#include "test_klassenliste.moc"
