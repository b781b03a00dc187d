#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# kestrune-check-proof through its command line: its one line and status for
# a proof that holds, one that does not, and input that is neither.
# Usage: cli-test.sh KESTRUNE-CHECK-PROOF
set -uo pipefail
check="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

printf 'p cnf 2 4\n1 2 0\n1 -2 0\n-1 2 0\n-1 -2 0\n' >"$work/formula.cnf"
printf '1 0\n0\n' >"$work/holds.drat"
printf -- '-1 -2 0\n' >"$work/short.drat"
printf '1 x 0\n' >"$work/bad.drat"

# Each case: proof file, expected status, the start of stdout ("" for none),
# and whether stderr has one line.
while read -r name proof expected start; do
    out="$("$check" "$work/formula.cnf" "$work/$proof" 2>"$work/err")"
    status=$?
    [ "$status" -eq "$expected" ] || fail "$name: status $status, not $expected"
    if [ "$start" = "-" ]; then
        [ -z "$out" ] && [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$name: out '$out', error '$(cat "$work/err")'"
    else
        case "$out" in "$start"*) ;; *) fail "$name: '$out'" ;; esac
    fi
done <<'CASES'
holds holds.drat 0 verified:
stops-short short.drat 1 not
bad-input bad.drat 2 -
no-such-file missing.drat 2 -
CASES

exit $((failures > 0))
