# The activity choice asks: "What do you want to play?"
# level: voice
. "$(dirname "$0")/../../tools/soundkit.sh"
speak "$1" "What do you want to play?" 0.92 0
