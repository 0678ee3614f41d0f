#!/usr/bin/env bash
# The campaign sorts every kind of failing run and keeps its script: a stand-in
# monkey fails in a different way for each seed.
set -uo pipefail
campaign="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cat >"$work/pupcare_monkey" <<'FAKE'
#!/usr/bin/env bash
[ "$1" = --list-scenes ] && { echo Scene_Home; exit 0; }
while [ $# -gt 0 ]; do
  case "$1" in --seed) seed="$2" ;; --script) script="$2" ;; esac
  shift 2
done
echo "tap 1 1" >"$script"
case "$seed" in
  1) echo "monkey seed=1 scene=launch events=7 frames=1 homechecks=1 ended=0 stuck=-"; exit 0 ;;
  2) kill -SEGV $$ ;;
  3) echo "==1==ERROR: AddressSanitizer: heap-use-after-free" >&2; exit 1 ;;
  4) sleep 30 ;;
  5) echo "monkey: stuck: back keys did not lead home from Scene_Home" >&2; exit 3 ;;
  6) echo "x.cpp:1:2: runtime error: signed integer overflow" >&2; exit 0 ;;
esac
FAKE
chmod +x "$work/pupcare_monkey"

summary="$(bash "$campaign" --monkey "$work/pupcare_monkey" --seeds 1-6 --events 7 --jobs 6 --timeout 2 --out "$work/out")"
status=$?
echo "$summary"
fail() { echo "campaign_test: $*" >&2; exit 1; }
[ $status -ne 0 ] || fail "a campaign with failing runs must not pass"
grep -q "6 runs, 12 random events: 1 crashes, 2 sanitizer reports, 1 hangs, 1 stuck screens" <<<"$summary" ||
  fail "unexpected summary"
for seed in 2 3 4 5 6; do
  [ -s "$work/out/failed/seed-$seed.txt" ] || fail "seed $seed's script was not kept"
done
[ ! -e "$work/out/failed/seed-1.txt" ] || fail "a clean run's script was kept"
grep -q "stuck" "$work/out/failed/seed-5.log" || fail "the log does not say what failed"
echo "campaign_test: ok"
