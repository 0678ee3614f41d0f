#!/usr/bin/env bash
# Builds Pup Care for web browsers (WebAssembly) into build-web/ and serves the site,
# build-web/site/, on http://127.0.0.1:8080/ (loopback only). The site folder is the whole
# site: copy it to any static web host.
#
#   bash scripts/web.sh               build and serve
#   bash scripts/web.sh --no-serve    only build
#   bash scripts/web.sh --port N      serve on another port
#
# Installs the Debian packages it needs when they are missing, as the other scripts do, and
# builds the libraries for the browser from Debian's sources once (web/toolchain.sh; cached
# outside the clone, in ~/.cache/pupcare-web).
set -euo pipefail
cd "$(dirname "$0")/.."

serve=1
port=8080
while [ $# -gt 0 ]; do
  case "$1" in
    --no-serve) serve=0 ;;
    --port) port=${2:?--port needs a number}; shift ;;
    *) echo "usage: bash scripts/web.sh [--no-serve] [--port N]" >&2; exit 2 ;;
  esac
  shift
done

source scripts/deps.sh
pupcare_ensure_packages "${pupcare_web_packages[@]}"
source web/toolchain.sh
pupcare_web_toolchain

emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DPUPCARE_WEB_PREFIX="$PUPCARE_WEB_PREFIX" >/dev/null
cmake --build build-web

[ "$serve" -eq 1 ] || exit 0
echo "pupcare: serving build-web/site/ at http://127.0.0.1:$port/ (Ctrl+C stops)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web/site
