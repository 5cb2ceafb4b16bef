#!/usr/bin/env bash
# Builds the libraries and every test program with AddressSanitizer and UndefinedBehaviorSanitizer
# (Debug, in its own build folder) and runs the tests, window tests on Qt's offscreen platform.
# Any sanitizer report ends its test program with an error, so it fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${TELLVARION_SANITIZE_BUILD:-build-san}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DTELLVARION_SANITIZE=ON -DTELLVARION_BENCH=OFF >/dev/null
# Only the test programs and what they link: the program itself is not needed here.
mapfile -t tests < <(cmake --build "$build" --target help | sed -n 's/^\.\.\. \(tellvarion_[a-z_]*_tests\)$/\1/p')
cmake --build "$build" -j"$(nproc)" --target "${tests[@]}"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
if [ -f tools/lsan.supp ]; then
    export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
fi
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
