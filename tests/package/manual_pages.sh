#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Each manual page given formats without a single warning from groff, the
# check lintian makes.
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: $0 page..." >&2; exit 2; }
status=0
for page in "$@"; do
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    if [ -n "$warnings" ]; then
        echo "FAIL: $page:" >&2
        echo "$warnings" >&2
        status=1
    else
        echo "ok: $page"
    fi
done
exit $status
