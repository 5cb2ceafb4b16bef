#!/usr/bin/env bash
# Builds the window in Release, in the benchmarks' build folder, and times 100 000 numbers and
# 100 000 amounts from the clipboard into the text area against loading the text area alone, on
# Qt's offscreen platform.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${TELLVARION_BENCH_LISTS_BUILD:-build-bench-lists}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTELLVARION_BENCH=ON -DTELLVARION_TESTS=OFF -DTELLVARION_GUI=ON \
    >/dev/null
cmake --build "$build" -j3 --target tellvarion_bench_lists >/dev/null
"$build/bench/tellvarion_bench_lists"
