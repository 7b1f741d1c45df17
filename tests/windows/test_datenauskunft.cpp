// "Auskunft für dieses Kind…": the ZIP's files read back field by field
// against what this machine's record and the throw-away school server hold
// of the child (and nothing of another child), the class lists and notes,
// the explanation's text; the button behind the teacher password, and the
// file as saved (0600).
#include <sys/stat.h>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>
#include <fstream>
#include <map>

#include "lernstand/datenauskunft.h"
#include "lernstand/klassenliste.h"
#include "lernstand/lernstand.h"
#include "platform/anwendung.h"
#include "platform/modal.h"
#include "tests/windows/lernstand_gelesen.h"
#include "tests/windows/steuerelement.h"
#include "testserver.h"
#include "windows/aenderungsrecht.h"
#include "windows/datenauskunft.h"
#include "windows/lernstand.h"

namespace zw {

using testhilfe::control;

namespace {

// Checks the data export for one child by collecting it, zipping it, unpacking it again and
// comparing the parts with their sources. initTestCase fills a record file, a class list file and
// a server database with rows for Anna and, as counterexamples, for Ben. The slots build their
// jobs from auftrag() and send them through datenauskunftSammeln and datenauskunftZip, or through
// datenauskunftSpeichern when a window is involved. The helpers here turn ZIP parts into maps,
// rows, JSON arrays and plain text, so content is compared and not bytes. The expected values in
// the slots repeat those in initTestCase, so both must be changed together.
std::map<std::string, std::string> alsKarte(
    const std::vector<std::pair<std::string, std::string>>& dateien) {
  // A map loses the order of the files and keeps the first of two equal names, so the order has to
  // be checked on the unpacked list before this conversion.
  return {dateien.begin(), dateien.end()};
}

// The rows of a CSV as written (";", CRLF, byte-order mark); no field here
// holds a separator.
std::vector<QStringList> csvZeilen(const std::string& csv) {
  QString text = QString::fromUtf8(csv);
  // Left in place, the mark would become part of the first column's name and the header comparison
  // would fail.
  if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
  std::vector<QStringList> zeilen;
  // The last row ends in CRLF too. Skipping empty parts drops the piece behind it, so two answers
  // give three rows, header included.
  for (const QString& z : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
    zeilen.push_back(z.split(QLatin1Char(';')));
  return zeilen;
}

// Text that does not parse gives an empty array and a warning in the log, so a broken file shows
// up as a wrong size() at the caller.
QJsonArray json(const std::string& text) {
  QJsonParseError fehler{};
  const QJsonDocument d = QJsonDocument::fromJson(QByteArray::fromStdString(text), &fehler);
  if (fehler.error != QJsonParseError::NoError) qWarning() << fehler.errorString();
  return d.array();
}

// Needs the pdftotext program on the machine; if it can't start, the result is empty and the
// searches for phrases fail.
QString pdfText(const std::string& pdf, const QString& ordner) {
  const QString pfad = ordner + QStringLiteral("/auskunft.pdf");
  // The temporary stream is closed at the end of this statement, so the PDF is complete on disk
  // before the other process opens it.
  std::ofstream(pfad.toStdString(), std::ios::binary) << pdf;
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {pfad, QStringLiteral("-")});
  p.waitForFinished();
  // simplified() turns line breaks and runs of blanks into single blanks, so a phrase is found
  // even where the PDF wraps it.
  return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

// Starts out refusing; knopfUndDatei switches ja between two clicks to see both outcomes with the
// same window.
class Erlaubt : public Aenderungsrecht {
 public:
  bool ja = false;
  bool aendernErlaubt() const override { return ja; }
};

// Kind 300, range 1 and solution "56" are the same as in the server's rows, so one set of expected
// values serves both sources. The id is not set here, which is why the test compares it with the
// one read back from the record.
lernstand::Antwort antwort(const char* name, const char* zeit, const char* aufgabe,
                           const char* antwortText, bool richtig, int64_t ms) {
  lernstand::Antwort a;
  a.name = name;
  a.zeit = zeit;
  a.art = 300;
  a.bereich = 1;
  a.aufgabe = aufgabe;
  a.loesung = "56";
  a.antwort = antwortText;
  a.richtig = richtig;
  a.millisekunden = ms;
  return a;
}

}  // namespace

class DatenauskunftTest : public QObject {
  Q_OBJECT
  std::unique_ptr<lernstand::TestServer> server;
  // Holds the record, the class list, the PDF and the saved ZIPs; it is deleted together with the
  // test object.
  QTemporaryDir ordner;
  std::string datei, liste;

