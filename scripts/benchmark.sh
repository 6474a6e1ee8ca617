#!/bin/bash
# Builds everything as scripts/build.sh does, then runs the string and number
# benchmark and the text stream benchmark under Wine and prints their figures;
# then the application's benchmark: the real Tessel21.exe reading full-size
# generated files and saving the whole world, against subset.awk on the same
# files, with the ratios and their targets; last the same for the current
# formats, on a world of real size against current_subset.awk; and the
# Airport Viewer's opening and repainting on both worlds
# (tests/benchmarks/viewerbench.sh).
#
#   scripts/benchmark.sh            everything
#   scripts/benchmark.sh --viewer   the build, then the Airport Viewer's part alone
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${TESSEL_BUILD_DIR:-$root/build}"

bash "$root/scripts/build.sh"
if [ "${1:-}" = "--viewer" ]; then
    exec bash "$root/tests/benchmarks/viewerbench.sh" "$build"
fi

"$build/win32/wine-run" "$build/win32/tests/benchmarks/stringbench.exe"
"$build/win32/wine-run" "$build/win32/tests/benchmarks/streambench.exe"

echo
echo "The application (load average before: $(cut -d' ' -f1-3 /proc/loadavg))"
bench="$build/bench"
awk_figures=$(bash "$root/tests/app/subsetbench.sh" "$build")
echo "$awk_figures"

# The sample data of the Low Countries, whole world: what a session costs
# with next to no data (the windows, the dialogs, the program itself).
mkdir -p "$bench/sample-expected"
for kind in apt nav fix; do
    LC_ALL=C awk -v kind=$kind -v maxlat=90 -v maxlon=180 -v minlat=-90 -v minlon=-180 -v xpready=1 \
        -f "$root/tests/app/subset.awk" "$root/data/$kind.dat" > "$bench/sample-expected/new_$kind.dat"
done

