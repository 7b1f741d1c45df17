/*
 * Answers the first argument that is not one of Qt's options and gives the application object its
 * name, version and icon. befehlszeileBeantworten works on the raw argv, where Qt's options still
 * stand, so it steps over them with qtOptionLaenge. It then either prints an answer and returns an
 * exit code, or returns std::nullopt, which lets the start go on. The two setters at the end need
 * an application object that already exists.
 */
#include "app/befehlszeile.h"

#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <string>
#include <string_view>

#include "common/version.h"
#include "settings/systemdatei.h"

namespace zw {

namespace {

constexpr const char* kAufruf = "Aufruf: zahlenwabe [-bkg | test | --konfiguration]\n";

// Qt's options for every Qt program, which QApplication takes out of the
// arguments before the game sees them; those with a value take the next
// argument too, unless it is written as "-style=fusion". Qt accepts them with
// one dash or two.
struct QtOption {
  const char* name;
  // True when the option needs a value, so that the next argument is skipped with it. A wrong true
  // would swallow the game's own argument: in "-reverse --version" the second one would be passed
  // over as a value.
  bool mitWert;
};
constexpr QtOption kQtOptionen[] = {{"platform", true},        {"platformpluginpath", true},
                                    {"platformtheme", true},   {"plugin", true},
                                    {"qwindowgeometry", true}, {"qwindowicon", true},
                                    {"qwindowtitle", true},    {"session", true},
                                    {"display", true},         {"geometry", true},
                                    {"style", true},           {"stylesheet", true},
                                    {"qmljsdebugger", false},  {"reverse", false},
                                    {"widgetcount", false},    {"nograb", false},
                                    {"dograb", false}};

// How many arguments a Qt option at argument takes (itself and its value), or
// 0 when it is none of Qt's.
int qtOptionLaenge(std::string_view argument) {
  // An empty argument or a lone "-" gives 0; the size check also keeps argument[1] below within
  // bounds.
  if (argument.size() < 2 || argument[0] != '-') return 0;
  argument.remove_prefix(argument[1] == '-' ? 2 : 1);
  const size_t gleich = argument.find('=');
  const std::string_view name = argument.substr(0, gleich);
  // "-style" gives 2, "--style=fusion" gives 1 because the value sits in the same argument,
  // "-reverse" gives 1 and "-bkg" gives 0. Names are compared in their exact case, so "-Style"
  // gives 0 as well.
  for (const QtOption& option : kQtOptionen)
    if (name == option.name) return option.mitWert && gleich == std::string_view::npos ? 2 : 1;
  return 0;
}

std::string klein(std::string_view text) {
  std::string ergebnis(text);
  for (char& ch : ergebnis)
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  return ergebnis;
}

// The text is a printf format with two %s, filled in order by kAufruf at the top and
// kSystemSettingsFile near the end. A percent sign added to the text must be written as %%.
void hilfe() {
  std::printf(
      "%s"
      "Zahlenwabe: Rechenübungen auf einer Sechseckwabe für Grundschulkinder.\n"
      "\n"
      "  -bkg          legt ein bildschirmfüllendes Hintergrundfenster hinter das\n"
      "                Titelfenster\n"
      "  test          Testmodus: der Computer spielt beide Seiten und beginnt\n"
      "                9 Sekunden nach jedem Sieg ein neues Spiel\n"
      "  --konfiguration\n"
      "                zeigt, welche Einstellungsdatei gilt, und jede Angabe darin\n"
      "                mit ihrer Herkunft (nie ein Passwort)\n"
      "  -h, --help    zeigt diese Hilfe\n"
      "  --version     zeigt die Versionsnummer\n"
      "\n"
      "Nur das erste Argument zählt; test auch groß geschrieben. Ein anderes\n"
      "Argument, das mit '-' beginnt, ist ein Fehler: Meldung und Rückgabewert 2.\n"
      "Qts eigene Optionen (etwa -platform, -style) gelten wie in jedem Qt-Programm.\n"
      "\n"
      "Der Name des 1. Spielers: Steht im Arbeitsverzeichnis eine Datei kauz.cfg\n"
      "mit einer Zeile UserFile=PFAD, so ist PFAD die Benutzerdatei, etwa einer\n"
      "Klasse: je Zeile ein Anmeldename, ein Tabulator und der Name, den das Spiel\n"
      "zeigen soll. Dort sucht das Spiel den Anmeldenamen (aus LOGINNAME, LOGNAME\n"
      "oder USER) und trägt den Namen daneben als 1. Spieler ein. Ohne diese Dateien\n"
      "heißt er \"Mensch\", und das Spiel fragt vor dem ersten Spiel nach dem Namen.\n"
      "\n"
      "Weitere Zeilen in kauz.cfg: Klassenliste=PFAD nennt eine Klassenliste (UTF-8,\n"
      "je Zeile ein Name), aus der jedes Kind vor dem Spiel im Fenster \"Wer spielt?\"\n"
      "seinen Namen wählt. LernstandServer=VERBINDUNG (eine Verbindungsangabe oder URI\n"
      "von libpq) schickt jede Antwort auch an den PostgreSQL-Schulserver;\n"
      "LernstandPasswortDatei=PFAD nennt die Passwortdatei von libpq dafür. Ein\n"
      "Passwort steht nie in kauz.cfg. Kennt der Schulserver Klassen, legt Klasse=3a\n"
      "die Klasse der Rechner eines Klassenraums fest: \"Wer spielt?\" zeigt dann\n"
      "gleich die Namen dieser Klasse, sonst erst die Klassen.\n"
      "\n"
      "Nennt kauz.cfg mit Verzeichnis=URI das Verzeichnis der Schule (linuxmuster.net,\n"
      "UCS@school; die Schlüssel in zahlenwabe(6)), kommt der Name eines Kindes von\n"
      "dort, und eine Lehrkraft mit eigenem Kerberos-Ticket braucht im Lernstand-\n"
      "Fenster kein Lehrerpasswort. Nennt /etc/zahlenwabe/kauz.cfg ein Verzeichnis,\n"
      "gilt es auch neben einer eigenen kauz.cfg. Weitere Schlüssel dafür (Bedeutung\n"
      "in zahlenwabe(6)): VerzeichnisBasis=, VerzeichnisArt=, VerzeichnisSchule=,\n"
      "VerzeichnisKlassenBasis=, VerzeichnisKlassenPraefix=, VerzeichnisZertifikate=,\n"
      "VerzeichnisAnzeigename=, VerzeichnisLehrkraftKlassen=, VerzeichnisBindDN=,\n"
      "VerzeichnisPasswortDatei=, VerzeichnisFilterBenutzer=, VerzeichnisFilterKlassen=,\n"
      "VerzeichnisRolleKind=, VerzeichnisRolleLehrkraft=, VerzeichnisMitgliedWert=,\n"
      "VerzeichnisAttributLogin=, VerzeichnisAttributRolle=, VerzeichnisAttributKlasse=,\n"
      "VerzeichnisAttributKlassenname=, VerzeichnisAttributMitglied=,\n"
      "VerzeichnisAttributVorname=, VerzeichnisAttributNachname=,\n"
      "VerzeichnisAttributAnzeigename=.\n"
      "\n"
      "Für alle Benutzer des Rechners: Fehlt kauz.cfg im Arbeitsverzeichnis, gilt\n"
      "%s. Deren Angaben Aufzeichnen=nein und Aufbewahrung=\n"
      "gelten für jeden Benutzer, auch neben einer eigenen kauz.cfg. Lernstand=ORDNER\n"
      "nennt den Ordner des Lernstands (~ und $USER werden ersetzt).\n",
      kAufruf, kSystemSettingsFile);
}

}  // namespace

std::optional<int> befehlszeileBeantworten(int argc, char** argv) {
  // argv[0] is the program's name. With "-platform offscreen --version" i goes from 1 to 3 and
  // stops at --version. A Qt option without its value at the very end moves i past argc, so the
  // test after the loop must be >= and not ==.
  int i = 1;
  while (i < argc && qtOptionLaenge(argv[i]) > 0) i += qtOptionLaenge(argv[i]);
  if (i >= argc) return std::nullopt;
  const std::string_view erstes = argv[i];
  if (erstes == "--version") {
    std::printf("zahlenwabe %s\n", kVersion);
    return 0;
  }
  if (erstes == "--help" || erstes == "-h") {
    hilfe();
    return 0;
  }
  if (erstes == "--konfiguration") {
    // Written with fputs because the text holds values from the settings file: printf would read a
    // percent sign in one of them as a format.
    std::fputs(DescribeSettings(ChooseSettingsFile()).c_str(), stdout);
    return 0;
  }
  // "-BKG" passes and starts the program, while "--Version" ends here with 2, since only -bkg is
  // compared without regard to case. A word without a dash, even an unknown one, falls through to
  // the start. The message shows argv[i] as it was typed, not the lowered copy.
  if (erstes.starts_with('-') && klein(erstes) != "-bkg") {
    std::fprintf(stderr, "zahlenwabe: unbekannte Option '%s'\n%s", argv[i], kAufruf);
    return 2;
  }
  return std::nullopt;
}

void programmAngabenSetzen(QApplication& app) {
  app.setApplicationName(QStringLiteral("zahlenwabe"));
  QApplication::setApplicationVersion(QString::fromUtf8(kVersion));
  QGuiApplication::setDesktopFileName(QString::fromUtf8(kAnwendungsId));
}

void programmSymbolSetzen(QApplication& app) {
  QIcon symbol;
  // The size fills the %1 of the resource name, so 48 stands for :/symbol/48.png; a size added
  // here needs a picture of that name in the resources.
  for (int groesse : {16, 32, 48, 64, 128, 256})
    symbol.addFile(QStringLiteral(":/symbol/%1.png").arg(groesse), QSize(groesse, groesse));
  app.setWindowIcon(symbol);
}

}  // namespace zw
