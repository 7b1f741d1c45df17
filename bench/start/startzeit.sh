#!/bin/sh
# Start time of the program against a bare Qt Widgets window, side by side:
# a throw-away Xvfb on a free display, RUNS starts of each (default 20), the
# time from exec to the first window mapped and the libraries loaded by then.
#   bench/start/startzeit.sh [RUNS] [BUILD-FOLDER] [-- ARGUMENTS FOR THE PROGRAM]
# ZW_VERGLEICH=PROGRAM adds a third program in the same run (an older build).
set -eu
hier=$(cd "$(dirname "$0")/../.." && pwd)
laeufe=${1:-20}
build=$(cd "${2:-$hier/build}" && pwd)
[ $# -ge 2 ] && shift 2 || shift $#
[ "${1:-}" = "--" ] && shift
for p in startzeit leeres_fenster; do
  [ -x "$build/bench/start/$p" ] || { echo "$build/bench/start/$p fehlt (cmake --build $build)" >&2; exit 1; }
done
nummer=90
while [ -e /tmp/.X11-unix/X$nummer ] || [ -e /tmp/.X$nummer-lock ]; do nummer=$((nummer + 1)); done
Xvfb :$nummer -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$heim"' EXIT INT TERM
i=0
while [ ! -e /tmp/.X11-unix/X$nummer ]; do
  i=$((i + 1)); [ $i -gt 100 ] && { echo "Xvfb did not start" >&2; exit 1; }
  sleep 0.05
done
# A home of its own: no record, settings or choices of the user are touched.
heim=$(mktemp -d)
export DISPLAY=:$nummer HOME="$heim" XDG_CONFIG_HOME="$heim/.config" XDG_DATA_HOME="$heim/.local/share"
mkdir -m 700 "$heim/run"
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$heim/run"
cd "$heim"
set -- "$build/bench/start/leeres_fenster" -- "$build/app/zahlenwabe" "$@"
if [ -n "${ZW_VERGLEICH:-}" ]; then
  vergleich=$(cd "$(dirname "$ZW_VERGLEICH")" && pwd)/$(basename "$ZW_VERGLEICH")
  set -- "$@" -- "$vergleich"
fi
"$build/bench/start/startzeit" "$laeufe" "$@"
