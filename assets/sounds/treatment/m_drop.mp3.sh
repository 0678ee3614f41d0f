# A single drop: "plip".
# max-seconds: 0.3
. "$(dirname "$0")/../../tools/soundkit.sh"
tone "$(scratch a.wav)" 0.08 sine 550-1700 0.002
sox "$(scratch a.wav)" "$1" lowpass 5000 pad 0 0.05
