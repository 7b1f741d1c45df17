/*
 * Provides small text helpers and, built on them, the readers for a settings file, a user file and
 * the login name. ReadTextLines turns a file into UTF-8 lines; CfgValue searches them for a key,
 * and UserDisplayName follows the path found under "UserFile" to a second file that maps login
 * names to display names. Keys and values pass through NormalizeNumber, so its rules also decide
 * which keys match. Missing files and entries give empty results, not errors.
 */
#include "settings/mytools.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace zw {

std::string Spaces(int n) {
  // The test keeps a negative n from turning into a huge size_t.
  return n > 0 ? std::string(static_cast<size_t>(n), ' ') : std::string();
}

std::string GroupDigits(long long n) {
  std::string d = std::to_string(n);
  std::string out;
  const size_t len = d.size();
  for (size_t i = 0; i < len; ++i) {
    // A blank goes in where a multiple of three digits is left, but not right after the sign:
    // 1234567 gives "1 234 567", -123456 gives "-123 456".
    if (i > 0 && (len - i) % 3 == 0 && d[i - 1] != '-') out += ' ';
    out += d[i];
  }
  return out;
}

// Compares single bytes, so zeichen should hold ASCII characters only.
std::string RemoveChars(std::string_view text, std::string_view zeichen) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text)
    if (zeichen.find(ch) == std::string_view::npos) out += ch;
  return out;
}

int Max(int a, int b) {
  return a > b ? a : b;
}
int Min(int a, int b) {
  return a < b ? a : b;
}
bool HasComma(std::string_view text) {
  return text.find(',') != std::string_view::npos;
}

// Brings a number into one spelling, with a comma as the decimal sign: "+(007,50)" loses its plus,
// then the brackets, the leading zeros and the last zero, and ends as "7,5".
std::string NormalizeNumber(std::string s) {
  // A lone "+" stays. This runs before blanks are removed, so " +5" keeps its plus.
  if (s.size() >= 2 && s[0] == '+') s.erase(0, 1);
  s = RemoveChars(s, " ()");
  if (!s.empty()) {
    // Stops at the last character or before a comma, so "0" and "0,5" keep their zero.
    size_t vorn = 0;
    while (s.size() - vorn >= 2 && s[vorn] == '0' && s[vorn + 1] != ',') ++vorn;
    s.erase(0, vorn);
    // Only decimals lose trailing zeros; "100" must stay 100.
    if (HasComma(s))
      while (!s.empty() && s.back() == '0') s.pop_back();
    // Comes after the zeros, since "2,00" has become "2," by now.
    if (!s.empty() && s.back() == ',') s.pop_back();
  }
  // One pass: "+-" becomes "-"; a "+-" made by a removal stays.
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    if (s[i] == '+' && i + 1 < s.size() && s[i + 1] == '-') {
      out += '-';
      i += 2;
    } else {
      out += s[i++];
    }
  }
  return out;
}

// Changes ASCII letters only, whatever the locale. Umlauts keep their case, so names that differ
// in the case of an umlaut do not match.
std::string UpperAZ(std::string s) {
  for (char& ch : s)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  return s;
}

namespace {

bool validUtf8(const std::string& s) {
  size_t i = 0;
  while (i < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // Number of continuation bytes that the lead byte calls for.
    int folge = 0;
    if (c < 0x80)
      folge = 0;
    else if (c >= 0xC2 && c <= 0xDF)
      folge = 1;
    else if (c >= 0xE0 && c <= 0xEF)
      folge = 2;
    else if (c >= 0xF0 && c <= 0xF4)
      folge = 3;
    else
      return false;
    // A sequence cut off by the end of the text is rejected here, which also keeps the loop below
    // within s.
    if (i + folge >= s.size() && folge > 0) return false;
    for (int k = 1; k <= folge; ++k) {
      const unsigned char f = static_cast<unsigned char>(s[i + k]);
      if ((f & 0xC0) != 0x80) return false;
    }
    i += folge + 1;
  }
  return true;
}

// Writes one to three bytes, enough for code points up to U+FFFF; the table and the Latin-1 range
// stay below that. U+20AC becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Windows-1252 bytes 0x80..0x9F; the rest of the upper half is Latin-1.
constexpr char16_t kCp1252[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                  0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

std::string cp1252ToUtf8(const std::string& s) {
  std::string out;
  out.reserve(s.size() + s.size() / 4);
  for (char ch : s) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c < 0x80)
      out += ch;
    else if (c < 0xA0)
      appendUtf8(out, kCp1252[c - 0x80]);
    else
      appendUtf8(out, c);
  }
  return out;
}

bool loadFile(const std::string& path, std::string& inhalt) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return false;
  inhalt.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  return !f.bad();
}

}  // namespace

