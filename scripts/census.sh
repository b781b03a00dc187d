#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Decides a range of consecutive deals twice with kestrune-solve, under the
# game's own ending and under the rules alone, then writes docs/winnability.md
# and its charts from the CSVs of every range run so far.
#
#   bash scripts/census.sh           # the census: clocks 1000000000 to 1000009999, into docs/data/
#   bash scripts/census.sh range2    # the second range: 1700000000 to 1700009999, into docs/data/range2/
#
# The target of 10 minutes is for two cores; on a larger machine hold the run
# to two, as the published figures were taken:
#
#   taskset -c 0,1 bash scripts/census.sh
#
# The range may also be named by KESTRUNE_CENSUS_RANGE. KESTRUNE_CENSUS_FROM,
# KESTRUNE_CENSUS_COUNT (10000) and KESTRUNE_CENSUS_JOBS (all cores) choose
# other deals and the workers; KESTRUNE_CENSUS_BUDGET (empty: the solver's
# defaults) takes budget options such as "--nodes 100000 --time 5";
# KESTRUNE_CENSUS_DATA (docs/data) and KESTRUNE_CENSUS_DOCS (docs) say where
# the CSVs and the report go. A deal proven lost gets its position at the end
# of play as a replay script, lost/CLOCK.replay beside its range's CSVs, and
# its second proof by the plain exhaustive search, lost/CLOCK.check
# ("confirmed", or "open" where KESTRUNE_CENSUS_PLAIN_BUDGET, 8 GB and an
# hour unless given, was not enough). An
# interrupted run (Ctrl-C, or a signal to the script) stops its batch and its
# load sampler, and picks up where it stopped the next time: its partial CSV
# in build-census/RANGE/ is handed to the solver's --resume.
set -euo pipefail
cd "$(dirname "$0")/.."

range="${1:-${KESTRUNE_CENSUS_RANGE:-census}}"
data_root="${KESTRUNE_CENSUS_DATA:-docs/data}"
# The second range lies far from the first, so that its figures say whether
# the first's hold for the game or only for those clocks.
case "$range" in
    census) default_from=1000000000 data="$data_root" ;;
    range2) default_from=1700000000 data="$data_root/range2" ;;
    *) echo "census: unknown range '$range' (census or range2)" >&2; exit 2 ;;
esac
from="${KESTRUNE_CENSUS_FROM:-$default_from}"
count="${KESTRUNE_CENSUS_COUNT:-10000}"
jobs="${KESTRUNE_CENSUS_JOBS:-$(nproc)}"
read -r -a budget <<< "${KESTRUNE_CENSUS_BUDGET:-}"
# The second proof of each loss may take 8 GB and an hour.
read -r -a plain_budget <<< "${KESTRUNE_CENSUS_PLAIN_BUDGET:---nodes 2000000000 --memory 8192 --time 3600}"
docs="${KESTRUNE_CENSUS_DOCS:-docs}"
build=build-census
state="$build/$range"
# The batch's header line (clock,verdict,nodes,ms,length and maybe more).
header="^clock,"

bash scripts/install-deps.sh
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake --preset census "${launcher[@]}" >/dev/null
cmake --build "$build" --target kestrune-solve kestrune-replay
# The figures belong to the solver as built, not to whatever HEAD is when the
# runs end (others may commit meanwhile).
commit="$(git rev-parse --short HEAD)$(git diff --quiet HEAD -- src tools ':!tools/solve/report' ||
    echo ' with uncommitted changes')"
mkdir -p "$state"
solve="$build/tools/solve/kestrune-solve"
replay="$build/tools/replay/kestrune-replay"

# Matplotlib comes from Debian's package, so prefer Debian's interpreter to
# whatever else stands first on the PATH.
python=/usr/bin/python3
[ -x "$python" ] || python=python3

# The batch under way and its load sampler run in the background, where a
# script's jobs ignore Ctrl-C, so an interrupted run stops them itself: on
# Ctrl-C, and on a signal to the script alone, which would otherwise wait for
# the batch to end. Every deal decided is in the partial CSV by then.
# The time of an interrupted batch counts too: the figures are the whole run's.
solver="" sampler="" started="" wall=""
stop() {
    local pid
    [ -z "$solver" ] || awk -v start="$started" -v end="$(date +%s.%N)" 'BEGIN { printf "%.1f\n", end - start }' >> "$wall"
    for pid in $solver $sampler; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    solver="" sampler=""
}
trap stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

