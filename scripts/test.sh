#!/usr/bin/env bash
# Builds Pup Care with warnings as errors and the address and undefined-
# behaviour sanitizers, then runs every test headless (no display or audio
# device needed). Then builds the browser version (scripts/web.sh) and plays
# it in headless Chromium against the native program (tests/web/).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh
pupcare_ensure_packages "${pupcare_test_packages[@]}" "${pupcare_fuzz_packages[@]}"
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPUPCARE_WERROR=ON -DPUPCARE_SANITIZE=ON \
  -DPUPCARE_TESTS=ON -DPUPCARE_BENCH=ON >/dev/null
cmake --build build-test
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-test --output-on-failure -j "$(nproc)"

# The game in a web browser: built into build-web/ (the browser's libraries come from a cache
# outside the clone, built once), then tested in headless Chromium with software WebGL.
bash scripts/web.sh --no-serve
pupcare_ensure_packages "${pupcare_web_test_packages[@]}"
python3 tests/web/test_browser.py --site build-web/site --native build-test/pupcare --out build-web/test-shots
