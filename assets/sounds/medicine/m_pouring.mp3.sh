# Milk or medicine pouring: a soft gurgling stream with bubbles.
. "$(dirname "$0")/../../tools/soundkit.sh"
noise "$(scratch n.wav)" 1.4 pink
sox "$(scratch n.wav)" "$(scratch s.wav)" gain -10 lowpass 1600 highpass 200 tremolo 9 35
i=0
parts=()
for t in 0.1 0.28 0.45 0.7 0.86 1.05 1.2; do
  tone "$(scratch b$i.wav)" 0.06 sine 350-900 0.004
  at "$(scratch p$i.wav)" "$(scratch b$i.wav)" $t
  parts+=(-v 0.22 "$(scratch p$i.wav)")
  i=$((i + 1))
done
sox -m -v 1 "$(scratch s.wav)" "${parts[@]}" "$(scratch m.wav)"
sox "$(scratch m.wav)" "$1" fade q 0.1 1.4 0.35
