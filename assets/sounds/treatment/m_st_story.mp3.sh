# Story card of the doctor's check-up: "Oh no, our puppy is sick! Let's help him get better!"
# level: voice
. "$(dirname "$0")/../../tools/soundkit.sh"
speak "$1" "Oh no, our puppy is sick! Let's help him get better!" 0.9 0
