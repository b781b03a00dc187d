#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The about box (the game's simple message box) is modal: a release on the
# deck while it is open deals nothing. The rules box is not: the deck deals
# while it is open, and the menu's "Выход" ends the program with status 0
# with the box still open.
source "$(dirname "$0")/lib.sh"

# The store and the deck, in the corner the boxes leave free: they open in
# the middle of the window and of the screen.
corner() { read_table | awk '{print $21, $22}'; }

start_display
start_game
load_card_images
before=$(corner)

choose_menu 2 2
wait_for 10 xdotool search --name '^Kestrune$' || fail "the about box did not open"
click_table 734 63
# Time for a deal to show, had the release reached the game.
sleep 1
[ "$(corner)" = "$before" ] || fail "a release on the table reached the game under the modal box"
xdotool key Return
wait_for 10 sh -c "! xdotool search --name '^Kestrune\$'" || fail "the about box did not close"
sleep 0.3

choose_menu 2 1
wait_for 10 xdotool search --name '^Правила игры$' || fail "the rules box did not open"
click_table 734 63
dealt() { [ "$(corner)" != "$before" ]; }
wait_for 5 dealt || fail "the deck did not deal while the rules box was open"
choose_menu 1 2
wait_game_end 10
[ "$GAME_STATUS" -eq 0 ] || fail "Выход with the rules box open ended with status $GAME_STATUS"
echo "PASS: the about box is modal, the rules box is not; Выход ends with 0"
