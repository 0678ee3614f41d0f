# The background tune under every screen: 16 bars at 100 beats a minute (38.4 s) in F major,
# built as A A' B A'' so a whole session does not wear it thin:
#   A   (bars 1-4)   F Dm Bb C    music-box melody over a soft pad and a round bass
#   A'  (bars 5-8)   F Dm Bb C    the melody climbs higher; a plucked guitar and a shaker join
#   B   (bars 9-12)  Bb F Gm C    a breathy flute sings long notes over a walking bass
#   A'' (bars 13-16) F Dm Bb C    the music box again with guitar and little bells; the last
#                                 bar rests on C, so the loop's return to F resolves it
# It loops without a gap or click: every note lasts a whole number of samples and fades to
# zero inside its own slot, and the room echo is taken from the second of two copies played
# back to back, so the echo ringing over the loop point is the one the end leaves behind.
# level: music
. "$(dirname "$0")/../../tools/soundkit.sh"
OUT=$1

EIGHTH=13230   # samples of an eighth note: 0.3 s at 44.1 kHz
BAR=$((EIGHTH * 8))
LOOP=$((BAR * 16))

# freq NOTE — Hz of a note name (C4 = 261.63; flats as Bb3), without a process per call
freq() {
  awk -v n="$1" 'BEGIN {
    split("C C# D D# E F F# G G# A A# B", names, " ")
    for (i = 1; i <= 12; i++) semis[names[i]] = i - 1
    semis["Db"] = 1; semis["Eb"] = 3; semis["Gb"] = 6; semis["Ab"] = 8; semis["Bb"] = 10
    name = substr(n, 1, length(n) - 1); octave = substr(n, length(n))
    printf "%.2f", 440 * 2 ^ ((semis[name] + 12 * (octave + 1) - 69) / 12) }'
}

# voice OUT WAVE NOTE SAMPLES — one note of an instrument, silent at both ends of its slot.
voice() {
  local out=$1 wave=$2 name=$3 n=$4
  if [[ $name == R ]]; then
    sox -r 44100 -c 1 -n "$out" trim 0 "${n}s"
    return
  fi
  local f
  f=$(freq "$name")
  case $wave in
    musicbox) # a struck metal tine: the tone, a quiet octave and a bright glint, dying away
      sox -r 44100 -n "$out" synth "${n}s" sine "$f" sine "$(awk -v f="$f" 'BEGIN { print f * 2 }')" \
        sine "$(awk -v f="$f" 'BEGIN { print f * 4.01 }')" remix 1v0.62,2v0.16,3v0.05 \
        fade l 0.004 "${n}s" "$((n - 200))s" ;;
    flute) # a soft breathy flute: slow to speak, a slight waver
      sox -r 44100 -n "$out" synth "${n}s" sine "$f" sine "$(awk -v f="$f" 'BEGIN { print f * 2 }')" pinknoise \
        remix 1v0.7,2v0.1,3v0.015 lowpass 3000 tremolo 5 10 fade h 0.06 "${n}s" 0.09 ;;
    guitar) # plucked nylon string, warm and short
      sox -r 44100 -c 1 -n "$out" synth "${n}s" pluck "$f" lowpass 2400 fade q 0.004 "${n}s" 0.06 ;;
    bass) # round and low
      sox -r 44100 -n "$out" synth "${n}s" sine "$f" triangle "$f" remix 1v0.6,2v0.4 lowpass 500 \
        fade q 0.012 "${n}s" 0.12 ;;
  esac
}

