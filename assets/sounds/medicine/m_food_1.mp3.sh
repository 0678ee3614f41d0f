# Praise while making the medicine: "Yummy!"
# level: voice
. "$(dirname "$0")/../../tools/soundkit.sh"
speak "$1" "Yummy!" 70 150 250
