# Scrubbing: three quick brush strokes, "shh-shh-shh".
# max-seconds: 0.6
. "$(dirname "$0")/../../tools/soundkit.sh"
noise "$(scratch n.wav)" 0.45 pink
sox "$(scratch n.wav)" "$(scratch s.wav)" gain -8 bandpass 2600 0.9q tremolo 6.7 90
sox "$(scratch s.wav)" "$1" fade q 0.03 0.45 0.08
