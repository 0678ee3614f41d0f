# Makes one sound group: every assets/sounds/GROUP/NAME.mp3.sh writes a WAV to
# the path given as $1; this script brings it to mono 44.1 kHz, sets its level
# and encodes it with lame to resources/NAME.mp3 (mono, 64 kbit/s).
#
# A script may declare in a comment line:
#   # level: effect | voice | music    (default effect)
#   # max-seconds: 0.4                  (fails the build when the MP3, encoder padding
#                                        included, plays longer)
#
# Levels: effects are matched on their loudest 50 ms (tools/loudness.py), so short
# clicks and longer effects sound equally loud; voices likewise, a little louder;
# music on its overall RMS, quieter, because it plays under everything else.
# The peak never goes above -1 dBFS, so nothing clips.
# Music must loop seamlessly as the game plays it: tools/music_loop_check.cpp plays the MP3
# looping through SDL_mixer and fails the build on a gap (encoder padding) or a click.
#   bash build_sounds.sh assets/sounds/GROUP resources
set -euo pipefail
# repeatable dither and noise, so the same scripts make the same bytes; warnings shown
export SOX_OPTS=${SOX_OPTS:-"-R -V2"}
dir=${1%/}
out=$2
tmp=$(mktemp -d)
checker=$(mktemp -d)
trap 'rm -rf "$tmp" "$checker"' EXIT
shopt -s nullglob
count=0
shared_list="$(dirname "$0")/../manifest/shared_sounds.txt"

# True when the list names these two files (in either order) as one recording on purpose.
listed_as_shared() {
  [[ -f $shared_list ]] &&
    awk -F'\t' -v a="$1" -v b="$2" '!/^#/ && NF >= 3 && (($1 == a && $2 == b) || ($1 == b && $2 == a)) { found = 1 }
      END { exit !found }' "$shared_list"
}

for script in "$dir"/*.sh; do
  name=$(basename "$script" .sh)
  level=$(sed -n 's/^# level: *\([a-z]*\).*/\1/p' "$script" | head -1)
  max=$(sed -n 's/^# max-seconds: *\([0-9.]*\).*/\1/p' "$script" | head -1)
  rm -f "$tmp"/*
  # sox reports clipping as a warning; a clipped source is a broken source
  if ! bash "$script" "$tmp/raw.wav" 2>"$tmp/log"; then cat "$tmp/log" >&2; exit 1; fi
  if grep -i "clipped" "$tmp/log" >&2; then echo "assets: $script clips" >&2; exit 1; fi
  sox "$tmp/raw.wav" -r 44100 -b 16 "$tmp/mono.wav" remix - gain -n -3
  read -r windowed overall peak < <(python3 "$(dirname "$0")/loudness.py" "$tmp/mono.wav")
  case ${level:-effect} in
    effect) target=-16; loud=$windowed ;;
    voice) target=-14; loud=$windowed ;;
    music) target=-24; loud=$overall ;;
    *) echo "assets: $script: unknown level '$level'" >&2; exit 1 ;;
  esac
  gain=$(awk -v t="$target" -v l="$loud" -v p="$peak" 'BEGIN { g = t - l; if (p + g > -1) g = -1 - p; printf "%.2f", g }')
  sox "$tmp/mono.wav" "$tmp/final.wav" gain "$gain"
  lame --quiet -m m -b 64 --noreplaygain "$tmp/final.wav" "$out/$name"
  # the length a player sees, encoder padding included
  seconds=$(sox "$out/$name" -n stat 2>&1 | awk '/^Length/ { print $3 }')
  if [[ -n $max ]] && awk -v s="$seconds" -v m="$max" 'BEGIN { exit !(s > m) }'; then
    echo "assets: $name lasts ${seconds}s, longer than its max-seconds $max" >&2
    rm -f "$out/$name"
    exit 1
  fi
  if [[ ${level:-effect} == music ]]; then
    if [[ ! -x $checker/music_loop_check ]]; then
      # shellcheck disable=SC2046 # pkg-config prints several flags
      c++ -std=c++20 -O2 "$(dirname "$0")/music_loop_check.cpp" -o "$checker/music_loop_check" \
        $(pkg-config --cflags --libs SDL2_mixer)
    fi
    if ! "$checker/music_loop_check" "$out/$name" "$(soxi -s "$tmp/final.wav")"; then
      echo "assets: $name does not loop seamlessly as played" >&2
      rm -f "$out/$name"
      exit 1
    fi
  fi
  # every named sound is its own recording: two names sharing one file is a copy-paste slip,
  # unless assets/manifest/shared_sounds.txt lists the pair with its reason
  for other in "$out"/m_*.mp3; do
    if [[ $other != "$out/$name" ]] && cmp -s "$other" "$out/$name" && ! listed_as_shared "$name" "$(basename "$other")"; then
      echo "assets: $name is byte-identical to $(basename "$other"); give it its own source" >&2
      rm -f "$out/$name"
      exit 1
    fi
  done
  printf '  %-22s %6.2fs  gain %+6.2f dB\n' "$name" "$seconds" "$gain"
  count=$((count + 1))
done
echo "sounds/$(basename "$dir"): $count made"
