#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every test of the ordinary build (the engine's, the invariants over the
# sample and random games, kestrune-replay on each sample game, the window's)
# once more under AddressSanitizer and UndefinedBehaviorSanitizer, leak
# checking included. Any report ends the test that made it, and so the stage.
# The end-to-end tests start the real program under Xvfb; they stay out.
set -euo pipefail
cd "$(dirname "$0")/../.."

# The preset builds at -O1 as the sanitizers advise; -g1 keeps the file and
# line of every frame of a report at a fraction of the build time of full
# debug information.
cmake --preset asan
cmake --build build-asan -- -j2

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/leak/lsan.supp:print_suppressions=0"
ctest --test-dir build-asan --output-on-failure --timeout 600 -j2 -LE e2e
