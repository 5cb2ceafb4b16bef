#!/usr/bin/env bash
# Builds the libraries, the program and every test program with AddressSanitizer,
# UndefinedBehaviorSanitizer and the standard library's own checks (_GLIBCXX_ASSERTIONS), in Debug
# and in a build folder of its own, and runs the tests, window tests on Qt's offscreen platform.
# Any sanitizer report ends its test program with an error, so it fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh
build=${TELLVARION_SANITIZE_BUILD:-build-san}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DTELLVARION_SANITIZE=ON -DTELLVARION_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
if [ -f tools/lsan.supp ]; then
    export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
fi
ctest --test-dir "$build" --output-on-failure --no-tests=error -j"$(nproc)"
