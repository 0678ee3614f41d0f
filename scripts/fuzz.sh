#!/usr/bin/env bash
# Fuzzes what the game reads from files — scripts, the settings file, particle
# files and pictures — with clang's libFuzzer and the address and
# undefined-behaviour sanitizers, in a build folder of its own (build-fuzz/).
#
#   bash scripts/fuzz.sh                        # every target, 10 minutes each on all cores
#   bash scripts/fuzz.sh --seconds 3600 pictures particles
#   bash scripts/fuzz.sh --jobs 4 settings      # on 4 cores (a shared machine)
#   bash scripts/fuzz.sh --short                # the kept corpus plus a few seconds each (the test command)
#   bash scripts/fuzz.sh --build                # only build the harnesses
#
# Targets: script, settings, particles, pictures (fuzz/<Name>Fuzz.cpp, corpus in
# fuzz/corpus/<target>/, never written to). What a run finds is kept in
# build-fuzz/findings/<target>/ (crash-*, leak-*, timeout-*, oom-*), the inputs
# it learnt in build-fuzz/corpus/<target>/. Rerun one finding:
#   build-fuzz/fuzz/fuzz_pictures build-fuzz/findings/pictures/crash-…
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${PUPCARE_FUZZ_BUILD:-$root/build-fuzz}

mode=long seconds=600 jobs=$(nproc) do_build=1 targets=()
while [ $# -gt 0 ]; do
  case $1 in
    --short) mode=short seconds=5 ;;
    --seconds) seconds=$2; shift ;;
    --jobs) jobs=$2; shift ;;
    --build) mode=build ;;
    --no-build) do_build=0 ;;
    -h|--help) sed -n '2,16p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "fuzz.sh: unknown option $1" >&2; exit 2 ;;
    *) targets+=("$1") ;;
  esac
  shift
done
if [ ${#targets[@]} -eq 0 ]; then
  for d in fuzz/corpus/*/; do targets+=("$(basename "$d")"); done
fi

if [ $do_build -eq 1 ]; then
  source scripts/deps.sh
  pupcare_ensure_packages "${pupcare_fuzz_packages[@]}"
  # -O1 keeps the fuzzer fast; Debug keeps the asserts the test build has.
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS=-O1 \
    -DPUPCARE_FUZZ=ON -DPUPCARE_SANITIZE=ON -DPUPCARE_TESTS=OFF -DPUPCARE_BENCH=OFF >/dev/null
  cmake --build "$build" --target $(printf 'fuzz_%s ' "${targets[@]}")
fi
[ "$mode" = build ] && exit 0

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# A single allocation past 512 MB or a run past 2 GB is a fault, like a crash.
limits=(-timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=512 -print_final_stats=1)
status=0
for t in "${targets[@]}"; do
  harness=$build/fuzz/fuzz_$t
  [ -x "$harness" ] || { echo "fuzz.sh: no harness $harness (build first)" >&2; exit 2; }
  findings=$build/findings/$t
  mkdir -p "$findings"
  if [ "$mode" = short ]; then
    # The same random start and a fresh scratch corpus: the same inputs in the same order every time.
    learnt=$build/short/$t
    rm -rf "$learnt" && mkdir -p "$learnt"
    run=(-seed=1 -max_total_time="$seconds")
  else
    learnt=$build/corpus/$t
    mkdir -p "$learnt"
    run=(-max_total_time="$seconds" -fork="$jobs" -ignore_crashes=1)
  fi
  echo "== fuzz $t: $mode, $seconds s"
  log=$build/fuzz-$t-$mode.log  # short runs (the tests) never overwrite a long run's log
  if ! "$harness" "${limits[@]}" "${run[@]}" -artifact_prefix="$findings/" "$learnt" "fuzz/corpus/$t" >"$log" 2>&1; then
    status=1
  fi
  grep -E "stat::number_of_executed_units|stat::peak_rss_mb|ERROR|SUMMARY|runtime error|Test unit written" "$log" || true
  [ "$mode" = long ] && { grep -E "^#[0-9]+" "$log" | tail -1 || true; }
  if [ "$mode" = long ] && ls "$findings"/* >/dev/null 2>&1; then
    echo "   findings kept in $findings:"; ls "$findings"; status=1
  fi
done
exit $status
