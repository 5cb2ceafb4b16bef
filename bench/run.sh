#!/usr/bin/env bash
# Builds the benchmarks in Release, in their own build folder, and prints SpellNumber against ICU's
# spellout and SpellAmount per country. Arguments go to the benchmark program
# (e.g. --benchmark_filter=English or --benchmark_min_time=0.2).
set -euo pipefail
cd "$(dirname "$0")/.."

build=${TELLVARION_BENCH_BUILD:-build-bench}
bash tools/install-deps.sh bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTELLVARION_BENCH=ON -DTELLVARION_TESTS=OFF \
    -DTELLVARION_GUI=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target tellvarion_bench spell_lines >/dev/null
"$build/bench/tellvarion_bench" "$@"
