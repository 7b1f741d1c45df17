#pragma once
// OpenLDAP's client library is loaded when the directory is first asked, not
// at the start.
#include <string>

namespace zw::verzeichnis {

// Loads libldap (and liblber) once; false with the loader's reason when it
// is missing. Every LDAP call of the program works after it.
bool loadLdap(std::string& error);

// LDAP_OPT_ON, the address of liblber's own flag (a variable, which no
// function of the same name can stand for); only after loadLdap().
const void* ldapOptionOn();

}  // namespace zw::verzeichnis
