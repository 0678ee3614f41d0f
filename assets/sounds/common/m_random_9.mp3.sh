# Praise voice: "Perfect!"
# level: voice
. "$(dirname "$0")/../../tools/soundkit.sh"
speak "$1" "Perfect!" 1.0 100
