# One "pssht" of the spray bottle.
# max-seconds: 0.5
. "$(dirname "$0")/../../tools/soundkit.sh"
noise "$(scratch n.wav)" 0.32 white
sox "$(scratch n.wav)" "$1" gain -6 highpass 2800 lowpass 9000 fade q 0.015 0.32 0.18
