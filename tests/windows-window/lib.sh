# SPDX-License-Identifier: MIT
# Shared by the tests of the real Windows window: a display of their own
# (Xvfb) with a window manager, Wine with its prefix made beforehand
# (make_prefix.sh), the game started on it, the probe that reads what
# Windows holds of the window, and helpers that compare the drawn table with
# the Linux build's card images and the engine's own replay. Sourced by each
# test with: GAME.exe PROBE.exe PREFIX CARDSHEET REPLAY
set -euo pipefail

GAME=${1:?usage: $0 kestrune.exe probe.exe prefix kestrune-cardsheet kestrune-replay}
PROBE=$2
export WINEPREFIX=$3
CARDSHEET=$4
REPLAY=$5
WINE=${KESTRUNE_WINE:-/usr/lib/wine/wine64}
WINESERVER=${KESTRUNE_WINESERVER:-/usr/lib/wine/wineserver64}
export WINEDEBUG=-all
TITLE='Пасьянс -=Kestrune=-'
source "$(dirname "${BASH_SOURCE[0]}")/../support/shell-helpers.sh"
# Wine's server and the services it started end with the test.
stop_servers() { "$WINESERVER" -k 2>/dev/null || true; }

# A display of the first free number in KESTRUNE_DISPLAYS (40 to 49 unless
# told), a window manager on it, and Wine's server with its services
# started by a first program whose standard streams are closed: they
# outlive the test and must not hold the test runner's pipes open.
start_display() {
    local number server
    for number in ${KESTRUNE_DISPLAYS:-40 41 42 43 44 45 46 47 48 49}; do
        Xvfb ":$number" -screen 0 1920x1200x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
        server=$!
        started+=("$server")
        export DISPLAY=":$number"
        # A display already taken answers too, but its new server has ended.
        if wait_for 10 xdpyinfo && sleep 0.5 && kill -0 "$server" 2>/dev/null; then
            break
        fi
        unset DISPLAY
    done
    [ -n "${DISPLAY:-}" ] || fail "no free display"
    openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
    started+=($!)
    wait_for 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' || fail "no window manager"
    "$WINESERVER" -p </dev/null >/dev/null 2>&1
    "$WINE" "$PROBE" </dev/null >/dev/null 2>&1 || true
}

# Starts the game and waits for its window.
start_game() {
    START_CLOCK=$(date +%s)
    "$WINE" "$GAME" </dev/null >"$WORK/game.log" 2>&1 &
    GAME_PID=$!
    started+=("$GAME_PID")
    wait_for 30 xdotool search --name "^${TITLE}\$" || fail "no game window: $(cat "$WORK/game.log")"
    WINDOW=$(xdotool search --name "^${TITLE}\$" | head -n1)
    wait_for 10 sh -c "xwininfo -id $WINDOW | grep -q 'IsViewable'" || fail "game window not shown"
    END_CLOCK=$(date +%s)
    sleep 0.5
    probe >"$WORK/probe.txt"
    RATIO_PERCENT=$(awk '/^dpi / {printf "%d", int($2 / 24 + 0.5) * 25}' "$WORK/probe.txt")
    RATIO=$(awk -v p="$RATIO_PERCENT" 'BEGIN {print p / 100}')
    CLIENT_HEIGHT=$(awk '/^client / {print $3}' "$WORK/probe.txt")
}

# Waits up to $1 seconds for the game to end by itself and sets GAME_STATUS.
wait_game_end() {
    timeout "$1" tail --pid="$GAME_PID" -s 0.1 -f /dev/null || fail "the game did not end within $1 seconds"
    GAME_STATUS=0
    wait "$GAME_PID" || GAME_STATUS=$?
}

# Whether the game's window has the focus: a key pressed now goes to it.
game_active() { [ "$(xdotool getactivewindow)" = "$WINDOW" ]; }

probe() { "$WINE" "$PROBE" "$@" </dev/null; }
# A file's path as Windows programs see it: Wine maps the root to drive Z.
windows_path() { realpath "$1" | sed 's|/|\\|g; s|^|Z:|'; }
probed() { awk -v key="$1" 'index($0, key " ") == 1 {print substr($0, length(key) + 2)}' "$WORK/probe.txt"; }
panel_text() { probe | awk -v n="$1" 'index($0, "panel " n " ") == 1 {print substr($0, length("panel " n) + 2)}'; }

window_height() { xwininfo -id "$WINDOW" | awk '/^  Height:/ {print $2}'; }
window_x() { xwininfo -id "$WINDOW" | awk '/Absolute upper-left X/ {print $4}'; }
window_y() { xwininfo -id "$WINDOW" | awk '/Absolute upper-left Y/ {print $4}'; }
# The X window holds the menu bar above the client area.
menu_height() { echo $(($(window_height) - CLIENT_HEIGHT)); }

# Device pixels of a table coordinate.
scaled() { awk -v v="$1" -v r="$RATIO" 'BEGIN {printf "%d", v * r + 0.5}'; }

# A release of a mouse button (1 left, 2 middle, 3 right) at a point of the table.
click_table() {
    xdotool mousemove --window "$WINDOW" "$(scaled "$1")" $(($(scaled "$2") + $(menu_height))) click "${3:-1}"
    sleep 0.4
}

# How many windows of the game are on the screen: the game's, its boxes, an
# open menu's list.
visible_windows() { { xdotool search --onlyvisible --class '^kestrune\.exe$' || true; } | wc -l; }
more_windows_than() { [ "$(visible_windows)" -gt "$1" ]; }

