#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The rules open in a box of their own while the table stays playable, and
# "Выход" ends the program with status 0, rules box and all.
source "$(dirname "$0")/lib.sh"
start_display
start_game

choose_menu 2 1
wait_for 10 xdotool search --name '^Правила игры$' || fail "no rules box"

xdotool windowactivate --sync "$WINDOW" 2>/dev/null || true
grab_place 699 126 store-before
click_table 730 60
if ! place_changes 699 126 store-before store-after; then
    click_table 730 60
    place_changes 699 126 store-before store-after || fail "the table took no click while the rules were open"
fi

choose_menu 1 2
wait_game_end 10
[ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS"
xdotool search --name '^Правила игры$' >/dev/null 2>&1 && fail "the rules box outlived the game"
echo "ok: rules box beside a playable table; Выход ends with 0"
