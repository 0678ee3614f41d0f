# Praise voice: "Amazing!"
# level: voice
. "$(dirname "$0")/../../tools/soundkit.sh"
speak "$1" "Amazing!" 1.0 100
