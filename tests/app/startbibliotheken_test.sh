#!/usr/bin/env bash
# The libraries the loader maps before the program's first line: the school
# server's client (libpq), the directory's (libldap, liblber, SASL) and the
# ZIP's of a child's data (libzip, libbz2) are not among them; they are
# loaded when first used.
#   startbibliotheken_test.sh PROGRAM
set -euo pipefail
programm=$1
geladen=$(ldd "$programm")
echo "$geladen"
if spaet=$(grep -E '^\s*(libpq|libldap|liblber|libsasl2|libzip|libbz2)[.-]' <<<"$geladen"); then
  echo "FEHLER: beim Start geladen: $spaet" >&2
  exit 1
fi
# The loader still finds the program's own libraries.
grep -q 'libQt6Widgets' <<<"$geladen" || { echo "FEHLER: ldd ohne Qt" >&2; exit 1; }
