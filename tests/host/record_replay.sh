# Record and replay: three short sessions are played in real windows under Xvfb with xdotool
# (the check-up's first ear and the cotton bud, the spa up to a rubbed-clean spot, a food
# dragged to the mouth and the back key), each recorded with --record and traced with --trace;
# each recording is then replayed headless and must give the same trace.
#   bash record_replay.sh PROGRAM
# The live trace has two lines a replay cannot have: the window host's note of its renderer
# and the exit of closing the window; they are left out of the comparison.
set -euo pipefail
program=$(realpath "$1")
mode=${2:-all}
if [[ $mode == session ]]; then
  scratch=$5  # the whole run's, kept by it
else
  scratch=$(mktemp -d)
fi
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  if [[ $mode != session && -z ${PUPCARE_KEEP_SCRATCH:-} ]]; then rm -rf "$scratch"; fi
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# ---- one session in a window ------------------------------------------------------------

# Waits until the live trace has at least N lines matching PATTERN (at most 60 s).
wait_for() {
  local pattern=$1 count=${2:-1}
  for _ in $(seq 600); do
    [[ $(grep -c -- "$pattern" "$trace" 2>/dev/null || true) -ge $count ]] && return 0
    sleep 0.1
  done
  fail "$name: the game never showed $pattern ($count times): $(tail -3 "$trace")"
}

# A design point (origin bottom left, 1096 x 640) as a point in the window.
at_point() { awk -v x="$1" -v y="$2" -v w="$width" -v h="$height" 'BEGIN { printf "%d %d", x * w / 1096, (640 - y) * h / 640 }'; }
move_to() { xdotool mousemove --window "$window" $(at_point "$1" "$2"); }
tap() {
  move_to "$1" "$2"
  xdotool mousedown 1 sleep 0.05 mouseup 1
}
# drag X1 Y1 X2 Y2: pressed at the first point, moved there in 20 steps, released.
drag() {
  local steps=() i
  for i in $(seq 20); do
    steps+=(mousemove --window "$window" $(at_point $(awk -v a="$1" -v b="$3" -v c="$2" -v d="$4" -v i="$i" \
      'BEGIN { printf "%f %f", a + (b - a) * i / 20, c + (d - c) * i / 20 }')) sleep 0.03)
  done
  move_to "$1" "$2"
  xdotool mousedown 1 "${steps[@]}" mouseup 1
}
# rub X Y N: N small moves back and forth over one point with the button held (already down).
rub() {
  local moves=() i
  for i in $(seq "$3"); do moves+=(mousemove --window "$window" $(at_point $(($1 + i % 2)) "$2") sleep 0.02); done
  xdotool "${moves[@]}"
}

# until PATTERN COUNT COMMAND...: runs the command (a tap or a drag) until the live trace shows
# PATTERN COUNT times, trying again while the screen is not ready for it yet (a busy machine
# runs the game a little behind the wall clock). Every try is recorded and replayed alike.
until_seen() {
  local pattern=$1 count=$2
  shift 2
  for _ in $(seq 10); do
    "$@"
    for _ in $(seq 50); do
      [[ $(grep -c -- "$pattern" "$trace" || true) -ge $count ]] && return 0
      sleep 0.1
    done
  done
  fail "$name: $* never led to $pattern ($count times)"
}

play_treatment() {
  wait_for '"m_dog.mp3"'
  sleep 5.5                 # the arrow points at the first ear at 7.5 s
  until_seen '"scene":"Scene_EarCleaning"' 1 tap 348 420
  sleep 3                   # the cotton bud hops onto its shelf
  move_to 98 455
  xdotool mousedown 1
  move_to 300 200
  rub 458 120 40
  xdotool mouseup 1
  sleep 0.5
}

