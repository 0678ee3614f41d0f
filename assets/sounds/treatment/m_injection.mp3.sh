# A quick gentle "fwip" of the injection, more a toy than a needle.
# max-seconds: 0.4
. "$(dirname "$0")/../../tools/soundkit.sh"
tone "$(scratch s.wav)" 0.14 sine 700-1300 0.01
noise "$(scratch n.wav)" 0.14 pink
sox "$(scratch n.wav)" "$(scratch a.wav)" gain -10 bandpass 1800 1q fade q 0.01 0.14 0.1
mix "$(scratch m.wav)" "$(scratch s.wav)" "$(scratch a.wav)"
sox "$(scratch m.wav)" "$1" lowpass 4000 pad 0 0.03