winpath() { echo "Z:$1" | tr / '\\'; }
export WINEPREFIX="$build/win32/wineprefix" WINEDEBUG=-all
figures=$(xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    set -o pipefail
    appbench() { "$1/wine-run" "$1/tests/benchmarks/appbench.exe" "$2" "$3" "$4" | tr -d "\r"; }
    "$1/wine-run" cmd /c exit
    wineserver -p
    appbench "$1" "$2" "$3" "$4" | sed "s/^/sample_/" && appbench "$1" "$2" "$5" "$6"
    status=$?
    wineserver -k 2>/dev/null
    exit $status' _ "$build/win32" "$(winpath "$build/win32/app/Tessel21.exe")" \
        "$(winpath "$root/data")" "$(winpath "$bench/sample-expected")" \
        "$(winpath "$bench/data")" "$(winpath "$bench/expected")")
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"

# The figures of both runs and of the world run above the sample run (what
# the data itself costs), then the ratios to awk and to the input with their
# targets. awk reads and writes in one pass, and formats every runway line
# while it reads, so what writing adds to its pass is small and drowns in
# the machine's noise: the reading is compared with awk's pass over a
# rectangle that holds nothing, the saving with its whole-world pass.
printf '%s\n%s\n' "$awk_figures" "$figures" | awk -F': ' '
    NF == 2 { v[$1] = $2 }
    function row(name, key, scale) {
        printf "%-50s %9.2f %9.2f %9.2f\n", name, v["sample_" key] / scale, v[key] / scale,
               (v[key] - v["sample_" key]) / scale
    }
    function span(name, from, to) {
        v["sample_" name] = v["sample_" to] - v["sample_" from]; v[name] = v[to] - v[from]
    }
    function ratio(name, figure, target) { printf "%-58s %8.1f %8s\n", name, figure, target }
    END {
        # the dialog times count from the press of Save subset
        v["sample_to_first_dialog"] = v["sample_dialog_1_shown_s"]; v["to_first_dialog"] = v["dialog_1_shown_s"]
        span("apt_writer", "dialog_1_answered_s", "dialog_2_shown_s")
        span("nav_writer", "dialog_2_answered_s", "dialog_3_shown_s")
        span("fix_writer", "dialog_3_answered_s", "saving_s")
        printf "\n%-50s %9s %9s %9s\n", "Tessel21.exe, whole world", "sample", "world", "world-sample"
        row("input (MB)", "input_bytes", 1e6)
        row("reading from the splash click (s)", "reading_s", 1)
        row("reading from the start window showing (s)", "reading_from_start_window_s", 1)
        row("saving (s)", "saving_s", 1)
        row("  press to the first save dialog (s)", "to_first_dialog", 1)
        row("  new_apt.dat: its dialog answered to the next (s)", "apt_writer", 1)
        row("  new_nav.dat: its dialog answered to the next (s)", "nav_writer", 1)
        row("  new_fix.dat: its dialog answered to the end (s)", "fix_writer", 1)
        row("  the driver answering the three dialogs (s)", "dialog_answers_s", 1)
        row("peak working set (MB)", "peak_working_set_bytes", 1e6)
        row("PeakPagefileUsage (MB; Wine: private bytes now)", "peak_pagefile_bytes", 1e6)
        awkread = v["awk_reading_s"]; awkwhole = v["awk_whole_s"]
        printf "%-50s %9s %9.2f\n", "awk reading (rectangle holding nothing) (s)", "", awkread
        printf "%-50s %9s %9.2f\n", "awk reading and writing the whole world (s)", "", awkwhole
        printf "\n%-58s %8s %8s\n", "ratio", "figure", "target"
        ratio("reading from the splash click / awk reading", v["reading_s"] / awkread, "10")
        ratio("saving / awk reading and writing", v["saving_s"] / awkwhole, "5")
        ratio("peak working set / input", v["peak_working_set_bytes"] / v["input_bytes"], "4")
        ratio("world-sample: reading / awk reading", (v["reading_s"] - v["sample_reading_s"]) / awkread, "")
        ratio("world-sample: saving / awk reading and writing", (v["saving_s"] - v["sample_saving_s"]) / awkwhole, "")
        ratio("world-sample: peak working set / input",
              (v["peak_working_set_bytes"] - v["sample_peak_working_set_bytes"]) / v["input_bytes"], "")
    }'

# The current formats: a world of real size, saved whole and as one
# country's rectangle, against current_subset.awk doing the same cuts.
echo
echo "The current formats (load average before: $(cut -d' ' -f1-3 /proc/loadavg))"
country=(51 8 42 -5)   # maxlat maxlon minlat minlon: about France
current_awk=$(bash "$root/tests/app/currentbench.sh" "$build" "${country[@]}")
echo "$current_awk"
current="$bench/current"
current_figures=$(xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    set -o pipefail
    appbench() { "$1/wine-run" "$1/tests/benchmarks/appbench.exe" "${@:2}" | tr -d "\r"; }
    "$1/wine-run" cmd /c exit
    wineserver -p
    appbench "$1" "$2" "$3" "$4" | sed "s/^/whole_/" &&
        appbench "$1" "$2" "$3" "$5" "${@:6}" | sed "s/^/country_/"
    status=$?
    wineserver -k 2>/dev/null
    exit $status' _ "$build/win32" "$(winpath "$build/win32/app/Tessel21.exe")" \
        "$(winpath "$current/data")" "$(winpath "$current/expected")" "$(winpath "$current/country-expected")" \
        "${country[@]}")
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"

printf '%s\n%s\n' "$current_awk" "$current_figures" | awk -F': ' '
    NF == 2 { v[$1] = $2 }
    function row(name, key, scale) { printf "%-52s %9.2f %9.2f\n", name, v["whole_" key] / scale, v["country_" key] / scale }
    function writer(name, from, to) {
        v["whole_" name] = v["whole_" to] - v["whole_" from]; v["country_" name] = v["country_" to] - v["country_" from]
    }
    function ratio(name, figure, target) { printf "%-60s %8.1f %8s\n", name, figure, target }
    END {
        writer("apt_writer", "dialog_1_answered_s", "dialog_2_shown_s")
        writer("nav_writer", "dialog_2_answered_s", "dialog_3_shown_s")
        writer("fix_writer", "dialog_3_answered_s", "saving_s")
        printf "\n%-52s %9s %9s\n", "Tessel21.exe, current formats", "world", "country"
        row("input (MB)", "input_bytes", 1e6)
        row("reading from the splash click (s)", "reading_s", 1)
        row("saving (s)", "saving_s", 1)
        row("  new_apt.dat: its dialog answered to the next (s)", "apt_writer", 1)
        row("  new_nav.dat: its dialog answered to the next (s)", "nav_writer", 1)
        row("  new_fix.dat: its dialog answered to the end (s)", "fix_writer", 1)
        row("  the driver answering the three dialogs (s)", "dialog_answers_s", 1)
        row("peak working set (MB)", "peak_working_set_bytes", 1e6)
        printf "%-52s %9.2f %9.2f\n", "awk: the cut (s)", v["awk_whole_s"], v["awk_country_s"]
        printf "%-52s %9.2f\n", "awk: reading (a rectangle holding nothing) (s)", v["awk_reading_s"]
        printf "\n%-60s %8s %8s\n", "ratio", "figure", "target"
        ratio("reading from the splash click / awk reading", v["whole_reading_s"] / v["awk_reading_s"], "3")
        ratio("saving the world / awk cutting the world", v["whole_saving_s"] / v["awk_whole_s"], "3")
        ratio("saving one country / awk cutting one country", v["country_saving_s"] / v["awk_country_s"], "3")
        peak = v["whole_peak_working_set_bytes"]
        if (v["country_peak_working_set_bytes"] > peak) peak = v["country_peak_working_set_bytes"]
        ratio("peak working set, the larger of the two runs (MB)", peak / 1e6, "< 100")
    }'

bash "$root/tests/benchmarks/viewerbench.sh" "$build"
