#!/usr/bin/env bash
# Builds the benchmarks (release) and measures everything the performance
# figures are made of, in one go:
#   - bench/*.cpp (Google Benchmark): heavy frames against a plain SDL replay of
#     the same calls, node start and teardown, action updates, busy screens,
#     loading each screen group's pictures (PUPCARE_BENCH_RESOURCES: another copy);
#   - the play-through: every demo in one session with every frame drawn (peak
#     memory, update and draw times, first frames of new screens, allocations),
#     then every demo in a fresh session (pictures held by one screen).
#
#   bash bench/run.sh [OUT_DIR]      results in OUT_DIR (default out/bench)
#
# BENCH_FILTER narrows the Google benchmarks (a regex); BENCH_REPETITIONS
# repeats them (the median is reported).
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-out/bench}
mkdir -p "$out"
build=${BENCH_BUILD_DIR:-build-bench}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPUPCARE_TESTS=OFF -DPUPCARE_BENCH=ON >/dev/null
cmake --build "$build" --target pupcare_bench pupcare_playthrough

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
reps=${BENCH_REPETITIONS:-1}
"$build/pupcare_bench" --benchmark_filter="${BENCH_FILTER:-.}" --benchmark_repetitions="$reps" \
  --benchmark_report_aggregates_only="$([[ $reps -gt 1 ]] && echo true || echo false)" \
  --benchmark_out="$out/benchmarks.json" --benchmark_out_format=json | tee "$out/benchmarks.txt"
"$build/pupcare_playthrough" --csv "$out/frames.csv" | tee "$out/playthrough.txt"
"$build/pupcare_playthrough" --each --csv "$out/frames-each.csv" | tee "$out/playthrough-each.txt"
echo "bench: results in $out"
