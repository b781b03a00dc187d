#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows tools under Wine against the Linux ones, byte for byte: the
# replay driver on every sample game and on bad or odd input (standard
# output, standard error, exit status), the solver's verdicts and winning
# lines on single deals and on the sample games' positions, a loss that the
# class search proves, its errors, its
# help, and batches of consecutive deals under the game's ending and under
# the rules alone (every column but the time taken).
#
#   bash tests/windows/same-output.sh LINUX-BUILD WINDOWS-BUILD
#
# KESTRUNE_SAME_DEALS (100) deals go through the batch at a small budget, so
# that the whole takes seconds even under Wine.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
games="$here/../games"
linux="$1"
windows="$2"
deals="${KESTRUNE_SAME_DEALS:-100}"
# The class search that takes up what the search for wins leaves open stops
# on the wall clock (--proof-time), so how far it got depends on the
# machine's speed: deals and batches are compared without it, and it is
# compared on a loss that it proves to the end, well inside its time.
budget=(--nodes 20000 --no-classes)

run_linux() { "$linux/tools/$1/kestrune-$1" "${@:2}"; }
run_windows() { "$windows/wine-run.sh" "$windows/tools/$1/kestrune-$1.exe" "${@:2}"; }
for tool in replay solve; do
    [ -x "$linux/tools/$tool/kestrune-$tool" ] || { echo "no kestrune-$tool in $linux" >&2; exit 2; }
    [ -f "$windows/tools/$tool/kestrune-$tool.exe" ] || { echo "no kestrune-$tool.exe in $windows" >&2; exit 2; }
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
compared=0
failures=0

# same NAME STREAMS INPUT TOOL [ARGUMENTS]: runs TOOL on both systems with
# INPUT on standard input and compares the exit status and the streams
# STREAMS names (out, err or both).
same() {
    local name="$1" streams="$2" input="$3" system stream
    shift 3
    for system in linux windows; do
        "run_$system" "$@" <"$input" >"$work/$system.out" 2>"$work/$system.err"
        echo $? >"$work/$system.status"
    done
    compared=$((compared + 1))
    for stream in status $streams; do
        if ! cmp -s "$work/linux.$stream" "$work/windows.$stream"; then
            echo "FAIL: $name: the $stream differs"
            diff <(od -c "$work/linux.$stream") <(od -c "$work/windows.$stream") | head -n 10
            failures=$((failures + 1))
        fi
    done
}

# The replay driver: the sample games, then input that is bad or oddly laid out.
for game in "$games"/*.replay; do
    same "replay $(basename "$game")" "out err" "$game" replay
done
odd() {
    local name="$1" text="$2"
    printf "$text" >"$work/input"
    same "replay: $name" "out err" "$work/input" replay
}
odd "empty input" ''
odd "a bad coordinate" 'start\nclick left x 1\n'
odd "a click before the start" 'clock 7\nclick left 10 10\n'
odd "a clock out of range" 'clock 4294967296\nstart\n'
odd "an unknown command" 'clock 7\nstart\nshuffle\n'
odd "lines ending in CR LF" 'clock 7\r\nstart\r\nclick left 730 60\r\ndump\r\n'
odd "a Ctrl+Z inside the input" 'clock 7\nstart\n\032\ndump\n'
odd "bytes beyond ASCII" 'clock 7\nstart\n\321\217\377\ndump\n'
odd "no newline at the end" 'clock 1000000000\nstart\nclick left 730 60\ndump'

# The solver on single deals: the verdict and the winning line as a script.
: >"$work/none"
for clock in 1000000000 1000000001 1000000002 1000000003 1000000004 1000000005 1000000006 1000000007 1000000008 1000000009; do
    same "solve --clock $clock" out "$work/none" solve --clock "$clock" "${budget[@]}"
done
# ... on the positions the sample games leave, and on what it must refuse.
for game in "$games"/*.replay; do
    same "solve < $(basename "$game")" out "$game" solve "${budget[@]}"
done
same "solve < lost-late.replay, proven lost by the class search" out "$here/../solve/lost-late.replay" \
    solve --nodes 20000 --proof-time 120
same "solve --help" "out err" "$work/none" solve --help
same "solve --nodes x" "out err" "$work/none" solve --nodes x
same "solve --batch without a count" "out err" "$work/none" solve --batch 1000000000
printf 'clock 1000000000\nstart\nclick left 50 164\n' >"$work/held"
same "solve with a card still held" "out err" "$work/held" solve

# Batches, under the game's own ending and under the rules alone: their
# lines come in the order the deals finish and carry the time each took, so
# they are compared sorted and without the time.
same_batch() {
    local system
    for system in linux windows; do
        "run_$system" solve --batch 1000000000 "$deals" --jobs 2 "${budget[@]}" "$@" <"$work/none" 2>/dev/null |
            awk -F, -v OFS=, '{ print $1, $2, $3, $5 }' | sort >"$work/$system.csv"
    done
    compared=$((compared + 1))
    local lines
    lines=$(grep -c '^[0-9]' "$work/linux.csv")
    [ "$lines" -eq "$deals" ] || { echo "FAIL: batch $*: $lines lines for $deals deals"; failures=$((failures + 1)); }
    cmp -s "$work/linux.csv" "$work/windows.csv" ||
        { echo "FAIL: batch of $deals deals $*:"; diff "$work/linux.csv" "$work/windows.csv" | head -n 10; failures=$((failures + 1)); }
}
same_batch
same_batch --rules-only

echo "same output: $compared comparisons ($deals deals in each batch), $failures differences"
[ "$failures" -eq 0 ]
