# Praise voice: "Awesome!"
# level: voice
. "$(dirname "$0")/../../tools/soundkit.sh"
speak "$1" "Awesome!" 1.0 100
