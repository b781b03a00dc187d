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
table_drawn || fail "places that equal no card image of the Linux build: $SHOWN"
before=$(corner)

# A player clicks once a box is on the screen and has the focus: a search by
# name alone finds its window before Wine has shown it.
box_shown() { # TITLE-PATTERN
    local box
    box=$(xdotool search --onlyvisible --name "$1" | head -n1)
    [ -n "$box" ] && [ "$(xdotool getactivewindow)" = "$box" ]
}

choose_menu 2 2
wait_for 10 box_shown '^Kestrune$' || fail "the about box did not open"
click_table 734 63
# Time for a deal to show, had the release reached the game.
sleep 1
[ "$(corner)" = "$before" ] || fail "a release on the table reached the game under the modal box"
xdotool key Return
wait_for 10 sh -c "! xdotool search --name '^Kestrune\$'" || fail "the about box did not close"
wait_for 10 game_active || fail "the game's window did not take the focus back from the about box"

choose_menu 2 1
wait_for 10 box_shown '^Правила игры$' || fail "the rules box did not open"
dealt() { [ "$(corner)" != "$before" ]; }
# One release that never reached the program was seen once, on a loaded CI
# machine; a modal box would take a second one no more than the first.
for release in 1 2; do
    click_table 734 63
    wait_for 5 dealt && break
    [ "$release" -eq 1 ] && echo "the first release on the deck showed no deal; releasing again" >&2
done
dealt || fail "the deck did not deal while the rules box was open"
choose_menu 1 2
wait_game_end 10
[ "$GAME_STATUS" -eq 0 ] || fail "Выход with the rules box open ended with status $GAME_STATUS"
echo "PASS: the about box is modal, the rules box is not; Выход ends with 0"
