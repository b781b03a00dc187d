#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A click on the deck deals a card onto the store, as a screenshot shows.
source "$(dirname "$0")/lib.sh"
start_display
start_game

grab_place 699 126 store-before
grab_place 699 15 deck-before
# The two packs hold every card twice, so one deal may show the same face.
click_table 730 60
if ! place_changes 699 126 store-before store-after; then
    click_table 730 60
    place_changes 699 126 store-before store-after || fail "the store did not change after two deals"
fi
grab_place 699 15 deck-after
same_picture deck-before deck-after || fail "the deck's back changed while it still has cards"

# A click between the places changes nothing.
grab_place 699 126 store-settled
click_table 650 60
grab_place 699 126 store-missed
same_picture store-settled store-missed || fail "a click on no place changed the store"
echo "ok: the deck deals onto the store"
