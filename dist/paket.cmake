# The Debian package: `cpack -G DEB` in the build folder makes
# zahlenwabe_<version>_amd64.deb from the install rules of dist/.
set(CPACK_PACKAGE_NAME zahlenwabe)
set(CPACK_PACKAGE_VENDOR "Das Zahlenwabe-Team")
set(CPACK_PACKAGE_CONTACT "Das Zahlenwabe-Team <zahlenwabe@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Rechenspiel für Grundschulkinder auf einer Sechseckwabe")
# One line each in the package's description (apt shows it as it stands).
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
       "Zwei Spieler besetzen Felder eines Bretts aus Sechsecken; ein Feld gehört"
       "erst dem, der die Rechenaufgabe darin richtig löst."
       "Zehn Aufgabenarten mit Plus, Minus, Mal und Geteilt, natürliche, ganze und"
       "Dezimalzahlen; gespielt wird gegen ein zweites Kind, den Computer oder über"
       "das Netz. zahlenwabe-blatt druckt Rechenblätter mit Lösungen als PDF.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://example.org/zahlenwabe)
# Libraries from dpkg-shlibdeps; the fonts are read from their files at start,
# and Qt's German texts (context menus, dialog buttons) from qtbase_de.qm.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-core, qt6-translations-l10n")
# libpq, libldap and libzip are loaded when first used (dlopen), which
# dpkg-shlibdeps does not see: their packages as dpkg names the files.
foreach(zw_bibliothek "${PostgreSQL_LIBRARY}" "${ZW_LIBLDAP_DATEI}" "${ZW_LIBZIP_DATEI}")
  zw_soname(zw_name "${zw_bibliothek}")
  execute_process(COMMAND dpkg-query -S "${zw_name_DATEI}" OUTPUT_VARIABLE zw_besitzer
                  RESULT_VARIABLE zw_rc ERROR_QUIET)
  if(zw_rc EQUAL 0 AND zw_besitzer MATCHES "^([^:]+):")
    string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ${CMAKE_MATCH_1}")
  else()
    message(WARNING "No Debian package holds ${zw_name_DATEI}: the package will not depend on it")
  endif()
endforeach()
# SASL's GSSAPI module, loaded at run time for the bind with the user's
# Kerberos ticket to the school's directory (Verzeichnis= in kauz.cfg).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libsasl2-modules-gssapi-mit")
# The machine's settings file in /etc is the administrator's (dist/CMakeLists.txt).
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${PROJECT_BINARY_DIR}/dist/conffiles)
include(CPack)
