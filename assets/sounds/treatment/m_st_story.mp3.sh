# Story card of the doctor's check-up: "Our puppy feels poorly. Let's help him get better!"
# level: voice
. "$(dirname "$0")/../../tools/soundkit.sh"
speak "$1" "Our puppy feels poorly. Let's help him get better!" 55 128 120
