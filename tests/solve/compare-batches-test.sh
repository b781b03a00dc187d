#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# compare-batches.py on small batch CSVs: no change, a changed verdict, a
# change of positions only (a change only with --strict), a deal missing,
# and files that are no batch CSV.
# Usage: compare-batches-test.sh COMPARE-BATCHES.PY
set -uo pipefail
compare=(python3 "$1")
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
expect() { # STATUS DESCRIPTION ARGS...
    local want="$1" what="$2"
    shift 2
    "${compare[@]}" "$@" >"$work/out" 2>"$work/err"
    local got=$?
    [ "$got" -eq "$want" ] || fail "$what: status $got, not $want: $(cat "$work/out" "$work/err")"
}

header='clock,verdict,nodes,ms,length'
printf '%s\n1,winnable,500,3,120\n2,unknown_nodes,8000000,9000,0\n3,winnable,70000,40,300\n' "$header" >"$work/a.csv"
# The same results in another order and other times.
printf '%s\n3,winnable,70000,55,300\n1,winnable,500,2,120\n2,unknown_nodes,8000000,7000,0\n' "$header" >"$work/same.csv"
printf '%s\n1,winnable,500,3,120\n2,winnable,6000000,9000,410\n3,winnable,70000,40,300\n' "$header" >"$work/won.csv"
printf '%s\n1,winnable,500,3,120\n2,unknown_nodes,8000000,9000,0\n3,winnable,69000,40,300\n' "$header" >"$work/nodes.csv"
printf '%s\n1,winnable,500,3,120\n3,winnable,70000,40,300\n' "$header" >"$work/missing.csv"
printf 'clock,verdict\n1,winnable\n' >"$work/other.csv"
printf '%s\n1,winnable,many,3,120\n' "$header" >"$work/word.csv"

expect 0 "the same results" --strict "$work/a.csv" "$work/same.csv"
expect 1 "a verdict changed" "$work/a.csv" "$work/won.csv"
grep -q '^verdict 2: unknown_nodes' "$work/out" || fail "the changed deal is not listed: $(cat "$work/out")"
grep -q 'verdicts changed: 1;' "$work/out" || fail "the summary does not count it: $(cat "$work/out")"
expect 0 "positions only, not strict" "$work/a.csv" "$work/nodes.csv"
expect 1 "positions only, strict" --strict "$work/a.csv" "$work/nodes.csv"
grep -q '^positions 3: 70000 -> 69000' "$work/out" || fail "the strict change is not listed: $(cat "$work/out")"
expect 1 "a deal missing" "$work/a.csv" "$work/missing.csv"
grep -q 'only in .*a.csv: 1 deals: 2$' "$work/out" || fail "the missing deal is not listed: $(cat "$work/out")"
expect 2 "another header" "$work/a.csv" "$work/other.csv"
expect 2 "a field that is no number" "$work/a.csv" "$work/word.csv"
expect 2 "no such file" "$work/a.csv" "$work/none.csv"
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "bad input: not one line of error: $(cat "$work/err")"

[ "$failures" -eq 0 ] && echo "compare-batches: all checks passed"
exit $((failures > 0))
