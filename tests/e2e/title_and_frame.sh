#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The window's title, its size, its buttons and its place on the screen.
source "$(dirname "$0")/lib.sh"
start_display 1280x1024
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

# The framed window, as the player sees it, is centred on the screen within
# a pixel. Doubled coordinates keep the half pixels of an odd size.
read -r left right top bottom < <(frame_extents)
[ -n "$bottom" ] || fail "the window manager announced no frame"
(( top > 0 )) || fail "no title bar in the frame: $left $right $top $bottom"
frame_x2=$((2 * ($(window_x) - left) + left + $(window_width) + right))
frame_y2=$((2 * ($(window_y) - top) + top + $(window_height) + bottom))
screen_w=${SCREEN_SIZE%x*}
screen_h=${SCREEN_SIZE#*x}
off_x2=$((frame_x2 - screen_w))
off_y2=$((frame_y2 - screen_h))
(( off_x2 >= -2 && off_x2 <= 2 && off_y2 >= -2 && off_y2 <= 2 )) ||
    fail "frame centre at $((frame_x2 / 2)).$((frame_x2 % 2 * 5)),$((frame_y2 / 2)).$((frame_y2 % 2 * 5)) on $SCREEN_SIZE"
echo "ok: title, size, buttons and place (hint flags $flags; frame centre $((frame_x2 / 2)).$((frame_x2 % 2 * 5)),$((frame_y2 / 2)).$((frame_y2 % 2 * 5)))"
