#!/bin/bash
# The Airport Viewer's benchmark: viewerbench.exe drives the real
# Tessel21.exe under Wine on the sample data of data/ (what opening and
# painting cost with next to no data), on the generated world of the old
# formats (build/bench/data, navdatagen world) and on the world of real size
# in the current formats (build/bench/current/data, navdatagen
# current-world), and prints the times against their targets. A world not
# generated yet (the benchmark's earlier parts leave both) is generated.
#
#   tests/benchmarks/viewerbench.sh BUILD
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$1"
generator="$build/host/bin/navdatagen"
[ -x "$generator" ] || { echo "viewerbench: build first (scripts/build.sh)" >&2; exit 1; }
world="$build/bench/data"
current="$build/bench/current/data"
[ -s "$world/fix.dat" ] || { mkdir -p "$world" && "$generator" world "$world"; }
[ -s "$current/fix.dat" ] || { mkdir -p "$current" && "$generator" current-world "$current"; }

echo
echo "The Airport Viewer (load average before: $(cut -d' ' -f1-3 /proc/loadavg))"
winpath() { echo "Z:$1" | tr / '\\'; }
export WINEPREFIX="$build/win32/wineprefix" WINEDEBUG=-all
figures=$(xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    set -o pipefail
    viewerbench() { "$1/wine-run" "$1/tests/benchmarks/viewerbench.exe" "$2" "$3" | tr -d "\r" | sed "s/^/$4_/"; }
    "$1/wine-run" cmd /c exit
    wineserver -p
    viewerbench "$1" "$2" "$3" sample && viewerbench "$1" "$2" "$4" world && viewerbench "$1" "$2" "$5" current
    status=$?
    wineserver -k 2>/dev/null
    exit $status' _ "$build/win32" "$(winpath "$build/win32/app/Tessel21.exe")" \
        "$(winpath "$root/data")" "$(winpath "$world")" "$(winpath "$current")")
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"

echo "$figures" | awk -F': ' '
    NF == 2 { v[$1] = $2 }
    function row(name, key, scale, target, limit) {
        printf "%-40s %9.0f %9.0f %9.0f %9s", name, v["sample_" key] * scale, v["world_" key] * scale,
               v["current_" key] * scale, target
        if (limit) printf " %s", (v["world_" key] <= limit && v["current_" key] <= limit) ? "met" : "missed"
        printf "\n"
    }
    END {
        printf "\n%-40s %9s %9s %9s %9s\n", "Airport Viewer", "sample", "world", "current", "target"
        row("opening, Control+A to the map (ms)", "viewer_opening_s", 1000, "< 1000", 1)
        row("repaint, best (ms)", "viewer_repaint_best_s", 1000, "< 100", 0.1)
        row("repaint, median (ms)", "viewer_repaint_median_s", 1000, "", 0)
        row("repaint, worst (ms)", "viewer_repaint_worst_s", 1000, "", 0)
        row("pixels of land airports", "viewer_airport_pixels", 1, "", 0)
    }'
