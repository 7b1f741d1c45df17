#!/usr/bin/env bash
# Network play under faults: tools/netzfehler.sh [N] [SEED] builds the test
# and plays N short games (default 1000) between two copies of the program
# through a proxy on 127.0.0.1 that splits, joins, delays and cuts their
# connection. With SAN=1 it uses the sanitizer build of tools/sanitizer.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
n="${1:-1000}"
seed="${2:-$(date +%s)}"
tools/einrichten.sh
ordner=build
if [ "${SAN:-0}" = 1 ]; then
  ordner=build-san
  test -d build-san || { echo "build-san fehlt: erst tools/sanitizer.sh" >&2; exit 2; }
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
  export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
else
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$ordner" -j2 --target test_netzfehler >/dev/null
export QT_QPA_PLATFORM=offscreen
echo "Netzfehler: $n Spiele, Seed $seed ($ordner)"
if ! "$ordner"/tests/sockets/test_netzfehler -spiele "$n" -seed "$seed" spieleMitSchnitten 2>&1 \
    | grep -v "does not support raise()"; then
  echo "Netzfehler: Fehler bei Seed $seed, wiederholen mit: tools/netzfehler.sh $n $seed" >&2
  exit 1
fi
