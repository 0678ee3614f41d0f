# The age choice asks: "How old are you?"
# level: voice
. "$(dirname "$0")/../../tools/soundkit.sh"
speak "$1" "How old are you?" 0.92 0
