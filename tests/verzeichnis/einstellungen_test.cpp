// The directory's settings in kauz.cfg, the escaping of values for filters
// and DNs, the cleaning of names, and the bind user's password file.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "verzeichnis/abfrage.h"
#include "verzeichnis/einstellungen.h"

namespace zw::verzeichnis {
namespace {

// Gives each test a folder of its own, so no kauz.cfg or password file is carried over from one
// test to the next.
class Einstellungsdatei : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X signs, so this has to be a writable array and not
    // a pointer to a literal.
    char muster[] = "/tmp/zw_vcfg_XXXXXX";
    ASSERT_TRUE(::mkdtemp(muster));
    ordner_ = muster;
  }
  void TearDown() override { std::filesystem::remove_all(ordner_); }
  // Replaces kauz.cfg on each call, so a test can read several texts in turn. The unnamed stream
  // closes at the end of its statement, which puts the text on disk before konfigurationLesen
  // opens the file.
  Konfiguration lesen(const std::string& text) {
    const std::string datei = ordner_ + "/kauz.cfg";
    std::ofstream(datei) << text;
    return konfigurationLesen(datei);
  }
  std::string ordner_;
};

// Only a Verzeichnis key with a value switches the directory on. Other keys alone, an empty value
// and a missing file all leave it off.
TEST_F(Einstellungsdatei, OhneVerzeichnisIstNichtsAktiv) {
  EXPECT_FALSE(lesen("").aktiv);
  EXPECT_FALSE(lesen("VerzeichnisBasis=dc=x\nVerzeichnisArt=ucsschool\n").aktiv);
  EXPECT_FALSE(lesen("Verzeichnis=\n").aktiv);
  EXPECT_FALSE(konfigurationLesen(ordner_ + "/fehlt.cfg").aktiv);
}

// Without VerzeichnisArt the linuxmuster names apply. Addresses are separated by spaces and keep
// their order, and the class base falls back to the general base.
TEST_F(Einstellungsdatei, LinuxmusterIstDieVorgabe) {
  const Konfiguration k = lesen(
      "Verzeichnis=ldaps://server.schule.lan ldap://zweiter.schule.lan:389\n"
      "VerzeichnisBasis=DC=linuxmuster,DC=lan\n");
  ASSERT_TRUE(k.aktiv);
  ASSERT_EQ(k.fehler, "");
  const Einstellungen& e = k.einstellungen;
  EXPECT_EQ(e.adressen, (std::vector<std::string>{"ldaps://server.schule.lan",
                                                  "ldap://zweiter.schule.lan:389"}));
  EXPECT_EQ(e.attributLogin, "sAMAccountName");
  EXPECT_EQ(e.attributRolle, "sophomorixRole");
  EXPECT_EQ(e.attributKlasse, "sophomorixAdminClass");
  EXPECT_EQ(e.filterKlassen, "(&(objectClass=group)(sophomorixType=adminclass))");
  EXPECT_EQ(e.attributMitglied, "member");
  EXPECT_TRUE(e.mitgliedAlsDN);
  EXPECT_EQ(e.klassenBasis, "DC=linuxmuster,DC=lan");
  EXPECT_FALSE(e.anzeigename);
  EXPECT_FALSE(e.lehrkraftKlassen);
  // Only an upper bound is checked, so the default may become shorter without touching this test.
  EXPECT_LE(e.zeitlimitMs, 3000);
}