  // Builds a new job on each call, so a slot may change the name or the server without touching
  // the others. With mitServer the server must already be running.
  DatenauskunftAuftrag auftrag(bool mitServer) {
    DatenauskunftAuftrag a;
    a.name = "anna";  // as the teacher chose it: any spelling
    a.datei = datei;
    a.klassenlisten = {{"Klassenliste dieses Rechners", liste}};
    if (mitServer) a.server = server->lehrkraft();
    // zipFeldFuerFeld looks for "12 Monate" from this sentence in the PDF, which shows that the
    // text reaches the explanation.
    a.aufbewahrungHier = QStringLiteral(
        "Aufbewahrung: Jede Antwort wird 12 Monate nach ihrem "
        "Tag gelöscht.");
    return a;
  }

 private slots:
  void initTestCase() {
    anwendungEinrichten(*qApp);
    try {
      // Starting the server can throw; caught here, the reason appears as an ordinary test
      // failure, and Qt then skips the slots that would need the server.
      server = std::make_unique<lernstand::TestServer>();
    } catch (const std::exception& e) {
      QFAIL(e.what());
    }
    // The class comes first because the later statements look up its number by the name '3a'.
    // Anna's answers are stored once as 'Anna' and once as ' ANNA', so a search by exact spelling
    // would find one row instead of two. The task '=7*8' begins like a formula for the check of
    // the CSV.
    server->sql(
        "INSERT INTO klassen(name) VALUES ('3a');"
        " INSERT INTO klassenliste(klasse, schluessel, name)"
        " SELECT klasse, 'anna', 'Anna' FROM klassen WHERE name = '3a';"
        " INSERT INTO klassenliste(klasse, schluessel, name) VALUES (0, 'ben', 'Ben');"
        " INSERT INTO zw_umbenannt(klasse, schluessel, name, bis)"
        " SELECT klasse, 'anni', 'Anna', '2026-11-30 12:00:00+00' FROM klassen WHERE name = '3a';"
        " INSERT INTO antworten(id, rechner, klasse, zeit, name, art, bereich, aufgabe, loesung,"
        " antwort, richtig, millisekunden, rechnerzeit)"
        " SELECT v.id::uuid, v.rechner, k.klasse, v.zeit::timestamptz, v.name, 300, 1, v.aufgabe,"
        " '56', v.antwort, v.richtig, v.ms, v.zeit::timestamptz FROM klassen k, (VALUES"
        " ('00000000000000000000000000000a01', 'pc-7', '2026-12-15 08:00:00+00', 'Anna',"
        "  '7 · 8 =', '56', true, 2100),"
        " ('00000000000000000000000000000a02', 'pc-8', '2026-12-15 08:01:00+00', ' ANNA',"
        "  '=7*8', '54', false, 3200),"
        " ('00000000000000000000000000000b01', 'pc-7', '2026-12-15 08:02:00+00', 'Ben',"
        "  '7 · 8 =', '56', true, 900)) v(id, rechner, zeit, name, aufgabe, antwort, richtig, ms)"
        " WHERE k.name = '3a'");
    datei = ordner.filePath(QStringLiteral("lernstand.sqlite")).toStdString();
    {
      // The inner block ends the recorder before any slot reads the same file.
      lernstand::Aufzeichnung a(datei, [] { return int64_t{0}; });
      a.aufzeichnen(antwort("Anna", "2026-12-16 09:00:00", "7 · 8 =", "56", true, 1500));
      // Begins with "@" so that the CSV has something to defuse in this machine's answers as well.
      a.aufzeichnen(antwort("Anna", "2026-12-16 09:01:00", "@SUMME(1)", "55", false, 4000));
      a.aufzeichnen(antwort("Ben", "2026-12-16 09:02:00", "7 · 8 =", "56", true, 800));
    }
    liste = ordner.filePath(QStringLiteral("klassenliste.txt")).toStdString();
    lernstand::klassenlisteSchreiben(liste, {"Anna", "Ben"});
  }
  void cleanupTestCase() { server.reset(); }