# track OUT WAVE "NOTE:EIGHTHS ..." — notes played one after the other
track() {
  local out=$1 wave=$2 i=0 parts=() item
  for item in $3; do
    voice "$(scratch "$wave$i.wav")" "$wave" "${item%%:*}" $((${item##*:} * EIGHTH))
    parts+=("$(scratch "$wave$i.wav")")
    i=$((i + 1))
  done
  sox "${parts[@]}" "$out"
}

# the melody in two colours: music box in the A sections, flute in B (rests in the other's place)
track "$(scratch box.wav)" musicbox "
  C5:2 A4:1 C5:1 F5:2 E5:1 D5:1   D5:3 C5:1 A4:2 F4:2   D5:2 F5:2 D5:1 C5:1 Bb4:2   A4:1 Bb4:1 C5:2 G4:2 R:2
  C5:2 A4:1 C5:1 F5:2 G5:1 A5:1   F5:3 E5:1 D5:2 A4:2   Bb4:1 D5:1 F5:2 E5:1 D5:1 C5:2   E5:2 D5:1 E5:1 C5:2 R:2
  R:32
  C5:2 A4:1 C5:1 F5:2 E5:1 D5:1   D5:2 F5:2 A5:2 F5:2   G5:2 F5:2 D5:2 Bb4:2   C5:3 D5:1 E5:2 R:2"
track "$(scratch flute.wav)" flute "
  R:64
  D5:4 F5:4   C5:4 A4:2 C5:2   Bb4:3 A4:1 G4:2 Bb4:2   A4:2 G4:2 E4:2 G4:2
  R:32"

# guitar: broken chords on eighths in A' and A'', resting in A and B
arpeggio() { # root third fifth octave -> one bar
  echo "$1:1 $3:1 $4:1 $3:1 $2:1 $3:1 $4:1 $3:1"
}
track "$(scratch guitar.wav)" guitar "
  R:32
  $(arpeggio F3 A3 C4 F4) $(arpeggio D3 F3 A3 D4) $(arpeggio Bb2 D3 F3 Bb3) $(arpeggio C3 E3 G3 C4)
  R:32
  $(arpeggio F3 A3 C4 F4) $(arpeggio D3 F3 A3 D4) $(arpeggio Bb2 D3 F3 Bb3) $(arpeggio C3 E3 G3 C4)"

# bass: root and fifth in half notes; walking quarters under the flute
track "$(scratch bass.wav)" bass "
  F2:4 C3:4  D2:4 A2:4  Bb1:4 F2:4  C2:4 G2:4
  F2:4 C3:4  D2:4 A2:4  Bb1:4 F2:4  C2:4 G2:4
  Bb1:2 D2:2 F2:2 A2:2  F2:2 A2:2 C3:2 A2:2  G2:2 Bb2:2 D3:2 Bb2:2  C2:2 E2:2 G2:2 E2:2
  F2:4 C3:4  D2:4 A2:4  Bb1:4 F2:4  C2:4 G2:4"

# pad: one soft chord per bar, slightly detuned pairs of triangles, breathing in and out
i=0
for chord in "A3 C4 F4" "A3 D4 F4" "Bb3 D4 F4" "G3 C4 E4" "A3 C4 F4" "A3 D4 F4" "Bb3 D4 F4" "G3 C4 E4" \
  "Bb3 D4 F4" "A3 C4 F4" "G3 Bb3 D4" "G3 C4 E4" "A3 C4 F4" "A3 D4 F4" "Bb3 D4 F4" "G3 C4 E4"; do
  read -r low mid high <<<"$chord"
  args=()
  for n in $low $mid $high; do
    f=$(freq "$n")
    args+=(triangle "$f" triangle "$(awk -v f="$f" 'BEGIN { print f * 1.004 }')")
  done
  sox -r 44100 -n "$(scratch pad$i.wav)" synth "${BAR}s" "${args[@]}" remix 1-6 lowpass 1400 \
    fade h 0.6 "${BAR}s" 0.8
  i=$((i + 1))
done
sox $(for j in $(seq 0 15); do echo "$(scratch pad$j.wav)"; done) "$(scratch pad.wav)" chorus 0.6 0.8 45 0.3 0.25 2 -s

# shaker on the off-beats in A', B and A'' (a soft tick of high noise)
sox -r 44100 -c 1 -n "$(scratch tick.wav)" synth "$((EIGHTH / 4))s" whitenoise gain -6 highpass 6000 lowpass 11000 \
  fade q 0.002 "$((EIGHTH / 4))s" 0.06
sox "$(scratch tick.wav)" "$(scratch tick_slot.wav)" pad "${EIGHTH}s" "$((EIGHTH - EIGHTH / 4))s"
sox -r 44100 -c 1 -n "$(scratch rest_bar.wav)" trim 0 "${BAR}s"
sox $(for _ in 1 2 3 4; do echo "$(scratch tick_slot.wav)"; done) "$(scratch shaker_bar.wav)"
sox $(for _ in 1 2 3 4; do echo "$(scratch rest_bar.wav)"; done) \
  $(for _ in $(seq 1 12); do echo "$(scratch shaker_bar.wav)"; done) "$(scratch shaker.wav)"

# little bells answering the melody at the ends of A'' phrases (bars 14 and 16)
bell "$(scratch bell1.wav)" 0.6 "$(freq A5)"
bell "$(scratch bell2.wav)" 0.6 "$(freq C6)"
bell "$(scratch bell3.wav)" 1.2 "$(freq F6)"
sox "$(scratch bell1.wav)" "$(scratch b1.wav)" pad "$((BAR * 13 + EIGHTH * 6))s"
sox "$(scratch bell2.wav)" "$(scratch b2.wav)" pad "$((BAR * 15 + EIGHTH * 5))s"
sox "$(scratch bell3.wav)" "$(scratch b3.wav)" pad "$((BAR * 15 + EIGHTH * 6))s" trim 0 "$((BAR * 16))s" fade q 0 "$((BAR * 16))s" 0.05
sox -m "$(scratch b1.wav)" "$(scratch b2.wav)" "$(scratch b3.wav)" "$(scratch bells.wav)" pad 0 1

sox -m -v 0.5 "$(scratch box.wav)" -v 0.42 "$(scratch flute.wav)" -v 0.22 "$(scratch guitar.wav)" \
  -v 0.42 "$(scratch bass.wav)" -v 0.2 "$(scratch pad.wav)" -v 0.1 "$(scratch shaker.wav)" \
  -v 0.12 "$(scratch bells.wav)" "$(scratch mixed.wav)"
sox "$(scratch mixed.wav)" "$(scratch loop.wav)" trim 0 "${LOOP}s"
sox "$(scratch loop.wav)" "$(scratch loop.wav)" "$(scratch twice.wav)"
sox "$(scratch twice.wav)" "$OUT" gain -8 equalizer 3500 1q -2 reverb 30 50 55 trim "${LOOP}s" "${LOOP}s"
