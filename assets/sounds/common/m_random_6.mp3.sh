# Praise voice: "Good job!"
# level: voice
. "$(dirname "$0")/../../tools/soundkit.sh"
speak "$1" "Good job!" 1.0 100
