#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows build, cross-compiled with MinGW-w64 and tested under Wine in
# a prefix of its own (build-windows/wine, made afresh after the fonts are
# installed): every test CTest finds there, the tools' output against the
# Linux build's byte for byte, and the installer's round trip when the
# build has the program.
set -euo pipefail
cd "$(dirname "$0")/../.."
bash scripts/install-deps.sh

cmake --preset windows
cmake --build --preset windows -- -j3
export WINEPREFIX="$PWD/build-windows/wine"
server=$(sed -n 's/^KESTRUNE_WINESERVER:FILEPATH=//p' build-windows/CMakeCache.txt)
"$server" -k 2>/dev/null || true
rm -rf "$WINEPREFIX"
# Whatever starts the prefix's wineserver and services hands them its
# standard streams, and CTest would wait on those for ever: the wrapper
# every test runs through starts them first with their streams closed, so
# here it makes the prefix before any test starts (and shows the time).
time build-windows/wine-run.sh wineboot --init </dev/null >/dev/null 2>&1
trap '"$server" -k 2>/dev/null || true' EXIT

ctest --preset windows -j3

cmake --preset solve
cmake --build build-solve --target kestrune-solve kestrune-replay -- -j3
bash tests/windows/same-output.sh build-solve build-windows

bash tests/windows/installer.sh build-windows
