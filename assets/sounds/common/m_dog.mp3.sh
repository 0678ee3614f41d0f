# Two gentle little barks ("wuf wuf") of a small dog. A bark is a short rasp, not a tone:
# three slightly detuned voices (their beating blurs the harmonics) and breath chopped by
# the voice's own pulses, whose pitch leaps up in 25 ms and sinks, shaped by an open "ow"
# mouth (formants near 0.85 and 1.9 kHz) with nothing shrill above 3 kHz, since it repeats.
# max-seconds: 0.6
. "$(dirname "$0")/../../tools/soundkit.sh"

# glide OUT SECONDS FROM PEAK TO DETUNE — a sawtooth leaping from FROM to PEAK Hz in 25 ms,
# then sinking to TO Hz; every pitch scaled by DETUNE.
glide() {
  local out=$1 len=$2 rise=0.025
  local from peak to
  read -r from peak to < <(awk -v a="$3" -v b="$4" -v c="$5" -v d="$6" 'BEGIN { print a * d, b * d, c * d }')
  sox -r 44100 -c 1 -n "$(scratch up.wav)" synth "$rise" sawtooth "$from:$peak"
  sox -r 44100 -c 1 -n "$(scratch down.wav)" synth "$(awk -v l="$len" -v r="$rise" 'BEGIN { print l - r }')" sawtooth "$peak:$to"
  join "$out" "$(scratch up.wav)" "$(scratch down.wav)"
}

# bark OUT SECONDS FROM PEAK TO
bark() {
  local out=$1 len=$2
  glide "$(scratch v1.wav)" "$len" "$3" "$4" "$5" 1.0
  glide "$(scratch v2.wav)" "$len" "$3" "$4" "$5" 1.021
  glide "$(scratch v3.wav)" "$len" "$3" "$4" "$5" 0.984
  sox -m "$(scratch v1.wav)" "$(scratch v2.wav)" "$(scratch v3.wav)" "$(scratch voice.wav)" gain -6
  sox "$(scratch voice.wav)" "$(scratch rasp.wav)" synth pinknoise amod
  noise "$(scratch breath.wav)" "$len" white
  sox "$(scratch breath.wav)" "$(scratch puff.wav)" fade q 0.002 0.03 0.025
  sox -m -v 0.35 "$(scratch voice.wav)" -v 1.0 "$(scratch rasp.wav)" -v 0.25 "$(scratch puff.wav)" "$(scratch src.wav)"
  sox "$(scratch src.wav)" "$out" gain -16 bandpass 850 2.2q gain 6 equalizer 1900 2q +8 equalizer 3400 2q -8 \
    highpass 300 lowpass 3200 fade q 0.005 "$len" "$(awk -v l="$len" 'BEGIN { print l * 0.65 }')"
}

bark "$(scratch b1.wav)" 0.13 420 700 440
bark "$(scratch b2.wav)" 0.11 400 640 400
silence "$(scratch gap.wav)" 0.12
join "$(scratch both.wav)" "$(scratch b1.wav)" "$(scratch gap.wav)" "$(scratch b2.wav)"
sox "$(scratch both.wav)" "$1" reverb 15 50 20 pad 0 0.06
