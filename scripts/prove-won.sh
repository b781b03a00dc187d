#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Searches longer for a win on each deal a census run left open (not
# winnable in the game, not proven lost there, by the rules alone or by a
# formula of the store): kestrune-solve with a budget of time instead of the
# default's positions, so that the attempts go on past the tenth with the
# rankings that differ. A win is kept only where its line plays to the win
# through the game in kestrune-replay. Writes long-wins.csv beside the
# range's CSVs, and each winning line in won/CLOCK.replay, which
# tools/solve/report/winnability.py reads with them; then writes the report
# again.
#
#   bash scripts/prove-won.sh            # the census's open deals (docs/data/)
#   bash scripts/prove-won.sh range2     # the second range's (docs/data/range2/)
#   bash scripts/prove-won.sh census --all
#   KESTRUNE_WIN_SEARCH=classes bash scripts/prove-won.sh
#
# With KESTRUNE_WIN_SEARCH=classes the search is the class search alone,
# which asks a SAT solver at each state whether the store can still be
# emptied (`--nodes 1 --store-check --proof-time SECONDS --memory MB`): it
# wins deals the search for wins does not, and it can prove one lost, under
# the rules alone and so in the game. It writes class-search.csv instead,
# its lines into the same won/; a deal either CSV decides is not searched
# by the other.
#
# A win that the CSV already holds stays, and its line is played again;
# the deals left unknown are searched again, and every open deal with --all.
#
# KESTRUNE_WIN_SECONDS (300) is each deal's wall time, KESTRUNE_WIN_MEMORY
# (1500, and 10000 for the class search, half of which is the class
# search's) its memory in MB, KESTRUNE_WIN_JOBS (the cores, or fewer where
# the free memory holds fewer searches) the deals searched at once;
# KESTRUNE_CENSUS_DATA and KESTRUNE_CENSUS_DOCS as for scripts/census.sh. The search for wins is the solver's own with
# `--nodes 4000000000 --time SECONDS --memory MB --no-classes`: the class
# search is left out, since a loss is the formulas' work (prove-lost.sh).
#
# Each loss of the class search is then proven a second time by the plain
# search with the same check and no classes (`--rules-only --plain
# --store-check`, KESTRUNE_SECOND_BUDGET "--nodes 2000000000 --memory 8192
# --time 3600"): class-lost/CLOCK.check says "confirmed" or "open".
#
# The CSVs' columns: those of a batch (clock,verdict,nodes,ms,length), then
# the seconds the search was given.
# Interrupted, it stops every search it started; the rows of the deals it
# finished stay in long-wins.partial.csv (class-search.partial.csv), and
# their lines in won/, which the next run takes in.
set -euo pipefail
cd "$(dirname "$0")/.."

NAME=prove-won
source scripts/open-deals.sh
read_range_arguments "$@"
seconds="${KESTRUNE_WIN_SECONDS:-300}"
case "${KESTRUNE_WIN_SEARCH:-wins}" in
    wins) csv=long-wins.csv other=class-search.csv memory="${KESTRUNE_WIN_MEMORY:-1500}"
          how=(--nodes 4000000000 --time "$seconds" --no-classes) ;;
    classes) csv=class-search.csv other=long-wins.csv memory="${KESTRUNE_WIN_MEMORY:-10000}"
             how=(--nodes 1 --store-check --proof-time "$seconds") ;;
    *) echo "$NAME: KESTRUNE_WIN_SEARCH is wins or classes, not '$KESTRUNE_WIN_SEARCH'" >&2; exit 2 ;;
esac
# As many deals at once as there are cores and the free memory holds.
fits=$(( $(awk '/^MemAvailable:/ { print int($2 / 1024) }' /proc/meminfo) / memory ))
jobs="${KESTRUNE_WIN_JOBS:-$(( fits < $(nproc) ? (fits > 0 ? fits : 1) : $(nproc) ))}"
partial="$data/${csv%.csv}.partial.csv"
[ "$again" = undecided ] || rm -f "$partial"
start_work kestrune-solve kestrune-replay

win='message Поздравляем !!! Пасьянс успешно сошелся!'

