#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the Wine prefix the window's tests run in, once, at the density
# given (dots per inch): after the fonts are installed, so that Wine finds
# them, and inside the tests' own build folder.
set -euo pipefail
export WINEPREFIX=${1:?usage: $0 PREFIX DPI}
DPI=$2
WINE=${KESTRUNE_WINE:-/usr/lib/wine/wine64}
WINESERVER=${KESTRUNE_WINESERVER:-/usr/lib/wine/wineserver64}
export WINEDEBUG=-all
# A CI job may have no home; Wine keeps nothing there that the tests need.
export HOME=${HOME:-$WINEPREFIX}
[ -f "$WINEPREFIX/.kestrune-dpi-$DPI" ] && exit 0
rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
# No display: the prefix needs none, and a dialog asking for Mono or Gecko
# would wait for ever.
export WINEDLLOVERRIDES="mscoree,mshtml="
"$WINE" wineboot -i </dev/null >/dev/null 2>&1
"$WINE" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$DPI" /f </dev/null >/dev/null 2>&1
"$WINE" reg add 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts' /v LogPixels \
    /t REG_DWORD /d "$DPI" /f </dev/null >/dev/null 2>&1
"$WINESERVER" -w
touch "$WINEPREFIX/.kestrune-dpi-$DPI"
