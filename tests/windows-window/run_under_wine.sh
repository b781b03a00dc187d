#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a Windows program under Wine in the prefix given, its server and
# services started first with their standard streams closed: started by the
# program itself they would hold the test runner's pipes open after it ends.
set -euo pipefail
export WINEPREFIX=${1:?usage: $0 PREFIX PROGRAM.exe [ARGUMENT...]}
shift
WINE=${KESTRUNE_WINE:-/usr/lib/wine/wine64}
WINESERVER=${KESTRUNE_WINESERVER:-/usr/lib/wine/wineserver64}
export WINEDEBUG=-all
export HOME=${HOME:-$WINEPREFIX}
"$WINESERVER" -p </dev/null >/dev/null 2>&1
trap '"$WINESERVER" -k 2>/dev/null || true' EXIT
"$WINE" "$@" </dev/null
