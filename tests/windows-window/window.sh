#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The window as Windows holds it: its title, its outer size at the density
# of the prefix, a system menu and a minimise button but no maximise
# button, a sizeable frame, its own task-bar button (no owner), the menu of
# its resources, the manifest's requests (the common controls of version 6,
# no elevation, the density of each monitor), the status bar's two panels
# with the size grip and the first deal's text; the menu's "Выход" ends the program with status 0.
source "$(dirname "$0")/lib.sh"
DPI=$6

start_display
start_game
check() { [ "$(probed "$1")" = "$2" ] || fail "$1: '$(probed "$1")', not '$2'"; }
check title "$TITLE"
check dpi "$DPI"
# Scaled to the nearest pixel, as Windows scales sizes itself (555 at 150 % is 833).
check outer "$(((800 * DPI + 48) / 96)) $(((555 * DPI + 48) / 96))"
check "style sysmenu" 1
check "style minimize" 1
check "style maximize" 0
check "style sizeable" 1
check "style sizegrip" 1
check owner 0
check parts "$((300 * DPI / 96)) -1"
check "panel 0" "Новая игра..."
# The X window below the frame: the menu bar stands above the client area.
[ "$(menu_height)" -gt 0 ] || fail "no menu bar above the client area"

probe menu "$(windows_path "$GAME")" TForm1 >"$WORK/menu.txt" || fail "no menu TForm1 in the program"
printf 'menu Игра: Новая игра | Выход\nmenu Справка: Правила | О...\n' | diff - "$WORK/menu.txt" || fail "menu differs"

probe manifest "$(windows_path "$GAME")" >"$WORK/manifest.xml" || fail "no manifest in the program"
for wanted in 'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"' 'level="asInvoker"' '>PerMonitorV2<'; do
    grep -qF "$wanted" "$WORK/manifest.xml" || fail "the manifest lacks $wanted"
done

choose_menu 1 2
wait_game_end 10
[ "$GAME_STATUS" -eq 0 ] || fail "Выход ended the program with status $GAME_STATUS"
echo "PASS: title, size, frame, menu, status bar at $DPI dpi; Выход ends with 0"
