#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program takes no arguments: the toolkit's own options change nothing.
# Started with them, the window has the same size and place, and its menu
# bar and status bar (panel 0 at the left) look the same as without them.
source "$(dirname "$0")/lib.sh"
start_display

# The menu bar and the status bar of the window, without the table between
# them, whose deal depends on the clock.
grab_bars() {
    import -window "$WINDOW" "$WORK/window.png"
    convert "$WORK/window.png" -crop "$(window_width)x$(menu_height)+0+0" +repage "$WORK/$1-menu.png"
    convert "$WORK/window.png" -gravity south -crop "$(window_width)x19+0+0" +repage "$WORK/$1-status.png"
}

start_game
plain_place="$(window_x),$(window_y) $(window_width)x$(window_height)"
grab_bars plain
stop_game

# -platform offscreen would show no window at all, -reverse would mirror
# both bars, -geometry would make the window 10 x 10, -style would draw
# the bars differently.
start_game -reverse -geometry 10x10 -style windows -platform offscreen
optioned_place="$(window_x),$(window_y) $(window_width)x$(window_height)"
[ "$optioned_place" = "$plain_place" ] || fail "window at $optioned_place with the options, $plain_place without"
grab_bars optioned
same_picture plain-menu optioned-menu || fail "the menu bar changed with the options"
same_picture plain-status optioned-status || fail "the status bar changed with the options"

# Panel 0 says "Новая игра..." at the left: the strip of its text has many
# colours, the same strip inside panel 1, empty, only its background.
colours() { convert "$WORK/optioned-status.png" -crop "120x13+$1+3" +repage -format '%k' info:; }
(( $(colours 4) > 4 )) || fail "no text at the left end of the status bar"
(( $(colours 420) <= 2 )) || fail "text in the middle of the status bar, where panel 1 is empty"
echo "ok: -reverse, -geometry, -style and -platform change nothing ($optioned_place)"
