#!/usr/bin/env bash
# The settings file kauz.cfg as the game's --help and manual page describe it:
# every key the programs read from it (found in the sources, in each call that
# reads a key) is named as "KEY=" in `zahlenwabe --help` and in zahlenwabe(6),
# and each file of the page's FILES section holds only its own sentences (the
# outbox is the record, not the teacher password's file).
#   kauz_schluessel_test.sh SOURCE_DIR PROGRAM PAGE.gz
set -euo pipefail
quellen=$1 programm=$2 seite=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
falsch=0
fehler() {
  echo "FEHLER: $*" >&2
  falsch=1
}

# Keys read: CfgValue / CfgRawValue / CfgFilePath (FILE, "KEY") and
# LookupSetting (CHOICE, "KEY"), and the table of known keys that
# --konfiguration lists.
{
  grep -rhoE --include='*.cpp' --include='*.h' \
    '(Cfg(Raw)?(Value|FilePath)|LookupSetting)\([^;]*,[[:space:]]*"[A-Za-z]+"' \
    "$quellen"/{app,windows,settings,lernstand,schulserver,worksheet,game,sockets,platform} |
    sed -E 's/.*"([A-Za-z]+)"$/\1/'
  if [ -f "$quellen/settings/systemdatei.cpp" ]; then
    sed -n '/kSchluessel\[\] = {/,/^};/p' "$quellen/settings/systemdatei.cpp" |
      grep -oE '^[[:space:]]*\{"[A-Za-z]+"' | grep -oE '[A-Za-z]+'
  fi
} | LC_ALL=C sort -u >"$tmp/schluessel"
[ "$(wc -l <"$tmp/schluessel")" -ge 4 ] || fehler "zu wenige Schlüssel gefunden: $(cat "$tmp/schluessel")"
grep -qxF UserFile "$tmp/schluessel" || fehler "UserFile nicht unter den gefundenen Schlüsseln"

env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$programm" --help >"$tmp/hilfe"
LC_ALL=C.UTF-8 MANWIDTH=1000 man -E UTF-8 --nh --nj -l "$seite" 2>/dev/null | col -bx >"$tmp/seite"
while read -r schluessel; do
  # The whole key: Klasse= is not found in VerzeichnisAttributKlasse=.
  grep -qE -- "(^|[^A-Za-z])$schluessel=" "$tmp/hilfe" || fehler "zahlenwabe --help nennt $schluessel= nicht"
  grep -qE -- "(^|[^A-Za-z])$schluessel=" "$tmp/seite" || fehler "$seite nennt $schluessel= nicht"
done <"$tmp/schluessel"

# The FILES section, one entry per file: the line naming the file, then its
# indented text up to the next file.
awk '/^DATEIEN/ { an = 1; next } /^[^ ]/ { an = 0 }
     an && /^       [^ ]/ { name = $1; next }
     an && name != "" { print name "\t" $0 }' "$tmp/seite" >"$tmp/dateien"
eintrag() { awk -F '\t' -v n="$1" '$1 ~ n { print $2 }' "$tmp/dateien" | tr -s ' \n' '  '; }
[[ $(eintrag 'lernstand\.sqlite$') == *Ausgang* ]] ||
  fehler "$seite: der Ausgang steht nicht beim Lernstand (lernstand.sqlite)"
[[ $(eintrag 'lehrerpasswort\.txt$') != *Ausgang* ]] ||
  fehler "$seite: der Ausgang steht beim Lehrerpasswort (lehrerpasswort.txt)"
[ "$falsch" -eq 0 ] || exit 1
echo "kauz.cfg: $(tr '\n' ' ' <"$tmp/schluessel")in --help und Handbuch."
