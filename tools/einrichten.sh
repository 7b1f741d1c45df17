#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need,
# only those that are missing. Runs as root (or through sudo when present).
set -euo pipefail

pakete=(cmake g++ make qt6-base-dev libgl-dev libgtest-dev libbenchmark-dev
        # The record of answered tasks (lernstand.sqlite).
        libsqlite3-dev
        # The teacher password's hash and the answers' ids (OpenSSL), the
        # school's server: libpq to build, and the PostgreSQL server the tests
        # start (openssl makes the certificates of its TLS test).
        libssl-dev libpq-dev postgresql
        # A throw-away PgBouncer in front of it (transaction pooling).
        pgbouncer
        # The ZIP of a child's data on request (lernstand/datenauskunft).
        libzip-dev pkg-config
        # The school's directory (verzeichnis/): OpenLDAP's client library,
        # SASL (its GSSAPI module binds with the user's Kerberos ticket); for
        # the tests a throw-away slapd (slapd: slapd, slapadd) and KDC
        # (krb5-kdc: krb5kdc, kdb5_util; krb5-admin-server: kadmin.local;
        # krb5-user: kinit), and openssl for their throw-away CA.
        libldap-dev libsasl2-dev libsasl2-modules-gssapi-mit
        slapd krb5-kdc krb5-admin-server krb5-user openssl
        fonts-liberation2 fonts-dejavu-core
        # Qt's own texts in German (qtbase_de.qm), loaded at start.
        qt6-translations-l10n
        # lupdate and lrelease: the program's English texts are built in, and
        # a test checks that every shown text has its translation.
        qt6-l10n-tools
        # The tests of the installation, the package (cpack's DEB generator
        # needs dpkg-shlibdeps and file; lintian checks it, man renders its
        # manual pages) and the worksheet PDF.
        desktop-file-utils appstream dpkg-dev file lintian man-db poppler-utils "$@")
fehlend=()
for p in "${pakete[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    fehlend+=("$p")
  fi
done
if ((${#fehlend[@]})); then
  echo "Installiere fehlende Pakete: ${fehlend[*]}"
  als_root=()
  if [ "$(id -u)" -ne 0 ] && command -v sudo >/dev/null; then als_root=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${als_root[@]}" apt-get update
  "${als_root[@]}" apt-get install -y --no-install-recommends "${fehlend[@]}"
fi
