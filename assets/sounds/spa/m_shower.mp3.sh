# Running shower water with a few drops plinking.
# max-seconds: 1.0
. "$(dirname "$0")/../../tools/soundkit.sh"
noise "$(scratch a.wav)" 0.85 brown
noise "$(scratch b.wav)" 0.85 white
sox -m -v 0.7 "$(scratch a.wav)" -v 0.3 "$(scratch b.wav)" "$(scratch w.wav)" gain -8 highpass 300 lowpass 4500 tremolo 19 25
i=0
for t in 0.12 0.37 0.58; do
  tone "$(scratch d$i.wav)" 0.05 sine 900-2100 0.002
  at "$(scratch p$i.wav)" "$(scratch d$i.wav)" $t
  i=$((i + 1))
done
sox -m -v 1 "$(scratch w.wav)" -v 0.25 "$(scratch p0.wav)" -v 0.25 "$(scratch p1.wav)" -v 0.25 "$(scratch p2.wav)" "$(scratch m.wav)"
sox "$(scratch m.wav)" "$1" fade q 0.08 0.85 0.25
