#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The drawn table equals the Linux build's card images pixel for pixel at
# the prefix's density: every one of the 22 places shows one of them whole,
# and together they are the deal the engine lays out for the clock the game
# started at: empty aces, the back on the deck, each face the image of its
# card.
source "$(dirname "$0")/lib.sh"

start_display
start_game
load_card_images
table_drawn || fail "places that equal no card image of the Linux build: $SHOWN"
clock=$(find_deal_clock)
echo "PASS: the 22 places at ratio $RATIO are the Linux images of the deal of clock $clock"
