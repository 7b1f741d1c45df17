#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang 14 (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) in build-fuzz/ and runs each for the given
# seconds on a copy of its seed corpus. One line per target with executions
# and findings; exit code 1 when any target found something.
#
#   tools/fuzz.sh [seconds per target, default 20] [target ...]
#
# Targets: nachrichten einstellungen zahlen aufgaben feldwahl spielsuche klassenliste
# lehrerpasswort lernstand (default: all).
# A finding's input is kept in build-fuzz/funde/<target>/ and replays with
#   build-fuzz/<target>_fuzz build-fuzz/funde/<target>/<file>
set -euo pipefail
cd "$(dirname "$0")/.."

sekunden=${1:-20}
shift || true
ziele=("$@")
if ((${#ziele[@]} == 0)); then
  ziele=(nachrichten einstellungen zahlen aufgaben feldwahl spielsuche klassenliste lehrerpasswort
    lernstand klassenimport)
fi
if ! [[ $sekunden =~ ^[0-9]+$ ]] || ((sekunden < 1)); then
  echo "Aufruf: tools/fuzz.sh [Sekunden je Ziel] [Ziel ...]" >&2
  exit 2
fi

# Only what is missing is installed; the package lists are updated only then.
pakete=(cmake make clang-14 libclang-rt-14-dev)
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

mkdir -p build-fuzz
if ! { cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++-14 &&
  cmake --build build-fuzz -j"$(nproc)"; } >build-fuzz/bau.log 2>&1; then
  cat build-fuzz/bau.log >&2
  exit 2
fi

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
gesamt=0
for ziel in "${ziele[@]}"; do
  programm=build-fuzz/${ziel}_fuzz
  if [ ! -x "$programm" ]; then
    echo "Unbekanntes Ziel: $ziel" >&2
    exit 2
  fi
  korpus=build-fuzz/korpus/$ziel
  funde=build-fuzz/funde/$ziel
  rm -rf "$korpus" "$funde"
  mkdir -p "$korpus" "$funde"
  cp fuzz/corpus/"$ziel"/* "$korpus"/
  protokoll=build-fuzz/$ziel.log
  # A hang of 10 s counts as a finding, as does a crash or a leak.
  "$programm" -max_total_time="$sekunden" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$funde/" "$korpus" >"$protokoll" 2>&1 || true
  ausfuehrungen=$(sed -n 's/^stat::number_of_executed_units: *//p' "$protokoll" | tail -n 1)
  anzahl=$(find "$funde" -type f | wc -l)
  printf '%-14s %12s Ausführungen in %4s s, %s Funde\n' "$ziel" "${ausfuehrungen:-?}" \
    "$sekunden" "$anzahl"
  if ((anzahl > 0)) || [ -z "$ausfuehrungen" ]; then
    gesamt=$((gesamt + 1))
    echo "  Protokoll: $protokoll" >&2
    find "$funde" -type f -printf '  Fund: %p\n' >&2
  fi
done
exit $((gesamt > 0 ? 1 : 0))
