# Praise voice: "Yay!"
# level: voice
. "$(dirname "$0")/../../tools/soundkit.sh"
speak "$1" "Yay!" 70 150 250
