/*
 * Keeps the last answer found in a text file and falls back on it when the directory fails.
 * auskunftHolen asks the directory first, writes what it finds, and reads the file only after a
 * Fehler. The file holds one entry per line, a key and its fields parted by tabs, so the writer
 * lets no field with a tab or line end through, and the reader takes only a file written for the
 * same login.
 */
#include "verzeichnis/zwischenspeicher.h"

#include "common/datei.h"
#include "settings/konfiguration.h"

namespace zw::verzeichnis {

namespace {

// Must match the first line exactly; with a new text here, files written before are no longer
// read.
constexpr const char* kKopf = "zahlenwabe-verzeichnis 1";

std::string klein(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// Tabs and line ends cannot be in a field; sauber() took them out of names,
// and a login with them is never looked up.
bool feldGut(const std::string& s) {
  return s.find_first_of("\t\r\n") == std::string::npos;
}

// Keeps empty fields: "klasse\t" gives "klasse" and "", which still passes the reader's test for
// two fields.
std::vector<std::string> teilen(const std::string& zeile) {
  std::vector<std::string> felder;
  size_t a = 0;
  for (;;) {
    const size_t tab = zeile.find('\t', a);
    felder.push_back(zeile.substr(a, tab == std::string::npos ? std::string::npos : tab - a));
    if (tab == std::string::npos) return felder;
    a = tab + 1;
  }
}

}  // namespace

bool auskunftSpeichern(const std::string& datei, const Auskunft& k) {
  // A bad field of the user refuses the whole file, while a bad class or classmate below loses
  // just its own line.
  if (datei.empty() || !feldGut(k.login) || !feldGut(k.name) || !feldGut(k.klasse)) return false;
  std::string text = std::string(kKopf) + "\n";
  text += "login\t" + k.login + "\n";
  text += std::string("rolle\t") +
          (k.rolle == Rolle::Kind        ? "kind"
           : k.rolle == Rolle::Lehrkraft ? "lehrkraft"
                                         : "keine") +
          "\n";
  text += "name\t" + k.name + "\n";
  text += "klasse\t" + k.klasse + "\n";
  for (const std::string& klasse : k.klassen)
    if (feldGut(klasse)) text += "lehrkraftklasse\t" + klasse + "\n";
  for (const Person& m : k.mitschueler)
    if (feldGut(m.login) && feldGut(m.name))
      text += "mitschueler\t" + m.login + "\t" + m.name + "\n";
  return writeOwnerOnlyFile(datei, text);
}

bool auskunftLesen(const std::string& datei, const std::string& login, Auskunft& k) {
  const std::vector<std::string> zeilen = ReadTextLines(datei);
  if (zeilen.empty() || zeilen.front() != kKopf) return false;
  Auskunft gelesen;
  for (size_t i = 1; i < zeilen.size(); ++i) {
    const std::vector<std::string> f = teilen(zeilen[i]);
    if (f.size() < 2) continue;
    if (f[0] == "login") gelesen.login = f[1];
    if (f[0] == "rolle")
      gelesen.rolle = f[1] == "kind"        ? Rolle::Kind
                      : f[1] == "lehrkraft" ? Rolle::Lehrkraft
                                            : Rolle::Keine;
    // Cleaned again, so an altered file brings in no control characters or overlong names.
    if (f[0] == "name") gelesen.name = sauber(f[1]);
    if (f[0] == "klasse") gelesen.klasse = sauber(f[1]);
    if (f[0] == "lehrkraftklasse") gelesen.klassen.push_back(sauber(f[1]));
    if (f[0] == "mitschueler" && f.size() >= 3) gelesen.mitschueler.push_back({f[1], sauber(f[2])});
  }
  // k is still untouched here, so a refused file leaves the caller's answer as it was.
  if (gelesen.login.empty() || klein(gelesen.login) != klein(login)) return false;
  // A kept answer is never vouched for by a ticket.
  gelesen.perTicket = false;
  k = std::move(gelesen);
  return true;
}

Antwort auskunftHolen(const Einstellungen& e, const std::string& login, const std::string& datei) {
  Antwort a = nachschlagen(e, login);
  if (a.ausgang == Ausgang::Gefunden) {
    // A failed write does not change the answer.
    if (!datei.empty()) auskunftSpeichern(datei, a.auskunft);
    return a;
  }
  // Unbekannt is an answer, so the file does not replace it. After a fallback a.fehler still holds
  // the reason.
  if (a.ausgang == Ausgang::Fehler && !datei.empty() && auskunftLesen(datei, login, a.auskunft)) {
    a.ausgang = Ausgang::Gefunden;
    a.ausSpeicher = true;
  }
  return a;
}

}  // namespace zw::verzeichnis
