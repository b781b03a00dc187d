#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# tests/soak/session.sh GAME DRIVER SECONDS RELEASES OUTDIR: the real program
# on a display of its own (Xvfb with openbox, from the end-to-end harness),
# played by the soak driver for SECONDS and RELEASES at least. Afterwards the
# window must still answer: after a new game from the menu a release on the
# deck changes the store in a screenshot, and "Выход" ends the program with
# status 0. OUTDIR keeps the memory samples (memory.csv), the driver's
# figures (figures.txt) and the two screenshots of the store.
here="$(cd "$(dirname "$0")" && pwd)"
# The end-to-end harness: GAME, WORK, fail, start_display, start_game,
# choose_menu, click_table, grab_place, place_changes, wait_game_end.
source "$here/../e2e/lib.sh"
driver=${2:?usage: $0 GAME DRIVER SECONDS RELEASES OUTDIR}
seconds=${3:?}
releases=${4:?}
out=${5:?}
mkdir -p "$out"

start_display
start_game

# A fault the driver reports is failed on at the end, so that the figures
# of the whole run are known: whether the window still answers too.
status=0
"$driver" "$GAME_PID" "$WINDOW" "$seconds" "$releases" "$out/memory.csv" "${KESTRUNE_SOAK_SEED:-1}" \
    | tee "$out/figures.txt" || status=$?
kill -0 "$GAME_PID" 2>/dev/null || fail "the program died during the soak, see $out/memory.csv"

# Still answering: a fresh deal has cards in its deck, so a release there
# must put a card onto the store.
choose_menu 1 1
grab_place 699 126 store-before
click_table 730 60
if ! place_changes 699 126 store-before store-after; then
    # The two packs hold every card twice: one deal may show the same face.
    click_table 730 60
    place_changes 699 126 store-before store-after || fail "the store did not change after two releases on the deck"
fi
cp "$WORK/store-before.png" "$WORK/store-after.png" "$out/"
echo "window still answers: a release on the deck changed the store (store-before.png, store-after.png)" \
    | tee -a "$out/figures.txt"

choose_menu 1 2
wait_game_end 20
[ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS after Выход"
echo "Выход: the program ended with status 0" | tee -a "$out/figures.txt"
[ "$status" = 0 ] || fail "the soak driver reported a fault (status $status), see $out/figures.txt"
