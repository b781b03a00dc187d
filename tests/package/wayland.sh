#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program as a native Wayland client under Weston's headless backend,
# beside a reference run on X11: at output scale 1, output scale 2 and Qt's
# own factor 2 it must draw the table as large as on X11 times the scale,
# keep its title, and ask for the same size limits as on X11.
# Exits 77 (skipped) where weston or Qt's Wayland plugin is missing.
set -euo pipefail
program=${1:?usage: $0 path/to/kestrune}
for tool in weston weston-screenshooter; do
    command -v "$tool" >/dev/null || { echo "skipped: no $tool"; exit 77; }
done
dpkg-query -W -f='${Status}' qt6-wayland 2>/dev/null | grep -q 'ok installed' ||
    { echo "skipped: qt6-wayland is not installed"; exit 77; }
here=$(cd "$(dirname "$0")" && pwd)

source "$here/../e2e/lib.sh" "$program"
source "$here/picture.sh"

# The reference: the same program on X11.
start_display
start_game
x11_limits=$(xprop -id "$WINDOW" WM_NORMAL_HINTS)
x11_min=$(sed -n 's/.*minimum size: \([0-9]*\) by \([0-9]*\).*/\1 \2/p' <<<"$x11_limits")
x11_max=$(sed -n 's/.*maximum size: \([0-9]*\) by \([0-9]*\).*/\1 \2/p' <<<"$x11_limits")
# No maximum on X11 is what Wayland calls 0 by 0.
x11_max=${x11_max:-0 0}
wait_for 5 sh -c "import -window $WINDOW '$WORK/x11.png'"
x11_box=$(table_box "$WORK/x11.png")
check_table_drawn "$WORK/x11.png" "$x11_box" 1
read -r table_width table_height < <(box_size "$x11_box")
kill "$GAME_PID"
wait "$GAME_PID" 2>/dev/null || true
unset DISPLAY

# The last value a request of the program's sent, as its arguments.
last_request() {
    sed -n "s/.* -> xdg_toplevel@[0-9]*\.$1(\(.*\))\$/\1/p" "$2" | tail -n1
}

# Output scale and Qt's scale factor, one case a line.
while read -r output_scale qt_factor; do
    case_name="output scale $output_scale, QT_SCALE_FACTOR $qt_factor"
    scale=$((output_scale * qt_factor))
    socket=kestrune-$output_scale-$qt_factor
    export XDG_RUNTIME_DIR=$WORK/runtime-$socket
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    # --debug lets weston-screenshooter read the output; no --xwayland, so an
    # X11 client could not show at all.
    # Qt's factor enlarges the window beyond what the output scale shows, so
    # the output grows with it.
    weston --backend=headless-backend.so --use-pixman --width=$((1024 * qt_factor)) \
        --height=$((768 * qt_factor)) --scale="$output_scale" \
        --socket="$socket" --idle-time=0 --no-config --debug --log="$WORK/$socket-weston.log" &
    weston_pid=$!
    started+=("$weston_pid")
    wait_for 10 test -S "$XDG_RUNTIME_DIR/$socket" || fail "$case_name: weston did not start"

    client_log=$WORK/$socket-client.log
    WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland QT_SCALE_FACTOR=$qt_factor WAYLAND_DEBUG=client \
        "$GAME" 2>"$client_log" &
    client_pid=$!
    started+=("$client_pid")
    wait_for 20 grep -q ' -> xdg_toplevel@[0-9]*\.set_title(' "$client_log" ||
        fail "$case_name: no xdg-shell window (is it a Wayland client?)"

    shots=$WORK/$socket-shots
    mkdir "$shots"
    # Under Qt's own factor Qt's window decoration rounds its margins, and
    # the window comes out one pixel of Qt's larger in each direction (seen
    # with Qt 6.4 on Weston 10; X11 at the same factor is exact).
    slack=$((qt_factor - 1))
    expected="$((table_width * scale)) $((table_height * scale))"
    tries=50
    while :; do
        (cd "$shots" && WAYLAND_DISPLAY=$socket weston-screenshooter) || fail "$case_name: no screenshot"
        shot=$(ls -t "$shots"/*.png | head -n1)
        box=$(table_box "$shot")
        read -r width height < <(box_size "$box")
        (( width >= table_width * scale && width <= (table_width + slack) * scale &&
            height >= table_height * scale && height <= (table_height + slack) * scale )) && break
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || fail "$case_name: table $box, expected $expected as on X11 at scale $scale"
        rm -f "$shots"/*.png
        sleep 0.2
    done
    check_table_drawn "$shot" "$box" "$scale"

    title=$(last_request set_title "$client_log")
    [ "$title" = "\"$TITLE\"" ] || fail "$case_name: title $title"
    # The desktop finds the menu entry, and so the icon, by the window's app id.
    app_id=$(last_request set_app_id "$client_log")
    [ "$app_id" = '"io.github.kestrune.Kestrune"' ] || fail "$case_name: app id $app_id"
    # Wayland's sizes are in surface units: Qt's factor multiplies them, the
    # output's scale does not.
    min=$(last_request set_min_size "$client_log" | tr -d ',')
    max=$(last_request set_max_size "$client_log" | tr -d ',')
    read -r min_width min_height <<<"$x11_min"
    read -r max_width max_height <<<"$x11_max"
    expected_min="$((min_width * qt_factor)) $((min_height * qt_factor))"
    expected_max="$((max_width * qt_factor)) $((max_height * qt_factor))"
    [ "$min" = "$expected_min" ] || fail "$case_name: minimum size $min, expected $expected_min from X11"
    [ "$max" = "$expected_max" ] || fail "$case_name: maximum size $max, expected $expected_max from X11"
    if [ "$output_scale" -gt 1 ]; then
        grep -q " -> wl_surface@[0-9]*\.set_buffer_scale($output_scale)" "$client_log" ||
            fail "$case_name: buffers not drawn at the output's scale"
    fi

    kill "$client_pid" "$weston_pid"
    wait "$client_pid" "$weston_pid" 2>/dev/null || true
    echo "ok: $case_name: table $box, title, limits min $min max $max"
done <<'CASES'
1 1
2 1
1 2
CASES
