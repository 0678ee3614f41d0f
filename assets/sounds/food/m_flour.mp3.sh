# Dry food pouring into the bowl: a pattering rattle of little pieces.
. "$(dirname "$0")/../../tools/soundkit.sh"
noise "$(scratch n.wav)" 1.2 white
sox "$(scratch n.wav)" "$(scratch r.wav)" gain -10 highpass 1800 lowpass 7000 tremolo 31 85 tremolo 7 40
sox "$(scratch r.wav)" "$1" fade q 0.06 1.2 0.3
