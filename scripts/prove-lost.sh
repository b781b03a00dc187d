#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Tries to prove lost each deal a census run left open (not winnable in the
# game, not proven lost): its formula of the leaving card on top, from
# kestrune-solve --store-formula --on-top, goes to CaDiCaL and to
# CryptoMiniSat side by side; the first to find it satisfiable stops the
# other, whose answer could no longer change the verdict, and CaDiCaL
# running out of time stops CryptoMiniSat, whose answer alone could not
# prove a loss. Where CaDiCaL finds it unsatisfiable, it solves it once
# more and writes its proof while CryptoMiniSat goes on, and
# kestrune-check-proof checks that proof; a deal counts as proven lost when
# the checker passes it, and CryptoMiniSat's answer, where it has one, is a
# second opinion beside the proof. Writes store-proofs.csv beside the
# range's CSVs, and the end of play of each deal proven lost in store-lost/,
# which tools/solve/report/winnability.py reads with them; then writes the
# report again.
#
#   bash scripts/prove-lost.sh           # the census's open deals (docs/data/)
#   bash scripts/prove-lost.sh range2    # the second range's (docs/data/range2/)
#   bash scripts/prove-lost.sh census --all
#
# A deal that scripts/prove-won.sh has won is not tried.
# A verdict that store-proofs.csv already holds stays, since more time
# changes none: a deal whose proof was checked, or one whose formula of the
# leaving card on top was found satisfiable. A satisfiable formula of the
# store alone (written by the script before it asked for the card on top)
# decides nothing of the tighter one, so that deal is tried again, as are
# the others, and every open deal with --all.
#
# KESTRUNE_PROOF_SECONDS (900) is CaDiCaL's wall time for each deal, each
# time it runs, and KESTRUNE_PROOF_CHECK_SECONDS (four times that)
# CryptoMiniSat's, which took longer than CaDiCaL on the first formula both
# found unsatisfiable, and the checker's, which takes about twice CaDiCaL's;
# KESTRUNE_PROOF_JOBS (half the cores) is the deals solved at once.
# KESTRUNE_CENSUS_DATA and KESTRUNE_CENSUS_DOCS as for scripts/census.sh.
# Each deal takes two cores and up to two gigabytes, and its proof some disk
# in build-census while it is checked; the end of play of
# each deal proven lost takes one core and up to 8 GB after them.
#
# The CSV's columns: clock; the formula (store for the store alone, or
# on-top); each solver's verdict (unsatisfiable, satisfiable, open when its
# time ran out, or - when the other stopped it: by finding the formula
# satisfiable first, or CaDiCaL by running out of time) and
# its seconds (- with a -); then the checker's verdict on CaDiCaL's proof
# (verified, refused, open when the solve or the check ran out of time, or -
# where CaDiCaL did not find the formula unsatisfiable) and the seconds of
# both.
# Interrupted (Ctrl-C, or a signal to the script), it stops every solver it
# started; the rows of the deals it finished stay in store-proofs.partial.csv
# beside the CSVs, which the next run takes in as it takes store-proofs.csv,
# so a long run can go on where it stopped. A run that ends writes them into
# store-proofs.csv and removes that file.
set -euo pipefail
cd "$(dirname "$0")/.."

NAME=prove-lost
source scripts/open-deals.sh
read_range_arguments "$@"
seconds="${KESTRUNE_PROOF_SECONDS:-900}"
check_seconds="${KESTRUNE_PROOF_CHECK_SECONDS:-$((4 * seconds))}"
jobs="${KESTRUNE_PROOF_JOBS:-$(( $(nproc) > 1 ? $(nproc) / 2 : 1 ))}"
partial="$data/store-proofs.partial.csv"
[ "$again" = undecided ] || rm -f "$partial"
start_work kestrune-solve kestrune-replay kestrune-check-proof

