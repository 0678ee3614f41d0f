#!/usr/bin/env bash
# Makes sure the Debian packages the game needs are installed. Sourced by
# play.sh and test.sh: as root it installs what is missing, otherwise it uses
# sudo, and without sudo it prints the exact apt-get line to run.

pupcare_packages=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libfontconfig-dev
  libstb-dev libtinyxml2-dev zlib1g-dev
  libgtest-dev libbenchmark-dev
)

# What the tests need beyond the build: the Debian package tools (cpack's dependency scan uses
# dpkg-shlibdeps and file), the desktop entry and metainfo validators, and a virtual display
# with a pointer robot for playing a real window; the picture library of the asset pipeline's
# packing step, whose test runs with the others.
pupcare_test_packages=(
  dpkg-dev file desktop-file-utils appstream
  xvfb xauth xdotool python3-pil
)

# The fuzz harnesses (scripts/fuzz.sh, also run briefly by the tests): clang and its libFuzzer runtime.
pupcare_fuzz_packages=(clang libclang-rt-dev)

# The browser build (scripts/web.sh): Debian's emscripten and what builds the libraries from
# Debian's sources (web/toolchain.sh), and the browser its tests run in.
pupcare_web_packages=(
  emscripten binaryen node-acorn python3 dpkg-dev make xz-utils
)
pupcare_web_test_packages=(chromium)

pupcare_ensure_packages() {
  local missing=()
  local p
  for p in "${pupcare_packages[@]}" "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  local cmd=(apt-get install -y --no-install-recommends "${missing[@]}")
  echo "pupcare: installing missing packages: ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get update -qq && DEBIAN_FRONTEND=noninteractive "${cmd[@]}"
  elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    sudo DEBIAN_FRONTEND=noninteractive apt-get update -qq && sudo DEBIAN_FRONTEND=noninteractive "${cmd[@]}"
  else
    echo "pupcare: please install them first:"
    echo "  sudo apt-get update && sudo ${cmd[*]}"
    return 1
  fi
}
