# A bubbly rising pop when something pops up.
# max-seconds: 0.4
. "$(dirname "$0")/../../tools/soundkit.sh"
tone "$(scratch a.wav)" 0.12 sine 260-900 0.003
tone "$(scratch b.wav)" 0.09 sine 900-1300 0.002
join "$(scratch c.wav)" "$(scratch a.wav)" "$(scratch b.wav)"
sox "$(scratch c.wav)" "$1" lowpass 3500 pad 0 0.05
