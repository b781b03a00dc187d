#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The soak's short form: a minute of random releases, menu commands and
# boxes on the real window under Xvfb, with its memory sampled; the window
# must still answer at the end. Reuses the leak stage's build of the
# program when it is there.
set -euo pipefail
cd "$(dirname "$0")/../.."
[ -f build-proof/CMakeCache.txt ] && export KESTRUNE_SOAK_BUILD=build-proof
bash scripts/soak.sh 60 1500
