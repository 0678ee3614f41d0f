# Praise voice: "Well done!"
# level: voice
. "$(dirname "$0")/../../tools/soundkit.sh"
speak "$1" "Well done!" 1.0 100