play_spa() {
  wait_for '"m_btn.mp3"' 7  # the tool bar's six buttons are in
  until_seen '"m_wrong.mp3"' 1 tap 98 542  # the magnifier opens the zoom lens on three germs
  sleep 1.5
  local germ=0 point
  for point in "473 320" "608 190" "778 220"; do
    germ=$((germ + 1))
    until_seen '"m_sparking.mp3"' "$germ" drag 98 542 $point  # the spray, onto each germ in turn
    sleep 1.5
  done
  move_to 98 455            # the paint brush, rubbed over the first spot until it is clean
  xdotool mousedown 1
  move_to 300 380
  rub 488 320 130
  xdotool mouseup 1
  wait_for '"m_sparking.mp3"' 4
  sleep 1
}

play_food() {
  wait_for '"m_wrong.mp3"'  # the puppy wishes for the fish
  sleep 0.5
  until_seen '"m_eat.mp3"' 1 drag 988 570 548 220
  sleep 2
  xdotool windowfocus --sync "$window" key Escape
  wait_for '"scene":"Scene_Home"'
  sleep 0.5
}

# session NAME SCENE: runs in its own Xvfb; writes NAME.record and NAME.live.
session() {
  name=$1
  local scene=$2 dir=$scratch/$1
  mkdir -p "$dir/data"
  trace=$dir/live.trace
  # Stored values the session starts from, so that the recording must carry them.
  printf 'set-int coin 340\nset-bool Video_Watched true\nquit\n' >"$dir/seed.txt"
  "$program" --headless --script "$dir/seed.txt" --data-dir "$dir/data" --trace /dev/null 2>/dev/null

  Xvfb -displayfd 5 -screen 0 1280x800x24 -nolisten tcp 5>"$dir/display" 2>"$dir/xvfb.log" &
  pids+=($!)
  for _ in $(seq 100); do [[ -s $dir/display ]] && break; sleep 0.1; done
  export DISPLAY=:$(head -1 "$dir/display")
  SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$program" --scene "$scene" --data-dir "$dir/data" --record "$dir/record.txt" \
    --trace "$trace" 2>"$dir/err" &
  local game=$!
  pids+=($game)
  window=$(xdotool search --sync --onlyvisible --name '^Pup Care$' | head -1)
  eval "$(xdotool getwindowgeometry --shell "$window")"
  width=$WIDTH height=$HEIGHT
  "play_$name"
  kill -TERM "$game"
  wait "$game" || fail "$name: the game exited with $? ($(cat "$dir/err"))"
}

# ---- the comparison -------------------------------------------------------------------------

compare() {
  local name=$1 dir=$scratch/$1
  [[ -s $dir/record.txt ]] || fail "$name: no recording"
  tail -1 "$dir/record.txt" | grep -qx quit || fail "$name: the recording does not end in quit"
  grep -q '^set-int coin 340$' "$dir/record.txt" || fail "$name: the recording misses the stored coins"
  grep -q '^scene ' "$dir/record.txt" || fail "$name: the recording misses the starting screen"
  for command in down move up; do
    grep -q "^$command " "$dir/record.txt" || fail "$name: the recording has no $command"
  done
  mkdir -p "$dir/replay-data"
  "$program" --headless --script "$dir/record.txt" --data-dir "$dir/replay-data" --trace "$dir/replay.trace" \
    2>"$dir/replay.err" || fail "$name: the replay failed: $(cat "$dir/replay.err")"
  grep -v '"tag":"window"' "$dir/live.trace" | sed '${/"ev":"exit"/d}' >"$dir/live.compared"
  if ! cmp -s "$dir/live.compared" "$dir/replay.trace"; then
    diff "$dir/live.compared" "$dir/replay.trace" | head -20 >&2
    fail "$name: the replay's trace differs from the window's"
  fi
  echo "$name: $(grep -c '' "$dir/record.txt") recorded lines replayed to the same $(grep -c '' "$dir/replay.trace") trace lines"
}

if [[ $mode == session ]]; then
  session "$3" "$4"
  exit 0
fi
for s in "treatment Scene_Treatment" "spa Scene_Spa" "food Scene_Food"; do
  bash "$0" "$program" session $s "$scratch" >"$scratch/${s%% *}.out" 2>&1 &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
pids=()
if [[ $status != 0 ]]; then
  cat "$scratch"/*.out >&2
  fail "a window session failed"
fi
for s in treatment spa food; do compare "$s"; done
