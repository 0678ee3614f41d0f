# Praise while making the medicine: "Nice!"
# level: voice
. "$(dirname "$0")/../../tools/soundkit.sh"
speak "$1" "Nice!" 1.0 100
