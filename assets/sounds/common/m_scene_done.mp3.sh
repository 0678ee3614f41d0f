# A short happy fanfare when an activity is finished: G C E then a held G-C chord.
. "$(dirname "$0")/../../tools/soundkit.sh"
i=0
for played in "G4 0 0.16" "C5 0.14 0.16" "E5 0.28 0.16" "G5 0.42 0.9" "C5 0.42 0.9" "E5 0.42 0.9"; do
  read -r name start length <<<"$played"
  tone "$(scratch a$i.wav)" "$length" triangle "$(note $name)" 0.006
  tone "$(scratch b$i.wav)" "$length" sine "$(awk -v f="$(note $name)" 'BEGIN { print f * 2 }')" 0.006
  mix "$(scratch n$i.wav)" "$(scratch a$i.wav)" "$(scratch b$i.wav)"
  at "$(scratch d$i.wav)" "$(scratch n$i.wav)" "$start"
  i=$((i + 1))
done
mix "$(scratch m.wav)" $(for j in 0 1 2 3 4 5; do echo "$(scratch d$j.wav)"; done)
sox "$(scratch m.wav)" "$(scratch r.wav)" gain -6 lowpass 5000 reverb 20 50 40
# fading in a pass of its own: after reverb, sox misjudges the length a fade runs to
sox "$(scratch r.wav)" "$1" fade q 0 "$(sox --i -D "$(scratch r.wav)")" 0.2
