# Praise voice: "Super!"
# level: voice
. "$(dirname "$0")/../../tools/soundkit.sh"
speak "$1" "Super!" 1.0 100
