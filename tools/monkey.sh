#!/usr/bin/env bash
# The long random session: tools/monkey.sh [N] [SEED] builds the monkey test
# and runs N random user actions (default 100000) from SEED (default: from
# the clock). A failure prints its seed, its round and the command that
# replays it; AFFE_AB=R replays from round R on (the same random state), and
# AFFE_PROTOKOLL=1 prints every action.
set -euo pipefail
cd "$(dirname "$0")/.."
n="${1:-100000}"
seed="${2:-$(date +%s)}"
tools/einrichten.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j2 --target test_affe >/dev/null
export QT_QPA_PLATFORM=offscreen
echo "Affe: $n Aktionen, Seed $seed"
if ! build/tests/monkey/test_affe -aktionen "$n" -seed "$seed" 2>&1 \
    | grep -v "does not support raise()"; then
  echo "Affe: Fehler bei Seed $seed, wiederholen mit: tools/monkey.sh $n $seed" >&2
  exit 1
fi
