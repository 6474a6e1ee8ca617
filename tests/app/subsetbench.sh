#!/bin/bash
# The benchmark's native baseline: full-size generated files (an apt.dat of
# 250,000 lines, a nav.dat of 25,000 and a fix.dat of 120,000) subset by
# subset.awk, timed twice, best of five runs each:
#   - reading: a rectangle that holds nothing, so awk reads and tests every
#     line but writes only the headers (it still formats every runway line,
#     since it keeps an airport's lines until it knows where the airport is);
#   - reading and writing: the whole world with "Make it XP ready", whose
#     subsets are left in bench/expected for the application's benchmark.
# The generated files are left in bench/data.
#
#   tests/app/subsetbench.sh [build folder]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-$here/../../build}"
generator="$build/host/bin/navdatagen"
[ -x "$generator" ] || { echo "subsetbench: build first (scripts/build.sh)" >&2; exit 1; }

data="$build/bench/data"
expected="$build/bench/expected"
nothing="$build/bench/nothing"
mkdir -p "$data" "$expected" "$nothing"
"$generator" world "$data"
input=$(cat "$data"/apt.dat "$data"/nav.dat "$data"/fix.dat | wc -c)
echo "input: $(wc -l < "$data/apt.dat") + $(wc -l < "$data/nav.dat") + $(wc -l < "$data/fix.dat") lines, $input bytes"

# subset OUTPUT maxlat maxlon minlat minlon: the three subsets into OUTPUT
subset() {
    for kind in apt nav fix; do
        LC_ALL=C awk -v kind=$kind -v maxlat="$2" -v maxlon="$3" -v minlat="$4" -v minlon="$5" -v xpready=1 \
            -f "$here/subset.awk" "$data/$kind.dat" > "$1/new_$kind.dat"
    done
}

source "$here/timing.sh"

reading=$(best 5 subset "$nothing" 0 0 0 0)
whole=$(best 5 subset "$expected" 90 180 -90 -180)
echo "awk_reading_s: $reading"
echo "awk_whole_s: $whole"
wc -l "$expected"/new_*.dat
