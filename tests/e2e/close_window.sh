#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Closing the window by the window manager ends the program with status 0,
# without a question.
source "$(dirname "$0")/lib.sh"
start_display
start_game

# On a loaded machine the first keystroke can arrive before the window has
# the focus; a player would press again, and so does the test.
for attempt in 1 2 3; do
    xdotool windowactivate --sync "$WINDOW" 2>/dev/null || true
    xdotool key --clearmodifiers alt+F4
    timeout 4 tail --pid="$GAME_PID" -s 0.1 -f /dev/null && break
done
wait_game_end 10
[ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS"
echo "ok: closed with status 0"
