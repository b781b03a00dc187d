#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Tries to prove lost each deal a census run left open (not winnable in the
# game, not proven lost): its formula of the store alone, from
# kestrune-solve --store-formula, goes to CaDiCaL, and where CaDiCaL finds it
# unsatisfiable, to CryptoMiniSat as the second check. A deal counts as
# proven lost when both say so. Writes store-proofs.csv beside the range's
# CSVs, which tools/solve/report/winnability.py reads with them; then writes
# the report again.
#
#   bash scripts/prove-lost.sh           # the census's open deals (docs/data/)
#   bash scripts/prove-lost.sh range2    # the second range's (docs/data/range2/)
#   bash scripts/prove-lost.sh census --all
#
# A verdict that store-proofs.csv already holds stays, since more time
# changes none: a deal found satisfiable, or unsatisfiable by both solvers.
# Only the others are tried again, unless --all asks for every open deal.
#
# KESTRUNE_PROOF_SECONDS (900) is CaDiCaL's wall time for each deal and
# KESTRUNE_PROOF_CHECK_SECONDS (3600) CryptoMiniSat's, which took more than
# twice CaDiCaL's time on the one formula both found unsatisfiable;
# KESTRUNE_PROOF_JOBS (all cores) is the deals solved at once. KESTRUNE_CENSUS_DATA
# and KESTRUNE_CENSUS_DOCS as for scripts/census.sh. Each deal takes one core
# and up to a gigabyte. The CSV's columns: clock, each solver's verdict
# (unsatisfiable, satisfiable, open when its time ran out, or - when not
# asked) and its seconds. Interrupted (Ctrl-C, or a signal to the script),
# it stops every solver it started and writes nothing.
set -euo pipefail
cd "$(dirname "$0")/.."

range="${1:-census}"
again=all
case "${2:-}" in
    --all) ;;
    "") again=undecided ;;
    *) echo "prove-lost: unknown option '$2' (--all)" >&2; exit 2 ;;
esac
data_root="${KESTRUNE_CENSUS_DATA:-docs/data}"
case "$range" in
    census) data="$data_root" ;;
    range2) data="$data_root/range2" ;;
    *) echo "prove-lost: unknown range '$range' (census or range2)" >&2; exit 2 ;;
esac
seconds="${KESTRUNE_PROOF_SECONDS:-900}"
check_seconds="${KESTRUNE_PROOF_CHECK_SECONDS:-3600}"
jobs="${KESTRUNE_PROOF_JOBS:-$(nproc)}"
docs="${KESTRUNE_CENSUS_DOCS:-docs}"
[ -s "$data/game.csv" ] || { echo "prove-lost: no $data/game.csv: run scripts/census.sh $range first" >&2; exit 2; }

bash scripts/install-deps.sh
cmake --preset census >/dev/null
cmake --build build-census --target kestrune-solve kestrune-replay
mkdir -p build-census
work="$(mktemp -d "build-census/store-$range.XXXXXX")"
pool=""
stop() {
    [ -z "$pool" ] || kill -- -"$pool" 2>/dev/null || true
    [ -z "$pool" ] || wait "$pool" 2>/dev/null || true
    rm -rf "$work"
}
trap stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

# The deals open in the game: neither won there nor lost there or under the
# rules alone (a loss under the rules alone is a loss in the game).
open_deals() {
    awk -F, 'FNR > 1 && FILENAME ~ /game.csv$/ && $2 != "winnable" { open[$1] = 1 }
             FNR > 1 && $2 == "not_winnable" { lost[$1] = 1 }
             END { for (c in open) if (!(c in lost)) print c }' "$data/game.csv" "$data/rules-only.csv" | sort -n
}

# One solver on one formula, for at most SECONDS: its verdict and seconds.
# Both solvers end with status 10 for satisfiable and 20 for unsatisfiable.
run_solver() {
    local limit="$1" status=0 start end
    shift
    start=$(date +%s.%N)
    # In the foreground, so that the solver stays in the pool's process group.
    timeout --foreground "$limit" "$@" >/dev/null 2>&1 || status=$?
    end=$(date +%s.%N)
    case "$status" in
        10) printf satisfiable ;;
        20) printf unsatisfiable ;;
        124) printf open ;;
        *) echo "prove-lost: $* ended with status $status" >&2; exit 1 ;;
    esac
    awk -v s="$start" -v e="$end" 'BEGIN { printf ",%.0f", e - s }'
}

prove() {
    local clock="$1" formula="$work/$1.cnf" first second="-,-"
    build-census/tools/solve/kestrune-solve --store-formula --clock "$clock" > "$formula"
    first="$(run_solver "$seconds" cadical -q "$formula")" || return 1
    case "$first" in
        unsatisfiable,*) second="$(run_solver "$check_seconds" cryptominisat5 --verb 0 "$formula")" || return 1 ;;
    esac
    rm -f "$formula"
    echo "$clock,$first,$second" > "$work/$clock.csv"
    echo "$clock: cadical $first, cryptominisat $second" >&2
}
export -f run_solver prove
export work seconds check_seconds

# The rows of store-proofs.csv whose verdict stands.
decided() {
    [ "$again" = undecided ] && [ -s "$data/store-proofs.csv" ] || return 0
    awk -F, 'NR > 1 && ($2 == "satisfiable" || ($2 == "unsatisfiable" && $4 == "unsatisfiable"))' "$data/store-proofs.csv"
}
deals=""
for clock in $(open_deals); do
    row="$(decided | awk -F, -v c="$clock" '$1 == c')"
    if [ -n "$row" ]; then
        echo "$row" > "$work/$clock.csv"
    else
        deals="$deals$clock"$'\n'
    fi
done
echo "== $range: $(echo "$deals" | grep -c . || true) open deals to try ($(ls "$work" | grep -c '\.csv$' || true) decided before), $seconds s for CaDiCaL and $check_seconds s for CryptoMiniSat, $jobs at once"
# The solvers run in a process group of their own, which an interruption
# stops as one.
if [ -n "$deals" ]; then
    printf %s "$deals" | setsid xargs -P "$jobs" -I{} bash -c 'prove "$1"' _ {} &
    pool=$!
    status=0
    wait "$pool" || status=$?
    pool=""
    [ "$status" -eq 0 ] || { echo "prove-lost: a solver failed (status $status)" >&2; exit 1; }
fi

{
    echo "clock,cadical,cadical_s,cryptominisat,cryptominisat_s"
    for clock in $(open_deals); do cat "$work/$clock.csv"; done
} > "$work/store-proofs.csv"
mv "$work/store-proofs.csv" "$data/store-proofs.csv"
echo "== $data/store-proofs.csv: $(grep -c ',unsatisfiable,[0-9]*,unsatisfiable,' "$data/store-proofs.csv" || true) proven lost"

python=/usr/bin/python3
[ -x "$python" ] || python=python3
"$python" -B tools/solve/report/winnability.py --data "$data_root" --out "$docs" --replay build-census/tools/replay/kestrune-replay
