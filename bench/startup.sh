#!/usr/bin/env bash
# Start-up time of the program against a plain Qt window with the same controls, fonts, list items
# and menus, measured side by side in one run: launch to the first painted window, least and median
# over interleaved launches, with the peak memory of each.
#
# Both run on a real X server, Xvfb: the program's X connection, fonts, window mapping and painting
# are all part of what a user waits for, and Xvfb has them all without a screen. (Qt's offscreen
# platform leaves out the X connection and the window system's part, which both programs pay alike.)
# No window manager runs, so that none adds its own delay to the mapping.
#
# On a busy machine wall times swing widely; the CPU time column, and the instruction counts that
# follow when valgrind is installed, do not depend on what else runs.
#
#   bench/startup.sh [ROUNDS]      (default 21)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-21}

# The X server is needed only here, not to build or test the program.
if ! command -v Xvfb >/dev/null; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends xvfb >/dev/null
fi

build=${TELLVARION_BENCH_BUILD:-build-bench-startup}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTELLVARION_BENCH=ON -DTELLVARION_TESTS=OFF >/dev/null
cmake --build "$build" -j3 --target tellvarion_first_paint_program plain_window_first_paint startup_bench >/dev/null

# A display number nobody uses, and a settings folder of the benchmark's own holding the settings
# file a returning user has.
display=90
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
work=$(mktemp -d)
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done

mkdir -p "$work/tellvarion_first_paint_program"
cat >"$work/tellvarion_first_paint_program/tellvarion_first_paint_program.INI" <<'INI'
[Combos]
Lang=6
country=96
gender=2
[separators]
thousand=','
decimal=.
[font]
name=Arial
size=10
color=-16777208
charset=0
[bkgrnd]
color=-16777211
INI

export DISPLAY=":$display" XDG_CONFIG_HOME="$work" XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=xcb
programs=("$build/bench/tellvarion_first_paint_program" "$build/bench/plain_window_first_paint")
"$build/bench/startup_bench" "$rounds" "${programs[@]}"

if command -v valgrind >/dev/null; then
    echo
    echo "instructions to the first paint (callgrind, one launch each):"
    for program in "${programs[@]}"; do
        valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.%p" "$program" >/dev/null 2>&1
        # Qt forks a short-lived child to look for a D-Bus session; its file starts from a copy of the
        # counts at the fork, so the largest total is the program's own.
        count=$(sed -n 's/^totals: //p' "$work"/callgrind.* | sort -n | tail -1)
        rm -f "$work"/callgrind.*
        printf '%-32s %14d\n' "$(basename "$program")" "$count"
    done
fi