// Blank lines are kept, but a line break at the end adds no further line: "a\r\n\r\nb\n" gives
// "a", "" and "b".
std::vector<std::string> ReadTextLines(const std::string& path) {
  std::vector<std::string> zeilen;
  std::error_code ec;
  if (path.empty() || !std::filesystem::exists(path, ec)) return zeilen;
  // A file held open by another program may fail to load: try again at once.
  std::string inhalt;
  bool geladen = false;
  for (int versuch = 0; versuch < 20000 && !geladen; ++versuch) {
    // A directory will not become readable by trying again, so the loop ends at once.
    if (std::filesystem::is_directory(path, ec)) break;
    geladen = loadFile(path, inhalt);
  }
  if (!geladen) return zeilen;
  // Decided for the whole file: a single ill-formed sequence makes every line count as
  // Windows-1252.
  if (!validUtf8(inhalt)) inhalt = cp1252ToUtf8(inhalt);
  std::string zeile;
  for (size_t i = 0; i < inhalt.size(); ++i) {
    const char ch = inhalt[i];
    if (ch == '\r' || ch == '\n') {
      zeilen.push_back(zeile);
      zeile.clear();
      // CR LF is one line break; without the skip it would yield an extra empty line.
      if (ch == '\r' && i + 1 < inhalt.size() && inhalt[i + 1] == '\n') ++i;
    } else {
      zeile += ch;
    }
  }
  if (!zeile.empty()) zeilen.push_back(zeile);
  return zeilen;
}

std::string NativePath(std::string path) {
  for (char& ch : path)
    if (ch == '\\') ch = '/';
  return path;
}

// The last line with the key wins, even if its value is empty. Both keys are normalised and
// upper-cased, so "user file=x" answers to "UserFile".
std::string CfgValue(const std::string& file, const std::string& key) {
  std::string value;
  const std::string gesucht = UpperAZ(NormalizeNumber(key));
  for (const std::string& zeile : ReadTextLines(NativePath(file))) {
    std::string zeilenKey;
    size_t gleich = std::string::npos;
    if (!zeile.empty() && zeile[0] != ';') {
      // The search starts at the second character, so a line's first character always belongs to
      // the key. A line without "=" gives an empty value, and its key is the line less its last
      // character, or the whole line if it has just one.
      gleich = zeile.find('=', 1);
      if (gleich != std::string::npos)
        zeilenKey = zeile.substr(0, gleich);
      else
        zeilenKey = zeile.size() == 1 ? zeile : zeile.substr(0, zeile.size() - 1);
    }
    if (UpperAZ(NormalizeNumber(zeilenKey)) == gesucht)
      value = gleich != std::string::npos ? zeile.substr(gleich + 1) : std::string();
    // Runs after every line, not just a matching one, so lines that follow can change the value
    // further: "++5" on the last line gives "+5", with another line after it "5".
    value = NormalizeNumber(value);
  }
  return value;
}

std::string UserDisplayName(const std::string& settingsFile, const std::string& loginName) {
  const std::string pfad = NativePath(CfgValue(settingsFile, "UserFile"));
  std::error_code ec;
  if (pfad.empty() || !std::filesystem::exists(pfad, ec)) return {};
  const std::string login = UpperAZ(loginName);
  std::string ergebnis;
  for (const std::string& zeile : ReadTextLines(pfad)) {
    if (zeile.empty()) continue;
    // Name and display name are separated by the first tab after the first character. The name is
    // therefore never empty, and an empty login name matches nothing.
    const size_t tab = zeile.find('\t', 1);
    const std::string name = tab == std::string::npos ? zeile : zeile.substr(0, tab);
    const std::string anzeige = tab == std::string::npos ? std::string() : zeile.substr(tab + 1);
    if (UpperAZ(name) == login) {
      ergebnis = anzeige;
      // An entry without a display name does not end the search; a later line for the same login
      // may supply one.
      if (!ergebnis.empty()) break;
    }
  }
  while (!ergebnis.empty() && ergebnis.back() == ' ') ergebnis.pop_back();
  return ergebnis;
}

std::string EnvValue(const std::string& name) {
  const char* wert = std::getenv(name.c_str());
  // getenv gives null for an unset variable, which must not reach std::string; unset and empty
  // look the same to callers.
  return wert ? std::string(wert) : std::string();
}

std::string ReadLoginName() {
  for (const char* name : {"LOGINNAME", "LOGNAME", "USER"}) {
    std::string wert = EnvValue(name);
    // A variable that is set but empty is passed over in favour of the next.
    if (!wert.empty()) return wert;
  }
  return {};
}

}  // namespace zw
