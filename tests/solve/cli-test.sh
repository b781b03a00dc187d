#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# kestrune-solve through its command line: winning lines that kestrune-replay
# plays to the win message, a loss whose script plays to the end of play, a
# batch and its resumption, and bad input that gets one line of error and
# status 2.
# Usage: cli-test.sh KESTRUNE-SOLVE KESTRUNE-REPLAY
set -uo pipefail
solve="$1"
replay="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
win='message Поздравляем !!! Пасьянс успешно сошелся!'
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# A deal: the verdict, then a script that plays to the win.
"$solve" --clock 1000000003 >"$work/deal.out" 2>"$work/deal.err"
status=$?
[ "$status" -eq 0 ] || fail "--clock: status $status"
[ "$(head -n 1 "$work/deal.out")" = winnable ] || fail "--clock: first line $(head -n 1 "$work/deal.out")"
tail -n +2 "$work/deal.out" | "$replay" | grep -xF "$win" >/dev/null || fail "--clock: the line does not play to the win"

# A script: its own commands come first, then the winning releases.
printf 'clock 1000000003\nstart\n# one card dealt\nclick left 734 63\n' >"$work/half.replay"
"$solve" <"$work/half.replay" >"$work/half.out" 2>/dev/null || fail "script: status $?"
[ "$(sed -n 2,4p "$work/half.out" | tr '\n' '|')" = "clock 1000000003|start|click left 734 63|" ] ||
    fail "script: the input's commands do not come first"
tail -n +2 "$work/half.out" | "$replay" | grep -xF "$win" >/dev/null || fail "script: the line does not play to the win"

# Budgets that run out say which.
"$solve" --clock 1000000000 --nodes 50 --proof-time 1 >"$work/budget.out" 2>"$work/budget.err"
status=$?
[ "$status" -eq 3 ] && [ "$(cat "$work/budget.out")" = "unknown (nodes)" ] || fail "--nodes 50: status $status, $(cat "$work/budget.out")"
# The class search that follows runs out of its own budget, and says which.
grep -q '; the class search: unknown (time)$' "$work/budget.err" || fail "--nodes 50: $(cat "$work/budget.err")"

# A lost position (late in a random game of a real deal): the class search
# proves it, and the script after the verdict plays to where no move is left.
# The class search stops on the clock: a sanitizer build under a full test
# run can need more than its 2 s to finish the proof, so it gets room.
"$solve" --nodes 20000 --proof-time 120 <"$(dirname "$0")/lost-late.replay" >"$work/lost.out" 2>/dev/null
status=$?
[ "$status" -eq 1 ] && [ "$(head -n 1 "$work/lost.out")" = "not winnable" ] || fail "lost: status $status, $(head -n 1 "$work/lost.out")"
tail -n +2 "$work/lost.out" | "$replay" >"$work/lost.replayed" 2>&1 || fail "lost: the script does not replay"
tail -n 1 "$work/lost.replayed" | grep -qxF 'message Ходов больше нет. Увы, пасьянс не сошелся.' || fail "lost: the script does not end the game"
"$solve" --nodes 20000 --no-classes <"$(dirname "$0")/lost-late.replay" >/dev/null 2>&1
[ $? -eq 3 ] || fail "lost: --no-classes decided it"
# With the check of the store the class search proves the same loss and
# says how many states it asked; a build without a SAT solver refuses it.
"$solve" --nodes 20000 --proof-time 120 --store-check <"$(dirname "$0")/lost-late.replay" >"$work/checked.out" 2>"$work/checked.err"
status=$?
if [ "$status" -eq 2 ]; then
    grep -q 'this build has none' "$work/checked.err" || fail "--store-check: $(cat "$work/checked.err")"
else
    [ "$status" -eq 1 ] && [ "$(head -n 1 "$work/checked.out")" = "not winnable" ] || fail "--store-check: status $status"
    grep -q '(the store asked of [0-9]*, lost in [0-9]*)' "$work/checked.err" || fail "--store-check: $(cat "$work/checked.err")"
fi
# Left open, --end-of-play still shows where a line of the class search ends:
# 1000000706, lost by its formula, meets such a position within a second
# (given five, for a slow build).
"$solve" --clock 1000000706 --rules-only --nodes 20000 --proof-time 5 --end-of-play >"$work/end.out" 2>/dev/null
status=$?
[ "$status" -eq 3 ] && [ "$(head -n 1 "$work/end.out")" = "unknown (nodes)" ] || fail "--end-of-play: status $status"
tail -n +2 "$work/end.out" | "$replay" 2>&1 | grep -vx redraw | tail -n 1 | grep -qxF 'message Ходов больше нет. Увы, пасьянс не сошелся.' ||
    fail "--end-of-play: the script does not end the game"
