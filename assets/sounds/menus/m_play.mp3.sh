# The play button: "Let's play!"
# level: voice
. "$(dirname "$0")/../../tools/soundkit.sh"
speak "$1" "Let's play!" 1.0 100