# One batch run: NAME, then the solver's extra options. Leaves $data/NAME.csv
# sorted by clock, and NAME.wall_s and NAME.load_* in $state/NAME.info.
run_batch() {
    local name="$1"; shift
    local partial="$state/$name.partial.csv" asked="$state/$name.range"
    local loads="$state/$name.loads" resume=()
    wall="$state/$name.wall"
    # A partial CSV is resumed only by the solver that began it, on the same
    # deals with the same options: another build's verdicts would mix in.
    local key="$commit: $from $count ${budget[*]} $*"
    if [ -s "$partial" ] && [ "$(cat "$asked" 2>/dev/null)" = "$key" ]; then
        echo "== $name: resuming, $(grep -vc "$header" "$partial" || true) deals already decided"
        resume=(--resume "$partial")
    else
        rm -f "$partial" "$wall" "$loads"
        echo "$key" > "$asked"
        echo "== $name: deals $from to $((from + count - 1)) on $jobs workers"
    fi

    # The load average, every 5 s: the cores are shared, and the figures of a
    # busy machine are read differently.
    # It waits on its sleep rather than for it, so that it ends at once when
    # stopped and takes the sleep with it.
    (
        nap=""
        trap '[ -z "$nap" ] || kill "$nap" 2>/dev/null; exit 0' TERM
        while true; do cut -d' ' -f1 /proc/loadavg; sleep 5 & nap=$!; wait "$nap"; done
    ) >> "$loads" &
    sampler=$!
    local status=0
    started=$(date +%s.%N)
    # Appended straight away, so that an interruption keeps every deal already
    # decided; the solver reads the file it resumes before it writes a line.
    "$solve" --batch "$from" "$count" --jobs "$jobs" "${budget[@]}" "${resume[@]}" "$@" >> "$partial" \
        2> >(tee "$state/$name.log" >&2) &
    solver=$!
    wait "$solver" || status=$?
    stop
    if [ "$status" -ne 0 ]; then
        echo "census: $name: kestrune-solve ended with status $status (see $state/$name.log);" \
            "what it decided stays in $partial for the next run to resume" >&2
        exit "$status"
    fi

    mkdir -p "$data"
    { grep -m1 "$header" "$partial"; grep -v "$header" "$partial" | sort -t, -k1,1n | uniq; } > "$data/$name.csv"
    {
        awk '{ sum += $1 } END { printf "wall_s: %.1f\n", sum }' "$wall" | sed "s/^/$name./"
        awk '{ sum += $1; if ($1 > max) max = $1 } END { printf "load_mean: %.2f\nload_max: %.2f\n", sum / NR, max }' "$loads" |
            sed "s/^/$name./"
    } > "$state/$name.info"
    rm -f "$partial" "$asked" "$wall" "$loads"
}

run_batch game
run_batch rules-only --rules-only

# What the report says about the run: the machine, the solver and its budget
# (the solver's defaults, from its help, unless KESTRUNE_CENSUS_BUDGET set one).
budget_help="$("$solve" --help 2>&1 | grep -E -- '--(nodes|memory|time)' || true)"
budget_of() {
    local option="$1" i
    for ((i = 0; i + 1 < ${#budget[@]}; i++)); do
        [ "${budget[i]}" = "--$option" ] && { echo "${budget[i + 1]}"; return; }
    done
    default_of "$option"
}
default_of() {
    echo "$budget_help" | grep -- "--$1" | sed -n 's/.*(default \([0-9]*\)).*/\1/p'
}
{
    echo "# Written by scripts/census.sh; read by tools/solve/report/winnability.py."
    echo "date: $(date -u '+%Y-%m-%d %H:%M UTC')"
    echo "commit: $commit"
    echo "cpu: $(grep -m1 '^model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"
    echo "cores: $(nproc)"
    echo "system: Debian $(cat /etc/debian_version)"
    echo "compiler: $(c++ --version | head -n1)"
    echo "build_type: RelWithDebInfo"
    [ ${#budget[@]} -eq 0 ] && echo "budget.defaults: yes"
    for option in nodes memory time; do
        echo "budget.$option: $(budget_of "$option")"
        echo "budget.default.$option: $(default_of "$option")"
    done
    echo "game.command: kestrune-solve --batch $from $count --jobs $jobs${budget[*]:+ ${budget[*]}}"
    echo "rules.command: kestrune-solve --batch $from $count --jobs $jobs${budget[*]:+ ${budget[*]}} --rules-only"
    cat "$state/game.info"
    sed 's/^rules-only\./rules./' "$state/rules-only.info"
} > "$data/run.txt"

# Each deal proven lost, at the end of play: what the solver prints after
# the verdict line, under the game's ending where that proved it, else under
# the rules alone (a loss there is a loss in the game). A script that
# kestrune-replay refuses is the solver's fault, and fails the census rather
# than landing in the docs.
rm -rf "$data/lost"
lost_in() { awk -F, '$2 == "not_winnable" { print $1 }' "$data/$1.csv"; }
for clock in $( (lost_in game; lost_in rules-only) | sort -n | uniq); do
    mkdir -p "$data/lost"
    rules=()
    grep -qx "$clock" <(lost_in game) || rules=(--rules-only)
    status=0
    "$solve" --clock "$clock" "${budget[@]}" "${rules[@]}" > "$state/lost.out" || status=$?
    if [ "$status" -ne 1 ]; then
        echo "census: clock $clock was not winnable in the batch, but --clock ${rules[*]} ended with status $status" >&2
        exit 1
    fi
    # A proof that met no position where no move is left has no end of play
    # to show; the report then says it was not written, not an empty script.
    tail -n +2 "$state/lost.out" > "$state/lost.replay"
    if [ -s "$state/lost.replay" ]; then
        mv "$state/lost.replay" "$data/lost/$clock.replay"
        "$replay" < "$data/lost/$clock.replay" > /dev/null ||
            { echo "census: kestrune-replay refuses the end of play of clock $clock ($data/lost/$clock.replay)" >&2; exit 1; }
    fi
    # The loss proven a second time, by the plain exhaustive search with no
    # reduction, wherever that fits its budget. A win there would mean the
    # first proof was wrong: that fails the census too.
    status=0
    "$solve" --clock "$clock" --rules-only --plain "${plain_budget[@]}" > /dev/null || status=$?
    case "$status" in
        1) echo confirmed ;;
        3) echo open ;;
        *) echo "census: the plain search ends clock $clock, proven lost, with status $status" >&2; exit 1 ;;
    esac > "$data/lost/$clock.check"
done

"$python" -B tools/solve/report/winnability.py --data "$data_root" --out "$docs" --replay "$replay"
echo "== $docs/winnability.md"
grep 'are proven winnable\*\*' "$docs/winnability.md"
