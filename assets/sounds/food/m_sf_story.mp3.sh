# Story card of the feeding: "Our puppy is hungry! Let's make some yummy food!"
# level: voice
. "$(dirname "$0")/../../tools/soundkit.sh"
speak "$1" "Our puppy is hungry! Let's make some yummy food!" 0.9 0
