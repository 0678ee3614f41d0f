# A shake of the mixing bowl: a short rattle of something swishing inside.
# max-seconds: 0.5
. "$(dirname "$0")/../../tools/soundkit.sh"
noise "$(scratch n.wav)" 0.36 pink
sox "$(scratch n.wav)" "$(scratch r.wav)" gain -8 bandpass 1500 1.2q tremolo 28 70
sox "$(scratch r.wav)" "$1" fade q 0.03 0.36 0.15
