# Praise while making the medicine: "Tasty!"
# level: voice
. "$(dirname "$0")/../../tools/soundkit.sh"
speak "$1" "Tasty!" 1.0 100