# Opens the n-th menu of the bar (counted from 1) and chooses its item-th
# entry with the arrow keys.
choose_menu() {
    local menu_x
    case $1 in
    1) menu_x=$(scaled 18) ;;
    2) menu_x=$(scaled 60) ;;
    esac
    local windows
    windows=$(visible_windows)
    xdotool mousemove --window "$WINDOW" "$menu_x" $(($(menu_height) / 2)) click 1
    # The keys choose an entry only once the menu is open, and a loaded
    # machine may take a while to open it: its list is a window of its own.
    wait_for 10 more_windows_than "$windows" || fail "menu $1 did not open"
    local n
    for ((n = 0; n < $2; n++)); do
        xdotool key Down
        sleep 0.1
    done
    xdotool key Return
    sleep 0.5
}

# The places of the table, as the engine's layout has them: the eight of
# the aces row, the twelve working piles, the store and the deck.
PLACES=()
for pile in 0 1 2 3 4 5 6 7; do PLACES+=("$((15 + 76 * pile)) 15"); done
for pile in 0 1 2 3 4 5; do PLACES+=("$((15 + 76 * pile)) 116"); done
for pile in 0 1 2 3 4 5; do PLACES+=("$((15 + 76 * pile)) 227"); done
PLACES+=("699 126" "699 15")

# The 71 x 96 pictures at the points given on standard input ("X Y" in
# device pixels, one a line), one hash of each picture's pixels a line, in
# one pass over the image.
picture_hashes() { # IMAGE
    local width height x y crops=()
    width=$(scaled 71)
    height=$(scaled 96)
    while read -r x y; do
        crops+=('(' -clone 0 -crop "${width}x${height}+$x+$y" +repage ')')
    done
    convert "$1" "${crops[@]}" -delete 0 -depth 8 rgb:- |
        split -b $((width * height * 3)) --filter='md5sum | cut -c1-32'
}

# Every card image of the Linux build at this ratio, by the hash of its
# pixels: the card sheet lays them out 13 a row, 15 pixels from the edge and
# 5 apart.
load_card_images() {
    "$CARDSHEET" "$WORK/sheet.png" "$RATIO" >/dev/null 2>&1
    declare -gA CARD_OF=()
    local index=0 hash
    while read -r hash; do
        CARD_OF[$hash]=$index
        index=$((index + 1))
    done < <(for ((n = 0; n < 57; n++)); do
        echo "$(scaled $((15 + (n % 13) * 76))) $(scaled $((15 + (n / 13) * 101)))"
    done | picture_hashes "$WORK/sheet.png")
    [ "$index" -eq 57 ] || fail "the card sheet gave $index images, not 57"
}

# The image index each place shows now, one line of 22 numbers; "?" where a
# place equals no card image of the Linux build.
read_table() {
    import -window root "$WORK/screen.png"
    local left top place hash shown=()
    left=$(window_x)
    top=$(($(window_y) + $(menu_height)))
    while read -r hash; do
        shown+=("${CARD_OF[$hash]:-?}")
    done < <(for place in "${PLACES[@]}"; do
        set -- $place
        echo "$((left + $(scaled "$1"))) $((top + $(scaled "$2")))"
    done | picture_hashes "$WORK/screen.png")
    echo "${shown[*]}"
}

# Reads the table until the test given holds of what it shows, for up to 5
# seconds: a loaded machine may take a while to paint the window or show a
# change. Leaves what it read last in SHOWN.
table_until() { # TEST [ARGUMENT...]
    local tries=25
    while :; do
        SHOWN=$(read_table)
        "$@" && return 0
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.2
    done
}
shown_is() { [ "$SHOWN" = "$1" ]; }
every_place_drawn() { case " $SHOWN " in *" ? "*) return 1 ;; esac; }
# Until the table shows the 22 numbers given.
table_shows() { table_until shown_is "$1"; }
# Until every place shows a card image of the Linux build.
table_drawn() { table_until every_place_drawn; }

# What the places must show after a replay script, from the engine's dump:
# the same 22 numbers.
expected_table() { # SCRIPT
    "$REPLAY" <<<"$1"$'\n'dump | awk '
        function image(card,   rank, suit) {
            rank = index("A23456789TJQK", substr(card, 1, 1)) - 1
            suit = index("CDHS", substr(card, 2, 1)) - 1
            return suit * 13 + rank
        }
        $1 == "deck" { deck = $2 }
        $1 ~ /^A[0-7]$/ { ace[substr($1, 2)] = NF > 1 ? image($NF) : 55 }
        $1 ~ /^W[0-9]+$/ { work[substr($1, 2)] = NF > 1 ? image($NF) : 52 }
        $1 == "S" { store = NF > 1 ? image($NF) : (deck > 0 ? 53 : 54) }
        END {
            line = ""
            for (i = 0; i < 8; i++) line = line ace[i] " "
            for (i = 0; i < 12; i++) line = line work[i] " "
            print line store " " (deck > 0 ? 56 : 54)
        }'
}

# The deal on screen: the clock, within the seconds the start took, whose
# deal the engine lays out as the window shows it.
find_deal_clock() {
    local shown clock
    table_drawn || true
    shown=$SHOWN
    for ((clock = START_CLOCK - 2; clock <= END_CLOCK + 2; clock++)); do
        if [ "$(expected_table "clock $clock"$'\n'start)" = "$shown" ]; then
            echo "$clock"
            return 0
        fi
    done
    fail "no deal of the clocks $START_CLOCK to $END_CLOCK shows as the window does: $shown"
}
