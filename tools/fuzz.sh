#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for SECONDS (default 60), one after another:
#   tools/fuzz.sh [SECONDS] [TARGET...]        e.g. tools/fuzz.sh 600 FuzzSpellAmount
# Corpora grow in <build>/corpus/<target>. Inputs that once broke a promise live in
# tests/fuzz/regressions/<target>/ and are run first. A finding fails the script and is kept in
# <build>/findings/ for a reproducer: copy it to the regressions folder.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
[ $# -gt 0 ] && shift
build=${TELLVARION_FUZZ_BUILD:-build-fuzz}
bash tools/install-deps.sh fuzz

cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTELLVARION_FUZZ=ON \
    -DTELLVARION_TESTS=OFF -DTELLVARION_GUI=OFF -DTELLVARION_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for source in tests/fuzz/Fuzz*.cpp; do
        targets+=("$(basename "$source" .cpp)")
    done
fi

mkdir -p "$build/findings"
status=0
for target in "${targets[@]}"; do
    program="$build/tests/fuzz/$target"
    if [ ! -x "$program" ]; then
        echo "fuzz: $target: not built here, skipped"
        continue
    fi
    corpus="$build/corpus/$target"
    mkdir -p "$corpus"
    dict=tests/fuzz/numbers.dict
    [ -f "tests/fuzz/$target.dict" ] && dict="tests/fuzz/$target.dict"
    inputs=("$corpus")
    [ -d "tests/fuzz/regressions/$target" ] && inputs+=("tests/fuzz/regressions/$target")
    log="$build/findings/$target.log"
    if "$program" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -dict="$dict" -artifact_prefix="$build/findings/$target-" "${inputs[@]}" >"$log" 2>&1; then
        echo "fuzz: $target: $(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*$') runs" \
            "in ${seconds} s, no finding"
    else
        echo "fuzz: $target: FINDING (log: $log)"
        tail -n 40 "$log"
        status=1
    fi
done
exit $status
