// zahlenwabe-blatt: prints a worksheet of tasks, one per line, the task text,
// a TAB and the answer, or writes it as a printable PDF. Same generator and
// board font as the game, but one random generator seeded once, so that a
// seed gives the same sheet again.
//
//   zahlenwabe-blatt --art 100 --bereich 0 [--anzahl 20] [--feldgroesse 32] [--seed N]
//                    [--pdf blatt.pdf]
//   zahlenwabe-blatt --fehler-von NAME [--anzahl N] [--pdf blatt.pdf]
#include <QByteArray>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QtGlobal>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/datei.h"
#include "common/uebersetzbar.h"
#include "common/uhr.h"
#include "common/version.h"
#include "common/zufall.h"
#include "lernstand/auswertung.h"
#include "lernstand/klassenliste.h"
#include "lernstand/lernstand.h"
#include "platform/datenort.h"
#include "platform/schrift.h"
#include "platform/uebersetzung.h"
#include "settings/konfiguration.h"
#include "settings/systemdatei.h"
#include "tasks/aufgaben.h"
#include "tasks/aufgabenarten.h"
#include "worksheet/bericht_pdf.h"
#include "worksheet/blatt_aufgaben.h"
#include "worksheet/blatt_pdf.h"

namespace {

constexpr const char* kName = "zahlenwabe-blatt";
constexpr int kFehlerCode = 2;

struct Auftrag {
  std::optional<int32_t> art;
  std::optional<int32_t> bereich;
  int32_t anzahl = 20;
  int32_t feldgroesse = 32;
  std::optional<uint64_t> seed;
  std::optional<std::string> pdf;
  // The practice sheet from this child's wrong answers in the Lernstand.
  std::optional<std::string> fehlerVon;
  bool anzahlGesetzt = false;
};

// A practice sheet holds at most this many tasks.
constexpr int32_t kUebungHoechstens = 40;

// A decimal number made of digits only, at most grenze.
std::optional<uint64_t> liesZahl(std::string_view s, uint64_t grenze) {
  if (s.empty() || s.size() > 20) return std::nullopt;
  uint64_t wert = 0;
  for (char ch : s) {
    if (ch < '0' || ch > '9') return std::nullopt;
    const uint64_t ziffer = static_cast<uint64_t>(ch - '0');
    if (ziffer > grenze || wert > (grenze - ziffer) / 10) return std::nullopt;
    wert = wert * 10 + ziffer;
  }
  return wert;
}

// One line, also after an error message: the task kind and range, or a
// child's wrong answers, and the options of either.
constexpr const char* kAufruf =
    "Aufruf: zahlenwabe-blatt (--art ART --bereich BEREICH | --fehler-von NAME) [--anzahl N] "
    "[--feldgroesse G] [--seed N] [--pdf DATEI]";

// The codes of the task kinds, in the order of the game's menu: "100, 110, …".
std::string aufgabenartCodes() {
  std::string codes;
  for (const zw::Aufgabenart& art : zw::Aufgabenarten())
    codes += (codes.empty() ? "" : ", ") + std::to_string(art.code);
  return codes;
}

// An error that is not one of the command line: one line, exit code 2.
int fehler(const std::string& text) {
  std::fprintf(stderr, "%s: %s\n", kName, text.c_str());
  return kFehlerCode;
}

// A wrong argument: the error and the usage line, exit code 2.
int argumentFehler(const std::string& text) {
  std::fprintf(stderr, "%s: %s\n%s\n", kName, text.c_str(), kAufruf);
  return kFehlerCode;
}

void hilfe() {
  std::printf(
      "%s\n"
      "Macht ein Rechenblatt mit den Aufgaben des Spiels.\n"
      "\n"
      "  --art ART          Aufgabenart, wie im Menü des Spiels:\n",
      kAufruf);
  for (const zw::Aufgabenart& art : zw::Aufgabenarten())
    std::printf("                       %d  %s\n", art.code,
                zw::aufgabenartName(art.code).toUtf8().constData());
  std::printf("  --bereich BEREICH  Zahlenbereich:\n");
  for (int32_t bereich = 0; bereich <= 3; ++bereich)
    std::printf("                       %d  %s\n", bereich,
                zw::zahlenbereichName(bereich).toUtf8().constData());
  std::printf(
      "  --anzahl N         Anzahl der Aufgaben, 1 bis 100000 (Vorgabe 20)\n"
      "  --feldgroesse G    24 oder 32: so breit dürfen die Aufgaben sein wie im\n"
      "                     kleinen oder großen Spielfeld (Vorgabe 32)\n"
      "  --seed N           Startwert des Zufalls: derselbe Startwert gibt dasselbe Blatt\n"
      "  --pdf DATEI        schreibt ein druckfertiges A4-Blatt (PDF) mit Kopf, Aufgaben\n"
      "                     in zwei Spalten und den Lösungen auf der letzten Seite\n"
      "  --fehler-von NAME  Übungsblatt aus den falsch gelösten Aufgaben dieses Kindes im\n"
      "                     Lernstand des Spiels (die neuesten zuerst, jede einmal, mit\n"
      "                     --anzahl höchstens 1 bis 40, Vorgabe 40); statt --art und --bereich\n"
      "  -h, --help         zeigt diese Hilfe\n"
      "  --version          zeigt die Versionsnummer\n"
      "\n"
      "Eine Option mit Wert geht auch als --art=100.\n"
      "Ohne --pdf: je Zeile Aufgabe, Tabulator, Lösung.\n"
      "Fehler in den Argumenten: Meldung, Aufrufzeile und Rückgabewert 2.\n");
}

// Reads the command line into auftrag. Returns 0 when the sheet can be made,
// -1 after the help text, otherwise the exit code after an error message.
int lies(int argc, char** argv, Auftrag& auftrag) {
  for (int i = 1; i < argc; ++i) {
    std::string option = argv[i];
    std::optional<std::string> wert;
    if (option == "--help" || option == "-h" || option == "--hilfe") {
      hilfe();
      return -1;
    }
    if (option == "--version") {
      std::printf("%s %s\n", kName, zw::kVersion);
      return -1;
    }
    if (const size_t gleich = option.find('=');
        option.rfind("--", 0) == 0 && gleich != std::string::npos) {
      wert = option.substr(gleich + 1);
      option.erase(gleich);
    }
    const bool bekannt = option == "--art" || option == "--bereich" || option == "--anzahl" ||
                         option == "--feldgroesse" || option == "--seed" || option == "--pdf" ||
                         option == "--fehler-von";
    if (!bekannt) {
      if (option.rfind("-", 0) == 0) return argumentFehler("unbekannte Option '" + option + "'");
      return argumentFehler("unerwartetes Argument '" + option + "'");
    }
    if (!wert) {
      if (i + 1 >= argc) return argumentFehler("Option '" + option + "' braucht einen Wert");
      wert = argv[++i];
    }
    if (option == "--art") {
      const auto art = liesZahl(*wert, 1000);
      if (!art || !zw::AufgabenartVon(static_cast<int32_t>(*art)))
        return argumentFehler("unbekannte Aufgabenart '" + *wert +
                              "' (erlaubt: " + aufgabenartCodes() + ")");
      auftrag.art = static_cast<int32_t>(*art);
    } else if (option == "--bereich") {
      const auto bereich = liesZahl(*wert, 3);
      if (!bereich) return argumentFehler("Zahlenbereich '" + *wert + "' muss 0, 1, 2 oder 3 sein");
      auftrag.bereich = static_cast<int32_t>(*bereich);
    } else if (option == "--anzahl") {
      const auto anzahl = liesZahl(*wert, 100000);
      if (!anzahl || *anzahl == 0)
        return argumentFehler("Anzahl '" + *wert + "' muss eine Zahl von 1 bis 100000 sein");
      auftrag.anzahl = static_cast<int32_t>(*anzahl);
      auftrag.anzahlGesetzt = true;
    } else if (option == "--feldgroesse") {
      const auto groesse = liesZahl(*wert, 1000);
      if (!groesse || (*groesse != 24 && *groesse != 32))
        return argumentFehler("Feldgröße '" + *wert + "' muss 24 oder 32 sein");
      auftrag.feldgroesse = static_cast<int32_t>(*groesse);
    } else if (option == "--fehler-von") {
      if (wert->empty())
        return argumentFehler("Option '--fehler-von' braucht den Namen eines Kindes");
      auftrag.fehlerVon = *wert;
    } else if (option == "--pdf") {
      if (wert->empty()) return argumentFehler("Option '--pdf' braucht einen Dateinamen");
      auftrag.pdf = *wert;
    } else {
      const auto seed = liesZahl(*wert, UINT64_MAX);
      if (!seed)
        return argumentFehler("Startwert '" + *wert + "' muss eine Zahl von 0 bis " +
                              std::to_string(UINT64_MAX) + " sein");
      auftrag.seed = *seed;
    }
  }
  if (auftrag.fehlerVon) {
    if (auftrag.art || auftrag.bereich)
      return argumentFehler(std::string("Option '") + (auftrag.art ? "--art" : "--bereich") +
                            "' passt nicht zu '--fehler-von' (das Übungsblatt nimmt die Aufgaben "
                            "des Kindes)");
    if (auftrag.anzahl > kUebungHoechstens)
      return argumentFehler("Anzahl '" + std::to_string(auftrag.anzahl) +
                            "' muss mit '--fehler-von' eine Zahl von 1 bis 40 sein");
    if (!auftrag.anzahlGesetzt) auftrag.anzahl = kUebungHoechstens;
    return 0;
  }
  if (!auftrag.art) return argumentFehler("Option '--art' fehlt (Aufgabenart, z. B. --art 100)");
  if (!auftrag.bereich) return argumentFehler("Option '--bereich' fehlt (Zahlenbereich 0 bis 3)");
  return 0;
}

// Why a file could not be written, in words for the teacher (Qt's own
// error texts are English).
std::string schreibHindernis(const QString& pfad) {
  const QFileInfo datei(pfad);
  const QFileInfo ordner(datei.absolutePath());
  if (!ordner.exists()) return "den Ordner " + ordner.filePath().toStdString() + " gibt es nicht";
  if (!ordner.isDir()) return ordner.filePath().toStdString() + " ist kein Ordner";
  if (datei.isDir()) return "das ist ein Ordner";
  if (!ordner.isWritable() || (datei.exists() && !datei.isWritable()))
    return "keine Schreibberechtigung";
  return "Datenträger voll oder nicht beschreibbar";
}

// Qt's notes about the environment (such as a missing runtime directory)
// would only clutter the teacher's terminal; serious messages stay.
void qtMeldung(QtMsgType typ, const QMessageLogContext& ort, const QString& text) {
  if (typ == QtDebugMsg || typ == QtInfoMsg || typ == QtWarningMsg) return;
  std::fprintf(stderr, "%s\n", qFormatLogMessage(typ, ort, text).toUtf8().constData());
}

}  // namespace

