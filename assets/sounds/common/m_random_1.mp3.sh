# Praise voice: "Great!"
# level: voice
. "$(dirname "$0")/../../tools/soundkit.sh"
speak "$1" "Great!" 1.0 100
