# Praise voice: "Hooray!"
# level: voice
. "$(dirname "$0")/../../tools/soundkit.sh"
speak "$1" "Hooray!" 1.0 100
