#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what an installation
# gives: the file list, a valid desktop entry and AppStream entry, --help and
# --version of each program, the answer to a wrong argument, and the installed
# programs running from another working directory with the fonts found.
#   installation_test.sh BUILD-DIR VERSION FILE-LIST
set -euo pipefail
build=$1 version=$2 liste=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix
fehler() { echo "FEHLER: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >"$tmp/install.log"
diff -u "$liste" <(cd "$prefix" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort) ||
  fehler "installierte Dateien weichen von $liste ab"

desktop-file-validate "$prefix/share/applications/org.example.Zahlenwabe.desktop"
# The school server's daily clean-up: the service runs the installed program,
# the timer starts it daily, systemd reads both without a complaint.
dienst=$prefix/lib/systemd/system/zahlenwabe-schulserver-aufraeumen.service
grep -qx "ExecStart=$prefix/bin/zahlenwabe-schulserver aufraeumen" "$dienst" ||
  fehler "der Dienst startet nicht das installierte zahlenwabe-schulserver: $(grep ExecStart "$dienst")"
grep -qx 'OnCalendar=daily' "${dienst%.service}.timer" || fehler "der Timer läuft nicht täglich"
systemd-analyze verify --man=no "$dienst" "${dienst%.service}.timer" >"$tmp/verify" 2>&1 ||
  fehler "systemd-analyze verify: $(cat "$tmp/verify")"
appstreamcli validate --no-net "$prefix/share/metainfo/org.example.Zahlenwabe.metainfo.xml"
eintrag=$prefix/share/applications/org.example.Zahlenwabe.desktop
grep -qx 'Exec=zahlenwabe' "$eintrag" || fehler "Exec= nennt nicht das installierte Programm"
grep -qx 'Icon=org.example.Zahlenwabe' "$eintrag" || fehler "Icon= nennt nicht das Symbol"
grep -q '^Categories=Education;' "$eintrag" || fehler "nicht unter Bildung"

# --help and --version need no display and end with 0.
for programm in zahlenwabe zahlenwabe-blatt zahlenwabe-selbstspiel; do
  aus=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/$programm" --version)
  [ "$aus" = "$programm $version" ] || fehler "$programm --version gibt '$aus'"
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/$programm" --help >"$tmp/hilfe"
  head -n1 "$tmp/hilfe" | grep -q "^Aufruf: $programm " || fehler "$programm --help: $(head -n1 "$tmp/hilfe")"
done

# A wrong argument gets the same answer from each program, without a display:
# a line with the program's name that names the argument in '...', the usage
# line, nothing on standard output, exit code 2.
#   program | arguments | what the message names
while IFS='|' read -r programm argumente genannt; do
  read -ra worte <<<"$argumente"
  rc=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/$programm" "${worte[@]}" \
    >"$tmp/aus" 2>"$tmp/err" || rc=$?
  fall="$programm $argumente"
  [ "$rc" -eq 2 ] || fehler "$fall: Rückgabe $rc statt 2: $(cat "$tmp/err")"
  [ ! -s "$tmp/aus" ] || fehler "$fall: Ausgabe auf stdout: $(cat "$tmp/aus")"
  [ "$(wc -l <"$tmp/err")" -eq 2 ] || fehler "$fall: nicht zwei Zeilen: $(cat "$tmp/err")"
  meldung=$(head -n1 "$tmp/err")
  [[ $meldung == "$programm: "*"$genannt"* ]] || fehler "$fall: Meldung '$meldung'"
  sed -n 2p "$tmp/err" | grep -q "^Aufruf: $programm " || fehler "$fall: $(sed -n 2p "$tmp/err")"
done <<'FAELLE'
zahlenwabe|-x|'-x'
zahlenwabe|--hilfe|'--hilfe'
zahlenwabe|-bgk test|'-bgk'
zahlenwabe|--Help|'--Help'
zahlenwabe|-style fusion -test|'-test'
zahlenwabe|-reverse --bkg|'--bkg'
zahlenwabe-blatt|--art 100 --bereich 0 -x|'-x'
zahlenwabe-blatt|--art 105 --bereich 0|'105'
zahlenwabe-blatt|--bereich 0|'--art'
zahlenwabe-selbstspiel|--spiele 1 -x|'-x'
zahlenwabe-selbstspiel|--spiele 1 --seed x|'x'
FAELLE

# From a working directory that is neither the build nor the source tree.
mkdir "$tmp/anderswo"
cd "$tmp/anderswo"
rc=0
QT_QPA_PLATFORM=offscreen timeout 2 "$prefix/bin/zahlenwabe" 2>"$tmp/start.err" || rc=$?
[ "$rc" -eq 124 ] || fehler "zahlenwabe lief keine 2 s (Rückgabe $rc): $(cat "$tmp/start.err")"
if grep -i 'schrift' "$tmp/start.err"; then fehler "zahlenwabe fand seine Schriften nicht"; fi
# The first arguments the game takes (Qt's own options before them are Qt's).
for argumente in "-bkg" "-BKG" "Test" "-style fusion test" "Hausaufgabe"; do
  rc=0
  # shellcheck disable=SC2086 # the arguments are split on purpose
  QT_QPA_PLATFORM=offscreen timeout 1 "$prefix/bin/zahlenwabe" $argumente 2>"$tmp/start.err" || rc=$?
  [ "$rc" -eq 124 ] || fehler "zahlenwabe $argumente lief keine Sekunde (Rückgabe $rc): $(cat "$tmp/start.err")"
done

# The worksheet tool uses the same fonts; its PDF embeds them.
"$prefix/bin/zahlenwabe-blatt" --art 100 --bereich 0 --seed 1 --pdf blatt.pdf 2>"$tmp/blatt.err"
[ ! -s "$tmp/blatt.err" ] || fehler "zahlenwabe-blatt: $(cat "$tmp/blatt.err")"
pdffonts blatt.pdf | grep -q 'LiberationSans ' || fehler "Liberation Sans nicht im PDF"
echo "Installation in $prefix geprüft."
