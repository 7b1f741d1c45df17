#!/usr/bin/env bash
# Builds the Debian package with cpack and checks its name, control fields,
# dependencies (from dpkg-shlibdeps, plus the font packages, Qt's German
# texts and the libraries loaded when first used), contents, changelog
# version and copyright format.
# Installing it on a fresh machine stays a manual check.
#   paket_test.sh BUILD-DIR VERSION FILE-LIST
set -euo pipefail
build=$1 version=$2 liste=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fehler() { echo "FEHLER: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$tmp" >"$tmp/cpack.log" 2>&1) || { cat "$tmp/cpack.log"; exit 1; }
deb=$tmp/zahlenwabe_${version}_amd64.deb
[ -f "$deb" ] || fehler "kein $deb: $(ls "$tmp")"

dpkg-deb --info "$deb"
feld() { dpkg-deb --field "$deb" "$1"; }
[ "$(feld Package)" = zahlenwabe ] || fehler "Package: $(feld Package)"
[ "$(feld Version)" = "$version" ] || fehler "Version: $(feld Version)"
[ "$(feld Architecture)" = amd64 ] || fehler "Architecture: $(feld Architecture)"
[ "$(feld Section)" = education ] || fehler "Section: $(feld Section)"
abh=$(feld Depends)
namen=$(sed 's/ ([^)]*)//g; s/, /\n/g' <<<"$abh")
for paket in fonts-liberation2 fonts-dejavu-core qt6-translations-l10n libc6 libstdc++6 \
             libqt6core6 libqt6gui6 libqt6widgets6 libpq5 libldap-2.5-0 libzip4; do
  grep -qxF "$paket" <<<"$namen" || fehler "Depends ohne $paket: $abh"
done

grep -qw libsasl2-modules-gssapi-mit <<<"$(feld Recommends)" ||
  fehler "Recommends ohne libsasl2-modules-gssapi-mit: $(feld Recommends)"

dpkg-deb --contents "$deb" | tee "$tmp/inhalt"
# The machine's settings file lies in /etc, everything else under /usr.
diff -u <(sed 's|^|usr/|; s|^usr/etc/|etc/|' "$liste" | LC_ALL=C sort) \
        <(awk '$1 !~ /^d/ {print $6}' "$tmp/inhalt" | sed 's|^\./||' | LC_ALL=C sort) ||
  fehler "Paketinhalt weicht von $liste ab"
for programm in zahlenwabe zahlenwabe-blatt zahlenwabe-selbstspiel; do
  grep -q "^-rwxr-xr-x root/root .* \./usr/bin/$programm\$" "$tmp/inhalt" ||
    fehler "usr/bin/$programm fehlt oder ist nicht ausführbar"
done
# The machine's settings file is a conffile: dpkg keeps an administrator's
# changes on an update.
dpkg-deb --ctrl-tarfile "$deb" | tar -xO ./conffiles | grep -qx /etc/zahlenwabe/kauz.cfg ||
  fehler "/etc/zahlenwabe/kauz.cfg ist kein conffile"
# The changelog's newest entry is this version, and the copyright file is in
# Debian's machine-readable format.
mkdir "$tmp/auspacken"
dpkg-deb --extract "$deb" "$tmp/auspacken"
doku=$tmp/auspacken/usr/share/doc/zahlenwabe
gunzip -c "$doku/changelog.gz" >"$tmp/changelog"
neueste=$(dpkg-parsechangelog -l "$tmp/changelog" -S Version)
[ "$neueste" = "$version" ] || fehler "changelog: neuester Eintrag $neueste, Paket $version"
head -n1 "$doku/copyright" |
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fehler "copyright nicht im maschinenlesbaren Format"
echo "Paket $deb geprüft."
