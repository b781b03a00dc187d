#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Decides a range of consecutive deals twice with kestrune-solve, under the
# game's own ending and under the rules alone, then writes docs/winnability.md
# and its charts from the two CSVs.
#
#   bash scripts/census.sh
#
# KESTRUNE_CENSUS_FROM (1000000000), KESTRUNE_CENSUS_COUNT (10000) and
# KESTRUNE_CENSUS_JOBS (all cores) choose the deals and the workers;
# KESTRUNE_CENSUS_BUDGET (empty: the solver's defaults) takes budget options
# such as "--nodes 100000 --time 5"; KESTRUNE_CENSUS_DATA (docs/data) and
# KESTRUNE_CENSUS_DOCS (docs) say where the CSVs and the report go. An
# interrupted run picks up where it stopped: its partial CSV in build-census/
# is handed to the solver's --resume.
set -euo pipefail
cd "$(dirname "$0")/.."

from="${KESTRUNE_CENSUS_FROM:-1000000000}"
count="${KESTRUNE_CENSUS_COUNT:-10000}"
jobs="${KESTRUNE_CENSUS_JOBS:-$(nproc)}"
read -r -a budget <<< "${KESTRUNE_CENSUS_BUDGET:-}"
data="${KESTRUNE_CENSUS_DATA:-docs/data}"
docs="${KESTRUNE_CENSUS_DOCS:-docs}"
build=build-census
header="clock,verdict,nodes,ms,length"

bash scripts/install-deps.sh
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake --preset census "${launcher[@]}" >/dev/null
cmake --build "$build" --target kestrune-solve kestrune-replay
# The figures belong to the solver as built, not to whatever HEAD is when the
# runs end (others may commit meanwhile).
echo "$(git rev-parse --short HEAD)$(git diff --quiet HEAD -- src tools ':!tools/solve/report' ||
    echo ' with uncommitted changes')" > "$build/commit"
solve="$build/tools/solve/kestrune-solve"
replay="$build/tools/replay/kestrune-replay"

# Matplotlib comes from Debian's package, so prefer Debian's interpreter to
# whatever else stands first on the PATH.
python=/usr/bin/python3
[ -x "$python" ] || python=python3

# One batch run: NAME, then the solver's extra options. Leaves $data/NAME.csv
# sorted by clock, and NAME.wall_s and NAME.load_* in $build/NAME.info.
run_batch() {
    local name="$1"; shift
    local partial="$build/$name.partial.csv" range="$build/$name.range" wall="$build/$name.wall"
    local loads="$build/$name.loads" resume=()
    if [ -s "$partial" ] && [ "$(cat "$range" 2>/dev/null)" = "$from $count ${budget[*]} $*" ]; then
        echo "== $name: resuming, $(grep -vc "^$header\$" "$partial" || true) deals already decided"
        resume=(--resume "$partial")
    else
        rm -f "$partial" "$wall" "$loads"
        echo "$from $count ${budget[*]} $*" > "$range"
        echo "== $name: deals $from to $((from + count - 1)) on $jobs workers"
    fi

    # The load average, every 5 s: the cores are shared, and the figures of a
    # busy machine are read differently.
    (while true; do cut -d' ' -f1 /proc/loadavg; sleep 5; done) >> "$loads" &
    local sampler=$!
    local start status=0
    start=$(date +%s.%N)
    # Appended straight away, so that an interruption keeps every deal already
    # decided; the solver reads the file it resumes before it writes a line.
    "$solve" --batch "$from" "$count" --jobs "$jobs" "${budget[@]}" "${resume[@]}" "$@" >> "$partial" \
        2> >(tee "$build/$name.log" >&2) || status=$?
    kill "$sampler"
    wait "$sampler" 2>/dev/null || true
    awk -v start="$start" -v end="$(date +%s.%N)" 'BEGIN { printf "%.1f\n", end - start }' >> "$wall"
    if [ "$status" -ne 0 ]; then
        echo "census: $name: kestrune-solve ended with status $status (see $build/$name.log);" \
            "what it decided stays in $partial for the next run to resume" >&2
        exit "$status"
    fi

    mkdir -p "$data"
    { echo "$header"; grep -v "^$header\$" "$partial" | sort -t, -k1,1n | uniq; } > "$data/$name.csv"
    {
        awk '{ sum += $1 } END { printf "wall_s: %.1f\n", sum }' "$wall" | sed "s/^/$name./"
        awk '{ sum += $1; if ($1 > max) max = $1 } END { printf "load_mean: %.2f\nload_max: %.2f\n", sum / NR, max }' "$loads" |
            sed "s/^/$name./"
    } > "$build/$name.info"
    rm -f "$partial" "$range" "$wall" "$loads"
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
    echo "commit: $(cat "$build/commit")"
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
    cat "$build/game.info"
    sed 's/^rules-only\./rules./' "$build/rules-only.info"
} > "$data/run.txt"

"$python" -B tools/solve/report/winnability.py --data "$data" --out "$docs" --replay "$replay"
echo "== $docs/winnability.md"
grep -m1 'of the deals are winnable' "$docs/winnability.md"