// The kind is read without regard to case, and single keys win over the defaults of the kind. The
// bind DN contains equals signs itself, so a line is split at its first one only.
TEST_F(Einstellungsdatei, UcsschoolMitSchuleUndUeberschriebenenSchluesseln) {
  const Konfiguration k = lesen(
      "Verzeichnis=ldaps://ucs.schule.lan\nVerzeichnisBasis=dc=schule,dc=lan\n"
      "VerzeichnisArt=UCSSchool\nVerzeichnisSchule=gsmitte\n"
      "VerzeichnisAttributVorname=zwRufname\nVerzeichnisAnzeigename=ja\n"
      "VerzeichnisLehrkraftKlassen=ja\nVerzeichnisAttributKlasse=-\n"
      "VerzeichnisFilterBenutzer=(objectClass=inetOrgPerson)\n"
      "VerzeichnisBindDN=cn=leser,dc=schule,dc=lan\nVerzeichnisPasswortDatei=leser.pw\n"
      "VerzeichnisZertifikate=/etc/ssl/schule.crt\n");
  ASSERT_EQ(k.fehler, "");
  const Einstellungen& e = k.einstellungen;
  EXPECT_EQ(e.art, Art::Ucsschool);
  EXPECT_EQ(e.attributLogin, "uid");
  EXPECT_EQ(e.attributRolle, "ucsschoolRole");
  // A lone "-" gives an empty attribute name, not an attribute called "-".
  EXPECT_EQ(e.attributKlasse, "");
  // The school's name enters twice: as ou=gsmitte in the class base and as the prefix "gsmitte-"
  // of the class names.
  EXPECT_EQ(e.klassenBasis, "cn=klassen,cn=schueler,cn=groups,ou=gsmitte,dc=schule,dc=lan");
  EXPECT_EQ(e.klassenPraefix, "gsmitte-");
  EXPECT_EQ(e.attributMitglied, "memberUid");
  EXPECT_FALSE(e.mitgliedAlsDN);
  EXPECT_EQ(e.attributVorname, "zwRufname");
  EXPECT_EQ(e.filterBenutzer, "(objectClass=inetOrgPerson)");
  EXPECT_TRUE(e.anzeigename);
  EXPECT_TRUE(e.lehrkraftKlassen);
  // Files relative to the settings file's folder.
  EXPECT_EQ(e.passwortDatei, ordner_ + "/leser.pw");
  // An absolute path stays as it is.
  EXPECT_EQ(e.zertifikate, "/etc/ssl/schule.crt");
  EXPECT_EQ(e.bindDN, "cn=leser,dc=schule,dc=lan");
}

// A faulty configuration still counts as active and carries its reason in fehler, so a caller can
// tell it from a directory that is switched off.
TEST_F(Einstellungsdatei, UnbrauchbareEinstellungenSagenWarum) {
  const struct {
    const char* text;
    const char* grund;
  } faelle[] = {
      {"Verzeichnis=http://server\nVerzeichnisBasis=dc=x\n", "ldaps://"},
      {"Verzeichnis=ldapi:///\nVerzeichnisBasis=dc=x\n", "ldaps://"},
      {"Verzeichnis=ldaps://server ldap\nVerzeichnisBasis=dc=x\n", "„ldap“"},
      {"Verzeichnis=ldaps://server\n", "VerzeichnisBasis="},
      {"Verzeichnis=ldaps://server\nVerzeichnisBasis=dc=x\nVerzeichnisArt=ad\n", "unbekannt"},
      {"Verzeichnis=ldaps://server\nVerzeichnisBasis=dc=x\nVerzeichnisArt=ucsschool\n",
       "VerzeichnisSchule="},
      {"Verzeichnis=ldaps://server\nVerzeichnisBasis=dc=x\nVerzeichnisBindDN=cn=leser\n",
       "VerzeichnisPasswortDatei="},
      {"Verzeichnis=ldaps://server\nVerzeichnisBasis=dc=x\nVerzeichnisFilterKlassen=cn=*\n",
       "Klammern"},
  };
  for (const auto& f : faelle) {
    const Konfiguration k = lesen(f.text);
    EXPECT_TRUE(k.aktiv) << f.text;
    // Only a telling fragment of the message is searched for, such as the missing key or the
    // address that was refused, so the wording around it may change.
    EXPECT_NE(k.fehler.find(f.grund), std::string::npos) << f.text << " → " << k.fehler;
  }
}

// Signs with a meaning in a filter become a backslash and two hex digits: the star turns into \2a.
// Letters outside ASCII pass unchanged.
TEST(Filterwert, MaskiertWasEinenFilterAendert) {
  // std::string instead of const char*, because one value holds a zero byte and is built with its
  // length of 3; a plain literal would end after the "a".
  const struct {
    std::string roh, maskiert;
  } faelle[] = {
      {"anna", "anna"},   {"*)(uid=*", "\\2a\\29\\28uid=\\2a"},
      {"a\\b", "a\\5cb"}, {std::string("a\0b", 3), "a\\00b"},
      {"Özgür", "Özgür"},
  };
  for (const auto& f : faelle) EXPECT_EQ(filterWert(f.roh), f.maskiert) << f.roh;
  // DNs are escaped differently from filters: a backslash goes before the sign itself, without hex
  // digits.
  EXPECT_EQ(dnWert("a,b=c+d"), "a\\,b\\=c\\+d");
  // Spaces at either end need the backslash, because a DN parser would otherwise drop them.
  EXPECT_EQ(dnWert(" x "), "\\ x\\ ");
}

