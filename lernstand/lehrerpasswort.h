#pragma once
// The teacher password that guards the Lernstand window: kept only as a
// salted PBKDF2-HMAC-SHA256 hash (OpenSSL) in a file beside the record,
// readable by its owner only. The password itself is never written.
#include <cstdint>
#include <functional>
#include <string>

namespace zw::lernstand {

// The file beside the record.
inline constexpr const char* kPasswortDatei = "lehrerpasswort.txt";
// PBKDF2 rounds for a new password; a stored file names its own.
inline constexpr int kPasswortRunden = 600000;
// The shortest password taken.
inline constexpr size_t kPasswortMindestlaenge = 4;

enum class Passwortpruefung {
  Richtig,
  Falsch,
  KeinPasswort,  // no file: nothing guarded
  Unbrauchbar,   // a file that is no password file: guarded, nothing opens it
};

// Whether a password is set (the file exists).
bool passwortGesetzt(const std::string& pfad);
// Stores a new password (fresh random salt) in place of the old one; false
// when the file cannot be written or no random bytes could be had.
bool passwortSetzen(const std::string& pfad, const std::string& passwort,
                    int runden = kPasswortRunden);
Passwortpruefung passwortPruefen(const std::string& pfad, const std::string& passwort);
// Removes the password; true when none is left.
bool passwortEntfernen(const std::string& pfad);

// Wrong passwords in a row: after the third, the next try waits 1 s, then
// 2 s, 4 s … at most 30 s, so that guessing takes long; a right password
// ends it. The clock (milliseconds, steady) is the caller's.
class Passwortsperre {
 public:
  using Uhr = std::function<int64_t()>;
  explicit Passwortsperre(Uhr uhr) : uhr_(std::move(uhr)) {}

  // A wrong password was typed.
  void falsch();
  // The right one: no more waiting.
  void richtig();
  // How long before the next password is checked, in milliseconds; 0: now.
  int64_t wartezeit() const;
  int falscheInFolge() const { return falsch_; }

  // Wrong tries that pass without waiting, and the longest wait.
  static constexpr int kFreieVersuche = 3;
  static constexpr int64_t kLaengsteWartezeit = 30'000;

 private:
  Uhr uhr_;
  int falsch_ = 0;
  int64_t frei_ab_ = 0;  // the clock's time from which a try is checked
};

}  // namespace zw::lernstand