int main(int argc, char** argv) {
  Auftrag auftrag;
  if (const int ergebnis = lies(argc, argv, auftrag); ergebnis != 0)
    return ergebnis < 0 ? 0 : ergebnis;

  // The sheet needs no screen; the font is measured on the offscreen platform.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(qtMeldung);
  // Qt sees only the program name, so that no option of ours is taken as its own.
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  QGuiApplication app(qtArgc, qtArgv);
  if (const QString fehlt = zw::ladeSchriften(); !fehlt.isEmpty())
    std::fprintf(stderr, "%s: Warnung: %s\n", kName,
                 fehlt.trimmed().replace('\n', "; ").toUtf8().constData());

  // The PDF is written to a temporary file beside the target and renamed at
  // the end, so that a failed run never leaves half a sheet behind.
  std::optional<QSaveFile> pdfDatei;
  if (auftrag.pdf) {
    pdfDatei.emplace(QString::fromLocal8Bit(auftrag.pdf->c_str()));
    if (!pdfDatei->open(QIODevice::WriteOnly))
      return fehler("Datei '" + *auftrag.pdf + "' kann nicht geschrieben werden (" +
                    schreibHindernis(pdfDatei->fileName()) + ")");
    // Only a test that the file can be written before the work: the sheet
    // itself goes in as every file of the program does, readable by its
    // owner only (a child's mistakes are on it).
    pdfDatei->cancelWriting();
  }

  const uint64_t seed = auftrag.seed ? *auftrag.seed : zw::uhrSeed();
  std::vector<zw::BlattEintrag> eintraege;
  std::vector<zw::lernstand::Antwort> antworten;
  std::string fehlerVonName = auftrag.fehlerVon.value_or(std::string());
  if (auftrag.fehlerVon) {
    // The record where the game keeps it: in the folder Lernstand= names,
    // else in the user's data folder.
    const zw::SettingsChoice wahl = zw::ChooseSettingsFile();
    const zw::SettingValue ort = zw::LookupSetting(wahl, "Lernstand");
    const QString ordner = ort.raw.empty()
                               ? zw::datenOrdner()
                               : QString::fromStdString(zw::ExpandFolder(ort.file, ort.raw));
    if (ordner.isEmpty())
      return fehler("Der Ordner des Lernstands (Lernstand= in " + ort.file +
                    ") lässt sich nicht bestimmen");
    const std::string datei =
        (ordner + QLatin1Char('/') + QString::fromUtf8(zw::lernstand::kDateiname)).toStdString();
    zw::lernstand::Auskunft auskunft(datei);
    if (const std::string hinweis = auskunft.hinweis(); !hinweis.empty()) return fehler(hinweis);
    antworten = auskunft.antworten(*auftrag.fehlerVon);
    if (!auskunft.hinweis().empty()) return fehler(auskunft.hinweis());
    // "tom" finds Tom's answers; the sheet names the child as the class list
    // spells it, else as first recorded.
    for (const std::string& name : auskunft.namen())
      if (zw::lernstand::gleichesKind(name, *auftrag.fehlerVon)) {
        std::string liste = zw::CfgFilePath(wahl.path(), "Klassenliste");
        if (liste.empty())
          liste = (ordner + QLatin1Char('/') + QString::fromUtf8(zw::lernstand::kKlassenlisteDatei))
                      .toStdString();
        fehlerVonName =
            zw::lernstand::anzeigeNamen({name}, zw::lernstand::klassenlisteLesen(liste)).front();
      }
    const auto falsch =
        zw::lernstand::uebungsaufgaben(antworten, static_cast<size_t>(auftrag.anzahl));
    if (falsch.empty())
      return fehler("Im Lernstand gibt es keine falsch gelöste Aufgabe von '" + *auftrag.fehlerVon +
                    "' (" + datei + ")");
    for (const auto& a : falsch) eintraege.push_back({a.aufgabe, a.loesung});
  } else {
    zw::Mt64Zufall zufall(seed);
    eintraege = zw::blattAufgaben(*auftrag.art, *auftrag.bereich, auftrag.anzahl,
                                  auftrag.feldgroesse, zw::BrettTextBreite(), zufall);
  }

  if (pdfDatei) {
    // The sheet is printed in the language of the teacher's system; what the
    // command says on the terminal stays German, as its help and manual do,
    // so the texts are loaded only now.
    zw::texteLaden(app, zw::systemSprache());
    // The task kinds and number ranges of the headings, too.
    zw::setTranslateFunction(&zw::translateWithQt);
    QByteArray pdf;
    if (auftrag.fehlerVon) {
      pdf = zw::uebungsblattPdf(fehlerVonName, antworten, static_cast<size_t>(auftrag.anzahl));
    } else {
      zw::BlattAngaben angaben;
      angaben.art = *auftrag.art;
      angaben.bereich = *auftrag.bereich;
      angaben.seed = seed;
      pdf = zw::blattPdf(eintraege, angaben);
    }
    if (pdf.isEmpty() ||
        !zw::writeOwnerOnlyFile(*auftrag.pdf, pdf.toStdString(), zw::Folders::Existing)) {
      std::fprintf(stderr, "%s: Datei '%s' konnte nicht vollständig geschrieben werden (%s)\n",
                   kName, auftrag.pdf->c_str(), schreibHindernis(pdfDatei->fileName()).c_str());
      return 1;
    }
    return 0;
  }

  std::string zeile;
  for (const zw::BlattEintrag& e : eintraege) {
    zeile = e.aufgabe;
    zeile += '\t';
    zeile += e.loesung;
    zeile += '\n';
    std::fwrite(zeile.data(), 1, zeile.size(), stdout);
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}
