# SPDX-License-Identifier: MIT
# Shared by the shell tests that start programs of their own: a scratch
# folder ($WORK), the programs to end at exit ($started), a failure that
# says what broke, and polling. A test may define stop_servers, run at exit
# before the programs are ended; FAIL_PREFIX names the test in failures.
set -euo pipefail

WORK=$(mktemp -d)
started=()
# A CI job may have no home, where window managers keep their settings.
export HOME=${HOME:-$WORK}

cleanup() {
    for pid in "${started[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    if declare -F stop_servers >/dev/null; then
        stop_servers
    fi
    wait 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
    echo "FAIL: ${FAIL_PREFIX:-}$*" >&2
    exit 1
}

# Polls a command for up to $1 seconds by the clock, however long each try
# takes (a screenshot or a Wine program may take seconds on a loaded machine).
wait_for() {
    local deadline=$((${EPOCHREALTIME/./} + $1 * 1000000))
    shift
    while ! "$@" >/dev/null 2>&1; do
        [ "${EPOCHREALTIME/./}" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}
