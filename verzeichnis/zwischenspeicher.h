#pragma once
// The directory's last answer, kept in the user's data folder for a start
// without the network: a text file readable by its owner only, written
// afresh and moved into place.
#include <string>

#include "verzeichnis/abfrage.h"

namespace zw::verzeichnis {

// The file's name in the user's data folder.
inline constexpr const char* kSpeicherDatei = "verzeichnis.txt";

bool auskunftSpeichern(const std::string& datei, const Auskunft& auskunft);
// The kept answer for `login` (any case); false when there is none for it.
// A kept answer is never one the ticket vouched for.
bool auskunftLesen(const std::string& datei, const std::string& login, Auskunft& auskunft);

// Asks the directory and keeps what it found; when it cannot be reached, the
// answer kept for the login. `datei` may be empty (nothing kept).
Antwort auskunftHolen(const Einstellungen& e, const std::string& login, const std::string& datei);

}  // namespace zw::verzeichnis