// Control signs vanish without leaving a space, so "An", tab, "na" becomes "Anna". The same holds
// for the two-byte control sign and the line separator in "Ben Ö.", and for bytes that are not
// valid UTF-8. The limit is 40 characters, not bytes: "Ä" with 39 letters after it takes 41 bytes
// and is kept whole. A name made only of blanks ends up empty.
TEST(Sauber, NamenAusDemVerzeichnis) {
  const struct {
    std::string roh, sauber;
  } faelle[] = {
      {"  Anna S.  ", "Anna S."},
      {"An\tna\x07\n", "Anna"},
      {"Ben\xC2\x85 \xE2\x80\xA8Ö.", "Ben Ö."},
      {"Cem\xFF\xC3", "Cem"},
      {std::string(50, 'x'), std::string(40, 'x')},
      {"Ä" + std::string(45, 'b'), "Ä" + std::string(39, 'b')},
      {"\xC2\xA0 \xC2\xA0", ""},
  };
  for (const auto& f : faelle) EXPECT_EQ(sauber(f.roh), f.sauber) << f.roh;
}

// The password is the first line without its line end, here a carriage return and a newline. A
// single bit for group or others is enough for a refusal, even the execute bit in 0610.
TEST_F(Einstellungsdatei, PasswortdateiNurFuerIhrenBesitzer) {
  const std::string datei = ordner_ + "/pw";
  std::ofstream(datei) << "geheim\r\nzweite Zeile\n";
  std::string fehler;
  for (unsigned modus : {0600u, 0400u}) {
    ::chmod(datei.c_str(), modus);
    fehler.clear();
    EXPECT_EQ(passwortLesen(datei, fehler), "geheim");
    EXPECT_EQ(fehler, "");
  }
  for (unsigned modus : {0640u, 0604u, 0660u, 0610u}) {
    ::chmod(datei.c_str(), modus);
    // Emptied in each round, since a message left from the round before would satisfy the check
    // below.
    fehler.clear();
    EXPECT_EQ(passwortLesen(datei, fehler), "") << std::oct << modus;
    EXPECT_NE(fehler.find("nur für ihren Besitzer lesbar"), std::string::npos) << fehler;
  }
  // The mode goes back to 0600 before the link is read, so the link itself is the only ground left
  // for refusing it.
  const std::string link = ordner_ + "/link";
  std::filesystem::create_symlink(datei, link);
  ::chmod(datei.c_str(), 0600);
  fehler.clear();
  EXPECT_EQ(passwortLesen(link, fehler), "");
  EXPECT_NE(fehler, "");
  fehler.clear();
  // A folder is no password file either and has to give a message, not just an empty password.
  EXPECT_EQ(passwortLesen(ordner_, fehler), "");
  EXPECT_NE(fehler, "");
}

// Whose answer a name in the game is: the child looked up, or the one
// classmate of that name.
TEST(Anmeldungen, LoginDesSpielendenKindes) {
  Auskunft kind;
  kind.login = "anna";
  kind.rolle = Rolle::Kind;
  kind.name = "Anna S.";
  // Two classmates are called Cem, so that name has to give no login at all instead of the first
  // match.
  kind.mitschueler = {{"anna", "Anna S."}, {"ben", "Ben K."}, {"cem", "Cem"}, {"cem2", "Cem"}};
  // Differs from the child in its role only: a teacher gets no login for a name, not even for the
  // teacher's own.
  Auskunft lehrkraft = kind;
  lehrkraft.rolle = Rolle::Lehrkraft;
  const struct {
    const Auskunft* auskunft;
    const char* name;
    const char* login;
  } faelle[] = {
      {&kind, "Anna S.", "anna"}, {&kind, "Ben K.", "ben"}, {&kind, "Cem", ""},
      {&kind, "Dana", ""},        {&kind, "", ""},          {&lehrkraft, "Anna S.", ""},
      {&lehrkraft, "Ben K.", ""},
  };
  for (const auto& f : faelle) EXPECT_EQ(anmeldungVon(*f.auskunft, f.name), f.login) << f.name;
  // Empty until setzen gets a lookup, and empty again after std::nullopt, so no login stays behind
  // from an earlier child.
  Anmeldungen a;
  EXPECT_EQ(a.von("Ben K."), "");
  a.setzen(kind);
  EXPECT_EQ(a.von("Ben K."), "ben");
  a.setzen(std::nullopt);
  EXPECT_EQ(a.von("Ben K."), "");
}

}  // namespace
}  // namespace zw::verzeichnis
