#pragma once
// The class lists a school office exports: a CSV file with a header line
// naming its columns ("Vorname", "Name", "Nachname", "Klasse", in any order
// and any case), fields separated by ";" or ",", quoted where needed, in
// UTF-8 (with or without its byte-order mark) or in Windows-1252. What the
// program takes of a child is the name it is shown by, its first name, and
// its class; the surname is not kept.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zw::schulserver {

// A file larger than this is no class list.
inline constexpr size_t kKlassenimportHoechstBytes = 8u << 20;

struct ImportKind {
  std::string name;
  std::string klasse;
  int zeile = 0;  // the line of the file, counting from 1
};

struct ImportAblehnung {
  int zeile = 0;
  std::string name;   // as written, cleaned of control characters
  std::string grund;  // in German
};

struct Klassenimport {
  // The whole file cannot be read as a class list (in German); nothing is
  // taken from it then.
  std::string fehler;
  std::vector<ImportKind> kinder;
  std::vector<ImportAblehnung> abgelehnt;
};

// Reads an exported class list. `klasse` is the class of every child when the
// file has no "Klasse" column; with one, each row names its class, and a row
// of another class than a given `klasse` is refused. A name that stands twice
// in one class is refused in every row it stands in (the teacher then adds an
// initial), as are empty, reserved and over-long names.
Klassenimport klassenlisteEinlesen(std::string_view datei, std::string_view klasse);

// The text as UTF-8: a byte-order mark dropped; a text that is not valid
// UTF-8 read as Windows-1252.
std::string alsUtf8(std::string_view text);
bool gueltigesUtf8(std::string_view text);

// A class name as the school writes it ("3a", "4 b", "Klasse 2c"): 1 to 20
// characters, letters, digits, blanks, "-", "." and "_"; surrounding blanks
// removed. Empty when the name is not one.
std::string klassenName(std::string_view text);

}  // namespace zw::schulserver
