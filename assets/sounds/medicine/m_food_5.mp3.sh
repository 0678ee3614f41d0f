# Praise while making the medicine: "You did it!"
# level: voice
. "$(dirname "$0")/../../tools/soundkit.sh"
speak "$1" "You did it!" 1.0 100
