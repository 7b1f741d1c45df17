/*
 * Looks a user up in the school's LDAP directory and gives back role, shown name, class and
 * classmates. nachschlagen tries the configured addresses in turn under one shared deadline; for
 * each it opens a Verbindung, which sets up TLS, binds with the Kerberos ticket or else as the
 * configured bind user, and then searches. The hits become Eintrag values, from which small
 * helpers derive role, names and classes. A Waechter thread cuts each connection off at the
 * deadline, and SIGPIPE stays blocked throughout. Anmeldungen holds an answer behind a mutex and
 * turns shown names back into logins.
 */
#include "verzeichnis/abfrage.h"

#include <fcntl.h>
#include <lber.h>
#include <ldap.h>
#include <pthread.h>
#include <sasl/sasl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "lernstand/klassenliste.h"
#include "verzeichnis/ldap_loader.h"

namespace zw::verzeichnis {

namespace {

using Uhr = std::chrono::steady_clock;

// Changes ASCII letters alone, independent of the locale. Bytes of UTF-8 sequences stay as they
// are, so the length never changes and "Ä" is not folded to "ä".
std::string klein(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// One entry of a search: its DN and its values by attribute (lower case).
struct Eintrag {
  std::string dn;
  // The keys have to be lower case, as suchen stores them, because von lowers the name it is asked
  // for.
  std::map<std::string, std::vector<std::string>> werte;
  // A missing attribute gives a shared empty list, so callers can loop without a check. The
  // reference to found values lives as long as the entry.
  const std::vector<std::string>& von(const std::string& attribut) const {
    static const std::vector<std::string> keine;
    const auto it = werte.find(klein(attribut));
    return it == werte.end() ? keine : it->second;
  }
  // The first value in the order the server sent them, or an empty string.
  std::string erster(const std::string& attribut) const {
    const auto& v = von(attribut);
    return v.empty() ? std::string() : v.front();
  }
};

// Ends a connection at its deadline: libldap bounds neither the TLS
// handshake nor every wait for an answer, so at the deadline the socket is
// shut down, which wakes whatever waits on it with an error. The socket is
// closed only by libldap, after the guard has let go of it.
class Waechter {
 public:
  // The thread starts while the object is still being built. That works because thread_ is
  // declared last, after the mutex, the condition and the flags it uses, and because it doesn't
  // touch rueckruf_, which is filled in afterwards.
  explicit Waechter(Uhr::time_point frist)
      : thread_([this, frist] {
          std::unique_lock<std::mutex> sperre(mutex_);
          // True means the destructor asked for the end, and the socket is left alone. False comes
          // only once the deadline has passed; a stray wake-up goes back to waiting.
          if (bedingung_.wait_until(sperre, frist, [this] { return ende_; })) return;
          // Remembered even when no socket is open yet, so that hinzu can cut off one that libldap
          // opens later.
          abgelaufen_ = true;
          // Shut down, not closed: a closed number could be given to another file while libldap
          // still uses it. The lock is still held, so weg can't release the socket in between.
          if (fd_ >= 0) ::shutdown(fd_, SHUT_RDWR);
        }) {
    rueckruf_.lc_add = &Waechter::hinzu;
    rueckruf_.lc_del = &Waechter::weg;
    rueckruf_.lc_arg = this;
  }
  // The lock must be released before join, since the thread needs it to wake up and see ende_. The
  // notification ends the wait at once instead of at the deadline.
  ~Waechter() {
    {
      std::lock_guard<std::mutex> sperre(mutex_);
      ende_ = true;
    }
    bedingung_.notify_all();
    thread_.join();
  }
  Waechter(const Waechter&) = delete;
  Waechter& operator=(const Waechter&) = delete;
  ldap_conncb* rueckruf() { return &rueckruf_; }

 private:
  // libldap calls this for each new connection; returning 0 accepts it. After the deadline the
  // socket is shut down on arrival, as the thread has already finished and will not do it.
  static int hinzu(LDAP*, Sockbuf* sb, LDAPURLDesc*, sockaddr*, ldap_conncb* cb) {
    auto* w = static_cast<Waechter*>(cb->lc_arg);
    ber_socket_t fd = -1;
    ber_sockbuf_ctrl(sb, LBER_SB_OPT_GET_FD, &fd);
    std::lock_guard<std::mutex> sperre(w->mutex_);
    w->fd_ = fd;
    if (w->abgelaufen_ && fd >= 0) ::shutdown(fd, SHUT_RDWR);
    return 0;
  }
  // Forgets the number once libldap gives the connection up, because the system may hand the same
  // number to an unrelated file.
  static void weg(LDAP*, Sockbuf*, ldap_conncb* cb) {
    auto* w = static_cast<Waechter*>(cb->lc_arg);
    std::lock_guard<std::mutex> sperre(w->mutex_);
    w->fd_ = -1;
  }

  std::mutex mutex_;
  std::condition_variable bedingung_;
  bool ende_ = false;
  bool abgelaufen_ = false;
  int fd_ = -1;
  ldap_conncb rueckruf_{};
  std::thread thread_;
};

class Verbindung {
 public:
  // Keeps a reference to the settings, which must outlive the connection. The guard's clock runs
  // from here on, before anything is opened.
  Verbindung(const Einstellungen& e, Uhr::time_point frist)
      : e_(e), frist_(frist), waechter_(frist) {}
  ~Verbindung() {
    // The guard lets go of the socket before libldap closes it.
    waechter_.reset();
    if (ld_) ldap_unbind_ext_s(ld_, nullptr, nullptr);
  }
  Verbindung(const Verbindung&) = delete;
  Verbindung& operator=(const Verbindung&) = delete;

  // Connects to `adresse` with TLS and binds; false with `fehler` set.
  bool oeffnen(const std::string& adresse, std::string& fehler);
  bool perTicket() const { return perTicket_; }
  const std::string& ticketName() const { return ticketName_; }
  // A subtree search; false (with `fehler`) when the directory did not
  // answer in time or refused.
  bool suchen(const std::string& basis, int bereich, const std::string& filter,
              const std::vector<std::string>& attribute, std::vector<Eintrag>& treffer,
              std::string& fehler);

 private:
  // The time left until the deadline, never below 1 ms so that no zero or negative timeout reaches
  // libldap: 2350 ms become 2 s and 350000 µs.
  timeval rest() const {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(frist_ - Uhr::now());
    const long n = std::max<long>(static_cast<long>(ms.count()), 1);
    return timeval{n / 1000, (n % 1000) * 1000};
  }
  // libldap applies its timeouts to each operation anew. Setting them again before each step to
  // what is left keeps the steps from adding up to more than the deadline.
  void zeitSetzen() {
    const timeval tv = rest();
    ldap_set_option(ld_, LDAP_OPT_NETWORK_TIMEOUT, &tv);
    ldap_set_option(ld_, LDAP_OPT_TIMEOUT, &tv);
  }
  bool abgelaufen() const { return Uhr::now() >= frist_; }

  const Einstellungen& e_;
  Uhr::time_point frist_;
  std::optional<Waechter> waechter_;
  LDAP* ld_ = nullptr;
  bool perTicket_ = false;
  std::string ticketName_;
};

// GSSAPI asks for nothing; an empty answer to any question (no authzid).
int saslFragen(LDAP*, unsigned, void*, void* fragen) {
  // The array has no length; its end is marked by SASL_CB_LIST_END. The answer points to a
  // literal, so there is nothing to free.
  for (auto* f = static_cast<sasl_interact_t*>(fragen); f->id != SASL_CB_LIST_END; ++f) {
    f->result = "";
    f->len = 0;
  }
  return LDAP_SUCCESS;
}

std::string ldapFehler(int rc) {
  return std::string(ldap_err2string(rc));
}

bool Verbindung::oeffnen(const std::string& adresse, std::string& fehler) {
  // Comes before any other ldap_ call, as the library is loaded at run time. If it is missing, ld_
  // stays null and the destructor makes no call into it either.
  if (std::string grund; !loadLdap(grund)) {
    fehler = "Die Bibliothek für das Verzeichnis der Schule fehlt (" + grund + ").";
    return false;
  }
  // Merely parses the address and creates the handle. The network is first used by StartTLS or the
  // bind, so the options below are in place by then.
  if (ldap_initialize(&ld_, adresse.c_str()) != LDAP_SUCCESS || !ld_) {
    fehler = "Die Adresse „" + adresse + "“ ist ungültig.";
    return false;
  }
  // Set before the first connection, or the guard would not learn of its socket.
  ldap_set_option(ld_, LDAP_OPT_CONNECT_CB, waechter_->rueckruf());
  const int version = LDAP_VERSION3;
  ldap_set_option(ld_, LDAP_OPT_PROTOCOL_VERSION, &version);
  // Keeps libldap from following referrals to servers that are not among the configured addresses.
  ldap_set_option(ld_, LDAP_OPT_REFERRALS, LDAP_OPT_OFF);
  // The host name as written is the server's name in its ldap/ principal:
  // no reverse lookup that a forged DNS answer could turn.
  ldap_set_option(ld_, LDAP_OPT_X_SASL_NOCANON, ldapOptionOn());
  const int pruefen = LDAP_OPT_X_TLS_DEMAND;
  ldap_set_option(ld_, LDAP_OPT_X_TLS_REQUIRE_CERT, &pruefen);
  if (!e_.zertifikate.empty())
    ldap_set_option(ld_, LDAP_OPT_X_TLS_CACERTFILE, e_.zertifikate.c_str());
  // The TLS settings above take effect only in a context created after them, so this has to stay
  // the last of them; 0 asks for a client context.
  const int neu = 0;
  ldap_set_option(ld_, LDAP_OPT_X_TLS_NEWCTX, &neu);
  zeitSetzen();
  int rc = LDAP_SUCCESS;
  if (klein(adresse.substr(0, 7)) == "ldap://") {
    // Never in the clear: without StartTLS no bind.
    rc = ldap_start_tls_s(ld_, nullptr, nullptr);
    if (rc != LDAP_SUCCESS) {
      fehler = adresse + ": StartTLS gescheitert (" + ldapFehler(rc) + ")";
      return false;
    }
  }
  if (abgelaufen()) {
    fehler = adresse + ": keine Antwort in der Zeit";
    return false;
  }
  zeitSetzen();
  rc = ldap_sasl_interactive_bind_s(ld_, nullptr, "GSSAPI", nullptr, nullptr, LDAP_SASL_QUIET,
                                    saslFragen, nullptr);
  // The name from the ticket loses its realm: "anna@REALM" becomes "anna", and a name without "@"
  // is kept whole. perTicket_ is set only when a name is left.
  if (rc == LDAP_SUCCESS) {
    char* name = nullptr;
    if (ldap_get_option(ld_, LDAP_OPT_X_SASL_USERNAME, &name) == LDAP_OPT_SUCCESS && name) {
      std::string n = name;
      ldap_memfree(name);
      n = n.substr(0, n.find('@'));
      if (!n.empty()) {
        perTicket_ = true;
        ticketName_ = n;
      }
    }
    return true;
  }
  const std::string ticketFehler = ldapFehler(rc);
  // The second bind is tried only if the server did answer, time is left and a bind user is
  // configured. On a dead connection it would just fail again and hide the ticket's error.
  if (rc == LDAP_SERVER_DOWN || rc == LDAP_TIMEOUT || rc == LDAP_CONNECT_ERROR || abgelaufen() ||
      e_.bindDN.empty()) {
    fehler = adresse + ": Anmeldung mit dem Kerberos-Ticket gescheitert (" + ticketFehler + ")";
    return false;
  }
  // The read-only bind user, for machines without Kerberos.
  std::string passwort = passwortLesen(e_.passwortDatei, fehler);
  if (passwort.empty()) return false;
  // Points into passwort without copying, so the string must stay unchanged until the bind has
  // returned.
  berval geheim{static_cast<ber_len_t>(passwort.size()), passwort.data()};
  zeitSetzen();
  rc = ldap_sasl_bind_s(ld_, e_.bindDN.c_str(), LDAP_SASL_SIMPLE, &geheim, nullptr, nullptr,
                        nullptr);
  std::fill(passwort.begin(), passwort.end(), '\0');
  if (rc != LDAP_SUCCESS) {
    fehler = adresse + ": Anmeldung als " + e_.bindDN + " gescheitert (" + ldapFehler(rc) + ")";
    return false;
  }
  return true;
}

bool Verbindung::suchen(const std::string& basis, int bereich, const std::string& filter,
                        const std::vector<std::string>& attribute, std::vector<Eintrag>& treffer,
                        std::string& fehler) {
  treffer.clear();
  // The list must end with a null pointer. Attributes left empty in the settings are dropped; if
  // none remained, the server would send all user attributes.
  std::vector<char*> namen;
  for (const std::string& a : attribute)
    if (!a.empty()) namen.push_back(const_cast<char*>(a.c_str()));
  namen.push_back(nullptr);
  timeval tv = rest();
  zeitSetzen();
  // The server's own limit counts whole seconds, so it is at least 1. With 350 ms left the server
  // may take a second, while the client still gives up after 350 ms.
  const int sekunden = static_cast<int>(std::max<long>(tv.tv_sec, 1));
  ldap_set_option(ld_, LDAP_OPT_TIMELIMIT, &sekunden);
  LDAPMessage* antwort = nullptr;
  const int rc = ldap_search_ext_s(ld_, basis.c_str(), bereich, filter.c_str(), namen.data(), 0,
                                   nullptr, nullptr, &tv, 2000, &antwort);
  // Two error codes count as answers: a base that doesn't exist yields no hits, and beyond 2000
  // entries the ones already delivered are used.
  if (rc != LDAP_SUCCESS && rc != LDAP_NO_SUCH_OBJECT && rc != LDAP_SIZELIMIT_EXCEEDED) {
    if (antwort) ldap_msgfree(antwort);
    fehler = "Suche gescheitert (" + ldapFehler(rc) + ")";
    return false;
  }
  for (LDAPMessage* m = ldap_first_entry(ld_, antwort); m; m = ldap_next_entry(ld_, m)) {
    Eintrag e;
    if (char* dn = ldap_get_dn(ld_, m)) {
      e.dn = dn;
      ldap_memfree(dn);
    }
    BerElement* ber = nullptr;
    for (char* a = ldap_first_attribute(ld_, m, &ber); a; a = ldap_next_attribute(ld_, m, ber)) {
      std::vector<std::string>& ziel = e.werte[klein(a)];
      if (berval** werte = ldap_get_values_len(ld_, m, a)) {
        // Copied by length, not up to a null byte, so binary values arrive whole.
        for (berval** w = werte; *w; ++w) ziel.emplace_back((*w)->bv_val, (*w)->bv_len);
        ldap_value_free_len(werte);
      }
      ldap_memfree(a);
    }
    // The 0 leaves the buffer alone: it belongs to the message, which is freed after the loop.
    if (ber) ber_free(ber, 0);
    treffer.push_back(std::move(e));
  }
  if (antwort) ldap_msgfree(antwort);
  return true;
}

Rolle rolleVon(const Einstellungen& e, const Eintrag& eintrag) {
  bool kind = false, lehrkraft = false;
  // A value matches when it equals the configured role or continues it after a colon: for
  // "student" both "Student" and "student:5a" match, "students" doesn't. An unset role must match
  // nothing, or a value starting with ":" would count.
  const auto passt = [](const std::string& wert, const std::string& rolle) {
    if (rolle.empty()) return false;
    const std::string w = klein(wert), r = klein(rolle);
    return w == r || w.rfind(r + ":", 0) == 0;
  };
  for (const std::string& w : eintrag.von(e.attributRolle)) {
    kind = kind || passt(w, e.rolleKind);
    lehrkraft = lehrkraft || passt(w, e.rolleLehrkraft);
  }
  // Both: the smaller rights.
  if (kind) return Rolle::Kind;
  return lehrkraft ? Rolle::Lehrkraft : Rolle::Keine;
}

// The first character of a UTF-8 text.
std::string ersterBuchstabe(const std::string& s) {
  if (s.empty()) return {};
  // Continuation bytes have the form 10xxxxxx and are taken along: "Ö" is two bytes and comes back
  // whole instead of cut in half.
  size_t n = 1;
  while (n < s.size() && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) ++n;
  return s.substr(0, n);
}

// Takes the display name if the settings want it and it isn't empty, otherwise first name and
// initial, otherwise the login. "Anna" and "Öhler" give "Anna Ö.", a surname alone gives "Ö.".
// Different children can end up with the same name, which anmeldungVon has to deal with.
std::string nameVon(const Einstellungen& e, const Eintrag& eintrag, const std::string& login) {
  if (e.anzeigename) {
    const std::string n = sauber(eintrag.erster(e.attributAnzeigename));
    if (!n.empty()) return n;
  }
  const std::string vorname = sauber(eintrag.erster(e.attributVorname));
  const std::string initiale = ersterBuchstabe(sauber(eintrag.erster(e.attributNachname)));
  std::string name = vorname;
  if (!initiale.empty()) name = vorname.empty() ? initiale + "." : vorname + " " + initiale + ".";
  if (name.empty()) name = sauber(login);
  return sauber(name);
}

// For display only; searches need the raw name. With the prefix "klasse-", "Klasse-5a" becomes
// "5a". The cut fits because klein keeps the length.
std::string klassenName(const Einstellungen& e, const std::string& roh) {
  std::string n = roh;
  if (!e.klassenPraefix.empty() &&
      klein(n.substr(0, e.klassenPraefix.size())) == klein(e.klassenPraefix))
    n = n.substr(e.klassenPraefix.size());
  return sauber(n);
}

// What rolleVon, nameVon and the class lookup read from a user. An attribute used there but not
// requested here would look as if the user had no value for it.
std::vector<std::string> benutzerAttribute(const Einstellungen& e) {
  return {e.attributLogin,   e.attributRolle,    e.attributKlasse,
          e.attributVorname, e.attributNachname, e.attributAnzeigename};
}

// filterBenutzer goes in as it stands and must bring its own parentheses: "(objectClass=person)"
// and "(uid=anna)" give "(&(objectClass=person)(uid=anna))". Values inside the condition have to
// pass through filterWert first.
std::string benutzerFilter(const Einstellungen& e, const std::string& bedingung) {
  return "(&" + e.filterBenutzer + bedingung + ")";
}

// The class groups the user is a member of, as found (their raw names).
bool klassenGruppen(Verbindung& v, const Einstellungen& e, const Eintrag& benutzer,
                    const std::string& login, std::vector<std::string>& gruppen,
                    std::string& fehler) {
  std::vector<Eintrag> treffer;
  // Groups list their members either by DN or by login, depending on the directory; the filter
  // must use the same form.
  const std::string mitglied = e.mitgliedAlsDN ? benutzer.dn : login;
  if (!v.suchen(
          e.klassenBasis, LDAP_SCOPE_SUBTREE,
          "(&" + e.filterKlassen + "(" + e.attributMitglied + "=" + filterWert(mitglied) + "))",
          {e.attributKlassenname}, treffer, fehler))
    return false;
  for (const Eintrag& t : treffer) {
    const std::string n = t.erster(e.attributKlassenname);
    if (!n.empty()) gruppen.push_back(n);
  }
  // Sorted so that the group nachschlagen picks first doesn't depend on the server's order. The
  // order is by bytes: "10a" comes before "5a".
  std::sort(gruppen.begin(), gruppen.end());
  return true;
}

// The children of a class: the users with the class attribute, or the
// members of the class group.
bool klassenKinder(Verbindung& v, const Einstellungen& e, const std::string& klasseRoh,
                   std::vector<Person>& kinder, std::string& fehler) {
  std::vector<Eintrag> benutzer;
  // Classes are kept either as an attribute of the user or as groups with members. Both ways fill
  // the same list, which is filtered and sorted in one place below.
  if (!e.attributKlasse.empty()) {
    if (!v.suchen(e.basis, LDAP_SCOPE_SUBTREE,
                  benutzerFilter(e, "(" + e.attributKlasse + "=" + filterWert(klasseRoh) + ")"),
                  benutzerAttribute(e), benutzer, fehler))
      return false;
  } else {
    std::vector<Eintrag> gruppe;
    if (!v.suchen(e.klassenBasis, LDAP_SCOPE_SUBTREE,
                  "(&" + e.filterKlassen + "(" + e.attributKlassenname + "=" +
                      filterWert(klasseRoh) + "))",
                  {e.attributMitglied}, gruppe, fehler))
      return false;
    // A group that isn't found is no failure: the class simply has no listed children.
    if (gruppe.empty()) return true;
    const std::vector<std::string>& mitglieder = gruppe.front().von(e.attributMitglied);
    if (e.mitgliedAlsDN) {
      // Reads each member's own entry. A DN whose entry no longer exists gives no hit and doesn't
      // stop the rest, because suchen treats it as an answer; the user filter drops members that
      // are not users.
      for (const std::string& dn : mitglieder) {
        std::vector<Eintrag> einer;
        if (!v.suchen(dn, LDAP_SCOPE_BASE, e.filterBenutzer, benutzerAttribute(e), einer, fehler))
          return false;
        benutzer.insert(benutzer.end(), einer.begin(), einer.end());
      }
    } else {
      // A hundred logins a search.
      for (size_t i = 0; i < mitglieder.size(); i += 100) {
        std::string oder = "(|";
        // Keeps a single filter from growing with the class: 250 members are fetched in searches
        // of 100, 100 and 50.
        for (size_t k = i; k < mitglieder.size() && k < i + 100; ++k)
          oder += "(" + e.attributLogin + "=" + filterWert(mitglieder[k]) + ")";
        std::vector<Eintrag> teil;
        if (!v.suchen(e.basis, LDAP_SCOPE_SUBTREE, benutzerFilter(e, oder + ")"),
                      benutzerAttribute(e), teil, fehler))
          return false;
        benutzer.insert(benutzer.end(), teil.begin(), teil.end());
      }
    }
  }
  for (const Eintrag& b : benutzer) {
    // A class can list teachers too; only children are kept. The user looked up is normally among
    // them and isn't removed here.
    if (rolleVon(e, b) != Rolle::Kind) continue;
    const std::string login = b.erster(e.attributLogin);
    if (login.empty()) continue;
    kinder.push_back({login, nameVon(e, b, login)});
  }
  std::sort(kinder.begin(), kinder.end(), [](const Person& a, const Person& b) {
    return lernstand::alphabetischVor(a.name, b.name);
  });
  return true;
}

// SIGPIPE blocked on this thread while it talks to the directory: a write to
// a connection the server (or the guard) closed would end the program. A
// SIGPIPE raised meanwhile is taken before the old mask comes back.
class OhneSigpipe {
 public:
  OhneSigpipe() {
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    // Notes whether a SIGPIPE was already waiting. That one belongs to someone else, and the
    // destructor must not swallow it.
    sigset_t wartend;
    sigpending(&wartend);
    schonWartend_ = sigismember(&wartend, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &pipe, &alt_);
  }
  ~OhneSigpipe() {
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    if (!schonWartend_) {
      const timespec sofort{0, 0};
      // A zero timeout only polls, so this never waits. It has to come before the old mask
      // returns, which would deliver a waiting signal at once.
      while (sigtimedwait(&pipe, nullptr, &sofort) == SIGPIPE) {
      }
    }
    pthread_sigmask(SIG_SETMASK, &alt_, nullptr);
  }
  OhneSigpipe(const OhneSigpipe&) = delete;
  OhneSigpipe& operator=(const OhneSigpipe&) = delete;

 private:
  sigset_t alt_{};
  bool schonWartend_ = false;
};

// Between 1 and 256 bytes without control characters. The cast matters: where char is signed, the
// bytes of an umlaut are negative and would be taken for control characters.
bool brauchbarerLogin(const std::string& login) {
  if (login.empty() || login.size() > 256) return false;
  for (char c : login)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
  return true;
}

}  // namespace

// Returns the first line of the file, or an empty string with the reason in fehler. fehler must be
// empty on entry, because the return at the end is decided by it.
std::string passwortLesen(const std::string& datei, std::string& fehler) {
  // O_NOFOLLOW refuses a symbolic link as the file itself, O_NONBLOCK keeps open from hanging on a
  // pipe, and O_CLOEXEC keeps the descriptor from started programs.
  const int fd = ::open(datei.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    fehler = "Die Passwortdatei „" + datei + "“ lässt sich nicht lesen.";
    return {};
  }
  struct stat info {};
  std::string inhalt;
  // Checks the opened file, not its path, so the tests and the reading below concern the same file
  // even if the path is replaced meanwhile.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > 4096) {
    fehler = "Die Passwortdatei „" + datei + "“ ist keine gewöhnliche kleine Datei.";
  } else if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
    fehler = "Die Passwortdatei „" + datei +
             "“ darf nur für ihren Besitzer lesbar sein (chmod 600); sie wird nicht benutzt.";
  } else {
    char puffer[4097];
    ssize_t n;
    // Bounded on its own, as the file may have grown since its size was checked.
    while ((n = ::read(fd, puffer, sizeof puffer)) > 0 && inhalt.size() < 4096)
      inhalt.append(puffer, static_cast<size_t>(n));
    std::fill(std::begin(puffer), std::end(puffer), '\0');
    // Editors usually end the line with a newline, which must not become part of the password.
    // Spaces are kept.
    inhalt = inhalt.substr(0, inhalt.find_first_of("\r\n"));
    if (inhalt.empty()) fehler = "Die Passwortdatei „" + datei + "“ ist leer.";
  }
  ::close(fd);
  return fehler.empty() ? inhalt : std::string();
}

