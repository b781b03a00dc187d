#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# scripts/soak.sh [SECONDS [RELEASES]]: builds the program and the soak
# driver, then plays the real window under its own Xvfb for at least
# SECONDS (default 300) and at least RELEASES handled releases (default
# 20000): random releases with every button, new games, the rules and the
# credit line from the menu, every box closed as it opens, the resident
# memory sampled every second. Fails on a crash, a stuck box, a menu that
# does not answer, memory growth of 1 % or more after the warm-up, or a
# window that no longer answers at the end. Figures, samples and the final
# screenshots land in build-soak/run-SECONDS/ (figures.txt, memory.csv).
# KESTRUNE_SOAK_BUILD names an existing build folder of the program to use
# instead of building build-soak; KESTRUNE_SOAK_SEED changes the releases.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-300}
releases=${2:-20000}
bash scripts/install-deps.sh

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
build=${KESTRUNE_SOAK_BUILD:-build-soak}
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake --preset soak -B "$build" "${launcher[@]}"
fi
cmake --build "$build" --target kestrune -- -j2
cmake -S tests/soak --preset driver "${launcher[@]}" >/dev/null
cmake --build build-soak/driver -- -j2

out=build-soak/run-$seconds
rm -rf "$out"
bash tests/soak/session.sh "$build/src/app/kestrune" build-soak/driver/kestrune-soak "$seconds" "$releases" "$out"
