#include "settings/ini.h"

#include "settings/konfiguration.h"

namespace zw {

namespace {

std::string trimmed(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

// A value QSettings put in quotes (one with blanks, commas or signs).
std::string unquoted(const std::string& v) {
  if (v.size() < 2 || v.front() != '"' || v.back() != '"') return v;
  std::string s;
  for (size_t i = 1; i + 1 < v.size(); ++i) {
    if (v[i] == '\\' && i + 2 < v.size()) ++i;
    s += v[i];
  }
  return s;
}

bool plain(const std::string& v) {
  for (char c : v)
    if (c == '"' || c == '\\' || c == ',' || c == ';' || c == '=' || c == '#' ||
        static_cast<unsigned char>(c) < 0x20)
      return false;
  return v == trimmed(v);
}

std::string quoted(const std::string& v) {
  if (plain(v)) return v;
  std::string s = "\"";
  for (char c : v) {
    if (static_cast<unsigned char>(c) < 0x20) continue;
    if (c == '"' || c == '\\') s += '\\';
    s += c;
  }
  return s + '"';
}

}  // namespace

IniValues IniFromText(const std::string& text) {
  IniValues values;
  std::string group;
  for (const std::string& roh : TextLines(text)) {
    const std::string line = trimmed(roh);
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line.front() == '[' && line.back() == ']') {
      group = trimmed(line.substr(1, line.size() - 2));
      if (group == "General") group.clear();
      continue;
    }
    const size_t eq = line.find('=');
    if (eq == std::string::npos || eq == 0) continue;
    const std::string key = trimmed(line.substr(0, eq));
    values[group.empty() ? key : group + '/' + key] = unquoted(trimmed(line.substr(eq + 1)));
  }
  return values;
}

std::string IniText(const IniValues& values) {
  std::map<std::string, std::map<std::string, std::string>> groups;
  for (const auto& [key, value] : values) {
    const size_t slash = key.find('/');
    if (slash == std::string::npos)
      groups["General"][key] = value;
    else
      groups[key.substr(0, slash)][key.substr(slash + 1)] = value;
  }
  std::string text;
  for (const auto& [group, entries] : groups) {
    if (!text.empty()) text += '\n';
    text += '[' + group + "]\n";
    for (const auto& [key, value] : entries) text += key + '=' + quoted(value) + '\n';
  }
  return text;
}

ReadStatus ReadIniFile(const std::string& path, IniValues& values) {
  values.clear();
  std::string text;
  const ReadStatus status = readRegularFile(path, kMaxIniFileSize, text);
  if (status == ReadStatus::Read) values = IniFromText(text);
  return status;
}

bool WriteIniFile(const std::string& path, const IniValues& values) {
  return writeOwnerOnlyFile(path, IniText(values));
}

bool IniBool(const IniValues& values, const std::string& key, bool otherwise) {
  const auto it = values.find(key);
  if (it == values.end()) return otherwise;
  if (it->second == "true") return true;
  if (it->second == "false") return false;
  return otherwise;
}

}  // namespace zw
