#!/usr/bin/env bash
# Builds the Generate benchmarks in Release and runs each in a program of its own, then prints the two
# ratios: the list on screen against loading Memo1 alone, the number file against to_chars and fwrite.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${TELLVARION_BENCH_BUILD:-build-bench-gui}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTELLVARION_BENCH=ON >/dev/null
cmake --build "$build" -j3 --target tellvarion_bench_generate >/dev/null

median() {
    "$build/bench/tellvarion_bench_generate" --benchmark_filter="^$1/" --benchmark_repetitions=3 \
        --benchmark_format=csv 2>/dev/null | awk -F, '/_median"/ { print $3 }'
}
declare -A ms
for name in OnScreenGenerate OnScreenMemoAlone FileWriter FileThroughDialog FileToCharsFwrite; do
    ms[$name]=$(median "$name")
    printf '%-20s %10.1f ms\n' "$name" "${ms[$name]}"
done
awk -v g="${ms[OnScreenGenerate]}" -v m="${ms[OnScreenMemoAlone]}" \
    'BEGIN { printf "on screen: Generate / Memo1 alone      %.2f (goal 1.3)\n", g / m }'
awk -v w="${ms[FileWriter]}" -v d="${ms[FileThroughDialog]}" -v f="${ms[FileToCharsFwrite]}" \
    'BEGIN { printf "file: writer / to_chars+fwrite          %.2f (goal 1.5)\n", w / f;
             printf "file: through the dialog / to_chars+fwrite %.2f\n", d / f }'
