#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A game of real clicks plays as the engine's own replay of them: after
# each release, the places read back from the screen and the first panel's
# text are what the replay shows for the same releases from the deal on
# screen. The releases are chosen as the game goes, so that none opens a
# message box: each is the first of the table's places, tried in turn from
# the last one, whose release the replay answers without a message.
source "$(dirname "$0")/lib.sh"
STEPS=12

start_display
start_game
load_card_images
clock=$(find_deal_clock)
script="clock $clock"$'\n'start
# The centres of the places: the deck, the store, the working piles, the aces row.
targets=("734 63" "734 174")
for place in "${PLACES[@]:8:12}" "${PLACES[@]:0:8}"; do
    set -- $place
    targets+=("$(($1 + 35)) $(($2 + 48))")
done
next=0
for ((step = 0; step < STEPS; step++)); do
    chosen=
    for ((tried = 0; tried < ${#targets[@]}; tried++)); do
        candidate=${targets[$(((next + tried) % ${#targets[@]}))]}
        if ! "$REPLAY" <<<"$script"$'\n'"click left $candidate" | grep -q '^message '; then
            chosen=$candidate
            next=$(((next + tried + 1) % ${#targets[@]}))
            break
        fi
    done
    [ -n "$chosen" ] || break
    script+=$'\n'"click left $chosen"
    click_table $chosen
    expected=$(expected_table "$script")
    table_shows "$expected" || fail "after release $((step + 1)) at ($chosen): shows $SHOWN, the replay $expected"
    status=$("$REPLAY" <<<"$script" | awk 'index($0, "status 0 ") == 1 {text = substr($0, 10)} END {print text}')
    [ "$(panel_text 0)" = "$status" ] || fail "after release $((step + 1)): panel 0 '$(panel_text 0)', the replay '$status'"
done
echo "PASS: $step releases at ratio $RATIO follow the replay from clock $clock"
