#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A small census end to end: the solver's batch output read by the report
# script, both charts drawn. It writes into the build folder, never over the
# committed figures in docs/.
set -euo pipefail
cd "$(dirname "$0")/../.."

out=build-census/ci
rm -rf "$out"
# A small budget keeps the stage to a few minutes whatever the deals.
KESTRUNE_CENSUS_COUNT=40 KESTRUNE_CENSUS_BUDGET="--nodes 20000 --time 5" \
    KESTRUNE_CENSUS_DATA="$out/data" KESTRUNE_CENSUS_DOCS="$out/docs" bash scripts/census.sh
for file in winnability.md winnability-share.png winnability-effort.png; do
    [ -s "$out/docs/$file" ] || { echo "census: $out/docs/$file was not written" >&2; exit 1; }
done

# Its open deals through the store formula, a few seconds a solver: one line
# a deal in store-proofs.csv, and the page written again with them.
open_deals=$(awk -F, 'NR > 1 && $2 ~ /^unknown/' "$out/data/game.csv" | wc -l)
KESTRUNE_PROOF_SECONDS=3 KESTRUNE_PROOF_CHECK_SECONDS=3 KESTRUNE_CENSUS_DATA="$out/data" KESTRUNE_CENSUS_DOCS="$out/docs" bash scripts/prove-lost.sh
proofs=$(tail -n +2 "$out/data/store-proofs.csv" | wc -l)
[ "$proofs" -le "$open_deals" ] && [ "$proofs" -gt 0 ] ||
    { echo "census: $proofs store proofs for $open_deals open deals" >&2; exit 1; }
grep -q '^| the census | the leaving card on top | [0-9]* | [0-9]* | [0-9]* | [0-9]* | ' "$out/docs/winnability.md" ||
    { echo "census: the page does not show the store proofs" >&2; exit 1; }
# A second run keeps the verdicts the first reached: here one deal set down
# as satisfiable stays so, untried. A satisfiable formula of the store alone
# says nothing of the tighter one the script writes, so that deal is tried
# again.
kept=$(sed -n 2p "$out/data/store-proofs.csv" | cut -d, -f1),on-top,satisfiable,1,-,-,-,-
sed -i "2s/.*/$kept/" "$out/data/store-proofs.csv"
stale=""
if [ "$proofs" -gt 1 ]; then
    stale=$(sed -n 3p "$out/data/store-proofs.csv" | cut -d, -f1),store,satisfiable,1,-,-,-,-
    sed -i "3s/.*/$stale/" "$out/data/store-proofs.csv"
fi
# So does a verdict an interrupted run left in store-proofs.partial.csv.
resumed=""
if [ "$proofs" -gt 2 ]; then
    resumed=$(sed -n 4p "$out/data/store-proofs.csv" | cut -d, -f1),on-top,satisfiable,2,-,-,-,-
    sed -i 4d "$out/data/store-proofs.csv"
    echo "$resumed" > "$out/data/store-proofs.partial.csv"
fi
KESTRUNE_PROOF_SECONDS=3 KESTRUNE_PROOF_CHECK_SECONDS=3 KESTRUNE_CENSUS_DATA="$out/data" KESTRUNE_CENSUS_DOCS="$out/docs" bash scripts/prove-lost.sh
grep -qx "$kept" "$out/data/store-proofs.csv" && [ "$(tail -n +2 "$out/data/store-proofs.csv" | wc -l)" -eq "$proofs" ] ||
    { echo "census: a second run of prove-lost did not keep the first's verdict" >&2; exit 1; }
[ -z "$stale" ] || grep -q "^${stale%%,*},on-top," "$out/data/store-proofs.csv" ||
    { echo "census: a second run of prove-lost kept a verdict of the store alone" >&2; exit 1; }
[ -z "$resumed" ] || { grep -qx "$resumed" "$out/data/store-proofs.csv" && [ ! -e "$out/data/store-proofs.partial.csv" ]; } ||
    { echo "census: a second run of prove-lost did not take in an interrupted run's verdict" >&2; exit 1; }

