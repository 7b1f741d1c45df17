#!/usr/bin/env bash
# Builds the Debian package with cpack and runs lintian on it: any error or
# warning fails (informational tags and the package's own overrides, see
# dist/lintian-overrides, do not). Skipped (77) when lintian is not installed.
#   lintian_test.sh BUILD-DIR VERSION
set -euo pipefail
build=$1 version=$2
if ! command -v lintian >/dev/null; then
  echo "lintian fehlt (tools/einrichten.sh installiert es): übersprungen"
  exit 77
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

(cd "$build" && cpack -G DEB -B "$tmp" >"$tmp/cpack.log" 2>&1) || { cat "$tmp/cpack.log"; exit 1; }
deb=$tmp/zahlenwabe_${version}_amd64.deb
[ -f "$deb" ] || { echo "FEHLER: kein $deb" >&2; exit 1; }

rc=0
lintian --info --show-overrides "$deb" >"$tmp/lintian" 2>"$tmp/lintian.err" || rc=$?
cat "$tmp/lintian"
# lintian ends with 1 on an error tag, 2 when it could not check at all.
if [ "$rc" -gt 1 ]; then
  cat "$tmp/lintian.err" >&2
  echo "FEHLER: lintian lief nicht (Rückgabe $rc)" >&2
  exit 1
fi
if grep -E '^[EW]: ' "$tmp/lintian" >"$tmp/befunde"; then
  echo "FEHLER: lintian meldet Fehler oder Warnungen:" >&2
  cat "$tmp/befunde" >&2
  exit 1
fi
echo "lintian: keine Fehler und Warnungen in $deb."