  // Everything of Anna, from the record and the server, field by field.
  void zipFeldFuerFeld() {
    // The job asks for "anna" while the record holds "Anna", so the collecting must ignore upper
    // and lower case.
    DatenauskunftGesammelt g = datenauskunftSammeln(auftrag(true));
    QVERIFY2(g.fehler.isEmpty(), qPrintable(g.fehler));
    const std::string zip = datenauskunftZip(g, QStringLiteral("3. Januar 2027, 07:10"));
    const auto entpackt = lernstand::zipEntpacken(zip);
    QVERIFY(entpackt);
    std::vector<std::string> namen;
    for (const auto& [n, inhalt] : *entpackt) namen.push_back(n);
    // Compares names and order in one go: the explanation comes first, and an additional or
    // missing file fails here.
    QCOMPARE(namen, (std::vector<std::string>{
                        "auskunft.pdf", "antworten_dieser_rechner.csv",
                        "antworten_dieser_rechner.json", "antworten_schulserver.csv",
                        "antworten_schulserver.json", "klassenlisten.csv", "klassenlisten.json"}));
    auto d = alsKarte(*entpackt);

    // This machine: Anna's two answers, not Ben's, every field the record keeps.
    const std::vector<lernstand::Antwort> hier = lernstand::Auskunft(datei).antworten("Anna");
    QCOMPARE(hier.size(), size_t{2});
    const auto csv = csvZeilen(d["antworten_dieser_rechner.csv"]);
    QCOMPARE(csv.size(), size_t{3});
    // The indexes used below count from this header: 7 is aufgabe, 10 is richtig, 11 is
    // millisekunden.
    QCOMPARE(csv[0].join(QLatin1Char(';')),
             QStringLiteral("id;zeit;name;art;aufgabenart;bereich;zahlenbereich;aufgabe;loesung;"
                            "antwort;richtig;millisekunden;partie"));
    const QJsonArray j = json(d["antworten_dieser_rechner.json"]);
    QCOMPARE(j.size(), 2);
    for (int i = 0; i < 2; ++i) {
      const lernstand::Antwort& a = hier[static_cast<size_t>(i)];
      const QStringList& c = csv[static_cast<size_t>(i) + 1];
      const QJsonObject o = j[i].toObject();
      QCOMPARE(c[0], QString::fromStdString(a.id));
      QCOMPARE(o["id"].toString(), QString::fromStdString(a.id));
      QCOMPARE(o["zeit"].toString(), QString::fromStdString(a.zeit));
      QCOMPARE(c[1], QString::fromStdString(a.zeit));
      QCOMPARE(o["name"].toString(), QStringLiteral("Anna"));
      QCOMPARE(o["art"].toInt(), 300);
      QCOMPARE(o["bereich"].toInt(), 1);
      QCOMPARE(o["aufgabe"].toString(), QString::fromStdString(a.aufgabe));
      QCOMPARE(o["loesung"].toString(), QStringLiteral("56"));
      QCOMPARE(o["antwort"].toString(), QString::fromStdString(a.antwort));
      QCOMPARE(o["richtig"].toBool(), a.richtig);
      QCOMPARE(o["millisekunden"].toInteger(), a.millisekunden);
      QCOMPARE(c[11], QString::number(a.millisekunden));
    }
    QCOMPARE(j[0].toObject()["aufgabe"].toString(), QStringLiteral("7 · 8 ="));
    // The JSON keeps the text as recorded; the apostrophe in front is added in the CSV alone.
    QCOMPARE(j[1].toObject()["aufgabe"].toString(), QStringLiteral("@SUMME(1)"));
    // A spreadsheet program does not run it as a formula.
    QCOMPARE(csv[2][7], QStringLiteral("'@SUMME(1)"));
    QCOMPARE(csv[1][10], QStringLiteral("ja"));
    QCOMPARE(csv[2][10], QStringLiteral("nein"));

    // The server: both of Anna's answers (under both spellings), not Ben's.
    const QJsonArray s = json(d["antworten_schulserver.json"]);
    QCOMPARE(s.size(), 2);
    // Holds the columns that differ between the two server rows; the equal ones are written out in
    // the loop.
    struct Erwartet {
      const char* id;
      const char* rechner;
      const char* name;
      const char* aufgabe;
      const char* antwort;
      bool richtig;
      int ms;
    };
    // Ordered by time, 08:00 before 08:01. The id is expected as 32 plain hex digits, without the
    // hyphens PostgreSQL puts into a uuid's text, and the blank in " ANNA" must survive.
    const Erwartet erwartet[] = {
        {"00000000000000000000000000000a01", "pc-7", "Anna", "7 · 8 =", "56", true, 2100},
        {"00000000000000000000000000000a02", "pc-8", " ANNA", "=7*8", "54", false, 3200}};
    for (int i = 0; i < 2; ++i) {
      const QJsonObject o = s[i].toObject();
      const Erwartet& e = erwartet[i];
      QCOMPARE(o["id"].toString(), QString::fromLatin1(e.id));
      QCOMPARE(o["klasse"].toString(), QStringLiteral("3a"));
      QCOMPARE(o["rechner"].toString(), QString::fromLatin1(e.rechner));
      QCOMPARE(o["name"].toString(), QString::fromUtf8(e.name));
      QCOMPARE(o["art"].toInt(), 300);
      QCOMPARE(o["bereich"].toInt(), 1);
      // The dot in "7 · 8 =" takes two bytes in UTF-8; read as Latin-1 it would become two
      // characters and not match.
      QCOMPARE(o["aufgabe"].toString(), QString::fromUtf8(e.aufgabe));
      QCOMPARE(o["loesung"].toString(), QStringLiteral("56"));
      QCOMPARE(o["antwort"].toString(), QString::fromLatin1(e.antwort));
      QCOMPARE(o["richtig"].toBool(), e.richtig);
      QCOMPARE(o["millisekunden"].toInt(), e.ms);
      QCOMPARE(o["bestritten"].toBool(), false);
      // The INSERT gives no value for this column, so the test can ask for a non-empty string but
      // not for a certain time.
      QVERIFY(o["eingegangen"].isString() && !o["eingegangen"].toString().isEmpty());
    }
    // The text of a timestamptz depends on the session's time zone, so the expected value is asked
    // from the database instead of being written here.
    QCOMPARE(
        s[0].toObject()["zeit"].toString(),
        QString::fromStdString(server->sql(
            "SELECT zeit::text FROM antworten WHERE id = '00000000000000000000000000000a01'")));
    const auto serverCsv = csvZeilen(d["antworten_schulserver.csv"]);
    QCOMPARE(serverCsv.size(), size_t{3});
    // The task is column 10 here and column 7 in this machine's CSV, since the server's rows carry
    // more columns in front of it.
    QCOMPARE(serverCsv[2][10], QStringLiteral("'=7*8"));

    // The class lists: this machine's file, the server's list and its note.
    const QJsonArray k = json(d["klassenlisten.json"]);
    QStringList eintraege;
    for (const auto& x : k) {
      const QJsonObject o = x.toObject();
      // Of the note just the first word is kept; the first two entries have none, so their text
      // ends with the separator.
      eintraege << o["liste"].toString() + QLatin1Char('|') + o["klasse"].toString() +
                       QLatin1Char('|') + o["name"].toString() + QLatin1Char('|') +
                       o["vermerk"].toString().section(QLatin1Char(' '), 0, 0);
    }
    // Ben stands in both lists and must not appear. The old key 'anni' leads to Anna through the
    // note of her renaming.
    QCOMPARE(eintraege, (QStringList{QStringLiteral("Klassenliste dieses Rechners||Anna|"),
                                     QStringLiteral("Schulserver|3a|Anna|"),
                                     QStringLiteral("Schulserver|3a|Anna|umbenannt")}));
    QVERIFY(
        QString::fromStdString(d["klassenlisten.csv"]).contains(QStringLiteral("(vorher: anni)")));

    // The explanation.
    QVERIFY(d["auskunft.pdf"].rfind("%PDF", 0) == 0);
    const QString text = pdfText(d["auskunft.pdf"], ordner.path());
    // "Kind: anna" shows the name as the teacher typed it, and the two counts must agree with the
    // rows checked above.
    for (const QString& teil :
         {QStringLiteral("Kind: anna"), QStringLiteral("Was gespeichert ist"),
          QStringLiteral("Auf diesem Rechner sind 2 Antworten"),
          QStringLiteral("Auf dem Schulserver sind 2 Antworten"), QStringLiteral("Wozu"),
          QStringLiteral("Wie lange"), QStringLiteral("12 Monate"),
          QStringLiteral("Auf dem Schulserver – Aufbewahrung: unbegrenzt"),
          QStringLiteral("Wer sie sieht")})
      QVERIFY2(text.contains(teil), qPrintable(teil + QStringLiteral(" fehlt in: ") + text));
  }

