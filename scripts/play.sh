#!/usr/bin/env bash
# Builds Pup Care and starts it in a window. Extra arguments go to the game
# (for example --fullscreen).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
pupcare_ensure_packages
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DPUPCARE_TESTS=OFF -DPUPCARE_BENCH=OFF >/dev/null
cmake --build build --target pupcare
exec ./build/pupcare "$@"
