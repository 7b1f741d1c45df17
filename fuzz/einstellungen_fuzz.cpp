// The readers of the settings file and the user file, on bytes.
//
// Invariants: the lines of any bytes are those the rules give (a leading
// byte-order mark dropped, split at CR, LF or CR LF, each line UTF-8 where it
// is well-formed, else Windows-1252); CfgValue and the display name on those
// lines are what the rules give, taken literally (the value normalised once
// after every line); and the file-based readers give the same as the readers
// on bytes. The files for that comparison are memory files (memfd), reached
// by their /proc/self/fd path, so nothing touches a disk.
#include <fuzzer/FuzzedDataProvider.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "common/spielername.h"
#include "common/zahltext.h"
#include "settings/konfiguration.h"
#include "common/zeichensatz.h"

namespace {

void pruefe(bool bedingung) {
  if (!bedingung) std::abort();
}

// Well-formed UTF-8, by decoding each character.
bool utf8Gueltig(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    int folge = 0;
    uint32_t cp = 0;
    uint32_t kleinster = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      folge = 1;
      cp = c & 0x1F;
      kleinster = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
      folge = 2;
      cp = c & 0x0F;
      kleinster = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
      folge = 3;
      cp = c & 0x07;
      kleinster = 0x10000;
    } else {
      return false;
    }
    if (i + static_cast<size_t>(folge) >= s.size()) return false;
    for (int k = 1; k <= folge; ++k) {
      const unsigned char f = static_cast<unsigned char>(s[i + k]);
      if ((f & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (f & 0x3F);
    }
    if (cp < kleinster || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += static_cast<size_t>(folge) + 1;
  }
  return true;
}

std::vector<std::string> zeilenNachRegeln(const std::string& bytes) {
  std::string s = bytes.rfind("\xEF\xBB\xBF", 0) == 0 ? bytes.substr(3) : bytes;
  std::vector<std::string> roh;
  std::string zeile;
  bool offen = false;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\r' || s[i] == '\n') {
      roh.push_back(zeile);
      zeile.clear();
      offen = false;
      if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
    } else {
      zeile += s[i];
      offen = true;
    }
  }
  if (offen) roh.push_back(zeile);
  std::vector<std::string> zeilen;
  for (const std::string& z : roh) zeilen.push_back(utf8Gueltig(z) ? z : zw::Cp1252ZuUtf8(z));
  return zeilen;
}

std::string cfgNachRegeln(const std::vector<std::string>& zeilen, const std::string& key) {
  const std::string gesucht = zw::UpperAZ(zw::NormalizeNumber(key));
  std::string wert;
  for (const std::string& zeile : zeilen) {
    std::string k;
    size_t gleich = std::string::npos;
    if (!zeile.empty() && zeile[0] != ';') {
      gleich = zeile.find('=', 1);
      if (gleich != std::string::npos)
        k = zeile.substr(0, gleich);
      else
        k = zeile.size() == 1 ? zeile : zeile.substr(0, zeile.size() - 1);
    }
    if (zw::UpperAZ(zw::NormalizeNumber(k)) == gesucht)
      wert = gleich != std::string::npos ? zeile.substr(gleich + 1) : std::string();
    wert = zw::NormalizeNumber(wert);
  }
  return wert;
}

std::string anzeigeNachRegeln(const std::vector<std::string>& zeilen, const std::string& login) {
  std::string ergebnis;
  for (const std::string& zeile : zeilen) {
    if (zeile.empty()) continue;
    const size_t tab = zeile.find('\t', 1);
    const std::string name = zeile.substr(0, tab);
    const std::string feld = tab == std::string::npos ? "" : zeile.substr(tab + 1);
    if (zw::UpperAZ(name) == zw::UpperAZ(login)) {
      ergebnis = feld;
      if (!ergebnis.empty()) break;
    }
  }
  const size_t ende = ergebnis.find_last_not_of(' ');
  return ende == std::string::npos ? "" : ergebnis.substr(0, ende + 1);
}

// A memory file with its path, rewritten for every input.
struct Speicherdatei {
  int fd = memfd_create("zahlenwabe-fuzz", MFD_CLOEXEC);
  std::string pfad() const { return "/proc/self/fd/" + std::to_string(fd); }
  void schreiben(const std::string& inhalt) const {
    pruefe(fd >= 0 && ftruncate(fd, 0) == 0);
    pruefe(pwrite(fd, inhalt.data(), inhalt.size(), 0) == static_cast<ssize_t>(inhalt.size()));
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const Speicherdatei einstellungen, benutzer;
  FuzzedDataProvider fdp(data, size);
  const std::string key = fdp.ConsumeBool() ? "UserFile" : fdp.ConsumeRandomLengthString(24);
  const std::string login = fdp.ConsumeRandomLengthString(24);
  const std::string cfg = fdp.ConsumeRandomLengthString(2048);
  const std::string nutzer = fdp.ConsumeRemainingBytesAsString();

  const std::vector<std::string> cfgZeilen = zw::TextLines(cfg);
  pruefe(cfgZeilen == zeilenNachRegeln(cfg));
  const std::string wert = zw::CfgValueFromLines(cfgZeilen, key);
  pruefe(wert == cfgNachRegeln(cfgZeilen, key));

  const std::vector<std::string> nutzerZeilen = zw::TextLines(nutzer);
  pruefe(nutzerZeilen == zeilenNachRegeln(nutzer));
  const std::string anzeige = zw::DisplayNameFromLines(nutzerZeilen, login);
  pruefe(anzeige == anzeigeNachRegeln(nutzerZeilen, login));

  einstellungen.schreiben(cfg);
  pruefe(zw::ReadTextLines(einstellungen.pfad()) == cfgZeilen);
  pruefe(zw::CfgValue(einstellungen.pfad(), key) == wert);
  // The settings file names the user file in its last line.
  benutzer.schreiben(nutzer);
  einstellungen.schreiben(cfg + "\nUserFile=" + benutzer.pfad());
  // The name the file gives is cleaned as every name is.
  pruefe(zw::UserDisplayName(einstellungen.pfad(), login) == zw::NameBereinigen(anzeige));
  return 0;
}