  // Without the server (no teacher logged in, or a server that refuses):
  // this machine only, and the explanation says the server was not asked.
  void ohneServer() {
    // First round: no server in the job and no error. Second round: the server refuses the
    // password, fehler is set, and a ZIP with this machine's two answers can still be made.
    for (const bool falschesPasswort : {false, true}) {
      DatenauskunftAuftrag a = auftrag(falschesPasswort);
      if (falschesPasswort) a.server = server->lehrkraft("falsch");
      DatenauskunftGesammelt g = datenauskunftSammeln(a);
      QCOMPARE(g.fehler.isEmpty(), !falschesPasswort);
      const auto d =
          alsKarte(*lernstand::zipEntpacken(datenauskunftZip(g, QStringLiteral("heute"))));
      QVERIFY(!d.count("antworten_schulserver.json"));
      QCOMPARE(json(d.at("antworten_dieser_rechner.json")).size(), 2);
      QVERIFY(
          pdfText(d.at("auskunft.pdf"), ordner.path())
              .contains(QStringLiteral("Der Schulserver wurde für diese Auskunft nicht gefragt")));
    }
  }

  // The window closed while the data are collected: nothing is asked,
  // nothing written, nothing crashes.
  void fensterZuWaehrendDesSammelns() {
    const QString ziel = ordner.filePath(QStringLiteral("zu.zip"));
    bool gefragt = false;
    modal::setSaveFileHandler([&](const QString&, const QString&) {
      gefragt = true;
      return ziel;
    });
    bool gemeldet = false;
    {
      // The widget dies at the end of this block, before the event loop has run again, so the
      // result arrives when its window is gone.
      auto f = std::make_unique<QWidget>();
      datenauskunftSpeichern(f.get(), auftrag(true),
                             [&gemeldet](const QString&) { gemeldet = true; });
    }
    // First the worker has to finish, then the event loop has to run, because a result queued for
    // this thread is delivered only there. Without both waits the checks below would pass too
    // early.
    QThreadPool::globalInstance()->waitForDone();
    QTest::qWait(100);
    QVERIFY(!gefragt);
    QVERIFY(!gemeldet);
    QVERIFY(!QFileInfo::exists(ziel));
    // The handler refers to local variables of this slot and must not outlive them.
    modal::setSaveFileHandler({});
  }

