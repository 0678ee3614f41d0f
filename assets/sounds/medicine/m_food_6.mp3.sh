# Praise while making the medicine: "Great job!"
# level: voice
. "$(dirname "$0")/../../tools/soundkit.sh"
speak "$1" "Great job!" 1.0 100
