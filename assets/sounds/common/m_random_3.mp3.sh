# Praise voice: "Wow!"
# level: voice
. "$(dirname "$0")/../../tools/soundkit.sh"
speak "$1" "Wow!" 1.0 100