"$solve" --clock 1000000706 --rules-only --nodes 20000 --proof-time 5 >"$work/open.out" 2>/dev/null
[ "$(cat "$work/open.out")" = "unknown (nodes)" ] || fail "without --end-of-play: more than the verdict"

# A batch, then the same batch resumed from its own CSV.
"$solve" --batch 1000000000 6 --jobs 2 --nodes 20000 --memory 64 >"$work/batch.csv" 2>"$work/batch.err" || fail "batch: status $?"
[ "$(head -n 1 "$work/batch.csv")" = "clock,verdict,nodes,ms,length" ] || fail "batch: header"
[ "$(tail -n +2 "$work/batch.csv" | cut -d, -f1 | sort | tr '\n' ' ')" = \
  "1000000000 1000000001 1000000002 1000000003 1000000004 1000000005 " ] || fail "batch: not one line a deal"
tail -n +2 "$work/batch.csv" | grep -qvE '^[0-9]+,(winnable|not_winnable|unknown_nodes|unknown_memory|unknown_time),[0-9]+,[0-9]+,[0-9]+$' &&
    fail "batch: a malformed line"
grep -q '^1000000003,winnable,' "$work/batch.csv" || fail "batch: 1000000003 is winnable"
grep -q 'Wilson interval' "$work/batch.err" || fail "batch: no summary"
"$solve" --batch 1000000000 8 --jobs 2 --nodes 20000 --memory 64 --resume "$work/batch.csv" >"$work/more.csv" 2>/dev/null
[ "$(tail -n +2 "$work/more.csv" | cut -d, -f1 | sort | tr '\n' ' ')" = "1000000006 1000000007 " ] ||
    fail "resume: decided again what the CSV holds"

# The formula of the store alone: DIMACS, for a deal and for a script. One
# card dealt leaves one card fewer to deal but one on the store.
"$solve" --store-formula --clock 1000000003 >"$work/deal.cnf" || fail "--store-formula: status $?"
grep -q '^p cnf [0-9]* [0-9]*$' "$work/deal.cnf" || fail "--store-formula: no DIMACS header"
[ "$(grep -c '^c card ' "$work/deal.cnf")" -eq 92 ] || fail "--store-formula: not 92 cards to leave the store"
"$solve" --store-formula <"$work/half.replay" >"$work/half.cnf" || fail "--store-formula of a script: status $?"
[ "$(grep -c '^c card ' "$work/half.cnf")" -eq 92 ] || fail "--store-formula of a script: not 92 cards"
# With the leaving card on top, the same cards and more clauses.
"$solve" --store-formula --on-top --clock 1000000003 >"$work/top.cnf" || fail "--on-top: status $?"
[ "$(grep -c '^c card ' "$work/top.cnf")" -eq 92 ] || fail "--on-top: not 92 cards to leave the store"
[ "$(awk '/^p cnf/ { print $4 }' "$work/top.cnf")" -gt "$(awk '/^p cnf/ { print $4 }' "$work/deal.cnf")" ] ||
    fail "--on-top: no more clauses than without"

# Bad input: one line on standard error, nothing on standard output, status 2.
bad() {
    local name="$1" input="$2"
    shift 2
    printf "$input" | "$solve" "$@" >"$work/bad.out" 2>"$work/bad.err"
    local status=$?
    [ "$status" -eq 2 ] || fail "$name: status $status"
    [ "$(wc -l <"$work/bad.err")" -eq 1 ] && grep -q '^error: ' "$work/bad.err" || fail "$name: error text: $(cat "$work/bad.err")"
    [ -s "$work/bad.out" ] && fail "$name: wrote to standard output"
}
bad "malformed script" 'clock 1000000000\nstart\nclick left x 1\n'
bad "card still held" 'clock 1000000000\nstart\nclick left 50 164\n'
bad "clock out of range in a script" 'clock 4294967296\nstart\n'
bad "no game started" 'clock 1000000000\n'
bad "start twice" 'start\nstart\n'
bad "clock out of range" '' --clock 4294967296
bad "batch past the last clock" '' --batch 4294967295 2
bad "batch of nothing" '' --batch 1000000000 0
bad "memory not a number" '' --clock 1 --memory lots
bad "unknown option" '' --fast
bad "jobs without a batch" '' --clock 1 --jobs 2
bad "no time for the class search" '' --clock 1 --proof-time 0
bad "formula of a batch" '' --batch 1000000000 2 --store-formula
bad "formula of a malformed script" 'clock 1000000000\nstart\nclick left x 1\n' --store-formula
bad "on top without a formula" '' --clock 1 --on-top
bad "end of play of a batch" '' --batch 1000000000 2 --end-of-play
bad "end of play without the class search" '' --clock 1 --no-classes --end-of-play
bad "end of play of the plain search" '' --clock 1 --plain --end-of-play
bad "store check without the class search" '' --clock 1 --no-classes --store-check

[ "$failures" -eq 0 ] && echo "all passed"
exit $((failures > 0))
