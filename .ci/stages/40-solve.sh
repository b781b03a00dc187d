#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The solver on 200 consecutive deals at its default budget, each deal decided
# once, and every winning line it prints played through kestrune-replay to the
# win message: no "winnable" stands without a game that shows it. A deal
# proven lost must leave a script that kestrune-replay plays short of the win.
set -euo pipefail
cd "$(dirname "$0")/../.."

cmake --preset solve
cmake --build build-solve --target kestrune-solve kestrune-replay -- -j2
solve=build-solve/tools/solve/kestrune-solve
replay=build-solve/tools/replay/kestrune-replay
win='message Поздравляем !!! Пасьянс успешно сошелся!'
first=1000000000 count=200
out=build-solve/deals
rm -rf "$out"
mkdir -p "$out"

# One solver a deal, as many side by side as there are cores. The batch's
# memory budget is the whole run's, so each gets its share of the default, as
# a batch worker would.
jobs=$(nproc)
memory=$(("$("$solve" --help | sed -n 's/.*--memory MB.*(default \([0-9]*\)).*/\1/p')" / jobs))
export solve out memory
seq "$first" $((first + count - 1)) | xargs -P "$jobs" -I{} sh -c \
    '"$solve" --clock {} --memory "$memory" >"$out/{}.out" 2>"$out/{}.err"; echo $? >"$out/{}.status"'

won=0 lost=0 open=0
for clock in $(seq "$first" $((first + count - 1))); do
    [ -s "$out/$clock.status" ] || { echo "solve: no verdict for clock $clock" >&2; exit 1; }
    verdict=$(head -n1 "$out/$clock.out")
    case "$(cat "$out/$clock.status") $verdict" in
        "0 winnable")
            tail -n +2 "$out/$clock.out" | "$replay" | grep -xF "$win" >/dev/null ||
                { echo "solve: the line of clock $clock does not play to the win:" >&2; cat "$out/$clock.out" >&2; exit 1; }
            won=$((won + 1)) ;;
        "1 not winnable")
            tail -n +2 "$out/$clock.out" | "$replay" >"$out/$clock.played" ||
                { echo "solve: kestrune-replay refuses the end of play of clock $clock" >&2; exit 1; }
            ! grep -qxF "$win" "$out/$clock.played" ||
                { echo "solve: clock $clock is not winnable, yet its end of play wins" >&2; exit 1; }
            lost=$((lost + 1)) ;;
        "3 unknown ("*) open=$((open + 1)) ;;
        *) echo "solve: clock $clock: status $(cat "$out/$clock.status"), verdict '$verdict'" >&2
           cat "$out/$clock.err" >&2; exit 1 ;;
    esac
done
echo "solve: $count deals: $won winning lines played to the win, $lost proven lost, $open unknown"
