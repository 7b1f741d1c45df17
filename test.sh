#!/usr/bin/env bash
# Builds Zahlenwabe with all tests and runs every test with CTest. Windows are
# driven on Qt's offscreen platform, so no display is needed.
set -euo pipefail
cd "$(dirname "$0")"
tools/einrichten.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$(nproc)"
