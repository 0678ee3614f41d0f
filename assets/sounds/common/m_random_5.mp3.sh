# Praise voice: "Yay!"
# level: voice
. "$(dirname "$0")/../../tools/soundkit.sh"
speak "$1" "Yay!" 1.0 100
