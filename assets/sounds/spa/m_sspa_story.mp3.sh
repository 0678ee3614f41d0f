# Story card of the spa bath: "Our puppy is all dirty! Let's give him a bath!"
# level: voice
. "$(dirname "$0")/../../tools/soundkit.sh"
speak "$1" "Our puppy is all dirty! Let's give him a bath!" 0.9 0
