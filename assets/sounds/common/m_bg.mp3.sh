# The gentle background tune: 8 bars at 83 beats a minute (23.04 s), C - G - Am - F twice,
# a plucked melody over soft pad chords and a round bass. It loops without a click:
# every length is a whole number of samples, the tune ends on a rest with the last chord
# faded out, and the room echo is taken from the second of two copies played back to back,
# so the echo that rings over the loop point is the one the end leaves behind.
# level: music
. "$(dirname "$0")/../../tools/soundkit.sh"
OUT=$1

EIGHTH=15876   # samples of an eighth note: 0.36 s at 44.1 kHz
BAR=$((EIGHTH * 8))

# note_file OUT NOTE EIGHTHS WAVE — one note lasting a whole number of eighths ("R" is a rest).
note_file() {
  local out=$1 name=$2 eighths=$3 wave=$4 samples=$(($3 * EIGHTH))
  if [[ $name == R ]]; then
    sox -r 44100 -c 1 -n "$out" trim 0 "${samples}s"
    return
  fi
  local freq
  freq=$(note "$name")
  case $wave in
    melody)
      sox -r 44100 -n "$out" synth "${samples}s" pluck "$freq" sine "$(awk -v f="$freq" 'BEGIN { print f * 2 }')" \
        remix 1v0.8,2v0.12 fade q 0.008 "${samples}s" 0.08 ;;
    bass)
      sox -r 44100 -c 1 -n "$out" synth "${samples}s" triangle "$freq" lowpass 600 fade q 0.01 "${samples}s" 0.12 ;;
  esac
}

# track OUT WAVE "NOTE:EIGHTHS ..." — notes played one after the other.
track() {
  local out=$1 wave=$2 i=0 parts=() item
  for item in $3; do
    note_file "$(scratch "$wave$i.wav")" "${item%%:*}" "${item##*:}" "$wave"
    parts+=("$(scratch "$wave$i.wav")")
    i=$((i + 1))
  done
  sox "${parts[@]}" "$out"
}

track "$(scratch melody.wav)" melody "
  E5:1 D5:1 C5:2 G4:2 E4:2   D5:1 E5:1 D5:2 B4:2 G4:2
  C5:1 D5:1 E5:2 A4:2 C5:2   A4:2 G4:2 F4:2 A4:2
  E5:1 G5:1 E5:2 C5:2 G4:2   D5:1 E5:1 D5:2 B4:2 D5:2
  C5:2 A4:2 F4:1 G4:1 A4:2   G4:2 E4:2 C4:2 R:2"
track "$(scratch bass.wav)" bass "
  C3:4 G2:4  G2:4 D3:4  A2:4 E3:4  F2:4 C3:4
  C3:4 G2:4  G2:4 D3:4  F2:4 C3:4  C3:6 R:2"

# pad: one soft chord per bar, swelling in and out so each bar starts and ends quietly
i=0
for chord in "C4 E4 G4" "G3 B3 D4" "A3 C4 E4" "F3 A3 C4" "C4 E4 G4" "G3 B3 D4" "F3 A3 C4" "C4 E4 G4"; do
  read -r low mid high <<<"$chord"
  sox -r 44100 -n "$(scratch pad$i.wav)" synth "${BAR}s" sine "$(note $low)" sine "$(note $mid)" sine "$(note $high)" \
    remix 1v0.33,2v0.33,3v0.33 tremolo 0.5 15 fade h 0.5 "${BAR}s" 0.9
  i=$((i + 1))
done
sox $(for j in 0 1 2 3 4 5 6 7; do echo "$(scratch pad$j.wav)"; done) "$(scratch pad.wav)"

sox -m -v 0.55 "$(scratch melody.wav)" -v 0.4 "$(scratch bass.wav)" -v 0.22 "$(scratch pad.wav)" "$(scratch loop.wav)"
LOOP=$((BAR * 8))
sox "$(scratch loop.wav)" "$(scratch loop.wav)" "$(scratch twice.wav)"
sox "$(scratch twice.wav)" "$OUT" gain -8 sinc -4500 reverb 25 50 45 trim "${LOOP}s" "${LOOP}s"
