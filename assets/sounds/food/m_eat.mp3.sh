# A munchy bite: two crunches over a soft chomp.
# max-seconds: 0.4
. "$(dirname "$0")/../../tools/soundkit.sh"
crunch() { noise "$(scratch c.wav)" 0.07 white; sox "$(scratch c.wav)" "$1" gain -8 bandpass 1700 1.5q fade q 0.003 0.07 0.05; }
crunch "$(scratch c1.wav)"
crunch "$(scratch c2.wav)"
silence "$(scratch g.wav)" 0.05
join "$(scratch cr.wav)" "$(scratch c1.wav)" "$(scratch g.wav)" "$(scratch c2.wav)"
tone "$(scratch t.wav)" 0.1 sine 180-90 0.004
mix "$1" "$(scratch cr.wav)" "$(scratch t.wav)"