Antwort nachschlagen(const Einstellungen& e, const std::string& loginName) {
  // Declared first and so destroyed last: closing a connection can write to the socket as well.
  const OhneSigpipe ohneSigpipe;
  Antwort a;
  // One deadline for all addresses together: if the limit is 3000 ms and the first server uses up
  // 2000, the next has 1000 left.
  const Uhr::time_point frist = Uhr::now() + std::chrono::milliseconds(e.zeitlimitMs);
  std::string fehler;
  for (const std::string& adresse : e.adressen) {
    if (Uhr::now() >= frist) break;
    Verbindung v(e, frist);
    std::string f;
    if (!v.oeffnen(adresse, f)) {
      fehler += (fehler.empty() ? "" : "; ") + f;
      continue;
    }
    // With the ticket the ticket says who the user is.
    const std::string login = v.perTicket() ? v.ticketName() : loginName;
    // Entered before the search, so an answer of Unbekannt still carries the login that was tried.
    a.auskunft.login = login;
    a.auskunft.perTicket = v.perTicket();
    if (!brauchbarerLogin(login)) {
      a.ausgang = Ausgang::Unbekannt;
      a.fehler = "Kein brauchbarer Anmeldename.";
      return a;
    }
    std::vector<Eintrag> treffer;
    if (!v.suchen(e.basis, LDAP_SCOPE_SUBTREE,
                  benutzerFilter(e, "(" + e.attributLogin + "=" + filterWert(login) + ")"),
                  benutzerAttribute(e), treffer, f)) {
      fehler += (fehler.empty() ? "" : "; ") + adresse + ": " + f;
      continue;
    }
    // A clear answer from the directory ends the lookup, even a negative one. Further addresses
    // are tried only after a failed connection or search.
    if (treffer.size() != 1) {
      a.ausgang = Ausgang::Unbekannt;
      a.fehler = treffer.empty() ? "„" + login + "“ steht nicht im Verzeichnis."
                                 : "„" + login + "“ steht mehrmals im Verzeichnis.";
      return a;
    }
    const Eintrag& benutzer = treffer.front();
    Auskunft& k = a.auskunft;
    k.rolle = rolleVon(e, benutzer);
    k.name = nameVon(e, benutzer, login);
    bool gut = true;
    if (k.rolle == Rolle::Kind) {
      std::string klasseRoh;
      if (!e.attributKlasse.empty()) {
        klasseRoh = benutzer.erster(e.attributKlasse);
      } else {
        std::vector<std::string> gruppen;
        gut = klassenGruppen(v, e, benutzer, login, gruppen, f);
        // A child in several class groups gets the first in sorted order.
        if (gut && !gruppen.empty()) klasseRoh = gruppen.front();
      }
      k.klasse = klassenName(e, klasseRoh);
      // Searches with the raw name, because the directory knows the class with its prefix. Without
      // a class there is nobody to look for.
      if (gut && !k.klasse.empty()) gut = klassenKinder(v, e, klasseRoh, k.mitschueler, f);
    } else if (k.rolle == Rolle::Lehrkraft && e.lehrkraftKlassen) {
      std::vector<std::string> gruppen;
      gut = klassenGruppen(v, e, benutzer, login, gruppen, f);
      for (const std::string& g : gruppen) k.klassen.push_back(klassenName(e, g));
    }
    if (!gut) {
      // Drops the half-filled answer, so the next address starts from an empty one and nothing
      // from two servers is mixed.
      a.auskunft = {};
      fehler += (fehler.empty() ? "" : "; ") + adresse + ": " + f;
      continue;
    }
    a.ausgang = Ausgang::Gefunden;
    return a;
  }
  // Reached when no address gave an answer. "keine Zeit" stands for an empty list of errors, when
  // no attempt was even made.
  a.ausgang = Ausgang::Fehler;
  a.auskunft = {};
  a.fehler = "Das Verzeichnis ist nicht erreichbar: " + (fehler.empty() ? "keine Zeit" : fehler);
  return a;
}

std::string anmeldungVon(const Auskunft& a, const std::string& name) {
  if (a.rolle != Rolle::Kind || name.empty()) return {};
  // The user's own name comes first, even if a classmate is shown under the same one. The loop
  // then skips the user's own entry in the class list.
  if (name == a.name) return a.login;
  std::string login;
  for (const Person& m : a.mitschueler) {
    if (m.name != name || m.login == a.login) continue;
    // Two classmates of one shown name: which one plays is not known.
    if (!login.empty()) return {};
    login = m.login;
  }
  return login;
}

// Replaces the whole answer under the lock; an empty optional clears it, and von then returns an
// empty login.
void Anmeldungen::setzen(std::optional<Auskunft> auskunft) {
  std::lock_guard<std::mutex> sperre(mutex_);
  auskunft_ = std::move(auskunft);
}

// The lock covers the whole search, since it reads the stored answer in place. The login is
// returned as a copy.
std::string Anmeldungen::von(const std::string& name) const {
  std::lock_guard<std::mutex> sperre(mutex_);
  return auskunft_ ? anmeldungVon(*auskunft_, name) : std::string();
}

}  // namespace zw::verzeichnis
