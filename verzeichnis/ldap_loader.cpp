// OpenLDAP's functions as the program calls them (libldap and its liblber),
// each looking up the library's own on its first call: the directory's
// libraries (with SASL and GnuTLS) are loaded when the directory is first
// asked, not at the start. The declarations come from ldap.h and lber.h, so a
// definition that does not match the library's is a compile error.
#include "verzeichnis/ldap_loader.h"

#include <lber.h>
#include <ldap.h>

#include "common/lazy_library.h"

namespace zw::verzeichnis {

namespace {

// The one library object behind loadLdap(), ldapOptionOn() and every wrapper below. As a local
// static it is made on the first call, once even when several threads come at the same time.
LazyLibrary& libldap() {
  static LazyLibrary bibliothek(ZW_LIBLDAP_SONAME);
  return bibliothek;
}

}  // namespace

// Has to return true before a wrapper is called: the wrappers use the address they looked up
// without testing it, and have no way to report a missing library.
bool loadLdap(std::string& error) {
  return libldap().load(error);
}

// The result of the first call is kept for good, so even that one must come after loadLdap(). It
// is the variable's address that serves as the option's value, not what the variable holds.
const void* ldapOptionOn() {
  static const void* const an = libldap().symbol("ber_pvt_opt_on");
  return an;
}

}  // namespace zw::verzeichnis

// The function's address, looked up once (liblber's through libldap, which
// depends on it).
#define ZW_LDAP(name)                                                                    \
  ([] {                                                                                  \
    static auto* const f = zw::verzeichnis::libldap().function<decltype(::name)>(#name); \
    return f;                                                                            \
  }())

extern "C" {

// The wrappers bear the library's own names, so calls are written as usual and link to these. Each
// use of ZW_LDAP is a lambda of its own with its own static, hence one lookup per function.
int ldap_initialize(LDAP** ldp, const char* url) {
  return ZW_LDAP(ldap_initialize)(ldp, url);
}

// For a flag to be switched on pass ldapOptionOn(), as LDAP_OPT_ON would need the library's
// variable at link time.
int ldap_set_option(LDAP* ld, int option, const void* invalue) {
  return ZW_LDAP(ldap_set_option)(ld, option, invalue);
}

int ldap_get_option(LDAP* ld, int option, void* outvalue) {
  return ZW_LDAP(ldap_get_option)(ld, option, outvalue);
}

int ldap_start_tls_s(LDAP* ld, LDAPControl** serverctrls, LDAPControl** clientctrls) {
  return ZW_LDAP(ldap_start_tls_s)(ld, serverctrls, clientctrls);
}

int ldap_sasl_bind_s(LDAP* ld, const char* dn, const char* mechanism, struct berval* cred,
                     LDAPControl** serverctrls, LDAPControl** clientctrls,
                     struct berval** servercredp) {
  return ZW_LDAP(ldap_sasl_bind_s)(ld, dn, mechanism, cred, serverctrls, clientctrls, servercredp);
}

int ldap_sasl_interactive_bind_s(LDAP* ld, const char* dn, const char* saslMechanism,
                                 LDAPControl** serverControls, LDAPControl** clientControls,
                                 unsigned flags, LDAP_SASL_INTERACT_PROC* proc, void* defaults) {
  return ZW_LDAP(ldap_sasl_interactive_bind_s)(ld, dn, saslMechanism, serverControls,
                                               clientControls, flags, proc, defaults);
}

// The caller releases *res with ldap_msgfree(), also after an error, since a failed search can
// leave a partial result.
int ldap_search_ext_s(LDAP* ld, const char* base, int scope, const char* filter, char** attrs,
                      int attrsonly, LDAPControl** serverctrls, LDAPControl** clientctrls,
                      struct timeval* timeout, int sizelimit, LDAPMessage** res) {
  return ZW_LDAP(ldap_search_ext_s)(ld, base, scope, filter, attrs, attrsonly, serverctrls,
                                    clientctrls, timeout, sizelimit, res);
}

// The entry is part of the result and is valid only until that is freed; it is not freed by
// itself.
LDAPMessage* ldap_first_entry(LDAP* ld, LDAPMessage* chain) {
  return ZW_LDAP(ldap_first_entry)(ld, chain);
}

LDAPMessage* ldap_next_entry(LDAP* ld, LDAPMessage* entry) {
  return ZW_LDAP(ldap_next_entry)(ld, entry);
}

// The caller frees the returned text with ldap_memfree().
char* ldap_get_dn(LDAP* ld, LDAPMessage* entry) {
  return ZW_LDAP(ldap_get_dn)(ld, entry);
}

// Sets *ber to the position that ldap_next_attribute() goes on from; the caller frees it with
// ber_free(ber, 0) after the walk, and each name with ldap_memfree().
char* ldap_first_attribute(LDAP* ld, LDAPMessage* entry, BerElement** ber) {
  return ZW_LDAP(ldap_first_attribute)(ld, entry, ber);
}

char* ldap_next_attribute(LDAP* ld, LDAPMessage* entry, BerElement* ber) {
  return ZW_LDAP(ldap_next_attribute)(ld, entry, ber);
}

// Null when the entry lacks the attribute. A value has its length with it and can contain NUL
// bytes; the array is freed with ldap_value_free_len().
struct berval** ldap_get_values_len(LDAP* ld, LDAPMessage* entry, const char* target) {
  return ZW_LDAP(ldap_get_values_len)(ld, entry, target);
}

void ldap_value_free_len(struct berval** vals) {
  ZW_LDAP(ldap_value_free_len)(vals);
}

void ldap_memfree(void* p) {
  ZW_LDAP(ldap_memfree)(p);
}

int ldap_msgfree(LDAPMessage* lm) {
  return ZW_LDAP(ldap_msgfree)(lm);
}

char* ldap_err2string(int err) {
  return ZW_LDAP(ldap_err2string)(err);
}

// Also releases ld, bound or not, so the handle must not be used afterwards.
int ldap_unbind_ext_s(LDAP* ld, LDAPControl** serverctrls, LDAPControl** clientctrls) {
  return ZW_LDAP(ldap_unbind_ext_s)(ld, serverctrls, clientctrls);
}

void ber_free(BerElement* ber, int freebuf) {
  ZW_LDAP(ber_free)(ber, freebuf);
}

int ber_sockbuf_ctrl(Sockbuf* sb, int opt, void* arg) {
  return ZW_LDAP(ber_sockbuf_ctrl)(sb, opt, arg);
}

}  // extern "C"
