# The activity choice asks: "What shall we do today?"
# level: voice
. "$(dirname "$0")/../../tools/soundkit.sh"
speak "$1" "What shall we do today?" 60 130 150
