#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the benchmarks and runs them all: the engine's (deal, move search,
# releases, whole games), a release in the real window to its repaint, and
# the program's start-up time and memory beside a minimal Qt window's.
# Figures go to standard output and, as JSON, to build-bench/results/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset bench
cmake --build build-bench -- -j2
results=build-bench/results
mkdir -p "$results"

echo "== engine"
build-bench/bench/kestrune_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_out="$results/engine.json" --benchmark_out_format=json

echo "== a release in the window to its repaint, on a virtual X display"
runtime="$(mktemp -d)"
trap 'rm -rf "$runtime"' EXIT
XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" \
    build-bench/bench/window_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_out="$results/window.json" --benchmark_out_format=json

echo "== start-up: first painted frame and resident memory, medians"
bash bench/startup.sh build-bench "${KESTRUNE_BENCH_RUNS:-41}" 2> >(tee "$results/startup-runs.txt" >&2) |
    tee "$results/startup.txt"
