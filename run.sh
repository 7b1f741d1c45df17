#!/usr/bin/env bash
# Builds Zahlenwabe (Release) and starts it; the first argument is passed on
# ("-bkg" for the background window, "test" for the self-playing test mode).
set -euo pipefail
cd "$(dirname "$0")"
tools/einrichten.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)" --target zahlenwabe
exec build/app/zahlenwabe "$@"
