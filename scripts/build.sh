#!/bin/bash
# Builds everything from a clean clone: the native tools (the image builder)
# into build/host, then the Windows side (runtime, application image, tests)
# into build/win32 with the cross compiler. Prints a line a step; the
# compilers' output goes to the log (build/logs/build.log, or the log of the
# command that runs this one) and is shown when a step fails.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${TESSEL_BUILD_DIR:-$root/build}"
jobs="$(nproc)"
source "$root/scripts/steps.sh"
if [ -z "${TESSEL_STEP_LOG:-}" ]; then
    step_log "$build/logs/build.log"
    echo "Building; the full output goes to $TESSEL_STEP_LOG" >&2
fi

build_host() {
    cmake -S "$root/tools" -B "$build/host" -DCMAKE_BUILD_TYPE=Release
    cmake --build "$build/host" -j "$jobs"
}

build_win32() {
    cmake -S "$root" -B "$build/win32" -DCMAKE_BUILD_TYPE=Release \
          -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" \
          -DTESSEL_HOST_TOOLS="$build/host/bin"
    cmake --build "$build/win32" -j "$jobs"
}

step "Setup: the packages this machine needs" bash "$root/scripts/setup.sh"
step "Build: native tools (build/host)" build_host
step "Build: Windows side (build/win32)" build_win32
