# Two friendly little barks ("wuf wuf"): a buzzy voice whose pitch jumps up and falls,
# shaped by a mouth-like resonance, with a breath of noise.
# max-seconds: 0.6
. "$(dirname "$0")/../../tools/soundkit.sh"
bark() { # bark OUT LENGTH
  local out=$1 len=$2
  sox -r 44100 -c 1 -n "$(scratch up.wav)" synth 0.025 sawtooth 420-760
  sox -r 44100 -c 1 -n "$(scratch down.wav)" synth "$len" sawtooth 760-380
  join "$(scratch voice.wav)" "$(scratch up.wav)" "$(scratch down.wav)"
  sox "$(scratch voice.wav)" "$(scratch voiced.wav)" vol 0.8
  noise "$(scratch breath.wav)" "$(sox --i -D "$(scratch voice.wav)")" pink
  sox -m "$(scratch voiced.wav)" -v 0.25 "$(scratch breath.wav)" "$(scratch raw.wav)"
  sox "$(scratch raw.wav)" "$out" gain -12 bandpass 1100 1.2q equalizer 650 1q +6 equalizer 2400 2q +3     lowpass 3800 fade q 0.008 0 "$(awk -v l="$len" 'BEGIN { print l * 0.75 }')"
}
bark "$(scratch b1.wav)" 0.11
bark "$(scratch b2.wav)" 0.14
silence "$(scratch gap.wav)" 0.09
join "$(scratch both.wav)" "$(scratch b1.wav)" "$(scratch gap.wav)" "$(scratch b2.wav)"
sox "$(scratch both.wav)" "$1" reverb 10 50 15 pad 0 0.03
