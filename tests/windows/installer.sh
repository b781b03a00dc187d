#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows installer's round trip under Wine, in a prefix of its own:
# the packages built with CPack (the installer, and the archive holding
# kestrune.exe alone), a silent install into Program Files, the Start-menu
# entry and the entry in the installed programs checked, the program
# started from the Start-menu entry's target on a virtual display and its
# table seen drawn, then a silent uninstall, after which no file, shortcut
# or registry key of it may be left.
#
#   bash tests/windows/installer.sh WINDOWS-BUILD
#
# Skips, with status 0, when the build has no kestrune.exe to install.
# KESTRUNE_XVFB_DISPLAY (a number) names the display to use instead of the
# free one Xvfb picks.
set -euo pipefail
build="$(cd "${1:?usage: $0 WINDOWS-BUILD}" && pwd)"
title='Пасьянс -=Kestrune=-'

if [ ! -f "$build/CPackConfig.cmake" ] || [ ! -f "$build/wine-run.sh" ]; then
    echo "installer: skipped: $build builds no kestrune.exe, so it has no installer to try"
    exit 0
fi
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
name="kestrune-$version-win64"

source "$(dirname "$0")/../support/shell-helpers.sh"
FAIL_PREFIX="installer: "
work=$WORK
server=$(sed -n 's/^KESTRUNE_WINESERVER:FILEPATH=//p' "$build/CMakeCache.txt")
export WINEPREFIX="$build/wine-installer"
stop_servers() { "$server" -k 2>/dev/null || true; }
wine() { "$build/wine-run.sh" "$@"; }

