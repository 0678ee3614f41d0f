# A small "snip": a quick metal click with a short ring.
# max-seconds: 0.3
. "$(dirname "$0")/../../tools/soundkit.sh"
noise "$(scratch c.wav)" 0.018 white
sox "$(scratch c.wav)" "$(scratch click.wav)" gain -6 highpass 3000 fade q 0.001 0.018 0.012
bell "$(scratch r.wav)" 0.09 3300
mix "$(scratch s.wav)" "$(scratch click.wav)" "$(scratch r.wav)"
silence "$(scratch g.wav)" 0.04
join "$1" "$(scratch s.wav)" "$(scratch g.wav)" "$(scratch s.wav)"
