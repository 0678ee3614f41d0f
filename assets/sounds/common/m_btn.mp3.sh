# A round "bloop" when a tool or button slides into place.
# max-seconds: 0.4
. "$(dirname "$0")/../../tools/soundkit.sh"
tone "$(scratch a.wav)" 0.16 sine 330-760 0.004
tone "$(scratch b.wav)" 0.16 triangle 165-380 0.004
mix "$(scratch c.wav)" "$(scratch a.wav)" "$(scratch b.wav)"
sox "$(scratch c.wav)" "$1" lowpass 3000 pad 0 0.04
