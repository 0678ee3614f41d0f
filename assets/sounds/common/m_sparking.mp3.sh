# A twinkle of four little bells going up (sparkles bursting).
# max-seconds: 0.4
. "$(dirname "$0")/../../tools/soundkit.sh"
i=0
for n in C6 E6 G6 C7; do
  bell "$(scratch n$i.wav)" 0.18 "$(note $n)"
  at "$(scratch d$i.wav)" "$(scratch n$i.wav)" "$(awk -v i=$i 'BEGIN { print i * 0.04 }')"
  i=$((i + 1))
done
mix "$(scratch m.wav)" "$(scratch d0.wav)" "$(scratch d1.wav)" "$(scratch d2.wav)" "$(scratch d3.wav)"
sox "$(scratch m.wav)" "$1" lowpass 7000 trim 0 0.32 fade q 0 0.32 0.08
