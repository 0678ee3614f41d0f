# Two gulps: "glug glug".
# max-seconds: 0.6
. "$(dirname "$0")/../../tools/soundkit.sh"
gulp() { tone "$1" 0.12 sine 260-140 0.01; }
gulp "$(scratch a.wav)"
gulp "$(scratch b.wav)"
silence "$(scratch g.wav)" 0.1
join "$(scratch j.wav)" "$(scratch a.wav)" "$(scratch g.wav)" "$(scratch b.wav)"
sox "$(scratch j.wav)" "$1" gain -4 lowpass 1200 pad 0 0.04
