#include "settings/systemdatei.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>

#include "common/zahltext.h"

#ifndef ZW_SYSTEM_SETTINGS_FILE
#define ZW_SYSTEM_SETTINGS_FILE "/etc/zahlenwabe/kauz.cfg"
#endif

namespace zw {

const char* const kSystemSettingsFile = ZW_SYSTEM_SETTINGS_FILE;

namespace {

// The keys the program knows, in the order --konfiguration lists them, with
// what each is for.
struct BekannterSchluessel {
  const char* name;
  const char* wofuer;
  bool pfad;  // names a file or folder
};
constexpr BekannterSchluessel kSchluessel[] = {
    {"UserFile", "Benutzerdatei: Anmeldename, Tabulator, Name des 1. Spielers", true},
    {"Klassenliste", "Klassenliste für \"Wer spielt?\" (nur lesen)", true},
    {"Klasse", "Klasse dieses Rechners (Schulserver mit Klassen)", false},
    {"LernstandServer", "Verbindung zum Schulserver (libpq)", false},
    {"LernstandPasswortDatei", "Passwortdatei für den Schulserver", true},
    {"Lernstand", "Ordner des Lernstands; sonst ~/.local/share/zahlenwabe", true},
    {"Aufzeichnen", "Aufgaben aufzeichnen (ja/nein)", false},
    {"Aufbewahrung", "Aufbewahrungsfrist: Monate oder schuljahr+1", false},
    // The school's directory (verzeichnis/).
    {"Verzeichnis", "Verzeichnis der Schule: ldaps:// oder ldap:// (StartTLS)", false},
    {"VerzeichnisBasis", "Basis-DN des Verzeichnisses", false},
    {"VerzeichnisArt", "linuxmuster oder ucsschool", false},
    {"VerzeichnisSchule", "OU der Schule (UCS@school)", false},
    {"VerzeichnisZertifikate", "Zertifikate, gegen die das des Verzeichnisses geprüft wird", true},
    {"VerzeichnisBindDN", "nur lesender Benutzer für Rechner ohne Kerberos", false},
    {"VerzeichnisPasswortDatei", "sein Passwort (nur für den Besitzer lesbar)", true},
    {"VerzeichnisAnzeigename", "displayName statt Vorname und Initiale (ja/nein)", false},
    {"VerzeichnisLehrkraftKlassen", "Klassen einer Lehrkraft aus ihren Gruppen (ja/nein)", false},
    {"VerzeichnisFilterBenutzer", "Filter der Benutzer", false},
    {"VerzeichnisAttributLogin", "Attribut des Anmeldenamens", false},
    {"VerzeichnisAttributRolle", "Attribut der Rolle", false},
    {"VerzeichnisRolleKind", "Rolle eines Kindes", false},
    {"VerzeichnisRolleLehrkraft", "Rolle einer Lehrkraft", false},
    {"VerzeichnisAttributKlasse", "Attribut der Klasse eines Kindes", false},
    {"VerzeichnisAttributVorname", "Attribut des Vornamens", false},
    {"VerzeichnisAttributNachname", "Attribut des Nachnamens", false},
    {"VerzeichnisAttributAnzeigename", "Attribut des Anzeigenamens", false},
    {"VerzeichnisKlassenBasis", "wo die Klassengruppen liegen", false},
    {"VerzeichnisFilterKlassen", "Filter der Klassengruppen", false},
    {"VerzeichnisAttributKlassenname", "Attribut des Klassennamens", false},
    {"VerzeichnisAttributMitglied", "Attribut der Mitglieder einer Gruppe", false},
    {"VerzeichnisMitgliedWert", "Mitglieder als dn oder login", false},
    {"VerzeichnisKlassenPraefix", "Vorsilbe vor dem Klassennamen", false},
};

std::string vergleichsform(const std::string& key) {
  return UpperAZ(NormalizeNumber(key));
}

std::string ohneRand(const std::string& s) {
  const size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

bool setztSchluessel(const std::string& file, const std::string& key) {
  const std::string gesucht = vergleichsform(key);
  for (const std::string& zeile : ReadTextLines(NativePath(file)))
    if (vergleichsform(CfgLineKey(zeile)) == gesucht) return true;
  return false;
}

SettingValue wertAus(const std::string& file, const std::string& key) {
  SettingValue v;
  if (file.empty() || !setztSchluessel(file, key)) return v;
  v.raw = CfgRawValue(file, key);
  v.value = CfgValue(file, key);
  v.file = file;
  return v;
}

std::string klein(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

std::string herkunftText(const SettingsChoice& c) {
  switch (c.origin) {
    case SettingsOrigin::WorkingFolder:
      return "Gelesen: " + c.workingFile + " (im Arbeitsverzeichnis)\n";
    case SettingsOrigin::System:
      return "Gelesen: " + c.systemFile + " (für alle Benutzer dieses Rechners)\n";
    case SettingsOrigin::None:
      break;
  }
  return "Gelesen: keine Einstellungsdatei (alle Angaben haben ihre Vorgabe)\n";
}

// What an administrator needs to know of the password file; never its
// content.
std::string passwortDateiZustand(const std::string& pfad) {
  struct stat info {};
  if (::stat(pfad.c_str(), &info) != 0) return " (fehlt)";
  if (!S_ISREG(info.st_mode)) return " (keine gewöhnliche Datei: wird nicht benutzt)";
  if (info.st_mode & S_IWOTH) return " (für jeden beschreibbar: wird nicht benutzt)";
  if (::access(pfad.c_str(), R_OK) != 0) return " (für diesen Benutzer nicht lesbar)";
  if (info.st_mode & S_IROTH)
    return " (für jeden lesbar: besser Modus 0640 mit der Gruppe der Schüler)";
  return " (lesbar)";
}

}  // namespace

std::string SettingsFileProblem(const std::string& path) {
  if (path.empty()) return "keine Datei";
  const std::string pfad = NativePath(path);
  // Opening never waits for a writer of a FIFO.
  const int fd = ::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return "fehlt";
    return std::string("nicht lesbar (") + std::strerror(errno) + ")";
  }
  struct stat info {};
  std::string warum;
  if (::fstat(fd, &info) != 0)
    warum = std::string("nicht lesbar (") + std::strerror(errno) + ")";
  else if (S_ISDIR(info.st_mode))
    warum = "ist ein Ordner, keine Datei";
  else if (!S_ISREG(info.st_mode))
    warum = "ist keine gewöhnliche Datei";
  else if (info.st_size > static_cast<off_t>(kMaxTextFileSize))
    warum = "ist größer als " + std::to_string(kMaxTextFileSize / 1024) + " KiB";
  ::close(fd);
  return warum;
}

const std::string& SettingsChoice::path() const {
  static const std::string keine;
  switch (origin) {
    case SettingsOrigin::WorkingFolder:
      return workingFile;
    case SettingsOrigin::System:
      return systemFile;
    case SettingsOrigin::None:
      break;
  }
  return keine;
}

SettingsChoice ChooseSettingsFile(const std::string& workingFile, const std::string& systemFile) {
  SettingsChoice c;
  c.workingFile = workingFile;
  c.systemFile = systemFile;
  c.workingProblem = SettingsFileProblem(workingFile);
  c.systemProblem = SettingsFileProblem(systemFile);
  if (c.workingProblem.empty())
    c.origin = SettingsOrigin::WorkingFolder;
  else if (c.systemProblem.empty())
    c.origin = SettingsOrigin::System;
  return c;
}

std::string EffectiveSettingsFile(const std::string& workingFile, const std::string& systemFile) {
  return ChooseSettingsFile(workingFile, systemFile).path();
}

bool BindsEveryUser(const std::string& key) {
  const std::string k = vergleichsform(key);
  return k == "AUFZEICHNEN" || k == "AUFBEWAHRUNG";
}

SettingValue LookupSetting(const SettingsChoice& choice, const std::string& key) {
  if (BindsEveryUser(key) && choice.systemProblem.empty()) {
    SettingValue v = wertAus(choice.systemFile, key);
    if (v.set()) return v;
  }
  return wertAus(choice.path(), key);
}

std::string ResolveFrom(const std::string& settingsFile, const std::string& path) {
  if (path.empty()) return {};
  const std::filesystem::path p(NativePath(path));
  const std::filesystem::path ordner =
      std::filesystem::path(NativePath(settingsFile)).parent_path();
  return (p.is_relative() && !ordner.empty() ? ordner / p : p).string();
}

std::string ExpandFolder(const std::string& settingsFile, const std::string& folder) {
  std::string s = NativePath(ohneRand(folder));
  if (s.empty()) return {};
  if (s == "~" || s.rfind("~/", 0) == 0) {
    const std::string home = EnvValue("HOME");
    if (home.empty()) return {};
    s = home + s.substr(1);
  }
  for (const char* muster : {"${USER}", "$USER"}) {
    const std::string m = muster;
    for (size_t i = s.find(m); i != std::string::npos; i = s.find(m, i)) {
      const std::string login = ReadLoginName();
      // A login name never leads out of the folder.
      if (login.empty() || login.find('/') != std::string::npos || login == "." || login == "..")
        return {};
      s.replace(i, m.size(), login);
      i += login.size();
    }
  }
  return ResolveFrom(settingsFile, s);
}

bool RecordingOn(const SettingValue& v, bool* valid) {
  if (valid) *valid = true;
  if (!v.set()) return true;
  const std::string w = klein(v.value);
  for (const char* aus : {"nein", "aus", "no", "off", "0", "false"})
    if (w == aus) return false;
  for (const char* ein : {"ja", "ein", "yes", "on", "1", "true"})
    if (w == ein) return true;
  if (valid) *valid = false;
  return true;
}

std::string HidePassword(const std::string& connection) {
  std::string s = connection;
  // A URI: postgresql://user:password@host/... and ?password=...
  for (const char* schema : {"postgresql://", "postgres://"}) {
    if (s.rfind(schema, 0) != 0) continue;
    const size_t start = std::strlen(schema);
    const size_t ende = s.find_first_of("/?", start);
    const size_t at = s.rfind('@', ende == std::string::npos ? std::string::npos : ende);
    if (at != std::string::npos && at >= start) {
      const size_t doppel = s.find(':', start);
      if (doppel != std::string::npos && doppel < at) s.replace(doppel + 1, at - doppel - 1, "***");
    }
  }
  // key = value pairs, also in a URI's query: the value of "password".
  const std::string klein_ = klein(s);
  std::string aus;
  size_t i = 0;
  while (i < s.size()) {
    const size_t fund = klein_.find("password", i);
    if (fund == std::string::npos) break;
    const bool anfang = fund == 0 || s[fund - 1] == ' ' || s[fund - 1] == '\t' ||
                        s[fund - 1] == '?' || s[fund - 1] == '&';
    size_t j = fund + 8;
    while (j < s.size() && (s[j] == ' ' || s[j] == '\t')) ++j;
    if (!anfang || j >= s.size() || s[j] != '=') {
      aus += s.substr(i, fund + 8 - i);
      i = fund + 8;
      continue;
    }
    ++j;
    while (j < s.size() && (s[j] == ' ' || s[j] == '\t')) ++j;
    aus += s.substr(i, j - i) + "***";
    // The value: quoted with '...' (\' inside), else up to a blank or '&'.
    if (j < s.size() && s[j] == '\'') {
      ++j;
      while (j < s.size() && s[j] != '\'') j += s[j] == '\\' ? 2 : 1;
      ++j;
    } else {
      while (j < s.size() && s[j] != ' ' && s[j] != '\t' && s[j] != '&') j += s[j] == '\\' ? 2 : 1;
    }
    i = std::min(j, s.size());
  }
  aus += s.substr(std::min(i, s.size()));
  return aus;
}

std::string DescribeSettings(const SettingsChoice& choice) {
  std::string t = herkunftText(choice);
  if (choice.origin != SettingsOrigin::WorkingFolder)
    t += "  " + choice.workingFile + " im Arbeitsverzeichnis: " + choice.workingProblem + "\n";
  if (choice.origin != SettingsOrigin::System) {
    t += "  " + choice.systemFile + ": " + choice.systemProblem;
    if (choice.origin == SettingsOrigin::WorkingFolder && choice.systemProblem.empty())
      t += "nicht gelesen, da das Arbeitsverzeichnis eine eigene Datei hat; nur Aufzeichnen= "
           "und Aufbewahrung= gelten von dort für jeden Benutzer";
    t += "\n";
  }
  t += "\n";
  std::set<std::string> bekannt;
  for (const BekannterSchluessel& k : kSchluessel) {
    bekannt.insert(vergleichsform(k.name));
    const SettingValue v = LookupSetting(choice, k.name);
    t += std::string(k.name) + "=";
    if (!v.set()) {
      t += "  (nicht gesetzt; " + std::string(k.wofuer) + ")\n";
      continue;
    }
    const bool server = vergleichsform(k.name) == "LERNSTANDSERVER";
    t += server ? HidePassword(v.raw) : v.raw;
    t += "  (aus " + v.file;
    if (BindsEveryUser(k.name) && v.file == choice.systemFile && !choice.systemFile.empty())
      t += ", gilt für jeden Benutzer";
    t += ")";
    if (k.pfad && !v.raw.empty()) {
      const std::string ziel = vergleichsform(k.name) == "LERNSTAND" ? ExpandFolder(v.file, v.raw)
                                                                     : CfgFilePath(v.file, k.name);
      t += ziel.empty() ? " -> nicht auflösbar (HOME oder der Anmeldename fehlt)" : " -> " + ziel;
      if (vergleichsform(k.name) == "LERNSTANDPASSWORTDATEI" && !ziel.empty())
        t += passwortDateiZustand(ziel);
    }
    if (vergleichsform(k.name) == "AUFZEICHNEN") {
      bool gueltig = true;
      const bool ein = RecordingOn(v, &gueltig);
      t += gueltig ? (ein ? " -> ein" : " -> aus") : " -> ungültig, die Aufzeichnung bleibt ein";
    }
    t += "\n";
  }
  // A key the program does not know is most often a typing error.
  std::set<std::string> gemeldet;
  if (!choice.path().empty()) {
    for (const std::string& zeile : ReadTextLines(NativePath(choice.path()))) {
      const std::string key = ohneRand(CfgLineKey(zeile));
      const std::string form = vergleichsform(key);
      if (key.empty() || bekannt.count(form) || !gemeldet.insert(form).second) continue;
      t += key + "  (aus " + choice.path() + ": unbekannt, wird nicht benutzt)\n";
    }
  }
  return t;
}

}  // namespace zw
