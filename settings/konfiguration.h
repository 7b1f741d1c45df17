#pragma once
// The readers of the optional settings file and user file, and the login
// name: where the first player's name comes from at start.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zw {

// The largest settings or user file that is read.
inline constexpr size_t kMaxTextFileSize = 1 << 20;
// Lines of a text file split at CR, LF or CR LF, without a leading byte-order
// mark. Only a regular file of at most kMaxTextFileSize bytes is read; any
// other, or one that cannot be read, gives no lines. A line that is not
// well-formed UTF-8 is read as Windows-1252.
std::vector<std::string> ReadTextLines(const std::string& path);
// How reading a text file went.
enum class TextFileState {
  Read,
  Missing,     // no such file
  NotRegular,  // a directory, a FIFO, a device: never opened for reading
  TooLarge,    // more bytes than allowed: not read into memory
  Unreadable,  // no right to read it, or an error while reading (error)
};
struct TextFile {
  TextFileState state = TextFileState::Missing;
  int error = 0;     // errno for Unreadable
  int attempts = 0;  // how many times it was tried
  std::vector<std::string> lines;
};
// ReadTextLines with the reason when there are no lines, and a limit of its
// own. A failure another program's hold on the file may cause is tried
// again at once, up to 20000 times; one that will not pass (no right to
// read) ends at the first try.
TextFile ReadTextFile(const std::string& path, size_t maxSize = kMaxTextFileSize);
// The same split and decoding of bytes already in memory, of any length.
std::vector<std::string> TextLines(std::string_view bytes);
// A path from a settings file: a backslash counts as a directory separator.
std::string NativePath(std::string path);

std::string CfgValue(const std::string& file, const std::string& key);
// A file named in the settings file under `key` (a relative path is taken
// from the settings file's folder: for "kauz.cfg", the working directory);
// empty when the key is missing or empty.
std::string CfgFilePath(const std::string& file, const std::string& key);
// The value of the last line with `key` as written, less its outer blanks and
// not normalised: for values whose blanks and signs count (the school
// server's connection string, a path).
std::string CfgRawValue(const std::string& file, const std::string& key);
// The display name for the login name in the user file that the settings
// file names, cleaned as every player's name (NameBereinigen).
std::string UserDisplayName(const std::string& settingsFile, const std::string& loginName);
// What CfgValue finds in the lines of a settings file, and UserDisplayName in
// the lines of a user file, without the file system.
// The key of a settings line as written, before normalising; empty for an
// empty line or a comment.
std::string CfgLineKey(const std::string& line);
std::string CfgValueFromLines(const std::vector<std::string>& lines, const std::string& key);
std::string DisplayNameFromLines(const std::vector<std::string>& lines,
                                 const std::string& loginName);
std::string EnvValue(const std::string& name);
// "LOGINNAME"; where that is empty, the platform's login name (LOGNAME, then USER).
std::string ReadLoginName();

// The settings file in the working directory.
inline constexpr const char* kSettingsFile = "kauz.cfg";

}  // namespace zw
