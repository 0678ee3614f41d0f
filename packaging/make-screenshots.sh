#!/usr/bin/env bash
# Takes the software-centre screenshots named by the metainfo (packaging/screenshots/*.png) with
# the scripted runner, each from a short play of one screen.
#   bash packaging/make-screenshots.sh [PROGRAM]     (default: build/pupcare)
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/pupcare}
out=packaging/screenshots
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# shoot NAME SCENE SCRIPT: plays SCRIPT from SCENE (empty: the home screen) and keeps its last shot.
shoot() {
  local name=$1 scene=$2 script=$3
  printf '%s\nshot %s\nquit\n' "$script" "$out/$name.png" >"$work/$name.txt"
  mkdir -p "$work/$name"
  "$program" --headless ${scene:+--scene "$scene"} --script "$work/$name.txt" --data-dir "$work/$name" \
    --trace /dev/null
  echo "screenshots: $out/$name.png"
}

shoot home "" "at 4.5"
# the doctor's tools wait and the arrow points at the first ear
shoot treatment Scene_Treatment "at 8.2"
# the magnifier has opened the zoom lens on three germs
shoot spa Scene_Spa "$(printf 'at 11.0\ntap 98 542\nwait 1.6\ndrag 98 542 473 320 0.5\nwait 0.6')"
# the puppy wishes for the fish
shoot food Scene_Food "at 12.3"
# a top, a crown and shoes are on
shoot dressup Scene_DressUp "$(printf 'at 11.7\ntap 98 480\nwait 0.5\ntap 968 445\nwait 1.2\ntap 98 400\nwait 0.5\ntap 968 525\nwait 1.2\ntap 98 320\nwait 0.5\ntap 968 268\nwait 1.2')"
