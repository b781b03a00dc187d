#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A small census end to end: the solver's batch output read by the report
# script, both charts drawn. It writes into the build folder, never over the
# committed figures in docs/.
set -euo pipefail
cd "$(dirname "$0")/../.."

out=build-census/ci
rm -rf "$out"
# A small budget keeps the stage to a few minutes whatever the deals.
KESTRUNE_CENSUS_COUNT=40 KESTRUNE_CENSUS_BUDGET="--nodes 20000 --time 5" \
    KESTRUNE_CENSUS_DATA="$out/data" KESTRUNE_CENSUS_DOCS="$out/docs" bash scripts/census.sh
for file in winnability.md winnability-share.png winnability-effort.png; do
    [ -s "$out/docs/$file" ] || { echo "census: $out/docs/$file was not written" >&2; exit 1; }
done