# One solver on one formula, for at most LIMIT seconds: its verdict and
# seconds, into FILE once complete. Both solvers end with status 10 for
# satisfiable and 20 for unsatisfiable; 143 is the stop the other solver's
# order sends.
run_solver() {
    local file="$1" limit="$2" status=0 start end verdict
    shift 2
    start=$(date +%s.%N)
    # In the foreground, so that the solver stays in the pool's process group.
    # The braces take the shell's word of a stopped solver to /dev/null too.
    { timeout --foreground "$limit" "$@"; } >/dev/null 2>&1 || status=$?
    end=$(date +%s.%N)
    case "$status" in
        10) verdict=satisfiable ;;
        20) verdict=unsatisfiable ;;
        124) verdict=open ;;
        143) echo "-,-" > "$file"; return 0 ;;
        *) echo "prove-lost: $* ended with status $status" >&2; return 1 ;;
    esac
    awk -v v="$verdict" -v s="$start" -v e="$end" 'BEGIN { printf "%s,%.0f\n", v, e - s }' > "$file.part"
    mv "$file.part" "$file"
}

# CaDiCaL once more on a formula it found unsatisfiable, now writing its
# proof (only now, since a proof can take much disk), then the checker
# on that proof: the checker's verdict and the seconds of both.
check_proof() {
    local formula="$1" proof="$1.drat" status=0 start end verdict
    start=$(date +%s.%N)
    { timeout --foreground "$seconds" cadical -q "$formula" "$proof"; } >/dev/null 2>&1 || status=$?
    case "$status" in
        20)
            status=0
            { timeout --foreground "$check_seconds" build-census/tools/proof/kestrune-check-proof "$formula" "$proof"; } \
                >"$proof.out" 2>&1 || status=$?
            case "$status" in
                0) verdict=verified ;;
                1) verdict=refused ;;
                124) verdict=open ;;
                *) echo "prove-lost: kestrune-check-proof ended with status $status: $(cat "$proof.out")" >&2; return 1 ;;
            esac ;;
        124) verdict=open ;;
        *) echo "prove-lost: cadical, writing its proof, ended with status $status" >&2; return 1 ;;
    esac
    rm -f "$proof" "$proof.out"
    end=$(date +%s.%N)
    awk -v v="$verdict" -v s="$start" -v e="$end" 'BEGIN { printf "%s,%.0f", v, e - s }'
}

prove() {
    local clock="$1" formula="$work/$1.cnf" cadical cryptominisat first answered other proof status=0
    build-census/tools/solve/kestrune-solve --store-formula --on-top --clock "$clock" > "$formula"
    run_solver "$work/$clock.cadical" "$seconds" cadical -q "$formula" &
    cadical=$!
    run_solver "$work/$clock.cryptominisat" "$check_seconds" cryptominisat5 --verb 0 "$formula" &
    cryptominisat=$!
    wait -n -p first "$cadical" "$cryptominisat" || status=$?
    if [ "$first" = "$cadical" ]; then
        answered=cadical other=$cryptominisat
    else
        answered=cryptominisat other=$cadical
    fi
    # A satisfiable formula needs no second answer; nor, once CaDiCaL has run
    # out of time, does CryptoMiniSat's count, since only CaDiCaL's proof
    # makes a loss. Only the timeout is told: it passes the stop on.
    if [ "$status" -eq 0 ] && { grep -q '^satisfiable,' "$work/$clock.$answered" ||
                                 { [ "$answered" = cadical ] && grep -q '^open,' "$work/$clock.cadical"; }; }; then
        pkill -TERM -x timeout -P "$other" || true
    fi
    wait "$cadical" || status=$?
    # The proof is written and checked while CryptoMiniSat goes on beside it:
    # waiting for its answer first held up the check by up to its own time.
    proof="-,-"
    if [ "$status" -eq 0 ] && grep -q '^unsatisfiable,' "$work/$clock.cadical"; then
        proof="$(check_proof "$formula")" || status=$?
    fi
    wait "$cryptominisat" || status=$?
    [ "$status" -eq 0 ] || return 1
    rm -f "$formula"
    echo "$clock,on-top,$(cat "$work/$clock.cadical"),$(cat "$work/$clock.cryptominisat"),$proof" > "$work/$clock.csv"
    # One short line, appended whole, whichever deal ends beside it.
    cat "$work/$clock.csv" >> "$partial"
    rm -f "$work/$clock.cadical" "$work/$clock.cryptominisat"
    echo "$clock: cadical $(cut -d, -f3,4 "$work/$clock.csv"), cryptominisat $(cut -d, -f5,6 "$work/$clock.csv"), proof $proof" >&2
}
export -f run_solver check_proof prove
export work seconds check_seconds partial