echo "== installer: packages"
rm -f "$build/$name.exe" "$build/$name.zip"
(cd "$build" && cpack -G "NSIS;ZIP" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
[ -f "$build/$name.exe" ] || fail "no $name.exe"
[ "$(cmake -E tar tf "$build/$name.zip")" = kestrune.exe ] || fail "the archive holds more than kestrune.exe: $(cmake -E tar tf "$build/$name.zip")"

echo "== installer: a display and a prefix of their own"
# Wine's desktop process takes the display of whichever program starts it
# first: the display comes before the prefix.
if [ -n "${KESTRUNE_XVFB_DISPLAY:-}" ]; then
    Xvfb ":$KESTRUNE_XVFB_DISPLAY" -screen 0 1024x768x24 -nolisten tcp 2>"$work/xvfb.log" &
    started+=($!)
    echo "$KESTRUNE_XVFB_DISPLAY" >"$work/display"
else
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    started+=($!)
fi
wait_for 10 grep -q . "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"
wait_for 10 xdpyinfo || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
openbox --sm-disable >"$work/openbox.log" 2>&1 &
started+=($!)
wait_for 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' || fail "no window manager"
"$server" -k 2>/dev/null || true
rm -rf "$WINEPREFIX"
wine wineboot --init </dev/null >/dev/null 2>&1
# The round trip restarts the session once (see below): so does the prefix
# beforehand, for the keys Wine itself writes at a restart.
restart() {
    "$server" -k 2>/dev/null || true
    wine wineboot </dev/null >/dev/null 2>&1
}
restart
drive="$WINEPREFIX/drive_c"
# What Wine itself keeps in the prefix, to compare with after the round trip.
snapshot() {
    (cd "$drive" && find . -path ./windows -prune -o -print | sort) >"$work/$1.files"
    local hive
    for hive in 'HKLM\Software' 'HKCU\Software'; do
        wine reg export "$hive" "C:\\kestrune-$1.reg" /y >/dev/null 2>&1 || fail "reg export $hive"
        iconv -f UTF-16 -t UTF-8 "$drive/kestrune-$1.reg" | tr -d '\r' | grep '^\[' >>"$work/$1.keys"
        rm -f "$drive/kestrune-$1.reg"
    done
    sort -o "$work/$1.keys" "$work/$1.keys"
}
snapshot before

echo "== installer: silent install"
cp "$build/$name.exe" "$drive/$name.exe"
wine "C:\\$name.exe" /S </dev/null >"$work/install.log" 2>&1 || fail "the installer ended with status $?"
rm -f "$drive/$name.exe"
home="$drive/Program Files/Kestrune"
[ -f "$home/kestrune.exe" ] || fail "no kestrune.exe in Program Files/Kestrune"
[ -f "$home/Uninstall.exe" ] || fail "no uninstaller in Program Files/Kestrune"
# Stripped as installed, the program keeps its sections on whole pages of the
# file, which lets Windows map it page by page (the start-up memory figure).
alignment=$(x86_64-w64-mingw32-objdump -p "$home/kestrune.exe" | awk '$1 == "FileAlignment" {print $2}')
[ "$alignment" = 00001000 ] || fail "the installed kestrune.exe has a file alignment of 0x$alignment, not a page"
menu="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Kestrune"
[ -f "$menu/Kestrune.lnk" ] || fail "no Start-menu entry Kestrune: $(cd "$drive" && find . -name '*.lnk')"
uninstall='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kestrune'
value() { wine reg query "$uninstall" /v "$1" </dev/null 2>/dev/null | tr -d '\r' | awk -v name="$1" '$1 == name { $1 = ""; $2 = ""; sub(/^ +/, ""); print }'; }
[ "$(value DisplayName)" = Kestrune ] || fail "installed programs: DisplayName '$(value DisplayName)'"
[ "$(value DisplayVersion)" = "$version" ] || fail "installed programs: DisplayVersion '$(value DisplayVersion)'"
value UninstallString | grep -qF 'C:\Program Files\Kestrune\Uninstall.exe' ||
    fail "installed programs: UninstallString '$(value UninstallString)'"
value DisplayIcon | grep -qF 'C:\Program Files\Kestrune\kestrune.exe' || fail "installed programs: DisplayIcon '$(value DisplayIcon)'"

echo "== installer: the program from its Start-menu entry"
# The shortcut's target, as Windows stores it (the link's local path).
target=$(strings "$menu/Kestrune.lnk" | grep -m1 -i '^[A-Z]:.*kestrune\.exe$' || true)
[ "$target" = 'C:\Program Files\Kestrune\kestrune.exe' ] || fail "the Start-menu entry points at '$target'"
wine "$target" </dev/null >"$work/game.log" 2>&1 &
game=$!
started+=("$game")
wait_for 30 xdotool search --name "^${title}\$" || fail "no window '$title'"
window=$(xdotool search --name "^${title}\$" | head -n1)
wait_for 10 sh -c "xwininfo -id $window | grep -q IsViewable" || fail "the window is not shown"
# The table is drawn: the place that no pile takes (column 8 of the top
# row) shows the table's green, and the deck beside it its back. The window
# shot starts at the menu bar, whose height the point allows for: both
# points lie mid-way down the top row's 96 pixels.
pixel() { convert "$work/window.png" -format "%[pixel:p{$1,$2}]" info: 2>&1; }
drawn() {
    import -window "$window" "$work/window.png" 2>/dev/null &&
        [ "$(pixel 658 85)" = "srgb(0,128,0)" ] && [ "$(pixel 734 85)" != "srgb(0,128,0)" ]
}
wait_for 10 drawn || fail "the table is not drawn: the free place $(pixel 658 85), the deck $(pixel 734 85)"
xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4 || true
wait_for 20 sh -c "! kill -0 $game" || fail "Alt+F4 did not end the program"
status=0
wait "$game" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"

echo "== installer: silent uninstall"
wine "C:\\Program Files\\Kestrune\\Uninstall.exe" /S </dev/null >"$work/uninstall.log" 2>&1 || fail "the uninstaller ended with status $?"
# The uninstaller runs on from a copy of itself and ends with the registry:
# wait for its key to go, then for the folder.
wait_for 60 sh -c "! '$build/wine-run.sh' reg query '$uninstall' </dev/null" || fail "the installed programs still list Kestrune"
wait_for 60 test ! -e "$home" || fail "Program Files/Kestrune is still there: $(ls -A "$home")"
# Its copy books itself and its folder for deletion at the next restart,
# as on Windows: the session ends (the copy with it) and starts again.
sleep 2
restart
snapshot after
# The restart deletes the uninstaller's copy but not its folder, which it
# tries first, while the copy is still in it: that empty folder alone may
# stay.
grep -v '^\./users/[^/]*/Temp/~nsu[0-9]*\.tmp$' "$work/after.files" >"$work/after.kept" || true
mv "$work/after.kept" "$work/after.files"
if ! diff "$work/before.files" "$work/after.files" >"$work/files.diff"; then
    cat "$work/files.diff" >&2
    fail "files left or taken away outside the Windows folder"
fi
if ! diff "$work/before.keys" "$work/after.keys" >"$work/keys.diff"; then
    cat "$work/keys.diff" >&2
    fail "registry keys left or taken away"
fi
echo "installer: $name.exe installed, started from its Start-menu entry, drew its table, uninstalled; nothing left"
