#!/usr/bin/env bash
# Each program's manual page against its --help: every option, placeholder and
# listed value (such as the task kinds) that --help prints appears in the page,
# every option the page names is one --help knows, the page carries the
# program's version, and man renders it without a warning.
#   handbuch_test.sh VERSION PROGRAM PAGE.gz [PROGRAM PAGE.gz ...]
set -euo pipefail
version=$1
shift
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
falsch=0
fehler() {
  echo "FEHLER: $*" >&2
  falsch=1
}
# Words one to a line, without the punctuation around them.
worte() { tr ',;.()[]|' '        ' | tr -s ' \t' '\n' | sed '/^$/d'; }

while (($#)); do
  programm=$1 seite=$2
  shift 2
  name=$(basename "$programm")
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$programm" --help >"$tmp/hilfe"
  LC_ALL=C.UTF-8 MANWIDTH=1000 man --warnings -E UTF-8 --nh --nj -l "$seite" \
    2>"$tmp/warnungen" | col -bx >"$tmp/seite"
  [ ! -s "$tmp/warnungen" ] || fehler "$seite: man warnt: $(cat "$tmp/warnungen")"
  grep -q "^ *$name - " "$tmp/seite" || fehler "$seite: kein Abschnitt NAME für $name"
  grep -qF "zahlenwabe $version" "$tmp/seite" || fehler "$seite: nicht Version $version"

  worte <"$tmp/seite" | LC_ALL=C sort -u >"$tmp/seitenworte"
  worte <"$tmp/hilfe" | LC_ALL=C sort -u >"$tmp/hilfeworte"
  # The usage line without "Aufruf: NAME", and the first column of the option
  # table (lines indented by two blanks, the column ends at two blanks).
  { head -n1 "$tmp/hilfe" | sed "s/^Aufruf: $name //" | worte | grep -vxF '...' || true; } |
    LC_ALL=C sort -u >"$tmp/aufruf"
  awk '/^  [^ ]/ { sub(/^  /, ""); split($0, spalte, /  +/); print spalte[1] }' "$tmp/hilfe" |
    worte | LC_ALL=C sort -u >"$tmp/tabelle"
  LC_ALL=C sort -u "$tmp/aufruf" "$tmp/tabelle" >"$tmp/noetig"
  # The usage names every option of the table; help and version stand alone.
  while read -r option; do
    grep -qxF -- "$option" "$tmp/aufruf" || fehler "$name: die Aufrufzeile nennt '$option' nicht"
  done < <(grep -E '^-' "$tmp/tabelle" | grep -vxE -e '-h' -e '--help' -e '--version')
  while read -r wort; do
    grep -qxF -- "$wort" "$tmp/seitenworte" || fehler "$seite: '$wort' aus $name --help fehlt"
  done <"$tmp/noetig"
  # Listed values ("100  Addition bis 100"): value and text, as one phrase.
  text=" $(tr -s ' \n' '  ' <"$tmp/seite") "
  while read -r wert beschreibung; do
    [[ $text == *" $wert $beschreibung "* ]] ||
      fehler "$seite: '$wert $beschreibung' aus $name --help fehlt"
  done < <(grep -E '^ {3,}[0-9]+  ' "$tmp/hilfe" | sed -E 's/^ +//; s/  +/ /')
  # An option of the page that --help does not know is stale.
  while read -r wort; do
    grep -qxF -- "$wort" "$tmp/hilfeworte" || fehler "$seite: Option '$wort' kennt $name --help nicht"
  done < <(grep -E '^--?[a-z]' "$tmp/seitenworte" | sed 's/=.*//' | LC_ALL=C sort -u)
done
[ "$falsch" -eq 0 ] || exit 1
echo "Handbuchseiten passen zu --help."
