#include "settings/konfiguration.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "common/spielername.h"
#include "common/zahltext.h"
#include "common/zeichensatz.h"

namespace zw {

namespace {

// Well-formed UTF-8 only: no overlong forms, no encoded surrogates, nothing
// beyond U+10FFFF.
bool validUtf8(std::string_view s) {
  const auto folge = [&](size_t i, unsigned char von, unsigned char bis) {
    if (i >= s.size()) return false;
    const unsigned char f = static_cast<unsigned char>(s[i]);
    return f >= von && f <= bis;
  };
  size_t i = 0;
  while (i < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // The allowed range of the second byte; every further byte is 80..BF.
    unsigned char von = 0x80, bis = 0xBF;
    int laenge = 0;
    if (c < 0x80) {
      laenge = 1;
    } else if (c >= 0xC2 && c <= 0xDF) {
      laenge = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
      laenge = 3;
      if (c == 0xE0) von = 0xA0;  // shorter forms exist
      if (c == 0xED) bis = 0x9F;  // U+D800..U+DFFF are surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
      laenge = 4;
      if (c == 0xF0) von = 0x90;  // shorter forms exist
      if (c == 0xF4) bis = 0x8F;  // beyond U+10FFFF
    } else {
      return false;
    }
    if (laenge > 1 && !folge(i + 1, von, bis)) return false;
    for (int k = 2; k < laenge; ++k)
      if (!folge(i + static_cast<size_t>(k), 0x80, 0xBF)) return false;
    i += static_cast<size_t>(laenge);
  }
  return true;
}

// Loads a regular file of at most `hoechstens` bytes. Anything else (a
// directory, a FIFO, a device, a larger file) is not read; opening never
// waits for a writer.
TextFileState loadFile(const std::string& path, size_t hoechstens, std::string& inhalt,
                       int& fehler) {
  fehler = 0;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    fehler = errno;
    return fehler == ENOENT || fehler == ENOTDIR ? TextFileState::Missing
                                                 : TextFileState::Unreadable;
  }
  struct stat info {};
  TextFileState ergebnis = TextFileState::Read;
  if (::fstat(fd, &info) != 0) {
    fehler = errno;
    ergebnis = TextFileState::Unreadable;
  } else if (!S_ISREG(info.st_mode)) {
    ergebnis = TextFileState::NotRegular;
  } else if (info.st_size > static_cast<off_t>(hoechstens)) {
    ergebnis = TextFileState::TooLarge;
  } else {
    // Read up to one byte more than allowed, to see a file that grew
    // meanwhile. The buffer starts at the file's size and one byte, and grows
    // only for a file that grows, so a short file costs no megabyte.
    inhalt.assign(static_cast<size_t>(info.st_size) + 1, '\0');
    size_t gelesen = 0;
    for (;;) {
      if (gelesen == inhalt.size()) {
        if (inhalt.size() > hoechstens) break;
        inhalt.resize(std::min(2 * inhalt.size(), hoechstens + 1));
      }
      const ssize_t n = ::read(fd, inhalt.data() + gelesen, inhalt.size() - gelesen);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        fehler = errno;
        ergebnis = TextFileState::Unreadable;
        break;
      }
      if (n == 0) break;
      gelesen += static_cast<size_t>(n);
    }
    inhalt.resize(gelesen);
    if (gelesen > hoechstens) ergebnis = TextFileState::TooLarge;
  }
  ::close(fd);
  if (ergebnis != TextFileState::Read) inhalt.clear();
  return ergebnis;
}

// A failure that another program's hold on the file may cause, and that may
// be gone a moment later; any other (no right to read, an I/O error) stays.
bool transientError(int fehler) {
  return fehler == EINTR || fehler == EAGAIN || fehler == EWOULDBLOCK || fehler == EBUSY ||
         fehler == ETXTBSY || fehler == ENFILE || fehler == EMFILE;
}

std::string trimBlanks(const std::string& s) {
  const size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

struct CfgEintrag {
  std::string roh;   // the last matching line's value as written
  std::string wert;  // that value normalised once per line from its own on
};

CfgEintrag cfgAusZeilen(const std::vector<std::string>& zeilen, const std::string& key) {
  const std::string gesucht = UpperAZ(NormalizeNumber(key));
  // The value is normalised after every line; only the last matching line's
  // value survives, normalised once for each line from its own to the end.
  CfgEintrag e;
  size_t durchgaenge = zeilen.size();
  for (size_t i = 0; i < zeilen.size(); ++i) {
    const std::string& zeile = zeilen[i];
    const std::string zeilenKey = CfgLineKey(zeile);
    const size_t gleich = zeilenKey.empty() ? std::string::npos : zeile.find('=', 1);
    if (UpperAZ(NormalizeNumber(zeilenKey)) == gesucht) {
      e.roh = gleich != std::string::npos ? zeile.substr(gleich + 1) : std::string();
      durchgaenge = zeilen.size() - i;
    }
  }
  e.wert = NormalizeNumberTimes(e.roh, durchgaenge);
  return e;
}

CfgEintrag cfgLesen(const std::string& file, const std::string& key) {
  return cfgAusZeilen(ReadTextLines(NativePath(file)), key);
}

}  // namespace

