# Praise voice: "Amazing!"
# level: voice
. "$(dirname "$0")/../../tools/soundkit.sh"
speak "$1" "Amazing!" 70 150 250
