#!/bin/bash
# Builds everything and runs Airport Tessel (Tessel21.exe with its image
# appended) under Wine on the bundled sample data in data/, or on the
# apt.dat, nav.dat and fix.dat of the folder named by TESSEL_DATA.
#
# With an X display the program is yours to use. Without one it runs on a
# virtual display, where a driver does one whole session as a person would
# on each sample: it clicks the splash, waits for the reading, presses
# Proceed, types the corners of the Low Countries, ticks "Make it XP ready",
# answers the three save dialogs and presses Done. The three subsets and a
# picture of each window land in build/session (the fixed-column sample of
# data/) and build/session/current (the current formats' sample of
# data/current).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${TESSEL_BUILD_DIR:-$root/build}"
source "$root/scripts/steps.sh"
step_log "$build/logs/run.log"
export TESSEL_STEP_LOG
echo "Building and running Airport Tessel; the full output goes to $TESSEL_STEP_LOG" >&2

bash "$root/scripts/build.sh"

program="$build/win32/app/Tessel21.exe"
export WINEPREFIX="$build/win32/wineprefix" WINEDEBUG=-all
if [ -n "${DISPLAY:-}" ]; then
    # The program reads its files from the folder data beside it: only
    # those of this run (a file left from an earlier run would be read too).
    run="$build/run"
    data="${TESSEL_DATA:-$root/data}"
    rm -rf "$run/data"
    mkdir -p "$run/data"
    cp "$program" "$run/"
    cp "$data"/*.dat "$run/data/"
    cd "$run"
    # A prefix of its own: the tests' prefix leaves window management to
    # Wine, which suits a virtual display but not a desktop.
    export WINEPREFIX="$run/wineprefix" WINEDLLOVERRIDES="mscoree,mshtml="
    [ -f "$WINEPREFIX/system.reg" ] || wineboot -i >>"$TESSEL_STEP_LOG" 2>&1
    bash "$root/scripts/winefonts.sh" "$WINEPREFIX"
    echo "Starting $run/Tessel21.exe on $DISPLAY with the files of $data (copied to $run/data)" >&2
    echo "(its subsets go where you save them; Wine's messages go to $TESSEL_STEP_LOG)" >&2
    exec wine Tessel21.exe >>"$TESSEL_STEP_LOG" 2>&1
fi

output="$build/session"
winpath() { echo "Z:$1" | tr / '\\'; }
# session DATA OUTPUT
session() {
    xvfb-run -a -s "-screen 0 1280x1024x24" \
        "$build/win32/wine-run" "$build/win32/tests/app/tessel_session.exe" \
        "$(winpath "$program")" "$(winpath "$1")" "$(winpath "$2")"
    for picture in "$2"/*.bmp; do
        convert "$picture" "${picture%.bmp}.png" && rm "$picture"
    done
}
echo "No X display: a driver uses the program on a virtual display as a person would." >&2
rm -rf "$output"
if [ -n "${TESSEL_DATA:-}" ]; then
    step "Session: the files of $TESSEL_DATA" session "$TESSEL_DATA" "$output"
else
    step "Session: the Low Countries from data/" session "$root/data" "$output"
    step "Session: the Low Countries from data/current" session "$root/data/current" "$output/current"
fi

where="In $output"
[ -d "$output/current" ] && where="$where (and, for the current formats' sample, in $output/current)"
cat >&2 <<END

Done. $where:
  new_apt.dat, new_nav.dat, new_fix.dat   the subsets
  $(cd "$output" && ls *.png | tr '\n' ' ')
                                          a picture of each window
END
