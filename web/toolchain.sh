#!/usr/bin/env bash
# Builds the libraries the browser build links (SDL2, SDL2_mixer, SDL2_ttf,
# freetype, zlib, tinyxml2) for WebAssembly from Debian's own source packages,
# into a cache outside the clone, so a second build reuses them.
#
#   source web/toolchain.sh && pupcare_web_toolchain   # sets PUPCARE_WEB_PREFIX
#
# The cache is $PUPCARE_WEB_CACHE (default $XDG_CACHE_HOME/pupcare-web). Each
# library is rebuilt only when its Debian version or its build function changes.
# Nothing is downloaded but Debian's source packages, through apt.

pupcare_web_cache() {
  echo "${PUPCARE_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/pupcare-web}"
}

# Runs a command as root: directly, through sudo, or not at all.
pupcare_as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    sudo "$@"
  else
    echo "pupcare: needs root for: $*" >&2
    return 1
  fi
}

# Adds deb-src entries mirroring every deb entry of the system's own archive
# (the same URIs, suites and components), once, so apt-get source works.
pupcare_enable_sources() {
  local list=/etc/apt/sources.list.d/pupcare-deb-src.sources
  if apt-get source --print-uris -qq libsdl2 >/dev/null 2>&1; then return 0; fi
  local tmp
  tmp=$(mktemp)
  # deb822 stanzas whose Types include "deb", and one-line "deb" entries, as deb-src.
  python3 - "$list" >"$tmp" <<'PY'
import glob, sys
skip = sys.argv[1]
out = []
for path in sorted(glob.glob("/etc/apt/sources.list.d/*.sources")):
    if path == skip:
        continue
    for stanza in open(path).read().split("\n\n"):
        lines = [l for l in stanza.splitlines() if l.strip() and not l.startswith("#")]
        fields = dict(l.split(":", 1) for l in lines if ":" in l and not l.startswith(" "))
        if "deb" not in fields.get("Types", "").split():
            continue
        out.append("\n".join("Types: deb-src" if l.startswith("Types:") else l for l in lines))
for path in ["/etc/apt/sources.list"] + sorted(glob.glob("/etc/apt/sources.list.d/*.list")):
    try:
        text = open(path).read()
    except OSError:
        continue
    for line in text.splitlines():
        parts = line.split()
        if len(parts) >= 4 and parts[0] == "deb" and not parts[1].startswith("["):
            out.append(f"Types: deb-src\nURIs: {parts[1]}\nSuites: {parts[2]}\nComponents: {' '.join(parts[3:])}")
print("\n\n".join(out))
PY
  if [ ! -s "$tmp" ]; then
    echo "pupcare: found no Debian archive entries to take source packages from" >&2
    rm -f "$tmp"
    return 1
  fi
  echo "pupcare: enabling Debian source packages ($list)"
  pupcare_as_root install -m 644 "$tmp" "$list" && rm -f "$tmp" &&
    pupcare_as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
}

# The versions of source package $1 the archive offers, newest first.
pupcare_source_versions() {
  apt-cache showsrc "$1" 2>/dev/null | awk '/^Version:/ {print $2}' | sort -u -V -r
}

# Unpacks Debian's source of package $1 at version $2 (patches applied) under $3;
# prints the folder. A mirror may lack some suites' sources: the caller tries the next version.
pupcare_source() {
  local pkg=$1 version=$2 where=$3
  rm -rf "$where"
  mkdir -p "$where"
  (cd "$where" && apt-get source -qq "$pkg=$version" >/dev/null 2>&1) || return 1
  find "$where" -mindepth 1 -maxdepth 1 -type d | head -n 1
}

