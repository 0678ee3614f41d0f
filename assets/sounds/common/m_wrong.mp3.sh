# A curious "hmm?": the puppy wondering what it wants (a wish pops up) or what the lens
# shows. A soft breath, then a closed-mouth hum that holds, dips a touch and rises at the
# end as a question does; never a falling "uh-oh", since it mostly asks, not scolds.
# max-seconds: 0.4
. "$(dirname "$0")/../../tools/soundkit.sh"
sox -r 44100 -n "$(scratch hum.wav)" synth 0.30 sine 330 sine 660 sine 990 remix 1v0.7,2v0.25,3v0.1
sox "$(scratch hum.wav)" "$(scratch bent.wav)" gain -6 bend 0.02,-60,0.08 0.03,+780,0.15
noise "$(scratch breath.wav)" 0.05 pink
sox "$(scratch breath.wav)" "$(scratch h.wav)" lowpass 1500 fade q 0.005 0.05 0.04 gain -14
sox "$(scratch bent.wav)" "$(scratch m.wav)" fade q 0.04 0.30 0.06 pad 0.02 0
mix "$(scratch hm.wav)" "$(scratch h.wav)" "$(scratch m.wav)"
sox "$(scratch hm.wav)" "$1" equalizer 260 1q +3 equalizer 2300 3q +3 lowpass 2200 tremolo 6 12 pad 0 0.02
