#pragma once
// One settings file for every user of a machine: kauz.cfg in the working
// folder counts as always; where the working folder has none, the machine's
// file (by default /etc/zahlenwabe/kauz.cfg) is read instead. Two keys of the
// machine's file bind every user even when the working folder has its own
// file: Aufzeichnen= and Aufbewahrung= (what a school decides about the
// record). Files that a settings file names are taken relative to its folder.
#include <string>
#include <vector>

#include "settings/konfiguration.h"

namespace zw {

// The machine's settings file (set when the program is built; by default
// /etc/zahlenwabe/kauz.cfg).
extern const char* const kSystemSettingsFile;

// Why a settings file is not read, in German; empty when it is read: a
// regular file of at most kMaxTextFileSize bytes that this user may read.
std::string SettingsFileProblem(const std::string& path);

enum class SettingsOrigin { None, WorkingFolder, System };

// Which settings file counts, and why the others do not.
struct SettingsChoice {
  std::string workingFile;
  std::string systemFile;
  std::string workingProblem;  // empty when the working folder's file is read
  std::string systemProblem;
  SettingsOrigin origin = SettingsOrigin::None;
  // The file that counts; empty when neither is read.
  const std::string& path() const;
};
SettingsChoice ChooseSettingsFile(const std::string& workingFile = kSettingsFile,
                                  const std::string& systemFile = kSystemSettingsFile);
// ChooseSettingsFile(...).path().
std::string EffectiveSettingsFile(const std::string& workingFile = kSettingsFile,
                                  const std::string& systemFile = kSystemSettingsFile);

// A key's value as the program uses it, and the file it comes from.
struct SettingValue {
  std::string raw;    // as written, less its outer blanks
  std::string value;  // normalised as CfgValue gives it
  std::string file;   // empty when no file sets the key
  bool set() const { return !file.empty(); }
};
// The keys of the machine's file that no working folder's file undoes.
bool BindsEveryUser(const std::string& key);
// From the file that counts; a key that binds every user from the machine's
// file first, when it is read and sets the key.
SettingValue LookupSetting(const SettingsChoice& choice, const std::string& key);

// A path from a settings file: backslashes as separators, a relative path
// taken from the folder of `settingsFile` (for "kauz.cfg", the working folder).
std::string ResolveFrom(const std::string& settingsFile, const std::string& path);
// A folder from a settings file with "~" at its start (the user's home,
// $HOME) and "$USER" or "${USER}" (the login name) expanded, then resolved
// as ResolveFrom does. Empty when the home or the login name is needed and
// unknown.
std::string ExpandFolder(const std::string& settingsFile, const std::string& folder);

// Aufzeichnen=: false for "nein" (also aus, no, off, 0, false), true for
// "ja" (ein, yes, on, 1, true) and when unset; letter case does not count.
// `valid` is false for any other value (which leaves recording on).
bool RecordingOn(const SettingValue& v, bool* valid = nullptr);

// A libpq connection string or URI with any password in it replaced by "***".
std::string HidePassword(const std::string& connection);

// What `zahlenwabe --konfiguration` prints: which file was read and why the
// other was not, every key the program knows with its value and origin (no
// password ever), and the keys of the file that the program does not know.
std::string DescribeSettings(const SettingsChoice& choice);

}  // namespace zw
