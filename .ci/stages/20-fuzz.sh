#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Fuzzes the engine for a bounded time from the sample games, with every
# invariant checked after every command, under AddressSanitizer and
# UndefinedBehaviorSanitizer. A failure leaves its replay script in
# build-fuzz/kestrune-fuzz-failure.replay (play it with kestrune-replay) and
# the raw input beside it in build-fuzz/fuzz-artifacts/.
set -euo pipefail
cd "$(dirname "$0")/../.."

seconds="${KESTRUNE_FUZZ_SECONDS:-90}"
# Under UndefinedBehaviorSanitizer the checks it adds make even a one-line
# accessor (a pile's height) too costly for the inliner's default threshold,
# so every look at the table is a call: the preset's higher threshold
# inlines them, every check still in place, and runs each input about a
# third faster.
cmake --preset fuzz
cmake --build build-fuzz --target kestrune-fuzz -- -j2

cd build-fuzz
rm -rf corpus fuzz-artifacts kestrune-fuzz-failure.replay
mkdir -p corpus fuzz-artifacts
cp ../tests/games/*.replay corpus/
status=0
./tests/fuzz/kestrune-fuzz -max_total_time="$seconds" -max_len=10000 -timeout=20 -rss_limit_mb=1024 \
    -print_final_stats=1 -dict=../tests/fuzz/replay.dict -artifact_prefix=fuzz-artifacts/ corpus/ || status=$?
if [ "$status" -ne 0 ]; then
    # A crash gives no chance to write the script: play the input again,
    # tracing each command before it runs.
    for input in fuzz-artifacts/*; do
        [ -f "$input" ] || continue
        [ -f kestrune-fuzz-failure.replay ] && break
        KESTRUNE_FUZZ_TRACE=kestrune-fuzz-failure.replay ./tests/fuzz/kestrune-fuzz "$input" >/dev/null 2>&1 || true
    done
    echo "== fuzzing failed; replay script in build-fuzz/kestrune-fuzz-failure.replay:"
    cat kestrune-fuzz-failure.replay 2>/dev/null || echo "(none written)"
    exit "$status"
fi
