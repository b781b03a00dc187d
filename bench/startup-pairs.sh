# SPDX-License-Identifier: MIT
# The processors and the paired runs of the start-up benchmarks, sourced by
# bench/startup.sh and bench/startup-windows.sh before they start anything.
# Sourcing sets cpu, the one processor every start runs on, and helpers, the
# prefix that keeps everything else off it. The caller then sets game, floor
# (the bare window it is measured against) and runs, and defines start
# PROGRAM, which prints "first_frame_ms MS rss_kb KB" for one start.

# The processors this script may use, one a line.
allowed_cpus() {
    local list range
    list="$(taskset -cp $$ | sed 's/.*: *//')"
    for range in ${list//,/ }; do
        seq "${range%-*}" "${range#*-}"
    done
}
mapfile -t cpus < <(allowed_cpus)
cpu="${KESTRUNE_STARTUP_CPU:-${cpus[-1]}}"
others="$(printf '%s\n' "${cpus[@]}" | grep -vx "$cpu" | paste -sd, || true)"
# With one processor everything shares it.
helpers=()
if [[ -n "$others" ]]; then
    helpers=(taskset -c "$others")
fi

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# The first and third quartiles, by the nearest rank.
quartiles() { sort -g | awk '{ v[NR] = $1 } END { q1 = int((NR + 3) / 4); q3 = int((3 * NR + 3) / 4); print v[q1], v[q3] }'; }
words() { tr ' ' '\n' <<<"$1" | sed '/^$/d'; }

declare -A frames memory medianMs medianKb

# A warm-up pair first, so that both start on warm caches; then the two
# programs in turns, each leading every other pair, so that a drift of the
# machine's load weighs on both alike.
run_pairs() {
    load_before="$(cut -d' ' -f1-3 /proc/loadavg)"
    start "$game" >/dev/null
    start "$floor" >/dev/null
    local run program order ms kb
    for ((run = 0; run < runs; ++run)); do
        if ((run % 2 == 0)); then order=("$game" "$floor"); else order=("$floor" "$game"); fi
        for program in "${order[@]}"; do
            read -r _ ms _ kb < <(start "$program")
            frames[$program]+="$ms "
            memory[$program]+="$kb "
        done
    done
    load_after="$(cut -d' ' -f1-3 /proc/loadavg)"
}

# The medians of both, their ratios, and the median of the paired ratios;
# every run's figures go to standard error.
report_pairs() {
    local program name paired
    for program in "$game" "$floor"; do
        name="$(basename "$program")"
        medianMs[$program]="$(words "${frames[$program]}" | median)"
        medianKb[$program]="$(words "${memory[$program]}" | median)"
        echo "$name first_frame_ms_median ${medianMs[$program]} rss_kb_median ${medianKb[$program]} runs $runs"
        echo "$name first_frame_ms ${frames[$program]}rss_kb ${memory[$program]}" >&2
    done
    awk -v gm="${medianMs[$game]}" -v fm="${medianMs[$floor]}" -v gk="${medianKb[$game]}" -v fk="${medianKb[$floor]}" \
        'BEGIN { printf "ratio first_frame %.3f rss %.3f\n", gm / fm, gk / fk }'
    paired="$(paste -d' ' <(words "${frames[$game]}") <(words "${frames[$floor]}") | awk '{ printf "%.4f\n", $1 / $2 }')"
    echo "paired_ratio first_frame_median $(median <<<"$paired") quartiles $(quartiles <<<"$paired")"
}
