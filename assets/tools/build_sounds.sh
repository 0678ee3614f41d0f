# Makes one sound group: every assets/sounds/GROUP/NAME.mp3.sh writes a WAV to
# the path given as $1; this script brings it to mono 44.1 kHz, sets its level
# and encodes it with lame to resources/NAME.mp3 (mono, 64 kbit/s).
#
# A script may declare in a comment line:
#   # level: effect | voice | music    (default effect)
#   # max-seconds: 0.4                  (fails the build when the sound is longer)
#
# Levels: effects are matched on their loudest 50 ms (sox's "RMS Pk"), so short
# clicks and longer effects sound equally loud; voices likewise, a little louder;
# music on its overall RMS, quieter, because it plays under everything else.
# The peak never goes above -1 dBFS, so nothing clips.
#   bash build_sounds.sh assets/sounds/GROUP resources
set -euo pipefail
dir=${1%/}
out=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
shopt -s nullglob
count=0

stat_db() { # stat_db FILE "RMS Pk dB"  → that line's value of sox's stats
  sox "$1" -n stats 2>&1 | awk -v key="$2" 'index($0, key) == 1 { print $NF }'
}

for script in "$dir"/*.sh; do
  name=$(basename "$script" .sh)
  level=$(sed -n 's/^# level: *\([a-z]*\).*/\1/p' "$script" | head -1)
  max=$(sed -n 's/^# max-seconds: *\([0-9.]*\).*/\1/p' "$script" | head -1)
  rm -f "$tmp"/*
  bash "$script" "$tmp/raw.wav"
  sox "$tmp/raw.wav" -r 44100 -c 1 -b 32 -e floating-point "$tmp/mono.wav" remix - 2>/dev/null ||
    sox "$tmp/raw.wav" -r 44100 -c 1 -b 32 -e floating-point "$tmp/mono.wav"
  case ${level:-effect} in
    effect) target=-15; key="RMS Pk dB" ;;
    voice) target=-13; key="RMS Pk dB" ;;
    music) target=-24; key="RMS lev dB" ;;
    *) echo "assets: $script: unknown level '$level'" >&2; exit 1 ;;
  esac
  loud=$(stat_db "$tmp/mono.wav" "$key")
  peak=$(stat_db "$tmp/mono.wav" "Pk lev dB")
  gain=$(awk -v t="$target" -v l="$loud" -v p="$peak" 'BEGIN { g = t - l; if (p + g > -1) g = -1 - p; printf "%.2f", g }')
  sox "$tmp/mono.wav" -b 16 "$tmp/final.wav" gain "$gain"
  seconds=$(sox --i -D "$tmp/final.wav")
  if [[ -n $max ]] && awk -v s="$seconds" -v m="$max" 'BEGIN { exit !(s > m) }'; then
    echo "assets: $name lasts ${seconds}s, longer than its max-seconds $max" >&2
    exit 1
  fi
  lame --quiet -m m -b 64 --noreplaygain "$tmp/final.wav" "$out/$name"
  printf '  %-22s %6.2fs  gain %+6.2f dB\n' "$name" "$seconds" "$gain"
  count=$((count + 1))
done
echo "sounds/$(basename "$dir"): $count made"
