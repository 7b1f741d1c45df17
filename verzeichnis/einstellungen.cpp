/*
 * Builds the Einstellungen from the keys of a settings file, and escapes or cleans the text that
 * goes to the directory or comes from it. konfigurationLesen goes in a fixed order: addresses,
 * base, the defaults of the chosen kind, the overrides, and last the checks, which so judge the
 * final values. The first error ends the reading with k.fehler set while aktiv is already true, so
 * a caller can tell unusable settings from absent ones. The functions share no state and can be
 * called in any order.
 */
#include "verzeichnis/einstellungen.h"

#include <algorithm>

#include "settings/konfiguration.h"

namespace zw::verzeichnis {

namespace {

// Lowers ASCII letters only, whatever the locale is; the bytes of a UTF-8 umlaut pass unchanged.
std::string klein(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// `anfang` must be given in lower case, since only s is lowered. An s shorter than it compares
// unequal.
bool beginnt(const std::string& s, std::string_view anfang) {
  return klein(s.substr(0, anfang.size())) == anfang;
}

std::vector<std::string> adressenTeilen(const std::string& wert) {
  std::vector<std::string> teile;
  std::string teil;
  for (char c : wert + " ") {
    if (c == ' ' || c == ',' || c == '\t' || c == ';') {
      if (!teil.empty()) teile.push_back(teil);
      teil.clear();
    } else {
      teil += c;
    }
  }
  return teile;
}

bool ja(const std::string& wert) {
  const std::string w = klein(wert);
  return w == "ja" || w == "1" || w == "yes" || w == "true" || w == "an";
}

}  // namespace

Konfiguration konfigurationLesen(const std::string& datei) {
  // The value as written, less its outer blanks: URIs, DNs and filters keep
  // their case and signs.
  const auto wert = [&](const char* key) { return CfgRawValue(datei, key); };
  // An override, where "-" means none.
  const auto ueber = [&](const char* key, std::string& ziel) {
    // A key that is missing or blank leaves the default in `ziel`; only "-" can empty it.
    const std::string w = wert(key);
    if (w == "-")
      ziel.clear();
    else if (!w.empty())
      ziel = w;
  };

  Konfiguration k;
  const std::string adressen = wert("Verzeichnis");
  if (adressen.empty()) return k;
  // Set before the checks, so every error below is returned with aktiv true.
  k.aktiv = true;
  Einstellungen& e = k.einstellungen;
  e.adressen = adressenTeilen(adressen);
  for (const std::string& a : e.adressen) {
    if (beginnt(a, "ldaps://") || beginnt(a, "ldap://")) continue;
    k.fehler = "Verzeichnis=: „" + a +
               "“ ist keine Adresse mit ldaps:// oder ldap:// (ldap:// wird immer mit "
               "StartTLS verschlüsselt).";
    return k;
  }
  e.basis = wert("VerzeichnisBasis");
  if (e.basis.empty()) {
    k.fehler = "VerzeichnisBasis= fehlt (z. B. DC=linuxmuster,DC=lan).";
    return k;
  }
  const std::string art = klein(wert("VerzeichnisArt"));
  // A missing key means linuxmuster.
  if (art.empty() || art == "linuxmuster") {
    e.art = Art::Linuxmuster;
    e.filterBenutzer = "(objectClass=person)";
    e.attributLogin = "sAMAccountName";
    e.attributRolle = "sophomorixRole";
    e.attributKlasse = "sophomorixAdminClass";
    e.klassenBasis = e.basis;
    e.filterKlassen = "(&(objectClass=group)(sophomorixType=adminclass))";
    e.attributMitglied = "member";
    e.mitgliedAlsDN = true;
  } else if (art == "ucsschool") {
    e.art = Art::Ucsschool;
    e.filterBenutzer = "(objectClass=person)";
    e.attributLogin = "uid";
    e.attributRolle = "ucsschoolRole";
    const std::string schule = wert("VerzeichnisSchule");
    // Without a school klassenBasis stays empty, and this kind sets no attributKlasse either; the
    // check after the overrides then reports it, unless one of them fills either value.
    if (!schule.empty()) {
      // Only the school's name is escaped, being a single value; e.basis is a whole DN whose
      // commas must stay. "gs1" under "DC=a,DC=b" gives
      // "cn=klassen,cn=schueler,cn=groups,ou=gs1,DC=a,DC=b" and the prefix "gs1-".
      e.klassenBasis = "cn=klassen,cn=schueler,cn=groups,ou=" + dnWert(schule) + "," + e.basis;
      e.klassenPraefix = schule + "-";
    }
    e.filterKlassen = "(objectClass=posixGroup)";
    e.attributMitglied = "memberUid";
    e.mitgliedAlsDN = false;
  } else {
    k.fehler = "VerzeichnisArt=: „" + art + "“ ist unbekannt (linuxmuster oder ucsschool).";
    return k;
  }
  e.rolleKind = "student";
  e.rolleLehrkraft = "teacher";
  e.attributVorname = "givenName";
  e.attributNachname = "sn";
  e.attributAnzeigename = "displayName";
  e.attributKlassenname = "cn";

  // The overrides must follow the defaults of both kinds, which would otherwise overwrite them.
  ueber("VerzeichnisFilterBenutzer", e.filterBenutzer);
  ueber("VerzeichnisAttributLogin", e.attributLogin);
  ueber("VerzeichnisAttributRolle", e.attributRolle);
  ueber("VerzeichnisRolleKind", e.rolleKind);
  ueber("VerzeichnisRolleLehrkraft", e.rolleLehrkraft);
  ueber("VerzeichnisAttributKlasse", e.attributKlasse);
  ueber("VerzeichnisAttributVorname", e.attributVorname);
  ueber("VerzeichnisAttributNachname", e.attributNachname);
  ueber("VerzeichnisAttributAnzeigename", e.attributAnzeigename);
  ueber("VerzeichnisKlassenBasis", e.klassenBasis);
  ueber("VerzeichnisFilterKlassen", e.filterKlassen);
  ueber("VerzeichnisAttributKlassenname", e.attributKlassenname);
  ueber("VerzeichnisAttributMitglied", e.attributMitglied);
  ueber("VerzeichnisKlassenPraefix", e.klassenPraefix);
  ueber("VerzeichnisZertifikate", e.zertifikate);
  ueber("VerzeichnisBindDN", e.bindDN);
  ueber("VerzeichnisPasswortDatei", e.passwortDatei);
  const std::string mitglied = klein(wert("VerzeichnisMitgliedWert"));
  // A value other than "dn" or "login" keeps what the kind has set.
  if (mitglied == "dn") e.mitgliedAlsDN = true;
  if (mitglied == "login") e.mitgliedAlsDN = false;
  e.anzeigename = ja(wert("VerzeichnisAnzeigename"));
  e.lehrkraftKlassen = ja(wert("VerzeichnisLehrkraftKlassen"));

  if (e.attributLogin.empty() || e.attributRolle.empty()) {
    k.fehler = "VerzeichnisAttributLogin= und VerzeichnisAttributRolle= dürfen nicht leer sein.";
    return k;
  }
  // The class comes from the user's attribute or from the class groups, so one of the two has to
  // be there.
  if (e.attributKlasse.empty() && e.klassenBasis.empty()) {
    k.fehler =
        "Für VerzeichnisArt=ucsschool fehlt VerzeichnisSchule= (die OU der Schule) oder "
        "VerzeichnisKlassenBasis=.";
    return k;
  }
  if (!e.bindDN.empty() && e.passwortDatei.empty()) {
    k.fehler = "VerzeichnisBindDN= braucht VerzeichnisPasswortDatei=.";
    return k;
  }
  // Looks at the first and last character only. An empty filter, as "-" leaves it, passes.
  for (const std::string* f : {&e.filterBenutzer, &e.filterKlassen}) {
    if (!f->empty() && (f->front() != '(' || f->back() != ')')) {
      k.fehler = "Der Filter „" + *f + "“ muss in Klammern stehen.";
      return k;
    }
  }
  return k;
}

std::string filterWert(std::string_view wert) {
  static const char* hex = "0123456789abcdef";
  std::string s;
  for (char c : wert) {
    const unsigned char u = static_cast<unsigned char>(c);
    // Works on bytes: those of a multi-byte UTF-8 character are all 0x80 or above, so none is
    // taken for one of these signs. '*' is 0x2a, whose halves 2 and 10 pick '2' and 'a'.
    if (c == '*' || c == '(' || c == ')' || c == '\\' || c == '\0') {
      s += '\\';
      s += hex[u >> 4];
      s += hex[u & 15];
    } else {
      s += c;
    }
  }
  return s;
}

std::string dnWert(std::string_view wert) {
  std::string s;
  for (size_t i = 0; i < wert.size(); ++i) {
    const char c = wert[i];
    const bool rand = (i == 0 && (c == ' ' || c == '#')) || (i + 1 == wert.size() && c == ' ');
    if (rand || c == ',' || c == '+' || c == '"' || c == '\\' || c == '<' || c == '>' || c == ';' ||
        c == '=')
      s += '\\';
    // A NUL is written as hex digits, and the `continue` keeps the raw byte out of the result.
    if (c == '\0') {
      s += "\\00";
      continue;
    }
    s += c;
  }
  return s;
}

// Splits the text into whole characters first, so that the trimming and the length limit count
// characters, not bytes, and cannot cut one in two.
std::string sauber(std::string_view text) {
  // Code points, malformed bytes and control characters dropped.
  std::vector<std::string> zeichen;
  size_t i = 0;
  while (i < text.size()) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // The first byte tells the length. A continuation byte, 0xC0, 0xC1 and all from 0xF5 up cannot
    // begin a character and give 0.
    size_t n = c < 0x80                 ? 1
               : c >= 0xC2 && c <= 0xDF ? 2
               : c >= 0xE0 && c <= 0xEF ? 3
               : c >= 0xF0 && c <= 0xF4 ? 4
                                        : 0;
    // The length is tested before the following bytes are read, so a character cut off at the end
    // of the text is malformed, not read past.
    bool gut = n > 0 && i + n <= text.size();
    for (size_t k = 1; gut && k < n; ++k)
      gut = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
    if (!gut) {
      // Skips one byte only, so that a good character right after a broken one survives: of 0xC3
      // 'A' the 'A' is kept.
      ++i;
      continue;
    }
    const std::string z(text.substr(i, n));
    i += n;
    const unsigned char z0 = static_cast<unsigned char>(z[0]);
    if (n == 1 && (z0 < 0x20 || z0 == 0x7F)) continue;
    // C1 controls U+0080..U+009F, line and paragraph separators.
    if (n == 2 && z0 == 0xC2 && static_cast<unsigned char>(z[1]) < 0xA0) continue;
    // U+2028 and U+2029, which break a line as a line end does.
    if (z == "\xE2\x80\xA8" || z == "\xE2\x80\xA9") continue;
    zeichen.push_back(z);
  }
  // The no-break space U+00A0 counts as a blank at the ends.
  const auto blank = [](const std::string& z) { return z == " " || z == "\xC2\xA0"; };
  size_t a = 0, b = zeichen.size();
  while (a < b && blank(zeichen[a])) ++a;
  while (b > a && blank(zeichen[b - 1])) --b;
  std::string s;
  // The count starts at the first character kept. The cut can fall right behind a blank, which the
  // loop below takes off again.
  for (size_t k = a; k < b && k - a < kMaxNamenLaenge; ++k) s += zeichen[k];
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

}  // namespace zw::verzeichnis