# One deal: its row into the partial CSV, its line into won/ if it is won.
search() {
    local clock="$1" out="$work/$1.out" err="$work/$1.err" status=0 verdict summary
    build-census/tools/solve/kestrune-solve --clock "$clock" $options --memory "$memory" > "$out" 2> "$err" || status=$?
    case "$status" in
        0|1|3) ;;
        *) echo "prove-won: clock $clock ended the solver with status $status: $(tail -n 1 "$err")" >&2; return 1 ;;
    esac
    # "winnable: N positions in M ms, a line of L moves", or the same with
    # "unknown (nodes)" or "not winnable" and no line (the class search's
    # figures between).
    summary="$(tail -n 1 "$err")"
    verdict="$(head -n 1 "$out" | sed 's/ (/_/; s/)$//; s/ /_/')"
    # The class search alone stops for a reason of its own, which the
    # summary names after the search for wins' "unknown (nodes)".
    case " $options " in
        *" --store-check "*)
            local stopped
            stopped="$(echo "$summary" | sed -n 's/.*; the class search: unknown (\([a-z]*\))$/\1/p')"
            [ -z "$stopped" ] || verdict="unknown_$stopped" ;;
    esac
    local nodes ms length=0
    nodes="$(echo "$summary" | sed -n 's/^[^:]*: \([0-9]*\) positions in .*/\1/p')"
    ms="$(echo "$summary" | sed -n 's/.* positions in \([0-9]*\) ms.*/\1/p')"
    [ -n "$nodes" ] && [ -n "$ms" ] || { echo "prove-won: clock $clock: unreadable summary: $summary" >&2; return 1; }
    if [ "$verdict" = winnable ]; then
        length="$(echo "$summary" | sed -n 's/.*, a line of \([0-9]*\) moves.*/\1/p')"
        # Straight beside the CSVs, so that an interrupted run keeps it with
        # its row in the partial CSV.
        tail -n +2 "$out" > "$won/$clock.replay.part"
        mv "$won/$clock.replay.part" "$won/$clock.replay"
    fi
    rm -f "$out" "$err"
    local row="$clock,$verdict,$nodes,$ms,$length,$seconds"
    echo "$row" > "$work/$clock.csv"
    # One short line, appended whole, whichever deal ends beside it.
    echo "$row" >> "$partial"
    echo "$clock: $verdict after $nodes positions, $ms ms" >&2
}
export -f search
won="$data/won"
# As one word: bash passes no arrays to the searches.
options="${how[*]}"
export work seconds memory partial won options

mkdir -p "$won"
# The deals the other search left open, or has not searched.
open_here() {
    local decided="$data/$other"
    [ -s "$decided" ] || decided=/dev/null
    unproven_deals | awk -F, 'FILENAME != "-" && ($2 == "winnable" || $2 == "not_winnable") { done[$1] = 1 }
                              FILENAME == "-" && !($1 in done)' "$decided" -
}
# A decided verdict stands.
keep_decided '$2 == "winnable" || $2 == "not_winnable"' "$csv" $(open_here)
echo "== $range: $(echo "$deals" | grep -c . || true) open deals to search ($(ls "$work" | grep -c '\.csv$' || true) decided before), $seconds s and $memory MB each, $jobs deals at once"
run_pool search

# Every line kept, old or new, must play to the win through the game: a
# line that does not is a fault of the solver, and fails the run.
for clock in $(cat "$work"/*.csv 2>/dev/null | awk -F, '$2 == "winnable" { print $1 }'); do
    line="$won/$clock.replay"
    [ -s "$line" ] || { echo "prove-won: clock $clock is won but has no won/$clock.replay" >&2; exit 1; }
    build-census/tools/replay/kestrune-replay < "$line" 2>&1 | grep -xF "$win" >/dev/null ||
        { echo "prove-won: the line of clock $clock does not play to the win" >&2; exit 1; }
done

write_rows "$csv" "clock,verdict,nodes,ms,length,seconds" $(open_here)

# Whether one of FILES has a row of CLOCK with VERDICT.
holds() {
    local verdict="$1" clock="$2"
    shift 2
    awk -F, -v c="$clock" -v v="$verdict" '$1 == c && $2 == v { found = 1 } END { exit !found }' "$@"
}

# Each loss of the class search proven a second time, by the plain search
# with the same check of the store and no classes, wherever that fits its
# budget: class-lost/CLOCK.check says "confirmed" or "open". A win there
# would mean the first proof was wrong: that fails the run. A check made
# before stays.
confirm() {
    local clock="$1" status=0
    build-census/tools/solve/kestrune-solve --clock "$clock" --rules-only --plain --store-check $second \
        > /dev/null 2> "$work/$clock.second" || status=$?
    case "$status" in
        1) echo confirmed ;;
        3) echo open ;;
        *) echo "prove-won: the plain search ends clock $clock, lost by the class search, with status $status:" \
                "$(tail -n 1 "$work/$clock.second")" >&2; return 1 ;;
    esac > "$lost/$clock.check.part"
    mv "$lost/$clock.check.part" "$lost/$clock.check"
    echo "$clock: the second check: $(cat "$lost/$clock.check")" >&2
}
if [ "$csv" = class-search.csv ]; then
    lost="$data/class-lost"
    second="${KESTRUNE_SECOND_BUDGET:---nodes 2000000000 --memory 8192 --time 3600}"
    export -f confirm
    export lost second
    mkdir -p "$lost"
    deals="$(awk -F, -v lost="$lost" '$2 == "not_winnable" && system("test -s " lost "/" $1 ".check") != 0 { print $1 }' \
        "$data/$csv")"
    [ -z "$deals" ] || echo "== $(echo "$deals" | grep -c .) losses to check a second time ($second)"
    run_pool confirm
    # Only the checks of the losses the CSV holds stay.
    for check in "$lost"/*.check; do
        [ ! -e "$check" ] || holds not_winnable "$(basename "$check" .check)" "$data/$csv" || rm -f "$check"
    done
fi
# Only the lines of the wins the two CSVs hold stay.
for line in "$won"/*; do
    [ ! -e "$line" ] || holds winnable "$(basename "$line" .replay)" "$data/$csv" \
        $([ ! -s "$data/$other" ] || echo "$data/$other") || rm -f "$line"
done
echo "== $data/$csv: $(grep -c ',winnable,' "$data/$csv" || true) won, $(grep -c ',not_winnable,' "$data/$csv" || true) lost"

write_page
