# Shared by the packaging tests: a scratch folder removed at exit, failing with a message, and
# one short play of the game from a given program whose trace and screenshot can be compared
# with the build folder's program.

set -euo pipefail

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# play NAME PROGRAM [OPTION...]: plays the menus demo up to the spa, then draws the home screen, each in a
# fresh data folder and with an empty home, writing $scratch/NAME.trace and NAME.png. Fails
# when the program warns about anything (a missing picture, sound or font).
play() {
  local name=$1 program=$2
  shift 2
  local home=$scratch/$name.home
  mkdir -p "$scratch/$name.data" "$scratch/$name.shotdata" "$home"
  HOME=$home XDG_DATA_HOME= "$program" "$@" --headless --script "$source_dir/demo/menus_to_spa.txt" \
    --data-dir "$scratch/$name.data" --trace "$scratch/$name.trace" 2>"$scratch/$name.err" ||
    fail "$program exited with $? ($(cat "$scratch/$name.err"))"
  printf 'at 4.5\nshot %s\nquit\n' "$scratch/$name.png" >"$scratch/$name.shot"
  HOME=$home XDG_DATA_HOME= "$program" "$@" --headless --script "$scratch/$name.shot" \
    --data-dir "$scratch/$name.shotdata" --trace /dev/null 2>>"$scratch/$name.err" ||
    fail "$program exited with $? ($(cat "$scratch/$name.err"))"
  if grep -q '^\[warning\]' "$scratch/$name.err"; then fail "$program warned: $(cat "$scratch/$name.err")"; fi
  grep -q '"scene":"Scene_Spa"' "$scratch/$name.trace" || fail "$program did not reach the spa"
  [[ -s $scratch/$name.png ]] || fail "$program drew no screenshot"
  [[ -z $(ls -A "$home") ]] || fail "$program wrote into the home folder: $(ls -A "$home")"
}

# same_play NAME_A NAME_B: the two plays gave the same trace and the same screenshot.
same_play() {
  cmp -s "$scratch/$1.trace" "$scratch/$2.trace" ||
    fail "traces differ: $(diff "$scratch/$1.trace" "$scratch/$2.trace" | head -5)"
  cmp -s "$scratch/$1.png" "$scratch/$2.png" || fail "screenshots differ"
}
