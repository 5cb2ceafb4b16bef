#!/usr/bin/env bash
# Builds the window in Release, in the benchmarks' build folder, and times 100 000 numbers and
# 100 000 amounts from the clipboard into the text area against loading the text area alone, on
# Qt's offscreen platform.
#
#   bench/lists.sh              the lists against the text area alone
#   bench/lists.sh long-line    one run of 1 000 000 digits, whose echo is a single line, against
#                               100 000 numbers of the same size, one to a line
set -euo pipefail
cd "$(dirname "$0")/.."

build=${TELLVARION_BENCH_LISTS_BUILD:-build-bench-lists}
bash tools/install-deps.sh bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTELLVARION_BENCH=ON -DTELLVARION_TESTS=OFF -DTELLVARION_GUI=ON \
    >/dev/null
cmake --build "$build" -j3 --target tellvarion_bench_lists >/dev/null
"$build/bench/tellvarion_bench_lists" "$@"
