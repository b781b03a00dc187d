#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Closing the window by the window manager ends the program with status 0,
# without a question.
source "$(dirname "$0")/lib.sh"
start_display
start_game

xdotool windowactivate --sync "$WINDOW"
xdotool key --clearmodifiers alt+F4
wait_game_end 10
[ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS"
echo "ok: closed with status 0"
