# A soft wooden tick for every button press.
# max-seconds: 0.4
. "$(dirname "$0")/../../tools/soundkit.sh"
tone "$(scratch a.wav)" 0.05 sine 1400-700 0.001
tone "$(scratch b.wav)" 0.07 triangle 700-500 0.001
mix "$(scratch c.wav)" "$(scratch a.wav)" "$(scratch b.wav)"
sox "$(scratch c.wav)" "$1" lowpass 4000 pad 0 0.03
