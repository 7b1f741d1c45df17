#pragma once
// The school's classes as a machine knows them: the classes with their
// lists, read from the school's server in the background and kept beside the
// record (so that a start without the server still shows them), and the
// order "Wer spielt?" shows them in.
#include <string>
#include <vector>

namespace zw::lernstand {

// The file beside the record with the classes last read from the server.
inline constexpr const char* kServerKlassenDatei = "klassen_schulserver.txt";
// The classes chosen on this machine, the latest first.
inline constexpr const char* kZuletztDatei = "klassen_zuletzt.txt";

struct Schulklasse {
  std::string name;
  std::vector<std::string> namen;  // the class list, each child once
  bool operator==(const Schulklasse&) const = default;
};

// A class's name as the server allows it: no control characters, no blanks
// around it.
std::string klassenName(const std::string& roh);

// The file's text: a line per child, the class, a tab and the name (neither
// holds a control character), the classes in their order.
std::string klassenText(const std::vector<Schulklasse>& klassen);
// The classes of such a text: names cleaned, each child once per class, a
// line without a class or a name skipped; classes in the order of their
// first lines.
std::vector<Schulklasse> klassenAusText(const std::string& text);
// Written for its owner only, atomically; false when it could not be.
bool klassenSchreiben(const std::string& pfad, const std::vector<Schulklasse>& klassen);
// None when the file is missing or cannot be read.
std::vector<Schulklasse> klassenLesen(const std::string& pfad);

// The class by name (the server's spelling), or nullptr.
const Schulklasse* klasseFinden(const std::vector<Schulklasse>& klassen, const std::string& name);

// The order of the class buttons: the classes chosen here, the latest
// first, then the others in the server's order (the newest class first).
std::vector<Schulklasse> klassenOrdnen(std::vector<Schulklasse> klassen,
                                       const std::vector<std::string>& zuletzt);
// The list of classes chosen here after `klasse` was chosen: it first, at
// most 50.
std::vector<std::string> zuletztGewaehlt(std::vector<std::string> zuletzt,
                                         const std::string& klasse);

// The classes chosen here as kept in kZuletztDatei (none when it is missing
// or unreadable), and written back (for its owner only).
std::vector<std::string> zuletztLesen(const std::string& pfad);
bool zuletztSchreiben(const std::string& pfad, const std::vector<std::string>& zuletzt);

}  // namespace zw::lernstand
