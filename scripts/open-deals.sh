# SPDX-License-Identifier: MIT
# What scripts/prove-won.sh and scripts/prove-lost.sh share: which range
# they work on, their folder of work and its clean-up, the pool of searches
# an interruption stops as one, and the page written again at the end.
# Sourced, with NAME set to the script's name for its messages.

# The range and the option of the command line: sets range, again (all with
# --all, else undecided), data_root, data and docs.
read_range_arguments() {
    range="${1:-census}"
    again=all
    case "${2:-}" in
        --all) ;;
        "") again=undecided ;;
        *) echo "$NAME: unknown option '$2' (--all)" >&2; exit 2 ;;
    esac
    data_root="${KESTRUNE_CENSUS_DATA:-docs/data}"
    case "$range" in
        census) data="$data_root" ;;
        range2) data="$data_root/range2" ;;
        *) echo "$NAME: unknown range '$range' (census or range2)" >&2; exit 2 ;;
    esac
    docs="${KESTRUNE_CENSUS_DOCS:-docs}"
    [ -s "$data/game.csv" ] || { echo "$NAME: no $data/game.csv: run scripts/census.sh $range first" >&2; exit 2; }
}

# Builds these targets of build-census and makes the folder of work, which
# goes with the script, with every search of the pool still running.
start_work() {
    bash scripts/install-deps.sh
    cmake --preset census >/dev/null
    cmake --build build-census --target "$@"
    mkdir -p build-census
    work="$(mktemp -d "build-census/$NAME-$range.XXXXXX")"
    pool=""
    trap stop_work EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
    trap 'exit 129' HUP
}
stop_work() {
    [ -z "$pool" ] || kill -- -"$pool" 2>/dev/null || true
    [ -z "$pool" ] || wait "$pool" 2>/dev/null || true
    rm -rf "$work"
}

# The deals a census run left open: not won in the game, and lost neither
# there nor under the rules alone (a loss under the rules alone is a loss in
# the game).
census_open_deals() {
    awk -F, 'FNR > 1 && FILENAME ~ /game.csv$/ && $2 != "winnable" { open[$1] = 1 }
             FNR > 1 && $2 == "not_winnable" { lost[$1] = 1 }
             END { for (c in open) if (!(c in lost)) print c }' "$data/game.csv" "$data/rules-only.csv" | sort -n
}

# Those of them that no formula has proven lost either.
unproven_deals() {
    local proofs="$data/store-proofs.csv"
    [ -s "$proofs" ] || proofs=/dev/null
    census_open_deals | awk -F, 'FILENAME != "-" && $7 == "verified" { lost[$1] = 1 }
                                 FILENAME == "-" && !($1 in lost)' "$proofs" -
}

# Sorts out the deals given after CONDITION and FILE: one whose row in FILE
# beside the range's CSVs, or in the partial CSV an interrupted run left,
# stands (the awk CONDITION holds on it) keeps that row in the folder of
# work; the others, and all with --all, go into $deals, one a line, to be
# tried.
keep_decided() {
    local condition="$1" clock row
    local -a files=()
    [ ! -s "$data/$2" ] || files+=("$data/$2")
    [ ! -s "$partial" ] || files+=("$partial")
    shift 2
    deals=""
    for clock in "$@"; do
        row=""
        if [ "$again" = undecided ] && [ "${#files[@]}" -gt 0 ]; then
            row="$(awk -F, -v c="$clock" "\$1 == c && ($condition)" "${files[@]}" | tail -n 1)"
        fi
        if [ -n "$row" ]; then
            echo "$row" > "$work/$clock.csv"
        else
            deals="$deals$clock"$'\n'
        fi
    done
}

# The rows in the folder of work of the deals given after FILE and HEADER,
# in that order, as FILE beside the range's CSVs, which take the place of
# the partial CSV.
write_rows() {
    local file="$1" header="$2" clock
    shift 2
    {
        echo "$header"
        for clock in "$@"; do [ ! -e "$work/$clock.csv" ] || cat "$work/$clock.csv"; done
    } > "$work/$file"
    mv "$work/$file" "$data/$file"
    rm -f "$partial"
}

# FUNCTION on each of the deals in $deals (one a line), $jobs at once, in a
# process group of their own, which an interruption stops as one.
run_pool() {
    local function="$1" status=0
    [ -n "$deals" ] || return 0
    printf %s "$deals" | setsid xargs -P "$jobs" -I{} bash -c "$function \"\$1\"" _ {} &
    pool=$!
    wait "$pool" || status=$?
    pool=""
    [ "$status" -eq 0 ] || { echo "$NAME: a search failed (status $status)" >&2; exit 1; }
}

write_page() {
    local python=/usr/bin/python3
    [ -x "$python" ] || python=python3
    "$python" -B tools/solve/report/winnability.py --data "$data_root" --out "$docs" \
        --replay build-census/tools/replay/kestrune-replay
}