# The deals a longer search or the class search has won (scripts/prove-won.sh):
# no formula can decide them, and a row they had stays as it was.
long_won() {
    local file
    for file in "$data/long-wins.csv" "$data/class-search.csv"; do
        [ ! -s "$file" ] || awk -F, '$2 == "winnable" { print $1 }' "$file"
    done
}
undecided=""
for clock in $(census_open_deals); do
    if long_won | grep -xF "$clock" >/dev/null; then
        [ ! -s "$data/store-proofs.csv" ] ||
            awk -F, -v c="$clock" '$1 == c' "$data/store-proofs.csv" | tail -n 1 > "$work/$clock.csv"
        [ -s "$work/$clock.csv" ] || rm -f "$work/$clock.csv"
    else
        undecided="$undecided $clock"
    fi
done
# A verdict stands where the proof was checked, or refused, or the formula
# of the card on top found satisfiable.
keep_decided '$7 == "verified" || $7 == "refused" || ($2 == "on-top" && ($3 == "satisfiable" || $5 == "satisfiable"))' \
    store-proofs.csv $undecided
echo "== $range: $(echo "$deals" | grep -c . || true) open deals to try ($(ls "$work" | grep -c '\.csv$' || true) decided before), $seconds s for CaDiCaL and $check_seconds s for CryptoMiniSat beside it, $jobs deals at once"
run_pool prove

write_rows store-proofs.csv "clock,formula,cadical,cadical_s,cryptominisat,cryptominisat_s,proof,proof_s" \
    $(census_open_deals)
echo "== $data/store-proofs.csv: $(grep -c ',verified,' "$data/store-proofs.csv" || true) proven lost"

# Each deal proven lost, at the end of play: the first position with no move
# left that the class search meets (given a minute and 8 GB, the bound of the
# census's second proofs: on 1000004210 it meets one only past 2 GB), as a
# replay script that must play to the game's loss (store-lost/CLOCK.replay
# beside the CSVs). A win here would mean the proof was wrong, and fails the
# run.
lose='message Ходов больше нет. Увы, пасьянс не сошелся.'
mkdir -p "$work/store-lost"
for clock in $(awk -F, 'NR > 1 && $7 == "verified" { print $1 }' "$data/store-proofs.csv"); do
    status=0
    build-census/tools/solve/kestrune-solve --clock "$clock" --rules-only --nodes 20000 --proof-time 60 \
        --memory 8000 --end-of-play > "$work/end.out" 2>/dev/null || status=$?
    case "$status" in
        1|3) ;;
        *) echo "prove-lost: clock $clock, proven lost, ended the solver with status $status" >&2; exit 1 ;;
    esac
    end="$work/store-lost/$clock.replay"
    tail -n +2 "$work/end.out" > "$end"
    if [ ! -s "$end" ]; then
        rm "$end"
    elif ! build-census/tools/replay/kestrune-replay < "$end" 2>&1 | grep -xF "$lose" >/dev/null; then
        echo "prove-lost: the end of play of clock $clock does not play to the loss" >&2
        exit 1
    fi
done
rm -rf "$data/store-lost"
mv "$work/store-lost" "$data/store-lost"

write_page