# What is still open searched longer for a win, five seconds a deal: one
# line a deal in long-wins.csv, each win's line in won/ (the script has
# played it to the win), and the page written again with them.
KESTRUNE_WIN_SECONDS=5 KESTRUNE_WIN_MEMORY=200 KESTRUNE_CENSUS_DATA="$out/data" KESTRUNE_CENSUS_DOCS="$out/docs" bash scripts/prove-won.sh
searched=$(tail -n +2 "$out/data/long-wins.csv" | wc -l)
[ "$searched" -le "$open_deals" ] ||
    { echo "census: $searched longer searches for $open_deals open deals" >&2; exit 1; }
for clock in $(awk -F, '$2 == "winnable" { print $1 }' "$out/data/long-wins.csv"); do
    [ -s "$out/data/won/$clock.replay" ] || { echo "census: clock $clock is won but has no line" >&2; exit 1; }
done
grep -q '^| the census | [0-9]* | [0-9]* | [0-9]* | 5 | ' "$out/docs/winnability.md" ||
    { echo "census: the page does not show the longer searches" >&2; exit 1; }
# A second run keeps a win, untried (its row marked here by its seconds),
# takes in one an interrupted run left in long-wins.partial.csv, and
# searches again a deal left unknown.
won=$(awk -F, '$2 == "winnable" { print $1 }' "$out/data/long-wins.csv")
kept=$(echo "$won" | sed -n 1p)
resumed=$(echo "$won" | sed -n 2p)
unknown=$(awk -F, '$2 ~ /^unknown/ { print $1; exit }' "$out/data/long-wins.csv")
[ -z "$kept" ] || sed -i "s/^\($kept,winnable,.*\),5\$/\1,7/" "$out/data/long-wins.csv"
if [ -n "$resumed" ]; then
    grep "^$resumed," "$out/data/long-wins.csv" | sed 's/,5$/,9/' > "$out/data/long-wins.partial.csv"
    sed -i "/^$resumed,/d" "$out/data/long-wins.csv"
fi
[ -z "$unknown" ] || sed -i "s/^\($unknown,.*\),5\$/\1,7/" "$out/data/long-wins.csv"
KESTRUNE_WIN_SECONDS=5 KESTRUNE_WIN_MEMORY=200 KESTRUNE_CENSUS_DATA="$out/data" KESTRUNE_CENSUS_DOCS="$out/docs" bash scripts/prove-won.sh
[ -z "$kept" ] || { grep -q "^$kept,winnable,.*,7\$" "$out/data/long-wins.csv" && [ -s "$out/data/won/$kept.replay" ]; } ||
    { echo "census: a second run of prove-won did not keep the first's win" >&2; exit 1; }
[ -z "$resumed" ] || { grep -q "^$resumed,winnable,.*,9\$" "$out/data/long-wins.csv" &&
                       [ ! -e "$out/data/long-wins.partial.csv" ]; } ||
    { echo "census: a second run of prove-won did not take in an interrupted run's win" >&2; exit 1; }
[ -z "$unknown" ] || grep -q "^$unknown,.*,5\$" "$out/data/long-wins.csv" ||
    { echo "census: a second run of prove-won did not search again a deal left unknown" >&2; exit 1; }

