/*
 * Keeps the teacher password as one line of text, checks typed passwords against it, and works out
 * the wait after wrong ones. Setting draws a salt, derives the hash and writes method, rounds,
 * salt and hash; checking derives again with the salt and rounds found in the file and compares.
 * The waiting knows nothing of the file: the caller reports each result to it and asks for the
 * wait before checking.
 */
#include "lernstand/lehrerpasswort.h"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <system_error>
#include <vector>

#include "common/datei.h"
#include "settings/konfiguration.h"

namespace zw::lernstand {

namespace {

// Written as the first word and compared exactly on reading: with another text here, files already
// written would count as Unbrauchbar.
constexpr const char* kVerfahren = "pbkdf2-sha256";
constexpr size_t kSalzBytes = 16;
constexpr size_t kHashBytes = 32;
// A file may name more rounds than a new password gets, not unboundedly many.
constexpr long kHoechstensRunden = 10'000'000;

std::string hex(const std::vector<unsigned char>& bytes) {
  static const char kZiffern[] = "0123456789abcdef";
  std::string s;
  for (unsigned char b : bytes) {
    // Always two digits a byte, 10 as "0a", because ausHex reads in pairs.
    s += kZiffern[b >> 4];
    s += kZiffern[b & 15];
  }
  return s;
}

bool ausHex(const std::string& s, std::vector<unsigned char>& bytes) {
  if (s.size() % 2) return false;
  bytes.clear();
  for (size_t i = 0; i < s.size(); i += 2) {
    unsigned int b = 0;
    if (std::sscanf(s.c_str() + i, "%2x", &b) != 1) return false;
    bytes.push_back(static_cast<unsigned char>(b));
  }
  return true;
}

bool ableiten(const std::string& passwort, const std::vector<unsigned char>& salz, int runden,
              std::vector<unsigned char>& hash) {
  hash.assign(kHashBytes, 0);
  return PKCS5_PBKDF2_HMAC(passwort.data(), static_cast<int>(passwort.size()), salz.data(),
                           static_cast<int>(salz.size()), runden, EVP_sha256(),
                           static_cast<int>(hash.size()), hash.data()) == 1;
}

}  // namespace

bool passwortGesetzt(const std::string& pfad) {
  std::error_code fehler;
  return std::filesystem::exists(pfad, fehler);
}

bool passwortSetzen(const std::string& pfad, const std::string& passwort, int runden) {
  std::vector<unsigned char> salz(kSalzBytes);
  if (RAND_bytes(salz.data(), static_cast<int>(salz.size())) != 1) return false;
  std::vector<unsigned char> hash;
  if (!ableiten(passwort, salz, runden, hash)) return false;
  const std::string text = std::string(kVerfahren) + " " + std::to_string(runden) + " " +
                           hex(salz) + " " + hex(hash) + "\n";
  return writeOwnerOnlyFile(pfad, text);
}

Passwortpruefung passwortPruefen(const std::string& pfad, const std::string& passwort) {
  if (!passwortGesetzt(pfad)) return Passwortpruefung::KeinPasswort;
  const std::vector<std::string> zeilen = ReadTextLines(pfad);
  if (zeilen.empty()) return Passwortpruefung::Unbrauchbar;
  std::istringstream in(zeilen.front());
  std::string verfahren, salzText, hashText;
  long runden = 0;
  if (!(in >> verfahren >> runden >> salzText >> hashText) || verfahren != kVerfahren ||
      runden < 1 || runden > kHoechstensRunden)
    return Passwortpruefung::Unbrauchbar;
  std::vector<unsigned char> salz, gespeichert, hash;
  // The salt may have any length but zero; the hash must have exactly the 32 bytes that the
  // comparison below reads.
  if (!ausHex(salzText, salz) || !ausHex(hashText, gespeichert) || salz.empty() ||
      gespeichert.size() != kHashBytes)
    return Passwortpruefung::Unbrauchbar;
  // The cast loses nothing, as the check above keeps the rounds within 10,000,000.
  if (!ableiten(passwort, salz, static_cast<int>(runden), hash))
    return Passwortpruefung::Unbrauchbar;
  // Looks at every byte wherever the first difference lies, so the time taken does not tell how
  // much matched.
  return CRYPTO_memcmp(hash.data(), gespeichert.data(), kHashBytes) == 0 ? Passwortpruefung::Richtig
                                                                         : Passwortpruefung::Falsch;
}

bool passwortEntfernen(const std::string& pfad) {
  std::error_code fehler;
  std::filesystem::remove(pfad, fehler);
  // Asks for the file itself, so removing a password that was never set counts as done.
  return !passwortGesetzt(pfad);
}

void Passwortsperre::falsch() {
  ++falsch_;
  if (falsch_ < kFreieVersuche) return;
  // 1 s after the third wrong try, doubled with every further one.
  const int verdopplungen = std::min(falsch_ - kFreieVersuche, 15);
  // The third wrong try gives 1000 ms, the fourth 2000, the seventh 16,000; the eighth would give
  // 32,000 and is cut to 30,000. The bound of 15 keeps the shift small however many tries follow.
  const int64_t warten = std::min<int64_t>(int64_t{1000} << verdopplungen, kLaengsteWartezeit);
  frei_ab_ = uhr_() + warten;
}

void Passwortsperre::richtig() {
  falsch_ = 0;
  frei_ab_ = 0;
}

int64_t Passwortsperre::wartezeit() const {
  if (frei_ab_ == 0) return 0;
  return std::max<int64_t>(0, frei_ab_ - uhr_());
}

}  // namespace zw::lernstand