pupcare_web_toolchain() {
  local caller_options cache prefix
  caller_options=$(set +o)   # given back at the end: the caller's own -e, -u and pipefail
  set -euo pipefail
  cache=$(pupcare_web_cache)
  prefix="$cache/prefix"
  export NODE_PATH=/usr/share/nodejs   # emscripten's JavaScript optimiser needs acorn
  mkdir -p "$cache/src" "$prefix"
  # One build at a time per cache: several clones on one machine share it.
  local lock
  exec {lock}>"$cache/.lock"
  flock "$lock"
  pupcare_enable_sources
  local jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

  # build NAME DEBIAN-PACKAGE: runs pupcare_build_NAME in the unpacked source
  # unless the same version was already built by the same build function.
  build() {
    local name=$1 pkg=$2 version dir="" stamp_key
    stamp_key=$(declare -f "pupcare_build_$name" pupcare_emcmake | sha256sum | cut -c1-16)
    for version in $(pupcare_source_versions "$pkg"); do
      [ -f "$prefix/.built-$name-$version-$stamp_key" ] && return 0
      dir=$(pupcare_source "$pkg" "$version" "$cache/src/$name") && break
      dir=""
    done
    if [ -z "$dir" ]; then
      echo "pupcare: could not fetch Debian's source of $pkg" >&2
      return 1
    fi
    echo "pupcare: building $name $version for the browser"
    (cd "$dir" && "pupcare_build_$name" "$prefix" "$jobs") >"$cache/src/$name.log" 2>&1 || {
      echo "pupcare: building $name failed; the log is $cache/src/$name.log" >&2
      tail -n 30 "$cache/src/$name.log" >&2
      return 1
    }
    rm -f "$prefix"/.built-"$name"-*
    touch "$prefix/.built-$name-$version-$stamp_key"
  }

  build zlib zlib
  build sdl2 libsdl2
  build freetype freetype
  build sdl2_ttf libsdl2-ttf
  build sdl2_mixer libsdl2-mixer
  build tinyxml2 tinyxml2
  build stb libstb
  PUPCARE_WEB_PREFIX=$prefix
  export PUPCARE_WEB_PREFIX
  exec {lock}>&-
  eval "$caller_options"
}

# ---- one function per library; each runs inside its unpacked source -----------

# Points every CMake build at our own SDL2 and freetype, never emscripten's stub packages.
pupcare_emcmake() {
  local prefix=$1
  shift
  emcmake cmake -S . -B wasm-build -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" "$@"
}

pupcare_build_zlib() {
  # Its CMake build does not work here; the plain configure script does.
  emconfigure ./configure --static --prefix="$1"
  emmake make -j"$2" libz.a
  install -d "$1/lib" "$1/include"
  install -m 644 libz.a "$1/lib/"
  install -m 644 zlib.h zconf.h "$1/include/"
}

pupcare_build_sdl2() {
  pupcare_emcmake "$1" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
  cmake --build wasm-build -j"$2"
  cmake --install wasm-build
}

pupcare_build_freetype() {
  # Our zlib rather than freetype's own copy of it, which would clash with it at link time.
  pupcare_emcmake "$1" -DBUILD_SHARED_LIBS=OFF -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_ZLIB=ON \
    -DZLIB_LIBRARY="$1/lib/libz.a" -DZLIB_INCLUDE_DIR="$1/include"
  cmake --build wasm-build -j"$2"
  cmake --install wasm-build
}

pupcare_build_sdl2_ttf() {
  pupcare_emcmake "$1" -DSDL2_DIR="$1/lib/cmake/SDL2" -DBUILD_SHARED_LIBS=OFF -DSDL2TTF_VENDORED=OFF \
    -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
  cmake --build wasm-build -j"$2"
  cmake --install wasm-build
}

pupcare_build_sdl2_mixer() {
  # MP3 through the bundled dr_mp3, OGG through stb_vorbis: no further libraries.
  pupcare_emcmake "$1" -DSDL2_DIR="$1/lib/cmake/SDL2" -DBUILD_SHARED_LIBS=OFF -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_MP3_DRMP3=ON \
    -DSDL2MIXER_MP3_MPG123=OFF
  cmake --build wasm-build -j"$2"
  cmake --install wasm-build
}

pupcare_build_tinyxml2() {
  # One source file; compiled as it is.
  em++ -O2 -c tinyxml2.cpp -o tinyxml2.o
  emar rcs libtinyxml2.a tinyxml2.o
  install -d "$1/lib" "$1/include"
  install -m 644 libtinyxml2.a "$1/lib/"
  install -m 644 tinyxml2.h "$1/include/"
}

pupcare_build_stb() {
  # Headers in a folder of their own (never add the host's /usr/include). Like Debian's
  # libstb, a library holds the implementations the game links: decoding and PNG writing.
  install -d "$1/include/stb" "$1/lib"
  install -m 644 ./*.h "$1/include/stb/"
  printf '#define STB_IMAGE_IMPLEMENTATION\n#include "stb_image.h"\n#define STB_IMAGE_WRITE_IMPLEMENTATION\n#include "stb_image_write.h"\n' >pupcare-stb.c
  emcc -O2 -c pupcare-stb.c -o pupcare-stb.o
  emar rcs "$1/lib/libstb.a" pupcare-stb.o
}
