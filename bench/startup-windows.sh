#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# bench/startup-windows.sh BUILD_DIR [RUNS]: start-up time and memory of
# kestrune.exe under Wine beside those of a bare Win32 window of the same
# size under the same Wine, on a display of their own. BUILD_DIR is a
# Windows build with KESTRUNE_BENCH=ON (cmake --preset windows
# -DKESTRUNE_BENCH=ON).
#
# The pairing is bench/startup.sh's: one warm-up pair first, not counted;
# then RUNS pairs (21 unless given), each pair starting with the other
# program than the last. first-frame (a program of the build machine) starts
# "wine64 PROGRAM.exe" and measures the time from that start to the first
# painted frame on the X server, and the resident memory of that process
# (the Wine process that runs the program) two seconds later. One Wine
# server, kept running from before the warm-up to the end with its
# services, serves every run, so no run pays for the server's start. Every
# start runs on the same one processor (KESTRUNE_STARTUP_CPU, the last one
# unless given), the X server, the Wine server and the probe on the others.
#
# Both programs are measured as they are installed: stripped copies (CPack
# strips what it installs), since Wine reads a MinGW program's image whole,
# its debugging sections included, into memory of its own.
# KESTRUNE_STARTUP_STRIP=0 measures the build's own files instead.
#
# The Wine prefix is the build's own (BUILD_DIR/bench/wine, made at 96 dots
# per inch on first use); the display the first free one of
# KESTRUNE_DISPLAYS (60 to 69 unless told).
#
# Printed: the medians of each program, the ratios of the medians, the
# median of the ratios of each run to the floor's run beside it with its
# quartiles, and the load average before and after. Every run's figures go
# to standard error.
set -euo pipefail
build="$(realpath "$1")"
runs="${2:-21}"
here="$(cd "$(dirname "$0")" && pwd)"
game="$build/src/app/kestrune.exe"
floor="$build/bench/minimal_window_win32.exe"
probe="$build/bench/host-probe/first-frame"
wine="${KESTRUNE_WINE:-/usr/lib/wine/wine64}"
wineserver="${KESTRUNE_WINESERVER:-/usr/lib/wine/wineserver64}"
for needed in "$game" "$floor" "$probe" "$wine" "$wineserver"; do
    [[ -x "$needed" ]] || { echo "startup-windows.sh: $needed is missing" >&2; exit 2; }
done

source "$(dirname "$0")/startup-pairs.sh"

export WINEPREFIX="$build/bench/wine"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export KESTRUNE_WINE="$wine" KESTRUNE_WINESERVER="$wineserver"
bash "$here/../tests/windows-window/make_prefix.sh" "$WINEPREFIX" 96

work="$(mktemp -d "$build/bench/startup.XXXXXX")"
xvfb=""
cleanup() {
    "$wineserver" -k 2>/dev/null || true
    [[ -z "$xvfb" ]] || kill "$xvfb" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
# A black root, so that an unpainted window reads as black. A number
# already taken makes the new server end at once.
for number in ${KESTRUNE_DISPLAYS:-60 61 62 63 64 65 66 67 68 69}; do
    "${helpers[@]}" Xvfb ":$number" -br -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    for ((wait = 0; wait < 50; ++wait)); do
        DISPLAY=":$number" xdpyinfo >/dev/null 2>&1 && break
        sleep 0.1
    done
    if sleep 0.5 && kill -0 "$xvfb" 2>/dev/null && DISPLAY=":$number" xdpyinfo >/dev/null 2>&1; then
        export DISPLAY=":$number"
        break
    fi
    xvfb=""
done
[[ -n "${DISPLAY:-}" && -n "$xvfb" ]] || { echo "startup-windows.sh: no free display" >&2; exit 1; }

if [[ "${KESTRUNE_STARTUP_STRIP:-1}" != 0 ]]; then
    strip="${KESTRUNE_STRIP:-x86_64-w64-mingw32-strip}"
    "$strip" -o "$work/kestrune.exe" "$game"
    "$strip" -o "$work/minimal_window_win32.exe" "$floor"
    game="$work/kestrune.exe"
    floor="$work/minimal_window_win32.exe"
fi

# The warm server and its services, with their streams closed: they would
# hold whatever pipes started them.
"${helpers[@]}" "$wineserver" -p </dev/null >/dev/null 2>&1
"${helpers[@]}" "$wine" wineboot </dev/null >/dev/null 2>&1 || true

start() { "${helpers[@]}" "$probe" --cpu "$cpu" "$wine" "$1" </dev/null; }
run_pairs
report_pairs
echo "programs $(if [[ "${KESTRUNE_STARTUP_STRIP:-1}" != 0 ]]; then echo stripped; else echo "as built"; fi)," \
    "sizes $(stat -c %s "$game") and $(stat -c %s "$floor") bytes"
echo "load_average before $load_before after $load_after"
