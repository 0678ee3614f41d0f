# Helpers for the sound scripts (source it: . "$(dirname "$0")/../../tools/soundkit.sh").
# Every helper writes a 44.1 kHz mono WAV. The pipeline sets the final level,
# so the helpers only care about shape and colour, not loudness.

set -euo pipefail
SOUNDKIT_RATE=44100
export SOX_OPTS=${SOX_OPTS:-"-R -V2"}

# Scratch directory, removed when the script ends.
SOUNDKIT_TMP=$(mktemp -d)
trap 'rm -rf "$SOUNDKIT_TMP"' EXIT
scratch() { echo "$SOUNDKIT_TMP/$1"; }

# Frequency of a note name: C4 = 261.63, A4 = 440; sharps as C#4.
note() {
  python3 - "$1" <<'PY'
import sys
names = {"C": 0, "C#": 1, "D": 2, "D#": 3, "E": 4, "F": 5, "F#": 6, "G": 7, "G#": 8, "A": 9, "A#": 10, "B": 11}
n = sys.argv[1]
semitone = names[n[:-1]] + 12 * (int(n[-1]) + 1)
print("%.2f" % (440 * 2 ** ((semitone - 69) / 12)))
PY
}

# silence OUT SECONDS
silence() { sox -r $SOUNDKIT_RATE -c 1 -n "$1" trim 0 "$2"; }

# tone OUT SECONDS WAVE FREQ [ATTACK] — one synthesised note (WAVE: sine, triangle, pluck,
# square, sawtooth; FREQ may be a sweep like 400-900), faded in by ATTACK (default 5 ms)
# and out to silence by its end, so notes join without clicks.
tone() {
  local out=$1 seconds=$2 wave=$3 freq=$4 attack=${5:-0.005}
  sox -r $SOUNDKIT_RATE -c 1 -n "$out" synth "$seconds" "$wave" "$freq" fade q "$attack" "$seconds" "$(awk -v s="$seconds" 'BEGIN { print s * 0.7 }')"
}

# bell OUT SECONDS FREQ — a soft bell: sine with a quiet octave and fifth above, fast decay.
bell() {
  local out=$1 seconds=$2 freq=$3
  sox -r $SOUNDKIT_RATE -n "$out" synth "$seconds" sine "$freq" sine "$(awk -v f="$freq" 'BEGIN { print f * 2 }')" \
    sine "$(awk -v f="$freq" 'BEGIN { print f * 3 }')" remix 1v0.7,2v0.2,3v0.08 fade q 0.003 "$seconds" "$seconds"
}

# join OUT IN... — plays the inputs one after the other.
join() { local out=$1; shift; sox "$@" "$out"; }

# mix OUT IN... — plays the inputs at the same time.
mix() { local out=$1; shift; if (($# == 1)); then cp "$1" "$out"; else sox -m "$@" "$out"; fi; }

# at OUT IN SECONDS — the input delayed by SECONDS (for mixing events at given times).
at() { sox "$2" "$1" pad "$3" 0; }

# noise OUT SECONDS COLOUR — white, pink or brown noise.
noise() { sox -r $SOUNDKIT_RATE -c 1 -n "$1" synth "$2" "${3:-pink}noise"; }

# speak OUT TEXT [RATE] [SHIFT_CENTS] — a warm, natural voice: festival with the HTS
# voice "slt" (a young woman's American English, the most natural voice Debian ships),
# spoken at RATE (1 = her own pace, 0.9 a little slower for small listeners), lifted by
# SHIFT_CENTS (a semitone or so brightens praise; more starts to sound processed), cleaned
# of rumble and vocoder fizz, with a little more body, and trimmed to the words.
speak() {
  local out=$1 text=$2 rate=${3:-1.0} cents=${4:-0}
  local raw
  raw=$(scratch "speak_$RANDOM.wav")
  printf '%s\n' "$text" | text2wave -o "$raw" -eval "(voice_cmu_us_slt_arctic_hts)" \
    -eval "(set! hts_engine_params (append hts_engine_params (list (list \"-r\" $rate))))"
  local lift=()
  [[ $cents != 0 ]] && lift=(pitch "$cents")
  sox "$raw" -r $SOUNDKIT_RATE -c 1 "$raw.shaped.wav" gain -3 "${lift[@]}" \
    highpass 90 lowpass 9000 equalizer 220 1.2q +2 \
    silence 1 0.01 0.3% reverse silence 1 0.01 0.3% reverse
  # the length is known again only in a second pass, after the silences are trimmed
  sox "$raw.shaped.wav" "$out" fade q 0.01 0 0.05 pad 0.03 0.05
}
