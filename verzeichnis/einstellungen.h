#pragma once
// How the program reaches the school's directory: the keys of kauz.cfg
// (Verzeichnis=, VerzeichnisBasis=, VerzeichnisArt= and the overrides), the
// defaults of linuxmuster.net and UCS@school, and the values that go into
// LDAP filters.
#include <string>
#include <string_view>
#include <vector>

namespace zw::verzeichnis {

enum class Art { Linuxmuster, Ucsschool };

// The longest name or class taken from the directory, in characters.
inline constexpr size_t kMaxNamenLaenge = 40;
// The longest a lookup may take, all addresses together.
inline constexpr int kZeitlimitMs = 3000;

struct Einstellungen {
  // ldaps:// or ldap:// (then always with StartTLS), tried in this order.
  std::vector<std::string> adressen;
  std::string basis;
  Art art = Art::Linuxmuster;
  // The users: the filter every user matches, and the attributes read.
  std::string filterBenutzer;
  std::string attributLogin;
  std::string attributRolle;
  std::string rolleKind;       // a value of attributRolle, or its part before ':'
  std::string rolleLehrkraft;  // the same for teachers
  // The user's class as an attribute of the user (linuxmuster); empty: the
  // class is the class group the user is a member of (UCS@school).
  std::string attributKlasse;
  std::string attributVorname;
  std::string attributNachname;
  std::string attributAnzeigename;
  // The shown name is attributAnzeigename (VerzeichnisAnzeigename=ja), else
  // the first name and the surname's initial.
  bool anzeigename = false;
  // The class groups: where they are, the filter they match, the attribute
  // holding the class's name, and the attribute naming their members (by
  // the member's DN or by the member's login).
  std::string klassenBasis;
  std::string filterKlassen;
  std::string attributKlassenname;
  std::string attributMitglied;
  bool mitgliedAlsDN = true;
  // Stripped from the front of a class group's name (UCS@school names a
  // class "SCHULE-3a").
  std::string klassenPraefix;
  // A teacher's classes are the class groups she is a member of.
  bool lehrkraftKlassen = false;
  // The certificate authority the server's certificate is checked against
  // (else the system's).
  std::string zertifikate;
  // The read-only bind user, used when the bind with the user's ticket fails.
  std::string bindDN;
  std::string passwortDatei;
  int zeitlimitMs = kZeitlimitMs;
};

struct Konfiguration {
  // False without Verzeichnis=: nothing is looked up.
  bool aktiv = false;
  // Why the settings cannot be used (in German); empty when they can.
  std::string fehler;
  Einstellungen einstellungen;
};

// The directory's settings in a settings file (kauz.cfg).
Konfiguration konfigurationLesen(const std::string& datei);

// A value escaped for an LDAP filter (RFC 4515): '*', '(', ')', '\' and NUL
// as \2a, \28, \29, \5c, \00.
std::string filterWert(std::string_view wert);
// A value escaped for a DN's attribute value (RFC 4514).
std::string dnWert(std::string_view wert);

// A name or class from outside: outer blanks trimmed, control characters and
// malformed UTF-8 dropped, at most kMaxNamenLaenge characters.
std::string sauber(std::string_view text);

}  // namespace zw::verzeichnis
