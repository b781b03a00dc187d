#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# bench/startup.sh BUILD_DIR [RUNS]: start-up time and memory of the real
# program beside those of a minimal Qt 6 window, on a display of their own.
# For each program, RUNS times (7 unless given; one warm-up run first, not
# counted), first-frame measures the time from the start to the first
# painted frame and the resident memory two seconds later; the medians are
# printed, one line each.
set -euo pipefail
build="$1"
runs="${2:-7}"
game="$build/src/app/kestrune"
floor="$build/bench/minimal_window"
probe="$build/bench/first-frame"

fifo="$(mktemp -u)"
mkfifo "$fifo"
# A black root, so that an unpainted window reads as black.
Xvfb -displayfd 3 -br -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" 2>/dev/null &
xvfb=$!
read -r display <"$fifo"
rm -f "$fifo"
XDG_RUNTIME_DIR="$(mktemp -d)"
export XDG_RUNTIME_DIR
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$XDG_RUNTIME_DIR"' EXIT
export DISPLAY=":$display"
export QT_QPA_PLATFORM=xcb

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

declare -A frames memory
for program in "$game" "$floor"; do
    "$probe" "$program" >/dev/null
done
for ((run = 0; run < runs; ++run)); do
    # Taking turns, so that a slow moment of the machine falls on both.
    for program in "$game" "$floor"; do
        read -r _ ms _ kb < <("$probe" "$program")
        frames[$program]+="$ms "
        memory[$program]+="$kb "
    done
done
for program in "$game" "$floor"; do
    name="$(basename "$program")"
    ms="$(tr ' ' '\n' <<<"${frames[$program]}" | sed '/^$/d' | median)"
    kb="$(tr ' ' '\n' <<<"${memory[$program]}" | sed '/^$/d' | median)"
    echo "$name first_frame_ms_median $ms rss_kb_median $kb runs $runs"
    echo "$name first_frame_ms ${frames[$program]}rss_kb ${memory[$program]}" >&2
done
