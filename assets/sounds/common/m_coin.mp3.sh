# The bright two-note "ding" of a coin.
# max-seconds: 0.4
. "$(dirname "$0")/../../tools/soundkit.sh"
bell "$(scratch a.wav)" 0.07 "$(note B5)"
bell "$(scratch b.wav)" 0.24 "$(note E6)"
join "$(scratch c.wav)" "$(scratch a.wav)" "$(scratch b.wav)"
sox "$(scratch c.wav)" "$1" lowpass 8000