# The class search with the check of the store, five seconds a deal, on a
# copy of the data where the longer search has won one deal only (it wins
# every open deal of so small a census): one line in class-search.csv for
# each other open deal, each win's line in won/, each loss checked a second
# time by the plain search, and the page written again with them.
classes="$out/classes"
rm -rf "$classes" && mkdir -p "$classes" && cp "$out"/data/*.csv "$out/data/run.txt" "$classes/"
first_won=$(awk -F, '$2 == "winnable" { print; exit }' "$out/data/long-wins.csv")
{ head -n 1 "$out/data/long-wins.csv"; [ -z "$first_won" ] || echo "$first_won"; } > "$classes/long-wins.csv"
mkdir -p "$classes/won"
[ -z "$first_won" ] || cp "$out/data/won/${first_won%%,*}.replay" "$classes/won/"
KESTRUNE_WIN_SEARCH=classes KESTRUNE_WIN_SECONDS=5 KESTRUNE_WIN_MEMORY=800 \
    KESTRUNE_SECOND_BUDGET="--nodes 5000000 --memory 400 --time 10" \
    KESTRUNE_CENSUS_DATA="$classes" KESTRUNE_CENSUS_DOCS="$classes/docs" bash scripts/prove-won.sh
[ "$(head -n 1 "$classes/class-search.csv")" = "clock,verdict,nodes,ms,length,seconds" ] ||
    { echo "census: class-search.csv was not written" >&2; exit 1; }
[ -z "$first_won" ] || ! grep -q "^${first_won%%,*}," "$classes/class-search.csv" ||
    { echo "census: the class search searched ${first_won%%,*}, which the longer search won" >&2; exit 1; }
for clock in $(awk -F, '$2 == "winnable" { print $1 }' "$classes/class-search.csv"); do
    [ -s "$classes/won/$clock.replay" ] || { echo "census: clock $clock is won but has no line" >&2; exit 1; }
done
for clock in $(awk -F, '$2 == "not_winnable" { print $1 }' "$classes/class-search.csv"); do
    grep -qxE 'confirmed|open' "$classes/class-lost/$clock.check" ||
        { echo "census: clock $clock, lost by the class search, has no second proof" >&2; exit 1; }
done
searched=$(tail -n +2 "$classes/class-search.csv" | wc -l)
[ "$searched" -gt 0 ] || { echo "census: the class search had no open deal to search" >&2; exit 1; }
grep -q '^| the census | [0-9]* | [0-9]* | [0-9]* | [0-9]* | 5 |$' "$classes/docs/winnability.md" ||
    { echo "census: the page does not show the class search" >&2; exit 1; }
echo "census: the class search took $searched open deals"

# Interrupted, a census stops its batch and its load sampler: nothing it
# started is left running. The processes are told apart by a mark in their
# environment, which every child inherits.
mark="kestrune-census-interrupted-$$"
# Starts a census of 2 000 deals, marked, in the background; stops it once its
# game batch has begun, and checks the status an interrupted run ends with.
interrupted_census() {
    local log="$1" census status=0
    KESTRUNE_CENSUS_MARK="$mark" KESTRUNE_CENSUS_COUNT=2000 KESTRUNE_CENSUS_BUDGET="--nodes 20000" \
        KESTRUNE_CENSUS_DATA="$out/interrupted" KESTRUNE_CENSUS_DOCS="$out/interrupted" \
        bash scripts/census.sh >"$log" 2>&1 &
    census=$!
    for _ in $(seq 300); do
        grep -q '^== game' "$log" && break
        sleep 0.1
    done
    sleep 1
    kill -TERM "$census"
    wait "$census" || status=$?
    [ "$status" -eq 143 ] || { echo "census: interrupted, it ended with status $status" >&2; cat "$log" >&2; exit 1; }
}
interrupted_census "$out/interrupted.log"
sleep 0.5
left=$(grep -lsF "KESTRUNE_CENSUS_MARK=$mark" /proc/[0-9]*/environ || true)
[ -z "$left" ] || { echo "census: an interrupted run left processes running: $left" >&2; exit 1; }
echo "census: an interrupted run left nothing running"

# The next run picks up the partial CSV, but only a run of the same solver:
# marked as another build's, the partial is started afresh, so that no
# verdict of one build is published as another's.
interrupted_census "$out/resumed.log"
grep -q '^== game: resuming' "$out/resumed.log" ||
    { echo "census: a second run of the same solver did not resume the first" >&2; cat "$out/resumed.log" >&2; exit 1; }
sed -i 's/^[^:]*:/another-build:/' build-census/census/game.range
interrupted_census "$out/other-build.log"
grep -q '^== game: deals' "$out/other-build.log" ||
    { echo "census: a partial run of another build was resumed" >&2; cat "$out/other-build.log" >&2; exit 1; }
echo "census: a partial run is resumed by its own solver only"
