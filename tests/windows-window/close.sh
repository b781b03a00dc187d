#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The window manager's close (Alt+F4 on the focused window) ends the
# program with status 0.
source "$(dirname "$0")/lib.sh"

start_display
start_game
xdotool windowactivate "$WINDOW" 2>/dev/null || true
wait_for 10 game_active || fail "the game's window did not take the focus"
# Pressed as a player does, to the focused window: keys sent to the window
# itself fail once it has closed, and the releases after F4 may come later.
xdotool key alt+F4
wait_game_end 10
[ "$GAME_STATUS" -eq 0 ] || fail "closing ended the program with status $GAME_STATUS"
echo "PASS: closing the window ends the program with 0"
