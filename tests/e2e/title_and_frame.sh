#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The window's title, its size, its buttons and its place on the screen.
source "$(dirname "$0")/lib.sh"
start_display
start_game

[ "$(xdotool getwindowname "$WINDOW")" = "$TITLE" ] || fail "title is '$(xdotool getwindowname "$WINDOW")'"
net_name=$(xprop -id "$WINDOW" _NET_WM_NAME)
[ "$net_name" = "_NET_WM_NAME(UTF8_STRING) = \"$TITLE\"" ] || fail "_NET_WM_NAME: $net_name"

[ "$(window_width)" = 785 ] || fail "width $(window_width)"
menu=$(menu_height)
[ "$menu" -gt 10 ] && [ "$menu" -lt 60 ] || fail "height $(window_height) leaves $menu for the menu bar"

# Motif hints: functions and decorations without maximise (0x10, 0x40),
# with minimise (0x08, 0x20).
read -r _ _ flags functions decorations _ < <(xprop -id "$WINDOW" _MOTIF_WM_HINTS | tr -d ',')
(( (functions & 0x10) == 0 && (decorations & 0x40) == 0 )) || fail "maximise allowed: $functions $decorations"
(( (functions & 0x08) != 0 && (decorations & 0x20) != 0 )) || fail "no minimise: $functions $decorations"

# Centred on the 1024 x 768 screen, give or take the frame.
x=$(xwininfo -id "$WINDOW" | awk '/Absolute upper-left X/ {print $4}')
y=$(xwininfo -id "$WINDOW" | awk '/Absolute upper-left Y/ {print $4}')
centre_x=$((x + $(window_width) / 2))
centre_y=$((y + $(window_height) / 2))
(( centre_x > 500 && centre_x < 524 && centre_y > 370 && centre_y < 410 )) ||
    fail "window centre at $centre_x,$centre_y"
echo "ok: title, size, buttons and place (hint flags $flags)"
