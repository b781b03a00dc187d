#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# bench/startup.sh BUILD_DIR [RUNS]: start-up time and memory of the real
# program beside those of a minimal Qt 6 window, on a display of their own.
#
# One warm-up pair first, not counted; then RUNS pairs (41 unless given),
# the two programs taking turns and each pair starting with the other one
# than the last, so that neither always comes first. first-frame measures
# the time from the start to the first painted frame and the resident memory
# two seconds later. Every start runs on the same one processor
# (KESTRUNE_STARTUP_CPU, the last one unless given) and the X server and the
# probe on the others, so that the two programs meet the same conditions.
#
# Printed: the medians of each program, the ratios of the medians, the
# median of the ratios of each run to the floor's run beside it (a slow
# moment of the machine falls on both) with its quartiles, the instructions
# each program runs from its start to the end of its first frame
# (valgrind's callgrind, which the machine's load does not change; left out
# without valgrind or with KESTRUNE_STARTUP_INSTRUCTIONS=0), and the load
# average before and after. Every run's figures go to standard error.
set -euo pipefail
build="$1"
runs="${2:-41}"
game="$build/src/app/kestrune"
floor="$build/bench/minimal_window"
probe="$build/bench/first-frame"

source "$(dirname "$0")/startup-pairs.sh"

work="$(mktemp -d)"
fifo="$work/display"
mkfifo "$fifo"
# A black root, so that an unpainted window reads as black.
"${helpers[@]}" Xvfb -displayfd 3 -br -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" 2>/dev/null &
xvfb=$!
read -r display <"$fifo"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
export DISPLAY=":$display"
export QT_QPA_PLATFORM=xcb

start() { "${helpers[@]}" "$probe" --cpu "$cpu" "$1"; }
run_pairs
report_pairs

# Instructions from the start to the end of the first frame: the exit of the
# first QWidgetRepaintManager::paintAndFlush, which paints the window and
# hands it to the X server.
instructions() {
    local out="$work/callgrind.$(basename "$1")"
    valgrind --tool=callgrind --dump-after='QWidgetRepaintManager::paintAndFlush*' \
        --callgrind-out-file="$out" "$1" >/dev/null 2>&1 &
    local valgrind=$!
    for ((wait = 0; wait < 1200; ++wait)); do
        grep -qs '^totals:' "$out.1" && break
        sleep 0.1
    done
    kill "$valgrind" 2>/dev/null || true
    wait "$valgrind" 2>/dev/null || true
    awk '/^totals:/ { print $2; exit }' "$out.1" 2>/dev/null
}
if [[ "${KESTRUNE_STARTUP_INSTRUCTIONS:-1}" != 0 ]] && command -v valgrind >/dev/null; then
    gi="$(instructions "$game")"
    fi_="$(instructions "$floor")"
    if [[ -n "$gi" && -n "$fi_" ]]; then
        awk -v g="$gi" -v f="$fi_" \
            'BEGIN { printf "instructions_to_first_frame kestrune %d minimal_window %d ratio %.3f\n", g, f, g / f }'
    else
        echo "instructions_to_first_frame unavailable (no first frame under callgrind)"
    fi
else
    echo "instructions_to_first_frame not measured"
fi
echo "load_average before $load_before after $load_after"
