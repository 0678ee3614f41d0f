#!/usr/bin/env bash
# A monkey campaign: random play over many seeds, every screen and the launch
# in turn, on the sanitizer build, several runs at once. Each run is checked
# for crashes, sanitizer reports, hangs (the monkey's own watchdog and a wall
# clock limit here) and screens that back keys do not leave. Failing seeds
# are kept in OUT/failed with their scripts, which replay with
#   pupcare --headless --script OUT/failed/seed-N.txt [--scene NAME]
#
#   bash tools/monkey/campaign.sh                        # short: seeds 1-40
#   bash tools/monkey/campaign.sh --seeds 1-20000 --events 5000 --jobs "$(nproc)"
#
# Options: --monkey PATH (default build-test/pupcare_monkey; the replays use the
# pupcare beside it), --resources DIR (default the repo's), --seeds A-B,
# --events N per run, --jobs N, --out DIR, --timeout S per run. A long campaign
# is best run on copies of the two programs, so that a rebuild cannot pull them
# away mid-run.
# Exit status 0 when every run was clean.
set -uo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"

if [ "${1:-}" = "--one" ]; then
  # One run: --one MONKEY RESOURCES OUT EVENTS TIMEOUT SEED SCENE ("launch": from launch)
  monkey="$2" resources="$3" out="$4" events="$5" limit="$6" seed="$7" scene="$8"
  [ "$scene" = launch ] && scene=""
  work="$out/work/seed-$seed"
  args=(--seed "$seed" --events "$events" --script "$work.txt" --trace "$work.trace" --resources "$resources")
  [ -n "$scene" ] && args+=(--scene "$scene")
  timeout -k 5 "$limit" "$monkey" "${args[@]}" >"$work.out" 2>"$work.err"
  rc=$?
  kind=clean
  if [ $rc -eq 126 ] || [ $rc -eq 127 ]; then kind=nostart  # the program itself could not be run
  elif grep -qE 'Sanitizer|runtime error:' "$work.err"; then kind=sanitizer
  elif [ $rc -eq 124 ] || [ $rc -eq 137 ] || [ $rc -eq 4 ]; then kind=hang
  elif [ $rc -eq 3 ]; then kind=stuck
  elif [ $rc -ne 0 ]; then kind=crash
  elif [ $((seed % 10)) -eq 0 ]; then
    # Every tenth clean run is replayed by the game itself: the same script must give the same trace.
    replay=(--headless --script "$work.txt" --trace "$work.replay" --resources "$resources")
    [ -n "$scene" ] && replay+=(--scene "$scene")
    timeout -k 5 "$limit" "$(dirname "$monkey")/pupcare" "${replay[@]}" >/dev/null 2>>"$work.err" &&
      cmp -s "$work.trace" "$work.replay" || kind=replay
  fi
  rm -f "$work.trace" "$work.replay"
  played=$(sed -n 's/.* events=\([0-9]*\) .*/\1/p' "$work.out")
  if [ -z "$played" ]; then  # died before its summary: count the script's lines
    played=$(grep -vc '^#' "$work.txt" 2>/dev/null || echo 0)
  fi
  if [ $kind = clean ]; then
    rm -f "$work.txt" "$work.out" "$work.err"
  else
    mkdir -p "$out/failed"
    mv "$work.txt" "$out/failed/seed-$seed.txt"
    { echo "# $kind (exit status $rc) on ${scene:-the launch}"; cat "$work.out" "$work.err"; } >"$out/failed/seed-$seed.log"
    rm -f "$work.out" "$work.err"
  fi
  echo "$seed $kind $played ${scene:-launch}"
  exit 0
fi

monkey="$here/build-test/pupcare_monkey" resources="$here/resources"
seeds="1-40" events=600 jobs=4 out="$here/build-test/monkey" limit=300
while [ $# -gt 0 ]; do
  case "$1" in
    --monkey) monkey="$2" ;;
    --resources) resources="$2" ;;
    --seeds) seeds="$2" ;;
    --events) events="$2" ;;
    --jobs) jobs="$2" ;;
    --out) out="$2" ;;
    --timeout) limit="$2" ;;
    *) echo "campaign.sh: unknown option $1" >&2; exit 2 ;;
  esac
  shift 2
done
[ -x "$monkey" ] || { echo "campaign.sh: no monkey at $monkey (build with -DPUPCARE_TESTS=ON)" >&2; exit 2; }
first="${seeds%-*}" last="${seeds#*-}"

# The sanitizers report and stop; leaks inside system libraries are not ours.
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$here/tests/lsan.supp:print_suppressions=0}"

mapfile -t scenes < <("$monkey" --list-scenes)
scenes=(launch "${scenes[@]}")  # the launch first, then every screen
rm -rf "$out/work" && mkdir -p "$out/work"
results="$out/results.txt"
for ((s = first; s <= last; s++)); do
  echo "$s ${scenes[$((s % ${#scenes[@]}))]}"
done | xargs -P "$jobs" -L 1 bash "$0" --one "$monkey" "$resources" "$out" "$events" "$limit" >"$results"

awk -v out="$out" '
  { runs++; events += $3; n[$2]++ }
  END {
    printf "monkey: %d runs, %d random events: %d crashes, %d sanitizer reports, %d hangs, %d stuck screens, %d replays that differ\n",
      runs - n["nostart"], events, n["crash"], n["sanitizer"], n["hang"], n["stuck"], n["replay"]
    if (n["nostart"] > 0) printf "monkey: %d runs could not start the program (was it being rebuilt?)\n", n["nostart"]
    if (runs - n["clean"] > 0) printf "monkey: failing seeds kept in %s/failed\n", out
  }' "$results"
rmdir "$out/work" 2>/dev/null
! grep -qv ' clean ' "$results"
