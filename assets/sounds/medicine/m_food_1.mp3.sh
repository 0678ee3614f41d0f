# Praise while making the medicine: "Yummy!"
# level: voice
. "$(dirname "$0")/../../tools/soundkit.sh"
speak "$1" "Yummy!" 1.0 100
