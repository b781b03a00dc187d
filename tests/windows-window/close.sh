#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The window's close button (the window manager's close, Alt+F4) ends the
# program with status 0.
source "$(dirname "$0")/lib.sh"

start_display
start_game
xdotool windowactivate --sync "$WINDOW" 2>/dev/null || true
xdotool key --window "$WINDOW" alt+F4
wait_game_end 10
[ "$GAME_STATUS" -eq 0 ] || fail "closing ended the program with status $GAME_STATUS"
echo "PASS: closing the window ends the program with 0"
