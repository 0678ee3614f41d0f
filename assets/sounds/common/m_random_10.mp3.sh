# Praise voice: "Hooray!"
# level: voice
. "$(dirname "$0")/../../tools/soundkit.sh"
speak "$1" "Hooray!" 70 150 250
