#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# bench/startup.sh BUILD_DIR [RUNS]: start-up time and memory of the real
# program beside those of a minimal Qt 6 window, on a display of their own.
# For each program, RUNS times (15 unless given; one warm-up run first, not
# counted), first-frame measures the time from the start to the first
# painted frame and the resident memory two seconds later; the medians are
# printed, one line each, then the program's medians over the floor's, the
# median of the ratios of each run to the floor's run beside it, and the
# load average before and after the runs. Every run's figures go to
# standard error.
set -euo pipefail
build="$1"
runs="${2:-15}"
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

declare -A frames memory medianMs medianKb
load_before="$(cut -d' ' -f1-3 /proc/loadavg)"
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
    medianMs[$program]="$ms"
    medianKb[$program]="$kb"
    echo "$name first_frame_ms_median $ms rss_kb_median $kb runs $runs"
    echo "$name first_frame_ms ${frames[$program]}rss_kb ${memory[$program]}" >&2
done
awk -v gm="${medianMs[$game]}" -v fm="${medianMs[$floor]}" -v gk="${medianKb[$game]}" -v fk="${medianKb[$floor]}" \
    'BEGIN { printf "ratio first_frame %.3f rss %.3f\n", gm / fm, gk / fk }'
# Each run of the program beside the floor's run next to it: a slow moment
# of the machine falls on both, so these ratios scatter less than the times.
paired="$(paste -d' ' <(tr ' ' '\n' <<<"${frames[$game]}" | sed '/^$/d') <(tr ' ' '\n' <<<"${frames[$floor]}" | sed '/^$/d') |
    awk '{ printf "%.4f\n", $1 / $2 }' | median)"
echo "paired_ratio first_frame_median $paired"
echo "load_average before $load_before after $(cut -d' ' -f1-3 /proc/loadavg)"
