# Story card of the dressing up: "Let's dress up our puppy! Pick a crown, glasses and shoes!"
# level: voice
. "$(dirname "$0")/../../tools/soundkit.sh"
speak "$1" "Let's dress up our puppy! Pick a crown, glasses and shoes!" 0.9 0
