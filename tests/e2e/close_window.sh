#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Closing the window by the window manager ends the program with status 0,
# without a question.
source "$(dirname "$0")/lib.sh"
start_display
start_game

xdotool windowactivate --sync "$WINDOW"
xdotool key --clearmodifiers alt+F4
status=$(game_status 10)
[ "$status" = 0 ] || fail "exit status $status"
echo "ok: closed with status 0"
