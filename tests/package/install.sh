#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Debian package on this machine as a player gets it: installed with
# apt-get, started the way the desktop starts it (the Exec line of its menu
# entry, with a desktop session's PATH) on a display of its own, where it
# must show the green table with card faces; then removed with --purge,
# leaving none of its files. The Wayland test runs on the installed program
# in between. Needs root; changes the machine's installed packages.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
deb=$(realpath "${1:?usage: $0 path/to/kestrune_VERSION_ARCH.deb}")
entry=/usr/share/applications/io.github.kestrune.Kestrune.desktop
# What Debian gives a desktop session (/etc/login.defs), games included.
session_path=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games

source "$here/../e2e/lib.sh" /usr/games/kestrune
source "$here/picture.sh"

package_installed() { dpkg-query -W -f='${Status}' kestrune 2>/dev/null | grep -q 'ok installed'; }
remove_package() {
    DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y -q kestrune >"$WORK/remove.log" 2>&1
}
# A failed test takes the package off the machine all the same.
finish() {
    local status=$?
    cleanup
    if package_installed; then remove_package || true; fi
    return $status
}
trap finish EXIT

package_installed && fail "kestrune is installed already; remove it first"
DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$deb" >"$WORK/install.log" 2>&1 ||
    fail "apt-get install: $(tail -n 20 "$WORK/install.log")"
package_installed || fail "apt-get install left kestrune uninstalled"
dpkg-query -L kestrune >"$WORK/files"
echo "ok: installed $(dpkg-query -W -f='${Package} ${Version}' kestrune), $(wc -l <"$WORK/files") paths"

# The Exec line without its field codes, resolved as the desktop would.
exec_line=$(sed -n 's/^Exec=//p' "$entry" | sed 's/ *%[fFuUdDnNickvm]//g')
[ -n "$exec_line" ] || fail "no Exec line in $entry"
program=$(PATH=$session_path command -v "${exec_line%% *}") || fail "Exec '$exec_line' is not on a session's PATH"
[ "$program" = /usr/games/kestrune ] || fail "Exec '$exec_line' runs $program, not the packaged program"
printf '#!/bin/sh\nPATH=%s exec %s\n' "$session_path" "$exec_line" >"$WORK/launch"
chmod +x "$WORK/launch"
GAME=$WORK/launch

start_display
start_game
wait_for 5 sh -c "import -window $WINDOW '$WORK/window.png'" || fail "no screenshot of the window"
box=$(table_box "$WORK/window.png")
check_table_drawn "$WORK/window.png" "$box" 1
kill "$GAME_PID"
wait "$GAME_PID" 2>/dev/null || true
echo "ok: '$exec_line' from the menu entry shows the table ($box) with card faces"

if [ "${KESTRUNE_PACKAGE_WAYLAND:-1}" = 1 ]; then
    bash "$here/wayland.sh" /usr/games/kestrune
fi

remove_package || fail "apt-get remove --purge: $(tail -n 20 "$WORK/remove.log")"
dpkg-query -W -f='${Status}\n' kestrune 2>/dev/null | grep -qv 'not-installed' &&
    fail "dpkg still knows kestrune: $(dpkg-query -W -f='${Status}' kestrune)"
left=()
while read -r path; do
    # Directories such as /usr/share are shared with other packages; a
    # file of ours, or a directory of ours alone, must be gone.
    if [ -e "$path" ] && { [ ! -d "$path" ] || [[ $path == */kestrune ]]; }; then
        left+=("$path")
    fi
done <"$WORK/files"
[ ${#left[@]} -eq 0 ] || fail "left after removal: ${left[*]}"
echo "ok: removed with --purge, none of its files left"
