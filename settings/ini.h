#pragma once
// The program's own small settings files (the switch beside the record, the
// user's choices), in the INI form QSettings reads and writes: "[Group]"
// lines and key=value lines. Read only when they are regular files of sane
// size (a FIFO or a device never stops the start), written atomically for
// their owner only.
#include <cstddef>
#include <map>
#include <string>

#include "common/datei.h"

namespace zw {

// The largest settings file that is read.
inline constexpr size_t kMaxIniFileSize = 64 * 1024;

// "Group/key" to value; keys of the group "General" stand bare.
using IniValues = std::map<std::string, std::string>;

// The values of the file; empty unless it was read (the status says why).
ReadStatus ReadIniFile(const std::string& path, IniValues& values);
// The same parse of text already in memory.
IniValues IniFromText(const std::string& text);
std::string IniText(const IniValues& values);
// Writes the values (readable by the owner only, atomically); false when the
// file could not be written (no right, disk full): the old one then stays.
bool WriteIniFile(const std::string& path, const IniValues& values);

// A value as QSettings writes a bool ("true"/"false"); `otherwise` when it is
// missing or neither.
bool IniBool(const IniValues& values, const std::string& key, bool otherwise);

}  // namespace zw