std::string CfgLineKey(const std::string& zeile) {
  if (zeile.empty() || zeile[0] == ';') return {};
  const size_t gleich = zeile.find('=', 1);
  if (gleich != std::string::npos) return zeile.substr(0, gleich);
  return zeile.size() == 1 ? zeile : zeile.substr(0, zeile.size() - 1);
}

TextFile ReadTextFile(const std::string& path, size_t maxSize) {
  TextFile datei;
  if (path.empty()) {
    datei.state = TextFileState::Missing;
    return datei;
  }
  // A file held open by another program may fail to load: try again at once.
  // A failure that will not pass (no right to read it) ends the tries.
  std::string inhalt;
  for (int versuch = 0; versuch < 20000; ++versuch) {
    datei.state = loadFile(path, maxSize, inhalt, datei.error);
    ++datei.attempts;
    if (datei.state != TextFileState::Unreadable || !transientError(datei.error)) break;
  }
  if (datei.state == TextFileState::Read) datei.lines = TextLines(inhalt);
  return datei;
}

std::vector<std::string> ReadTextLines(const std::string& path) {
  return ReadTextFile(path).lines;
}

std::vector<std::string> TextLines(std::string_view inhalt) {
  std::vector<std::string> zeilen;
  // Windows editors put a byte-order mark before the first line.
  size_t start = inhalt.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
  // Each line is UTF-8 where it is well-formed UTF-8, else Windows-1252.
  const auto zeileFertig = [&](size_t ende) {
    const std::string_view z = inhalt.substr(start, ende - start);
    zeilen.push_back(validUtf8(z) ? std::string(z) : Cp1252ZuUtf8(z));
  };
  for (size_t i = start; i < inhalt.size(); ++i) {
    const char ch = inhalt[i];
    if (ch != '\r' && ch != '\n') continue;
    zeileFertig(i);
    if (ch == '\r' && i + 1 < inhalt.size() && inhalt[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < inhalt.size()) zeileFertig(inhalt.size());
  return zeilen;
}

std::string NativePath(std::string path) {
  for (char& ch : path)
    if (ch == '\\') ch = '/';
  return path;
}

std::string CfgValue(const std::string& file, const std::string& key) {
  return cfgLesen(file, key).wert;
}

std::string CfgRawValue(const std::string& file, const std::string& key) {
  return trimBlanks(cfgLesen(file, key).roh);
}

std::string CfgFilePath(const std::string& file, const std::string& key) {
  const CfgEintrag eintrag = cfgLesen(file, key);
  if (eintrag.wert.empty()) return {};
  // A relative path is taken from the settings file's folder (for
  // "kauz.cfg", the working folder).
  const std::filesystem::path ordner = std::filesystem::path(NativePath(file)).parent_path();
  const auto vonDort = [&](const std::string& wert) {
    const std::filesystem::path p(NativePath(wert));
    return (p.is_relative() && !ordner.empty() ? ordner / p : p).string();
  };
  std::string pfad = vonDort(eintrag.wert);
  std::error_code ec;
  // Normalising takes out blanks and brackets, which a file name may hold
  // ("Klasse 3a.txt"): then the value as written, less its outer blanks.
  if (!std::filesystem::exists(pfad, ec)) pfad = vonDort(trimBlanks(eintrag.roh));
  return pfad;
}

std::string UserDisplayName(const std::string& settingsFile, const std::string& loginName) {
  const std::string pfad = CfgFilePath(settingsFile, "UserFile");
  if (pfad.empty()) return {};
  return NameBereinigen(DisplayNameFromLines(ReadTextLines(pfad), loginName));
}

std::string CfgValueFromLines(const std::vector<std::string>& lines, const std::string& key) {
  return cfgAusZeilen(lines, key).wert;
}

std::string DisplayNameFromLines(const std::vector<std::string>& lines,
                                 const std::string& loginName) {
  const std::string login = UpperAZ(loginName);
  std::string ergebnis;
  for (const std::string& zeile : lines) {
    if (zeile.empty()) continue;
    const size_t tab = zeile.find('\t', 1);
    const std::string name = tab == std::string::npos ? zeile : zeile.substr(0, tab);
    const std::string anzeige = tab == std::string::npos ? std::string() : zeile.substr(tab + 1);
    if (UpperAZ(name) == login) {
      ergebnis = anzeige;
      if (!ergebnis.empty()) break;
    }
  }
  while (!ergebnis.empty() && ergebnis.back() == ' ') ergebnis.pop_back();
  return ergebnis;
}

std::string EnvValue(const std::string& name) {
  const char* wert = std::getenv(name.c_str());
  return wert ? std::string(wert) : std::string();
}

std::string ReadLoginName() {
  for (const char* name : {"LOGINNAME", "LOGNAME", "USER"}) {
    std::string wert = EnvValue(name);
    if (!wert.empty()) return wert;
  }
  return {};
}

}  // namespace zw
