# A heartbeat heard through the stethoscope: a soft low "lub-dub".
# max-seconds: 0.4
. "$(dirname "$0")/../../tools/soundkit.sh"
tone "$(scratch l.wav)" 0.09 sine 150-80 0.004
tone "$(scratch d.wav)" 0.08 sine 165-90 0.004
silence "$(scratch g.wav)" 0.07
join "$(scratch j.wav)" "$(scratch l.wav)" "$(scratch g.wav)" "$(scratch d.wav)"
sox "$(scratch j.wav)" "$1" gain -4 lowpass 900 pad 0 0.03
