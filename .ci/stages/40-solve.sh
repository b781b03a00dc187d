#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The solver on 200 consecutive deals at its default budget, then every
# winning line it finds decided again and played through kestrune-replay to
# the win message: no "winnable" stands without a game that shows it.
set -euo pipefail
cd "$(dirname "$0")/../.."

cmake --preset solve
cmake --build build-solve --target kestrune-solve kestrune-replay -- -j2
solve=build-solve/tools/solve/kestrune-solve
replay=build-solve/tools/replay/kestrune-replay
win='message Поздравляем !!! Пасьянс успешно сошелся!'

"$solve" --batch 1000000000 200 >build-solve/batch.csv
lines=$(tail -n +2 build-solve/batch.csv | wc -l)
[ "$lines" -eq 200 ] || { echo "solve: $lines lines for 200 deals" >&2; exit 1; }

checked=0
for clock in $(awk -F, '$2 == "winnable" { print $1 }' build-solve/batch.csv); do
    "$solve" --clock "$clock" >build-solve/line.replay 2>/dev/null || { echo "solve: clock $clock is no longer winnable" >&2; exit 1; }
    tail -n +2 build-solve/line.replay | "$replay" | grep -qxF "$win" ||
        { echo "solve: the line of clock $clock does not play to the win:" >&2; cat build-solve/line.replay >&2; exit 1; }
    checked=$((checked + 1))
done
echo "solve: $checked winning lines of 200 deals played to the win"
