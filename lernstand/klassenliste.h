#pragma once
// Who the children are: the key that makes "Tom", " tom " and "TOM" one
// child, the names that stand for nobody, and the class list, a UTF-8 text
// file with one name a line (kept by the teacher beside the record, or named
// in the settings file).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zw::lernstand {

// The file of the class list kept beside the record.
inline constexpr const char* kKlassenlisteDatei = "klassenliste.txt";

// The name without surrounding blanks (spaces, tabs, no-break spaces).
std::string ohneRand(std::string_view name);
// The key of a child: surrounding blanks removed, letters in lower case
// (A–Z and the Latin letters with accents, umlauts, ẞ), a vowel followed by
// a combining accent joined into one letter. Names with the same key are
// the same child.
std::string kindSchluessel(std::string_view name);
bool gleichesKind(std::string_view a, std::string_view b);
// An empty name or the placeholder a name field holds until a child types
// one ("Mensch", in English "Human"): answers under it belong to nobody.
bool namenlos(std::string_view name);
// A name no child can have: the placeholder (see namenlos, not empty) or the
// computer's name "PC". The class list refuses it; "Wer spielt?" shows such
// a name from a list kept elsewhere but does not let a child take it.
bool reserviert(std::string_view name);

// The names of a class list from its lines: each cleaned (NameBereinigen),
// blank lines skipped, each child once (its first spelling), in the file's
// order.
std::vector<std::string> klassenlisteAusZeilen(const std::vector<std::string>& zeilen);
// The largest class list file that is read (100,000 names of 40 letters).
inline constexpr size_t kKlassenlisteHoechstens = 4u << 20;
// How the class list's file was read.
enum class Lesestand {
  Gelesen,
  Fehlt,        // no such file
  KeineDatei,   // a folder, a FIFO, a device: not read
  ZuGross,      // larger than kKlassenlisteHoechstens: not read
  NichtLesbar,  // no right to read it (fehler: EACCES), or a read error
};
struct KlassenlisteDatei {
  std::vector<std::string> namen;
  Lesestand stand = Lesestand::Fehlt;
  int fehler = 0;  // errno for NichtLesbar
};
KlassenlisteDatei klassenlisteDateiLesen(const std::string& pfad);
// The class list in a file; none when the file is missing or unreadable.
std::vector<std::string> klassenlisteLesen(const std::string& pfad);
// Writes the names, one a line, to a file readable and writable by its owner
// only (made afresh and moved into place, so a failure leaves the old one).
bool klassenlisteSchreiben(const std::string& pfad, const std::vector<std::string>& namen);
// The index of the child in the list, or -1.
int klassenlisteFinden(const std::vector<std::string>& namen, std::string_view name);

// Alphabetical order of names: by key, an accented letter beside its base
// letter ("Ärne" before "Bea"), "ß" as "ss".
bool alphabetischVor(std::string_view a, std::string_view b);
std::vector<std::string> alphabetisch(std::vector<std::string> namen);
// Whether the name begins with the letters typed, in any case and with or
// without accents ("oz" and "ÖZ" find "Özgür").
bool beginntMit(std::string_view name, std::string_view anfang);
// What beginntMit compares: the key with accents dropped, "ß" as "ss". A
// name begins with the letters typed when its text begins with theirs.
std::string suchText(std::string_view name);

// The names to show for the children in the record: a child in the class
// list under its spelling there, else as recorded. Sorted by key.
std::vector<std::string> anzeigeNamen(const std::vector<std::string>& aufgezeichnet,
                                      const std::vector<std::string>& klassenliste);

// The class list the teacher keeps in a file, and the record following it:
// a renamed child's answers go under the new name, a removed child's are
// kept or deleted as chosen. (Schulklassenliste keeps it on the school's
// server instead.)
class Klassenliste {
 public:
  Klassenliste(std::string pfad, std::string lernstandPfad);
  virtual ~Klassenliste() = default;
  Klassenliste(const Klassenliste&) = delete;
  Klassenliste& operator=(const Klassenliste&) = delete;

  enum class Ergebnis {
    Ok,
    LeererName,        // no name
    Reserviert,        // the placeholder or the computer's name (reserviert())
    SchonDa,           // another child of the list has that name
    NichtDa,           // no such child in the list
    NichtGespeichert,  // the list's file could not be written
    LernstandFehler,   // the record could not be changed (the list is as before)
    Server,            // the school's server refused or could not be reached (hinweis())
    NichtGelesen,      // the file could not be read whole (lesestand()): nothing changes
  };

  // Reads the file afresh.
  virtual void lesen();
  const std::vector<std::string>& namen() const { return namen_; }
  const std::string& pfad() const { return pfad_; }
  // How the file was read last; a list not read whole is not changed (its
  // changes would replace the file with the part shown).
  Lesestand lesestand() const { return lesestand_; }
  int lesefehler() const { return lesefehler_; }
  // Why the last change failed where the result alone does not say (the
  // school server's reason), in German; empty here.
  virtual std::string hinweis() const { return {}; }

  virtual Ergebnis hinzufuegen(const std::string& name);
  virtual Ergebnis umbenennen(const std::string& alt, const std::string& neu);
  // With `lernstandLoeschen` the child's answers are deleted too.
  virtual Ergebnis entfernen(const std::string& name, bool lernstandLoeschen);
  // How many answers the record holds for the child (0 without a record).
  virtual size_t antworten(const std::string& name) const;

 protected:
  // A list kept elsewhere: nothing read yet.
  Klassenliste() = default;
  std::vector<std::string> namen_;
  Lesestand lesestand_ = Lesestand::Gelesen;
  int lesefehler_ = 0;

 private:
  // False when the file was not read whole.
  bool aenderbar() const;
  bool speichern(const std::vector<std::string>& namen);

  std::string pfad_;
  std::string lernstandPfad_;
};

}  // namespace zw::lernstand
