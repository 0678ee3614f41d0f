# A soft "uh-oh": two gentle notes falling, not a buzzer.
# max-seconds: 0.4
. "$(dirname "$0")/../../tools/soundkit.sh"
tone "$(scratch a.wav)" 0.13 triangle "$(note E4)" 0.01
tone "$(scratch b.wav)" 0.18 triangle "$(note C4)-$(note B3)" 0.01
silence "$(scratch g.wav)" 0.02
join "$(scratch c.wav)" "$(scratch a.wav)" "$(scratch g.wav)" "$(scratch b.wav)"
sox "$(scratch c.wav)" "$1" lowpass 2500 tremolo 7 20
