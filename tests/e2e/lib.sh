# SPDX-License-Identifier: MIT
# Shared by the end-to-end tests: a display of their own (Xvfb) with a
# window manager, the game started on it, and helpers that look at the
# window and drive it with real X input. Sourced by each test, which gets
# the program's path as its first argument.
set -euo pipefail

GAME=${1:?usage: $0 path/to/kestrune}
TITLE='Пасьянс -=Kestrune=-'
source "$(dirname "${BASH_SOURCE[0]}")/../support/shell-helpers.sh"

# Xvfb picks a free display number itself and writes it once it is ready.
# The screen is 1024 x 768 unless a size such as 1280x1024 is given.
start_display() {
    SCREEN_SIZE=${1:-1024x768}
    Xvfb -displayfd 3 -screen 0 "${SCREEN_SIZE}x24" -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.log" &
    started+=($!)
    wait_for 10 grep -q . "$WORK/display" || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
    export DISPLAY=":$(head -n1 "$WORK/display")"
    # A window manager, so that the window has a frame and Alt+F4 closes it.
    openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
    started+=($!)
    wait_for 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' || fail "no window manager"
}

# Starts the game with the arguments given, if any, and waits for its window.
start_game() {
    export QT_QPA_PLATFORM=xcb
    unset QT_SCALE_FACTOR
    "$GAME" "$@" >"$WORK/game.log" 2>&1 &
    GAME_PID=$!
    started+=("$GAME_PID")
    wait_for 20 xdotool search --name "^${TITLE}\$" || fail "no game window: $(cat "$WORK/game.log")"
    WINDOW=$(xdotool search --name "^${TITLE}\$" | head -n1)
    wait_for 10 sh -c "xwininfo -id $WINDOW | grep -q 'IsViewable'" || fail "game window not shown"
    sleep 0.5
}

# Waits up to $1 seconds for the game to end by itself and sets GAME_STATUS
# to its exit status.
wait_game_end() {
    timeout "$1" tail --pid="$GAME_PID" -s 0.1 -f /dev/null || fail "the game did not end within $1 seconds"
    GAME_STATUS=0
    wait "$GAME_PID" || GAME_STATUS=$?
}

# Ends the game started last and waits for it, so that another can start.
stop_game() {
    kill "$GAME_PID" 2>/dev/null || true
    wait "$GAME_PID" 2>/dev/null || true
    wait_for 10 sh -c "! xwininfo -id $WINDOW >/dev/null 2>&1" || fail "the window outlived the game"
}

window_width() { xwininfo -id "$WINDOW" | awk '/^  Width:/ {print $2}'; }
window_height() { xwininfo -id "$WINDOW" | awk '/^  Height:/ {print $2}'; }

window_x() { xwininfo -id "$WINDOW" | awk '/Absolute upper-left X/ {print $4}'; }
window_y() { xwininfo -id "$WINDOW" | awk '/Absolute upper-left Y/ {print $4}'; }

# The frame the window manager drew around the window: left, right, top and
# bottom, as it announces them.
frame_extents() { xprop -id "$WINDOW" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g'; }

# Everything above the 492 designed pixels is the menu bar.
menu_height() { echo $(($(window_height) - 492)); }

# A release of the left button at a point of the table.
click_table() {
    xdotool mousemove --window "$WINDOW" "$1" $(($2 + $(menu_height))) click 1
    sleep 0.3
}

# How many windows of the game are on the screen: the game's, its boxes, an
# open menu's list.
visible_windows() { { xdotool search --onlyvisible --pid "$GAME_PID" || true; } | wc -l; }
more_windows_than() { [ "$(visible_windows)" -gt "$1" ]; }

# Opens the n-th menu of the bar (counted from 1) and chooses its item-th
# entry with the arrow keys.
choose_menu() {
    local menu_x
    case $1 in
    1) menu_x=25 ;;
    2) menu_x=80 ;;
    esac
    local windows
    windows=$(visible_windows)
    xdotool mousemove --window "$WINDOW" "$menu_x" $(($(menu_height) / 2)) click 1
    # The keys choose an entry only once the menu is open, and a loaded
    # machine may take a while to open it: its list is a window of its own.
    wait_for "${MENU_WAIT:-10}" more_windows_than "$windows" || fail "menu $1 did not open"
    local n
    for ((n = 0; n < $2; n++)); do
        xdotool key Down
    done
    xdotool key Return
    sleep 0.3
}

# Saves the 71 x 96 place at a point of the table as $3.png.
grab_place() {
    import -window "$WINDOW" "$WORK/window.png"
    convert "$WORK/window.png" -crop "71x96+$1+$(($2 + $(menu_height)))" +repage "$WORK/$3.png"
}

same_picture() {
    [ "$(compare -metric AE "$WORK/$1.png" "$WORK/$2.png" null: 2>&1)" = "0" ]
}

# Grabs the place at $1,$2 as $4 until it differs from $3, for up to 5
# seconds: a loaded machine may take a while to show a change.
place_changes() {
    local tries=25
    while :; do
        grab_place "$1" "$2" "$4"
        same_picture "$3" "$4" || return 0
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.2
    done
}
