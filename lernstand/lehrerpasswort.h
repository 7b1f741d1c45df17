#pragma once
// The teacher password that guards the Lernstand window: kept only as a
// salted PBKDF2-HMAC-SHA256 hash (OpenSSL) in a file beside the record,
// readable by its owner only. The password itself is never written.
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

}  // namespace zw::lernstand
