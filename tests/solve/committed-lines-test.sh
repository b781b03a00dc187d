#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The lines the census pages link to still play as the pages say: each won/
# line of a range to the win, each end of play of a deal proven lost
# (lost/ and store-lost/) to the game's loss. A change of the game that
# broke one would leave a page claiming what no longer holds.
# Usage: committed-lines-test.sh KESTRUNE-REPLAY DATA-FOLDER
set -uo pipefail
replay="$1"
data="$2"
win='message Поздравляем !!! Пасьянс успешно сошелся!'
lose='message Ходов больше нет. Увы, пасьянс не сошелся.'
failures=0
played=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

plays_to() {
    local line="$1" message="$2"
    played=$((played + 1))
    # grep reads to the end: stopped at the match, it would leave the
    # replay writing into a closed pipe, a failure under pipefail.
    "$replay" < "$line" 2>&1 | tr -d '\r' | grep -xF "$message" >/dev/null || fail "$line does not play to: $message"
}

for range in "$data" "$data/range2"; do
    for line in "$range"/won/*.replay; do
        [ -e "$line" ] && plays_to "$line" "$win"
    done
    for line in "$range"/lost/*.replay "$range"/store-lost/*.replay; do
        [ -e "$line" ] && plays_to "$line" "$lose"
    done
    # Every win the longer searches count has its line.
    for csv in "$range/long-wins.csv" "$range/class-search.csv"; do
        [ -s "$csv" ] || continue
        for clock in $(awk -F, '$2 == "winnable" { print $1 }' "$csv"); do
            [ -s "$range/won/$clock.replay" ] || fail "$csv counts $clock won, with no line"
        done
    done
done
[ "$played" -gt 0 ] || fail "no line found under $data"
echo "$played lines played, $failures failures"
[ "$failures" -eq 0 ]
