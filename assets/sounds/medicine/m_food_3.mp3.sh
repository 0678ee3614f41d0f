# Praise while making the medicine: "Good boy!"
# level: voice
. "$(dirname "$0")/../../tools/soundkit.sh"
speak "$1" "Good boy!" 1.0 100
