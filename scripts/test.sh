#!/bin/bash
# Builds everything and runs all tests: the native tools' tests, then the
# Windows tests under Wine on a virtual X server (message boxes and windows
# need one). Prints a line a step; everything the build and the tests print
# goes to build/logs/test.log, and a failing step shows its part of it.
# Arguments are passed to the Windows tests' ctest (-R pattern, say).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${TESSEL_BUILD_DIR:-$root/build}"
source "$root/scripts/steps.sh"
step_log "$build/logs/test.log"
export TESSEL_STEP_LOG
echo "Testing; the full output goes to $TESSEL_STEP_LOG" >&2

bash "$root/scripts/build.sh"

summary() { grep -E 'tests passed|No tests were found' "$TESSEL_STEP_LOG" | tail -n 1 | sed 's/^/    /' >&2; }

step "Tests: native tools" ctest --test-dir "$build/host" --output-on-failure
summary

windows_tests() {
    # One Wine server for the whole run instead of one per test program.
    export WINEPREFIX="$build/win32/wineprefix" WINEDEBUG=-all
    xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
        "$1/wine-run" cmd /c exit        # creates the prefix on a first run
        wineserver -p
        ctest --test-dir "$1" --output-on-failure --timeout 900 "${@:2}"
        status=$?
        wineserver -k 2>/dev/null
        exit $status' _ "$build/win32" "$@"
}
step "Tests: Windows side, under Wine (some minutes)" windows_tests "$@"
summary
