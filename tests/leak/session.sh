#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# tests/leak/session.sh PATH/TO/kestrune: a scripted session of the real
# program under valgrind memcheck, on a display of its own (Xvfb, with
# openbox so that boxes take the focus): start, a hundred releases on the
# table, every menu command, then "Выход". Fails unless memcheck reports
# "definitely lost: 0 bytes". toolkit.supp lists the toolkit's own one-time
# allocations, nothing of ours. The log stays in $KESTRUNE_LEAK_LOG
# (default build-proof/memcheck.log).
here="$(cd "$(dirname "$0")" && pwd)"
# The end-to-end harness: GAME, TITLE, WORK, fail, wait_for, start_display.
source "$here/../e2e/lib.sh"
log="${KESTRUNE_LEAK_LOG:-build-proof/memcheck.log}"

start_display

export QT_QPA_PLATFORM=xcb
valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite --errors-for-leak-kinds=definite \
    --num-callers=40 --child-silent-after-fork=yes --suppressions="$here/toolkit.supp" --gen-suppressions=all --log-file="$log" \
    "$GAME" >"$WORK/game.log" 2>&1 &
game_pid=$!
started+=("$game_pid")
wait_for 180 xdotool search --name "^${TITLE}\$" || fail "no game window: $(cat "$WORK/game.log")"
window=$(xdotool search --name "^${TITLE}\$" | head -n1)
wait_for 60 sh -c "xwininfo -id $window | grep -q IsViewable" || fail "the window was not shown"
sleep 2

# The table starts below the menu bar, whose height is what the window has
# above the client area the form asks for (492 pixels).
menu=$(($(xwininfo -id "$window" | awk '/^  Height:/ {print $2}') - 492))

# Presses Return in every box captioned $1 (by default "Kestrune": the
# verdicts, the ace refusal, the credit line); true when none is left.
close_boxes() {
    local caption=${1:-^Kestrune\$} box
    for box in $(xdotool search --onlyvisible --name "$caption" 2>/dev/null); do
        timeout 10 xdotool windowactivate --sync "$box" key Return 2>/dev/null || true
        sleep 0.5
    done
    ! xdotool search --onlyvisible --name "$caption" >/dev/null 2>&1
}

release() {
    xdotool mousemove --window "$window" "$1" $(($2 + menu)) click "${3:-1}"
    sleep 0.4
    close_boxes || true
}

# The middles of the 22 places: the aces row, the work zone where it
# answers, the deck and the store.
places=()
for pile in 0 1 2 3 4 5 6 7; do places+=("$((50 + 76 * pile)) 63"); done
for pile in 0 1 2 3 4 5; do places+=("$((50 + 76 * pile)) 164"); done
for y in 265 265 270 275 280 285; do places+=("$((50 + 76 * (${#places[@]} - 14))) $y"); done
deck="734 63"
store="734 174"

# The session must reach the game: the table has to look different after it.
import -window "$window" "$WORK/before.png"
for ((i = 0; i < 100; i++)); do
    case $((i % 5)) in
    0) release $deck ;;
    1) release $store ;;
    4) release ${places[$(((i * 7) % 20))]} 3 ;;
    *) release ${places[$(((i * 11 + 3) % 20))]} ;;
    esac
done

import -window "$window" "$WORK/after.png"
changed=$(compare -metric AE "$WORK/before.png" "$WORK/after.png" null: 2>&1 || true)
[ "${changed%% *}" != "0" ] || fail "a hundred releases changed nothing on the table"

# The menus with the keyboard: Игра (Новая игра, Выход), Справка (Правила,
# О...). Each step waits for what it opens, however slow valgrind makes it.
WINDOW=$window GAME_PID=$game_pid MENU_WAIT=60
shown() { xdotool search --onlyvisible --name "$1"; }
wait_for 60 close_boxes || fail "a box of the game stayed open"
choose_menu 1 1 # Новая игра
choose_menu 2 1 # Правила: a box of its own caption, without an owner
wait_for 60 shown '^Правила' || fail "the rules box did not open"
wait_for 60 close_boxes '^Правила' || fail "the rules box did not close"
choose_menu 2 2 # О...
wait_for 60 shown '^Kestrune$' || fail "the about box did not open"
wait_for 60 close_boxes || fail "the about box did not close"
choose_menu 1 2 # Выход

wait_for 120 sh -c "! kill -0 $game_pid" || fail "the program did not end after Выход"
wait "$game_pid" || true

summary=$(grep -E 'definitely lost:' "$log" | tail -n1 || true)
echo "memcheck: ${summary#*== }"
echo "memcheck: $(grep -E 'ERROR SUMMARY' "$log" | tail -n1 | sed 's/.*== //')"
[ -n "$summary" ] || fail "no leak summary in $log"
grep -qE 'definitely lost: 0 bytes in 0 blocks' <<<"$summary" || fail "memory definitely lost, see $log"
