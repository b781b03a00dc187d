#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program under valgrind memcheck for a scripted session: a hundred
# releases and every menu command, then Выход. Nothing may be definitely
# lost; the log stays in build-proof/memcheck.log.
set -euo pipefail
cd "$(dirname "$0")/../.."
cmake --preset proof
cmake --build build-proof --target kestrune -- -j2
KESTRUNE_LEAK_LOG=build-proof/memcheck.log bash tests/leak/session.sh build-proof/src/app/kestrune