  // The button asks for the teacher password first; once allowed, the
  // program saves the ZIP where the teacher chose, readable by her only.
  void knopfUndDatei() {
    // With the mask at 0 the mode 0600 has to come from the program itself. Under a mask of 077 a
    // file created with 0666 would end up as 0600 as well and prove nothing.
    const mode_t vorher = ::umask(0);
    TLernstand f;
    Erlaubt recht;
    f.aenderungsrechtSetzen(&recht);
    f.datei = datei;
    QSignalSpy gewaehlt(&f, &TLernstand::auskunftGewaehlt);
    // The window just reports the chosen name; this listener takes the main program's part, builds
    // the job and starts the saving.
    QObject::connect(&f, &TLernstand::auskunftGewaehlt, &f, [&](const QString& name) {
      DatenauskunftAuftrag a = auftrag(false);
      a.name = name.toStdString();
      datenauskunftSpeichern(&f, std::move(a), [&f](const QString& t) { f.meldungZeigen(t); });
    });
    f.lesen();
    QVERIFY(testhilfe::gelesen(&f));
    f.show();
    QPushButton* knopf = control<QPushButton>(f, "Auskunft");
    QCOMPARE(knopf->text(), QStringLiteral("Auskunft für dieses Kind…"));
    QVERIFY(knopf->isVisible() && knopf->isEnabled());
    knopf->click();
    // A refused click sends no signal at all, so no data are collected; the window shows the
    // message instead.
    QCOMPARE(gewaehlt.count(), 0);
    QCOMPARE(control<QLabel>(f, "Meldung")->text(),
             QStringLiteral("Dazu ist das Lehrerpasswort nötig."));
    // The window keeps the pointer to recht, so the next click already sees the new answer.
    recht.ja = true;
    const QString ziel = ordner.filePath(QStringLiteral("Auskunft Anna.zip"));
    QString vorgeschlagen;
    modal::setSaveFileHandler([&](const QString&, const QString& vorschlag) {
      vorgeschlagen = vorschlag;
      return ziel;
    });
    knopf->click();
    QCOMPARE(gewaehlt.count(), 1);
    QCOMPARE(gewaehlt[0][0].toString(), QStringLiteral("Anna"));
    // The click returns before the file is written, so file and message are waited for with the
    // event loop running.
    QTRY_VERIFY(QFileInfo::exists(ziel));
    QTRY_COMPARE(control<QLabel>(f, "Meldung")->text(),
                 QStringLiteral("Gespeichert: ") + QDir::toNativeSeparators(ziel));
    QCOMPARE(vorgeschlagen, QStringLiteral("Auskunft Anna.zip"));
    struct stat st {};
    QCOMPARE(::stat(ziel.toLocal8Bit().constData(), &st), 0);
    // The mask 0777 removes the file type bits and leaves the permissions for comparison.
    QCOMPARE(st.st_mode & 0777, mode_t{0600});
    std::ifstream in(ziel.toStdString(), std::ios::binary);
    const std::string inhalt{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto d = lernstand::zipEntpacken(inhalt);
    QVERIFY(d);
    QCOMPARE(json(alsKarte(*d).at("antworten_dieser_rechner.json")).size(), 2);
    modal::setSaveFileHandler({});
    ::umask(vorher);
  }
};

}  // namespace zw

// The test class is defined in a .cpp, so moc's output is included below; without it the functions
// behind Q_OBJECT would be missing at link time.
QTEST_MAIN(zw::DatenauskunftTest)
#include "test_datenauskunft.moc"
